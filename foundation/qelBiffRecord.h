#pragma once
// One record of a workbook stream together with the CONTINUE records that
// follow it, read as one run of bytes. Strings follow the format's rule that
// a string cut by a CONTINUE record goes on with a fresh option byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class qelBiffRecord {
public:
    static constexpr uint16_t kContinue = 0x003C;

    // Reads the record at offset; offset moves past its CONTINUE records.
    // False when the record runs past the end of the stream.
    bool readAt(const uint8_t* stream, size_t size, size_t& offset);
    uint16_t type() const { return recordType; }
    // Bytes left to read, over every part.
    size_t remaining() const;

    bool u8(uint8_t& value);
    bool u16(uint16_t& value);
    bool u32(uint32_t& value);
    bool f64(double& value);
    bool skip(size_t count);
    // A string as the format keeps it: an 8- or 16-bit character count, an
    // option byte, the rich-text and extension sizes when flagged, the
    // characters, then the runs and extension data that are skipped.
    // compressed tells whether every character was stored in one byte.
    bool unicodeString(bool shortCount, std::u16string& text, bool& compressed);

private:
    bool byte(uint8_t& value);
    bool nextPart();

    uint16_t recordType = 0;
    std::vector<std::pair<const uint8_t*, size_t>> parts;
    size_t part = 0;
    size_t position = 0;
    // Bytes of all parts, and of the parts before the current one, so that
    // remaining() costs the same however many parts there are.
    size_t total = 0;
    size_t before = 0;
};
