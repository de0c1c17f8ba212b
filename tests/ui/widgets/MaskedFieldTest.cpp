// The masked field driven through the window's entry point: a date mask, the
// phone mask, number entry, its change events (per edit and at focus loss),
// Enter, validation and the clipboard.

#include "ui/widgets/qelMaskedField.h"

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "TextFieldTestSupport.h"

using namespace textWidgets;

namespace {

class MaskedFieldTest : public TextHostTest {
protected:
    MaskedFieldTest() {
        addRow(field, 24);
        addRow(other, 24);
        field.setDataChangeHandler(&changes);
        field.setActionHandler(&actions);
    }

    qelMaskedField field;
    qelMaskedField other;
    ChangeRecorder changes;
    ActionRecorder actions;
};

TEST_F(MaskedFieldTest, DateMaskShowsItsSlashesAndReadsBackTheDigits) {
    field.setMask(u"##/##/####");
    std::u16string painted;
    run([&] {
        painted = str(field.getValue());
        clickCenter(field);
        key(win32::VK_HOME);
        typeText(u"12312020");
    });
    EXPECT_EQ(painted, u"  /  /    ");
    EXPECT_EQ(str(field.getValue()), u"12/31/2020");
    EXPECT_EQ(str(field.getText()), u"12312020");
    ASSERT_GE(changes.events.size(), 8u);
    EXPECT_EQ(str(changes.events[0].valueText), u"  /  /    ");
    EXPECT_EQ(str(changes.events[7].valueExtraText), u"12/31/2020");
}

TEST_F(MaskedFieldTest, RefusedLetterStillReportsAnUnchangedValue) {
    field.setMask(u"##/##/####");
    field.setText(u"12/31/2020");
    run([&] {
        clickCenter(field);
        key(win32::VK_HOME);
        type(u'x');
    });
    ASSERT_GE(changes.events.size(), 1u);
    EXPECT_EQ(str(changes.events[0].valueText), u"12/31/2020");
    EXPECT_EQ(str(changes.events[0].valueExtraText), u"12/31/2020");
    EXPECT_EQ(changes.events[0].sourceId, field.getId());
}

TEST_F(MaskedFieldTest, EnterFiresOnlyForAFilledValueWithItsLiterals) {
    field.setPhoneMode();
    run([&] {
        clickCenter(field);
        key(win32::VK_RETURN);  // the first paint filled the template: not empty any more
        field.value = u"";
        key(win32::VK_RETURN);
        typeText(u"5551234567");
        key(win32::VK_RETURN);
    });
    ASSERT_EQ(actions.events.size(), 2u);
    EXPECT_EQ(str(actions.events[1].text), u"(555) 123-4567");
    EXPECT_EQ(str(field.getText()), u"5551234567");
    EXPECT_EQ(actions.events[1].commandId, field.getId());
}

TEST_F(MaskedFieldTest, FocusLossReportsAChangeOnceAndCaseOnlyEditsToo) {
    field.setEmailMode();
    field.setText(u"ann@shop.com");
    size_t afterFirstLeave = 0;
    size_t afterSecondLeave = 0;
    run([&] {
        clickCenter(field);
        key(win32::VK_HOME);
        key(win32::VK_DELETE);
        type(u'A');
        changes.events.clear();
        clickCenter(other);
        afterFirstLeave = changes.events.size();
        clickCenter(field);
        clickCenter(other);
        afterSecondLeave = changes.events.size();
    });
    EXPECT_EQ(afterFirstLeave, 1u);
    EXPECT_EQ(afterSecondLeave, 1u);
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(str(changes.events[0].valueText), u"ann@shop.com");
    EXPECT_EQ(str(changes.events[0].valueExtraText), u"Ann@shop.com");
}

TEST_F(MaskedFieldTest, RequiredMaskHoldingOnlyTheTemplateFailsValidation) {
    field.setMask(u"##/##/####");
    field.setRequired(1);
    int validEmpty = -1;
    std::string look;
    run([&] {
        validEmpty = field.validate();
        look = rgb(pixel(field.getX() + 2, field.getY() + 2));
        field.setText(u"01/02/2024");
    });
    EXPECT_EQ(validEmpty, 0);
    EXPECT_EQ(look, "255,255,192");
    EXPECT_EQ(field.validate(), 1);
}

TEST_F(MaskedFieldTest, CtrlInsertCopiesTheWholeValueAndShiftInsertPastesIntoTheMask) {
    field.setMask(u"##/##/####");
    field.setText(u"12/31/2020");
    std::u16string copied;
    run([&] {
        clickCenter(field);
        key(win32::VK_HOME);
        shiftKey(win32::VK_RIGHT);
        keyWith(win32::VK_INSERT, 1, 0);
        copied = clipboardText();
        key(win32::VK_END);
        key(win32::VK_DELETE);
        putOnClipboard(u"01022024");
        key(win32::VK_HOME);
        shiftKey(win32::VK_INSERT);
    });
    EXPECT_EQ(copied, u"12/31/2020");
    EXPECT_EQ(str(field.getValue()), u"01/02/2024");
}

TEST_F(MaskedFieldTest, NumberModeTakesOneLeadingMinusOnlyWhenAllowed) {
    field.setNumeric(2);
    other.setNumeric(2);
    other.setNegativeAllowed(1);
    run([&] {
        clickCenter(field);
        typeText(u"-12.345");
        clickCenter(other);
        typeText(u"-1-2.5");
    });
    EXPECT_EQ(str(field.getText()), u"12.34");
    EXPECT_EQ(str(other.getText()), u"-12.5");
}

TEST_F(MaskedFieldTest, DisabledFieldIgnoresKeys) {
    field.setText(u"abc");
    field.setEnabled(0);
    run([&] {
        clickCenter(field);
        type(u'x');
        key(win32::VK_BACK);
        key(win32::VK_DELETE);
    });
    EXPECT_EQ(str(field.getText()), u"abc");
    EXPECT_TRUE(changes.events.empty());
}

TEST_F(MaskedFieldTest, ShiftPressSelectsFromTheEarlierCaretToTheNewOne) {
    field.setText(u"abcdefgh");
    run([&] {
        const int y = centerY(field);
        click(field.getX() + 6, y);
        deliver(Win32Message::mouse(win32::WM_LBUTTONDOWN, field.getX() + field.getWidth() - 4, y, 0, 1));
        deliver(Win32Message::mouse(win32::WM_LBUTTONUP, field.getX() + field.getWidth() - 4, y, 0, 1));
        type(u'Z');
    });
    EXPECT_EQ(str(field.getText()), u"Z");
}

TEST_F(MaskedFieldTest, TheClickThatBringsTheFocusIntoAnAmountLetsTypingReplaceIt) {
    field.setNumeric(2);
    field.setText(u"0.00");
    other.setNumeric(2);
    other.setText(u"12.50");
    run([&] {
        clickCenter(field);
        typeText(u"12.50");
        clickCenter(other);
        typeText(u"7.25");
    });
    EXPECT_EQ(str(field.getText()), u"12.50");
    EXPECT_EQ(str(other.getText()), u"7.25");
}

// Phone fields of every width: a click into the empty template puts the caret
// on its first slot, and ten typed digits all stay.
class MaskedFieldWidthTest : public TextHostTest {
protected:
    static constexpr int widths[] = {60, 140, 190, 300, 600};
    MaskedFieldWidthTest() {
        host.setSize(660, 300);
        qelTablePanel* pane = host.getContentPane();
        pane->setInsets(10, 10, 10, 10);
        int left = 0;
        for (int w : widths) {
            pane->addColumn(w - left);
            left = w;
        }
        for (int i = 0; i < 5; ++i) {
            fields[i].setPhoneMode();
            pane->add(&fields[i], 0, pane->addRow(24), i + 1);
        }
    }
    qelMaskedField fields[5];
};

TEST_F(MaskedFieldWidthTest, AClickIntoAnEmptyPhoneFieldTypesAllTenDigitsWhateverItsWidth) {
    int caretAfterClick[5] = {};
    run([&] {
        for (int i = 0; i < 5; ++i) {
            clickCenter(fields[i]);
            caretAfterClick[i] = fields[i].getEditor().getCaret();
            typeText(u"5551234567");
        }
    });
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(fields[i].getWidth(), widths[i], 5);
        EXPECT_EQ(caretAfterClick[i], 1) << "width " << widths[i];
        EXPECT_EQ(str(fields[i].getText()), u"5551234567") << "width " << widths[i];
        EXPECT_EQ(str(fields[i].getValue()), u"(555) 123-4567") << "width " << widths[i];
    }
}

TEST_F(MaskedFieldWidthTest, DigitsTypedAtTheEndGoOnInTheFirstFreeSlot) {
    run([&] {
        clickCenter(fields[3]);
        typeText(u"555");
        key(win32::VK_END);
        typeText(u"1234567");
        typeText(u"8");  // every slot is filled: refused
    });
    EXPECT_EQ(str(fields[3].getText()), u"5551234567");
}

// A number field shown over a host that answers message boxes.
class NumberPasteTest : public dialogTests::DialogHostTest {
protected:
    NumberPasteTest() {
        addRow(field, 24);
        field.setNumeric(2);
        field.setText(u"0.00");
    }
    qelMaskedField field;
};

TEST_F(NumberPasteTest, APasteThatMakesNoNumberIsRefusedWithAMessageAndChangesNothing) {
    std::u16string afterBad;
    run([&] {
        clickCenter(field);
        key(win32::VK_END);
        getClipboard().setText(u"12.50");
        answerBox();
        deliver(Win32Message::keyDown(win32::VK_INSERT, 0, 1));  // Shift+Insert: "0.0012.50" is no number
        afterBad = str(field.getText());
        key(win32::VK_HOME);
        key(win32::VK_DELETE);
        key(win32::VK_DELETE);
        key(win32::VK_DELETE);
        key(win32::VK_DELETE);
        deliver(Win32Message::keyDown(win32::VK_INSERT, 0, 1));
    });
    EXPECT_EQ(afterBad, u"0.00");
    EXPECT_EQ(str(field.getText()), u"12.50");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"\"12.50\" cannot be entered here: the field takes a number.");
}

}  // namespace
