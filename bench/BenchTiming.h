#pragma once
// Timing shared by the benchmarks: the microseconds since a moment, and the
// program's side and the plain side run one after the other in every
// iteration, the first of them swapping each time (each given the
// iteration's number), reported as their mean
// times in milliseconds, "ours_ms" and rawName, and the ratio.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

inline double microsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The processor time this thread has used, in microseconds. Beside the wall
// clock it shows each side's own work when other jobs load the machine.
inline double threadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The middle value (the mean of the two middle ones for an even count);
// 0 for none.
inline double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs both sides of iteration n; the side that runs second finds the
// caches warm, so the order swaps every time.
template <class Ours, class Raw>
void inTurn(int64_t n, Ours&& ours, Raw&& raw) {
    if (n % 2) {
        raw();
        ours();
    } else {
        ours();
        raw();
    }
}

template <class Ours, class Raw>
void interleaved(benchmark::State& state, Ours ours, Raw raw, const char* rawName = "raw_ms") {
    double oursUs = 0, rawUs = 0;
    int n = 0;
    auto oursSide = [&] {
        auto start = std::chrono::steady_clock::now();
        ours(n);
        oursUs += microsSince(start);
    };
    auto rawSide = [&] {
        auto start = std::chrono::steady_clock::now();
        raw(n);
        rawUs += microsSince(start);
    };
    for (auto _ : state) {
        inTurn(n, oursSide, rawSide);
        ++n;
    }
    state.counters["ours_ms"] = oursUs / n / 1000.0;
    state.counters[rawName] = rawUs / n / 1000.0;
    state.counters["ratio"] = oursUs / rawUs;
}
