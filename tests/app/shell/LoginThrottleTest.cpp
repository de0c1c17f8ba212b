// The wait after failed logins.

#include <gtest/gtest.h>

#include "app/shell/LoginCheck.h"

namespace {

using std::chrono::seconds;

TEST(LoginThrottleTest, EachFailureInARowDoublesTheWaitUpToThirtySeconds) {
    // The throttle reads this variable through the lambda, so time passes only where the test adds
    // to it and no test has to sleep.
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    LoginThrottle throttle([&now] { return now; });
    EXPECT_EQ(throttle.secondsToWait(u"clerk"), 0);
    // The wait doubles from 1 to 16; the next step would be 32 and is cut to 30, where it stays.
    const int expected[] = {1, 2, 4, 8, 16, 30, 30};
    for (int wait : expected) {
        throttle.recordFailure(u"clerk");
        EXPECT_EQ(throttle.secondsToWait(u"clerk"), wait);
        // One millisecond short of the end the rest is still given as 1, so a part of a second is
        // rounded up and 0 means that a login may really be tried.
        now += seconds(wait) - std::chrono::milliseconds(1);
        EXPECT_EQ(throttle.secondsToWait(u"clerk"), 1) << "not yet";
        now += std::chrono::milliseconds(1);
        EXPECT_EQ(throttle.secondsToWait(u"clerk"), 0);
    }
    throttle.recordSuccess(u"clerk");
    now += std::chrono::minutes(6);
    throttle.recordFailure(u"clerk");
    EXPECT_EQ(throttle.secondsToWait(u"clerk"), 1) << "a success and a quiet spell start the count again";
}

// Guesses at the administrator's password wait longer each time; a clerk's
// own good login clears neither the administrator's count nor the overall one.
TEST(LoginThrottleTest, ASuccessForOneNameLeavesTheCountOfAnother) {
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    LoginThrottle throttle([&now] { return now; });
    for (int i = 0; i < 3; ++i) {
        // Waits out 0, 1 and 2 seconds before the three failures, which leaves a wait of 4.
        now += seconds(throttle.secondsToWait(u"ADMIN"));
        throttle.recordFailure(u"admin ");
    }
    EXPECT_EQ(throttle.secondsToWait(u"Admin"), 4) << "names in any letter case, blanks around them";
    EXPECT_EQ(throttle.secondsToWait(u"clerk"), 4) << "the overall wait holds for every name";
    now += seconds(4);
    throttle.recordSuccess(u"clerk");
    throttle.recordFailure(u"ADMIN");
    EXPECT_EQ(throttle.secondsToWait(u"ADMIN"), 8) << "the clerk's login did not clear it";
    now += seconds(8);
    // This is the clerk's first failure but the fifth overall (3 + 1 + 1), and the longer of the
    // two waits holds: 1, 2, 4, 8, 16.
    throttle.recordFailure(u"clerk");
    EXPECT_EQ(throttle.secondsToWait(u"clerk"), 16) << "the overall count goes on";
}

}  // namespace
