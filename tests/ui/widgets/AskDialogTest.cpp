// The text and number questions, each shown modally and answered by keys and
// clicks inside its loop.

#include "DialogTestSupport.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelDiscountInputDialog.h"
#include "ui/widgets/qelGetMaskedInputDialog.h"
#include "ui/widgets/qelGetNoteDialog.h"
#include "ui/widgets/qelGetNumberDialog.h"
#include "ui/widgets/qelGetStringDialog.h"

using namespace dialogTests;

namespace {

class AskDialogTest : public DialogHostTest {};

// At a width of 300 the OK button starts in column 0 and spans three columns, unlike the 700 wide
// dialog tested further down. The line break in the prompt is shown as a space.
TEST_F(AskDialogTest, StringIsTypedAndConfirmedWithEnterAndTheFlatPromptShows) {
    qelString value(u"old");
    int answered = 0;
    std::u16string prompt;
    run([&] {
        // The answer has to be set up before askString is called, because that call does not
        // return until the dialog has closed. The checks on the dialog sit inside the callback for
        // the same reason, and what is needed later is copied out.
        answer<qelGetStringDialog>([&](qelGetStringDialog& d) {
            prompt = str(d.promptLabel.getText());
            EXPECT_EQ(d.getWidth(), 300);
            EXPECT_EQ(d.okButton.cellColumn, 0);
            EXPECT_EQ(d.okButton.columnSpan, 3);
            retype(d, d.field, u"Bob");
            keyIn(d, win32::VK_RETURN);
        });
        // The value goes in as the starting text and comes back as the answer, so "old" is
        // replaced by "Bob" on a result of 1.
        answered = askString(&host, u"First line\nsecond", value, 0, u"Name");
    });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(str(value), u"Bob");
    EXPECT_EQ(prompt, u"First line second");
}

TEST_F(AskDialogTest, CancelEscapeAndTheCloseBoxLeaveTheValue) {
    const std::vector<std::function<void(qelGetStringDialog&)>> endings = {
        [](qelGetStringDialog& d) { clickOn(d, d.cancelButton); },
        [](qelGetStringDialog& d) { keyIn(d, win32::VK_ESCAPE); },
        [](qelGetStringDialog& d) { sendTo(d, Win32Message::make(win32::WM_CLOSE)); },
    };
    for (const auto& end : endings) {
        qelString value(u"keep");
        // Starting from -1 proves that the 0 checked below was returned by askString and is not
        // left over from the start.
        int answered = -1;
        run([&] {
            answer<qelGetStringDialog>([&](qelGetStringDialog& d) {
                // The field is changed before each ending, so a dialog that wrote its text back on
                // cancel would show up as "changed" in the caller's value.
                retype(d, d.field, u"changed");
                end(d);
            });
            answered = askString(&host, u"Name", value, 0, u"Name", 0, 700);
        });
        EXPECT_EQ(answered, 0);
        EXPECT_EQ(str(value), u"keep");
    }
}

// A width of 700 moves OK and Cancel to columns 4 and 5. The 1 passed after the value turns on
// password mode, and the 7 after the title is the field's span, which is limited to 6.
TEST_F(AskDialogTest, WideStringDialogPutsTheButtonsInTheRightColumnsAndPasswordsHide) {
    qelString value;
    run([&] {
        answer<qelGetStringDialog>([&](qelGetStringDialog& d) {
            EXPECT_EQ(d.okButton.cellColumn, 4);
            EXPECT_EQ(d.cancelButton.cellColumn, 5);
            EXPECT_EQ(d.field.columnSpan, 6) << "a span of 7 becomes 6";
            EXPECT_TRUE(d.field.isPasswordMode());
            retype(d, d.field, u"s3cret");
            clickOn(d, d.okButton);
        });
        askString(&host, u"Password", value, 1, u"Login", 7, 700);
    });
    EXPECT_EQ(str(value), u"s3cret");
}

TEST_F(AskDialogTest, NumberOutsideTheRangeIsRefusedUntilCorrected) {
    qelString value(u"5");
    int answered = 0;
    std::u16string range;
    run([&] {
        answer<qelGetNumberDialog>([&](qelGetNumberDialog& d) {
            range = str(d.rangeLabel.getText());
            // One step above the range, one step below it, and no number at all. Each is refused
            // with one box and leaves the dialog open for the next attempt.
            for (const char16_t* bad : {u"100.01", u"0.99", u""}) {
                retype(d, d.field, bad);
                // The reply to the warning box is arranged before Enter is sent, since the box
                // opens and waits while that key is still being handled.
                answerBox();
                keyIn(d, win32::VK_RETURN);
            }
            // The upper limit itself is accepted, so the range includes its ends. The answer comes
            // back as typed, "100", although the label prints the limit as 100.00.
            retype(d, d.field, u"100");
            keyIn(d, win32::VK_RETURN);
        });
        answered = askNumber(&host, 1, 100, 2, u"Quantity", value, u"Quantity");
    });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(str(value), u"100");
    EXPECT_EQ(range, u"[Min Value = 1.00]  [Max Value = 100.00]");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Value is outside of the allowed range.");
    EXPECT_EQ(boxes[0].title, u"Please enter a new value.");
    EXPECT_EQ(boxes[0].icon, qelMessageBox::warningIcon);
}

TEST_F(AskDialogTest, NegativeRangeTakesALeadingMinusAndAnInvertedRangeKeepsTheDefault) {
    qelString value;
    // The starting text differs from the expected empty label, so the check fails if the second
    // dialog never ran.
    std::u16string invertedRange = u"unset";
    run([&] {
        answer<qelGetNumberDialog>([&](qelGetNumberDialog& d) {
            retype(d, d.field, u"-7.5");
            keyIn(d, win32::VK_RETURN);
        });
        askNumber(&host, -10, 10, 1, u"Adjustment", value, u"Adjust");
        // With a minimum of 5 above a maximum of 3, the given limits are not used: the label stays
        // empty and minValue holds its wide default.
        answer<qelGetNumberDialog>([&](qelGetNumberDialog& d) {
            invertedRange = str(d.rangeLabel.getText());
            EXPECT_EQ(d.minValue, -1999999999.0);
            keyIn(d, win32::VK_ESCAPE);
        });
        qelString ignored;
        askNumber(&host, 5, 3, 2, u"Count", ignored, u"Count");
    });
    EXPECT_EQ(str(value), u"-7.5");
    EXPECT_EQ(invertedRange, u"");
    EXPECT_EQ(str(qelString().format(u"[Min Value = %0.02f]  [Max Value = %0.02f]", 0.0, 99999.0)),
              u"[Min Value = 0.00]  [Max Value = 99999.00]");
}

// The same number can be right or wrong depending on the mode: 100.5 is refused as a rate but
// accepted as a fixed amount. Zero is refused in both, with a different message for each. An empty
// message means the value is accepted.
TEST_F(AskDialogTest, DiscountRulesAndTheFixedAmountBox) {
    struct Case {
        double value;
        int fixed;
        std::u16string message;
    };
    const std::u16string percent = u"Discount Rate must be greater than zero, and <= 100";
    for (const Case& c : std::vector<Case>{{0.01, 0, u""}, {100, 0, u""}, {100.5, 0, percent}, {100.5, 1, u""},
                                           {0, 1, u"Invalid Discount Amount"}, {0, 0, percent}}) {
        EXPECT_EQ(str(qelDiscountInputDialog::checkDiscount(c.value, c.fixed)), c.message) << c.value << " " << c.fixed;
    }
    qelString value;
    int fixed = 0;
    std::u16string title;
    run([&] {
        answer<qelDiscountInputDialog>([&](qelDiscountInputDialog& d) {
            title = str(d.getTitle());
            // As a rate, 150 is over 100 and raises the one box. Ticking the fixed amount box
            // lifts that limit, so the second Enter accepts the same text without retyping.
            retype(d, d.valueField, u"150");
            answerBox();
            keyIn(d, win32::VK_RETURN);
            clickOn(d, d.fixedAmountBox);
            keyIn(d, win32::VK_RETURN);
        });
        askDiscount(&host, 99.0, value, fixed, u"ignored title");
    });
    EXPECT_EQ(title, u"Apply Discount");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, percent);
    EXPECT_EQ(str(value), u"150");
    EXPECT_EQ(fixed, 1);
}

// A discount is a plain number read whole: one past what an amount keeps, or
// with a sign of a currency the caller would not read, keeps the dialog open
// with the reason.
TEST_F(AskDialogTest, ADiscountThatIsNoPlainAmountIsRefusedWithItsReason) {
    qelString value;
    int fixed = 0, answered = -1;
    run([&] {
        answer<qelDiscountInputDialog>([&](qelDiscountInputDialog& d) {
            // The first text has 17 digits before the point, more than an amount keeps, and the
            // second carries a currency sign. Each gets its own message, and the dialog then still
            // takes the plain 5.
            for (const char16_t* typed : {u"12345678901234567.89", u"$5"}) {
                retype(d, d.valueField, typed);
                answerBox();
                keyIn(d, win32::VK_RETURN);
            }
            retype(d, d.valueField, u"5");
            keyIn(d, win32::VK_RETURN);
        });
        answered = askDiscount(&host, 0.0, value, fixed, u"ignored title");
    });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(str(value), u"5");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text,
              u"\"12345678901234567.89\" is too large for an amount: an amount keeps 15 digits to the cent");
    EXPECT_EQ(boxes[1].text, u"\"$5\" is not an amount");
}

TEST_F(AskDialogTest, NoteKeepsEnterForTheTextArea) {
    qelString text(u"first");
    int answered = 0;
    run([&] {
        answer<qelGetNoteDialog>([&](qelGetNoteDialog& d) {
            EXPECT_EQ(str(d.textArea.getText()), u"first");
            clickOn(d, d.textArea);
            // The click gives the text area the focus but may leave the caret anywhere in the
            // text. End moves it behind "first", so that the new line and "second" are appended.
            keyIn(d, win32::VK_END);
            keyIn(d, win32::VK_RETURN);
            typeIn(d, u"second");
            // This has to be checked before OK is clicked, because that click ends the dialog and
            // the result would no longer tell which of the two closed it.
            EXPECT_TRUE(d.isRunning()) << "Enter does not close the note";
            clickOn(d, d.okButton);
        });
        answered = askNote(&host, u"Note", text, u"Note");
    });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(str(text), u"first\nsecond");
}

TEST_F(AskDialogTest, MaskedStringComesBackWithoutLiterals) {
    qelString value;
    run([&] {
        answer<qelGetMaskedInputDialog>([&](qelGetMaskedInputDialog& d) {
            clickOn(d, d.field);
            // Typing starts at the first place of the mask. The seven digits fill the seven #
            // places, the hyphen is not typed, and it is also absent from the value handed back.
            keyIn(d, win32::VK_HOME);
            typeIn(d, u"5551234");
            keyIn(d, win32::VK_RETURN);
        });
        askMaskedString(&host, u"Phone", value, u"###-####", u"Phone");
    });
    EXPECT_EQ(str(value), u"5551234");
}

}  // namespace
