/*
 * Gathers a record and its CONTINUE records as pointer and length pairs into the caller's stream,
 * then reads values across them through one cursor made of part and position. readAt must come
 * first, as it resets that cursor, and the stream must stay alive and unchanged while values are
 * read. The integer, double and string readers all draw on byte, so a value may straddle two
 * parts.
 */
#include "foundation/qelBiffRecord.h"

#include <cstring>

#include "foundation/qelLittleEndian.h"

using qelLittleEndian::get16;

bool qelBiffRecord::readAt(const uint8_t* stream, size_t size, size_t& offset) {
    parts.clear();
    part = 0;
    position = 0;
    total = 0;
    before = 0;
    bool first = true;
    while (offset + 4 <= size) {
        uint16_t type = get16(stream + offset);
        if (!first && type != kContinue) break;
        size_t length = get16(stream + offset + 2);
        // Checked before the part is stored, so later reads stay inside the stream; a cut CONTINUE
        // record fails the call even when the first record was complete.
        if (offset + 4 + length > size) return false;
        if (first) recordType = type;
        parts.emplace_back(stream + offset + 4, length);
        total += length;
        offset += 4 + length;
        first = false;
    }
    return !first;
}

size_t qelBiffRecord::remaining() const { return parts.empty() ? 0 : total - before - position; }

bool qelBiffRecord::nextPart() {
    if (part + 1 >= parts.size()) return false;
    before += parts[part].second;
    ++part;
    position = 0;
    return true;
}

bool qelBiffRecord::byte(uint8_t& value) {
    // A loop, since a part may have zero length and must be stepped over.
    while (part < parts.size() && position >= parts[part].second) {
        if (!nextPart()) return false;
    }
    if (part >= parts.size()) return false;
    value = parts[part].first[position++];
    return true;
}

bool qelBiffRecord::u8(uint8_t& value) { return byte(value); }

bool qelBiffRecord::u16(uint16_t& value) {
    uint8_t a, b;
    if (!byte(a) || !byte(b)) return false;
    value = uint16_t(a | (b << 8));
    return true;
}

bool qelBiffRecord::u32(uint32_t& value) {
    uint16_t low, high;
    if (!u16(low) || !u16(high)) return false;
    value = uint32_t(low) | (uint32_t(high) << 16);
    return true;
}

bool qelBiffRecord::f64(double& value) {
    uint32_t low, high;
    if (!u32(low) || !u32(high)) return false;
    uint64_t bits = uint64_t(low) | (uint64_t(high) << 32);
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool qelBiffRecord::skip(size_t count) {
    // Checked up front, so a count that is too large fails without moving the cursor.
    if (remaining() < count) return false;
    uint8_t ignored;
    for (size_t i = 0; i < count; ++i) byte(ignored);
    return true;
}

bool qelBiffRecord::unicodeString(bool shortCount, std::u16string& text, bool& compressed) {
    text.clear();
    uint16_t count = 0;
    uint8_t count8 = 0, flags = 0;
    if (shortCount) {
        if (!u8(count8)) return false;
        count = count8;
    } else if (!u16(count)) {
        return false;
    }
    if (!u8(flags)) return false;
    uint16_t runs = 0;
    uint32_t extension = 0;
    if ((flags & 0x08) && !u16(runs)) return false;
    if ((flags & 0x04) && !u32(extension)) return false;
    bool wide = (flags & 0x01) != 0;
    compressed = !wide;
    text.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        // Tested before byte is called, which would cross into the next part by itself and take
        // the option byte for a character. A string of 10 may have 4 one-byte characters before
        // the cut and 6 two-byte ones after it; compressed then ends up false.
        if (position >= parts[part].second) {
            // The characters go on in the next CONTINUE record with their own option byte.
            if (!nextPart() || !u8(flags)) return false;
            wide = (flags & 0x01) != 0;
            if (wide) compressed = false;
        }
        uint8_t low, high = 0;
        if (!byte(low) || (wide && !byte(high))) return false;
        text.push_back(char16_t(low | (high << 8)));
    }
    return skip(size_t(runs) * 4) && skip(extension);
}
