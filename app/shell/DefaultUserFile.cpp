/*
 * Stores the last user name as two bytes for each UTF-16 unit, low byte first, split and joined by
 * hand so that the file does not depend on the machine's byte order. A file that cannot be opened
 * or read gives an empty name.
 */
#include "app/shell/DefaultUserFile.h"

#include <string>

#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"

namespace {
// Room for 255 code units of two bytes each.
constexpr int kMaxBytes = 510;
}

qelString defaultUserFilePath() { return getApplication().getDataFolder() + getPathSeparator() + u"defaultuser.dat"; }

qelString readDefaultUserName() {
    // Before the first login there is none, which is no error.
    if (!qelFile::exists(defaultUserFilePath())) return qelString();
    qelFile file;
    if (!file.open(defaultUserFilePath(), false)) return qelString();
    int64_t size = file.getSize();
    if (size > kMaxBytes) size = kMaxBytes;
    // Drops half a code unit at the end: 7 bytes become 6, which is 3 units.
    size -= size % 2;
    std::string bytes(static_cast<size_t>(size > 0 ? size : 0), '\0');
    const bool read = size > 0 && file.read(bytes.data(), size);
    file.close();
    if (!read) return qelString();
    std::u16string units;
    // The casts to uint8_t keep a byte above 0x7f from being sign-extended over the high byte: E9
    // 00 gives U+00E9.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
    return qelString(std::u16string_view(units));
}

void writeDefaultUserName(const qelString& name) {
    if (name.isEmpty()) return;
    std::string bytes;
    for (char16_t c : name.view()) {
        bytes.push_back(static_cast<char>(c & 0xff));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    qelFile::writeBytes(defaultUserFilePath(), bytes.data(), static_cast<int64_t>(bytes.size()));
}
