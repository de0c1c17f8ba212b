/*
 * Converts printer records to the fixed little-endian layout of the settings file and back, purely
 * in memory. encodeFile writes the count and lets encodeRecord fill one slot per record;
 * decodeFile walks the same slots through decodeRecord. Both directions share the offsets below,
 * so changing one changes writing and reading alike and no longer fits files already stored.
 * Decoding repairs unusable fonts and margins with defaults, and fails only when the count is
 * missing or a counted record is cut short.
 */
#include "print/qelPrinterFileFormat.h"

#include <cmath>
#include <cstring>

#include "foundation/qelLittleEndian.h"

namespace qelPrinterFileFormat {

namespace {

// Offset and width are in bytes, not UTF-16 units: the port field of 60 bytes holds 29 units and
// the NUL.
struct TextField {
    int offset;
    int width;
};
constexpr TextField nameField{0, 1024};
constexpr TextField portField{1040, 60};
constexpr TextField fontField{1100, 100};
constexpr TextField marginsField{1208, 50};
constexpr int receiptFlagOffset = 1024;
constexpr int activeFlagOffset = 1028;
constexpr int extraFlagOffset = 1032;
constexpr int typeOffset = 1036;
constexpr int fontSizeOffset = 1200;

bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The text cut to what the field holds before its NUL, never between the two
// halves of a surrogate pair.
void putText(uint8_t* bytes, const TextField& field, const qelString& text) {
    std::u16string_view units = text.view();
    // Half the width gives units, less one for the NUL that encodeRecord's zero fill has already
    // put there; the 50-byte margins field takes 24 units at most.
    size_t count = std::min(units.size(), static_cast<size_t>(field.width / 2 - 1));
    // Only a text that is really cut can lose the second half of a pair here; one that fits is
    // kept to its last unit.
    if (count > 0 && count < units.size() && isHigh(units[count - 1])) --count;
    for (size_t i = 0; i < count; ++i) qelLittleEndian::put16(bytes + field.offset + 2 * i, units[i]);
}

// The text up to its NUL, at most what the field holds before one; a lone
// surrogate half becomes U+FFFD.
qelString getText(const uint8_t* bytes, const TextField& field) {
    std::u16string units;
    // The bound keeps a field filled to its end without a NUL from running on into the next field.
    for (int i = 0; i < field.width / 2 - 1; ++i) {
        char16_t c = qelLittleEndian::get16(bytes + field.offset + 2 * i);
        if (c == 0) break;
        units.push_back(c);
    }
    for (size_t i = 0; i < units.size(); ++i) {
        // A complete pair is stepped over as a whole, or its low half would be taken for a lone
        // one on the next turn.
        if (isHigh(units[i]) && i + 1 < units.size() && isLow(units[i + 1])) {
            ++i;
        } else if (isHigh(units[i]) || isLow(units[i])) {
            units[i] = 0xFFFD;
        }
    }
    return qelString(std::u16string_view(units));
}

void putFlag(uint8_t* bytes, int offset, int flag) { qelLittleEndian::put16(bytes + offset, flag ? u'Y' : u'N'); }

int getFlag(const uint8_t* bytes, int offset) { return qelLittleEndian::get16(bytes + offset) == u'Y' ? 1 : 0; }

// A margin as a whole number, truncated towards zero.
long wholeMargin(double margin) {
    // The range is checked before the cast, because converting a double that does not fit a long
    // is undefined. 12.9 is stored as 12, and NaN as 0.
    if (!std::isfinite(margin) || std::fabs(margin) > 1.0e6) return 0;
    return static_cast<long>(margin);
}

// The record must already hold its defaults, since a missing or unusable part leaves its margin
// alone: "10|x|7" sets left to 10 and right to 7 and keeps top and bottom.
void readMargins(const qelString& text, PrinterRecord& record) {
    std::vector<qelString> parts;
    text.tokenize(parts, qelString(u"|"));
    double* margins[] = {&record.marginLeft, &record.marginTop, &record.marginRight, &record.marginBottom};
    // A stored 0 stays 0; a part that is not a whole number keeps the default.
    for (size_t i = 0; i < 4 && i < parts.size(); ++i) {
        qelString part = parts[i];
        part.trim();
        if (!part.isEmpty() && part.charAt(0) >= u'0' && part.charAt(0) <= u'9')
            *margins[i] = static_cast<double>(part.toLong());
    }
    // The margins are judged together: 30|30|30|30 passes margin by margin but adds up to 120, so
    // all four go back to 5.
    if (!marginsUsable(record)) {
        for (double* margin : margins) *margin = 5.0;
    }
}

}  // namespace

bool marginsUsable(const PrinterRecord& record) {
    const double margins[] = {record.marginLeft, record.marginTop, record.marginRight, record.marginBottom};
    double sum = 0.0;
    for (double m : margins) {
        // The finite test is needed for minus infinity, which would pass both this limit and the
        // sum.
        if (!std::isfinite(m) || m >= 50.0) return false;
        sum += m;
    }
    return sum < 100.0;
}

void encodeRecord(const PrinterRecord& record, uint8_t* bytes) {
    // Must come first: the zeros end the texts, complete the flags and fill the unused tail, none
    // of which is written later.
    std::memset(bytes, 0, recordSize);
    putText(bytes, nameField, record.printerName);
    putFlag(bytes, receiptFlagOffset, record.isReceiptPrinter);
    putFlag(bytes, activeFlagOffset, record.isActive);
    putFlag(bytes, extraFlagOffset, record.extraFlag);
    qelLittleEndian::put32(bytes + typeOffset, static_cast<uint32_t>(record.printerType));
    putText(bytes, portField, record.port);
    putText(bytes, fontField, record.fontName);
    uint64_t sizeBits = 0;
    // Copying the bits and storing the low half first gives eight little-endian bytes whatever the
    // byte order of the machine.
    std::memcpy(&sizeBits, &record.fontSize, sizeof sizeBits);
    qelLittleEndian::put32(bytes + fontSizeOffset, static_cast<uint32_t>(sizeBits));
    qelLittleEndian::put32(bytes + fontSizeOffset + 4, static_cast<uint32_t>(sizeBits >> 32));
    qelString margins;
    margins.format(u"%ld|%ld|%ld|%ld", wholeMargin(record.marginLeft), wholeMargin(record.marginTop),
                   wholeMargin(record.marginRight), wholeMargin(record.marginBottom));
    putText(bytes, marginsField, margins);
}

PrinterRecord decodeRecord(const uint8_t* bytes) {
    PrinterRecord record;
    record.printerName = getText(bytes, nameField);
    record.port = getText(bytes, portField);
    record.isReceiptPrinter = getFlag(bytes, receiptFlagOffset);
    record.isActive = getFlag(bytes, activeFlagOffset);
    record.extraFlag = getFlag(bytes, extraFlagOffset);
    record.printerType = static_cast<int32_t>(qelLittleEndian::get32(bytes + typeOffset));
    record.fontName = getText(bytes, fontField);
    record.fontName.trim();
    if (record.fontName.isEmpty()) record.fontName = u"Arial";
    const double size = qelLittleEndian::getDouble(bytes + fontSizeOffset);
    // A size of 0 or 72 becomes 10, and so does NaN, which fails both comparisons.
    record.fontSize = (size >= 8.0 && size <= 48.0) ? size : 10.0;
    readMargins(getText(bytes, marginsField), record);
    return record;
}

std::vector<uint8_t> encodeFile(const std::vector<PrinterRecord>& records) {
    std::vector<uint8_t> bytes(countSize + records.size() * recordSize, 0);
    qelLittleEndian::put32(bytes.data(), static_cast<uint32_t>(records.size()));
    for (size_t k = 0; k < records.size(); ++k) encodeRecord(records[k], bytes.data() + countSize + k * recordSize);
    return bytes;
}

bool decodeFile(const uint8_t* data, size_t size, std::vector<PrinterRecord>& records) {
    records.clear();
    if (!data || size < static_cast<size_t>(countSize)) return false;
    const int32_t count = static_cast<int32_t>(qelLittleEndian::get32(data));
    for (int32_t k = 0; k < count; ++k) {
        const size_t at = countSize + static_cast<size_t>(k) * recordSize;
        // Checked before each record is decoded, so a count too large for the data ends at the
        // first incomplete slot. With a count of 2 and 3000 bytes, the first record is kept and
        // the second, which would end at 3444, gives false.
        if (at + recordSize > size) return false;
        records.push_back(decodeRecord(data + at));
    }
    return true;
}

}  // namespace qelPrinterFileFormat
