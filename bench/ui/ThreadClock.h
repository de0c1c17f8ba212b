#pragma once
// The calling thread's processor time as a clock: what a measured side costs,
// whatever else the machine is doing (the widgets' work runs on this thread).

#include <time.h>

#include <chrono>

struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
    }
};
