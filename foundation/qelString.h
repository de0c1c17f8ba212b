#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/qelObject.h"

class qelString;

// One argument of a printf-style format, with the type it really has.
struct qelFormatArg {
    enum Kind { Signed, Unsigned, Floating, Text16, Text8, Character, Pointer };
    Kind kind = Signed;
    int bits = 32;  // width of an integer argument, for %u and %x of negative values
    int64_t integer = 0;
    double floating = 0.0;
    const char16_t* text16 = nullptr;
    const char* text8 = nullptr;
    size_t textLength = 0;
    const void* pointer = nullptr;
};

template <typename T>
qelFormatArg qelMakeFormatArg(const T& value);

// The one text type: a value holding UTF-16 code units.
class qelString : public qelObject {
public:
    // Longest text that format produces; longer results are cut.
    static constexpr int formatLimit = 8095;

    // Made and let go inline: records hold many texts, made and dropped with
    // every line a save writes.
    qelString() = default;
    qelString(const qelString& other);
    qelString(qelString&& other) noexcept : qelObject(), buffer(std::move(other.buffer)) {}
    qelString(const char16_t* text);
    explicit qelString(std::u16string_view text);  // copies the units as they are
    explicit qelString(std::u16string&& text) noexcept : buffer(std::move(text)) {}  // takes them over
    ~qelString() override = default;

    qelString& assign(const qelString& other);
    qelString& assignCStr(const char16_t* text);
    qelString& assignChar(char16_t c);
    // The units as they are, in the text's own room.
    qelString& assignView(std::u16string_view text);
    void setText(const char16_t* text);
    qelString& fill(char16_t c, int count);
    // An empty text is taken without a call: a recordset's entry made new
    // again takes a score of them.
    qelString& operator=(const qelString& other) {
        if (other.buffer.empty()) {
            buffer.clear();
            return *this;
        }
        return assign(other);
    }
    qelString& operator=(qelString&& other) noexcept {
        buffer = std::move(other.buffer);
        return *this;
    }
    qelString& operator=(const char16_t* text) { return assignCStr(text); }
    qelString& operator=(char16_t c) { return assignChar(c); }

    qelString& append(const qelString& other) {
        buffer.append(other.buffer);
        return *this;
    }
    qelString& appendCStr(const char16_t* text);
    // The units as they are, after the text's own.
    qelString& appendView(std::u16string_view text) {
        buffer.append(text);
        return *this;
    }
    qelString& appendChar(char16_t c) {
        if (c != 0) buffer.push_back(c);
        return *this;
    }
    qelString& operator+=(const qelString& other) { return append(other); }
    qelString& operator+=(const char16_t* text) { return appendCStr(text); }
    qelString& operator+=(char16_t c) { return appendChar(c); }

    // Access
    int length() const { return static_cast<int>(buffer.size()); }
    bool isEmpty() const { return buffer.empty(); }
    const char16_t* cStr() const;
    char16_t charAt(int i) const;
    int codeAt(int i) const { return charAt(i); }
    void setCharAt(int i, char16_t c);
    char16_t upperCharAt(int i) const;
    bool isDigitAt(int i) const;
    bool isLetterOrDigitAt(int i) const;
    qelString& deleteCharAt(int i);
    qelString& insertCharAt(int i, char16_t c);

    // Comparison and search; the case-insensitive forms fold only A-Z.
    int compareCStr(const char16_t* text) const;
    int compare(const qelString& other) const;
    int compareNoCaseCStr(const char16_t* text) const;
    int compareNoCase(const qelString& other) const;
    bool equalsNoCase(const qelString& other) const;
    bool equalsNoCaseCStr(const char16_t* text) const;
    int indexOfCStr(const char16_t* text, int start = 0, bool caseSensitive = true) const;
    int indexOf(const qelString& text, int start = 0, bool caseSensitive = true) const;
    int findAll(const char16_t* text, std::vector<int>& positions, bool caseSensitive = true) const;
    bool startsWith(const char16_t* text, bool caseSensitive = true) const;
    bool startsWith(const qelString& text, bool caseSensitive = true) const;
    bool endsWith(const char16_t* text, bool caseSensitive = true) const;
    bool endsWith(const qelString& text, bool caseSensitive = true) const;
    bool contains(const char16_t* text, bool caseSensitive = true) const;
    bool contains(const qelString& text, bool caseSensitive = true) const;

    // Case changes in place
    qelString& makeUpper();
    qelString& makeLower();
    qelString& capitalize();

    // Cutting, padding and rebuilding
    qelString left(int n) const;
    qelString mid(int start, int count = -1) const;
    qelString right(int n) const;
    qelString& trimLeft();
    qelString& trim();
    qelString& padLeft(int width, char16_t fill = u' ');
    qelString& padRight(int width, char16_t fill = u' ');
    qelString stripLeadingZeros();
    qelString& replaceAll(const char16_t* find, const char16_t* with, bool flag = false);
    qelString& applyMask(qelString mask);
    void tokenize(std::vector<qelString>& out, const qelString& separators) const;
    void split(std::vector<qelString>& out, const qelString& separator) const;

    // printf-style formatting into this string (%s takes qelString, char16_t and UTF-8 texts).
    // A null or empty format leaves the string unchanged.
    template <typename... Args>
    qelString& format(const char16_t* fmt, const Args&... args) {
        const std::array<qelFormatArg, sizeof...(Args)> list{qelMakeFormatArg(args)...};
        return formatArgs(fmt, list.data(), static_cast<int>(list.size()));
    }
    template <typename... Args>
    qelString& format(const qelString& fmt, const Args&... args) {
        return format(fmt.cStr(), args...);
    }
    qelString& formatArgs(const char16_t* fmt, const qelFormatArg* args, int count);

    // Number conversions
    int toInt() const;
    long toLong() const;  // 32-bit range, as int
    int64_t toInt64() const;
    double toDouble(int decimals = -1) const;
    // The number toDouble gives of the text these UTF-8 bytes make, read
    // from the bytes themselves where they are a plain decimal.
    static double numberOfUtf8(std::string_view bytes);
    qelString& assignInt(int value, int width = -1, char16_t fill = u'0');
    qelString& assignLong(long value, int width = -1, char16_t fill = u'0');
    qelString& assignDouble(double value, int decimals, int width = -1, char16_t fill = u'0');
    static qelString fromInt(int value);
    static qelString fromLong(long value);
    static qelString fromInt64(int64_t value);
    static qelString fromDouble(double value, int decimals);
    static qelString fromChar(char16_t c);

    // UTF-8
    // Converted into the text's own room.
    qelString& assignUtf8(std::string_view narrow);
    qelString& assignUtf8(const char* narrow);
    void toUtf8(std::string& out) const;
    std::string toUtf8() const;
    static qelString fromUtf8(const char* narrow);
    static qelString fromUtf8(const std::string& narrow);

    std::u16string_view view() const { return buffer; }

private:
    std::u16string buffer;
};

// Whether two texts hold the same units: equal units are equal bytes,
// compared at once rather than unit by unit.
inline bool sameUnits(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

// Exact comparison by code units (for containers and tests).
inline bool operator==(const qelString& a, const qelString& b) { return sameUnits(a.view(), b.view()); }
inline bool operator==(const qelString& a, const char16_t* b) { return a.compareCStr(b) == 0; }
inline bool operator<(const qelString& a, const qelString& b) { return a.view() < b.view(); }

template <>
struct std::hash<qelString> {
    size_t operator()(const qelString& s) const noexcept { return std::hash<std::u16string_view>()(s.view()); }
};

// Concatenation
qelString concatStringString(const qelString& a, const qelString& b);
qelString concatStringCStr(const qelString& a, const char16_t* b);
qelString concatStringChar(const qelString& a, char16_t b);
qelString concatCStrString(const char16_t* a, const qelString& b);
qelString concatCharString(char16_t a, const qelString& b);
inline qelString operator+(const qelString& a, const qelString& b) { return concatStringString(a, b); }
inline qelString operator+(const qelString& a, const char16_t* b) { return concatStringCStr(a, b); }
inline qelString operator+(const qelString& a, char16_t b) { return concatStringChar(a, b); }
inline qelString operator+(const char16_t* a, const qelString& b) { return concatCStrString(a, b); }
inline qelString operator+(char16_t a, const qelString& b) { return concatCharString(a, b); }

// Rounds half away from zero to n decimals, by the decimal digits of x;
// n < 1 returns x unchanged.
double roundDecimalDigits(double x, int n);
// The same, where most amounts are taken at once: those with no digit beyond
// the cut (whole or in cents), whose product with the scale comes out whole
// and short, are the decimal their text would give, with nothing to round.
inline double roundToDecimals(double x, int n) {
    static constexpr double scales[] = {1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                        1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (n >= 1 && n <= 15 && x == x) {
        const double scale = scales[n - 1], units = x * scale;
        if (units > -1e14 && units < 1e14 && units == static_cast<double>(static_cast<long long>(units)))
            return units == 0.0 ? 0.0 : units / scale;
    }
    return roundDecimalDigits(x, n);
}

// Character classes and case of one code unit
bool isLetterOrDigitChar(char16_t c);
bool isDigitChar(char16_t c);
bool isPrintableChar(char16_t c);
char16_t toUpperChar(char16_t c);
char16_t toLowerChar(char16_t c);

// UTF-8 conversions by length: a NUL is carried like any other character
// (the pointer form stops at the first one). Invalid input and unpaired
// surrogates become U+FFFD.
std::u16string utf8ToWide(std::string_view narrow);
// The same into out, whose room is kept for the next text.
void utf8ToWide(std::string_view narrow, std::u16string& out);
std::string wideToUtf8(std::u16string_view wide);
// The same into out, whose room is kept for the next text.
void wideToUtf8(std::u16string_view wide, std::string& out);
std::string wideToUtf8(const char16_t* wide);
// The same units with every surrogate that is not half of a pair turned into
// U+FFFD; the units around it stay as they were.
std::u16string wellFormedUtf16(std::u16string_view wide);
// The same, in place.
void makeWellFormedUtf16(std::u16string& text);
bool isLeadSurrogate(char16_t c);
bool isTrailSurrogate(char16_t c);
std::string stringToUtf8(const qelString& text);
qelString utf8ToString(const char* narrow);
qelString utf8ToString(const std::string& narrow);

// The path separator of this platform.
qelString getPathSeparator();
char16_t getPathSeparatorChar();

// printf-style formatting into a caller's buffer of bufferSize units (NUL included);
// returns the number of units written without the NUL.
int formatArgsToBuffer(char16_t* buffer, int bufferSize, const char16_t* fmt, const qelFormatArg* args, int count);
template <typename... Args>
int formatToBuffer(char16_t* buffer, int bufferSize, const char16_t* fmt, const Args&... args) {
    const std::array<qelFormatArg, sizeof...(Args)> list{qelMakeFormatArg(args)...};
    return formatArgsToBuffer(buffer, bufferSize, fmt, list.data(), static_cast<int>(list.size()));
}

// Maps one argument to its format record; unsupported types do not compile.
template <typename T>
qelFormatArg qelMakeFormatArg(const T& value) {
    using D = std::remove_cv_t<T>;
    qelFormatArg arg;
    if constexpr (std::is_array_v<D>) {
        using E = std::remove_cv_t<std::remove_extent_t<D>>;
        static_assert(std::is_same_v<E, char16_t> || std::is_same_v<E, char>, "unsupported array in format");
        if constexpr (std::is_same_v<E, char16_t>) {
            arg.kind = qelFormatArg::Text16;
            arg.text16 = value;
            arg.textLength = std::u16string_view(value, std::extent_v<D>).find(u'\0');
            if (arg.textLength == std::u16string_view::npos) arg.textLength = std::extent_v<D>;
        } else {
            arg.kind = qelFormatArg::Text8;
            arg.text8 = value;
            arg.textLength = std::string_view(value, std::extent_v<D>).find('\0');
            if (arg.textLength == std::string_view::npos) arg.textLength = std::extent_v<D>;
        }
    } else if constexpr (std::is_same_v<D, qelString>) {
        arg.kind = qelFormatArg::Text16;
        arg.text16 = value.cStr();
        arg.textLength = static_cast<size_t>(value.length());
    } else if constexpr (std::is_same_v<D, std::u16string> || std::is_same_v<D, std::u16string_view>) {
        arg.kind = qelFormatArg::Text16;
        arg.text16 = value.data();
        arg.textLength = value.size();
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        arg.kind = qelFormatArg::Text8;
        arg.text8 = value.data();
        arg.textLength = value.size();
    } else if constexpr (std::is_same_v<D, const char16_t*> || std::is_same_v<D, char16_t*>) {
        arg.kind = qelFormatArg::Text16;
        arg.text16 = value;
        arg.textLength = value ? std::char_traits<char16_t>::length(value) : 0;
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        arg.kind = qelFormatArg::Text8;
        arg.text8 = value;
        arg.textLength = value ? std::char_traits<char>::length(value) : 0;
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        arg.kind = qelFormatArg::Pointer;
    } else if constexpr (std::is_same_v<D, char16_t> || std::is_same_v<D, char> || std::is_same_v<D, char32_t> ||
                         std::is_same_v<D, wchar_t>) {
        arg.kind = qelFormatArg::Character;
        arg.integer = static_cast<int64_t>(static_cast<std::make_unsigned_t<D>>(value));
    } else if constexpr (std::is_same_v<D, bool>) {
        arg.kind = qelFormatArg::Signed;
        arg.integer = value ? 1 : 0;
    } else if constexpr (std::is_enum_v<D>) {
        return qelMakeFormatArg(static_cast<std::underlying_type_t<D>>(value));
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
        arg.kind = qelFormatArg::Signed;
        arg.bits = static_cast<int>(sizeof(D) * 8);
        arg.integer = static_cast<int64_t>(value);
    } else if constexpr (std::is_integral_v<D>) {
        arg.kind = qelFormatArg::Unsigned;
        arg.bits = static_cast<int>(sizeof(D) * 8);
        arg.integer = static_cast<int64_t>(static_cast<uint64_t>(value));
    } else if constexpr (std::is_floating_point_v<D>) {
        arg.kind = qelFormatArg::Floating;
        arg.floating = static_cast<double>(value);
    } else if constexpr (std::is_pointer_v<D>) {
        arg.kind = qelFormatArg::Pointer;
        arg.pointer = static_cast<const void*>(value);
    } else {
        static_assert(sizeof(D) == 0, "unsupported argument type in format");
    }
    return arg;
}
