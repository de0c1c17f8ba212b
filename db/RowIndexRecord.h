#pragma once
// One 128-byte record of a cache recordset's row file: the flags and the key
// of one row, little-endian.

#include <cstdint>

#include "foundation/qelString.h"

struct RowIndexRecord {
    static const int Size = 128;
    // Key units kept; the 50th unit is the terminating NUL.
    static const int MaxKeyLength = 49;

    int changed = 0;
    int newRow = 0;
    int64_t rowId = -1;
    qelString key;

    // A record of a row with this key (cut to MaxKeyLength); a key that is
    // blank is a new row.
    static RowIndexRecord forKey(const qelString& key);
    void encode(uint8_t out[Size]) const;
    // Any 128 bytes give a record: the key ends at the first NUL or after
    // MaxKeyLength units.
    static RowIndexRecord decode(const uint8_t in[Size]);
};
