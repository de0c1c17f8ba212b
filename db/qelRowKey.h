#pragma once
// Keys and stamps of written rows: the local date YYYYMMDD, the local time
// HHMMSSmmm, and the qeluid key made of the stamp, a random part and the
// database object's insert counter.

#include <cstdint>

#include "foundation/qelString.h"

class qelRowKey {
public:
    // The local date and time of now, read together.
    static void now(qelString& date, qelString& time);
    // date + time + 12 random digits + the counter's low 32 bits as a signed
    // number: at most 40 characters.
    static qelString make(const qelString& date, const qelString& time, int64_t counter);
};
