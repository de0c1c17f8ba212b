/*
 * Turns failed logins into waiting times, with one count for each name and one for all names
 * together. recordFailure raises both, secondsToWait gives the longer wait, and recordSuccess
 * drops only the name's own count.
 */
#include "app/shell/LoginCheck.h"

namespace {
constexpr int kLongestWaitSeconds = 30;
// The overall count starts again after this long without a failure.
constexpr std::chrono::minutes kQuietSpell(5);
// Names whose wait is over are forgotten once this many are held.
constexpr size_t kNamesHeld = 1000;
}  // namespace

LoginThrottle::LoginThrottle(Clock c) : clock(std::move(c)) {}

LoginThrottle::TimePoint LoginThrottle::now() const { return clock ? clock() : std::chrono::steady_clock::now(); }

// " bob" and "BOB" give the same key and so share one count.
std::u16string LoginThrottle::nameKey(const qelString& userName) {
    qelString key = userName;
    key.trim();
    return std::u16string(key.makeUpper().view());
}

int LoginThrottle::secondsLeft(const Count& count) const {
    if (count.failures == 0) return 0;
    const auto left = count.nextAttempt - now();
    if (left <= std::chrono::steady_clock::duration::zero()) return 0;
    // Rounded up, so that 0.2 seconds left reads as 1 and not as 0, which would let the attempt
    // through early.
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(left).count());
}

void LoginThrottle::fail(Count& count) {
    if (count.failures < kLongestWaitSeconds) ++count.failures;
    int wait = 1;
    // Failures 1 to 5 give 1, 2, 4, 8 and 16 seconds; the sixth gives 32, which is cut to 30.
    for (int i = 1; i < count.failures && wait < kLongestWaitSeconds; ++i) wait *= 2;
    if (wait > kLongestWaitSeconds) wait = kLongestWaitSeconds;
    count.lastFailure = now();
    count.nextAttempt = count.lastFailure + std::chrono::seconds(wait);
}

int LoginThrottle::secondsToWait(const qelString& userName) const {
    const auto found = perName.find(nameKey(userName));
    const int own = found == perName.end() ? 0 : secondsLeft(found->second);
    const int all = secondsLeft(overall);
    return own > all ? own : all;
}

void LoginThrottle::recordFailure(const qelString& userName) {
    // Has to come before fail, which overwrites lastFailure with the present time.
    if (overall.failures > 0 && now() - overall.lastFailure > kQuietSpell) overall = Count();
    fail(overall);
    // Names still waiting are kept, so the map can grow past the limit. A name dropped here starts
    // again at 1 second.
    if (perName.size() >= kNamesHeld)
        for (auto it = perName.begin(); it != perName.end();)
            it = secondsLeft(it->second) == 0 ? perName.erase(it) : std::next(it);
    fail(perName[nameKey(userName)]);
}

void LoginThrottle::recordSuccess(const qelString& userName) { perName.erase(nameKey(userName)); }

LoginThrottle& loginThrottle() {
    static LoginThrottle throttle;
    return throttle;
}
