/*
 * Converts the e-mail settings between a record in memory and a fixed-layout file, sealing the
 * password on the way out and opening it on the way in. One slot table drives both encode and
 * decode, so the two directions share the same offsets. Saving seals, encodes, writes a temporary
 * file and then renames it over the real one; loading reads, decodes and opens the password.
 */
#include "app/customers/EmailSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"
#include "foundation/qelSettingsKey.h"

namespace {

struct Slot {
    qelString EmailSettingsRecord::*field;
    int offset;
    int bytes;
    const char16_t* name;
};

// Slots follow one another without gaps: each offset is the previous offset plus its size, and the
// last ends at 2762 + 2 = 2764, the file size. Changing an offset or size makes existing files
// unreadable. A null name marks a flag.
const Slot kSlots[] = {
    {&EmailSettingsRecord::fromAddress, 0, 512, u"From Email"},
    {&EmailSettingsRecord::smtpHost, 512, 512, u"Server/Host"},
    {&EmailSettingsRecord::smtpPort, 1024, 200, u"Port No"},
    {&EmailSettingsRecord::accountAddress, 1224, 512, u"Email Address"},
    {&EmailSettingsRecord::password, 1736, 512, u"Password"},
    {&EmailSettingsRecord::mailClientProfile, 2248, 512, u"Mail client profile"},
    {&EmailSettingsRecord::useMailClient, 2760, 2, nullptr},
    {&EmailSettingsRecord::useSsl, 2762, 2, nullptr},
};

// Writes the low byte first and no closing NUL; encode has zeroed the buffer, and its length check
// leaves room for the NUL.
void putText(unsigned char* at, const qelString& text) {
    for (int i = 0; i < text.length(); ++i) {
        at[2 * i] = static_cast<unsigned char>(text.charAt(i) & 0xff);
        at[2 * i + 1] = static_cast<unsigned char>(text.charAt(i) >> 8);
    }
}

// Stops at the first NUL or at the slot's end, so a two-byte flag slot, which has no NUL, yields
// one unit.
qelString getText(const unsigned char* at, int bytes) {
    qelString text;
    for (int i = 0; i + 1 < bytes; i += 2) {
        const char16_t unit = static_cast<char16_t>(at[i] | (at[i + 1] << 8));
        if (unit == 0) break;
        text.appendChar(unit);
    }
    return text;
}

// Anything but "Y" or "y", the empty string included, becomes "N", so a flag is exactly one unit
// long and its null slot name never reaches the error message.
qelString flag(const qelString& value) { return value.equalsNoCaseCStr(u"Y") ? qelString(u"Y") : qelString(u"N"); }

}  // namespace

bool EmailSettingsRecord::encode(const qelString& storedPassword, unsigned char* bytes, qelString& message) const {
    std::fill(bytes, bytes + fileSize, 0);
    EmailSettingsRecord copy = *this;
    copy.password = storedPassword;
    copy.useMailClient = flag(useMailClient);
    copy.useSsl = flag(useSsl);
    for (const Slot& s : kSlots) {
        const qelString& text = copy.*(s.field);
        // Text slots keep one unit for their closing NUL; flags are one unit.
        const int room = s.name ? s.bytes / 2 - 1 : 1;
        // Lengths count UTF-16 units: a 512-byte slot holds 512 / 2 - 1 = 255, the 200-byte port
        // slot 99. For the password it is the sealed form that is measured.
        if (text.length() > room) {
            message = qelString(s.name) + u" is too long to be stored";
            if (s.field == &EmailSettingsRecord::password) message = u"The password is too long to be stored";
            return false;
        }
        putText(bytes + s.offset, text);
    }
    return true;
}

void EmailSettingsRecord::decode(const unsigned char* bytes) {
    for (const Slot& s : kSlots) this->*(s.field) = getText(bytes + s.offset, s.bytes);
}

qelString emailSettingsPath() {
    return getApplication().getDataFolder() + getPathSeparator() + u"emailsetup.dat";
}

bool loadEmailSettings(EmailSettingsRecord& settings) {
    qelString message;
    return loadEmailSettings(settings, message);
}

// False does not mean the record is untouched: when only the password cannot be opened, the other
// fields are already filled and the password is emptied.
bool loadEmailSettings(EmailSettingsRecord& settings, qelString& message) {
    std::vector<unsigned char> bytes(EmailSettingsRecord::fileSize);
    if (!qelFile::readBytes(emailSettingsPath(), bytes.data(), EmailSettingsRecord::fileSize)) {
        message = kEmailNotSetUp;
        return false;
    }
    settings.decode(bytes.data());
    if (settings.password.isEmpty()) return true;
    qelString plain;
    if (!qelSettingsKey::open(settings.password, plain)) {
        settings.password = qelString();
        message = u"The stored e-mail password cannot be read on this machine; please enter it again in the e-mail "
                  u"settings";
        return false;
    }
    settings.password = plain;
    return true;
}

bool saveEmailSettings(const EmailSettingsRecord& settings, qelString& message) {
    qelString sealed;
    if (!settings.password.isEmpty() && !qelSettingsKey::seal(settings.password, sealed)) {
        message = u"The password cannot be sealed: the settings key of this installation cannot be read";
        return false;
    }
    std::vector<unsigned char> bytes(EmailSettingsRecord::fileSize);
    if (!settings.encode(sealed, bytes.data(), message)) return false;
    const std::string path = emailSettingsPath().toUtf8();
    const std::string temporary = path + ".new";
    // The mode given to open applies only to a newly created file, so fchmod also sets it on a
    // leftover temporary file. O_NOFOLLOW makes the open fail if that name is a symbolic link.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool written = fd >= 0 && ::fchmod(fd, 0600) == 0 &&
                   ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0) written = false;
    // The rename comes only after a full write, fsync and close have succeeded. Until then the old
    // settings file stays as it was, and a failure removes just the temporary file.
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        message = u"Error saving the settings.";
        return false;
    }
    return true;
}
