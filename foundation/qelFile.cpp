/*
 * Passes file work on to the platform's file layer: an object's calls go to its own peer, the
 * static calls to the installed qelFileSystem. Splitting a path into folder, name and extension is
 * done here on the text alone and needs no file layer. The open dialog is a separate hook, kept in
 * one function object that another layer sets.
 */
#include "foundation/qelFile.h"

#include <utility>

#include "foundation/qelFileSystem.h"

namespace {

bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// Searches from the end and accepts both separators, so mixed paths work; -1 means that the path
// has no folder part.
int lastSeparator(const qelString& path) {
    for (int i = path.length() - 1; i >= 0; --i) {
        if (isSeparator(path.charAt(i))) return i;
    }
    return -1;
}

// Asks for the file layer at each call and keeps no reference, since get stops the program when
// none is installed.
qelFileSystem& files() { return qelFileSystem::get(); }

// The local static is built on first use, so the dialog can be set or asked for at any point of
// start-up.
qelOpenDialogFunction& openDialog() {
    static qelOpenDialogFunction dialog;
    return dialog;
}

}  // namespace

// The peer is made here and kept for the object's life, so the file layer must be installed before
// a qelFile is constructed, even one that never opens a file.
qelFile::qelFile() : peer(files().newFile()) {}

// Defined here because destroying the unique_ptr needs the complete qelFilePeer, which the header
// only declares.
qelFile::~qelFile() = default;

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

// The order is createReplacement, then write, then commitReplacement; until the last call
// succeeds, path keeps its old content.
bool qelFile::createReplacement(const qelString& path) { return peer->createReplacement(path); }

bool qelFile::commitReplacement() { return peer->commitReplacement(); }

bool qelFile::exists(const qelString& path) { return files().exists(path); }

void qelFile::remove(const qelString& path) { files().remove(path); }

bool qelFile::copy(const qelString& source, const qelString& target, bool failIfExists) {
    return files().copy(source, target, failIfExists);
}

bool qelFile::readBytes(const qelString& path, void* buffer, int64_t count) {
    return files().readWholeFile(path, buffer, count);
}

bool qelFile::writeBytes(const qelString& path, const void* buffer, int64_t count) {
    return files().writeWholeFile(path, buffer, count);
}

int qelFile::readTextFile(const qelString& path, qelString& text, int maxChars) {
    return files().readTextFile(path, text, maxChars);
}

int qelFile::writeTextFile(const qelString& path, const qelString& text) {
    return files().writeTextFile(path, text);
}

// Together with getDirectory this splits a path without loss: "a/b.txt" gives "a/" and "b.txt". A
// path that ends in a separator has an empty name.
qelString qelFile::getFileName(const qelString& path) {
    int at = lastSeparator(path);
    if (at < 0) return path;
    return path.mid(at + 1, -1);
}

qelString qelFile::getExtension(const qelString& path) {
    // The extension belongs to the last part of the path only.
    for (int i = path.length() - 1; i >= 0; --i) {
        char16_t c = path.charAt(i);
        // Reaching a separator before a dot ends the search, so "v1.2/readme" has no extension,
        // while "x.tar.gz" gives "gz", without the dot.
        if (isSeparator(c)) return qelString();
        if (c == u'.') return path.mid(i + 1, -1);
    }
    return qelString();
}

qelString qelFile::getDirectory(const qelString& path) {
    int at = lastSeparator(path);
    if (at < 0) return qelString();
    // The separator stays in the result, so a file name can be appended directly.
    return path.left(at + 1);
}

int qelFile::createDirectory(const qelString& path) { return files().createDirectory(path); }

qelString qelFile::getTempFolder() { return files().getTempFolder(); }

qelString qelFile::createScratchFile(const qelString& prefix, const qelString& extension) {
    return files().createScratchFile(prefix, extension);
}

qelString qelFile::getSystemDrive() { return files().getSystemDrive(); }

void qelFile::getLogicalDrives(std::vector<qelFileEntry>& entries) { files().getLogicalDrives(entries); }

bool qelFile::listDirectory(std::vector<qelFileEntry>& entries, const qelString& folder,
                            const qelString& extension, bool details) {
    return files().listDirectory(entries, folder, extension, details);
}

int qelFile::showOpenDialog(qelComponent* parent, std::vector<qelString>& paths, bool mustExist,
                            const qelString& title, const qelString& initialName,
                            const qelString& defaultExtension, const qelString& initialFolder) {
    qelOpenDialogFunction& dialog = openDialog();
    // Calling an empty std::function would throw, so without a dialog the answer is that nothing
    // was chosen.
    if (!dialog) return 0;
    qelString shownTitle = title.length() > 0 ? title : qelString(u"Please select or enter a file name");
    // An answer other than 1 is turned into 0, so callers see just these two values.
    return dialog(parent, paths, mustExist, shownTitle, initialName, defaultExtension, initialFolder) == 1 ? 1 : 0;
}

// Replaces the dialog set before; there is one for the whole program.
void qelFile::setOpenDialog(qelOpenDialogFunction dialog) { openDialog() = std::move(dialog); }

bool qelFile::loadBytes(const qelString& path, std::string& bytes, std::size_t maxBytes) {
    return files().loadBytes(path, bytes, maxBytes);
}

bool qelFile::replaceContent(const qelString& path, const std::string& bytes, bool overwrite, int mode) {
    return files().replaceContent(path, bytes, overwrite, mode);
}

bool qelFile::makePrivate(const qelString& path) { return files().makePrivate(path); }

bool qelFile::isSameFile(const qelString& a, const qelString& b) { return files().isSameFile(a, b); }

std::string qelFile::toNativePath(const qelString& path) { return files().toNativePath(path); }
