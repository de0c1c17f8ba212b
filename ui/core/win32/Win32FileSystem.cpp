/*
 * Connects foundation's abstract file layer to the platform: once install has registered the
 * object, calls made through qelFileSystem arrive here and go straight on to the static functions
 * of Win32File, with arguments and results passed unchanged. This class adds no state of its own.
 * Open files take another route: newFile hands out a Win32File, and each of those keeps its own
 * handle.
 */
#include "ui/core/win32/Win32FileSystem.h"

#include "ui/core/win32/Win32File.h"

void Win32FileSystem::install() {
    // The local static is built on the first call and lives until the program exits, so the
    // pointer given to foundation stays valid. Later calls pass the same address again.
    static Win32FileSystem system;
    qelFileSystem::install(&system);
}

// The new peer has no file open yet (handle -1). The caller owns it through the unique_ptr and
// opens it with create, open, openExclusive or createReplacement.
std::unique_ptr<qelFilePeer> Win32FileSystem::newFile() { return std::make_unique<Win32File>(); }

bool Win32FileSystem::exists(const qelString& path) { return Win32File::exists(path); }

void Win32FileSystem::remove(const qelString& path) { Win32File::remove(path); }

bool Win32FileSystem::copy(const qelString& source, const qelString& target, bool failIfExists) {
    return Win32File::copy(source, target, failIfExists);
}

bool Win32FileSystem::readWholeFile(const qelString& path, void* buffer, int64_t count) {
    return Win32File::readWholeFile(path, buffer, count);
}

bool Win32FileSystem::writeWholeFile(const qelString& path, const void* buffer, int64_t count) {
    return Win32File::writeWholeFile(path, buffer, count);
}

int Win32FileSystem::readTextFile(const qelString& path, qelString& text, int maxChars) {
    return Win32File::readTextFile(path, text, maxChars);
}

int Win32FileSystem::writeTextFile(const qelString& path, const qelString& text) {
    return Win32File::writeTextFile(path, text);
}

int Win32FileSystem::createDirectory(const qelString& path) { return Win32File::createDirectory(path); }

qelString Win32FileSystem::getTempFolder() { return Win32File::getTempFolder(); }

qelString Win32FileSystem::createScratchFile(const qelString& prefix, const qelString& extension) {
    return Win32File::createScratchFile(prefix, extension);
}

qelString Win32FileSystem::getSystemDrive() { return Win32File::getSystemDrive(); }

void Win32FileSystem::getLogicalDrives(std::vector<qelFileEntry>& entries) { Win32File::getLogicalDrives(entries); }

bool Win32FileSystem::listDirectory(std::vector<qelFileEntry>& entries, const qelString& folder,
                                    const qelString& extension, bool details) {
    return Win32File::listDirectory(entries, folder, extension, details);
}

bool Win32FileSystem::loadBytes(const qelString& path, std::string& bytes, std::size_t maxBytes) {
    return Win32File::loadBytes(path, bytes, maxBytes);
}

bool Win32FileSystem::replaceContent(const qelString& path, const std::string& bytes, bool overwrite, int mode) {
    return Win32File::replaceContent(path, bytes, overwrite, mode);
}

bool Win32FileSystem::makePrivate(const qelString& path) { return Win32File::makePrivate(path); }

bool Win32FileSystem::isSameFile(const qelString& a, const qelString& b) { return Win32File::isSameFile(a, b); }

std::string Win32FileSystem::toNativePath(const qelString& path) { return Win32File::toNativePath(path); }
