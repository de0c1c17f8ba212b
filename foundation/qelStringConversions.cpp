// Numbers, character classes and UTF-8 for qelString.
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <locale.h>
#include <system_error>
#include <wctype.h>

#include "foundation/qelString.h"

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

// Character classes use Unicode tables whatever the process locale is.
locale_t textLocale() {
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    return locale;
}

// Numbers are read with '.' as the decimal point whatever the process locale is.
locale_t numberLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

bool isAsciiLetterOrDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The ASCII form of a text for the runtime's number parsers; other units stop a number.
std::string numberText(std::u16string_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (char16_t c : text) {
        if (c == 0) break;
        narrow.push_back(c < 128 ? static_cast<char>(c) : '\x01');
    }
    return narrow;
}

int saturateInt(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The value of a plain decimal text ("-12.50"): a sign, digits with at most
// one point among them, nothing after but a NUL. Up to 15 digits both the
// digits read as a whole number and the power of ten are exact doubles, and
// their quotient is the correctly rounded value strtod gives. False for
// every other text, which strtod reads.
template <typename Char>
bool plainDecimal(std::basic_string_view<Char> text, double& value) {
    static constexpr double tens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == Char('-');
    if (!text.empty() && (negative || text[0] == Char('+'))) ++i;
    uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < text.size() && text[i] != Char(0); ++i) {
        const Char c = text[i];
        if (c >= Char('0') && c <= Char('9')) {
            if (++count > 15) return false;
            digits = digits * 10 + static_cast<uint64_t>(c - Char('0'));
            decimals += point ? 1 : 0;
        } else if (c == Char('.') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0) return false;
    value = static_cast<double>(digits) / tens[decimals];
    if (negative) value = -value;
    return true;
}

double parseDouble(std::u16string_view text) {
    if (text.empty()) return 0.0;
    double plain = 0.0;
    if (plainDecimal(text, plain)) return plain;
    const std::string narrow = numberText(text);
    return strtod_l(narrow.c_str(), nullptr, numberLocale());
}

double powerOfTen(int n) {
    double scale = 1.0;
    for (; n >= 8; n -= 8) scale *= 100000000.0;
    for (; n > 0; --n) scale *= 10.0;
    return scale;
}

// Writes the UTF-8 bytes of a code point at to; where they end.
char* writeBytes(char* to, char32_t cp) {
    if (cp < 0x80) {
        *to++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *to++ = static_cast<char>(0xC0 | (cp >> 6));
        *to++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *to++ = static_cast<char>(0xE0 | (cp >> 12));
        *to++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *to++ = static_cast<char>(0xF0 | (cp >> 18));
        *to++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *to++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return to;
}

// Writes the UTF-16 units of a code point at to; where they end.
char16_t* writeUnits(char16_t* to, char32_t cp) {
    if (cp < 0x10000) {
        *to++ = static_cast<char16_t>(cp);
        return to;
    }
    cp -= 0x10000;
    *to++ = static_cast<char16_t>(0xD800 + (cp >> 10));
    *to++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    return to;
}

#if defined(__SSE2__) && defined(__x86_64__)
// The bytes of a block widened into units where they are all ASCII: false,
// with nothing written, where one is not.
[[gnu::always_inline]] inline bool widenBlock16(const char* from, char16_t* to) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    if (_mm_movemask_epi8(bytes) != 0) return false;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
    return true;
}

[[gnu::always_inline]] inline bool widenBlock8(const char* from, char16_t* to) {
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
    if (_mm_movemask_epi8(bytes) != 0) return false;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    return true;
}

[[gnu::always_inline]] inline bool widenBlock4(const char* from, char16_t* to) {
    int32_t four = 0;
    std::memcpy(&four, from, sizeof four);
    const __m128i bytes = _mm_cvtsi32_si128(four);
    if (_mm_movemask_epi8(bytes) != 0) return false;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    return true;
}
#endif

// The bytes at from widened into to as far as they are ASCII: how many
// were, every unit before that written. Whole blocks at a time; a text that
// does not end on one takes its last block again, over the units just
// written (where they stand the same).
size_t widenAscii(const char* from, size_t n, char16_t* to) {
#if defined(__SSE2__) && defined(__x86_64__)
    if (n >= 16) {
        size_t i = 0;
        for (; i + 16 <= n; i += 16)
            if (!widenBlock16(from + i, to + i)) return i;
        return i == n || widenBlock16(from + n - 16, to + n - 16) ? n : i;
    }
    if (n >= 8) return widenBlock8(from, to) && widenBlock8(from + n - 8, to + n - 8) ? n : 0;
    if (n >= 4) return widenBlock4(from, to) && widenBlock4(from + n - 4, to + n - 4) ? n : 0;
    size_t i = 0;
#else
    size_t i = 0;
    for (uint64_t eight = 0; i + 8 <= n; i += 8) {
        std::memcpy(&eight, from + i, sizeof eight);
        if (eight & 0x8080808080808080ULL) return i;
        for (int k = 0; k < 8; ++k) to[i + k] = static_cast<char16_t>((eight >> (8 * k)) & 0xFF);
    }
#endif
    for (; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(from[i]);
        if (b >= 0x80) return i;
        to[i] = b;
    }
    return n;
}

// Length of the well-formed sequence at i and its code point; 0 when the bytes there are not one.
int decodeSequence(std::string_view in, size_t i, char32_t& cp) {
    const unsigned char b0 = static_cast<unsigned char>(in[i]);
    int length;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        if (i + k >= in.size()) return 0;
        const unsigned char b = static_cast<unsigned char>(in[i + k]);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return length;
}

}  // namespace

// Rounds the amount as it is written to 15 significant digits, half away from
// zero: 0.575 is held as 0.57499999..., yet it is the 0.575 a person typed or a
// price times a rate gave, so it rounds to 0.58.
double roundDecimalDigits(double x, int n) {
    if (n < 1 || !std::isfinite(x)) return x;
    if (x == 0.0) return 0.0;  // a negative zero too
    constexpr int significant = 15;
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific,
                                       significant - 1);
    if (written.ec != std::errc()) return x;
    // text is "d.dddddddddddddde[+-]xx"
    int exponent = 0;
    std::from_chars(text + significant + 2 + (text[significant + 2] == '+'), written.ptr, exponent);
    const long long kept = static_cast<long long>(exponent) + 1 + n;  // digits left of the cut
    if (kept >= significant) return x;  // nothing written beyond n decimals
    if (kept < 0) return 0.0;
    auto digitAt = [&text](long long i) { return text[i == 0 ? 0 : i + 1] - '0'; };
    long long units = 0;
    for (long long i = 0; i < kept; ++i) units = units * 10 + digitAt(i);
    if (digitAt(kept) >= 5) ++units;
    if (units == 0) return 0.0;
    const double scale = powerOfTen(n);
    if (!std::isfinite(scale)) return x;
    const double result = static_cast<double>(units) / scale;
    return x < 0 ? -result : result;
}

int qelString::toInt() const {
    if (isEmpty()) return 0;
    return saturateInt(std::strtoll(numberText(buffer).c_str(), nullptr, 10));
}

long qelString::toLong() const { return toInt(); }

int64_t qelString::toInt64() const {
    if (isEmpty()) return 0;
    return std::strtoll(numberText(buffer).c_str(), nullptr, 10);
}

double qelString::numberOfUtf8(std::string_view bytes) {
    double plain = 0.0;
    if (bytes.empty()) return 0.0;
    if (plainDecimal(bytes, plain)) return plain;
    return fromUtf8(std::string(bytes)).toDouble();
}

double qelString::toDouble(int decimals) const {
    const double value = parseDouble(buffer);
    if (decimals < 0) return value;
    return parseDouble(fromDouble(value, decimals).buffer);
}

qelString& qelString::assignInt(int value, int width, char16_t fill) {
    *this = fromInt64(value);
    return padLeft(width, fill);
}

qelString& qelString::assignLong(long value, int width, char16_t fill) {
    *this = fromInt64(value);
    return padLeft(width, fill);
}

qelString& qelString::assignDouble(double value, int decimals, int width, char16_t fill) {
    const char16_t* pattern = u"%f";
    if (decimals >= 0) {
        static const char16_t* const fixed[] = {u"%.0f", u"%.1f", u"%.2f", u"%.3f", u"%.4f", u"%.5f", u"%.6f"};
        pattern = fixed[decimals < 7 ? decimals : 6];
    }
    if (decimals >= 1) value = roundToDecimals(value, decimals);
    format(pattern, value);
    return padLeft(width, fill);
}

qelString qelString::fromInt(int value) { return fromInt64(value); }

qelString qelString::fromLong(long value) { return fromInt64(value); }

qelString qelString::fromInt64(int64_t value) {
    char digits[24];
    const char* begin = digits;
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    qelString text;
    text.buffer.assign(begin, end);
    return text;
}

qelString qelString::fromDouble(double value, int decimals) {
    qelString text;
    text.assignDouble(value, decimals, -1, u'0');
    return text;
}

qelString qelString::fromChar(char16_t c) {
    qelString text;
    text.assignChar(c);
    return text;
}

bool isLetterOrDigitChar(char16_t c) {
    return isAsciiLetterOrDigit(c) || (!isSurrogate(c) && iswalnum_l(static_cast<wint_t>(c), textLocale()));
}

bool isDigitChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || (!isSurrogate(c) && iswdigit_l(static_cast<wint_t>(c), textLocale()));
}

bool isPrintableChar(char16_t c) { return !isSurrogate(c) && iswprint_l(static_cast<wint_t>(c), textLocale()); }

char16_t toUpperChar(char16_t c) {
    if (c < 128) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    if (isSurrogate(c)) return c;
    const wint_t upper = towupper_l(static_cast<wint_t>(c), textLocale());
    return upper <= 0xFFFF ? static_cast<char16_t>(upper) : c;
}

char16_t toLowerChar(char16_t c) {
    if (c < 128) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    if (isSurrogate(c)) return c;
    const wint_t lower = towlower_l(static_cast<wint_t>(c), textLocale());
    return lower <= 0xFFFF ? static_cast<char16_t>(lower) : c;
}

std::u16string utf8ToWide(std::string_view narrow) {
    std::u16string out;
    utf8ToWide(narrow, out);
    return out;
}

void utf8ToWide(std::string_view narrow, std::u16string& out) {
    // A text has no more units than bytes: its room is made at once and
    // filled in place, cut to the units written at the end.
    out.resize(narrow.size());
    char16_t* const first = out.data();
    // Most texts are ASCII throughout, and are then whole already.
    size_t i = widenAscii(narrow.data(), narrow.size(), first);
    if (i == narrow.size()) return;
    char16_t* to = first + i;
    while (i < narrow.size()) {
        const unsigned char b = static_cast<unsigned char>(narrow[i]);
        if (b < 0x80) {
            *to++ = b;
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int length = decodeSequence(narrow, i, cp);
        if (length == 0) {
            *to++ = 0xFFFD;
            ++i;
            continue;
        }
        to = writeUnits(to, cp);
        i += static_cast<size_t>(length);
    }
    out.resize(static_cast<size_t>(to - first));
}

void wideToUtf8(std::u16string_view wide, std::string& out) {
    // A unit makes at most three bytes (a pair of them four): the room is
    // made at once and filled in place, cut to the bytes written at the end.
    out.resize(wide.size() * 3);
    char* const first = out.data();
    char* to = first;
    for (size_t i = 0; i < wide.size(); ++i) {
        const char16_t c = wide[i];
        if (c < 0x80) {
            *to++ = static_cast<char>(c);
        } else if (isLeadSurrogate(c) && i + 1 < wide.size() && isTrailSurrogate(wide[i + 1])) {
            to = writeBytes(to, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (wide[i + 1] - 0xDC00));
            ++i;
        } else {
            to = writeBytes(to, isSurrogate(c) ? 0xFFFD : c);
        }
    }
    out.resize(static_cast<size_t>(to - first));
}

std::string wideToUtf8(std::u16string_view wide) {
    std::string out;
    wideToUtf8(wide, out);
    // A text kept by the caller does not hold the room of the longest bytes
    // it could have made.
    if (out.capacity() > 2 * out.size() + 64) out.shrink_to_fit();
    return out;
}

bool isLeadSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

bool isTrailSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::u16string wellFormedUtf16(std::u16string_view wide) {
    std::u16string out(wide);
    makeWellFormedUtf16(out);
    return out;
}

namespace {

// Whether a unit of the text is a surrogate (0xD800 to 0xDFFF): one whose
// top five bits are those of a surrogate.
bool holdsSurrogate(const std::u16string& text) {
    const char16_t* at = text.data();
    const size_t n = text.size();
#if defined(__SSE2__) && defined(__x86_64__)
    // Eight units at a step; a text that does not end on eight has its last
    // eight told again.
    if (n >= 8) {
        const __m128i top = _mm_set1_epi16(static_cast<short>(0xF800));
        const __m128i surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
        __m128i seen = _mm_setzero_si128();
        const auto tell = [&](const char16_t* eight) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(eight));
            seen = _mm_or_si128(seen, _mm_cmpeq_epi16(_mm_and_si128(units, top), surrogate));
        };
        size_t i = 0;
        for (; i + 8 <= n; i += 8) tell(at + i);
        if (i < n) tell(at + n - 8);
        return _mm_movemask_epi8(seen) != 0;
    }
#endif
    bool found = false;
    for (size_t i = 0; i < n; ++i) found |= (at[i] & 0xF800) == 0xD800;
    return found;
}

}  // namespace

void makeWellFormedUtf16(std::u16string& text) {
    // Most texts hold no surrogate at all.
    if (!holdsSurrogate(text)) return;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isLeadSurrogate(text[i]) && i + 1 < text.size() && isTrailSurrogate(text[i + 1])) {
            ++i;
        } else if (isSurrogate(text[i])) {
            text[i] = 0xFFFD;
        }
    }
}

std::string wideToUtf8(const char16_t* wide) { return wide ? wideToUtf8(std::u16string_view(wide)) : std::string(); }

std::string stringToUtf8(const qelString& text) { return wideToUtf8(text.view()); }

qelString utf8ToString(const char* narrow) { return qelString::fromUtf8(narrow); }

qelString utf8ToString(const std::string& narrow) { return qelString::fromUtf8(narrow); }

qelString& qelString::assignUtf8(std::string_view narrow) {
    utf8ToWide(narrow, buffer);
    return *this;
}

qelString& qelString::assignUtf8(const char* narrow) {
    buffer = narrow ? utf8ToWide(narrow) : std::u16string();
    return *this;
}

void qelString::toUtf8(std::string& out) const { out = wideToUtf8(view()); }

std::string qelString::toUtf8() const { return wideToUtf8(view()); }

qelString qelString::fromUtf8(const char* narrow) {
    qelString text;
    text.assignUtf8(narrow);
    return text;
}

qelString qelString::fromUtf8(const std::string& narrow) {
    qelString text;
    text.assignUtf8(narrow);
    return text;
}

qelString getPathSeparator() { return qelString(u"/"); }

char16_t getPathSeparatorChar() { return u'/'; }
