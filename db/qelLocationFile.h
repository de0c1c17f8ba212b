#pragma once
// The business location record file (.lfd): 2,910 bytes of UTF-16LE slots,
// each holding one text enciphered under the built-in key, NUL-terminated
// inside its slot. A start and an end marker frame the seven location texts.

#include <cstddef>
#include <cstdint>

#include "db/BusinessLocation.h"
#include "foundation/qelString.h"

class qelLocationFile {
public:
    static const int FileSize = 2910;

    // The location of a file's bytes (a longer input is read up to FileSize,
    // a shorter one as if zero-filled). 1 when both markers decipher to
    // their texts (ignoring case), else 0 and the location is left as it was.
    static int parse(const uint8_t* data, size_t size, BusinessLocation& location);
    // Reads the file at the path; 0 when it cannot be read or is no
    // location file. error receives the reason.
    static int read(const qelString& path, BusinessLocation& location, qelString& error);
};
