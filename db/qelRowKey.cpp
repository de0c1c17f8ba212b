#include "db/qelRowKey.h"

#include <time.h>

#include <random>
#include <string>

namespace {

// A non-negative number in width digits or more, zeros in front.
void appendDigits(std::u16string& out, uint64_t value, int width) {
    char16_t text[24];
    int n = 0;
    do {
        text[n++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (; n < width; ++n) text[n] = u'0';
    while (n > 0) out.push_back(text[--n]);
}

qelString digits(long value, int width) {
    std::u16string text;
    if (value < 0) return qelString::fromInt64(value);
    appendDigits(text, static_cast<uint64_t>(value), width);
    return qelString(std::u16string_view(text));
}

std::mt19937_64& generator() {
    static std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return engine;
}

}  // namespace

void qelRowKey::now(qelString& date, qelString& time) {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    // Every written row asks: the calendar part is worked out once a second.
    thread_local time_t second = -1;
    thread_local qelString day, clock;
    if (ts.tv_sec != second) {
        struct tm local;
        localtime_r(&ts.tv_sec, &local);
        day = digits(local.tm_year + 1900, 4) + digits(local.tm_mon + 1, 2) + digits(local.tm_mday, 2);
        clock = digits(local.tm_hour, 2) + digits(local.tm_min, 2) + digits(local.tm_sec, 2);
        second = ts.tv_sec;
    }
    date = day;
    time = clock + digits(ts.tv_nsec / 1000000, 3);
}

qelString qelRowKey::make(const qelString& date, const qelString& time, int64_t counter) {
    std::uniform_int_distribution<int64_t> pick(0, 999999999999LL);
    int32_t low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(counter) & 0xffffffffu));
    // Built in one buffer: every new row takes a key.
    std::u16string key;
    key.reserve(40);
    key.append(date.view()).append(time.view());
    appendDigits(key, static_cast<uint64_t>(pick(generator())), 12);
    if (low < 0) key.push_back(u'-');
    appendDigits(key, low < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(low)) : static_cast<uint64_t>(low), 1);
    return qelString(std::u16string_view(key));
}
