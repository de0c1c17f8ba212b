// qelString against std::u16string doing the same work: append, search, split
// (target: within 1.5 times). Each benchmark reports the ratio as "vs_u16string".

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/qelString.h"

namespace {

using Clock = std::chrono::steady_clock;

// The qelString work is what the benchmark times; the std::u16string form runs
// alternately with it (outside the timing) so that both see the same machine load.
template <typename Work, typename Reference>
void measure(benchmark::State& state, Work&& work, Reference&& reference) {
    // The benchmark's own timer sees just one side, so both sides are also summed on a steady
    // clock to form the ratio.
    Clock::duration own{};
    Clock::duration other{};
    for (auto _ : state) {
        const auto start = Clock::now();
        work();
        // Read before the timer is paused, so the cost of pausing falls on neither side.
        const auto middle = Clock::now();
        state.PauseTiming();
        const auto referenceStart = Clock::now();
        reference();
        other += Clock::now() - referenceStart;
        own += middle - start;
        state.ResumeTiming();
    }
    // A ratio of sums, not a mean of ratios: 3 ms against 2 ms gives 1.5. Zero is reported when
    // the reference took no measurable time, which avoids a division by zero.
    state.counters["vs_u16string"] = other.count() > 0 ? static_cast<double>(own.count()) / other.count() : 0.0;
}

const char16_t piece[] = u"item 42, ";

void BM_Append(benchmark::State& state) {
    const qelString part(piece);
    const std::u16string stdPart(piece);
    measure(
        state,
        [&] {
            qelString text;
            for (int i = 0; i < 1000; ++i) {
                text += part;
                text += u'|';
            }
            // Keeps the compiler from dropping the loop, whose result is not used otherwise.
            benchmark::DoNotOptimize(text.cStr());
        },
        [&] {
            std::u16string text;
            for (int i = 0; i < 1000; ++i) {
                text += stdPart;
                text += u'|';
            }
            benchmark::DoNotOptimize(text.c_str());
        });
}
BENCHMARK(BM_Append);

void BM_Search(benchmark::State& state) {
    std::u16string haystack;
    // Nine characters per round make 18,000 before the tail, and none of them holds a match. The
    // searches therefore hit at 18,000 ("needle") and 18,014 ("haystack") after passing over the
    // whole prefix.
    for (int i = 0; i < 2000; ++i) haystack.append(u"product-").push_back(static_cast<char16_t>(u'a' + i % 26));
    haystack += u"needle in the haystack";
    const qelString text{std::u16string_view(haystack)};
    measure(
        state,
        [&] {
            benchmark::DoNotOptimize(text.indexOfCStr(u"needle", 0, true));
            benchmark::DoNotOptimize(text.contains(u"haystack", true));
        },
        [&] {
            benchmark::DoNotOptimize(haystack.find(u"needle"));
            benchmark::DoNotOptimize(haystack.find(u"haystack") != std::u16string::npos);
        });
}
BENCHMARK(BM_Search);

void BM_Split(benchmark::State& state) {
    std::u16string line;
    for (int i = 0; i < 200; ++i) {
        // Commas go between fields only: 200 fields of six characters and 199 commas make 1,399
        // characters.
        if (i > 0) line.push_back(u',');
        line.append(u"field").push_back(static_cast<char16_t>(u'0' + i % 10));
    }
    const qelString text{std::u16string_view(line)};
    const qelString comma(u",");
    measure(
        state,
        [&] {
            std::vector<qelString> fields;
            text.split(fields, comma);
            benchmark::DoNotOptimize(fields.data());
        },
        [&] {
            std::vector<std::u16string> fields;
            size_t start = 0;
            // Each field runs from start up to the next comma. The first comma is at 6, so the
            // second field starts at 7.
            for (size_t hit = line.find(u','); hit != std::u16string::npos; hit = line.find(u',', start)) {
                fields.push_back(line.substr(start, hit - start));
                start = hit + 1;
            }
            // The last field has no comma after it, so the loop leaves it to be added here.
            fields.push_back(line.substr(start));
            benchmark::DoNotOptimize(fields.data());
        });
}
BENCHMARK(BM_Split);

}  // namespace
