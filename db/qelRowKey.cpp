#include "db/qelRowKey.h"

#include "db/qelValueTag.h"

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The digits of 0 to 99, two by two.
constexpr std::array<char16_t, 200> digitPairs = [] {
    std::array<char16_t, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<size_t>(2 * i)] = static_cast<char16_t>(u'0' + i / 10);
        pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char16_t>(u'0' + i % 10);
    }
    return pairs;
}();

// value as at least width decimal digits, zero-padded, written at out; the
// digits are found two at a time, from the last.
char16_t* putDigits(char16_t* out, uint64_t value, int width) {
    char16_t digits[20];
    char16_t* first = digits + 20;
    for (; value >= 100; value /= 100) {
        first -= 2;
        std::copy_n(digitPairs.data() + 2 * (value % 100), 2, first);
    }
    if (value >= 10) {
        first -= 2;
        std::copy_n(digitPairs.data() + 2 * value, 2, first);
    } else {
        *--first = static_cast<char16_t>(u'0' + value);
    }
    for (long n = digits + 20 - first; n < width; ++n) *out++ = u'0';
    return std::copy(first, digits + 20, out);
}

void seedFresh(std::mt19937_64& engine) {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine.seed(seed);
}

std::mt19937_64& generator() {
    static std::mt19937_64 engine = [] {
        std::mt19937_64 fresh;
        seedFresh(fresh);
        // A forked process (another till started from this one) would make
        // the same keys as its parent: it draws from a fresh seed.
        pthread_atfork(nullptr, nullptr, [] { seedFresh(generator()); });
        return fresh;
    }();
    return engine;
}

}  // namespace

void qelRowKey::now(qelString& date, qelString& time) {
    const Stamp& stamp = stampNow();
    date = qelString(stamp.date());
    time = qelString(stamp.time());
}

const qelRowKey::Stamp& qelRowKey::stampNow() {
    // The date and the time to the second are worked out once for every
    // row written in that second.
    static thread_local time_t second = -1;
    static thread_local long millisecond = -1;
    static thread_local Stamp stamp;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    const long ms = ts.tv_nsec / 1000000;
    if (ts.tv_sec == second && ms == millisecond) return stamp;
    stamp.tag = newValueTag();
    millisecond = ms;
    if (ts.tv_sec != second) {
        struct tm local;
        localtime_r(&ts.tv_sec, &local);
        char16_t* d = putDigits(stamp.units, static_cast<uint64_t>(local.tm_year + 1900), 4);
        d = putDigits(d, static_cast<uint64_t>(local.tm_mon + 1), 2);
        d = putDigits(d, static_cast<uint64_t>(local.tm_mday), 2);
        d = putDigits(d, static_cast<uint64_t>(local.tm_hour), 2);
        d = putDigits(d, static_cast<uint64_t>(local.tm_min), 2);
        putDigits(d, static_cast<uint64_t>(local.tm_sec), 2);
        second = ts.tv_sec;
    }
    putDigits(stamp.units + 14, static_cast<uint64_t>(ms), 3);
    return stamp;
}

qelRowKey::Key qelRowKey::makeKey(std::u16string_view date, std::u16string_view time, int64_t counter) {
    std::uniform_int_distribution<int64_t> pick(0, 999999999999LL);
    int32_t low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(counter) & 0xffffffffu));
    Key key;
    const size_t stamp = std::min(date.size() + time.size(), size_t{17});
    const size_t dateUnits = std::min(date.size(), stamp);
    std::copy_n(date.data(), dateUnits, key.units);
    std::copy_n(time.data(), stamp - dateUnits, key.units + dateUnits);
    char16_t* end = putDigits(key.units + stamp, static_cast<uint64_t>(pick(generator())), 12);
    if (low < 0) *end++ = u'-';
    end = putDigits(end, low < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(low)) : static_cast<uint64_t>(low), 1);
    key.size = static_cast<size_t>(end - key.units);
    return key;
}
