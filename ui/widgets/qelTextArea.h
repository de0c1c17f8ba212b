#pragma once
// The multi-line text entry for notes and comments: a list of lines in a
// fixed-pitch font, scrolled by lines and columns, with caret moves by
// character, word, line and page, a selection, Select All, Cut, Copy and
// Paste. It fires no events; screens read getText when they save. Its line
// count and first line are the component's scroll model.

#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelTimerHandler.h"
#include "ui/widgets/qelTextRun.h"

// One line of a text area (without its line break) and where it was drawn.
struct qelTextLine {
    qelString text;
    qelRect rect;
};

// Splits a text into lines: a carriage return with a line feed is one break,
// any other carriage return or line feed a break of its own; empty lines are
// kept; tabs become four blanks. An empty text gives one empty line.
void splitTextLines(const qelString& text, std::vector<qelString>& lines);

class qelTextArea : public qelComponent, public qelTimerHandler {
public:
    // A caret or selection position; compared line first, then column.
    struct Position {
        int line = 0;
        int column = 0;
        bool operator<(const Position& o) const { return line < o.line || (line == o.line && column < o.column); }
        bool operator==(const Position& o) const { return line == o.line && column == o.column; }
    };
    // Context menu commands.
    enum { commandSelectAll = 1, commandCut = 2, commandCopy = 3, commandPaste = 4 };

    qelTextArea();
    ~qelTextArea() override;

    static qelString className() { return qelString(u"qelTextArea"); }

    // --- component slots ---
    int validate() override;
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseReleased(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;
    void mouseMoved(MouseEvent*) override {}
    void mouseWheel(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;
    void keyInsert(KeyEvent* event) override;
    void keyDelete(KeyEvent* event) override;
    void keyBackspace(KeyEvent* event) override;
    void keyEnter(KeyEvent* event) override;
    void keyEscape(KeyEvent* event) override;
    int keyTab(KeyEvent*) override { return 0; }
    void focusGained(FocusEvent*) override { repaint(); }
    void focusLost(FocusEvent*) override { repaint(); }
    int isScrollable() override { return 1; }
    int64_t getItemCount() override { return static_cast<int64_t>(lines.size()); }
    int64_t getFirstVisibleItem() override { return firstLine; }
    int getVisibleItemCount() override { return visibleLines; }
    void setFirstVisibleItem(int64_t index) override;
    void timerFired(std::int64_t) override {}

    // --- value ---
    void setText(const qelString& text);
    // The lines joined by single line feeds.
    qelString getText() const;
    // 0 or less: no limit; otherwise typing, Enter and Paste keep the text within it.
    void setMaxLength(int value) { maxLength = value; }
    int getMaxLength() const { return maxLength; }

    // --- selection and clipboard ---
    void selectAll();
    qelString getSelectedText() const;
    int copySelection();
    int paste();
    int deleteSelection();
    int hasSelection() const { return selectionActive && selectionStart < selectionEnd; }

    // --- state, with the names of the area's model ---
    std::vector<qelTextLine> lines;
    int maxLength = -1;
    int firstLine = 0;
    int lastLine = -1;
    int caretLine = 0;
    int caretColumn = 0;
    int visibleLines = 1;
    int firstColumn = 0;
    int visibleColumns = 1;
    int charWidth = 0;
    int selectionActive = 0;
    Position selectionAnchor;
    Position selectionStart;
    Position selectionEnd;
    qelRect textRect;

private:
    int lineCount() const { return static_cast<int>(lines.size()); }
    int lineLength(int line) const;
    int textLength() const;
    Position caretPosition() const { return Position{caretLine, caretColumn}; }
    void setCaret(const Position& p);
    int checkCaretLine();
    int canEdit() const { return enabled; }
    void fitColumn();
    void advancePastView();
    void followCaretUp();
    void followCaretDown();
    void beginExtend();
    void endExtend();
    void dropSelection() { selectionActive = 0; }
    void dropSelectionAtLimit(int shift);
    void moveLines(int delta, int shift);
    void toPreviousLineEnd();
    void toNextLineStart();
    void insertText(const qelString& text);
    int pointToCaret(int px, int py);
    void selectWordAtCaret();
    void paintLine(qelDrawable* g, int index, const qelRect& rect, qelColor textColor);
    qelTextRun metrics;
};
