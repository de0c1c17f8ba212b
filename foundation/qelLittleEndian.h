/*
 * Reads and writes integers and doubles with the lowest byte first by shifting, so the result does
 * not depend on the machine's byte order. The put functions overwrite bytes that must exist
 * already, while the append functions grow the vector.
 */
#pragma once
// Little-endian byte access for the binary file formats (compound files,
// workbook records). Callers check bounds before they read.

#include <cstdint>
#include <cstring>
#include <vector>

namespace qelLittleEndian {

inline uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// Each byte is widened before its shift, as a top byte of 128 or more would not fit a signed int.
// Bytes 78 56 34 12 give 0x12345678.
inline uint32_t get32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline double getDouble(const uint8_t* p) {
    uint64_t bits = uint64_t(get32(p)) | (uint64_t(get32(p + 4)) << 32);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

inline void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

inline void append8(std::vector<uint8_t>& out, uint8_t v) { out.push_back(v); }

inline void append16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

inline void append32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

inline void appendDouble(std::vector<uint8_t>& out, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    append32(out, uint32_t(bits));
    append32(out, uint32_t(bits >> 32));
}

}  // namespace qelLittleEndian
