// The editing engine on its own: moves at the limits, words, the selection,
// the focus state, the clipboard keys and the context menu commands. The
// Ctrl and Shift state comes with each key event as the platform made it.

#include "ui/widgets/qelTextFieldHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/qelServices.h"
#include "ui/core/KeyEvent.h"

namespace {

std::u16string str(const qelString& s) { return std::u16string(s.cStr()); }

KeyEvent keys(int ctrl, int shift) {
    KeyEvent e;
    e.ctrlDown = ctrl;
    e.shiftDown = shift;
    return e;
}

class TextEngineTest : public ::testing::Test {
protected:
    void SetUp() override { getClipboard().setText(u""); }
    static std::u16string clipboard() {
        qelString t;
        getClipboard().getText(t);
        return str(t);
    }
    // Puts the caret at position by Home and plain Right moves.
    void caretTo(qelString& text, int position) {
        engine.moveHome(text, nullptr);
        for (int i = 0; i < position; ++i) engine.moveRight(text, nullptr);
    }

    qelTextFieldHelper engine;
    const KeyEvent plain = keys(0, 0);
    const KeyEvent shift = keys(0, 1);
    const KeyEvent ctrl = keys(1, 0);
    const KeyEvent ctrlShift = keys(1, 1);
};

TEST_F(TextEngineTest, EmptyTextAnswersNothingToMovesAndBackspace) {
    qelString text;
    EXPECT_EQ(engine.moveLeft(text, nullptr), 0);
    EXPECT_EQ(engine.moveRight(text, nullptr), 0);
    EXPECT_EQ(engine.moveHome(text, nullptr), 0);
    EXPECT_EQ(engine.moveEnd(text, nullptr), 0);
    EXPECT_EQ(engine.backspace(text, nullptr), 0);
}

TEST_F(TextEngineTest, AtTheStartShiftKeepsTheSelectionAndAPlainMoveDropsIt) {
    qelString text(u"abcd");
    caretTo(text, 2);
    engine.moveLeft(text, nullptr, &shift);
    engine.moveLeft(text, nullptr, &shift);
    ASSERT_EQ(engine.getSelectionStart(), 0);
    ASSERT_EQ(engine.getSelectionEnd(), 2);
    EXPECT_EQ(engine.moveLeft(text, nullptr, &shift), 0);
    EXPECT_TRUE(engine.isSelecting());
    EXPECT_EQ(engine.moveHome(text, nullptr, &plain), 1);
    EXPECT_FALSE(engine.isSelecting());
    EXPECT_EQ(engine.moveLeft(text, nullptr, &plain), 0);
}

TEST_F(TextEngineTest, ControlArrowsMoveByWordsAndDropTheSelectionEvenWithShift) {
    qelString text(u"one two  three");
    engine.moveEnd(text, nullptr);
    engine.moveLeft(text, nullptr, &shift);
    ASSERT_TRUE(engine.isSelecting());
    EXPECT_EQ(engine.moveLeft(text, nullptr, &ctrlShift), 1);
    EXPECT_EQ(engine.getCaret(), 9);
    EXPECT_FALSE(engine.isSelecting());
    engine.moveLeft(text, nullptr, &ctrl);
    EXPECT_EQ(engine.getCaret(), 4);
    engine.moveRight(text, nullptr, &ctrl);
    EXPECT_EQ(engine.getCaret(), 9);
    engine.moveRight(text, nullptr, &ctrl);
    EXPECT_EQ(engine.getCaret(), 14);
}

TEST_F(TextEngineTest, FocusArrivalSelectsAllSoTheFirstKeyReplacesTheValue) {
    qelString text(u"123");
    engine.focusGained();
    EXPECT_TRUE(engine.isAllSelected());
    EXPECT_EQ(engine.keyTyped(text, u'7', nullptr), 1);
    EXPECT_EQ(str(text), u"7");
    engine.focusLost();
    EXPECT_FALSE(engine.isAllSelected());
}

TEST_F(TextEngineTest, CopyKeysAndTheMenuCopyTheWholeText) {
    qelString text(u"whole text");
    caretTo(text, 2);
    engine.moveRight(text, nullptr, &shift);
    EXPECT_EQ(engine.keyTyped(text, u'C', nullptr, &ctrl), 0);
    EXPECT_EQ(clipboard(), u"whole text");
    getClipboard().setText(u"");
    EXPECT_EQ(engine.insertKey(text, nullptr, &ctrl), 1);
    EXPECT_EQ(clipboard(), u"whole text");
    getClipboard().setText(u"");
    EXPECT_EQ(engine.runMenuCommand(qelTextFieldHelper::commandCopy, text), 1);
    EXPECT_EQ(clipboard(), u"whole text");
    EXPECT_EQ(str(text), u"whole text");
}

TEST_F(TextEngineTest, PasteKeysInsertAtTheCaretWhileTheMenuReplacesTheText) {
    getClipboard().setText(u"XY");
    qelString text(u"abcd");
    caretTo(text, 2);
    EXPECT_EQ(engine.keyTyped(text, u'v', nullptr, &ctrl), 1);
    EXPECT_EQ(str(text), u"abXYcd");
    EXPECT_EQ(engine.getCaret(), 0);

    // A partial selection stays in place: Shift+Insert inserts at the caret.
    caretTo(text, 1);
    engine.moveRight(text, nullptr, &shift);
    engine.insertKey(text, nullptr, &shift);
    EXPECT_EQ(str(text), u"abXYXYcd");
    EXPECT_EQ(engine.getCaret(), 4);

    EXPECT_EQ(engine.runMenuCommand(qelTextFieldHelper::commandPaste, text), 1);
    EXPECT_EQ(str(text), u"XY");
    EXPECT_LE(engine.getCaret(), 2);
}

TEST_F(TextEngineTest, MenuCutCopiesAndEmptiesAndADismissedMenuDoesNothing) {
    qelString text(u"gone");
    EXPECT_EQ(engine.runMenuCommand(0, text), 0);
    EXPECT_EQ(str(text), u"gone");
    EXPECT_EQ(engine.runMenuCommand(qelTextFieldHelper::commandCut, text), 1);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(clipboard(), u"gone");
    EXPECT_EQ(engine.getCaret(), 0);
    EXPECT_EQ(engine.getLastVisible(), -1);
}

TEST_F(TextEngineTest, TypingReplacesASelectionAndBackspaceDeletesOnlyTheSelection) {
    qelString text(u"abcdef");
    caretTo(text, 1);
    engine.moveRight(text, nullptr, &shift);
    engine.moveRight(text, nullptr, &shift);
    engine.keyTyped(text, u'Z', nullptr);
    EXPECT_EQ(str(text), u"aZdef");
    caretTo(text, 3);
    engine.moveLeft(text, nullptr, &shift);
    EXPECT_EQ(engine.backspace(text, nullptr), 1);
    EXPECT_EQ(str(text), u"aZef");
    EXPECT_EQ(engine.backspace(text, nullptr), 1);
    EXPECT_EQ(str(text), u"aef");
    EXPECT_EQ(engine.deleteForward(text, nullptr), 1);
    EXPECT_EQ(str(text), u"af");
    EXPECT_EQ(engine.keyTyped(text, 0x01, nullptr), 0);
}

}  // namespace
