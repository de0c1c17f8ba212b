#include "db/qelLocationFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "foundation/qelCipher.h"

namespace {

struct Slot {
    int offset;
    int bytes;
};

const Slot kStart = {0, 200};
const Slot kNumber = {200, 100};
const Slot kName = {300, 510};
const Slot kAddress = {810, 400};
const Slot kAddress2 = {1210, 400};
const Slot kTelephone = {1610, 100};
const Slot kFax = {1710, 100};
const Slot kEmail = {1810, 900};
const Slot kEnd = {2710, 200};

// The deciphered text of a slot: its units up to the first NUL (the whole
// slot when there is none). The file's texts are under the built-in key,
// whatever key the database has, so a file reads the same everywhere.
qelString slotText(const std::vector<uint8_t>& buffer, const Slot& slot) {
    std::u16string units;
    for (int i = 0; i + 1 < slot.bytes; i += 2) {
        size_t at = static_cast<size_t>(slot.offset + i);
        char16_t c = static_cast<char16_t>(buffer[at] | (buffer[at + 1] << 8));
        if (c == 0) break;
        units.push_back(c);
    }
    return StringCipher(qelCipherKey::builtIn()).decrypted(qelString(std::u16string_view(units)));
}

}  // namespace

int qelLocationFile::parse(const uint8_t* data, size_t size, BusinessLocation& location) {
    std::vector<uint8_t> buffer(FileSize, 0);
    for (size_t i = 0; data && i < size && i < buffer.size(); ++i) buffer[i] = data[i];
    if (!slotText(buffer, kStart).equalsNoCaseCStr(u"QXLRDST") || !slotText(buffer, kEnd).equalsNoCaseCStr(u"QXLRDEN"))
        return 0;
    location.locationNumber = slotText(buffer, kNumber);
    location.name = slotText(buffer, kName);
    location.address = slotText(buffer, kAddress);
    location.address2 = slotText(buffer, kAddress2);
    location.telephone = slotText(buffer, kTelephone);
    location.fax = slotText(buffer, kFax);
    location.email = slotText(buffer, kEmail);
    return 1;
}

int qelLocationFile::read(const qelString& path, BusinessLocation& location, qelString& error) {
    std::string native;
    path.toUtf8(native);
    int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info;
    // Only a plain file: a pipe or a device could keep the read waiting.
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        error = qelString(u"The location file could not be read");
        return 0;
    }
    std::vector<uint8_t> bytes(FileSize, 0);
    size_t filled = 0;
    while (filled < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    if (!parse(bytes.data(), filled, location)) {
        error = qelString(u"The file is not a business location file");
        return 0;
    }
    return 1;
}
