/*
 * Edits text as a list of lines, with the caret and the selection kept as line and column
 * positions. Keys that edit or move first call checkCaretLine to bring the caret onto an existing
 * line, then change the lines or the caret, adjust firstLine and firstColumn and ask for a
 * repaint. Painting closes the loop: paint works out how many lines and columns fit, sets lastLine
 * and stores the rectangle of each line it draws, and the scroll helpers and mouse handlers go by
 * those values until the next paint. The code here keeps at least one line in the list, so an
 * empty text is one empty line.
 */
#include "ui/widgets/qelTextArea.h"

#include <algorithm>

#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelPopupMenu.h"

void splitTextLines(const qelString& text, std::vector<qelString>& lines) {
    lines.clear();
    qelString current;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'\t') {
            current += u"    ";
        } else if (c == u'\r' || c == u'\n') {
            lines.push_back(current);
            current = u"";
            if (c == u'\r' && text.charAt(i + 1) == u'\n') ++i;
        } else {
            current += c;
        }
    }
    // The rest after the last break is a line too, even when empty: "a\n" gives "a" and "". The
    // result therefore has at least one entry, which insertText needs for front() and back().
    lines.push_back(current);
}

namespace {

qelString joinLines(const std::vector<qelString>& parts) {
    qelString out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += u'\n';
        out += parts[i];
    }
    return out;
}

}  // namespace

qelTextArea::qelTextArea() {
    // The static className function hides the component's field of the same name, so the field has
    // to be named with its class.
    qelComponent::className = qelTextArea::className();
    lines.push_back(qelTextLine{});
}

qelTextArea::~qelTextArea() = default;

// --- value ---

void qelTextArea::setText(const qelString& text) {
    // Takes the text whole, whatever maxLength says; the limit is applied where the user adds
    // text. Clearing validated takes away the highlight of an empty required field until validate
    // runs again.
    std::vector<qelString> parts;
    splitTextLines(text, parts);
    lines.clear();
    for (const qelString& part : parts) lines.push_back(qelTextLine{part, qelRect()});
    firstLine = 0;
    caretLine = 0;
    caretColumn = 0;
    firstColumn = 0;
    // No line has been drawn yet. Until paint sets lastLine, checkCaretLine puts the caret on
    // firstLine.
    lastLine = -1;
    selectionActive = 0;
    validated = 0;
    repaint();
}

qelString qelTextArea::getText() const {
    qelString out;
    for (int i = 0; i < lineCount(); ++i) {
        if (i > 0) out += u'\n';
        out += lines[i].text;
    }
    return out;
}

// Gives 0 for a line number outside the list, so callers may ask without checking the range first.
int qelTextArea::lineLength(int line) const {
    return line >= 0 && line < lineCount() ? lines[line].text.length() : 0;
}

// Counts each line break as one character, which matches the length of getText: the lines "ab" and
// "c" give 1 + 3 = 4.
int qelTextArea::textLength() const {
    int total = lineCount() > 0 ? lineCount() - 1 : 0;
    for (const qelTextLine& line : lines) total += line.text.length();
    return total;
}

// Returns 0 for a required area that holds nothing but blanks. The trim works on a copy, so the
// lines keep their blanks, and validated stays set for paint to see.
int qelTextArea::validate() {
    validated = 1;
    if (!required) return 1;
    qelString trimmed = getText();
    if (!trimmed.trim().isEmpty()) return 1;
    repaint();
    return 0;
}

void qelTextArea::setFirstVisibleItem(int64_t index) {
    // An index outside the list leaves the view where it is. The caret does not move along; the
    // next key that calls checkCaretLine brings it into the view.
    if (index >= 0 && index < lineCount()) firstLine = static_cast<int>(index);
    repaint();
}

// --- positions ---

void qelTextArea::setCaret(const Position& p) {
    caretLine = p.line;
    caretColumn = p.column;
}

// Brings the caret back to something that can be indexed; returns 0 if there is no such line. A
// caret outside the lines last drawn, as after scrolling away from it, jumps to the first visible
// line, and the column is cut to that line's length. Callers index lines[caretLine] right after,
// so this has to come first.
int qelTextArea::checkCaretLine() {
    if (caretLine < firstLine || caretLine > lastLine) caretLine = firstLine;
    if (caretLine < 0 || caretLine >= lineCount()) return 0;
    caretColumn = std::clamp(caretColumn, 0, lineLength(caretLine));
    return 1;
}

// Scrolls sideways so that the caret stands in the last visible column, or shows the line from its
// start if it fits. With 20 visible columns, caret column 30 gives firstColumn 11, and caret
// column 12 gives 0.
void qelTextArea::fitColumn() { firstColumn = std::max(0, caretColumn - visibleColumns + 1); }

// Scrolls by one column once the caret reaches the last visible one: with firstColumn 0 and 20
// visible columns, that happens from column 19 on. One step is enough for moves of one character.
void qelTextArea::advancePastView() {
    if (caretColumn >= firstColumn + visibleColumns - 1) ++firstColumn;
}

void qelTextArea::followCaretUp() {
    if (caretLine < firstLine) firstLine = caretLine;
}

void qelTextArea::followCaretDown() {
    if (caretLine > lastLine) firstLine = std::max(0, caretLine - visibleLines + 1);
}

// Has to run before the caret moves, since it takes the current position as the fixed end of the
// selection. If a selection is already active its anchor stays, so repeated Shift moves keep
// extending the same one.
void qelTextArea::beginExtend() {
    if (selectionActive) return;
    selectionActive = 1;
    selectionAnchor = caretPosition();
}

// Runs after the caret has moved. It orders anchor and caret, so selectionStart never lies behind
// selectionEnd, whichever way the user went.
void qelTextArea::endExtend() {
    selectionStart = std::min(selectionAnchor, caretPosition());
    selectionEnd = std::max(selectionAnchor, caretPosition());
}

// Expects caretLine above 0; keyLeft has already returned at the very start of the text.
void qelTextArea::toPreviousLineEnd() {
    --caretLine;
    caretColumn = lineLength(caretLine);
    followCaretUp();
    fitColumn();
}

// Expects a following line: keyRight returns early on the last line, and keyEnter inserts the line
// before calling this.
void qelTextArea::toNextLineStart() {
    ++caretLine;
    caretColumn = 0;
    firstColumn = 0;
    followCaretDown();
}

// --- typing and deleting ---

void qelTextArea::keyTyped(KeyEvent* event) {
    if (!canEdit() || !event || !checkCaretLine()) return;
    const char16_t ch = event->keyChar ? event->keyChar : static_cast<char16_t>(event->keyCode);
    if (event->ctrlDown) {
        if (ch == u'A' || ch == u'a') return selectAll();
        if (ch == u'C' || ch == u'c') return static_cast<void>(copySelection());
        if (ch == u'V' || ch == u'v') return static_cast<void>(paste());
        if (ch == u' ') return;
    }
    if (!isTypableChar(ch)) return;
    // The selection goes before the limit is tested, so typing over selected text still works in
    // an area that is full.
    deleteSelection();
    if (maxLength > 0 && textLength() >= maxLength) return repaint();
    qelString& line = lines[caretLine].text;
    const int at = std::min(caretColumn, line.length());
    line.insertCharAt(at, ch);
    caretColumn = at + 1;
    // The length already includes the new character, so this is true when it was added at the end
    // of the line. Then the caret is fitted to the right edge; inside a line the view moves by one
    // column at most.
    if (at == line.length() - 1 && at > 0) {
        fitColumn();
    } else if (at > 0) {
        advancePastView();
    }
    repaint();
}

void qelTextArea::keyEnter(KeyEvent*) {
    if (!canEdit() || !checkCaretLine()) return;
    // With a selection, Enter removes it and ends there; the line is split only when nothing was
    // selected.
    if (deleteSelection()) return;
    if (maxLength > 0 && textLength() >= maxLength) return;
    qelString& line = lines[caretLine].text;
    // The tail is copied before the line is cut. "hello" with the caret at column 2 becomes "he"
    // and "llo"; at the end of a line the new line is empty.
    const qelString rest = caretColumn < line.length() ? line.mid(caretColumn) : qelString();
    line = line.left(caretColumn);
    // Inserting may move the vector's storage, so the reference named line must not be used from
    // here on.
    lines.insert(lines.begin() + caretLine + 1, qelTextLine{rest, qelRect()});
    toNextLineStart();
    repaint();
}

void qelTextArea::keyBackspace(KeyEvent*) {
    if (!canEdit() || !checkCaretLine()) return;
    if (deleteSelection()) return;
    if (caretColumn == 0) {
        if (caretLine == 0) return;
        // At column 0 the line is joined to the one above, and the caret goes to the seam. Joining
        // "cd" to "ab" gives "abcd" with the caret at column 2, so the old length has to be read
        // before the append.
        const int join = lineLength(caretLine - 1);
        lines[caretLine - 1].text += lines[caretLine].text;
        lines.erase(lines.begin() + caretLine);
        --caretLine;
        caretColumn = join;
        followCaretUp();
        fitColumn();
    } else {
        lines[caretLine].text.deleteCharAt(caretColumn - 1);
        --caretColumn;
        if (firstColumn > 0) --firstColumn;
    }
    repaint();
}

void qelTextArea::keyDelete(KeyEvent*) {
    if (!canEdit() || !checkCaretLine()) return;
    if (deleteSelection()) return;
    qelString& line = lines[caretLine].text;
    // At the end of a line Delete pulls the next line up; at the end of the last line there is
    // nothing to pull. Erasing the later entry leaves the reference to this line valid.
    if (caretColumn >= line.length()) {
        if (caretLine >= lineCount() - 1) return;
        line += lines[caretLine + 1].text;
        lines.erase(lines.begin() + caretLine + 1);
    } else {
        line.deleteCharAt(caretColumn);
        if (caretColumn >= line.length() && firstColumn > 0) --firstColumn;
    }
    repaint();
}

// Returns 1 if something was removed and leaves the caret where the selection began. It doesn't
// look at canEdit; the key handlers do that before they call it.
int qelTextArea::deleteSelection() {
    if (!hasSelection() || lines.empty()) return 0;
    const Position start = selectionStart;
    const Position end = selectionEnd;
    if (start.line < 0 || end.line >= lineCount()) return 0;
    const qelString joined = lines[start.line].text.left(start.column) + lines[end.line].text.mid(end.column);
    lines.erase(lines.begin() + start.line + 1, lines.begin() + end.line + 1);
    lines[start.line].text = joined;
    setCaret(start);
    if (firstColumn > caretColumn) firstColumn = caretColumn;
    dropSelection();
    repaint();
    return 1;
}

// --- caret moves ---

// At the start or end of the text a move only drops the selection (not with Shift).
void qelTextArea::dropSelectionAtLimit(int shift) {
    if (shift || !selectionActive) return;
    dropSelection();
    repaint();
}

void qelTextArea::keyLeft(KeyEvent* event) {
    if (!checkCaretLine()) return;
    const int shift = event && event->shiftDown;
    const int ctrl = event && event->ctrlDown;
    if (caretLine == 0 && caretColumn == 0) {
        return dropSelectionAtLimit(shift);
    }
    if (shift) {
        // With Shift the move is by one character, even if Ctrl is held too; word steps belong to
        // the branch without Shift.
        beginExtend();
        if (caretColumn == 0) {
            toPreviousLineEnd();
        } else {
            --caretColumn;
        }
        endExtend();
    } else {
        dropSelection();
        if (caretColumn == 0) {
            toPreviousLineEnd();
        } else {
            caretColumn = ctrl ? qelTextRun::wordLeft(lines[caretLine].text, caretColumn) : caretColumn - 1;
            if (caretColumn < firstColumn) firstColumn = caretColumn;
        }
    }
    repaint();
}

void qelTextArea::keyRight(KeyEvent* event) {
    if (!checkCaretLine()) return;
    const int shift = event && event->shiftDown;
    const int ctrl = event && event->ctrlDown;
    // Taken before the caret moves, since both branches below choose between a step within the
    // line and a step to the next one.
    const int atLineEnd = caretColumn >= lineLength(caretLine);
    if (atLineEnd && caretLine == lineCount() - 1) {
        return dropSelectionAtLimit(shift);
    }
    if (shift) {
        beginExtend();
        if (atLineEnd) {
            toNextLineStart();
        } else {
            ++caretColumn;
            fitColumn();
        }
        endExtend();
    } else {
        dropSelection();
        if (atLineEnd) {
            toNextLineStart();
        } else {
            caretColumn = ctrl ? qelTextRun::wordRight(lines[caretLine].text, caretColumn) : caretColumn + 1;
            advancePastView();
        }
    }
    repaint();
}

// Moves the caret by whole lines and stops at the first and last line. If it can't move, nothing
// changes and a selection stays as it is.
void qelTextArea::moveLines(int delta, int shift) {
    if (!checkCaretLine()) return;
    const int target = std::clamp(caretLine + delta, 0, lineCount() - 1);
    if (target == caretLine) return;
    if (shift) beginExtend();
    caretLine = target;
    if (delta == -1) {
        followCaretUp();
    } else if (delta == 1) {
        if (caretLine > lastLine) ++firstLine;
    } else if (delta < 0) {
        followCaretUp();
    } else {
        firstLine = std::max(0, caretLine - visibleLines + 1);
    }
    // A shorter line pulls the column in to its end. The old column is not remembered, so moving
    // on to a longer line keeps the smaller one.
    if (caretColumn > lineLength(caretLine)) {
        caretColumn = lineLength(caretLine);
        fitColumn();
    }
    if (shift) {
        endExtend();
    } else {
        dropSelection();
    }
    repaint();
}

void qelTextArea::keyUp(KeyEvent* event) { moveLines(-1, event && event->shiftDown); }

void qelTextArea::keyDown(KeyEvent* event) { moveLines(1, event && event->shiftDown); }

// Moves by at least one line, even if the view has no height.
void qelTextArea::keyPageUp(KeyEvent* event) { moveLines(-std::max(visibleLines, 1), event && event->shiftDown); }

void qelTextArea::keyPageDown(KeyEvent* event) { moveLines(std::max(visibleLines, 1), event && event->shiftDown); }

void qelTextArea::keyHome(KeyEvent* event) {
    if (!checkCaretLine()) return;
    const int shift = event && event->shiftDown;
    if (caretLine == 0 && caretColumn == 0) {
        return dropSelectionAtLimit(shift);
    }
    if (shift) beginExtend();
    if (event && event->ctrlDown) {
        caretLine = 0;
        firstLine = 0;
    }
    caretColumn = 0;
    if (shift) endExtend();
    firstColumn = 0;
    repaint();
}

void qelTextArea::keyEnd(KeyEvent* event) {
    if (!checkCaretLine()) return;
    const int shift = event && event->shiftDown;
    const int last = lineCount() - 1;
    if (caretLine == last && caretColumn >= lineLength(last)) {
        return dropSelectionAtLimit(shift);
    }
    if (shift) beginExtend();
    if (event && event->ctrlDown) {
        caretLine = last;
        firstLine = std::max(0, last - visibleLines + 1);
    }
    caretColumn = lineLength(caretLine);
    if (shift) endExtend();
    fitColumn();
    repaint();
}

void qelTextArea::keyEscape(KeyEvent*) {
    dropSelection();
    repaint();
}

void qelTextArea::keyInsert(KeyEvent* event) {
    if (!event) return;
    if (event->ctrlDown) {
        copySelection();
    } else if (event->shiftDown && canEdit()) {
        paste();
    }
}

// --- selection and clipboard ---

void qelTextArea::selectAll() {
    if (lines.empty()) return;
    selectionActive = 1;
    selectionAnchor = Position{};
    selectionStart = Position{};
    caretLine = lineCount() - 1;
    caretColumn = lineLength(caretLine);
    // Shows the end of the text, where the caret now stands. For an empty text both ends are at 0,
    // 0, which hasSelection treats as no selection.
    firstLine = std::max(0, lineCount() - visibleLines);
    fitColumn();
    selectionEnd = caretPosition();
    repaint();
}

// Joins lines with a carriage return and line feed for the clipboard, unlike getText. The end
// column is not included: columns 1 to 3 of "abcd" give "bc".
qelString qelTextArea::getSelectedText() const {
    if (!hasSelection()) return qelString();
    const Position& s = selectionStart;
    const Position& e = selectionEnd;
    if (s.line < 0 || e.line >= lineCount()) return qelString();
    if (s.line == e.line) return lines[s.line].text.mid(s.column, e.column - s.column);
    qelString out = lines[s.line].text.mid(s.column) + u"\r\n";
    for (int i = s.line + 1; i < e.line; ++i) out += lines[i].text + u"\r\n";
    out += lines[e.line].text.left(e.column);
    return out;
}

// Returns 0 and leaves the clipboard alone when nothing is selected.
int qelTextArea::copySelection() {
    const qelString selected = getSelectedText();
    if (selected.isEmpty()) return 0;
    copyTextToClipboard(selected);
    return 1;
}

// Needs a valid caretLine, which paste gets from checkCaretLine. The line at the caret is split,
// its head goes before the first pasted part and its tail after the last; with one part both land
// on the same line.
void qelTextArea::insertText(const qelString& text) {
    std::vector<qelString> parts;
    splitTextLines(text, parts);
    if (maxLength > 0) {
        const int room = std::max(0, maxLength - textLength());
        // Cuts the pasted text, not the text already there. With a limit of 10 and 7 characters
        // present, "ab\ncd" is cut to "ab\n", as the break counts too. The joined text is a
        // temporary of its own, so parts can be refilled from it.
        splitTextLines(joinLines(parts).left(room), parts);
    }
    qelString& line = lines[caretLine].text;
    const int at = std::min(caretColumn, line.length());
    parts.front() = line.left(at) + parts.front();
    parts.back() += line.mid(at);
    // The head and tail have been copied into parts by now; after this the reference named line is
    // no longer valid.
    lines.erase(lines.begin() + caretLine);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        lines.insert(lines.begin() + caretLine + static_cast<int>(i), qelTextLine{parts[i], qelRect()});
    }
}

int qelTextArea::paste() {
    qelString pasted;
    if (!getClipboardText(pasted) || pasted.isEmpty()) return 0;
    if (!checkCaretLine()) return 0;
    deleteSelection();
    insertText(pasted);
    repaint();
    return 1;
}

// --- mouse ---

int qelTextArea::pointToCaret(int px, int py) {
    // Turns a point into a caret position using the rectangles of the last paint; before the first
    // one charWidth is 0 and the caret stays. Returns 1 only if the caret was placed.
    if (lines.empty() || charWidth <= 0) return 0;
    // Lines may have been removed since the last paint, so lastLine can lie beyond the list.
    const int last = std::min(lastLine, lineCount() - 1);
    for (int i = std::max(firstLine, 0); i <= last; ++i) {
        if (!lines[i].rect.contains(px, py)) continue;
        caretLine = i;
        // With characters 8 wide, firstColumn 5 and a point 20 to the right of the line's edge,
        // this gives 21 / 8 = 2, so column 7. The next line cuts it to the line's length.
        const int column = (px - lines[i].rect.x + 1) / charWidth + firstColumn;
        caretColumn = std::min(std::max(column, firstColumn), lineLength(i));
        return 1;
    }
    if (last >= 0 && py > lines[last].rect.getBottom()) {
        caretLine = last;
        caretColumn = lineLength(last);
        return 1;
    }
    return 0;
}

void qelTextArea::mousePressed(MouseEvent* event) {
    requestFocus();
    if (!event) return;
    // Kept for a Shift press without an active selection, which then reaches from the old caret to
    // the clicked place.
    const Position before = caretPosition();
    pointToCaret(event->x, event->y);
    if (event->shiftDown) {
        if (!selectionActive) selectionAnchor = before;
        selectionActive = 1;
        endExtend();
    } else {
        selectionAnchor = caretPosition();
        selectionStart = selectionAnchor;
        selectionEnd = selectionAnchor;
        // Active but empty: hasSelection says no, yet a Shift press that follows extends from this
        // point.
        selectionActive = 1;
    }
    repaint();
}

void qelTextArea::mouseReleased(MouseEvent*) { repaint(); }

// A word here is a run without blanks, so punctuation belongs to it. In "foo bar" a double click
// on column 5 selects columns 4 to 7. On a blank or past the line's end nothing is selected.
void qelTextArea::selectWordAtCaret() {
    const qelString& line = lines[caretLine].text;
    if (caretColumn >= line.length() || line.charAt(caretColumn) == u' ') return;
    int start = caretColumn;
    int end = caretColumn;
    while (start > 0 && line.charAt(start - 1) != u' ') --start;
    while (end < line.length() && line.charAt(end) != u' ') ++end;
    selectionActive = 1;
    selectionAnchor = Position{caretLine, start};
    selectionStart = selectionAnchor;
    selectionEnd = Position{caretLine, end};
}

void qelTextArea::mouseDoubleClicked(MouseEvent* event) {
    dropSelection();
    if (event && pointToCaret(event->x, event->y)) selectWordAtCaret();
    repaint();
}

void qelTextArea::mouseWheel(MouseEvent* event) {
    if (!canEdit() || !event) return;
    // Part steps are dropped: a delta of 240 gives two line moves, 60 gives none. A positive delta
    // moves the caret up, and like an unshifted arrow key each move drops the selection.
    const int steps = event->wheelDelta / 120;
    for (int i = 0; i < std::abs(steps); ++i) moveLines(steps > 0 ? -1 : 1, 0);
}

void qelTextArea::mouseRightPressed(MouseEvent* event) {
    if (!event) return;
    qelPopupMenu menu;
    menu.addItem(u"Select All", commandSelectAll, 1);
    menu.addSeparator();
    menu.addItem(u"Cut", commandCut, canEdit());
    menu.addItem(u"Copy", commandCopy, 1);
    menu.addItem(u"Paste", commandPaste, canEdit());
    const int chosen = menu.show(event->screenX, event->screenY, getWindow());
    if (lines.empty()) return;
    switch (chosen) {
        case commandSelectAll: selectAll(); break;
        case commandCut:
            // The copy has to come first, as deleting removes the text and the selection it reads.
            copySelection();
            deleteSelection();
            break;
        case commandCopy: copySelection(); break;
        case commandPaste: paste(); break;
        default: break;
    }
}

// --- paint ---

void qelTextArea::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    const int requiredEmpty = required && validated && getText().isEmpty();
    qelColor textColor = defaultFieldForegroundColor(enabled);
    if (requiredEmpty) {
        g->fillHighlightRect(area);
        textColor = qelColor(0, 0, 0);
    } else {
        g->fillFieldRect(area, enabled);
    }
    metrics.useFont(g, fieldFont().name, fieldFont().size);
    textRect = qelRect(area.x + 3, area.y + 2, area.width - 6, area.height - 4);
    const int lineHeight = g->getLineHeight(qelString(u"M")) + 2;
    charWidth = metrics.charWidth(g, u'M');
    // If the font gives no height or width, the layout is skipped and the values of the last paint
    // stay.
    if (lineHeight > 2 && charWidth > 0) {
        visibleLines = std::max(1, textRect.height / lineHeight);
        if (firstLine < 0 || firstLine >= lineCount()) firstLine = 0;
        // One firstColumn serves all lines. When the caret line is too short to reach the view, as
        // with firstColumn 11 and a line of 5 characters, the view goes back to the left edge.
        if (firstColumn < 0 || (firstColumn > 0 && firstColumn >= lineLength(caretLine))) firstColumn = 0;
        visibleColumns = textRect.width / charWidth;
        // Starts one before the first line, so lastLine is right even if the loop draws nothing.
        lastLine = firstLine - 1;
        for (int i = firstLine; i < lineCount() && i < firstLine + visibleLines; ++i) {
            paintLine(g, i, qelRect(textRect.x, textRect.y + (i - firstLine) * lineHeight, textRect.width, lineHeight),
                      textColor);
            lastLine = i;
        }
        if (hasFocus() && caretLine >= firstLine && caretLine <= lastLine) {
            const qelRect& line = lines[caretLine].rect;
            const int cx = std::min(line.x + (caretColumn - firstColumn) * charWidth, textRect.getRight());
            g->drawLineWithColor(cx, line.y, cx, line.y + std::min(lineHeight, textRect.height), textColor);
        }
    }
    g->drawGreyBorder(area);
}

void qelTextArea::paintLine(qelDrawable* g, int index, const qelRect& rect, qelColor textColor) {
    qelTextLine& line = lines[index];
    // Remembered for pointToCaret and for drawing the caret.
    line.rect = rect;
    const qelString shown = line.text.mid(firstColumn, visibleColumns);
    int from = 0;
    int to = 0;
    if (hasSelection() && index >= selectionStart.line && index <= selectionEnd.line) {
        // The first selected line is marked from the start column, the last up to the end column,
        // those between in full. Columns count from the start of the line, not of the view, so
        // firstColumn is passed along with the shown part.
        from = index == selectionStart.line ? selectionStart.column : 0;
        to = index == selectionEnd.line ? selectionEnd.column : line.text.length();
    }
    metrics.drawWithSelection(g, shown, firstColumn, line.rect, from, to, textColor, 1);
}
