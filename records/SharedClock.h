#pragma once
// The clock every till of a shop shares, for times compared between
// tills: the database server's, in UTC, where there is one; else this
// machine's, in UTC, whatever its time zone.

#include "foundation/qelString.h"

class SharedClock {
public:
    // Now as "YYYYMMDDHHMMSS" in UTC; false, with message, when the server
    // could not be asked.
    static bool utcStamp(qelString& stamp, qelString& message);
};
