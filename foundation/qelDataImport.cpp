#include "foundation/qelDataImport.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/qelDelimitedReader.h"
#include "foundation/qelExcel.h"
#include "ui/core/win32/Win32File.h"

namespace {

// Larger import files are refused before they are read.
constexpr std::size_t kMaxTextBytes = std::size_t(128) << 20;
// The header is looked for in this many characters.
constexpr int kMaxHeaderChars = 4095;

bool isUtf8(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
        if (extra == 0 || bytes.size() - i <= extra) return false;
        static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        uint32_t code = c & (0x7F >> (extra + 1));
        for (size_t k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// UTF-8 text (a byte-order mark skipped); a file that is not valid UTF-8 is
// taken as Latin-1, one character per byte.
bool loadText(const qelString& path, std::u16string& text) {
    std::string bytes;
    if (path.isEmpty() || !Win32File::loadBytes(path, bytes, kMaxTextBytes)) return false;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    if (isUtf8(bytes)) {
        text = utf8ToWide(bytes);
    } else {
        text.assign(bytes.begin(), bytes.end());
        for (char16_t& c : text) c = char16_t(c & 0xFF);
    }
    return true;
}

std::vector<qelString> trimmedRow(qelExcel& excel, const qelString& sheetName, int row, int columns) {
    std::vector<qelString> fields;
    fields.reserve(size_t(columns));
    for (int column = 0; column < columns; ++column) {
        qelString text = excel.getCellText(sheetName, row, column);
        fields.push_back(text.trim());
    }
    return fields;
}

}  // namespace

void qelDataImport::readTextHeader(const qelString& path, char16_t delimiter, std::vector<qelString>& names) {
    names.clear();
    std::u16string text;
    if (!loadText(path, text)) return;
    qelDelimitedReader reader(text.data(), int(std::min<size_t>(text.size(), kMaxHeaderChars)), delimiter);
    if (!reader.next(names)) names.push_back(qelString());
    names.back().trim();
}

int qelDataImport::importText(const qelString& path, char16_t delimiter, int fieldCount, bool skipHeader,
                              qelDataImportListener* listener) {
    if (path.isEmpty() || fieldCount < 1 || !listener) return 0;
    std::u16string text;
    if (!loadText(path, text)) return 0;
    qelDelimitedReader reader(text.data(), int(text.size()), delimiter);
    std::vector<qelString> fields;
    for (int record = 0; reader.next(fields); ++record) {
        // A last empty field is no field; past fieldCount no empty field is.
        if (fields.back().isEmpty()) fields.pop_back();
        while (int(fields.size()) > fieldCount && fields.back().isEmpty()) fields.pop_back();
        if (fields.empty() || (record == 0 && skipHeader)) continue;
        if (listener->rowRead(std::move(fields)) == 0) break;
    }
    return 1;
}

void qelDataImport::readExcelHeader(const qelString& path, const qelString& sheetName,
                                    std::vector<qelString>& names) {
    names.clear();
    qelExcel excel;
    if (path.isEmpty() || !excel.load(path)) return;
    names = trimmedRow(excel, sheetName, 0, excel.getColumnCount(sheetName));
}

int qelDataImport::importExcel(const qelString& path, const qelString& sheetName, bool skipHeader,
                               qelDataImportListener* listener) {
    qelExcel excel;
    if (path.isEmpty() || !listener || !excel.load(path)) return 0;
    int rows = excel.getRowCount(sheetName);
    int columns = excel.getColumnCount(sheetName);
    if (columns < 1) return 1;
    for (int row = 0; row < rows; ++row) {
        if (row == 0 && skipHeader) continue;
        if (listener->rowRead(trimmedRow(excel, sheetName, row, columns)) == 0) break;
    }
    return 1;
}
