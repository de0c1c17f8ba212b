// Business location files: any bytes give a location or a refusal, never harm.

#include <cstdint>

#include "db/qelLocationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BusinessLocation location;
    if (qelLocationFile::parse(data, size, location)) {
        // Every text came out of one slot of the file.
        if (location.email.length() > 450 || location.name.length() > 255) __builtin_trap();
    }
    return 0;
}
