// The wait after failed logins.

#include <gtest/gtest.h>

#include "app/shell/LoginCheck.h"

namespace {

using std::chrono::seconds;

TEST(LoginThrottleTest, EachFailureInARowDoublesTheWaitUpToThirtySeconds) {
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    LoginThrottle throttle([&now] { return now; });
    EXPECT_EQ(throttle.secondsToWait(), 0);
    const int expected[] = {1, 2, 4, 8, 16, 30, 30};
    for (int wait : expected) {
        throttle.recordFailure();
        EXPECT_EQ(throttle.secondsToWait(), wait);
        now += seconds(wait) - std::chrono::milliseconds(1);
        EXPECT_EQ(throttle.secondsToWait(), 1) << "not yet";
        now += std::chrono::milliseconds(1);
        EXPECT_EQ(throttle.secondsToWait(), 0);
    }
    throttle.recordSuccess();
    throttle.recordFailure();
    EXPECT_EQ(throttle.secondsToWait(), 1) << "a success starts the count again";
}

}  // namespace
