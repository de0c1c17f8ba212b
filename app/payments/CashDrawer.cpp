/*
 * Opens the cash drawer, either by printing a short page on the receipt printer or by writing kick
 * bytes to a port, and logs each opening that succeeded. The settings live in a fixed-size binary
 * record in the data folder, which the encode and decode functions translate to and from
 * DrawerSettings. openCashDrawer loads that record and hands it to openCashDrawerWith, which picks
 * the route and writes the log line last. Port device paths and the line speed come separately,
 * from the CashDrawer section of the application's settings file.
 */
#include "app/payments/CashDrawer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelFile.h"
#include "foundation/qelIniFile.h"
#include "foundation/qelServices.h"
#include "print/qelPrinter.h"

namespace {

// The slots below end at byte 866; the remaining 32 bytes are written as zeros.
// decodeDrawerSettings refuses a record shorter than this.
constexpr size_t recordBytes = 898;
struct Slot {
    size_t offset;
    size_t bytes;
};
// Offsets and sizes are in bytes, and each slot starts where the one before ends: codes at 202 =
// 102 + 100. Changing one makes settings files already written decode wrongly.
constexpr Slot receiptSlot{0, 2}, portSlot{2, 100}, typeSlot{102, 100}, codesSlot{202, 600}, reservedSlot{802, 60},
    openOnPaidSlot{862, 2}, showButtonSlot{864, 2};

// Stores UTF-16 units low byte first, cutting the text to leave one unit free: the 100-byte port
// slot takes at most 49. No terminator is written, so the record must arrive zero-filled.
void putText(std::vector<unsigned char>& record, Slot slot, const qelString& text) {
    const int units = std::min<int>(text.length(), static_cast<int>(slot.bytes / 2) - 1);
    for (int i = 0; i < units; ++i) {
        const char16_t c = text.charAt(i);
        record[slot.offset + 2 * i] = static_cast<unsigned char>(c & 0xff);
        record[slot.offset + 2 * i + 1] = static_cast<unsigned char>(c >> 8);
    }
}

// Reads up to the first zero unit or the slot's end, so a slot without a terminator never runs
// into the next one.
qelString getText(const std::vector<unsigned char>& record, Slot slot) {
    qelString text;
    for (size_t i = 0; i + 1 < slot.bytes; i += 2) {
        const char16_t c = static_cast<char16_t>(record[slot.offset + i] | (record[slot.offset + i + 1] << 8));
        if (c == 0) break;
        text.appendChar(c);
    }
    return text;
}

// The flag is one UTF-16 unit, low byte first, which flagAt puts together again.
void putFlag(std::vector<unsigned char>& record, Slot slot, bool flag) {
    record[slot.offset] = flag ? 'Y' : 'N';
    record[slot.offset + 1] = 0;
}

char16_t flagAt(const std::vector<unsigned char>& record, Slot slot) {
    return static_cast<char16_t>(record[slot.offset] | (record[slot.offset + 1] << 8));
}

qelString folderFile(const char16_t* name) {
    return getApplication().getDataFolder() + getPathSeparator() + name;
}

qelString settingsFilePath() { return folderFile(u"qelDrawer.dat"); }

// Blanks for line ends and other control characters, so that a text can
// never make a log line of its own.
qelString oneLine(qelString text) {
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) < 0x20 || text.charAt(i) == 0x7f) text.setCharAt(i, u' ');
    return text;
}

// A missing or unlisted speed falls back to 9600; a missing setting arrives here as an empty text
// converted to a number.
speed_t lineSpeed(long bits) {
    switch (bits) {
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        default: return B9600;
    }
}

qelString drawerSetting(const char16_t* key) {
    qelIniFile file;
    if (!file.load(getApplication().getSettingsPath())) return qelString();
    qelString value = file.getValue(u"CashDrawer", key);
    return value.trim();
}

// Raw 8N1 at the configured speed on a serial line.
void setUpLine(int fd) {
    termios line{};
    // When the line's attributes cannot be read it keeps the settings it has, and the kick bytes
    // are still sent.
    if (tcgetattr(fd, &line) != 0) return;
    cfmakeraw(&line);
    line.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CSIZE | CRTSCTS);
    // CLOCAL makes the line ignore modem control signals, which a drawer need not supply.
    line.c_cflag |= CS8 | CLOCAL;
    const speed_t speed = lineSpeed(drawerSetting(u"Speed").toLong());
    cfsetispeed(&line, speed);
    cfsetospeed(&line, speed);
    tcsetattr(fd, TCSANOW, &line);
}

// A write may take only part of the bytes, so the loop goes on from where it stopped. An empty
// list succeeds without a write.
bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool kickPort(const DrawerSettings& settings) {
    const qelString device = drawerDevicePath(settings.portName);
    if (device.isEmpty()) return false;
    const int fd = ::open(device.toUtf8().c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // The path may come from the settings file, so anything but a character device is turned down
    // before a byte is written.
    bool ok = fstat(fd, &info) == 0 && S_ISCHR(info.st_mode);
    // Only a terminal device has a speed and framing to set; a USB printer device skips that and
    // gets the bytes directly.
    const bool serial = ok && isatty(fd);
    if (serial) setUpLine(fd);
    ok = ok && writeAll(fd, drawerKickBytes(settings.openCodes));
    // Waits until the serial line has sent everything before the descriptor is closed.
    if (ok && serial) tcdrain(fd);
    ::close(fd);
    return ok;
}

bool printOpeningPage() {
    qelPrinterSetup setup;
    getApplication().getReceiptPrinterSetup(setup);
    qelPrinter printer;
    int copies = 1;
    if (!printer.open(setup.printerName, copies)) {
        getApplication().showError(u"Unable to obtain a handle to the receipt printer.", u".");
        return false;
    }
    if (!printer.startDocument()) {
        printer.abortDocument();
        getApplication().showError(u"Error connecting to the receipt printer.", u".");
        return false;
    }
    // From here the document has been started, so a failed page ends it rather than leaving it
    // open.
    if (!printer.startPage()) {
        getApplication().showError(u"Error connecting to the receipt printer.", u".");
        printer.endDocument();
        return false;
    }
    qelString now;
    getNowDisplayDateTime(now);
    qelRect line;
    line.setBounds(0, 0, 500, 100);
    printer.drawTextInRect(u"Cash Drawer Opened at " + now, line, 0, 1, 1);
    // The opening is logged once the page has really gone to the printer.
    return printer.endPage() && printer.endDocument();
}

}  // namespace

std::vector<unsigned char> encodeDrawerSettings(const DrawerSettings& s) {
    std::vector<unsigned char> record(recordBytes, 0);
    putFlag(record, receiptSlot, s.onReceiptPrinter);
    putText(record, portSlot, s.portName);
    putText(record, typeSlot, s.portType);
    putText(record, codesSlot, s.openCodes);
    putText(record, reservedSlot, qelString());
    putFlag(record, openOnPaidSlot, s.openOnPaid);
    putFlag(record, showButtonSlot, s.showButton);
    return record;
}

bool decodeDrawerSettings(const std::vector<unsigned char>& record, DrawerSettings& s) {
    if (record.size() < recordBytes) return false;
    // The flags default differently: this one needs an explicit Y, while the two below are on
    // unless they hold N. A zeroed record therefore means port, open on paid and button shown.
    s.onReceiptPrinter = flagAt(record, receiptSlot) == u'Y';
    s.portName = getText(record, portSlot);
    s.portType = getText(record, typeSlot);
    s.openCodes = getText(record, codesSlot);
    s.reserved = getText(record, reservedSlot);
    s.openOnPaid = flagAt(record, openOnPaidSlot) != u'N';
    s.showButton = flagAt(record, showButtonSlot) != u'N';
    return true;
}

// False for a missing, unreadable or short file; settings is changed only once a full record has
// been read.
bool readDrawerSettings(DrawerSettings& settings) {
    std::vector<unsigned char> record(recordBytes, 0);
    // A drawer that was never set up is no fault to log.
    if (!qelFile::exists(settingsFilePath())) return false;
    qelFile file;
    if (!file.open(settingsFilePath(), false)) return false;
    const bool read = file.rewind() && file.read(record.data(), static_cast<int64_t>(recordBytes));
    file.close();
    return read && decodeDrawerSettings(record, settings);
}

bool writeDrawerSettings(const DrawerSettings& settings) {
    const std::vector<unsigned char> record = encodeDrawerSettings(settings);
    qelFile file;
    if (!file.create(settingsFilePath(), false)) return false;
    const bool written = file.rewind() && file.write(record.data(), static_cast<int64_t>(record.size()));
    // close comes first in the test so that it runs even after a failed write, and its own failure
    // counts too.
    return file.close() && written;
}

std::vector<unsigned char> drawerKickBytes(const qelString& openCodes) {
    std::vector<qelString> parts;
    openCodes.tokenize(parts, u", ");
    std::vector<unsigned char> bytes;
    // Codes are decimal numbers, of which the low eight bits are kept: 27 becomes 0x1B, and 256
    // becomes 0.
    for (const qelString& part : parts) bytes.push_back(static_cast<unsigned char>(part.toInt() & 0xff));
    return bytes;
}

// Both tables are matched by index and must stay in step. A settings entry named after the port
// replaces the default, so COM1 is /dev/ttyS0 unless configured. An unknown name gives an empty
// path, which kickPort takes as failure.
qelString drawerDevicePath(const qelString& portName) {
    static const char16_t* const names[] = {u"COM1", u"COM2", u"COM3", u"COM4", u"USB1", u"USB2", u"USB3", u"USB4"};
    static const char16_t* const devices[] = {u"/dev/ttyS0",   u"/dev/ttyS1",   u"/dev/ttyS2",   u"/dev/ttyS3",
                                              u"/dev/usb/lp0", u"/dev/usb/lp1", u"/dev/usb/lp2", u"/dev/usb/lp3"};
    for (int i = 0; i < 8; ++i) {
        if (!portName.equalsNoCaseCStr(names[i])) continue;
        const qelString configured = drawerSetting(names[i]);
        return configured.isEmpty() ? qelString(devices[i]) : configured;
    }
    return qelString();
}

void appendDrawerLog(const qelString& user, const qelString& reason) {
    qelString who = user;
    who.trim();
    // A blank user is replaced by the one the application reports, with its id.
    if (who.isEmpty())
        who = getApplication().getUserName() + u"   (User#  " + getApplication().getUserId() + u")";
    qelString now;
    getNowDisplayDateTime(now);
    qelString line = now + u": Cash Drawer opened by User  " + oneLine(who);
    if (!reason.isEmpty()) line += u"   REASON: " + oneLine(reason);
    line += u"\n";
    // O_APPEND puts each line at the file's current end, O_NOFOLLOW refuses a symbolic link as the
    // log file, and a newly created log is open to its owner only. If it cannot be opened, the
    // line is dropped silently.
    const int fd = ::open(folderFile(u"qelDrawerLog.txt").toUtf8().c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    const std::string bytes = line.toUtf8();
    writeAll(fd, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    ::close(fd);
}

// The log is written only after the chosen route reports success, so failed attempts leave no
// entry. The printer route shows its own connection errors; the port route's message is shown
// here.
bool openCashDrawerWith(const DrawerSettings& settings, const qelString& user, const qelString& reason) {
    if (settings.onReceiptPrinter) {
        if (!printOpeningPage()) return false;
    } else if (!kickPort(settings)) {
        getApplication().showError(u"Unable to connect to the cash drawer port.", u"Invalid port.");
        return false;
    }
    appendDrawerLog(user, reason);
    return true;
}

void openCashDrawer(const qelString& user, const qelString& reason) {
    DrawerSettings settings;
    if (!readDrawerSettings(settings)) {
        getApplication().showError(
            u"Unable to retrieve Cash Drawer settings, please make sure the cash drawer has been setup.",
            u"Database Error.");
        return;
    }
    openCashDrawerWith(settings, user, reason);
}
