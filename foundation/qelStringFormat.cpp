// printf-style formatting of typed arguments into UTF-16 text.
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/qelString.h"

namespace {

// A width or precision of -1 means none was given, which differs from 0: "%.0f" asks for no
// decimals, while "%f" gets six.
struct Directive {
    std::string flags;
    int width = -1;
    int precision = -1;
    char16_t conversion = 0;
    bool leftAlign() const { return flags.find('-') != std::string::npos; }
};

// Bounds the finished text and also each width and precision, so that a huge number in a format
// can't ask for padding without end.
constexpr int sizeLimit = qelString::formatLimit;

int clampSize(long long value) { return value > sizeLimit ? sizeLimit : static_cast<int>(value); }

// Turns one format and its arguments into text: run() copies plain units, parse() reads a
// directive, emit() picks a writer by conversion letter, and the writer goes by the kind the
// argument carries. The arguments aren't copied, so they and the texts they point to must live
// until run() returns. One object serves one run, since next and out are never reset.
class Formatter {
public:
    Formatter(const qelFormatArg* args, int count) : args(args), count(count) {}

    std::u16string run(std::u16string_view fmt) {
        size_t i = 0;
        // The size is looked at between directives only, so the last one can carry out past the
        // limit; cut() trims that afterwards.
        while (i < fmt.size() && out.size() <= static_cast<size_t>(sizeLimit)) {
            if (fmt[i] != u'%') {
                out.push_back(fmt[i++]);
                continue;
            }
            const size_t start = i;
            Directive d;
            // A directive that can't be read is copied as written, up to where parse() stopped,
            // and the rest goes on as plain text. A format ending in "50%" keeps its percent sign.
            if (!parse(fmt, i, d)) {
                out.append(fmt.substr(start, i - start));
                continue;
            }
            // Also copied as written when the conversion is unknown or the arguments have run out:
            // "%d %d" with the single argument 5 gives "5 %d".
            if (!emit(d)) out.append(fmt.substr(start, i - start));
        }
        if (out.size() > static_cast<size_t>(sizeLimit)) cut();
        // out is a member, so without the move it would be copied.
        return std::move(out);
    }

private:
    const qelFormatArg* args;
    int count;
    int next = 0;
    std::u16string out;

    // Arguments are used strictly in order, and '*' draws from the same row: "%*.*f" takes the
    // width, then the precision, then the value.
    const qelFormatArg* take() { return next < count ? &args[next++] : nullptr; }

    // Reads a width or precision given as a number or as '*'; false when '*' has no argument.
    bool readNumber(std::u16string_view fmt, size_t& i, int& value) {
        if (i < fmt.size() && fmt[i] == u'*') {
            ++i;
            const qelFormatArg* arg = take();
            // An argument of the wrong kind is used up all the same, so the next directive starts
            // with the one after it.
            if (!arg || (arg->kind != qelFormatArg::Signed && arg->kind != qelFormatArg::Unsigned)) return false;
            value = clampSize(arg->integer < 0 ? -arg->integer : arg->integer);
            return true;
        }
        // Capped after each digit, so a long run of digits can't overflow. With no digits the
        // result is 0, which makes "%.f" the same as "%.0f".
        long long n = 0;
        while (i < fmt.size() && fmt[i] >= u'0' && fmt[i] <= u'9') n = std::min<long long>(n * 10 + (fmt[i++] - u'0'), sizeLimit);
        value = static_cast<int>(n);
        return true;
    }

    bool parse(std::u16string_view fmt, size_t& i, Directive& d) {
        ++i;  // the '%'
        // Flags must be read before the width, as a leading 0 is a flag: "%08d" has the flag 0 and
        // the width 8.
        while (i < fmt.size() && std::u16string_view(u"-+ #0").find(fmt[i]) != std::u16string_view::npos)
            d.flags.push_back(static_cast<char>(fmt[i++]));
        if (i < fmt.size() && ((fmt[i] >= u'1' && fmt[i] <= u'9') || fmt[i] == u'*'))
            if (!readNumber(fmt, i, d.width)) return false;
        if (i < fmt.size() && fmt[i] == u'.') {
            ++i;
            if (!readNumber(fmt, i, d.precision)) return false;
        }
        // i is at most fmt.size() here, which the substr calls inside rely on, as substr throws
        // beyond the end.
        skipLengthModifier(fmt, i);
        if (i >= fmt.size()) return false;
        d.conversion = fmt[i++];
        return true;
    }

    // Length modifiers are dropped because each argument brings its own kind and size;
    // emitInteger() puts in the "ll" that snprintf needs.
    static void skipLengthModifier(std::u16string_view fmt, size_t& i) {
        if (fmt.substr(i, 3) == u"I64" || fmt.substr(i, 3) == u"I32") {
            i += 3;
            return;
        }
        while (i < fmt.size() && std::u16string_view(u"hlLqjztIw").find(fmt[i]) != std::u16string_view::npos) ++i;
    }

    // Returns false when nothing was written for the directive, and run() then copies its source
    // text.
    bool emit(const Directive& d) {
        switch (d.conversion) {
            // Takes no argument and ignores any width.
            case u'%': out.push_back(u'%'); return true;
            case u'd': case u'i': case u'u': case u'x': case u'X': case u'o':
                return withArg([&](const qelFormatArg& a) { emitInteger(d, a); });
            case u'f': case u'F': case u'e': case u'E': case u'g': case u'G': case u'a': case u'A':
                return withArg([&](const qelFormatArg& a) { emitFloating(d, a); });
            case u'c': case u'C':
                return withArg([&](const qelFormatArg& a) { emitCharacter(d, a); });
            case u's': case u'S':
                return withArg([&](const qelFormatArg& a) { emitText(d, a); });
            case u'p':
                return withArg([&](const qelFormatArg& a) { emitPointer(d, a); });
            // The argument is used up, so later directives still line up with theirs, and nothing
            // is printed.
            case u'n':  // never writes through an argument
                return take() != nullptr;
            default: return false;
        }
    }

    template <typename F>
    bool withArg(F&& f) {
        const qelFormatArg* arg = take();
        if (!arg) return false;
        f(*arg);
        return true;
    }

    static bool isText(const qelFormatArg& a) { return a.kind == qelFormatArg::Text16 || a.kind == qelFormatArg::Text8; }

    static bool isInteger(const qelFormatArg& a) {
        return a.kind == qelFormatArg::Signed || a.kind == qelFormatArg::Unsigned || a.kind == qelFormatArg::Character;
    }

    // Prints twice, first to learn the length and then into room for it and the NUL. The type of
    // value must match the conversion in spec, since snprintf can't check it: long long sizes for
    // "ll", a double for the floating letters, a const void* for "p". Empty output, as "%.0lld"
    // gives for 0, adds nothing.
    void appendNarrow(const std::string& spec, auto value) {
        const int n = std::snprintf(nullptr, 0, spec.c_str(), value);
        if (n <= 0) return;
        std::string text(static_cast<size_t>(n) + 1, '\0');
        std::snprintf(text.data(), text.size(), spec.c_str(), value);
        for (int k = 0; k < n; ++k) out.push_back(static_cast<unsigned char>(text[k]));
    }

    // Rebuilds the directive for snprintf: the flag '-', width 8, precision 3 and "lld" give
    // "%-8.3lld".
    static std::string spec(const Directive& d, const char* conversion) {
        std::string s(1, '%');
        s.append(d.flags);
        if (d.width >= 0) s.append(std::to_string(d.width));
        if (d.precision >= 0) s.append(1, '.').append(std::to_string(d.precision));
        return s.append(conversion);
    }

    // Cuts a negative value back to its own size, undoing the sign extension to 64 bits: a 32-bit
    // -1 prints as ffffffff with "%x", not as sixteen f's. A shift by 64 would be undefined, hence
    // the test on bits.
    static uint64_t unsignedValue(const qelFormatArg& a) {
        const uint64_t v = static_cast<uint64_t>(a.integer);
        if (a.kind == qelFormatArg::Signed && a.bits < 64) return v & ((uint64_t(1) << a.bits) - 1);
        return v;
    }

    // Converting a double outside the range of int64_t is undefined, so the ends saturate a little
    // inside 2^63 (about 9.223e18) and NaN becomes 0. Other values lose their fraction toward
    // zero: -3.9 gives -3.
    static int64_t integerOfDouble(double v) {
        if (std::isnan(v)) return 0;
        if (v >= 9.2e18) return INT64_MAX;
        if (v <= -9.2e18) return INT64_MIN;
        return static_cast<int64_t>(v);
    }

    void emitInteger(const Directive& d, const qelFormatArg& a) {
        // A text given for a number prints as text. This can't loop, because emitText() hands on
        // only arguments that are not text.
        if (isText(a)) return emitText(d, a);
        const char c = static_cast<char>(d.conversion);
        if (a.kind == qelFormatArg::Floating) {
            qelFormatArg whole;
            whole.kind = qelFormatArg::Signed;
            whole.bits = 64;
            whole.integer = integerOfDouble(a.floating);
            return emitInteger(d, whole);
        }
        const qelFormatArg* source = &a;
        qelFormatArg address;
        if (a.kind == qelFormatArg::Pointer) {
            address.kind = qelFormatArg::Unsigned;
            address.bits = 64;
            address.integer = static_cast<int64_t>(reinterpret_cast<uintptr_t>(a.pointer));
            source = &address;
        }
        if (c == 'd' || c == 'i') {
            // An unsigned argument stays unsigned even under "%d", so a value above INT64_MAX
            // doesn't turn negative.
            if (source->kind == qelFormatArg::Unsigned)
                appendNarrow(spec(d, "llu"), static_cast<unsigned long long>(source->integer));
            else
                appendNarrow(spec(d, "lld"), static_cast<long long>(source->integer));
            return;
        }
        const char conversion[] = {'l', 'l', c, '\0'};
        appendNarrow(spec(d, conversion), static_cast<unsigned long long>(unsignedValue(*source)));
    }

    void emitFloating(const Directive& d, const qelFormatArg& a) {
        if (isText(a)) return emitText(d, a);
        double v = isInteger(a) ? static_cast<double>(a.kind == qelFormatArg::Unsigned ? static_cast<double>(unsignedValue(a))
                                                                                       : static_cast<double>(a.integer))
                                : a.floating;
        const char c = static_cast<char>(d.conversion);
        if (c == 'f' || c == 'F') {
            // Printed digits round half away from zero, as amounts do.
            const int decimals = d.precision < 0 ? 6 : d.precision;
            // snprintf alone would round an exact half to even and print 2.5 as "2" with "%.0f";
            // rounding first gives "3". The e, g and a forms go to snprintf unrounded.
            v = decimals == 0 ? std::round(v) : roundToDecimals(v, decimals);
            // Negative zero compares equal to 0.0 and is replaced by the positive one: -0.4 with
            // "%.0f" rounds to -0.0 and prints "0".
            if (v == 0.0) v = 0.0;  // never "-0"
        }
        const char conversion[] = {c, '\0'};
        appendNarrow(spec(d, conversion), v);
    }

    void emitCharacter(const Directive& d, const qelFormatArg& a) {
        if (isText(a)) return emitText(d, a);
        char32_t code = 0;
        if (isInteger(a)) code = static_cast<char32_t>(static_cast<uint32_t>(a.integer));
        else if (a.kind == qelFormatArg::Floating) code = static_cast<char32_t>(integerOfDouble(a.floating) & 0x10FFFF);
        std::u16string one;
        // Taken from the low 32 bits, -1 is 0xFFFFFFFF and ends up here as the replacement
        // character.
        if (code > 0x10FFFF) code = 0xFFFD;
        // Splits into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives 0xD83D and
        // 0xDE00. Code 0 adds no unit, only the padding.
        if (code > 0xFFFF) {
            code -= 0x10000;
            one.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            one.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else if (code != 0) {
            one.push_back(static_cast<char16_t>(code));
        }
        Directive plain = d;
        plain.precision = -1;
        pad(plain, one);
    }

    void emitText(const Directive& d, const qelFormatArg& a) {
        std::u16string text;
        if (a.kind == qelFormatArg::Text16) {
            text = a.text16 ? std::u16string(a.text16, a.textLength) : std::u16string(u"(null)");
        } else if (a.kind == qelFormatArg::Text8) {
            // Widened before the precision is applied, so "%.3s" counts UTF-16 units here, not
            // bytes.
            text = a.text8 ? utf8ToWide(std::string_view(a.text8, a.textLength)) : std::u16string(u"(null)");
        } else if (a.kind == qelFormatArg::Character) {
            return emitCharacter(d, a);
        } else if (a.kind == qelFormatArg::Pointer && !a.pointer) {
            text = u"(null)";
        } else {
            // A number given for a text prints as the number.
            Directive number;
            // Only the width and '-' carry over. The precision of "%.2s" would cut a text but must
            // not shorten a number, so 12345 prints whole.
            number.conversion = a.kind == qelFormatArg::Floating ? u'g' : (a.kind == qelFormatArg::Pointer ? u'p' : u'd');
            number.width = d.width;
            number.flags = d.leftAlign() ? "-" : "";
            if (a.kind == qelFormatArg::Floating) return emitFloating(number, a);
            if (a.kind == qelFormatArg::Pointer) return emitPointer(number, a);
            return emitInteger(number, a);
        }
        // Text ends at its first NUL even when textLength reaches further; this comes before the
        // precision and the padding so that both count only what is printed.
        const size_t end = text.find(u'\0');
        if (end != std::u16string::npos) text.resize(end);
        if (d.precision >= 0 && text.size() > static_cast<size_t>(d.precision)) text.resize(static_cast<size_t>(d.precision));
        pad(d, text);
    }

    // For a text this prints the address of its characters, not the characters. A number prints as
    // hex digits through emitInteger().
    void emitPointer(const Directive& d, const qelFormatArg& a) {
        if (isText(a) && a.kind == qelFormatArg::Text16) return appendNarrow(spec(d, "p"), static_cast<const void*>(a.text16));
        if (isText(a)) return appendNarrow(spec(d, "p"), static_cast<const void*>(a.text8));
        if (a.kind == qelFormatArg::Pointer) return appendNarrow(spec(d, "p"), a.pointer);
        Directive hex = d;
        hex.conversion = u'x';
        emitInteger(hex, a);
    }

    // Width counts UTF-16 units, so a surrogate pair fills two places. Padding is always spaces;
    // the 0 flag has no effect here.
    void pad(const Directive& d, const std::u16string& text) {
        const size_t width = d.width > 0 ? static_cast<size_t>(d.width) : 0;
        const size_t fill = width > text.size() ? width - text.size() : 0;
        if (!d.leftAlign()) out.append(fill, u' ');
        out.append(text);
        if (d.leftAlign()) out.append(fill, u' ');
    }

    // Cuts at the limit without leaving half of a surrogate pair.
    void cut() {
        out.resize(static_cast<size_t>(sizeLimit));
        if (!out.empty() && out.back() >= 0xD800 && out.back() <= 0xDBFF) out.pop_back();
    }
};

}  // namespace

// A null or empty format leaves the string as it was. The result is complete before buffer is
// replaced, so an argument may point into this same string.
qelString& qelString::formatArgs(const char16_t* fmt, const qelFormatArg* args, int count) {
    if (fmt == nullptr || *fmt == 0) return *this;
    buffer = Formatter(args, count).run(fmt);
    return *this;
}

// bufferSize counts units including the closing NUL, and the result leaves it out: "abcdef" into a
// size of 4 stores "abc" and returns 3. A null format stores an empty text.
int formatArgsToBuffer(char16_t* buffer, int bufferSize, const char16_t* fmt, const qelFormatArg* args, int count) {
    if (buffer == nullptr || bufferSize < 1) return 0;
    std::u16string text;
    if (fmt != nullptr) text = Formatter(args, count).run(fmt);
    const size_t n = std::min(text.size(), static_cast<size_t>(bufferSize - 1));
    text.copy(buffer, n);
    buffer[n] = 0;
    return static_cast<int>(n);
}
