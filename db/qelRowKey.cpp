#include "db/qelRowKey.h"

#include <time.h>

#include <random>

namespace {

qelString digits(long value, int width) {
    qelString s = qelString::fromInt64(value);
    s.padLeft(width, u'0');
    return s;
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
    struct tm local;
    localtime_r(&ts.tv_sec, &local);
    date = digits(local.tm_year + 1900, 4) + digits(local.tm_mon + 1, 2) + digits(local.tm_mday, 2);
    time = digits(local.tm_hour, 2) + digits(local.tm_min, 2) + digits(local.tm_sec, 2) +
           digits(ts.tv_nsec / 1000000, 3);
}

qelString qelRowKey::make(const qelString& date, const qelString& time, int64_t counter) {
    std::uniform_int_distribution<int64_t> pick(0, 999999999999LL);
    int32_t low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(counter) & 0xffffffffu));
    return date + time + digits(static_cast<long>(pick(generator())), 12) + qelString::fromInt64(low);
}
