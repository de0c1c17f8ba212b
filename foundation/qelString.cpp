/*
 * Edits, compares, searches and cuts texts held as one std::u16string, so positions and lengths
 * count UTF-16 units, not characters. Equality tests end in unitsEqual, ordering in compareUnits
 * or compareFolded, and searches inside a text in find, so a change to one of these helpers
 * reaches many methods. Editing methods mostly work in place and return the text itself, so calls
 * can be chained, while left, mid and right return new texts. Indexes outside the text are
 * tolerated rather than reported.
 */
#include "foundation/qelString.h"

#include <algorithm>

namespace {

// Case-insensitive comparisons fold only the ASCII letters.
inline char16_t foldAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

// Null counts as an empty text for every method that takes its pointer through here.
inline std::u16string_view viewOf(const char16_t* text) {
    return text ? std::u16string_view(text) : std::u16string_view();
}

bool unitsEqual(std::u16string_view a, std::u16string_view b, bool caseSensitive) {
    if (a.size() != b.size()) return false;
    if (caseSensitive) return a == b;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

// Shared rules of the compare operations for empty operands; returns 2 when both have text.
int compareEmpty(std::u16string_view self, std::u16string_view other) {
    if (other.empty()) return self.empty() ? 0 : 1;
    if (self.empty()) return -1;
    return 2;
}

int compareUnits(std::u16string_view a, std::u16string_view b) {
    const int empty = compareEmpty(a, b);
    if (empty != 2) return empty;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Gives a difference of units rather than -1, 0 or 1, so callers may rely just on the sign.
// Letters fold to lower case, which puts '_' (95) before 'A' (97 once folded), while compareUnits
// puts it after 'A' (65).
int compareFolded(std::u16string_view a, std::u16string_view b) {
    const int empty = compareEmpty(a, b);
    if (empty != 2) return empty;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int d = static_cast<int>(foldAscii(a[i])) - static_cast<int>(foldAscii(b[i]));
        if (d != 0) return d;
    }
    if (a.size() == b.size()) return 0;
    // One text is the start of the other: the shorter sorts first, and the first extra unit gives
    // the size of the result. "ab" against "abC" gives -67.
    return a.size() < b.size() ? -static_cast<int>(b[n]) : static_cast<int>(a[n]);
}

bool hasAsciiLetter(std::u16string_view text) {
    for (char16_t c : text)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    return false;
}

// Gives the position of the first hit at or after start, or -1. An empty pattern is never found; a
// negative start counts as 0.
int find(std::u16string_view text, std::u16string_view pattern, int start, bool caseSensitive) {
    const int length = static_cast<int>(text.size());
    const int n = static_cast<int>(pattern.size());
    if (n == 0 || n > length) return -1;
    if (start < 0) start = 0;
    if (start >= length) return -1;
    // Without letters in the pattern both modes find the same places.
    if (!caseSensitive && !hasAsciiLetter(pattern)) caseSensitive = true;
    if (caseSensitive) {
        const size_t hit = text.find(pattern, static_cast<size_t>(start));
        return hit == std::u16string_view::npos ? -1 : static_cast<int>(hit);
    }
    // The two end units are tested first, so unitsEqual runs only where both fit, and just on the
    // n - 2 units between them; for n of 1 or 2 that middle is empty.
    const char16_t first = foldAscii(pattern[0]);
    const char16_t last = foldAscii(pattern[n - 1]);
    for (int p = start; p + n <= length; ++p) {
        if (foldAscii(text[p]) != first || foldAscii(text[p + n - 1]) != last) continue;
        if (unitsEqual(text.substr(p + 1, n - 2 > 0 ? n - 2 : 0), pattern.substr(1, n - 2 > 0 ? n - 2 : 0), false))
            return p;
    }
    return -1;
}

bool isSeparator(char16_t c, std::u16string_view separators) {
    return separators.find(c) != std::u16string_view::npos;
}

}  // namespace

qelString::qelString(const qelString& other) : qelObject(), buffer(other.buffer) {}

qelString::qelString(const char16_t* text) : buffer(viewOf(text)) {}

qelString::qelString(std::u16string_view text) : buffer(text) {}

qelString& qelString::assign(const qelString& other) {
    if (&other != this) buffer = other.buffer;
    return *this;
}

qelString& qelString::assignCStr(const char16_t* text) {
    buffer.assign(viewOf(text));
    return *this;
}

qelString& qelString::assignView(std::u16string_view text) {
    buffer.assign(text.data(), text.size());
    return *this;
}

// A NUL gives an empty text, so none is stored this way.
qelString& qelString::assignChar(char16_t c) {
    buffer.clear();
    if (c != 0) buffer.push_back(c);
    return *this;
}

void qelString::setText(const char16_t* text) { assignCStr(text); }

qelString& qelString::fill(char16_t c, int count) {
    buffer.clear();
    if (c != 0 && count > 0) buffer.assign(static_cast<size_t>(count), c);
    return *this;
}

qelString& qelString::appendCStr(const char16_t* text) {
    buffer.append(viewOf(text));
    return *this;
}

qelString concatStringString(const qelString& a, const qelString& b) { return qelString(a).append(b); }
qelString concatStringCStr(const qelString& a, const char16_t* b) { return qelString(a).appendCStr(b); }
qelString concatStringChar(const qelString& a, char16_t b) { return qelString(a).appendChar(b); }
qelString concatCStrString(const char16_t* a, const qelString& b) { return qelString(a).append(b); }
qelString concatCharString(char16_t a, const qelString& b) { return qelString::fromChar(a).append(b); }

const char16_t* qelString::cStr() const { return buffer.empty() ? u"" : buffer.c_str(); }

char16_t qelString::charAt(int i) const { return (i < 0 || i >= length()) ? 0 : buffer[i]; }

// An index outside the text is ignored here, just as charAt answers 0 for one.
void qelString::setCharAt(int i, char16_t c) {
    if (i >= 0 && i < length()) buffer[i] = c;
}

char16_t qelString::upperCharAt(int i) const { return (i < 0 || i >= length()) ? 0 : toUpperChar(buffer[i]); }

bool qelString::isDigitAt(int i) const { return i >= 0 && i < length() && isDigitChar(buffer[i]); }

bool qelString::isLetterOrDigitAt(int i) const { return i >= 0 && i < length() && isLetterOrDigitChar(buffer[i]); }

qelString& qelString::deleteCharAt(int i) {
    if (i >= 0 && i < length()) buffer.erase(static_cast<size_t>(i), 1);
    return *this;
}

// An index at or past the end appends; a negative one or a NUL changes nothing.
qelString& qelString::insertCharAt(int i, char16_t c) {
    if (c == 0 || i < 0) return *this;
    if (i >= length())
        buffer.push_back(c);
    else
        buffer.insert(buffer.begin() + i, c);
    return *this;
}

int qelString::compareCStr(const char16_t* text) const { return compareUnits(buffer, viewOf(text)); }

int qelString::compare(const qelString& other) const { return compareUnits(buffer, other.buffer); }

int qelString::compareNoCaseCStr(const char16_t* text) const { return compareFolded(buffer, viewOf(text)); }

int qelString::compareNoCase(const qelString& other) const { return compareFolded(buffer, other.buffer); }

bool qelString::equalsNoCase(const qelString& other) const { return unitsEqual(buffer, other.buffer, false); }

bool qelString::equalsNoCaseCStr(const char16_t* text) const { return unitsEqual(buffer, viewOf(text), false); }

int qelString::indexOfCStr(const char16_t* text, int start, bool caseSensitive) const {
    return find(buffer, viewOf(text), start, caseSensitive);
}

int qelString::indexOf(const qelString& text, int start, bool caseSensitive) const {
    return find(buffer, text.buffer, start, caseSensitive);
}

// The search goes on one unit after each hit, so overlapping hits count: "aa" in "aaa" is found at
// 0 and 1. An empty pattern gives none, which ends the loop at once.
int qelString::findAll(const char16_t* text, std::vector<int>& positions, bool caseSensitive) const {
    positions.clear();
    const std::u16string_view pattern = viewOf(text);
    for (int p = find(buffer, pattern, 0, caseSensitive); p >= 0; p = find(buffer, pattern, p + 1, caseSensitive))
        positions.push_back(p);
    return static_cast<int>(positions.size());
}

// An empty pattern is no match here, nor in endsWith and contains, unlike the standard library's
// starts_with.
bool qelString::startsWith(const char16_t* text, bool caseSensitive) const {
    const std::u16string_view pattern = viewOf(text);
    if (pattern.empty() || pattern.size() > buffer.size()) return false;
    return unitsEqual(std::u16string_view(buffer).substr(0, pattern.size()), pattern, caseSensitive);
}

bool qelString::startsWith(const qelString& text, bool caseSensitive) const {
    return startsWith(text.cStr(), caseSensitive);
}

bool qelString::endsWith(const char16_t* text, bool caseSensitive) const {
    const std::u16string_view pattern = viewOf(text);
    if (pattern.empty() || pattern.size() > buffer.size()) return false;
    return unitsEqual(std::u16string_view(buffer).substr(buffer.size() - pattern.size()), pattern, caseSensitive);
}

bool qelString::endsWith(const qelString& text, bool caseSensitive) const {
    return endsWith(text.cStr(), caseSensitive);
}

bool qelString::contains(const char16_t* text, bool caseSensitive) const {
    const std::u16string_view pattern = viewOf(text);
    if (pattern.empty() || pattern.size() > buffer.size()) return false;
    if (pattern.size() == buffer.size()) return unitsEqual(buffer, pattern, caseSensitive);
    return find(buffer, pattern, 0, caseSensitive) >= 0;
}

bool qelString::contains(const qelString& text, bool caseSensitive) const {
    return contains(text.cStr(), caseSensitive);
}

qelString& qelString::makeUpper() {
    // ASCII, as most texts are, without the call.
    for (char16_t& c : buffer)
        c = c < 128 ? (c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c) : toUpperChar(c);
    return *this;
}

qelString& qelString::makeLower() {
    for (char16_t& c : buffer)
        c = c < 128 ? (c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c) : toLowerChar(c);
    return *this;
}

// Lowers the whole text first, so "hELLO wORLD" becomes "Hello world".
qelString& qelString::capitalize() {
    if (buffer.empty()) return *this;
    makeLower();
    buffer[0] = toUpperChar(buffer[0]);
    return *this;
}

qelString qelString::left(int n) const {
    if (n < 1) return qelString();
    return qelString(std::u16string_view(buffer).substr(0, static_cast<size_t>(n)));
}

// A negative count, the default, takes all the rest. Comparing count with rest, instead of adding
// it to start, avoids an overflow. In "abcdef", start 4 and count 10 give "ef".
qelString qelString::mid(int start, int count) const {
    if (count == 0 || start < 0 || start >= length()) return qelString();
    const int rest = length() - start;
    const int take = (count < 0 || count > rest) ? rest : count;
    return qelString(std::u16string_view(buffer).substr(static_cast<size_t>(start), static_cast<size_t>(take)));
}

qelString qelString::right(int n) const {
    if (n < 1) return qelString();
    if (n >= length()) return *this;
    return qelString(std::u16string_view(buffer).substr(buffer.size() - static_cast<size_t>(n)));
}

// Only the space U+0020 is removed; tabs and line breaks stay.
qelString& qelString::trimLeft() {
    const size_t first = buffer.find_first_not_of(u' ');
    buffer.erase(0, first == std::u16string::npos ? buffer.size() : first);
    return *this;
}

qelString& qelString::trim() {
    const size_t last = buffer.find_last_not_of(u' ');
    buffer.erase(last == std::u16string::npos ? 0 : last + 1);
    return trimLeft();
}

// Never cuts: a text already as wide as width stays whole. "7" at width 3 with '0' becomes "007".
qelString& qelString::padLeft(int width, char16_t fill) {
    if (fill != 0 && width >= 1 && length() < width) buffer.insert(0, static_cast<size_t>(width - length()), fill);
    return *this;
}

qelString& qelString::padRight(int width, char16_t fill) {
    if (fill != 0 && width >= 1 && length() < width) buffer.append(static_cast<size_t>(width - length()), fill);
    return *this;
}

// Trims this text itself, then returns the rest as a new one. The second trim handles blanks
// behind the zeros: " 00 12" gives "12", while "000" gives an empty text.
qelString qelString::stripLeadingZeros() {
    trim();
    const size_t first = buffer.find_first_not_of(u'0');
    qelString rest(std::u16string_view(buffer).substr(first == std::u16string::npos ? buffer.size() : first));
    return rest.trim();
}

// Ignores case throughout and leaves the text alone when either pointer is null or find is empty;
// an empty with deletes the hits.
qelString& qelString::replaceAll(const char16_t* find, const char16_t* with, bool) {
    if (!find || !with) return *this;
    const std::u16string_view pattern(find);
    const std::u16string_view replacement(with);
    const int n = static_cast<int>(pattern.size());
    if (n == 0 || n > length()) return *this;
    // A pattern as long as the text can match only as a whole, and the replacement is then not
    // searched again.
    if (n == length()) {
        if (unitsEqual(buffer, pattern, false)) buffer.assign(replacement);
        return *this;
    }
    // Text formed by a replacement is searched again, except when the replacement holds the
    // pattern itself: then the search goes on after it, or it would never end.
    const bool rescan = ::find(replacement, pattern, 0, false) < 0;
    // The parameter find hides the helper, hence ::find. Replacing "ab" by "b" in "aaab": the hit
    // at 2 gives "aab", the search from 1 gives "ab", and the search from 0 gives "b".
    int p = ::find(buffer, pattern, 0, false);
    while (p >= 0) {
        buffer.replace(static_cast<size_t>(p), static_cast<size_t>(n), replacement);
        // Nothing before p matched, so a new hit cannot start earlier than p - n + 1.
        const int next = rescan ? std::max(0, p - n + 1) : p + static_cast<int>(replacement.size());
        p = ::find(buffer, pattern, next, false);
    }
    return *this;
}

// Lays this text into the mask: '#' takes a digit and skips other input until one comes, '*' takes
// any unit, and other mask units stand as they are and use up no input. "1a234" under "##/##"
// gives "12/34". Slots left over become blanks, and input beyond the mask is dropped.
qelString& qelString::applyMask(qelString mask) {
    std::u16string result(mask.buffer);
    for (char16_t& c : result)
        if (c == u'#' || c == u'*') c = u' ';
    size_t i = 0;
    size_t j = 0;
    while (j < buffer.size() && i < mask.buffer.size()) {
        const char16_t slot = mask.buffer[i];
        if (slot == u'#') {
            if (isDigitChar(buffer[j])) result[i++] = buffer[j];
            ++j;
        } else if (slot == u'*') {
            result[i++] = buffer[j++];
        } else {
            ++i;
        }
    }
    buffer = std::move(result);
    return *this;
}

// separators is a set of single units, and a run of them counts as one break. With "," the text
// ",a,,b," gives "", "a" and "b": a leading break makes an empty first entry, a trailing one adds
// none.
void qelString::tokenize(std::vector<qelString>& out, const qelString& separators) const {
    out.clear();
    if (separators.isEmpty()) {
        out.push_back(*this);
        return;
    }
    const std::u16string_view text(buffer);
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (!isSeparator(text[i], separators.buffer)) {
            ++i;
            continue;
        }
        out.emplace_back(text.substr(start, i - start));
        while (i < text.size() && isSeparator(text[i], separators.buffer)) ++i;
        start = i;
    }
    if (start < text.size()) out.emplace_back(text.substr(start));
}

// Unlike in tokenize, separator is one whole pattern, matched without regard to ASCII case, and
// empty fields are kept: "a,b," split at "," gives "a", "b" and "". An empty text gives no field
// at all, unless separator is empty too.
void qelString::split(std::vector<qelString>& out, const qelString& separator) const {
    out.clear();
    if (separator.isEmpty()) {
        out.push_back(*this);
        return;
    }
    if (buffer.empty()) return;
    // Every hit, overlapping ones included, ends one field; the text after the last is the final one.
    const std::u16string_view pattern(separator.buffer);
    int hit = find(buffer, pattern, 0, false);
    if (hit < 0) {
        out.push_back(*this);
        return;
    }
    out.push_back(left(hit));
    const int n = separator.length();
    while (hit >= 0) {
        const int next = find(buffer, pattern, hit + 1, false);
        const int from = hit + n;
        const int to = next >= 0 ? next : length();
        // With overlapping hits the next one can start before from, and the field is then empty:
        // "aaa" split at "aa" gives three empty fields.
        out.emplace_back(to > from ? std::u16string_view(buffer).substr(from, to - from) : std::u16string_view());
        hit = next;
    }
}
