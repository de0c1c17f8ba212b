/*
 * Loads and saves the stored printer settings and lists the print system's destinations. Saving
 * checks the margins, encodes the records and writes a scratch file that is renamed over the
 * target; loading reads the whole file into memory and decodes it. A save that fails for its
 * margins or on the disk shows a message, while a failed load only returns false.
 */
#include "print/qelPrinterRecordManager.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "foundation/qelApplication.h"
#include "print/qelPrinter.h"
#include "print/qelPrinterFileFormat.h"

namespace {

// A settings file is small; anything larger is not one.
constexpr off_t maxFileSize = 16 * 1024 * 1024;

// write may take fewer bytes than asked for, so the loop goes on from where it stopped; an error
// or no progress ends it.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool readAll(int fd, std::vector<uint8_t>& bytes) {
    struct stat info {};
    // Directories and pipes are refused, and the size is limited before the buffer is made that
    // large.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxFileSize) return false;
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    // If the file ends early or a read fails, only the bytes really read are left for decoding.
    bytes.resize(got);
    return true;
}

}  // namespace

qelPrinterRecordManager::qelPrinterRecordManager() : filePath(getApplication().getPrinterSettingsPath()) {}

qelPrinterRecordManager::qelPrinterRecordManager(const qelString& path) : filePath(path) {}

qelPrinterRecordManager::~qelPrinterRecordManager() = default;

bool qelPrinterRecordManager::fail(const char16_t* message) const {
    getApplication().showError(qelString(message), qelString(messageTitle()));
    return false;
}

bool qelPrinterRecordManager::listPrinters(std::vector<qelString>& names) {
    names.clear();
    qelPrinter::listDestinations(names, 0);
    qelPrinter::listDestinations(names, 1);
    return true;
}

bool qelPrinterRecordManager::savePrinters(const std::vector<PrinterRecord>& records) {
    if (filePath.isEmpty()) return false;
    for (const PrinterRecord& record : records)
        if (!qelPrinterFileFormat::marginsUsable(record))
            return fail(u"The margins of a printer must each be below 50 percent and add up to less than 100");
    const std::string target = filePath.toUtf8();
    // The scratch file lies beside the target because rename cannot cross file systems. mkstemp
    // replaces the X's in this string, which then holds the real name.
    std::string scratch = target + ".XXXXXX";
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) return fail(u"Error opening printer file");
    const std::vector<uint8_t> bytes = qelPrinterFileFormat::encodeFile(records);
    // The data is forced to disk before the rename, so that the target's name is not given to
    // contents that a power cut could still lose.
    const bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(scratch.c_str(), target.c_str()) != 0) {
        std::remove(scratch.c_str());
        return fail(written ? u"Error replacing printer file" : u"File write error - 2");
    }
    return true;
}

bool qelPrinterRecordManager::loadPrinters(std::vector<PrinterRecord>& records) {
    records.clear();
    if (filePath.isEmpty()) return false;
    const int fd = ::open(filePath.toUtf8().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::vector<uint8_t> bytes;
    const bool read = readAll(fd, bytes);
    ::close(fd);
    return read && qelPrinterFileFormat::decodeFile(bytes.data(), bytes.size(), records);
}
