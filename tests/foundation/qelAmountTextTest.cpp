/*
 * Checks how typed amounts are turned into numbers: a text is either read to its end or refused
 * with a reason. Tables of cases go through one helper, which also makes sure that a refusal
 * leaves the caller's value alone. The style, made of a currency sign and a thousands separator,
 * is passed in or taken from a setting shared by the process, which the test that changes it puts
 * back. Whole numbers follow stricter rules of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/qelAmountText.h"

namespace {

struct Case {
    const char16_t* text;
    bool read;
    double value;           // when read
    const char* reasonPart;  // when refused
};

// Reads each text in the given style and checks the value or the refusal.
void check(const Case* cases, size_t count, const qelAmountStyle& style) {
    for (size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        const std::string shown = qelString(c.text).toUtf8();
        // A value that no case expects, so any write during a refusal shows.
        double value = -99.0;
        qelString reason;
        const bool read = qelAmountText::read(c.text, style, value, reason);
        // ASSERT leaves only this helper: the remaining cases of the table are skipped, but the
        // calling test goes on.
        ASSERT_EQ(read, c.read) << shown << ": " << reason.toUtf8();
        if (read) {
            EXPECT_DOUBLE_EQ(value, c.value) << shown;
        } else {
            EXPECT_EQ(value, -99.0) << shown << ": a refused value changes nothing";
            // Only a part of the reason is compared, so a case can name just the words that matter
            // to it.
            EXPECT_NE(reason.toUtf8().find(c.reasonPart), std::string::npos) << shown << ": " << reason.toUtf8();
        }
    }
}

TEST(qelAmountTextTest, AnAmountIsReadWholeOrRefused) {
    // The limit applies to the value and not to the way it is typed: 0.001e16 is 10000000000000,
    // which has 14 digits before the point and is refused like the plain form. Digits beyond the
    // precision of a double are accepted, so 0.99999999999999999999 reads as 1. 1e-400 is refused
    // because a value that is not zero would turn into zero, while 0.000e-400 really is zero. An
    // exponent cannot follow grouped digits, so "1,234e3" stops at "e3".
    const Case cases[] = {
        {u"12.50", true, 12.5, ""},
        {u"  7 ", true, 7.0, ""},
        {u"1,234.50", true, 1234.5, ""},
        {u"1,234,567", true, 1234567.0, ""},
        {u"$5.00", true, 5.0, ""},
        {u"$ 1,200", true, 1200.0, ""},
        {u"-$5.25", true, -5.25, ""},
        {u"$-5.25", true, -5.25, ""},
        {u"5.00$", true, 5.0, ""},
        {u"+3", true, 3.0, ""},
        {u".5", true, 0.5, ""},
        {u"5.", true, 5.0, ""},
        {u"1.5e3", true, 1500.0, ""},
        {u"0.00001", true, 0.00001, ""},
        {u"12.50abc", false, 0, "\"abc\" follows the number"},
        {u"n/a", false, 0, "\"n/a\" is not an amount"},
        {u"", false, 0, "no amount was given"},
        {u"   ", false, 0, "no amount was given"},
        {u"$", false, 0, "is not an amount"},
        {u"-", false, 0, "is not an amount"},
        {u"12 34", false, 0, "\"34\" follows the number"},
        {u"1,5", false, 0, "separates groups of three digits only"},
        {u"1234,567", false, 0, "separates groups of three digits only"},
        {u"1,23,456", false, 0, "separates groups of three digits only"},
        {u"12,", false, 0, "separates groups of three digits only"},
        {u"1,234e3", false, 0, "\"e3\" follows the number"},
        {u"\u20ac5.00", false, 0, "is not an amount"},
        {u"$5$", false, 0, "\"$\" follows the number"},
        {u"--5", false, 0, "is not an amount"},
        {u"1.2.3", false, 0, "\".3\" follows the number"},
        {u"1e400", false, 0, "too large"},
        {u"1e-400", false, 0, "is too small for an amount"},
        {u"0.000e-400", true, 0.0, ""},
        // An amount keeps 15 digits to the cent: 13 before the point.
        {u"9,999,999,999,999.99", true, 9999999999999.99, ""},
        {u"-9999999999999.99", true, -9999999999999.99, ""},
        {u"0.99999999999999999999", true, 1.0, ""},
        {u"12345678901234567.89", false, 0, "too large for an amount: an amount keeps 15 digits to the cent"},
        {u"10000000000000", false, 0, "keeps 15 digits to the cent"},
        {u"99999999999999999999", false, 0, "keeps 15 digits to the cent"},
        {u"1e300", false, 0, "keeps 15 digits to the cent"},
        {u"0.001e16", false, 0, "keeps 15 digits to the cent"},
        {u"1e99999999999999999999", false, 0, "too large"},
        {u"0x10", false, 0, "\"x10\" follows the number"},
        {u"inf", false, 0, "is not an amount"},
        {u"nan", false, 0, "is not an amount"},
    };
    check(cases, std::size(cases), qelAmountStyle());
}

TEST(qelAmountTextTest, TheShopsSignAndSeparatorAreTheOnesTaken) {
    qelAmountStyle euro;
    euro.currencySign = u"\u20ac";
    // With a space as separator the comma means nothing: "1,234.50" is read as 1, and ",234.50" is
    // left over.
    euro.thousandsSeparator = u' ';
    const Case cases[] = {
        {u"\u20ac5.00", true, 5.0, ""},
        {u"1 234.50 \u20ac", true, 1234.5, ""},
        {u"$5.00", false, 0, "is not an amount"},
        {u"1,234.50", false, 0, "\",234.50\" follows the number"},
    };
    check(cases, std::size(cases), euro);
}

TEST(qelAmountTextTest, TheShopStyleFollowsTheSignItIsGiven) {
    // The sign is kept for the whole process, and the form of read without a style uses it.
    qelAmountText::setShopCurrencySign(u"EUR");
    EXPECT_EQ(qelAmountText::shopStyle().currencySign.toUtf8(), "EUR");
    double value = 0.0;
    qelString reason;
    EXPECT_TRUE(qelAmountText::read(u"EUR 1,000", value, reason)) << reason.toUtf8();
    EXPECT_DOUBLE_EQ(value, 1000.0);
    // An empty sign brings back "$", which also restores the setting for later tests.
    qelAmountText::setShopCurrencySign(u"");
    EXPECT_EQ(qelAmountText::shopStyle().currencySign.toUtf8(), "$");
}

TEST(qelAmountTextTest, AWholeNumberHasNoDecimals) {
    int64_t value = -1;
    qelString reason;
    EXPECT_TRUE(qelAmountText::readWhole(u"1,200", value, reason));
    EXPECT_EQ(value, 1200);
    EXPECT_TRUE(qelAmountText::readWhole(u"-3", value, reason));
    EXPECT_EQ(value, -3);
    // Sixteen digits pass here, although an amount may have only 13 before the point.
    EXPECT_TRUE(qelAmountText::readWhole(u"1234567890123456", value, reason)) << reason.toUtf8();
    EXPECT_EQ(value, 1234567890123456);
    // The way it is written counts, not the value: 2.0 and 1e3 are whole numbers but are refused
    // for the point and the exponent, and $4 for the sign.
    for (const char16_t* text : {u"3 days", u"2.5", u"2.0", u"$4", u"", u"1e3", u"1e300"}) {
        // Set again for each text, so that every refusal is checked for leaving the value alone.
        value = -1;
        EXPECT_FALSE(qelAmountText::readWhole(text, value, reason)) << qelString(text).toUtf8();
        EXPECT_EQ(value, -1);
    }
}

}  // namespace
