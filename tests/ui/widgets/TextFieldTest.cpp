// The single-line text field driven through the window's entry point: typing
// with a maximum length, word and selection moves, the clipboard, Enter,
// password and required looks, scrolling a long text, the drag auto-scroll
// and the context menu.

#include "ui/widgets/qelTextField.h"

#include <gtest/gtest.h>

#include "TextFieldTestSupport.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFrame.h"

using namespace textWidgets;

namespace {

// Sends window messages to text fields in a host window and checks text, caret, selection, events
// and painted pixels. The fixture puts one field in the first row and connects the two recorders,
// and tests add further rows before calling run. The callback given to run acts while the window
// is shown; values that later input would change are copied into locals there and checked
// afterwards. Several tests read the field's own state, such as caret, firstVisible and textRect,
// so renaming or redefining those members affects them.
class TextFieldTest : public TextHostTest {
protected:
    TextFieldTest() {
        addRow(field, 24);
        field.setDataChangeHandler(&changes);
        field.setActionHandler(&actions);
    }
    // Focus by a click, then the caret to the end without a selection.
    void focusAtEnd() {
        // The click leaves the caret wherever the middle of the field falls in the text, and it
        // may select a zero amount; End without Shift settles both.
        clickCenter(field);
        key(win32::VK_END);
    }
    // Courier New has a fixed pitch, so the width of one M serves for every character. Click
    // positions computed from it fit only as long as the field draws its text in this same font
    // and size.
    int charWidth() {
        qelDrawable* g = host.getGraphics(nullptr);
        g->setFont(u"Courier New", 10, 0, 0, 0);
        return g->getTextWidth(u"M");
    }
    // The pair of -1 marks an inactive selection, which keeps it distinct from a real range
    // starting at 0.
    std::pair<int, int> selection() const {
        if (!field.selectionActive) return {-1, -1};
        return {field.selectionStart, field.selectionEnd};
    }

    qelTextField field;
    ChangeRecorder changes;
    ActionRecorder actions;
};

TEST_F(TextFieldTest, AZeroOrFilledInAmountIsReplacedByTypingAfterTheFocusingClickOtherTextIsNot) {
    // The last field's amount was typed, not filled in by the program.
    const std::u16string shown[] = {u"0.00", u"0", u"-0.0", u"10.00", u"1025", u"SKU-10", u""};
    // Entries pair up with those of shown by index. A replaced amount leaves just 12.50, while
    // text that is kept gets the typing appended: 1025 becomes 102512.50. The last field starts
    // empty and receives its 10.00 from the keyboard.
    const std::u16string after[] = {u"12.50", u"12.50", u"12.50", u"12.50", u"102512.50", u"SKU-1012.50",
                                    u"10.0012.50"};
    constexpr int count = 7;
    qelTextField amounts[count];
    for (int i = 0; i < count; ++i) {
        addRow(amounts[i], 24);
        amounts[i].setText(shown[i].c_str());
    }
    run([&] {
        // This field is typed into first and visited last by the loop, so it loses the focus and
        // gets it back. Its 10.00 then looks like the program's 10.00 in field 3, yet it must
        // survive the focusing click.
        qelTextField& typed = amounts[count - 1];
        clickCenter(typed);
        typeText(u"10.00");
        for (qelTextField& amount : amounts) {
            // Four pixels inside the right edge is beyond these short texts, so the caret lands at
            // the end when nothing gets selected.
            click(amount.getX() + amount.getWidth() - 4, centerY(amount));
            typeText(u"12.50");
        }
    });
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(str(amounts[i].getText()), after[i]) << "shown " << std::string(shown[i].begin(), shown[i].end());
}

// Only the click that brings the focus in selects the zero amount: a second
// click puts the caret where it was clicked, and typing goes in there.
TEST_F(TextFieldTest, ASecondClickIntoAFocusedZeroAmountPlacesTheCaretWhereClicked) {
    qelTextField amount;
    addRow(amount, 24);
    amount.setText(u"0.00");
    int selectedAfterFocus = 0;
    run([&] {
        click(amount.getX() + amount.getWidth() - 4, centerY(amount));
        selectedAfterFocus = amount.hasFocus() && amount.getSelectedText() == qelString(u"0.00");
        // One pixel inside the left edge puts the caret before the first 0, so 5 gives 50.00. Had
        // the second click selected the amount again, the result would be a plain 5.
        click(amount.getX() + 1, centerY(amount));
        typeText(u"5");
    });
    EXPECT_EQ(selectedAfterFocus, 1);
    EXPECT_EQ(str(amount.getText()), u"50.00");
}

TEST_F(TextFieldTest, TypingAtTheMaximumLengthOnlyReplacesASelection) {
    field.setMaxLength(3);
    field.setText(u"ABC");
    run([&] {
        focusAtEnd();
        type(u'D');
        EXPECT_EQ(str(field.getText()), u"ABC");
        EXPECT_TRUE(changes.events.empty());
        // From the end at 3, two steps left select BC, positions 1 to 3. Typing D over them
        // shortens the text from 3 to 2 characters, so the limit does not stand in the way.
        shiftKey(win32::VK_LEFT);
        shiftKey(win32::VK_LEFT);
        type(u'D');
    });
    EXPECT_EQ(str(field.getText()), u"AD");
    // The refused D fired nothing, and the replacement counts as one change, not as a deletion
    // followed by an insertion. The new text travels in valueExtraText while valueText stays
    // empty.
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(str(changes.events[0].valueExtraText), u"AD");
    EXPECT_TRUE(changes.events[0].valueText.isEmpty());
    EXPECT_EQ(changes.events[0].sourceId, field.getId());
}

TEST_F(TextFieldTest, FocusByTabSelectsAllSoTypingReplacesTheText) {
    qelTextField next;
    addRow(next, 24);
    next.setText(u"123");
    int selectedAll = 0;
    run([&] {
        clickCenter(field);
        key(win32::VK_TAB);
        // Taken before the 7 is typed, because typing over the selection removes the evidence that
        // Tab had selected the whole text.
        selectedAll = next.hasFocus() && next.getSelectedText() == qelString(u"123");
        type(u'7');
    });
    EXPECT_TRUE(selectedAll);
    EXPECT_EQ(str(next.getText()), u"7");
}

TEST_F(TextFieldTest, ControlArrowsMoveByWords) {
    field.setText(u"one two  three");
    int afterLeft = -1;
    int afterRight = -1;
    run([&] {
        focusAtEnd();
        ctrlKey(win32::VK_LEFT);
        afterLeft = field.caret;
        key(win32::VK_HOME);
        ctrlKey(win32::VK_RIGHT);
        afterRight = field.caret;
    });
    // The words start at 0, 4 and 9. Ctrl+Left from the end stops at the start of "three", and
    // Ctrl+Right from 0 skips "one" and its blank to reach 4.
    EXPECT_EQ(afterLeft, 9);
    EXPECT_EQ(afterRight, 4);
}

TEST_F(TextFieldTest, ShiftMovesExtendFromTheAnchor) {
    field.setText(u"abcdefgh");
    std::pair<int, int> afterRight;
    std::pair<int, int> afterHome;
    std::u16string selected;
    run([&] {
        focusAtEnd();
        key(win32::VK_HOME);
        key(win32::VK_RIGHT);
        key(win32::VK_RIGHT);
        // The anchor is at 2 after two plain steps right, and three Shift steps bring the caret to
        // 5, which selects "cde". Shift+Home then moves the caret to 0 across the anchor, and the
        // range becomes 0 to 2 with its start still the smaller number.
        for (int i = 0; i < 3; ++i) shiftKey(win32::VK_RIGHT);
        afterRight = selection();
        selected = str(field.getSelectedText());
        shiftKey(win32::VK_HOME);
        afterHome = selection();
    });
    EXPECT_EQ(afterRight, std::make_pair(2, 5));
    EXPECT_EQ(selected, u"cde");
    EXPECT_EQ(afterHome, std::make_pair(0, 2));
}

TEST_F(TextFieldTest, PasteTurnsTabsIntoBlanksDropsReturnsAndKeepsTheMaximum) {
    struct Case {
        int maxLength;
        const char16_t* expected;
    };
    // A maximum of -1 means no limit. The tab becomes four blanks, the return is dropped and the
    // newline stays. With a maximum of 5, the x leaves room for four characters, so the paste is
    // cut inside the expanded tab: the a and three blanks.
    for (const Case& c : {Case{-1, u"xa    b\nc"}, Case{5, u"xa   "}}) {
        SCOPED_TRACE(c.maxLength);
        qelTextField one;
        HostDialog dialog(400, 100);
        dialog.getContentPane()->addColumn(300);
        dialog.getContentPane()->addRow(24);
        dialog.getContentPane()->add(&one, 0, 0);
        one.setText(u"x");
        one.setMaxLength(c.maxLength);
        ChangeRecorder seen;
        one.setDataChangeHandler(&seen);
        putOnClipboard(u"a\tb\r\nc");
        dialog.script = [&] {
            // This dialog is separate from the fixture's host, so the messages name its peer
            // directly. The click gives the field the focus, End puts the caret behind the x, and
            // Shift+Insert pastes.
            Win32Dispatcher::get().deliver(dialog.getPeer(), Win32Message::mouse(win32::WM_LBUTTONDOWN, 20, 20));
            Win32Dispatcher::get().deliver(dialog.getPeer(), Win32Message::mouse(win32::WM_LBUTTONUP, 20, 20));
            Win32Dispatcher::get().deliver(dialog.getPeer(), Win32Message::keyDown(win32::VK_END));
            Win32Dispatcher::get().deliver(dialog.getPeer(), Win32Message::keyDown(win32::VK_INSERT, 0, 1));
            dialog.closeWindow();
        };
        dialog.showModal(&owner);
        EXPECT_EQ(str(one.getText()), c.expected);
        // The initial text was set before the recorder was attached, and the whole paste reports a
        // single change however many characters it brings.
        EXPECT_EQ(seen.events.size(), 1u);
    }
}

TEST_F(TextFieldTest, CopyPutsTheSelectionOnTheClipboardButNotInPasswordMode) {
    field.setText(u"secret word");
    run([&] {
        focusAtEnd();
        // In "secret word" this moves the caret from 11 to 7, and Shift+End then selects the last
        // word.
        ctrlKey(win32::VK_LEFT);
        keyWith(win32::VK_END, 0, 1);
        ctrlLetter(u'C');
    });
    EXPECT_EQ(clipboardText(), u"word");

    // The clipboard still holds "word" from the first half, so a fresh marker text is needed to
    // show that neither Ctrl+C nor Ctrl+Insert wrote to it.
    putOnClipboard(u"kept");
    field.setPasswordMode();
    run([&] {
        clickCenter(field);
        ctrlLetter(u'A');
        ctrlLetter(u'C');
        keyWith(win32::VK_INSERT, 1, 0);
    });
    EXPECT_EQ(clipboardText(), u"kept");
}

TEST_F(TextFieldTest, BackspaceAtTheStartAndDeleteAtTheEndFireNothing) {
    field.setText(u"ab");
    run([&] {
        focusAtEnd();
        key(win32::VK_DELETE);
        key(win32::VK_HOME);
        key(win32::VK_BACK);
        // Checked here, before the two keys below that do change the text and add their own
        // events.
        EXPECT_TRUE(changes.events.empty());
        // With the caret at 0, Delete removes the a and reports "b"; End and Backspace then remove
        // the b and report an empty text.
        key(win32::VK_DELETE);
        key(win32::VK_END);
        key(win32::VK_BACK);
    });
    EXPECT_TRUE(field.getText().isEmpty());
    ASSERT_EQ(changes.events.size(), 2u);
    EXPECT_EQ(str(changes.events[0].valueExtraText), u"b");
    EXPECT_TRUE(changes.events[1].valueExtraText.isEmpty());
}

TEST_F(TextFieldTest, EnterFiresTheTextEvenWhenEmptyAndDisabledFieldsIgnoreKeys) {
    run([&] {
        clickCenter(field);
        key(win32::VK_RETURN);
        typeText(u"SKU1");
        key(win32::VK_RETURN);
    });
    ASSERT_EQ(actions.events.size(), 2u);
    // Enter on the empty field still produces an action, which is why two events are expected from
    // two presses.
    EXPECT_TRUE(actions.events[0].text.isEmpty());
    EXPECT_EQ(str(actions.events[1].text), u"SKU1");
    EXPECT_EQ(actions.events[1].commandId, field.getId());
    EXPECT_EQ(actions.events[1].sourceId, field.getId());
    EXPECT_TRUE(actions.events[1].commandText.isEmpty());

    field.setEnabled(0);
    // Typing SKU1 has already recorded changes, so the list is emptied to count those of the
    // disabled field alone.
    changes.events.clear();
    run([&] {
        clickCenter(field);
        typeText(u"X");
        key(win32::VK_BACK);
    });
    EXPECT_EQ(str(field.getText()), u"SKU1");
    EXPECT_TRUE(changes.events.empty());
}

TEST_F(TextFieldTest, PasswordModeDrawsOneStarPerCharacterAlsoWhenDisabled) {
    qelTextField stars;
    qelTextField hidden;
    qelTextField disabledStars;
    qelTextField disabledHidden;
    addRow(stars, 24);
    addRow(hidden, 24);
    addRow(disabledStars, 24);
    addRow(disabledHidden, 24);
    stars.setText(u"***");
    hidden.setText(u"abc");
    hidden.setPasswordMode();
    disabledStars.setText(u"***");
    disabledHidden.setText(u"abc");
    disabledHidden.setPasswordMode();
    disabledStars.setEnabled(0);
    disabledHidden.setEnabled(0);
    // Compares painted pixels of two fields at the same offsets, leaving out two pixels at the
    // left, top and bottom edges and stopping at column 59. It reads the window's pixels, so it is
    // called while the window is shown.
    auto sameRows = [&](const qelTextField& a, const qelTextField& b) {
        for (int dy = 2; dy < a.getHeight() - 2; ++dy) {
            for (int dx = 2; dx < 60; ++dx) {
                if (rgb(pixel(a.getX() + dx, a.getY() + dy)) != rgb(pixel(b.getX() + dx, b.getY() + dy))) return false;
            }
        }
        return true;
    };
    bool enabledSame = false;
    bool disabledSame = false;
    bool textDiffers = true;
    run([&] {
        enabledSame = sameRows(stars, hidden);
        disabledSame = sameRows(disabledStars, disabledHidden);
        // A control comparison: three stars against the fixture's empty field must differ,
        // otherwise the matches above could come from areas without text.
        textDiffers = !sameRows(stars, field);
    });
    EXPECT_TRUE(enabledSame);
    EXPECT_TRUE(disabledSame);
    EXPECT_TRUE(textDiffers);
}

TEST_F(TextFieldTest, RequiredEmptyFieldTurnsLightYellowAfterValidation) {
    qelTextField blanks;
    addRow(blanks, 24);
    field.setRequired(1);
    field.setPlaceholderText(u"Name");
    blanks.setRequired(1);
    blanks.setText(u"   ");
    std::string before;
    std::string failed;
    std::string blankLook;
    std::string typed;
    int validEmpty = -1;
    int validBlanks = -1;
    run([&] {
        const int px = field.getX() + 4;
        const int py = field.getY() + 4;
        // The colour before validation is the reference for the two later comparisons, so it is
        // sampled ahead of both validate calls.
        before = rgb(pixel(px, py));
        validEmpty = field.validate();
        validBlanks = blanks.validate();
        failed = rgb(pixel(px, py));
        blankLook = rgb(pixel(blanks.getX() + 4, blanks.getY() + 4));
        clickCenter(field);
        type(u'a');
        typed = rgb(pixel(px, py));
    });
    EXPECT_EQ(validEmpty, 0);
    EXPECT_EQ(validBlanks, 0);
    EXPECT_EQ(failed, "255,255,192");
    EXPECT_NE(before, "255,255,192");
    // Three blanks fail the required check like an empty text does, but the yellow look is
    // reserved for a field without characters.
    EXPECT_EQ(blankLook, before);
    EXPECT_EQ(typed, before);
    EXPECT_EQ(field.validate(), 1);
}

TEST_F(TextFieldTest, LongTextKeepsTheCaretInViewAndHomeShowsItsStart) {
    qelString longText;
    for (int i = 0; i < 80; ++i) longText += static_cast<char16_t>(u'a' + i % 26);
    field.setText(longText);
    int firstAtEnd = -1;
    int lastAtEnd = -1;
    int firstAfterTyping = -1;
    int lastAfterTyping = -1;
    int firstAtHome = -1;
    run([&] {
        focusAtEnd();
        firstAtEnd = field.firstVisible;
        lastAtEnd = field.lastVisible;
        typeText(u"XYZ");
        firstAfterTyping = field.firstVisible;
        lastAfterTyping = field.lastVisible;
        key(win32::VK_HOME);
        firstAtHome = field.firstVisible;
    });
    EXPECT_GT(firstAtEnd, 0);
    // The last of 80 characters has index 79. After XYZ there are 83, so the last visible index
    // becomes 82 and the first one has to move right as well.
    EXPECT_EQ(lastAtEnd, 79);
    EXPECT_GT(firstAfterTyping, firstAtEnd);
    EXPECT_EQ(lastAfterTyping, 82);
    EXPECT_EQ(firstAtHome, 0);
}

TEST_F(TextFieldTest, ClicksPlaceTheCaretAndDoubleClicksSelectARun) {
    field.setText(u"alpha, beta");
    int caretAfterClick = -1;
    std::u16string word;
    std::u16string punctuation;
    std::u16string all;
    run([&] {
        const int cw = charWidth();
        const int x0 = field.textRect.x;
        const int y = centerY(field);
        // One pixel into character 2 is nearer to its left edge, so the caret goes to 2. Below,
        // column 8 lies in "beta", column 5 is the comma, whose run includes the following blank,
        // and a double click behind the text selects all of it.
        click(x0 + 2 * cw + 1, y);
        caretAfterClick = field.caret;
        doubleClick(x0 + 8 * cw + 1, y);
        word = str(field.getSelectedText());
        doubleClick(x0 + 5 * cw + 1, y);
        punctuation = str(field.getSelectedText());
        doubleClick(field.textRect.getRight() - 2, y);
        all = str(field.getSelectedText());
    });
    EXPECT_EQ(caretAfterClick, 2);
    EXPECT_EQ(word, u"beta");
    EXPECT_EQ(punctuation, u", ");
    EXPECT_EQ(all, u"alpha, beta");
}

TEST_F(TextFieldTest, DragPastTheRightEdgeScrollsOneCharacterPerTick) {
    qelFrame frame;  // window timers run on the main window
    qelString longText;
    for (int i = 0; i < 80; ++i) longText += static_cast<char16_t>(u'a' + i % 26);
    field.setText(longText);
    int caretAtEdge = -1;
    int caretAfterTicks = -1;
    int caretAfterRelease = -1;
    bool runningAfterRelease = true;
    run([&] {
        const int y = centerY(field);
        clickCenter(field);
        key(win32::VK_HOME);
        press(field.textRect.x + 1, y);
        Win32Message drag = Win32Message::mouse(win32::WM_MOUSEMOVE, field.getX() + field.getWidth() + 5, y);
        // The move has to carry the button state to count as a drag and not as a mere hover.
        drag.leftButtonDown = 1;
        deliver(drag);
        caretAtEdge = field.caret;
        // Four intervals move the caret four characters. The same advance after the release must
        // move it no further, which shows that the timer stopped with the button.
        Win32Dispatcher::get().advanceClock(4 * qelTextField::scrollInterval);
        caretAfterTicks = field.caret;
        release(field.getX() + field.getWidth() + 5, y);
        Win32Dispatcher::get().advanceClock(4 * qelTextField::scrollInterval);
        caretAfterRelease = field.caret;
        runningAfterRelease = field.scrollRightTimer.isRunning();
    });
    EXPECT_GT(caretAtEdge, 0);
    // Below 76 there is room for four more steps within the 80 characters, so the end of the text
    // cannot cut the scrolling short.
    EXPECT_LT(caretAtEdge, 76);
    EXPECT_EQ(caretAfterTicks, caretAtEdge + 4);
    EXPECT_EQ(caretAfterRelease, caretAfterTicks);
    EXPECT_FALSE(runningAfterRelease);
    EXPECT_EQ(field.selectionStart, 0);
    EXPECT_EQ(field.selectionEnd, caretAfterTicks);
}

TEST_F(TextFieldTest, ContextMenuOffersPasteOnlyWhileEnabled) {
    field.setText(u"ab");
    putOnClipboard(u"Z");
    run([&] {
        focusAtEnd();
        // The answer is queued before the right click that opens the menu. Index 1 is Paste, which
        // inserts the Z at the caret behind "ab".
        answerNextMenu(1);
        rightClick(centerX(field), centerY(field));
    });
    EXPECT_EQ(str(field.getText()), u"abZ");
    field.setEnabled(0);
    run([&] {
        answerNextMenu(-1);
        rightClick(centerX(field), centerY(field));
    });
    // These are the item counts of the menus shown: two while enabled, one once disabled.
    EXPECT_EQ(menusShown, (std::vector<int>{2, 1}));
}

}  // namespace
