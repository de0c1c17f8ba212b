#pragma once
// Keys and stamps of written rows: the local date YYYYMMDD, the local time
// HHMMSSmmm, and the qeluid key made of the stamp, a random part and the
// database object's insert counter.

#include <cstdint>
#include <string_view>

#include "foundation/qelString.h"

class qelRowKey {
public:
    // The local date and time of now, read together.
    static void now(qelString& date, qelString& time);
    // The same as one row of units, the date then the time; it stands until
    // the thread's next call.
    struct Stamp {
        char16_t units[17] = {};
        // Names the stamp's values until they change (qelValueTag.h).
        uint64_t tag = 0;
        std::u16string_view date() const { return {units, 8}; }
        std::u16string_view time() const { return {units + 8, 9}; }
        std::u16string_view dateAndTime() const { return {units, 17}; }
    };
    static const Stamp& stampNow();
    // date + time (a stamp's 17 units at most) + 12 random digits + the
    // counter's low 32 bits as a signed number: at most 40 characters.
    struct Key {
        char16_t units[40] = {};
        size_t size = 0;
        std::u16string_view view() const { return {units, size}; }
    };
    // The same key in units of its own, for a write that needs the text
    // only when it stores the row.
    static Key makeKey(std::u16string_view date, std::u16string_view time, int64_t counter);
    static qelString make(std::u16string_view date, std::u16string_view time, int64_t counter) {
        return qelString(makeKey(date, time, counter).view());
    }
    static qelString make(const qelString& date, const qelString& time, int64_t counter) {
        return make(date.view(), time.view(), counter);
    }
};
