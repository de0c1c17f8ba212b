/*
 * Pins down how strings turn into numbers and back, how amounts are rounded, and how UTF-8 and
 * UTF-16 are converted. Most tests are tables of inputs with exact results, since the edges
 * matter: halves, signs of zero, overflow, NUL characters and malformed text. Number parsing is
 * also compared with strtod, and the longer conversion tests move one special character through
 * texts of many lengths to reach the boundaries between blocks.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/qelString.h"

namespace {

std::string utf8(const qelString& s) { return s.toUtf8(); }

TEST(qelStringConversionsTest, FromDoubleRoundsHalfAwayFromZero) {
    // Halves go away from zero by the decimal value: 2.675 gives "2.68" and -2.5 gives "-3". The
    // counts 9 and -1 both fall back to six decimals.
    struct Case {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {2.675, 2, "2.68"},   {-2.675, 2, "-2.68"}, {0.125, 2, "0.13"},       {1.005, 2, "1.01"},
        {-0.004, 2, "0.00"},  {3.14159, 0, "3"},    {2.5, 0, "3"},            {-2.5, 0, "-3"},
        {1.0, 9, "1.000000"}, {1.0, -1, "1.000000"}, {1234567.891, 2, "1234567.89"}, {0.0, 2, "0.00"},
        {1e20, 2, "100000000000000000000.00"}, {-1e-9, 2, "0.00"},
        // A negated zero amount and a value that rounds to zero show no sign.
        {-0.0, 2, "0.00"}, {-0.0, -1, "0.000000"}, {-0.4, 0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(qelString::fromDouble(c.value, c.decimals)), c.expected) << c.value;
}

TEST(qelStringConversionsTest, AssignPadsBeforeTheSign) {
    qelString s;
    EXPECT_EQ(utf8(s.assignInt(7, 3, u'0')), "007");
    // The width of 3 includes the minus sign, and the padding goes in front of it, hence "0-7" and
    // not "-07".
    EXPECT_EQ(utf8(s.assignInt(-7, 3, u'0')), "0-7");
    // The width is a minimum: longer numbers are not cut.
    EXPECT_EQ(utf8(s.assignLong(12345, 3, u'0')), "12345");
    EXPECT_EQ(utf8(s.assignDouble(2.5, 2, 7, u' ')), "   2.50");
    // Written as a subtraction because the positive literal 9223372036854775808 does not fit the
    // type.
    EXPECT_EQ(utf8(qelString::fromInt64(-9223372036854775807LL - 1)), "-9223372036854775808");
    EXPECT_EQ(utf8(qelString::fromLong(-5)), "-5");
    EXPECT_EQ(utf8(qelString::fromChar(u'x')), "x");
    EXPECT_EQ(qelString::fromChar(u'\0').length(), 0);
}

TEST(qelStringConversionsTest, TextToIntegers) {
    // Leading white space is skipped and reading stops at the first character that does not fit,
    // so "0x1A" gives 0 and "12.9" gives 12. Values out of range end at the nearest limit instead
    // of wrapping.
    struct Case {
        const char16_t* text;
        int expected;
    } cases[] = {
        {u" 42abc", 42}, {u"abc", 0},  {u"", 0},          {u"-17", -17},
        {u"+8", 8},      {u"\t\n 5", 5}, {u"99999999999", 2147483647}, {u"-99999999999", -2147483647 - 1},
        {u"0x1A", 0},    {u"12.9", 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qelString(c.text).toInt(), c.expected) << utf8(qelString(c.text));
        // toLong keeps to the same 32-bit limits as toInt, even where long is wider; toInt64 below
        // has the larger range.
        EXPECT_EQ(qelString(c.text).toLong(), c.expected);
    }
    EXPECT_EQ(qelString(u"99999999999").toInt64(), 99999999999LL);
    EXPECT_EQ(qelString(u"99999999999999999999").toInt64(), INT64_MAX);
    EXPECT_EQ(qelString(u"\u0663").toInt(), 0);  // only ASCII digits make numbers
}

TEST(qelStringConversionsTest, TextToDouble) {
    // The argument is the number of decimals to round to; -1 leaves the value as read.
    EXPECT_DOUBLE_EQ(qelString(u"10.005").toDouble(2), 10.01);
    EXPECT_DOUBLE_EQ(qelString(u"10.005").toDouble(-1), 10.005);
    EXPECT_DOUBLE_EQ(qelString(u" -3.5kg").toDouble(-1), -3.5);
    EXPECT_EQ(qelString(u"abc").toDouble(2), 0.0);
    EXPECT_EQ(qelString().toDouble(-1), 0.0);
}

// Every text reads as the very double strtod makes of its ASCII form (the
// sign of a zero included), from UTF-16 and from UTF-8 bytes alike: plain
// decimals of up to 15 digits and the texts beyond them.
TEST(qelStringConversionsTest, TextsReadAsStrtodReadsThem) {
    // The list has texts on both sides of 15 digits, such as "999999999999999" and
    // "1234567890123456". 9007199254740993 is 2^53 + 1, which no double holds exactly, so its
    // rounding must agree too. Hexadecimal, "inf" and "nan" are read because strtod reads them.
    const char* const texts[] = {
        "0", "-0", "-0.00", "+7", "12.50", "-12.50", "0.1", "0.3", "5.", ".5", "-.5", "100", "2.675",
        "123456789012345", "12345678.9012345", "0.000000000000001", "999999999999999", "1234567890123456",
        "0.1234567890123456", "9007199254740993", "1e3", "1E-2", " 5", "\t5", "5 ", "5x", "1.2.3", "-", "+", ".",
        "", "0x10", "inf", "nan", "--1", "+-1", "00000000000000012.5", "1,5",
    };
    for (const char* text : texts) {
        // strtod follows the process locale, so these expectations need one with a decimal point.
        // The locale test below therefore restores what it changes.
        const double expected = std::strtod(text, nullptr);
        const double read = qelString::fromUtf8(text).toDouble();
        const double fromBytes = qelString::numberOfUtf8(text);
        // Compares the bytes because == would take -0 for 0 and would not match a NaN with itself.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
        EXPECT_EQ(std::memcmp(&fromBytes, &expected, sizeof read), 0) << text;
    }
    // A text ends at a NUL; a character beyond ASCII stops the number.
    EXPECT_EQ(qelString(std::u16string_view(u"2.5\0" u"7", 5)).toDouble(), 2.5);
    // The literal is split so that the 7 does not become part of the octal escape. The length of 5
    // carries the view past the NUL, where reading must stop.
    EXPECT_EQ(qelString::numberOfUtf8(std::string_view("2.5\0" "7", 5)), 2.5);
    EXPECT_EQ(qelString::numberOfUtf8("2.5\xC2\xB0"), 2.5);
    EXPECT_EQ(qelString(u"2\u00B75").toDouble(), 2.0);
}

TEST(qelStringConversionsTest, NumbersIgnoreTheProcessLocale) {
    // Copied into a string because later setlocale calls may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The German locale writes a decimal comma. Where it is not installed, the numeric locale
    // becomes C.UTF-8, which keeps the point.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C.UTF-8");
    EXPECT_DOUBLE_EQ(qelString(u"1.25").toDouble(-1), 1.25);
    EXPECT_EQ(utf8(qelString::fromDouble(1.25, 2)), "1.25");
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(qelStringConversionsTest, RoundToDecimals) {
    EXPECT_EQ(roundToDecimals(2.675, 2), 2.68);
    EXPECT_EQ(roundToDecimals(-2.675, 2), -2.68);
    // Zero decimals leave the value as it is, unlike fromDouble, which turns 2.5 with 0 decimals
    // into "3".
    EXPECT_EQ(roundToDecimals(2.5, 0), 2.5);
    EXPECT_EQ(roundToDecimals(7.77, -1), 7.77);
    // Uses signbit because -0.0 == 0.0 holds, so a plain comparison would miss a leftover sign.
    EXPECT_FALSE(std::signbit(roundToDecimals(-0.004, 2)));
    EXPECT_FALSE(std::signbit(roundToDecimals(-0.0, 2)));
    EXPECT_TRUE(std::isnan(roundToDecimals(NAN, 2)));
    EXPECT_EQ(roundToDecimals(1e300, 2), 1e300);
    // A count far beyond the digits a double holds returns the value unchanged.
    EXPECT_EQ(roundToDecimals(1.23456789, 400), 1.23456789);
    EXPECT_EQ(roundToDecimals(0.123456789012, 10), 0.1234567890);
}

// Amounts round as they are written to 15 significant digits, whatever the
// binary double below or above them holds.
TEST(qelStringConversionsTest, RoundToDecimalsRoundsTheAmountAsWritten) {
    // The double nearest 0.575 lies slightly below it, yet it rounds to 0.58, and so do its direct
    // neighbours, since all of them read 0.575 at 15 digits. 0.57499999999999 differs within those
    // digits and goes down to 0.57.
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {0.575, 2, 0.58},
        {1.005, 2, 1.01},
        {4.485, 2, 4.49},
        {2.675, 2, 2.68},
        {-0.575, 2, -0.58},
        {-1.005, 2, -1.01},
        {-4.485, 2, -4.49},
        {-2.675, 2, -2.68},
        {5.75 * 0.1, 2, 0.58},  // a 10 % discount on 5.75
        {std::nextafter(0.575, 0.0), 2, 0.58},
        {std::nextafter(0.575, 1.0), 2, 0.58},
        {std::nextafter(-4.485, 0.0), 2, -4.49},
        {0.57499999999999, 2, 0.57},
        {0.57500000000001, 2, 0.58},
        {-4.48499999999999, 2, -4.48},
        {-4.48500000000001, 2, -4.49},
        {4.4849, 2, 4.48},
        {0.005, 2, 0.01},
        {0.0049999999, 2, 0.0},
        {0.0004, 2, 0.0},
        {999999.995, 2, 1000000.0},
        {6254.525, 2, 6254.53},
        {1.0005, 3, 1.001},
        {0.45, 1, 0.5},
        {12.34, 2, 12.34},
        {1e-300, 2, 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(roundToDecimals(c.value, c.decimals), c.expected) << c.value;
    // With 310 decimals the value is still within reach and must survive; with 2 decimals, in the
    // table, it becomes 0.
    EXPECT_EQ(roundToDecimals(1e-300, 310), 1e-300);
    EXPECT_EQ(roundToDecimals(INFINITY, 2), INFINITY);
}

TEST(qelStringConversionsTest, CharacterClasses) {
    EXPECT_TRUE(isLetterOrDigitChar(u'a'));
    EXPECT_TRUE(isLetterOrDigitChar(u'7'));
    EXPECT_TRUE(isLetterOrDigitChar(u'\u00e9'));
    EXPECT_FALSE(isLetterOrDigitChar(u'-'));
    // Half of a surrogate pair is no character by itself and so no letter.
    EXPECT_FALSE(isLetterOrDigitChar(u'\xD800'));
    EXPECT_TRUE(isDigitChar(u'0'));
    EXPECT_FALSE(isDigitChar(u'x'));
    EXPECT_TRUE(isPrintableChar(u' '));
    EXPECT_TRUE(isPrintableChar(u'\u00e9'));
    EXPECT_FALSE(isPrintableChar(u'\n'));
    EXPECT_EQ(toUpperChar(u'q'), u'Q');
    // Upper-casing covers letters beyond ASCII, and characters without an upper case come back
    // unchanged.
    EXPECT_EQ(toUpperChar(u'\u00e9'), u'\u00c9');
    EXPECT_EQ(toUpperChar(u'5'), u'5');
}

TEST(qelStringConversionsTest, Utf8RoundTrip) {
    // One character each of 1, 2, 3 and 4 UTF-8 bytes; the last takes two UTF-16 units.
    const std::u16string text = u"A\u00e9\u20ac\U0001F600z";
    const std::string bytes = wideToUtf8(text);
    EXPECT_EQ(bytes, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z");
    EXPECT_EQ(utf8ToWide(bytes), text);
    qelString s;
    s.assignUtf8(bytes);
    EXPECT_EQ(s.view(), text);
    // The old content shows that toUtf8 replaces the target, even when the string is empty.
    std::string out = "old";
    qelString().toUtf8(out);
    EXPECT_TRUE(out.empty());
    // The cast selects the pointer overload; a null pointer gives an empty string.
    EXPECT_EQ(utf8(qelString::fromUtf8(static_cast<const char*>(nullptr))), "");
    EXPECT_EQ(stringToUtf8(utf8ToString("K\xC3\xB6ln")), "K\xC3\xB6ln");
}

// Texts of every length to beyond two blocks of bytes, ASCII throughout or
// with a character beyond it at each place, widened into room that held
// the text before.
TEST(qelStringConversionsTest, Utf8OfEveryLengthComesBackWholeInKeptRoom) {
    // Not cleared between rounds, so each conversion has to set the length as well as the
    // characters. Nothing of a longer earlier text may remain.
    std::u16string room = u"the room's text before";
    for (size_t n = 0; n <= 40; ++n) {
        // When at equals n no position matches, which gives the round with ASCII throughout.
        for (size_t at = 0; at <= n; ++at) {
            std::u16string expected;
            std::string bytes;
            for (size_t k = 0; k < n; ++k) {
                const bool beyond = k == at;
                // Neighbouring positions get different letters, so a block copied to the wrong
                // place shows up.
                expected += beyond ? u'\u00e9' : static_cast<char16_t>(u'a' + k % 26);
                bytes += beyond ? std::string("\xC3\xA9") : std::string(1, static_cast<char>('a' + k % 26));
            }
            utf8ToWide(bytes, room);
            ASSERT_EQ(room, expected) << "length " << n << ", beyond ASCII at " << at;
        }
    }
}

TEST(qelStringConversionsTest, Utf8CarriesNulAndReplacesInvalidInput) {
    EXPECT_EQ(utf8ToWide(std::string("ab\0cd", 5)), std::u16string(u"ab\0cd", 5));
    EXPECT_EQ(wideToUtf8(std::u16string(u"ab\0cd", 5)), std::string("ab\0cd", 5));
    EXPECT_EQ(qelString::fromUtf8(std::string("ab\0cd", 5)).length(), 5);
    // A sequence that breaks off after a valid start gives one mark for all its bytes: E2 82
    // before 'x' becomes a single U+FFFD and the 'x' is kept. In the overlong, surrogate and
    // out-of-range cases each byte gets its own mark.
    struct Case {
        std::string bytes;
        std::u16string expected;
    } cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},                   // truncated sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE2\x82x", u"\uFFFD\uFFFDx"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToWide(c.bytes), c.expected);
    // EF BF BD is the UTF-8 form of U+FFFD, so a lone surrogate is replaced and not encoded as it
    // stands.
    EXPECT_EQ(wideToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
    EXPECT_EQ(wideToUtf8(std::u16string(u"\xDC00x")), "\xEF\xBF\xBDx");
}

TEST(qelStringConversionsTest, PathSeparator) {
    EXPECT_EQ(utf8(getPathSeparator()), "/");
    EXPECT_EQ(getPathSeparatorChar(), u'/');
}

}  // namespace

TEST(qelStringConversionsTest, UnpairedSurrogatesBecomeReplacementCharacters) {
    // Literals are split after an escape where a hexadecimal digit such as 'b' follows, as it
    // would otherwise be read as part of the escape. In D83D D83D DE00 the first unit is alone and
    // replaced, while the second forms a pair with the third.
    struct Case {
        std::u16string units;
        std::u16string wellFormed;
        std::string utf8;
    } cases[] = {
        {u"a\xD800" u"b", u"a\uFFFD" u"b", "a\xEF\xBF\xBD" "b"},
        {u"\xDC00\xD800", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {u"\xD83D\xD83D\xDE00", u"\uFFFD\U0001F600", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {u"x\xDBFF", u"x\uFFFD", "x\xEF\xBF\xBD"},
        {u"\U0001F600", u"\U0001F600", "\xF0\x9F\x98\x80"},
        // Longer texts, told eight units at a step: a lone half first, inside
        // and last, in a last step that overlaps the one before, the units
        // next to the surrogates, a pair across steps.
        {u"\xDC00" u"bcdefgh", u"\uFFFD" u"bcdefgh", "\xEF\xBF\xBD" "bcdefgh"},
        {u"ab\xD800" u"cdefg", u"ab\uFFFD" u"cdefg", "ab\xEF\xBF\xBD" "cdefg"},
        {u"abcdefg\xDFFF", u"abcdefg\uFFFD", "abcdefg\xEF\xBF\xBD"},
        {u"\xD7FF\xE000\xFFFF" u"abcd", u"\xD7FF\xE000\xFFFF" u"abcd", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF" "abcd"},
        {u"abc\xD83D\xDE00" u"xyz", u"abc\U0001F600" u"xyz", "abc\xF0\x9F\x98\x80" "xyz"},
        {u"abcd\xD7FF" u"x\xDBFF", u"abcd\xD7FF" u"x\uFFFD", "abcd\xED\x9F\xBF" "x\xEF\xBF\xBD"},
        {u"abcdefghi\xDC00", u"abcdefghi\uFFFD", "abcdefghi\xEF\xBF\xBD"},
        {u"abcdefg\xD83D\xDE00" u"hijklmn", u"abcdefg\U0001F600" u"hijklmn", "abcdefg\xF0\x9F\x98\x80" "hijklmn"},
        {u"\xD7FF\xE000" u"abcdefghijklmnopq", u"\xD7FF\xE000" u"abcdefghijklmnopq",
         "\xED\x9F\xBF\xEE\x80\x80" "abcdefghijklmnopq"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wellFormedUtf16(c.units), c.wellFormed);
        EXPECT_EQ(wideToUtf8(c.units), c.utf8);
        // The way back gives the well-formed text, not the original units: a replaced surrogate
        // cannot be recovered.
        EXPECT_EQ(utf8ToWide(wideToUtf8(c.units)), c.wellFormed);
    }
}

TEST(qelStringConversionsTest, AnUnpairedSurrogateIsFoundAnywhereInALongerText) {
    // Longer texts are looked through a block of units at a time: a lone
    // surrogate is found at every place of texts that end on a block and
    // texts that do not, and units just outside the range are left alone.
    for (size_t length = 1; length <= 26; ++length) {
        // D7FF is the last unit below the surrogates and E000, used as filler below, the first
        // above them. A range check that is off by one at either end would change these texts.
        const std::u16string plain(length, u'\xD7FF');
        EXPECT_EQ(wellFormedUtf16(plain), plain) << length;
        for (size_t at = 0; at < length; ++at) {
            // The first and the last surrogate. Their neighbours here are all E000, so neither can
            // form a pair and both must be replaced.
            for (const char16_t lone : {u'\xD800', u'\xDFFF'}) {
                std::u16string units(length, u'\xE000');
                units[at] = lone;
                std::u16string expected(length, u'\xE000');
                expected[at] = u'\xFFFD';
                EXPECT_EQ(wellFormedUtf16(units), expected) << length << " at " << at;
            }
        }
    }
}
