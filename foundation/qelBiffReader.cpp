/*
 * Reads the BIFF8 stream of an Excel workbook into a qelBiffWorkbook in two passes. The globals
 * come first and fill the tables of sheet entries, shared strings and date formats; the sheets
 * follow, whose cell records refer to those tables by index. A failure stores its message through
 * fail and returns false up the whole chain of calls, and sheets added by then stay in the
 * workbook. The stream is only borrowed, so it must outlive the call of read.
 */
#include "foundation/qelBiffReader.h"

#include <algorithm>
#include <cstring>

#include "foundation/qelBiffRecord.h"
#include "foundation/qelBiffWorkbook.h"

namespace {

// The record types acted on; readGlobals and readCellRecord pass over any other type, so an
// unknown record does not fail the file.
enum RecordType : uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kSheetInfo = 0x0085,
    kMulRk = 0x00BD,
    kRichString = 0x00D6,
    kCellFormat = 0x00E0,
    kSharedStrings = 0x00FC,
    kLabelShared = 0x00FD,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kFormulaString = 0x0207,
    kRk = 0x027E,
    kFormat = 0x041E,
    kBof = 0x0809,
};

constexpr uint16_t kBiff8 = 0x0600;
constexpr uint16_t kGlobalsKind = 0x0005;
constexpr uint16_t kWorksheetKind = 0x0010;
constexpr uint8_t kWorksheetEntry = 0;
// Text copied into cells may reach this many characters per stream byte.
constexpr size_t kTextPerByte = 8;
// The floor keeps small files from being refused for repeating a long text: a stream of 102400
// bytes would get 819200 characters and is given 1048576 instead.
constexpr size_t kTextFloor = size_t(1) << 20;

// Expects characters below 0x100, which is what a compressed string holds, so two bytes are
// enough: 0xE9 becomes 0xC3 0xA9.
std::string latin1ToUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Days between the two day counts a workbook may use.
constexpr double kDays1900To1904 = 1462.0;

// The built-in number formats that show a date (those that show only a time
// of day are not among them).
bool isBuiltInDateFormat(uint16_t format) {
    return (format >= 14 && format <= 17) || format == 22 || (format >= 27 && format <= 36) ||
           (format >= 50 && format <= 58);
}

// A format code shows a date when, outside quoted text, brackets and escaped
// characters, it has a day or a year code.
bool showsDate(const std::u16string& code) {
    for (size_t i = 0; i < code.size(); ++i) {
        const char16_t c = code[i];
        if (c == u'"') {
            // Leaves i on the closing quote, and the loop's own step moves past it. A quote that
            // is never closed hides the rest of the code, so no date code can follow.
            i = code.find(u'"', i + 1);
            if (i == std::u16string::npos) return false;
        } else if (c == u'[') {
            i = code.find(u']', i + 1);
            if (i == std::u16string::npos) return false;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // These three take the next character as plain text, as a width or as a fill, so it is
            // never a code of its own.
            ++i;
        } else if (c == u'd' || c == u'D' || c == u'y' || c == u'Y') {
            return true;
        }
    }
    return false;
}

// An RK value packs a number into 32 bits: bit 1 marks an integer in the upper 30 bits, and bit 0
// a value to be divided by 100. The integer 1234 with both bits set is 4939 and gives 12.34.
void setRk(qelBiffCell* cell, uint32_t rk) {
    if (!cell) return;
    if (rk & 2) {
        // The shift is done on the signed type so that negative numbers keep their sign.
        int32_t value = int32_t(rk) >> 2;
        if (rk & 1) {
            cell->setDouble(value / 100.0);
        } else {
            cell->setInteger(value);
        }
        return;
    }
    // Otherwise the upper 30 bits are the top of a double whose other bits are 0: 0x3FF00000 gives
    // 1.0 and 0x3FF00001 gives 0.01.
    uint64_t bits = uint64_t(rk & 0xFFFFFFFC) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    cell->setDouble((rk & 1) ? value / 100.0 : value);
}

}  // namespace

// Returns false so that a caller can store the message and leave in one statement.
bool qelBiffReader::fail(const char* message) {
    error = message;
    return false;
}

bool qelBiffReader::read(const std::vector<uint8_t>& stream, qelBiffWorkbook& workbook) {
    data = stream.data();
    size = stream.size();
    // Every table is emptied so that one reader can read several workbooks without carrying over
    // strings or formats.
    entries.clear();
    sharedStrings.clear();
    dateFormats.clear();
    dateCellFormats.clear();
    from1904 = false;
    pendingFormulaText = nullptr;
    textBudget = std::max(kTextFloor, size * kTextPerByte);
    error.clear();
    size_t offset = 0;
    uint16_t kind = 0;
    if (!readBof(offset, size, kind)) return false;
    if (kind != kGlobalsKind) return fail("The workbook stream does not start with the workbook globals.");
    return readGlobals(offset) && readSheets(workbook);
}

// Serves the globals and each sheet alike, and hands back the kind for the caller to judge. The
// limit is the end of the part being read, not always that of the stream.
bool qelBiffReader::readBof(size_t& offset, size_t limit, uint16_t& kind) {
    qelBiffRecord record;
    uint16_t version = 0;
    if (!record.readAt(data, limit, offset) || record.type() != kBof || !record.u16(version) || !record.u16(kind))
        return fail("The workbook stream holds no valid start record.");
    if (version != kBiff8) return fail("The workbook uses a file format older than BIFF8.");
    return true;
}

bool qelBiffReader::readGlobals(size_t& offset) {
    qelBiffRecord record;
    // A record starts with a header of four bytes, so fewer bytes left cannot hold one. Leaving
    // the loop means the end record never came, which is an error.
    while (offset + 4 <= size) {
        if (!record.readAt(data, size, offset)) return fail("A record of the workbook runs past the end of the file.");
        switch (record.type()) {
        case kEof:
            return true;
        case kFilePass:
            // The records after this one are encrypted, so reading on would give meaningless
            // cells.
            return fail("The workbook is protected by a password and cannot be read.");
        case kSheetInfo:
            if (!readSheetEntry(record)) return false;
            break;
        case kSharedStrings:
            if (!readSharedStrings(record)) return false;
            break;
        case kFormat:
            if (!readFormat(record)) return false;
            break;
        case kCellFormat:
            if (!readCellFormat(record)) return false;
            break;
        case kDateMode: {
            uint16_t mode = 0;
            if (!record.u16(mode)) return fail("The workbook's date mode is truncated.");
            from1904 = mode == 1;
            break;
        }
        default:
            break;
        }
    }
    return fail("The workbook globals end without an end record.");
}

// Entries of every kind are kept, charts and macros too, because readSheets uses their offsets as
// the end of the sheet before them.
bool qelBiffReader::readSheetEntry(qelBiffRecord& record) {
    SheetEntry entry;
    uint8_t visibility = 0;
    if (!record.u32(entry.offset) || !record.u8(visibility) || !record.u8(entry.kind) ||
        !record.unicodeString(true, entry.name, entry.compressed))
        return fail("A sheet entry of the workbook is truncated.");
    if (entry.offset >= size) return fail("A sheet of the workbook lies outside the file.");
    entries.push_back(std::move(entry));
    return true;
}

bool qelBiffReader::readSharedStrings(qelBiffRecord& record) {
    uint32_t total = 0, unique = 0;
    if (!record.u32(total) || !record.u32(unique)) return fail("The shared string table is truncated.");
    // The count comes from the file; reserve no more than the bytes can hold.
    sharedStrings.clear();
    // Three bytes is the least a string takes: two for its length and one for its flags. A count
    // of a million with 300 bytes left reserves 100 entries.
    sharedStrings.reserve(std::min<size_t>(unique, record.remaining() / 3));
    // A table that ends between two strings before its count is reached is accepted; a cell that
    // points past the strings read is refused in readCellRecord.
    for (uint32_t i = 0; i < unique && record.remaining() > 0; ++i) {
        SharedString entry;
        if (!record.unicodeString(false, entry.text, entry.compressed))
            return fail("The shared string table is truncated.");
        sharedStrings.push_back(std::move(entry));
    }
    return true;
}

bool qelBiffReader::readFormat(qelBiffRecord& record) {
    uint16_t index = 0;
    std::u16string code;
    bool compressed = true;
    if (!record.u16(index) || !record.unicodeString(false, code, compressed))
        return fail("A number format of the workbook is truncated.");
    if (showsDate(code)) dateFormats.push_back(index);
    return true;
}

bool qelBiffReader::readCellFormat(qelBiffRecord& record) {
    uint16_t font = 0, format = 0;
    if (!record.u16(font) || !record.u16(format)) return fail("A cell format of the workbook is truncated.");
    const bool defined = std::find(dateFormats.begin(), dateFormats.end(), format) != dateFormats.end();
    // One entry is added for each cell format, date or not, because cells refer to a format by its
    // position here. Only number formats read so far are found, so these must come before the cell
    // formats in the stream.
    dateCellFormats.push_back(defined || isBuiltInDateFormat(format));
    return true;
}

// Must run after the value is set, since the cell's setters clear the date flag. Texts, empty
// cells and unknown format numbers are left alone.
void qelBiffReader::markDate(qelBiffCell* cell, uint16_t cellFormat) const {
    if (!cell || cellFormat >= dateCellFormats.size() || !dateCellFormats[cellFormat]) return;
    // Whole days come as integers; they are made doubles so that a date cell has one type.
    if (cell->type == qelBiffCellType::Integer) cell->setDouble(cell->integer);
    if (cell->type != qelBiffCellType::Double) return;
    // Brings both day counts to one base: day 0 of the 1904 count becomes 1462, the 1st of January
    // 1904.
    if (from1904) cell->number += kDays1900To1904;
    cell->date = true;
}

bool qelBiffReader::readSheets(qelBiffWorkbook& workbook) {
    for (SheetEntry& entry : entries) {
        if (entry.kind != kWorksheetEntry) continue;
        // The address is kept while further sheets are added, so the workbook must not move its
        // sheets in memory. Adding them here keeps the order of the file's list, though they are
        // read by offset below.
        entry.sheet = &workbook.addSheet();
        if (entry.compressed) {
            entry.sheet->setNarrowName(latin1ToUtf8(entry.name));
        } else {
            entry.sheet->setWideName(entry.name);
        }
    }
    // Each sheet's records must end before the next sheet starts.
    std::vector<const SheetEntry*> byOffset;
    for (const SheetEntry& entry : entries) byOffset.push_back(&entry);
    std::stable_sort(byOffset.begin(), byOffset.end(),
                     [](const SheetEntry* a, const SheetEntry* b) { return a->offset < b->offset; });
    for (size_t i = 0; i < byOffset.size(); ++i) {
        if (!byOffset[i]->sheet) continue;
        // With sheets at 1000 and 5000 in a stream of 9000 bytes, the first may use 1000 to 5000
        // and the second 5000 to 9000. Of two entries with the same offset the first gets no
        // bytes, and if it is a worksheet the read fails.
        size_t limit = i + 1 < byOffset.size() ? byOffset[i + 1]->offset : size;
        if (!readSheet(byOffset[i]->offset, limit, *byOffset[i]->sheet)) return false;
    }
    return true;
}

bool qelBiffReader::readSheet(size_t offset, size_t limit, qelBiffSheet& sheet) {
    uint16_t kind = 0;
    if (!readBof(offset, limit, kind)) return false;
    if (kind != kWorksheetKind) return true;  // a chart or macro sheet listed as a worksheet holds no cells
    qelBiffRecord record;
    // An embedded chart brings its own start and end records inside the sheet. Counting them keeps
    // its records from being taken for cells and its end from being taken for the sheet's.
    int depth = 1;
    // A formula still waiting for its text in the previous sheet must not receive one from this
    // sheet.
    pendingFormulaText = nullptr;
    while (offset + 4 <= limit) {
        if (!record.readAt(data, limit, offset)) return fail("A sheet of the workbook is truncated or overlaps another.");
        if (record.type() == kBof) {
            ++depth;
        } else if (record.type() == kEof) {
            if (--depth == 0) return true;
        } else if (depth == 1 && !readCellRecord(record, sheet)) {
            return false;
        }
    }
    return fail("A sheet of the workbook is truncated or overlaps another.");
}

bool qelBiffReader::setText(qelBiffCell* cell, const std::u16string& text, bool compressed) {
    // A cell the sheet did not hand out is passed over without cost to the text budget.
    if (!cell) return true;
    // Many small cells can refer to one long shared string, so the copied text can grow far beyond
    // the file. The budget covers the whole workbook and not a single sheet.
    if (text.size() > textBudget) return fail("The workbook holds more cell text than its size allows.");
    textBudget -= text.size();
    if (compressed) {
        cell->setNarrow(latin1ToUtf8(text));
    } else {
        cell->setWide(text);
    }
    return true;
}

bool qelBiffReader::readCellRecord(qelBiffRecord& record, qelBiffSheet& sheet) {
    uint16_t type = record.type();
    if (type == kFormulaString) {
        std::u16string text;
        bool compressed = true;
        if (!record.unicodeString(false, text, compressed)) return fail("A formula's text is truncated.");
        qelBiffCell* cell = pendingFormulaText;
        // Cleared at once, so a second text record without a formula before it finds no cell and
        // is ignored.
        pendingFormulaText = nullptr;
        return setText(cell, text, compressed);
    }
    if (type != kFormula && type != kNumber && type != kRk && type != kMulRk && type != kLabelShared &&
        type != kLabel && type != kRichString)
        return true;
    // A formula's text must come before the next cell. Dropping the pointer here also means it is
    // never used after cellForWrite has been called again.
    pendingFormulaText = nullptr;
    uint16_t row = 0, column = 0, format = 0;
    if (!record.u16(row) || !record.u16(column)) return fail("A cell record of the workbook is truncated.");
    if (type == kMulRk) {
        // Pairs of format and value, closed by the last column number.
        for (uint16_t c = column; record.remaining() >= 8; ++c) {
            uint32_t rk = 0;
            record.u16(format);
            record.u32(rk);
            qelBiffCell* cell = sheet.cellForWrite(row, c);
            setRk(cell, rk);
            markDate(cell, format);
        }
        return true;
    }
    if (!record.u16(format)) return fail("A cell record of the workbook is truncated.");
    // May give null; the value is still read in each case, so a truncated record fails even where
    // its cell is not kept.
    qelBiffCell* cell = sheet.cellForWrite(row, column);
    switch (type) {
    case kNumber: {
        double value = 0;
        if (!record.f64(value)) return fail("A number cell of the workbook is truncated.");
        if (cell) cell->setDouble(value);
        markDate(cell, format);
        return true;
    }
    case kRk: {
        uint32_t rk = 0;
        if (!record.u32(rk)) return fail("A number cell of the workbook is truncated.");
        setRk(cell, rk);
        markDate(cell, format);
        return true;
    }
    case kLabelShared: {
        uint32_t index = 0;
        if (!record.u32(index)) return fail("A text cell of the workbook is truncated.");
        if (index >= sharedStrings.size()) return fail("A text cell refers past the end of the shared string table.");
        return setText(cell, sharedStrings[index].text, sharedStrings[index].compressed);
    }
    case kLabel:
    case kRichString: {
        std::u16string text;
        bool compressed = true;
        if (!record.unicodeString(false, text, compressed)) return fail("A text cell of the workbook is truncated.");
        return setText(cell, text, compressed);
    }
    // Only formulas are left, as the test above let no other type through. markDate acts only on a
    // numeric result, so a formula that gives a day number becomes a date like a plain number.
    default:
        if (!readFormula(record, cell)) return false;
        markDate(cell, format);
        return true;
    }
}

bool qelBiffReader::readFormula(qelBiffRecord& record, qelBiffCell* cell) {
    uint8_t result[8];
    // All eight bytes are read before the cell is looked at, so a truncated formula is always
    // reported.
    for (uint8_t& b : result) {
        if (!record.u8(b)) return fail("A formula cell of the workbook is truncated.");
    }
    if (!cell) return true;
    // A result ending in two 0xFF bytes is not a number; its first byte then tells the kind.
    if (result[6] != 0xFF || result[7] != 0xFF) {
        double value;
        uint64_t bits = 0;
        // Built from the last byte to the first, since the file stores the lowest byte first; this
        // works whatever the machine's byte order. The bytes 00 00 00 00 00 00 F0 3F give 1.0.
        for (int i = 7; i >= 0; --i) bits = (bits << 8) | result[i];
        std::memcpy(&value, &bits, sizeof value);
        cell->setDouble(value);
        return true;
    }
    // A text result follows in its own record; an empty text is kept here.
    if (result[0] == 0) {
        // readCellRecord fills this cell when the text record arrives; if none comes before the
        // next cell, no text is set.
        pendingFormulaText = cell;
    } else if (result[0] == 3) {
        cell->setNarrow(std::string());
    } else {
        // Other kinds, such as a truth value or an error, leave the cell without a value.
        cell->clear();
    }
    return true;
}
