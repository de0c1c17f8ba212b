#include "foundation/qelFile.h"

#include "ui/core/win32/Win32File.h"

namespace {

bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

int lastSeparator(const qelString& path) {
    for (int i = path.length() - 1; i >= 0; --i) {
        if (isSeparator(path.charAt(i))) return i;
    }
    return -1;
}

}  // namespace

qelFile::qelFile() : peer(new Win32File()) {}

qelFile::~qelFile() { delete peer; }

bool qelFile::create(const qelString& path, bool failIfExists) { return peer->create(path, failIfExists); }

bool qelFile::open(const qelString& path, bool createIfMissing) { return peer->open(path, createIfMissing); }

bool qelFile::openExclusive(const qelString& path, bool createIfMissing) {
    return peer->openExclusive(path, createIfMissing);
}

bool qelFile::close() { return peer->close(); }

int64_t qelFile::getSize() const { return peer->getSize(); }

bool qelFile::seek(int64_t offset) { return peer->seek(offset); }

bool qelFile::rewind() { return peer->rewind(); }

bool qelFile::read(void* buffer, int64_t count) { return peer->read(buffer, count); }

bool qelFile::write(const void* buffer, int64_t count) { return peer->write(buffer, count); }

bool qelFile::exists(const qelString& path) { return Win32File::exists(path); }

void qelFile::remove(const qelString& path) { Win32File::remove(path); }

bool qelFile::copy(const qelString& source, const qelString& target, bool failIfExists) {
    return Win32File::copy(source, target, failIfExists);
}

bool qelFile::readBytes(const qelString& path, void* buffer, int64_t count) {
    return Win32File::readWholeFile(path, buffer, count);
}

bool qelFile::writeBytes(const qelString& path, const void* buffer, int64_t count) {
    return Win32File::writeWholeFile(path, buffer, count);
}

int qelFile::readTextFile(const qelString& path, qelString& text, int maxChars) {
    return Win32File::readTextFile(path, text, maxChars);
}

int qelFile::writeTextFile(const qelString& path, const qelString& text) {
    return Win32File::writeTextFile(path, text);
}

qelString qelFile::getFileName(const qelString& path) {
    int at = lastSeparator(path);
    if (at < 0) return path;
    return path.mid(at + 1, -1);
}

qelString qelFile::getExtension(const qelString& path) {
    // The extension belongs to the last part of the path only.
    for (int i = path.length() - 1; i >= 0; --i) {
        char16_t c = path.charAt(i);
        if (isSeparator(c)) return qelString();
        if (c == u'.') return path.mid(i + 1, -1);
    }
    return qelString();
}

qelString qelFile::getDirectory(const qelString& path) {
    int at = lastSeparator(path);
    if (at < 0) return qelString();
    return path.left(at + 1);
}

int qelFile::createDirectory(const qelString& path) { return Win32File::createDirectory(path); }

qelString qelFile::getTempFolder() { return Win32File::getTempFolder(); }

qelString qelFile::createScratchFile(const qelString& prefix, const qelString& extension) {
    return Win32File::createScratchFile(prefix, extension);
}

qelString qelFile::getSystemDrive() { return Win32File::getSystemDrive(); }

void qelFile::getLogicalDrives(std::vector<qelFileEntry>& entries) { Win32File::getLogicalDrives(entries); }

bool qelFile::listDirectory(std::vector<qelFileEntry>& entries, const qelString& folder,
                            const qelString& extension, bool details) {
    return Win32File::listDirectory(entries, folder, extension, details);
}

int qelFile::showOpenDialog(qelComponent* parent, std::vector<qelString>& paths, bool mustExist,
                            const qelString& title, const qelString& initialName,
                            const qelString& defaultExtension, const qelString& initialFolder) {
    return Win32File::showOpenDialog(parent, paths, mustExist, title, initialName, defaultExtension,
                                     initialFolder);
}

void qelFile::setOpenDialog(qelOpenDialogFunction dialog) { Win32File::setOpenDialog(std::move(dialog)); }
