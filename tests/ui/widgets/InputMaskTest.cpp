// The kinds of the editing engine: masks (typing, Backspace, Delete, a
// selection, pasting and the formatting that brings a value into its
// pattern), number entry, e-mail entry and reading a value back.

#include "ui/widgets/qelTextFieldHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/qelServices.h"
#include "ui/core/KeyEvent.h"

namespace {

std::u16string str(const qelString& s) { return std::u16string(s.cStr()); }

class InputMaskTest : public ::testing::Test {
protected:
    // Types every character of keys at the caret.
    void typeAll(qelString& text, const char16_t* keys) {
        for (; *keys; ++keys) engine.keyTyped(text, *keys, nullptr);
    }
    void caretTo(qelString& text, int position) {
        engine.moveHome(text, nullptr);
        for (int i = 0; i < position; ++i) engine.moveRight(text, nullptr);
    }
    qelTextFieldHelper engine;
};

TEST_F(InputMaskTest, PhoneMaskTemplateAndTypingSkipTheLiterals) {
    engine.setMask(u"(###) ###-####");
    qelString text;
    engine.formatToMask(text);
    EXPECT_EQ(str(text), u"(   )    -    ");
    engine.keyTyped(text, u'5', nullptr);
    EXPECT_EQ(str(text), u"(5  )    -    ");
    EXPECT_EQ(engine.getCaret(), 2);
    engine.keyTyped(text, u'x', nullptr);
    EXPECT_EQ(str(text), u"(5  )    -    ");
    typeAll(text, u"551234567");
    EXPECT_EQ(str(text), u"(555) 123-4567");
    EXPECT_EQ(engine.keyTyped(text, u'8', nullptr), 1);
    EXPECT_EQ(str(text), u"(555) 123-4567");
    EXPECT_EQ(str(engine.stripMask(text)), u"5551234567");
}

TEST_F(InputMaskTest, PastedDigitsFillTheSlotsAtTheNextFormatting) {
    engine.setMask(u"(###) ###-####");
    getClipboard().setText(u"5551234567");
    qelString text;
    engine.formatToMask(text);
    KeyEvent ctrl;
    ctrl.ctrlDown = 1;
    engine.keyTyped(text, u'V', nullptr, &ctrl);
    engine.formatToMask(text);
    EXPECT_EQ(str(text), u"(555) 123-4567");
    EXPECT_EQ(str(engine.stripMask(text)), u"5551234567");
}

TEST_F(InputMaskTest, BackspaceBlanksASlotAndTheFormattingClosesTheGap) {
    struct Case {
        int caret;
        const char16_t* blanked;
        const char16_t* formatted;
    };
    const Case cases[] = {
        {4, u"12/_1/2020", u"12/12/020 "},  // after the third digit
        {3, u"1_/31/2020", u"13/12/020 "},  // just after the first "/": the slash is skipped
        {0, u"12/31/2020", u"12/31/2020"},  // at the start nothing happens
    };
    engine.setMask(u"##/##/####");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caret);
        qelString text(u"12/31/2020");
        caretTo(text, c.caret);
        engine.backspace(text, nullptr);
        EXPECT_EQ(str(text), c.blanked);
        engine.formatToMask(text);
        EXPECT_EQ(str(text), c.formatted);
    }
}

TEST_F(InputMaskTest, DeleteClearsTheWholeValueAndASelectionIsBlanked) {
    engine.setMask(u"##/##/####");
    qelString text(u"12/31/2020");
    caretTo(text, 5);
    EXPECT_EQ(engine.deleteForward(text, nullptr), 1);
    EXPECT_EQ(str(text), u"__/__/____");
    EXPECT_EQ(engine.getCaret(), 0);

    text = u"12/31/2020";
    caretTo(text, 3);
    KeyEvent shift;
    shift.shiftDown = 1;
    engine.moveRight(text, nullptr, &shift);
    engine.moveRight(text, nullptr, &shift);
    EXPECT_EQ(engine.backspace(text, nullptr), 1);
    EXPECT_EQ(str(text), u"12/__/2020");
    EXPECT_EQ(text.length(), 10);
}

TEST_F(InputMaskTest, EmptyPatternTakesNothing) {
    engine.setMask(u"");
    qelString text;
    typeAll(text, u"123");
    engine.formatToMask(text);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(InputMaskTest, FormattingKeepsAFullValueAndRebuildsOthers) {
    struct Case {
        const char16_t* pattern;
        const char16_t* value;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"##/##/####", u"12-31-2020", u"12/31/2020"},    // literals put back in place
        {u"##/##/####", u"1231", u"12/31/    "},           // short: rebuilt from the left
        {u"##/##/####", u"AB/12/2020", u"AB/12/2020"},     // letters are collected too
        {u"**-**", u"ab", u"ab-__"},                       // empty '*' slots show '_'
        {u"mm/dd/yyyy", u"", u"00/00/0000"},               // date letters are digit slots shown as 0
        {u"##/##/####", u"123456789012", u"12/34/5678"},   // cut to the pattern
    };
    engine.setMask(u"");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(qelString(c.value).toUtf8()));
        engine.setMask(c.pattern);
        qelString text(c.value);
        engine.formatToMask(text);
        EXPECT_EQ(str(text), c.expected);
    }
}

TEST_F(InputMaskTest, DateLetterSlotsTakeDigitsOnly) {
    engine.setMask(u"mm/dd/yyyy");
    qelString text;
    engine.formatToMask(text);
    typeAll(text, u"0a7");
    EXPECT_EQ(str(text), u"07/00/0000");
}

TEST_F(InputMaskTest, NumberKindLimitsTheDecimalsAndThePoint) {
    struct Case {
        int decimals;
        int negative;
        const char16_t* keys;
        const char16_t* expected;
    };
    const Case cases[] = {
        {2, 0, u"123.456", u"123.45"},  // a third decimal is refused, digits before the point are not
        {2, 0, u"1.2.3", u"1.23"},      // a second point is refused
        {0, 0, u"5.67", u"5.6"},        // one digit after the point even with 0 decimals
        {2, 0, u"-4a", u"4"},           // no minus sign unless negative values are allowed
        {2, 1, u"-4-.5", u"-4.5"},      // one leading minus sign when they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(qelString(c.keys).toUtf8()));
        qelTextFieldHelper number;
        number.setNumeric(c.decimals);
        number.setNegativeAllowed(c.negative);
        qelString text;
        for (const char16_t* k = c.keys; *k; ++k) number.keyTyped(text, *k, nullptr);
        EXPECT_EQ(str(text), c.expected);
        EXPECT_EQ(str(number.stripMask(text)), c.expected);
    }
}

TEST_F(InputMaskTest, NumberKindDoesNotTypeInFrontOfTheMinusSign) {
    engine.setNumeric(2);
    engine.setNegativeAllowed(1);
    qelString text(u"-5");
    caretTo(text, 0);
    engine.keyTyped(text, u'1', nullptr);
    EXPECT_EQ(str(text), u"-5");
}

TEST_F(InputMaskTest, EmailKindRefusesBadCharactersPointsAndASecondAtSign) {
    engine.setEmailMode();
    qelString text;
    typeAll(text, u".ann..b@@shop!.com");
    EXPECT_EQ(str(text), u"ann.b@shop.com");
    EXPECT_EQ(str(engine.stripMask(text)), u"ann.b@shop.com");
}

TEST_F(InputMaskTest, PhoneModeUsesTheApplicationMaskAndReadsDigits) {
    engine.setPhoneMode();
    EXPECT_TRUE(engine.isPhoneMode());
    EXPECT_EQ(str(engine.getMask()), u"(###) ###-####");
    qelString text(u"5551234567");
    engine.formatToMask(text);
    EXPECT_EQ(str(text), u"(555) 123-4567");
    EXPECT_EQ(str(engine.stripMask(text)), u"5551234567");
}

}  // namespace
