/*
 * Writes hexadecimal digits as bits, then eight check bits: the remainder of dividing the data
 * bits by the generator. The bits are also collected in a list, because the division needs the
 * whole message.
 */
#include "print/PlesseyEncoder.h"

#include <cstring>
#include <string>
#include <vector>

#include "print/BarString.h"

namespace {

constexpr const char* hexDigits = "0123456789ABCDEF";
// x^8 + x^7 + x^6 + x^5 + x^3 + 1, highest power first.
constexpr unsigned char generator[9] = {1, 1, 1, 1, 0, 1, 0, 0, 1};

int valueOf(unsigned char b) {
    if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
    // strchr would also find the string's closing zero, so a zero byte is ruled out first.
    const char* at = b ? std::strchr(hexDigits, b) : nullptr;
    return at ? static_cast<int>(at - hexDigits) : -1;
}

void appendBit(std::string& bars, int bit) { bars += bit ? "31" : "13"; }

// The eight CRC bits of the data bits.
std::vector<unsigned char> crcBits(std::vector<unsigned char> bits) {
    std::size_t count = bits.size();
    bits.resize(count + 8, 0);
    // Each set bit is cancelled by the generator's leading 1, so what is left ends up in the eight
    // added places.
    for (std::size_t i = 0; i < count; ++i)
        if (bits[i])
            for (int j = 0; j < 9; ++j) bits[i + j] ^= generator[j];
    return std::vector<unsigned char>(bits.begin() + static_cast<std::ptrdiff_t>(count), bits.end());
}

}  // namespace

int encodePlessey(const char* text, qelString& barString) {
    if (!text) return 0;
    std::string bars = "031311331";
    std::vector<unsigned char> bits;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        int value = valueOf(*p);
        if (value < 0) return 0;
        // Lowest bit first: "A" is 10 and gives 0, 1, 0, 1.
        for (int bit = 0; bit < 4; ++bit) {
            bits.push_back(static_cast<unsigned char>((value >> bit) & 1));
            appendBit(bars, bits.back());
        }
    }
    for (unsigned char bit : crcBits(bits)) appendBit(bars, bit);
    bars += "331311313";
    return barString::deliver(bars, barString);
}
