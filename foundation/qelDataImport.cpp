/*
 * Reads delimited text or a workbook sheet and hands its rows to a listener. A text file is gone
 * through twice: examine first reads it whole to settle the encoding and to refuse NUL characters
 * or read errors before a row is handed over, then DecodedText opens it again and feeds decoded
 * pieces to qelDelimitedReader. Both passes read through PieceFile and hold back a UTF-8 sequence
 * cut by the end of a piece. Workbooks are loaded whole by qelExcel and walked row by row. A
 * listener that returns 0 ends the import early, which still counts as success.
 */
#include "foundation/qelDataImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/qelDelimitedReader.h"
#include "foundation/qelExcel.h"
#include "foundation/qelFile.h"

namespace {

// The file is read in pieces of this many bytes.
constexpr size_t kPieceBytes = 64 * 1024;
// The header is looked for in this many characters.
constexpr size_t kMaxHeaderChars = 4095;

// A regular file read piece by piece.
class PieceFile {
public:
    explicit PieceFile(const qelString& path) {
        if (path.isEmpty()) return;
        // O_NONBLOCK keeps the open from waiting when the path names a pipe without a writer; the
        // fstat check then turns away whatever is not a regular file.
        fd = ::open(qelFile::toNativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat info;
        if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd);
            fd = -1;
        }
    }
    ~PieceFile() {
        if (fd >= 0) ::close(fd);
    }
    // A copy would close the same descriptor a second time.
    PieceFile(const PieceFile&) = delete;
    PieceFile& operator=(const PieceFile&) = delete;

    bool isOpen() const { return fd >= 0; }
    // Appends the next piece; false at the end or on a read error.
    bool read(std::string& bytes) {
        if (fd < 0) return false;
        char piece[kPieceBytes];
        for (;;) {
            const ssize_t n = ::read(fd, piece, sizeof piece);
            if (n > 0) {
                bytes.append(piece, size_t(n));
                return true;
            }
            // A read interrupted by a signal is tried again, not taken for an error.
            if (n < 0 && errno == EINTR) continue;
            failed = n < 0;
            return false;
        }
    }
    // Tells a read error from the end of the file once read has returned false.
    bool failed = false;

private:
    int fd = -1;
};

// How many bytes a UTF-8 sequence that starts with c has (0: no start byte).
size_t sequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 0;
}

// The length of bytes without a sequence that the next piece completes.
size_t completePart(const std::string& bytes) {
    const size_t size = bytes.size();
    // Looks back for the last start byte; three bytes are enough, as a longer tail would be a
    // complete sequence. If the bytes end in E2 82, the start of a three-byte sequence, back is 2
    // and need is 3, so both wait for the next piece. A byte that cannot start a sequence has need
    // 0 and is not held back, which lets isUtf8 reject it.
    for (size_t back = 1; back <= 3 && back <= size; ++back) {
        const unsigned char c = static_cast<unsigned char>(bytes[size - back]);
        if ((c & 0xC0) == 0x80) continue;
        const size_t need = sequenceLength(c);
        return need > back ? size - back : size;
    }
    return size;
}

bool isUtf8(const char* bytes, size_t size) {
    size_t i = 0;
    while (i < size) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        const size_t length = sequenceLength(c);
        if (length == 1) {
            ++i;
            continue;
        }
        if (length == 0 || size - i < length) return false;
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The mask keeps the payload bits of the start byte. For E2 82 AC the length is 3, the
        // mask 0x0F and code starts as 2; the next bytes make it 0x82 and then 0x20AC.
        uint32_t code = c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses a code written with more bytes than it needs (C0 80 gives 0, below 0x80),
        // surrogates, and values past the end of Unicode.
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

bool startsWithMark(const std::string& bytes) { return bytes.compare(0, 3, "\xEF\xBB\xBF") == 0; }

// What a whole pass over the file found: whether it reads as UTF-8, and why
// it cannot be imported (empty when it can).
struct FileKind {
    bool utf8 = true;
    qelString problem;
};

FileKind examine(const qelString& path) {
    FileKind kind;
    PieceFile file(path);
    if (!file.isOpen()) {
        kind.problem = u"The file cannot be opened.";
        return kind;
    }
    std::string bytes;
    bool first = true;
    while (file.read(bytes)) {
        // UTF-16 text in Latin letters ends here, since half of its bytes are NUL.
        if (bytes.find('\0') != std::string::npos) {
            kind.problem = u"The file holds NUL characters, so it is no text file that this import reads. "
                           u"Save it as plain text (UTF-8 or ANSI) and import that file.";
            return kind;
        }
        if (first && bytes.size() >= 3) {
            if (startsWithMark(bytes)) bytes.erase(0, 3);
            first = false;
        }
        const size_t whole = completePart(bytes);
        // The pass goes on after utf8 turns false, because a NUL further down still refuses the
        // file.
        if (kind.utf8 && !isUtf8(bytes.data(), whole)) kind.utf8 = false;
        bytes.erase(0, whole);
    }
    if (file.failed) kind.problem = u"The file cannot be read.";
    else if (!bytes.empty() && !(first && startsWithMark(bytes)) && !isUtf8(bytes.data(), bytes.size()))
        kind.utf8 = false;
    return kind;
}

// The file's text piece by piece: UTF-8 (its byte-order mark skipped), or
// Latin-1, one character per byte.
class DecodedText {
public:
    DecodedText(const qelString& path, bool utf8) : file(path), utf8(utf8) {}

    bool operator()(std::u16string& piece) {
        const bool more = file.read(bytes);
        // The mark is judged once three bytes are there or the file has ended, so a short first
        // read does not hide it.
        if (first && (bytes.size() >= 3 || !more)) {
            if (startsWithMark(bytes)) bytes.erase(0, 3);
            first = false;
        }
        if (!more && bytes.empty()) return false;
        // At the end of the file nothing can complete a cut sequence, so what is left goes out as
        // it is; the next call then returns false.
        const size_t whole = more && utf8 ? completePart(bytes) : bytes.size();
        if (utf8) {
            piece += utf8ToWide(bytes.substr(0, whole));
        } else {
            // Without the step through unsigned char, a byte such as 0xE9 could be extended with
            // its sign to 0xFFE9 instead of becoming U+00E9.
            for (size_t i = 0; i < whole; ++i) piece.push_back(char16_t(static_cast<unsigned char>(bytes[i])));
        }
        bytes.erase(0, whole);
        return true;
    }

private:
    PieceFile file;
    bool utf8;
    bool first = true;
    std::string bytes;
};

qelString tooLongMessage(const qelDelimitedReader& reader) {
    return u"Line " + qelString::fromInt(reader.recordCount() + 1) + u" is longer than " +
           qelString::fromInt(qelDelimitedReader::defaultMaxRecordLength) +
           u" characters, so the file is not imported.";
}

std::vector<qelString> trimmedRow(qelExcel& excel, const qelString& sheetName, int row, int columns) {
    std::vector<qelString> fields;
    fields.reserve(size_t(columns));
    // Each column gives one field, so a field's index is its column number.
    for (int column = 0; column < columns; ++column) {
        qelString text = excel.getCellText(sheetName, row, column);
        fields.push_back(text.trim());
    }
    return fields;
}

bool loadWorkbook(qelExcel& excel, const qelString& path, qelString& message) {
    if (path.isEmpty()) {
        message = u"No file was named.";
        return false;
    }
    if (excel.load(path)) return true;
    message = u"The workbook cannot be read: " + excel.getErrorText();
    return false;
}

}  // namespace

void qelDataImport::readTextHeader(const qelString& path, char16_t delimiter, std::vector<qelString>& names) {
    qelString message;
    // Here empty names are the sign of failure, since a file that can be read gives at least one
    // name.
    readTextHeader(path, delimiter, names, message);
}

bool qelDataImport::readTextHeader(const qelString& path, char16_t delimiter, std::vector<qelString>& names,
                                   qelString& message) {
    names.clear();
    const FileKind kind = examine(path);
    if (!kind.problem.isEmpty()) {
        message = kind.problem;
        return false;
    }
    DecodedText source(path, kind.utf8);
    std::u16string start;
    while (start.size() < kMaxHeaderChars && source(start)) {
    }
    // One piece can bring far more than the limit, so the text is cut to it; a longer header is
    // read up to there.
    start.resize(std::min(start.size(), kMaxHeaderChars));
    qelDelimitedReader reader(start.data(), int(start.size()), delimiter);
    // An empty file still gives one empty name, which the trim of the last name below relies on.
    if (!reader.next(names)) names.push_back(qelString());
    names.back().trim();
    return true;
}

int qelDataImport::importText(const qelString& path, char16_t delimiter, int fieldCount, bool skipHeader,
                              qelDataImportListener* listener) {
    qelString message;
    return importText(path, delimiter, fieldCount, skipHeader, listener, message);
}

int qelDataImport::importText(const qelString& path, char16_t delimiter, int fieldCount, bool skipHeader,
                              qelDataImportListener* listener, qelString& message) {
    // A fieldCount of at least 1 also keeps the loop that drops trailing fields from reaching an
    // empty list.
    if (path.isEmpty() || fieldCount < 1 || !listener) {
        message = u"Nothing to import: no file, no field count or nobody to hand the rows to.";
        return 0;
    }
    const FileKind kind = examine(path);
    if (!kind.problem.isEmpty()) {
        message = kind.problem;
        return 0;
    }
    DecodedText text(path, kind.utf8);
    // The reader pulls its pieces through a reference to text, so text must live as long as the
    // reader.
    qelDelimitedReader reader([&text](std::u16string& piece) { return text(piece); }, delimiter);
    std::vector<qelString> fields;
    for (int record = 0; reader.next(fields); ++record) {
        // A last empty field is no field; past fieldCount no empty field is.
        if (fields.back().isEmpty()) fields.pop_back();
        while (int(fields.size()) > fieldCount && fields.back().isEmpty()) fields.pop_back();
        // A blank line has no field left and is not handed over. It still counts as a record: a
        // blank first line is the one that skipHeader leaves out.
        if (fields.empty() || (record == 0 && skipHeader)) continue;
        if (listener->rowRead(std::move(fields)) == 0) return 1;
    }
    // next returns false both at the end and at an overlong line; this tells them apart.
    if (reader.isTooLong()) {
        message = tooLongMessage(reader);
        return 0;
    }
    return 1;
}

void qelDataImport::readExcelHeader(const qelString& path, const qelString& sheetName,
                                    std::vector<qelString>& names) {
    qelString message;
    // Empty names can mean a workbook that cannot be read or a sheet without columns; the overload
    // with a message tells which.
    readExcelHeader(path, sheetName, names, message);
}

bool qelDataImport::readExcelHeader(const qelString& path, const qelString& sheetName, std::vector<qelString>& names,
                                    qelString& message) {
    names.clear();
    qelExcel excel;
    if (!loadWorkbook(excel, path, message)) return false;
    names = trimmedRow(excel, sheetName, 0, excel.getColumnCount(sheetName));
    return true;
}

int qelDataImport::importExcel(const qelString& path, const qelString& sheetName, bool skipHeader,
                               qelDataImportListener* listener) {
    qelString message;
    return importExcel(path, sheetName, skipHeader, listener, message);
}

int qelDataImport::importExcel(const qelString& path, const qelString& sheetName, bool skipHeader,
                               qelDataImportListener* listener, qelString& message) {
    qelExcel excel;
    if (!listener) {
        message = u"Nobody to hand the rows to.";
        return 0;
    }
    if (!loadWorkbook(excel, path, message)) return 0;
    const int rows = excel.getRowCount(sheetName);
    const int columns = excel.getColumnCount(sheetName);
    // A sheet without columns counts as read, with no row handed over.
    if (columns < 1) return 1;
    for (int row = 0; row < rows; ++row) {
        if (row == 0 && skipHeader) continue;
        // Unlike importText, this hands over blank rows too, as lists of empty texts.
        if (listener->rowRead(trimmedRow(excel, sheetName, row, columns)) == 0) break;
    }
    return 1;
}
