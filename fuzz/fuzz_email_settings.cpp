// The e-mail settings file read from any bytes: every field stays inside
// its slot, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/customers/EmailSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<unsigned char> bytes(EmailSettingsRecord::fileSize, 0);
    for (size_t i = 0; i < size && i < bytes.size(); ++i) bytes[i] = data[i];
    EmailSettingsRecord record;
    record.decode(bytes.data());
    if (record.fromAddress.length() > 256 || record.smtpPort.length() > 100 || record.useSsl.length() > 1)
        __builtin_trap();
    return 0;
}
