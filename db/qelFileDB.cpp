#include "db/qelFileDB.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "foundation/qelLittleEndian.h"

namespace {

const int kIndexSize = 16;

uint64_t get64(const uint8_t* p) {
    return uint64_t(qelLittleEndian::get32(p)) | (uint64_t(qelLittleEndian::get32(p + 4)) << 32);
}

void put64(uint8_t* p, uint64_t v) {
    qelLittleEndian::put32(p, uint32_t(v));
    qelLittleEndian::put32(p + 4, uint32_t(v >> 32));
}

std::string nativePath(const qelString& path) {
    std::string native;
    path.toUtf8(native);
    return native;
}

// Created or emptied for binary reading and writing; a link in the file's
// place is refused.
FILE* openEmpty(const qelString& path) {
    int fd = ::open(nativePath(path).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "w+b");
    if (!file) ::close(fd);
    return file;
}

bool seekTo(FILE* file, int64_t offset) {
    return file && offset >= 0 && offset <= qelFileDB::MaxFileSize && ::fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool writeAt(FILE* file, int64_t offset, const void* data, size_t size) {
    if (!seekTo(file, offset) || std::fwrite(data, 1, size, file) != size) return false;
    return std::fflush(file) == 0;
}

bool readAt(FILE* file, int64_t offset, void* data, size_t size) {
    return seekTo(file, offset) && std::fread(data, 1, size, file) == size;
}

void closeFile(FILE*& file) {
    if (file) std::fclose(file);
    file = nullptr;
}

}  // namespace

qelFileDB::~qelFileDB() {
    for (FileDBEntry& e : entries) {
        closeFile(e.headerFile);
        closeFile(e.detailFile);
        ::unlink(nativePath(e.headerPath).c_str());
        ::unlink(nativePath(e.detailPath).c_str());
    }
}

FileDBEntry* qelFileDB::find(const qelString& name) {
    for (FileDBEntry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

const FileDBEntry* qelFileDB::find(const qelString& name) const {
    for (const FileDBEntry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

bool qelFileDB::AddEntry(const qelString& name) {
    if (find(name)) return true;
    FileDBEntry e;
    e.name = name;
    e.headerPath = name + u"_hdr2001.drn";
    e.detailPath = name + u"_dtl2001.drn";
    // A file that cannot be opened makes the entry's appends and reads fail.
    e.headerFile = openEmpty(e.headerPath);
    e.detailFile = openEmpty(e.detailPath);
    entries.push_back(e);
    return true;
}

bool qelFileDB::ResetEntry(const qelString& name) {
    FileDBEntry* e = find(name);
    if (!e) return true;
    e->recordCount = 0;
    e->detailSize = 0;
    // The old texts are dropped, so that resets never grow the files.
    for (FILE* file : {e->headerFile, e->detailFile}) {
        if (!file) continue;
        std::fflush(file);
        if (::ftruncate(::fileno(file), 0) != 0) return false;
        std::rewind(file);
    }
    return true;
}

bool qelFileDB::AppendRecord(const qelString& name, const qelString& text) {
    FileDBEntry* e = find(name);
    if (!e || text.length() == 0) return false;
    int64_t length = static_cast<int64_t>(text.length()) * 2;
    int64_t indexOffset = e->recordCount * kIndexSize;
    if (e->detailSize + length > MaxFileSize || indexOffset + kIndexSize > MaxFileSize) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    for (int i = 0; i < text.length(); ++i) qelLittleEndian::put16(&bytes[static_cast<size_t>(i) * 2], text.charAt(i));
    uint8_t index[kIndexSize];
    put64(index, static_cast<uint64_t>(e->detailSize));
    put64(index + 8, static_cast<uint64_t>(length));
    if (!writeAt(e->detailFile, e->detailSize, bytes.data(), bytes.size())) return false;
    if (!writeAt(e->headerFile, indexOffset, index, sizeof index)) return false;
    e->recordCount += 1;
    e->detailSize += length;
    return true;
}

int64_t qelFileDB::GetRecordCount(const qelString& name) const {
    const FileDBEntry* e = find(name);
    return e ? e->recordCount : 0;
}

bool qelFileDB::ReadRecord(const qelString& name, int64_t index, qelString& text) {
    FileDBEntry* e = find(name);
    if (!e || index < 0 || index >= e->recordCount) return false;
    uint8_t record[kIndexSize];
    if (!readAt(e->headerFile, index * kIndexSize, record, sizeof record)) return false;
    uint64_t offset = get64(record);
    uint64_t length = get64(record + 8);
    // An index record that points outside the texts written is refused.
    uint64_t limit = static_cast<uint64_t>(e->detailSize);
    if (length % 2 != 0 || offset > limit || length > limit - offset) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (length > 0 && !readAt(e->detailFile, static_cast<int64_t>(offset), bytes.data(), bytes.size())) return false;
    std::u16string units(static_cast<size_t>(length / 2), u'\0');
    for (size_t i = 0; i < units.size(); ++i) units[i] = qelLittleEndian::get16(&bytes[i * 2]);
    text = qelString(std::u16string_view(units));
    return true;
}

qelString getTagValue(const qelString& line, const qelString& tag) {
    if (line.length() == 0 || tag.length() == 0) return qelString();
    int at = line.indexOf(tag + u">", 0, false);
    if (at < 0) return qelString();
    int open = at;
    while (open > 0 && line.charAt(open - 1) != u'<') --open;
    qelString fullTag = open > 0 ? line.mid(open, at - open) + tag : tag;
    int valueStart = at + tag.length() + 1;
    int close = line.indexOf(qelString(u"</") + fullTag + u">", valueStart, false);
    if (close <= valueStart) return qelString();
    return line.mid(valueStart, close - valueStart);
}
