/*
 * Holds at most one file at a time: write first removes the previous one, then makes a folder,
 * creates the file in it and sets the path only when all bytes are out.
 */
#include "app/products/TemporaryDocument.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/qelFile.h"

TemporaryDocument::~TemporaryDocument() { remove(); }

bool TemporaryDocument::write(const qelString& fileName, const qelString& text) {
    remove();
    const std::string base = qelFile::getTempFolder().toUtf8();
    // A separator in the name would place the file outside the new folder.
    if (base.empty() || fileName.isEmpty() || fileName.contains(u"/") || fileName.contains(u"\\")) return false;
    std::vector<char> pattern(base.begin(), base.end());
    const std::string tail = "doc-XXXXXX";
    pattern.insert(pattern.end(), tail.begin(), tail.end());
    // mkdtemp replaces the six X in place, so it needs a writable buffer that ends in a null.
    pattern.push_back('\0');
    if (::mkdtemp(pattern.data()) == nullptr) return false;
    folder = pattern.data();
    const std::string file = folder + "/" + fileName.toUtf8();
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const std::string bytes = text.toUtf8();
    bool written = fd >= 0;
    // A write may take only part of the bytes; the loop goes on from there.
    for (size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    // A failed close counts as a failed write, since late errors can surface there.
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written) {
        remove();
        return false;
    }
    filePath = qelString::fromUtf8(file);
    return true;
}

void TemporaryDocument::remove() {
    filePath = qelString();
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    folder.clear();
}

void TemporaryDocument::keepUntilExit(std::unique_ptr<TemporaryDocument> document) {
    // Destroyed at normal program exit, which removes each kept folder.
    static std::vector<std::unique_ptr<TemporaryDocument>> kept;
    kept.push_back(std::move(document));
}
