#include "db/qelCacheRowFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

bool seekRecord(FILE* file, int64_t index) {
    if (!file || index < 0 || index > INT64_MAX / RowIndexRecord::Size) return false;
    return ::fseeko(file, static_cast<off_t>(index * RowIndexRecord::Size), SEEK_SET) == 0;
}

}  // namespace

bool qelCacheRowFile::create(const qelString& folder) {
    close();
    if (folder.length() == 0) return false;
    std::string pattern;
    folder.toUtf8(pattern);
    if (pattern.back() != '/') pattern.push_back('/');
    pattern += "qelXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    file = ::fdopen(fd, "w+b");
    if (!file) {
        ::close(fd);
        ::unlink(name.data());
        return false;
    }
    path.assignUtf8(name.data());
    return true;
}

bool qelCacheRowFile::read(int64_t index, RowIndexRecord& record) {
    uint8_t bytes[RowIndexRecord::Size];
    if (!seekRecord(file, index) || std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
    record = RowIndexRecord::decode(bytes);
    return true;
}

bool qelCacheRowFile::write(int64_t index, const RowIndexRecord& record) {
    uint8_t bytes[RowIndexRecord::Size];
    record.encode(bytes);
    // A later seek writes the buffer out and fails when that write fails.
    return seekRecord(file, index) && std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
}

void qelCacheRowFile::close() {
    if (!file) return;
    std::fclose(file);
    file = nullptr;
    std::string native;
    path.toUtf8(native);
    ::unlink(native.c_str());
    path = qelString();
}
