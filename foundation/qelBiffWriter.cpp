/*
 * Turns a workbook into the bytes of its BIFF8 stream in two passes. The first walks the text
 * cells and collects their texts in SharedStrings, keeping each cell's index in the table; the
 * second writes the globals with that table, then one block per sheet. The table stands ahead of
 * the cells that refer to it, so all texts must be known before the globals are written. Sheet
 * positions are not known at that point, so writeGlobals leaves zeros and reports where they are,
 * and write fills them in as each sheet begins.
 */
#include "foundation/qelBiffWriter.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "foundation/qelBiffWorkbook.h"
#include "foundation/qelLittleEndian.h"
#include "foundation/qelString.h"

using namespace qelLittleEndian;

namespace {

constexpr size_t kMaxRecordData = 8224;
// Index of the XF record that cells refer to; writeFormats puts out records 0 to 15, so this also
// sets how many there are.
constexpr uint16_t kCellFormat = 15;
constexpr size_t kMaxStringChars = 0xFFFF;
// An RK integer has 30 bits including its sign, so it runs from -536870912 to 536870911.
constexpr int32_t kRkLimit = 1 << 29;

void recordHeader(std::vector<uint8_t>& out, uint16_t type, size_t length) {
    append16(out, type);
    append16(out, uint16_t(length));
}

void record(std::vector<uint8_t>& out, uint16_t type, const std::vector<uint8_t>& payload) {
    recordHeader(out, type, payload.size());
    out.insert(out.end(), payload.begin(), payload.end());
}

bool fitsOneByte(const std::u16string& text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x100; });
}

// A text as the file keeps it; narrow texts are stored in one byte per
// character when they can be.
std::u16string storedText(const qelBiffCell& cell, bool& compressed) {
    std::u16string text;
    if (cell.type == qelBiffCellType::WideString) {
        text = cell.wide;
        compressed = false;
    } else {
        text = utf8ToWide(cell.narrow);
        // One character at or above 0x100 makes the whole text take two bytes per character; "é"
        // is 0xE9 and still fits in one.
        compressed = fitsOneByte(text);
    }
    // The table stores a text's length in 16 bits, so longer texts are cut to 65535 units.
    if (text.size() > kMaxStringChars) text.resize(kMaxStringChars);
    return text;
}

void appendChars(std::vector<uint8_t>& out, const std::u16string& text, bool compressed) {
    for (char16_t c : text) {
        if (compressed) {
            append8(out, uint8_t(c));
        } else {
            append16(out, c);
        }
    }
}

// Sheet and font names: an 8-bit count, the option byte and the characters.
void appendShortString(std::vector<uint8_t>& out, std::u16string text) {
    if (text.size() > 0xFF) text.resize(0xFF);
    bool compressed = fitsOneByte(text);
    append8(out, uint8_t(text.size()));
    append8(out, compressed ? 0 : 1);
    appendChars(out, text, compressed);
}

std::u16string sheetName(const qelBiffSheet& sheet) {
    if (!sheet.wideName().empty()) return sheet.wideName();
    return utf8ToWide(sheet.narrowName());
}

class SharedStrings {
public:
    uint32_t add(std::u16string text, bool compressed) {
        ++total;
        // The storage width is part of the key: the same letters from a narrow and a wide cell
        // become two entries.
        auto key = std::make_pair(std::move(text), compressed);
        auto found = index.find(key);
        if (found != index.end()) return found->second;
        uint32_t id = uint32_t(order.size());
        // Map nodes do not move when others are inserted, so the pointers to their keys stay
        // valid. This list keeps the entries by id, which the map's sorting would lose.
        order.push_back(&index.emplace(std::move(key), id).first->first);
        return id;
    }

    // The table, split into CONTINUE records; a string's characters that
    // go on in the next record start there with a fresh option byte.
    void write(std::vector<uint8_t>& out) const {
        std::vector<uint8_t> part;
        uint16_t type = 0x00FC;
        // The first count includes repeats, the second does not: adding "a", "a" and "b" gives 3
        // and 2.
        append32(part, total);
        append32(part, uint32_t(order.size()));
        auto flush = [&] {
            record(out, type, part);
            part.clear();
            type = 0x003C;
        };
        for (const auto* entry : order) {
            const std::u16string& text = entry->first;
            bool compressed = entry->second;
            size_t charSize = compressed ? 1 : 2;
            // Keeps the 3 header bytes and the first character together. With 8221 bytes in the
            // part, a one-byte string would need 8225 and so starts a new record, without an extra
            // option byte because its own header begins there.
            if (part.size() + 3 + (text.empty() ? 0 : charSize) > kMaxRecordData) flush();
            append16(part, uint16_t(text.size()));
            append8(part, compressed ? 0 : 1);
            for (char16_t c : text) {
                // Tested for whole characters, so a two-byte one is never split between records.
                if (part.size() + charSize > kMaxRecordData) {
                    flush();
                    append8(part, compressed ? 0 : 1);
                }
                appendChars(part, std::u16string(1, c), compressed);
            }
        }
        record(out, type, part);
    }

private:
    uint32_t total = 0;
    std::map<std::pair<std::u16string, bool>, uint32_t> index;
    std::vector<const std::pair<std::u16string, bool>*> order;
};

bool isText(const qelBiffCell& cell) {
    return cell.type == qelBiffCellType::NarrowString || cell.type == qelBiffCellType::WideString;
}

void writeBof(std::vector<uint8_t>& out, uint16_t kind) {
    std::vector<uint8_t> p;
    append16(p, 0x0600);
    append16(p, kind);
    append16(p, 0x0DBB);
    append16(p, 0x07CC);
    append32(p, 0);
    append32(p, 0x00000006);
    record(out, 0x0809, p);
}

void writeFormats(std::vector<uint8_t>& out) {
    // Five fonts (index 4 is never used by the format), fifteen style
    // formats and the one cell format that every cell uses.
    for (int i = 0; i < 5; ++i) {
        std::vector<uint8_t> font;
        append16(font, 200);
        append16(font, 0);
        append16(font, 0x7FFF);
        append16(font, 400);
        append16(font, 0);
        append8(font, 0);
        append8(font, 0);
        append8(font, 0);
        append8(font, 0);
        appendShortString(font, u"Arial");
        record(out, 0x0031, font);
    }
    for (int i = 0; i <= kCellFormat; ++i) {
        std::vector<uint8_t> xf;
        bool style = i < kCellFormat;
        append16(xf, 0);
        append16(xf, 0);
        append16(xf, style ? 0xFFF5 : 0x0001);
        append8(xf, 0x20);
        append8(xf, 0);
        append8(xf, 0);
        append8(xf, style ? 0 : 0xF8);
        append32(xf, 0);
        append32(xf, 0);
        append16(xf, 0x20C0);
        record(out, 0x00E0, xf);
    }
    record(out, 0x0293, {0x00, 0x80, 0x00, 0xFF});
}

void writeGlobals(std::vector<uint8_t>& out, const qelBiffWorkbook& workbook, const SharedStrings& strings,
                  std::vector<size_t>& sheetOffsetAt) {
    writeBof(out, 0x0005);
    record(out, 0x0042, {0xB0, 0x04});  // code page 1200: UTF-16
    std::vector<uint8_t> window;
    for (int v : {0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258}) append16(window, uint16_t(v));
    record(out, 0x003D, window);
    writeFormats(out);
    for (int i = 0; i < workbook.sheetCount(); ++i) {
        std::vector<uint8_t> entry;
        append32(entry, 0);
        append8(entry, 0);
        append8(entry, 0);
        appendShortString(entry, sheetName(*workbook.sheet(i)));
        // The offset is the entry's first field, so it lies just after the record's 4 header
        // bytes. A position is kept rather than a pointer because out may reallocate as it grows.
        sheetOffsetAt.push_back(out.size() + 4);
        record(out, 0x0085, entry);
    }
    strings.write(out);
    recordHeader(out, 0x000A, 0);
}

void writeCell(std::vector<uint8_t>& out, uint32_t key, const qelBiffCell& cell, uint32_t stringIndex) {
    // Undoes the key of qelBiffSheet: 515 gives row 2, column 3.
    uint16_t row = uint16_t(key / qelBiffSheet::kMaxColumns);
    uint16_t column = uint16_t(key % qelBiffSheet::kMaxColumns);
    auto start = [&](uint16_t type, size_t length) {
        // The length counts the 6 bytes written here plus the value: 6 + 4 for a string index or
        // RK number, 6 + 8 for a double.
        recordHeader(out, type, length);
        append16(out, row);
        append16(out, column);
        append16(out, kCellFormat);
    };
    if (isText(cell)) {
        start(0x00FD, 10);
        append32(out, stringIndex);
    } else if (cell.type == qelBiffCellType::Integer && cell.integer >= -kRkLimit && cell.integer < kRkLimit) {
        start(0x027E, 10);
        // The low two bits are flags and 2 means an integer, so 5 is stored as 22. The unsigned
        // cast keeps the shift well defined for negative values.
        append32(out, (uint32_t(cell.integer) << 2) | 2);
    } else {
        start(0x0203, 14);
        appendDouble(out, cell.type == qelBiffCellType::Integer ? double(cell.integer) : cell.number);
    }
}

void writeSheet(std::vector<uint8_t>& out, const qelBiffSheet& sheet, const std::vector<uint32_t>& stringIndexes,
                bool selected) {
    writeBof(out, 0x0010);
    std::vector<uint8_t> dimensions;
    append32(dimensions, 0);
    // Written in 32 bits since a full sheet has 65536 rows, one more than 16 bits can hold.
    append32(dimensions, sheet.totalRows());
    append16(dimensions, 0);
    append16(dimensions, uint16_t(sheet.totalColumns()));
    append16(dimensions, 0);
    record(out, 0x0200, dimensions);
    size_t next = 0;
    for (const auto& [key, cell] : sheet.cells()) {
        if (cell.type == qelBiffCellType::Undefined) continue;
        // The indexes were collected in the same map order over text cells only, so next moves on
        // for just those; leaving out a text cell here would shift the texts of all later ones.
        writeCell(out, key, cell, isText(cell) ? stringIndexes[next++] : 0);
    }
    std::vector<uint8_t> window;
    for (int v : {selected ? 0x06B6 : 0x00B6, 0, 0, 64, 0, 0, 0, 0, 0}) append16(window, uint16_t(v));
    record(out, 0x023E, window);
    recordHeader(out, 0x000A, 0);
}

}  // namespace

std::vector<uint8_t> qelBiffWriter::write(const qelBiffWorkbook& workbook) {
    SharedStrings strings;
    std::vector<std::vector<uint32_t>> stringIndexes(size_t(workbook.sheetCount()));
    for (int i = 0; i < workbook.sheetCount(); ++i) {
        for (const auto& entry : workbook.sheet(i)->cells()) {
            if (!isText(entry.second)) continue;
            bool compressed = false;
            std::u16string text = storedText(entry.second, compressed);
            stringIndexes[size_t(i)].push_back(strings.add(std::move(text), compressed));
        }
    }
    std::vector<uint8_t> out;
    std::vector<size_t> sheetOffsetAt;
    writeGlobals(out, workbook, strings, sheetOffsetAt);
    for (int i = 0; i < workbook.sheetCount(); ++i) {
        // The stream ends right where this sheet's BOF record will go, so its size is the sheet's
        // offset.
        put32(out.data() + sheetOffsetAt[size_t(i)], uint32_t(out.size()));
        writeSheet(out, *workbook.sheet(i), stringIndexes[size_t(i)], i == 0);
    }
    return out;
}
