/*
 * Checks qelString from construction through searching, slicing, replacing and splitting to
 * printf-like formatting. Expectations compare text after converting it with the utf8 helpers, so
 * results are checked and printed as UTF-8 bytes. Tests with many inputs keep them in a local
 * table of rows and run one loop over it. Several tests chain calls or read the object again
 * afterwards, because the methods under test differ in whether they change the string itself,
 * return a separate result, or do both. No state is shared between tests, so they can run in any
 * order.
 */
#include "foundation/qelString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string utf8(const qelString& s) { return s.toUtf8(); }

// Converts element by element, so a whole token list can be compared with one vector literal,
// including its length and its empty entries.
std::vector<std::string> utf8(const std::vector<qelString>& list) {
    std::vector<std::string> out;
    for (const qelString& s : list) out.push_back(s.toUtf8());
    return out;
}

TEST(qelStringTest, EmptyStringHandsOutSharedEmptyText) {
    const qelString a;
    // The cast gives the null a definite pointer type. A string built this way must return the
    // very same non-null pointer from cStr as a default one, so callers can read the terminator
    // without testing for null first.
    const qelString b(static_cast<const char16_t*>(nullptr));
    EXPECT_EQ(a.length(), 0);
    ASSERT_NE(a.cStr(), nullptr);
    EXPECT_EQ(a.cStr(), b.cStr());
    EXPECT_EQ(a.cStr()[0], u'\0');
}

TEST(qelStringTest, CopiesAreIndependent) {
    qelString a(u"abc");
    qelString b(a);
    // b is changed first and a second, so text shared between the two would show up in one of the
    // next two checks.
    b.setCharAt(0, u'x');
    a += u"d";
    EXPECT_EQ(utf8(a), "abcd");
    EXPECT_EQ(utf8(b), "xbc");
    b = a;
    EXPECT_EQ(utf8(b), "abcd");
    // Assigning a NUL character empties the string; it does not produce a one-character string
    // holding NUL. A null pointer has the same effect.
    b = u'\0';
    EXPECT_EQ(b.length(), 0);
    b = static_cast<const char16_t*>(nullptr);
    EXPECT_EQ(b.length(), 0);
}

TEST(qelStringTest, AppendAndConcatenationIgnoreNullAndNul) {
    qelString s(u"a");
    // The chain works because each append returns the string it changed. Null, NUL and an empty
    // string add nothing, which leaves "a" followed by "b".
    s.appendCStr(nullptr).appendChar(u'\0').append(qelString()).appendChar(u'b');
    EXPECT_EQ(utf8(s), "ab");
    // The operators build new strings: s is still "ab" in the lines that follow, whichever side
    // the other operand stands on.
    EXPECT_EQ(utf8(s + u'c'), "abc");
    EXPECT_EQ(utf8(u'c' + s), "cab");
    EXPECT_EQ(utf8(u"x" + s + u"y"), "xaby");
    EXPECT_EQ(utf8(concatCStrString(nullptr, s)), "ab");
    EXPECT_EQ(utf8(concatStringChar(s, u'\0')), "ab");
    EXPECT_EQ(utf8(qelString().fill(u'-', 3)), "---");
    // A count of 0 empties a string that held "x", so fill replaces the old text and does not
    // append to it.
    EXPECT_EQ(qelString(u"x").fill(u'-', 0).length(), 0);
}

// Index 3 is the first one past "abc" and -1 the last one before it. Reads there give 0, while
// writes and deletions leave the text as it was, so callers may probe one step too far without a
// bounds check.
TEST(qelStringTest, AccessOutOfRangeIsNeutral) {
    qelString s(u"abc");
    EXPECT_EQ(s.charAt(-1), 0);
    EXPECT_EQ(s.charAt(3), 0);
    EXPECT_EQ(s.codeAt(1), 'b');
    EXPECT_EQ(s.upperCharAt(1), u'B');
    EXPECT_EQ(s.upperCharAt(5), 0);
    s.setCharAt(3, u'x');
    s.setCharAt(-1, u'x');
    s.deleteCharAt(3).deleteCharAt(-1);
    EXPECT_EQ(utf8(s), "abc");
    EXPECT_TRUE(qelString(u"a1").isDigitAt(1));
    EXPECT_FALSE(qelString(u"a1").isDigitAt(0));
    EXPECT_FALSE(qelString(u"a1").isLetterOrDigitAt(2));
    // A letter outside ASCII counts as a letter here, unlike in the case folding of equalsNoCase,
    // which leaves such letters alone.
    EXPECT_TRUE(qelString(u"é").isLetterOrDigitAt(0));
}

TEST(qelStringTest, InsertAndDelete) {
    qelString s(u"ac");
    // Traced from "ac": b at 1 gives "abc", and d at 9, past the end, is appended to give "abcd".
    // The NUL and the negative index change nothing, so an index that is too large and one that is
    // negative are treated differently.
    s.insertCharAt(1, u'b').insertCharAt(9, u'd').insertCharAt(0, u'\0').insertCharAt(-1, u'z');
    EXPECT_EQ(utf8(s), "abcd");
    s.deleteCharAt(0);
    EXPECT_EQ(utf8(s), "bcd");
}

// The table demands exactly -1, 0 or 1, not just a sign. Null equals empty, and a prefix sorts
// before the longer text. Order follows the character codes, not a dictionary: é (233) comes after
// z (122), and B (66) comes before a (97).
TEST(qelStringTest, CompareRules) {
    struct Case {
        const char16_t* self;
        const char16_t* other;
        int expected;
    } cases[] = {
        {u"x", nullptr, 1}, {u"x", u"", 1}, {u"", nullptr, 0}, {u"", u"x", -1},
        {u"ab", u"abc", -1}, {u"abc", u"ab", 1}, {u"abc", u"abc", 0}, {u"\u00e9", u"z", 1},
        {u"B", u"a", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qelString(c.self).compareCStr(c.other), c.expected) << utf8(qelString(c.self));
        // Rows with a null exercise only the pointer form; for the others both forms must agree.
        if (c.other) {
            EXPECT_EQ(qelString(c.self).compare(qelString(c.other)), c.expected);
        }
    }
    // Here B sorts after a, the reverse of the last table row, because case is folded before the
    // characters are compared.
    EXPECT_EQ(qelString(u"ABC").compareNoCaseCStr(u"abc"), 0);
    EXPECT_GT(qelString(u"B").compareNoCaseCStr(u"a"), 0);
    EXPECT_LT(qelString(u"ab").compareNoCase(qelString(u"ABC")), 0);
    EXPECT_EQ(qelString().compareNoCaseCStr(nullptr), 0);
    EXPECT_EQ(qelString().compareNoCaseCStr(u"a"), -1);
}

TEST(qelStringTest, EqualsNoCaseFoldsOnlyAsciiLetters) {
    EXPECT_TRUE(qelString(u"ABC").equalsNoCase(qelString(u"abc")));
    EXPECT_TRUE(qelString().equalsNoCase(qelString()));
    EXPECT_TRUE(qelString().equalsNoCaseCStr(nullptr));
    EXPECT_FALSE(qelString(u"a").equalsNoCaseCStr(nullptr));
    // Only A to Z fold in this comparison, so É and é differ, although makeUpper and makeLower do
    // convert between them.
    EXPECT_FALSE(qelString(u"\u00c9").equalsNoCaseCStr(u"\u00e9"));
    EXPECT_FALSE(qelString(u"ab").equalsNoCaseCStr(u"abc"));
}

TEST(qelStringTest, Search) {
    const qelString s(u"abc");
    // The last argument asks for an exact-case match when true. A negative start counts as 0, so
    // the search from -5 still finds b at 1.
    EXPECT_EQ(s.indexOfCStr(u"b", -5, true), 1);
    EXPECT_EQ(s.indexOfCStr(u"abcd", 0, true), -1);
    EXPECT_EQ(s.indexOfCStr(u"B", 0, true), -1);
    EXPECT_EQ(s.indexOfCStr(u"B", 0, false), 1);
    EXPECT_EQ(s.indexOfCStr(u"BC", 0, false), 1);
    // An empty or null pattern is reported as not found, not as a match at the start position.
    EXPECT_EQ(s.indexOfCStr(u"", 0, true), -1);
    EXPECT_EQ(s.indexOfCStr(nullptr, 0, true), -1);
    EXPECT_EQ(s.indexOfCStr(u"c", 3, true), -1);
    EXPECT_EQ(s.indexOfCStr(u"a", 1, true), -1);
    EXPECT_EQ(qelString(u"abcabc").indexOf(qelString(u"abc"), 1, true), 3);

    // The leftover 99 proves that findAll clears the list before filling it. Matches may overlap:
    // ignoring case, "aa" occurs in "aAaa" at 0, 1 and 2, because the search moves on by one
    // character after a hit. With exact case only position 2 remains.
    std::vector<int> hits{99};
    EXPECT_EQ(qelString(u"aAaa").findAll(u"aa", hits, false), 3);
    EXPECT_EQ(hits, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(qelString(u"aAaa").findAll(u"aa", hits, true), 1);
    EXPECT_EQ(hits, (std::vector<int>{2}));
    EXPECT_EQ(qelString(u"abc").findAll(nullptr, hits, true), 0);
    EXPECT_TRUE(hits.empty());
}

TEST(qelStringTest, StartsEndsContains) {
    const qelString s(u"Hello");
    EXPECT_TRUE(s.startsWith(u"He", true));
    EXPECT_FALSE(s.startsWith(u"he", true));
    EXPECT_TRUE(s.startsWith(u"he", false));
    EXPECT_TRUE(s.startsWith(u"HELLO", false));
    EXPECT_FALSE(s.startsWith(u"Hello!", false));
    // An empty or null pattern matches nothing here, in contrast to std::string conventions, where
    // an empty prefix fits any text. Callers must not rely on it as a wildcard.
    EXPECT_FALSE(s.startsWith(u"", false));
    EXPECT_TRUE(s.endsWith(u"LO", false));
    EXPECT_FALSE(s.endsWith(u"LO", true));
    EXPECT_FALSE(s.endsWith(nullptr, true));
    EXPECT_TRUE(s.contains(u"ell", true));
    EXPECT_TRUE(s.contains(u"hello", false));
    EXPECT_FALSE(s.contains(u"hello", true));
    EXPECT_FALSE(s.contains(u"Hello world", false));
    EXPECT_FALSE(s.contains(u"", false));
}

TEST(qelStringTest, CaseChanges) {
    // These conversions go beyond ASCII: é (C3 A9 in UTF-8) becomes É (C3 89), and back in the
    // next line.
    EXPECT_EQ(utf8(qelString(u"abc\u00e9").makeUpper()), "ABC\xC3\x89");
    EXPECT_EQ(utf8(qelString(u"ABC\u00c9").makeLower()), "abc\xC3\xA9");
    // Only the first character of the whole text is raised and the rest is lowered, so the second
    // word starts with a small letter.
    EXPECT_EQ(utf8(qelString(u"hELLO wORLD").capitalize()), "Hello world");
    EXPECT_EQ(qelString().capitalize().length(), 0);
}

// For mid, a count of -1 means up to the end, and a count that is too large is cut to what is
// left: mid(4, 99) of "abcdef" gives "ef". A negative start gives an empty string and is not moved
// to 0, unlike the start position in indexOfCStr.
TEST(qelStringTest, LeftMidRight) {
    const qelString s(u"abcdef");
    struct Case {
        qelString got;
        const char* expected;
    } cases[] = {
        {s.mid(2, -1), "cdef"}, {s.mid(0, -1), "abcdef"}, {s.mid(6, 1), ""},     {s.mid(-1, 2), ""},
        {s.mid(2, 0), ""},      {s.mid(4, 99), "ef"},     {s.mid(1, 2), "bc"},   {s.left(0), ""},
        {s.right(0), ""},       {s.left(99), "abcdef"},   {s.right(99), "abcdef"}, {s.left(2), "ab"},
        {s.right(2), "ef"},     {qelString().mid(0, 1), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(c.got), c.expected);
}

// Only the space character is trimmed. A tab or line end also shields what lies behind it: " \r\n"
// loses its leading space and keeps the rest.
TEST(qelStringTest, TrimKeepsTabsAndLineEnds) {
    EXPECT_EQ(utf8(qelString(u"\tx ").trim()), "\tx");
    EXPECT_EQ(utf8(qelString(u"  a b  ").trim()), "a b");
    EXPECT_EQ(utf8(qelString(u"  a ").trimLeft()), "a ");
    EXPECT_EQ(qelString(u"    ").trim().length(), 0);
    EXPECT_EQ(utf8(qelString(u" \r\n").trim()), "\r\n");
}

TEST(qelStringTest, Padding) {
    EXPECT_EQ(utf8(qelString(u"42").padLeft(5, u'0')), "00042");
    // The width is a minimum: longer text is returned whole and is not cut down to 5 characters.
    EXPECT_EQ(utf8(qelString(u"123456").padLeft(5, u'0')), "123456");
    EXPECT_EQ(utf8(qelString(u"42").padRight(4, u'.')), "42..");
    EXPECT_EQ(utf8(qelString(u"42").padRight(4, u'\0')), "42");
    EXPECT_EQ(utf8(qelString(u"42").padLeft(-1, u'0')), "42");
}

// The call has two effects: it trims the spaces of the string itself, so " 00120 " becomes
// "00120", and it returns a copy without the zeros, "120".
TEST(qelStringTest, StripLeadingZerosTrimsBothCopies) {
    qelString s(u" 00120 ");
    EXPECT_EQ(utf8(s.stripLeadingZeros()), "120");
    EXPECT_EQ(utf8(s), "00120");
    // Text made only of zeros comes back empty, not as a single "0". In the next line, removing
    // the zeros of "00 7" uncovers a space, which is trimmed as well.
    EXPECT_EQ(qelString(u"000").stripLeadingZeros().length(), 0);
    EXPECT_EQ(utf8(qelString(u"00 7").stripLeadingZeros()), "7");
}

// The first row shows that replaced text is looked at again: one pass over "aaaa" would leave
// "aa", yet "a" is expected. A replacement that contains the pattern, such as a doubled quote,
// must be applied once per match, or the work would not end. A null replacement leaves the text
// alone, whereas an empty one deletes the matches.
TEST(qelStringTest, ReplaceAll) {
    struct Case {
        const char16_t* text;
        const char16_t* find;
        const char16_t* with;
        const char* expected;
    } cases[] = {
        {u"aaaa", u"aa", u"a", "a"},
        {u"abc", u"ABC", u"x", "x"},
        {u"abc", u"abd", u"x", "abc"},
        {u"abc", u"abcd", u"x", "abc"},
        {u"abc", u"", u"x", "abc"},
        {u"abc", nullptr, u"x", "abc"},
        {u"abc", u"b", nullptr, "abc"},
        {u"a-b-C", u"-", u"", "abC"},
        {u"It's Bob's", u"'", u"''", "It''s Bob''s"},  // the replacement holds the pattern
        {u"xAx", u"a", u"aa", "xaax"},
        {u"Path/To/File", u"/", u" ", "Path To File"},
        {u"aXbxc", u"x", u"-", "a-b-c"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(qelString(c.text).replaceAll(c.find, c.with, false)), c.expected);
}

TEST(qelStringTest, ApplyMask) {
    // Each # is a place for a digit, and the other characters of this mask are copied as they
    // stand. Places left without input become spaces, so the result keeps the length of the mask.
    const qelString phone(u"(###) ###-####");
    EXPECT_EQ(utf8(qelString(u"5551234567").applyMask(phone)), "(555) 123-4567");
    EXPECT_EQ(utf8(qelString(u"555").applyMask(phone)), "(555)    -    ");
    // The dash in the input cannot fill a digit place and is passed over: 1 and 2 land in the
    // second group, and its third place stays blank.
    EXPECT_EQ(utf8(qelString(u"555-12").applyMask(phone)), "(555) 12 -    ");
    EXPECT_EQ(utf8(qelString(u"ab12").applyMask(qelString(u"**-##"))), "ab-12");
    EXPECT_EQ(qelString(u"123").applyMask(qelString()).length(), 0);
}

// Each character of the delimiter string separates on its own, and a run of separators counts as
// one. A leading separator still yields an empty first token, but a trailing one yields nothing,
// so ",a,,b," gives three tokens. The list is emptied first, as the vanished "old" shows.
TEST(qelStringTest, Tokenize) {
    std::vector<qelString> out{qelString(u"old")};
    qelString(u",a,,b,").tokenize(out, qelString(u","));
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"", "a", "b"}));
    qelString(u"a  b").tokenize(out, qelString(u" "));
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"a", "b"}));
    qelString(u"a;b,c").tokenize(out, qelString(u",;"));
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"a", "b", "c"}));
    qelString().tokenize(out, qelString(u","));
    EXPECT_TRUE(out.empty());
    // Without delimiters the whole text is a single token, even when it is empty, while empty text
    // with a delimiter gives no tokens.
    qelString().tokenize(out, qelString());
    EXPECT_EQ(utf8(out), (std::vector<std::string>{""}));
    qelString(u"a,b").tokenize(out, qelString());
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"a,b"}));
}

// Unlike tokenize, split keeps the empty piece between two neighbouring delimiters and after a
// trailing one, so positions in the list match columns in the text.
TEST(qelStringTest, Split) {
    std::vector<qelString> out;
    qelString(u"a  b").split(out, qelString(u" "));
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"a", "", "b"}));
    qelString(u"a,,b").split(out, qelString(u","));
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"a", "", "b"}));
    qelString(u"a,").split(out, qelString(u","));
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"a", ""}));
    qelString(u",a").split(out, qelString(u","));
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"", "a"}));
    // The delimiter is matched as a whole string and without regard to case, so both AND and and
    // divide the text.
    qelString(u"1AND2and3").split(out, qelString(u"and"));
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"1", "2", "3"}));
    qelString(u"abc").split(out, qelString(u";"));
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"abc"}));
    qelString().split(out, qelString(u","));
    EXPECT_TRUE(out.empty());
    qelString(u"a,b").split(out, qelString());
    EXPECT_EQ(utf8(out), (std::vector<std::string>{"a,b"}));
}

// Rounding differs from the usual printf: halves go away from zero (2.5 gives 3, -2.5 gives -3),
// and 2.675 gives 2.68 although the nearest double lies slightly below it. A result that rounds to
// zero loses its minus sign, so -0.001 prints as 0.00.
TEST(qelStringTest, FormatDirectives) {
    const qelString name(u"Zo\u00eb");
    // The rows pass qelString, wide and narrow text and std::string to the same %s, so the
    // argument's own type decides how it is read; narrow text is taken as UTF-8.
    struct Case {
        qelString got;
        const char* expected;
    } cases[] = {
        {qelString().format(u"%s has %d items", name, 3), "Zo\xC3\xAB has 3 items"},
        {qelString().format(u"%s|%s|%s", u"wide", "narrow \xE2\x82\xAC", std::string("std")), "wide|narrow \xE2\x82\xAC|std"},
        {qelString().format(u"%5d|%-5d|%05d|%+d", 42, 42, 42, 42), "   42|42   |00042|+42"},
        {qelString().format(u"%i %u %x %X", -7, -1, 255, 255), "-7 4294967295 ff FF"},
        {qelString().format(u"%ld %lld %I64d", 123456789L, -9000000000LL, int64_t(1) << 40),
         "123456789 -9000000000 1099511627776"},
        {qelString().format(u"%.2f|%0.02f|%8.3f|%f", 2.675, 1.5, 3.14159, 1.0), "2.68|1.50|   3.142|1.000000"},
        {qelString().format(u"%.0f %.0f %.0f", 2.5, -2.5, 0.5), "3 -3 1"},
        {qelString().format(u"%.2f", -0.001), "0.00"},
        {qelString().format(u"%c%c%c", u'a', 'b', 0x20AC), "ab\xE2\x82\xAC"},
        {qelString().format(u"100%% %s", u"sure"), "100% sure"},
        {qelString().format(u"[%6s][%-6s][%.2s]", u"ab", u"ab", u"abcdef"), "[    ab][ab    ][ab]"},
        {qelString().format(u"%*d|%.*f", 4, 7, 1, 2.25), "   7|2.3"},
        {qelString().format(u"%s", static_cast<const char16_t*>(nullptr)), "(null)"},
        {qelString().format(u"%d", true), "1"},
        {qelString().format(u"%04d%02d%02d", 2024, 2, 9), "20240209"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(c.got), c.expected);
}

TEST(qelStringTest, FormatMismatchedOrMissingArgumentsStayDefined) {
    // A directive without an argument stays in the output as written.
    EXPECT_EQ(utf8(qelString().format(u"%d and %d", 1)), "1 and %d");
    EXPECT_EQ(utf8(qelString().format(u"%s", 42)), "42");
    // When directive and argument disagree, the value is converted or printed in its own form:
    // text under %d appears as text, and 2.9 is cut to 2.
    EXPECT_EQ(utf8(qelString().format(u"%d", u"text")), "text");
    EXPECT_EQ(utf8(qelString().format(u"%d", 2.9)), "2");
    EXPECT_EQ(utf8(qelString().format(u"%.1f", 3)), "3.0");
    // %n writes nothing to memory or to the output but uses up its argument, which is why %d
    // receives the 6.
    EXPECT_EQ(utf8(qelString().format(u"%n%d", 5, 6)), "6");
    EXPECT_EQ(utf8(qelString().format(u"%q|%")), "%q|%");
    // The value keeps the width of its own type: a short of -1 gives 65535, whereas an int of -1
    // gives 4294967295 in the table above.
    EXPECT_EQ(utf8(qelString().format(u"%u", static_cast<short>(-1))), "65535");
}

TEST(qelStringTest, FormatKeepsTextForNullOrEmptyFormat) {
    qelString s(u"keep");
    s.format(nullptr);
    EXPECT_EQ(utf8(s), "keep");
    s.format(u"");
    EXPECT_EQ(utf8(s), "keep");
}

// Arguments, and even the format itself, may point into the string being written. The result must
// therefore be complete before the old text is replaced; otherwise s.cStr() would be read after it
// had changed.
TEST(qelStringTest, FormatMayReadFromTheStringItWrites) {
    qelString s(u"abc");
    s.format(u"[%s|%s]", s, s.cStr());
    EXPECT_EQ(utf8(s), "[abc|abc]");
    qelString pattern(u"%d%%");
    pattern.format(pattern, 50);
    EXPECT_EQ(utf8(pattern), "50%");
}

TEST(qelStringTest, FormatIsCutAtItsLimit) {
    const qelString big = qelString().fill(u'x', 9000);
    qelString s;
    // Two copies of 9000 characters make 18000, so the text is cut; the field width in the next
    // format has to obey the same limit.
    s.format(u"%s%s", big, big);
    EXPECT_EQ(s.length(), qelString::formatLimit);
    s.format(u"%9999d", 1);
    EXPECT_EQ(s.length(), qelString::formatLimit);
    // A surrogate pair is never cut in half.
    const qelString pairs = qelString().fill(u'y', qelString::formatLimit - 1) + u"\U0001F600";
    // The emoji takes two char16_t units, the first of which would just fit at the limit. Keeping
    // it would leave half a character, so the result ends one unit short.
    s.format(u"%s", pairs);
    EXPECT_EQ(s.length(), qelString::formatLimit - 1);
}

TEST(qelStringTest, FormatToBufferStaysInsideTheBuffer) {
    char16_t buffer[6];
    // The full text "12-abcdef" needs nine units plus a terminator. Six units hold five characters
    // and the terminator, and the returned count leaves the terminator out.
    EXPECT_EQ(formatToBuffer(buffer, 6, u"%d-%s", 12, u"abcdef"), 5);
    EXPECT_EQ(std::u16string(buffer), u"12-ab");
    EXPECT_EQ(formatToBuffer(buffer, 0, u"%d", 1), 0);
}

TEST(qelStringTest, EqualityAndOrderingForContainers) {
    EXPECT_TRUE(qelString(u"a") == qelString(u"a"));
    EXPECT_FALSE(qelString(u"a") == qelString(u"A"));
    EXPECT_TRUE(qelString(u"a") == u"a");
    EXPECT_TRUE(qelString(u"a") < qelString(u"b"));
    // Equal text in separate objects must hash alike, or lookups in unordered containers would
    // miss existing keys.
    EXPECT_EQ(std::hash<qelString>()(qelString(u"k")), std::hash<qelString>()(qelString(u"k")));
}

// equals with a pointer asks whether both are the same object, so two strings reading "same"
// differ. Code that wants to compare text needs == or compare.
TEST(qelStringTest, IdentityEqualsIsNotTextEquality) {
    qelString a(u"same");
    qelString b(u"same");
    EXPECT_TRUE(a.equals(&a));
    EXPECT_FALSE(a.equals(&b));
    EXPECT_TRUE(a.isSameObject(&a));
    EXPECT_FALSE(a.isSameObject(&b));
}

}  // namespace
