/*
 * Turns bytes into base64 text and back, converts between qelString and UTF-8, and prepares texts
 * and images for HTML. The image tag is built on readFileAsBase64, which in turn uses
 * encodeBase64. Functions returning an int give 1 on success and 0 on failure, and leave out
 * unchanged when they fail.
 */
#include "foundation/qelEncoding.h"

#include <fstream>

#include "foundation/qelFile.h"

const std::string base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Position of a character in the alphabet, judged on its low byte; -1 when outside.
int alphabetIndex(char16_t c) {
    // Only the low byte counts, so U+0141 is read like the letter A.
    const unsigned char low = static_cast<unsigned char>(c & 0xFF);
    if (low >= 'A' && low <= 'Z') return low - 'A';
    if (low >= 'a' && low <= 'z') return low - 'a' + 26;
    if (low >= '0' && low <= '9') return low - '0' + 52;
    if (low == '+') return 62;
    if (low == '/') return 63;
    return -1;
}

// Extensions go into an HTML attribute: only letters and digits are taken.
bool isPlainExtension(const qelString& extension) {
    if (extension.isEmpty()) return false;
    for (int i = 0; i < extension.length(); ++i) {
        const char16_t c = extension.charAt(i);
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    }
    return true;
}

}  // namespace

qelString encodeBase64(const uint8_t* data, int length) {
    qelString text;
    if (data == nullptr || length <= 0) return text;
    std::u16string units;
    // Four characters for every three bytes begun.
    units.reserve(static_cast<size_t>(length + 2) / 3 * 4);
    for (int i = 0; i < length; i += 3) {
        const int count = length - i < 3 ? length - i : 3;
        uint32_t group = static_cast<uint32_t>(data[i]) << 16;
        if (count > 1) group |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (count > 2) group |= data[i + 2];
        // count bytes fill count + 1 characters, the rest is padding: the two bytes of "Ma" give
        // "TWE=".
        for (int k = 0; k < 4; ++k)
            units.push_back(k <= count ? static_cast<char16_t>(alphabet[(group >> (18 - 6 * k)) & 0x3F]) : u'=');
    }
    return qelString(std::u16string_view(units));
}

// Stops at the first character outside the alphabet, be it padding or a line break, and returns
// the bytes found up to there.
std::vector<uint8_t> decodeBase64(const qelString& text, int* length) {
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(text.length()));
    uint32_t group = 0;
    int filled = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        const int value = c == u'=' ? -1 : alphabetIndex(c);
        if (value < 0) break;
        group = (group << 6) | static_cast<uint32_t>(value);
        if (++filled == 4) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
            filled = 0;
        }
    }
    // Two characters left over hold one byte and three hold two; a single one has only 6 bits and
    // is dropped.
    if (filled >= 2) {
        // Moves the bits to where a full group would have them: three characters are 18 bits and
        // move up by 6.
        group <<= 6 * (4 - filled);
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (filled == 3) bytes.push_back(static_cast<uint8_t>(group >> 8));
    }
    if (length) *length = static_cast<int>(bytes.size());
    return bytes;
}

void encodeBytesToText(std::string& out, const uint8_t* data, int length) {
    out = qelStringToUtf8(encodeBase64(data, length));
}

std::vector<uint8_t> decodeTextToBytes(const std::string& text, int* length) {
    return decodeBase64(utf8ToQelString(text), length);
}

std::string qelStringToUtf8(const qelString& text) { return wideToUtf8(text.view()); }

qelString utf8ToQelString(const std::string& bytes) { return qelString(std::u16string_view(utf8ToWide(bytes))); }

int readFileAsBase64(const char* path, qelString& out) {
    if (path == nullptr || *path == '\0') return 0;
    // Opened at its end, so that tellg gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return 0;
    const std::streamoff size = file.tellg();
    // An empty file counts as a failure. The upper limit keeps the base64 text, a third longer
    // than the bytes, within an int.
    if (size <= 0 || size > INT32_MAX / 2) return 0;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), size);
    // Encodes the number of bytes really read, which may be less than the size.
    out = encodeBase64(bytes.data(), static_cast<int>(file.gcount()));
    return 1;
}

// The file's extension becomes the image type, so it is checked before the file is read. Base64
// text holds no quotation mark and cannot end the attribute early.
int makeInlineImageTag(const char* path, qelString& out) {
    if (path == nullptr) return 0;
    const qelString extension = qelFile::getExtension(utf8ToString(path));
    if (!isPlainExtension(extension)) return 0;
    qelString data;
    if (!readFileAsBase64(path, data)) return 0;
    out = qelString(u"<img src=\"data:image/") + extension + u";base64," + data + u"\" alt=\"Image\" />";
    return 1;
}

// Goes through the text once, so the ampersands it writes are not replaced again. Both kinds of
// quotation mark are replaced, which lets the result stand inside an attribute too.
qelString escapeHtml(const qelString& text) {
    std::u16string out;
    for (char16_t c : text.view()) {
        switch (c) {
            case u'&': out += u"&amp;"; break;
            case u'<': out += u"&lt;"; break;
            case u'>': out += u"&gt;"; break;
            case u'"': out += u"&quot;"; break;
            case u'\'': out += u"&#39;"; break;
            default: out += c;
        }
    }
    return qelString(out);
}
