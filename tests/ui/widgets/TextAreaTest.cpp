// The multi-line text area driven through the window's entry point: lines in
// and out (empty lines kept), editing across lines, caret moves, the wheel,
// the clipboard, the maximum length, the mouse and the context menu.

#include "ui/widgets/qelTextArea.h"

#include <gtest/gtest.h>

#include "TextFieldTestSupport.h"

using namespace textWidgets;

namespace {

std::vector<std::u16string> linesOf(const qelTextArea& area) {
    std::vector<std::u16string> out;
    for (const qelTextLine& line : area.lines) out.push_back(str(line.text));
    return out;
}

TEST(TextAreaLines, SplittingKeepsEmptyLinesAndJoiningGivesTheTextBack) {
    struct Case {
        const char16_t* in;
        std::vector<std::u16string> lines;
        const char16_t* out;
    };
    const Case cases[] = {
        {u"a\nb\nc", {u"a", u"b", u"c"}, u"a\nb\nc"},
        {u"a\r\nb\r\nc", {u"a", u"b", u"c"}, u"a\nb\nc"},
        {u"a\n\nb\r\r\nc", {u"a", u"", u"b", u"", u"c"}, u"a\n\nb\n\nc"},
        {u"", {u""}, u""},
        {u"x\ty\n", {u"x    y", u""}, u"x    y\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(qelString(c.in).toUtf8()));
        qelTextArea area;
        area.setText(c.in);
        EXPECT_EQ(linesOf(area), c.lines);
        EXPECT_EQ(str(area.getText()), c.out);
    }
}

class TextAreaTest : public TextHostTest {
protected:
    TextAreaTest() { addRow(area, 120); }
    // The point on column `column` of visible line `line` (needs a paint).
    std::pair<int, int> at(int line, int column) const {
        const qelRect& r = area.lines[line].rect;
        return {r.x + (column - area.firstColumn) * area.charWidth + 1, r.y + r.height / 2};
    }
    void clickAt(int line, int column) {
        const auto p = at(line, column);
        click(p.first, p.second);
    }
    void wheel(int delta) {
        int sx = 0;
        int sy = 0;
        host.getPeer()->getScreenPosition(&sx, &sy);
        deliver(Win32Message::wheel(sx + centerX(area), sy + centerY(area), delta));
    }
    qelTextArea area;
};

TEST_F(TextAreaTest, TypingOverASelectionReplacesOnlyIt) {
    area.setText(u"hello world\nnext");
    run([&] {
        clickAt(0, 1);
        for (int i = 0; i < 3; ++i) shiftKey(win32::VK_RIGHT);
        type(u'X');
    });
    EXPECT_EQ(str(area.getText()), u"hXo world\nnext");
}

TEST_F(TextAreaTest, CopyWithinALineAndAcrossLines) {
    area.setText(u"abc\ndef\nghi");
    std::u16string inLine;
    run([&] {
        clickAt(1, 0);
        shiftKey(win32::VK_RIGHT);
        shiftKey(win32::VK_RIGHT);
        ctrlLetter(u'C');
        inLine = clipboardText();
        clickAt(0, 1);
        shiftKey(win32::VK_DOWN);
        shiftKey(win32::VK_DOWN);
        keyWith(win32::VK_INSERT, 1, 0);
    });
    EXPECT_EQ(inLine, u"de");
    EXPECT_EQ(clipboardText(), u"bc\r\ndef\r\ng");
}

TEST_F(TextAreaTest, EnterSplitsALineAndBackspaceJoinsItBack) {
    area.setText(u"abcdef");
    std::vector<std::u16string> split;
    run([&] {
        clickAt(0, 3);
        key(win32::VK_RETURN);
        split = linesOf(area);
        key(win32::VK_BACK);
    });
    EXPECT_EQ(split, (std::vector<std::u16string>{u"abc", u"def"}));
    EXPECT_EQ(str(area.getText()), u"abcdef");
    EXPECT_EQ(area.caretColumn, 3);
}

TEST_F(TextAreaTest, DeleteAtTheEndAndBackspaceAtTheStartDoNothing) {
    area.setText(u"ab\ncd");
    run([&] {
        clickAt(0, 0);
        key(win32::VK_BACK);
        ctrlKey(win32::VK_END);
        key(win32::VK_DELETE);
    });
    EXPECT_EQ(str(area.getText()), u"ab\ncd");
    EXPECT_EQ(area.caretLine, 1);
    EXPECT_EQ(area.caretColumn, 2);
}

TEST_F(TextAreaTest, ArrowsCrossLineEnds) {
    area.setText(u"ab\ncd");
    std::pair<int, int> afterRight;
    std::pair<int, int> afterLeft;
    run([&] {
        clickAt(0, 2);
        key(win32::VK_RIGHT);
        afterRight = {area.caretLine, area.caretColumn};
        key(win32::VK_LEFT);
        afterLeft = {area.caretLine, area.caretColumn};
    });
    EXPECT_EQ(afterRight, std::make_pair(1, 0));
    EXPECT_EQ(afterLeft, std::make_pair(0, 2));
}

TEST_F(TextAreaTest, OneWheelNotchMovesTheCaretOneLineUnlessDisabled) {
    area.setText(u"one\ntwo\nthree\nfour");
    int afterDown = -1;
    int afterUp = -1;
    run([&] {
        clickAt(0, 0);
        wheel(-120);
        afterDown = area.caretLine;
        wheel(240);
        afterUp = area.caretLine;
        area.setEnabled(0);
        wheel(-120);
    });
    EXPECT_EQ(afterDown, 1);
    EXPECT_EQ(afterUp, 0);
    EXPECT_EQ(area.caretLine, 0);
}

TEST_F(TextAreaTest, MaximumLengthHoldsForTypingEnterAndPaste) {
    area.setMaxLength(6);
    area.setText(u"abcd");
    putOnClipboard(u"XYZ\r\nW");
    std::u16string afterTyping;
    std::u16string afterEnter;
    run([&] {
        clickAt(0, 4);
        typeText(u"ef");
        typeText(u"g");
        afterTyping = str(area.getText());
        key(win32::VK_RETURN);
        afterEnter = str(area.getText());
        key(win32::VK_BACK);
        key(win32::VK_BACK);
        ctrlLetter(u'V');
    });
    EXPECT_EQ(afterTyping, u"abcdef");
    EXPECT_EQ(afterEnter, u"abcdef");
    EXPECT_EQ(str(area.getText()), u"abcdXY");
}

TEST_F(TextAreaTest, PasteSplitsIntoLinesAroundTheCaret) {
    area.setText(u"start end");
    putOnClipboard(u"one\r\n\rtwo");
    run([&] {
        clickAt(0, 6);
        shiftKey(win32::VK_INSERT);
    });
    EXPECT_EQ(linesOf(area), (std::vector<std::u16string>{u"start one", u"", u"twoend"}));
}

TEST_F(TextAreaTest, DoubleClickSelectsTheBlankDelimitedWord) {
    area.setText(u"alpha beta-2 gamma");
    run([&] {
        const auto p = at(0, 8);
        doubleClick(p.first, p.second);
    });
    EXPECT_EQ(str(area.getSelectedText()), u"beta-2");
    EXPECT_EQ(area.caretColumn, 8);
}

TEST_F(TextAreaTest, ContextMenuSelectAllThenCut) {
    area.setText(u"ab\ncd");
    run([&] {
        clickAt(0, 0);
        answerNextMenu(0);
        rightClick(centerX(area), centerY(area));
        answerNextMenu(2);
        rightClick(centerX(area), centerY(area));
    });
    EXPECT_EQ(clipboardText(), u"ab\r\ncd");
    EXPECT_EQ(str(area.getText()), u"");
    EXPECT_EQ(menusShown, (std::vector<int>{5, 5}));
}

TEST_F(TextAreaTest, PageDownAndCtrlEndScrollTheLines) {
    qelString text;
    for (int i = 0; i < 30; ++i) text += qelString::fromInt(i) + u"\n";
    area.setText(text);
    int firstAfterPage = -1;
    int caretAfterPage = -1;
    int visible = -1;
    int caretAtEnd = -1;
    int lastAtEnd = -1;
    run([&] {
        clickAt(0, 0);
        visible = area.visibleLines;
        key(win32::VK_NEXT);
        caretAfterPage = area.caretLine;
        firstAfterPage = area.firstLine;
        ctrlKey(win32::VK_END);
        caretAtEnd = area.caretLine;
        lastAtEnd = area.lastLine;
    });
    EXPECT_GT(visible, 1);
    EXPECT_EQ(caretAfterPage, visible);
    EXPECT_EQ(firstAfterPage, 1);
    EXPECT_EQ(caretAtEnd, 30);
    EXPECT_EQ(lastAtEnd, 30);
}

}  // namespace
