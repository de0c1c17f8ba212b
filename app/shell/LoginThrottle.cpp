#include "app/shell/LoginCheck.h"

namespace {
constexpr int kLongestWaitSeconds = 30;
}

LoginThrottle::LoginThrottle(Clock c) : clock(std::move(c)) {}

std::chrono::steady_clock::time_point LoginThrottle::now() const {
    return clock ? clock() : std::chrono::steady_clock::now();
}

int LoginThrottle::secondsToWait() const {
    if (failures == 0) return 0;
    const auto left = nextAttempt - now();
    if (left <= std::chrono::steady_clock::duration::zero()) return 0;
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(left).count();
    return static_cast<int>(seconds);
}

void LoginThrottle::recordFailure() {
    ++failures;
    int wait = 1;
    for (int i = 1; i < failures && wait < kLongestWaitSeconds; ++i) wait *= 2;
    if (wait > kLongestWaitSeconds) wait = kLongestWaitSeconds;
    nextAttempt = now() + std::chrono::seconds(wait);
}

void LoginThrottle::recordSuccess() {
    failures = 0;
    nextAttempt = {};
}

LoginThrottle& loginThrottle() {
    static LoginThrottle throttle;
    return throttle;
}
