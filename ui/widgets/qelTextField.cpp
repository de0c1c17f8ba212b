/*
 * Edits one line of text, with caret, selection and scroll position kept as character indexes.
 * Character widths can be measured only with a drawable, so keys and mouse mostly leave a request,
 * fitToCaret or pointPending, and ask for a repaint; paint then settles the scroll position or the
 * clicked caret through resolvePendingScroll, and drawVisibleRun sets lastVisible and caretX.
 * Handlers compare the caret with lastVisible from that last paint to see whether they must
 * scroll. Edits by the user end in fireTextChanged, while setText changes the value without an
 * event.
 */
#include "ui/widgets/qelTextField.h"

#include <algorithm>

#include "foundation/qelAmountText.h"
#include "foundation/qelApplication.h"
#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelKeyboardDialog.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

const qelColor disabledTextColor(76, 76, 76);

// Wraps the character in a string of its own because the test is a method of qelString.
bool isLetterOrDigit(char16_t c) { return qelString::fromChar(c).isLetterOrDigitAt(0); }

// Tabs become four blanks and carriage returns go; everything else stays.
qelString cleanPasted(const qelString& in) {
    qelString out;
    for (int i = 0; i < in.length(); ++i) {
        const char16_t c = in.charAt(i);
        if (c == u'\t') {
            out += u"    ";
        } else if (c != u'\r') {
            out += c;
        }
    }
    return out;
}

}  // namespace

qelTextField::qelTextField() {
    qelComponent::className = qelTextField::className();
    // Both timers report to the same timerFired, which tells the direction by the tag.
    scrollLeftTimer.setTag(scrollLeftTag);
    scrollRightTimer.setTag(scrollRightTag);
}

qelTextField::~qelTextField() = default;

// --- value and look ---

void qelTextField::setText(const qelString& value) {
    text = value;
    validated = 0;
    // Marks the value as coming from the program. mousePressed looks at this for amounts, and
    // fireTextChanged clears it. The caret and selection indexes are not adjusted here, which is
    // why other methods clamp them before use.
    filledIn = 1;
    repaint();
}

void qelTextField::setPasswordMode(int on) {
    passwordMode = on ? 1 : 0;
    repaint();
}

void qelTextField::setPlaceholderText(const qelString& value) {
    placeholderText = value;
    repaint();
}

void qelTextField::setKeyboardButtonEnabled(int flag) {
    keyboardButtonEnabled = flag;
    repaint();
}

// layOut, paint and mousePressed all ask this, so the space kept for the button, its drawing and
// its click area go together.
int qelTextField::showsKeyboardButton() const {
    return keyboardButtonEnabled && getApplication().keyboardEnabled && enabled;
}

int qelTextField::validate() {
    validated = 1;
    if (!required) return 1;
    // Trims a copy, so the blanks the user typed stay in the text. A required field with only
    // blanks fails.
    qelString trimmed = text;
    if (!trimmed.trim().isEmpty()) return 1;
    repaint();
    return 0;
}

void qelTextField::fireTextChanged() {
    filledIn = 0;
    ChangeEvent event;
    event.commandId = id;
    event.sourceId = id;
    event.valueExtraText = text;
    fireDataChanged(&event);
}

// --- selection ---

qelString qelTextField::getSelectedText() const {
    if (!hasSelection()) return qelString();
    // The text may have become shorter since the selection was made: a selection of 2 to 8 in a
    // text now 5 long gives characters 2 to 5.
    const int start = std::max(selectionStart, 0);
    const int end = std::min(selectionEnd, text.length());
    return end > start ? text.mid(start, end - start) : qelString();
}

// The caller passes the caret from before the move, which becomes the fixed end. An active
// selection keeps the anchor it has.
void qelTextField::beginExtend(int caretBefore) {
    if (selectionActive) return;
    selectionActive = 1;
    selectionAnchor = caretBefore;
}

// Called after the caret has moved; puts the two ends in order whichever side of the anchor the
// caret is on.
void qelTextField::endExtend() {
    selectionStart = std::min(caret, selectionAnchor);
    selectionEnd = std::max(caret, selectionAnchor);
}

// Leaves the repaint to the caller.
void qelTextField::selectAll() {
    if (text.isEmpty()) return;
    selectionActive = 1;
    selectionAnchor = 0;
    selectionStart = 0;
    selectionEnd = text.length();
    caret = text.length();
    fitToCaret = 1;
}

void qelTextField::removeRange(int start, int end) { text = text.left(start) + text.mid(end); }

// Returns 1 if text was removed. It does not fire the change event; the callers do so once, after
// their own edit is finished.
int qelTextField::deleteSelection() {
    if (text.isEmpty() || !hasSelection()) {
        selectionActive = 0;
        return 0;
    }
    const int start = std::max(selectionStart, 0);
    removeRange(start, std::min(selectionEnd, text.length()));
    caret = qelTextRun::clamp(start, 0, text.length());
    selectionActive = 0;
    // lastVisible still describes the last paint, before the text got shorter.
    if (caret <= lastVisible) {
        // Keep the view's right end: fit as if the caret stood after the last shown character.
        fitToCaret = 1;
        // One past the last shown character, cut to the new length: with lastVisible 19 and 15
        // characters left, the fit position is 15.
        fitPosition = std::min(lastVisible + 1, text.length());
    }
    repaint();
    return 1;
}

// --- clipboard ---

void qelTextField::copySelection() {
    // In password mode nothing is copied, so the plain text behind the mask doesn't reach the
    // clipboard this way.
    if (!getWindow() || passwordMode) return;
    const qelString selected = getSelectedText();
    if (!selected.isEmpty()) copyTextToClipboard(selected);
}

void qelTextField::paste() {
    if (!enabled || !getWindow()) return;
    qelString pasted;
    // Tested before the selection is deleted, so an empty clipboard doesn't cost the user the
    // selected text.
    if (!getClipboardText(pasted) || pasted.isEmpty()) return;
    deleteSelection();
    pasted = cleanPasted(pasted);
    const int at = qelTextRun::clamp(caret, 0, text.length());
    text = text.left(at) + pasted + text.mid(at);
    caret = at + pasted.length();
    if (maxLength > 0 && text.length() >= maxLength) {
        // The limit cuts the end of the whole text, not the pasted piece. With a limit of 6,
        // pasting "xyz" into "abcd" at caret 2 gives "abxyzcd", then "abxyzc" with the caret at 5.
        text = text.left(maxLength);
        caret = std::min(caret, text.length());
    }
    fitToCaret = 1;
    repaint();
    fireTextChanged();
}

// --- keys ---

void qelTextField::keyTyped(KeyEvent* event) {
    if (!enabled || !event) return;
    const char16_t ch = event->keyChar ? event->keyChar : static_cast<char16_t>(event->keyCode);
    if (event->ctrlDown && (ch == u'A' || ch == u'a')) {
        if (text.isEmpty()) return;
        selectAll();
        repaint();
        fireTextChanged();
        return;
    }
    if (event->ctrlDown && (ch == u'C' || ch == u'c')) {
        copySelection();
        return;
    }
    if (event->ctrlDown && (ch == u'V' || ch == u'v')) {
        paste();
        return;
    }
    // Kept to find out below whether deleting the selection changed anything.
    const qelString old = text;
    deleteSelection();
    // Tested after the deletion, so one character can replace a selection in a full field. If the
    // text is still at the limit the character is dropped, but a deletion that took place is still
    // reported. Deleting only shortens the text, so ignoring case in the comparison makes no
    // difference.
    if (maxLength >= 1 && text.length() >= maxLength) {
        if (text.equalsNoCase(old)) return;
    } else {
        insertTyped(ch);
    }
    repaint();
    fireTextChanged();
}

void qelTextField::insertTyped(char16_t ch) {
    const int at = qelTextRun::clamp(caret, 0, text.length());
    // Has to be found before the insert makes the text longer.
    const int atEnd = at == text.length();
    text.insertCharAt(at, ch);
    caret = at + 1;
    if (at == 0) return;
    if (atEnd) {
        fitToCaret = 1;
    } else if (caret > lastVisible) {
        // Keep one character after the caret in view.
        fitToCaret = 1;
        fitPosition = std::min(caret + 1, text.length());
    }
}

// At either end of the text a move can't change the caret, so it just drops the selection; with
// Shift the selection stays.
void qelTextField::dropSelectionAtLimit(const KeyEvent* event) {
    if (selectionActive && !(event && event->shiftDown)) {
        selectionActive = 0;
        repaint();
    }
}

// The order matters: the anchor is taken before the step and the range worked out after it.
// Callers make sure there is a character to step over.
void qelTextField::stepCaret(int delta, int shift, int caretBefore) {
    if (shift) beginExtend(caretBefore);
    else selectionActive = 0;
    caret += delta;
    if (shift) endExtend();
}

void qelTextField::keyLeft(KeyEvent* event) {
    if (text.isEmpty()) return;
    // setText may have left the caret beyond the end of a shorter text.
    caret = qelTextRun::clamp(caret, 0, text.length());
    if (caret == 0) return dropSelectionAtLimit(event);
    const int ctrl = event && event->ctrlDown;
    const int shift = event && event->shiftDown;
    // Ctrl comes before Shift: a word step drops the selection even if Shift is held.
    if (ctrl) {
        selectionActive = 0;
        caret = qelTextRun::wordLeft(text, caret);
    } else {
        stepCaret(-1, shift, caret);
    }
    // Scrolling left needs no widths, since the caret simply becomes the first visible character.
    // Scrolling right depends on how many characters fit, so keyRight leaves that to the next
    // paint.
    if (caret < firstVisible) firstVisible = caret;
    repaint();
}

void qelTextField::keyRight(KeyEvent* event) {
    if (text.isEmpty()) return;
    caret = qelTextRun::clamp(caret, 0, text.length());
    if (caret == text.length()) return dropSelectionAtLimit(event);
    const int ctrl = event && event->ctrlDown;
    const int shift = event && event->shiftDown;
    if (ctrl) {
        selectionActive = 0;
        caret = qelTextRun::wordRight(text, caret);
    } else {
        stepCaret(1, shift, caret);
    }
    if (caret > lastVisible) fitToCaret = 1;
    repaint();
}

void qelTextField::keyHome(KeyEvent* event) {
    if (text.isEmpty()) return;
    caret = qelTextRun::clamp(caret, 0, text.length());
    if (caret == 0) return dropSelectionAtLimit(event);
    if (event && event->shiftDown) {
        // The anchor is either the caret before the move or that of the selection being extended.
        // The new range runs from the start of the text to it, whichever side the caret was on.
        beginExtend(caret);
        selectionStart = 0;
        selectionEnd = selectionAnchor;
    } else {
        selectionActive = 0;
    }
    caret = 0;
    firstVisible = 0;
    repaint();
}

void qelTextField::keyEnd(KeyEvent* event) {
    if (text.isEmpty()) return;
    caret = qelTextRun::clamp(caret, 0, text.length());
    if (caret == text.length()) return dropSelectionAtLimit(event);
    if (event && event->shiftDown) {
        beginExtend(caret);
        // The mirror of keyHome: the range runs from the anchor to the end of the text.
        selectionStart = selectionAnchor;
        selectionEnd = text.length();
    } else {
        selectionActive = 0;
    }
    caret = text.length();
    if (caret > lastVisible) fitToCaret = 1;
    repaint();
}

void qelTextField::keyBackspace(KeyEvent*) {
    if (!enabled || text.isEmpty()) return;
    // A selection is deleted in place of the single character, and counts as one change.
    if (deleteSelection()) return fireTextChanged();
    caret = std::min(caret, text.length());
    if (caret <= 0) return;
    text.deleteCharAt(caret - 1);
    --caret;
    // In a scrolled view the refit makes the caret the right end again, so earlier characters come
    // back into sight instead of the visible run shrinking to nothing.
    if (firstVisible > 0) fitToCaret = 1;
    repaint();
    fireTextChanged();
}

void qelTextField::keyDelete(KeyEvent*) {
    if (!enabled || text.isEmpty()) return;
    if (deleteSelection()) return fireTextChanged();
    if (caret < 0 || caret >= text.length()) return;
    text.deleteCharAt(caret);
    // Deleting the last character frees room at the right, so one more character is shown at the
    // left.
    if (caret == text.length() && firstVisible > 0) --firstVisible;
    repaint();
    fireTextChanged();
}

void qelTextField::keyInsert(KeyEvent* event) {
    if (!enabled || !event) return;
    if (event->ctrlDown) {
        copySelection();
    } else if (event->shiftDown) {
        paste();
    }
}

void qelTextField::keyEnter(KeyEvent*) {
    // Hands the text to the listeners as an action event; the text itself is not changed.
    if (!enabled || !isShowing()) return;
    ActionEvent event;
    event.commandId = id;
    event.sourceId = id;
    event.text = text;
    fireActionPerformed(&event);
}

// --- mouse ---

void qelTextField::placeCaretAt(const qelPoint& point) {
    // Only notes the point; placeCaretFromClick turns it into a caret index during paint. Callers
    // read the caret right after this, so they count on repaint having painted by the time it
    // returns.
    clickPoint = point;
    pointPending = 1;
    repaint();
}

void qelTextField::mousePressed(MouseEvent* event) {
    // Read before requestFocus, which would otherwise hide that this press brought the focus in.
    const int focusing = !hasFocus();
    requestFocus();
    if (!event) return;
    if (showsKeyboardButton() && keyboardButtonRect.contains(event->x, event->y)) {
        openKeyboard();
        return;
    }
    // A zero amount, or an amount the program filled in, stays selected by the
    // press that brings the focus in, so that typing replaces it instead of
    // adding digits after it.
    const int replaceable = qelTextRun::isZeroAmount(text) || (filledIn && qelTextRun::isAmountText(text));
    if (focusing && !event->shiftDown && selectionActive && replaceable) return;
    leftButtonHeld = 1;
    // The old caret is the anchor for a Shift press without an active selection, and placeCaretAt
    // is about to replace it.
    const int caretBefore = caret;
    placeCaretAt(qelPoint(event->x, event->y));
    if (event->shiftDown) {
        beginExtend(caretBefore);
        endExtend();
    } else {
        // An empty but active selection at the clicked place. mouseMoved extends only an active
        // selection, so a drag needs it as a start.
        selectionAnchor = caret;
        selectionStart = caret;
        selectionEnd = caret;
        selectionActive = 1;
    }
}

void qelTextField::stopScrollTimers() {
    scrollLeftTimer.stop();
    scrollRightTimer.stop();
}

void qelTextField::mouseMoved(MouseEvent* event) {
    leftButtonHeld = event && event->leftButtonDown;
    if (!selectionActive || !leftButtonHeld) {
        stopScrollTimers();
        repaint();
        return;
    }
    qelPoint p;
    getMousePosition(&p.x, &p.y);
    placeCaretAt(p);
    endExtend();
    // Outside the text the timer keeps moving the caret while the mouse stands still. The opposite
    // timer is stopped first, so that the two don't pull against each other.
    if (p.x < textRect.x) {
        scrollRightTimer.stop();
        scrollLeftTimer.start(this, scrollInterval, 0);
    } else if (p.x > textRect.getRight()) {
        scrollLeftTimer.stop();
        scrollRightTimer.start(this, scrollInterval, 0);
    } else {
        stopScrollTimers();
    }
}

void qelTextField::timerFired(std::int64_t tag) {
    qelTimer& timer = tag == scrollLeftTag ? scrollLeftTimer : scrollRightTimer;
    // Covers a button that is no longer held when a tick still arrives.
    if (!leftButtonHeld) {
        timer.stop();
        repaint();
        return;
    }
    int px = 0;
    int py = 0;
    getMousePosition(&px, &py);
    // Back over the text, mouseMoved places the caret itself and no scrolling is needed.
    if (px >= textRect.x && px <= textRect.getRight()) {
        stopScrollTimers();
        return;
    }
    // Each tick moves the caret by one character and extends the selection to it. At the end of
    // the text, or with the mouse on the other side, the timer stops.
    if (tag == scrollLeftTag && px < textRect.x && caret > 0) {
        --caret;
        if (caret < firstVisible) firstVisible = caret;
    } else if (tag == scrollRightTag && px > textRect.getRight() && caret < text.length()) {
        ++caret;
        fitToCaret = 1;
    } else {
        timer.stop();
        return;
    }
    endExtend();
    repaint();
}

void qelTextField::mouseReleased(MouseEvent*) {
    leftButtonHeld = 0;
    stopScrollTimers();
    repaint();
}

// Selects the run of characters of the same kind as the one at the caret, either letters and
// digits or everything else. In "ab, cd" caret 4 selects "cd", and caret 2 selects the comma and
// the blank. The caret must stand before a character, which mouseDoubleClicked checks.
void qelTextField::selectRunAtCaret() {
    const bool word = isLetterOrDigit(text.charAt(caret));
    int start = caret;
    int end = caret;
    while (start > 0 && isLetterOrDigit(text.charAt(start - 1)) == word) --start;
    while (end < text.length() && isLetterOrDigit(text.charAt(end)) == word) ++end;
    selectionActive = 1;
    selectionAnchor = start;
    selectionStart = start;
    selectionEnd = end;
    caret = end;
    if (caret > lastVisible) fitToCaret = 1;
}

void qelTextField::mouseDoubleClicked(MouseEvent* event) {
    requestFocus();
    if (selectionActive) {
        selectionActive = 0;
        repaint();
    }
    if (text.isEmpty() || !event) return;
    placeCaretAt(qelPoint(event->x, event->y));
    // A double click behind the last character selects the whole text.
    if (caret >= text.length()) {
        selectionActive = 1;
        selectionAnchor = 0;
        selectionStart = 0;
        selectionEnd = text.length();
    } else {
        selectRunAtCaret();
    }
    repaint();
}

void qelTextField::mouseRightPressed(MouseEvent* event) {
    if (!event) return;
    qelPopupMenu menu;
    menu.addItem(u"Copy", commandCopy, 1);
    if (enabled) menu.addItem(u"Paste", commandPaste, 1);
    const int chosen = menu.show(event->screenX, event->screenY, getWindow());
    if (chosen == commandCopy) copySelection();
    if (chosen == commandPaste) paste();
}

// --- focus ---

void qelTextField::focusGained(FocusEvent*) {
    // Getting the focus selects the whole text, so typing replaces it. mousePressed may keep this
    // selection for amounts instead of placing the caret.
    selectionAnchor = 0;
    selectionStart = 0;
    selectionEnd = text.length();
    caret = text.length();
    selectionActive = 1;
    fitToCaret = 1;
    repaint();
}

void qelTextField::focusLost(FocusEvent*) {
    selectionActive = 0;
    repaint();
}

// --- on-screen keyboard ---

void qelTextField::openKeyboard() {
    qelKeyboardDialog keyboard(passwordMode ? qelKeyboardDialog::passwordMode : qelKeyboardDialog::plainMode,
                               qelString(), 2);
    keyboard.setInitialText(text);
    keyboard.setTitle(qelString());
    keyboard.showModal(this);
    // Closing the dialog without a result leaves the text alone and fires nothing.
    if (!keyboard.result) return;
    text = keyboard.getResultText();
    repaint();
    fireTextChanged();
}

// --- paint ---

void qelTextField::layOut(const qelRect& bounds) {
    if (showsKeyboardButton()) {
        keyboardButtonRect = qelRect(bounds.getRight() - 25, bounds.y, 25, bounds.height);
    } else {
        // Without a button its rectangle shrinks to a stub at the right edge, so the formula for
        // textRect below works in both cases. With bounds.x 0 and a button at 175, the text starts
        // at 3 and is 175 - 3 + 1 = 173 wide.
        keyboardButtonRect = qelRect(bounds.getRight(), bounds.y, 1, 1);
    }
    textRect = qelRect(bounds.x + 3, bounds.y + 2, keyboardButtonRect.x - (bounds.x + 3) + 1, bounds.height - 4);
}

void qelTextField::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    // Comes first because the text, the caret and the keyboard button are all placed by the
    // rectangles it sets.
    layOut(area);
    metrics.useFont(g, fieldFont().name, fieldFont().size);
    const int requiredEmpty = required && validated && text.isEmpty();
    if (requiredEmpty) {
        g->fillHighlightRect(area);
    } else {
        g->fillFieldRect(area, enabled);
    }
    if (!enabled) {
        paintDisabled(g);
    } else {
        if (text.isEmpty()) {
            paintPlaceholder(g, requiredEmpty);
            // drawVisibleRun sets caretX otherwise, but it doesn't run for an empty text.
            caretX = textRect.x;
        } else {
            resolvePendingScroll(g);
            drawVisibleRun(g);
        }
        if (showsKeyboardButton()) paintKeyboardButton(g);
        if (hasFocus()) {
            const int cx = qelTextRun::clamp(caretX, textRect.x, textRect.getRight());
            g->drawLineWithColor(cx, textRect.y, cx, textRect.y + textRect.height, defaultFieldForegroundColor(1));
        }
    }
    g->drawGreyBorder(area);
}

void qelTextField::paintDisabled(qelDrawable* g) {
    g->setTextColor(disabledTextColor);
    if (text.isEmpty()) {
        qelTextRun::drawLiteral(g, placeholderText, textRect, 4);
    } else {
        // Draws from the start of the text, without scroll position or selection, and masks it in
        // password mode like the enabled field.
        qelTextRun::drawLiteral(g, qelTextRun::shown(text, maskChar()), textRect, textAlignment);
    }
}

void qelTextField::paintPlaceholder(qelDrawable* g, int requiredEmpty) {
    if (placeholderText.isEmpty()) return;
    g->setTextColor(requiredEmpty ? qelColor(0, 0, 0) : defaultBorderColor());
    qelTextRun::drawLiteral(g, placeholderText, textRect, 4);
}

void qelTextField::resolvePendingScroll(qelDrawable* g) {
    // If both requests are pending the fit runs now, and the click stays noted for the next paint.
    if (fitToCaret) {
        fitToCaret = 0;
        fitFromCaret(g);
    } else if (pointPending) {
        pointPending = 0;
        placeCaretFromClick(g);
    }
    // A fit position counts for one paint; after that the caret decides again.
    fitPosition = -1;
}

// Scrolls so that the caret (or the fit position standing in for it) is the
// right end of the view, counting backwards.
void qelTextField::fitFromCaret(qelDrawable* g) {
    const int n = text.length();
    caret = qelTextRun::clamp(caret, 0, n);
    const int from = fitPosition >= 0 ? qelTextRun::clamp(fitPosition, 0, n) : caret;
    // Room is first kept for the character at the starting position, so it stays in view; at the
    // end of the text there is none. With a width of 50, characters 8 wide and the caret at the
    // end of 20, six characters fit and firstVisible becomes 14.
    int w = from < n ? metrics.charWidth(g, maskChar() ? maskChar() : text.charAt(from)) : 0;
    firstVisible = from;
    for (int i = std::min(from - 1, n - 1); i >= 0; --i) {
        const int cw = metrics.charWidth(g, maskChar() ? maskChar() : text.charAt(i));
        if (w + cw > textRect.width) break;
        w += cw;
        firstVisible = i;
    }
}

void qelTextField::placeCaretFromClick(qelDrawable* g) {
    const int n = text.length();
    firstVisible = qelTextRun::clamp(firstVisible, 0, std::max(n - 1, 0));
    int w = 0;
    for (int i = firstVisible; i < n; ++i) {
        w += metrics.charWidth(g, maskChar() ? maskChar() : text.charAt(i));
        // The caret goes before the character that was hit. With the text at x 3 and characters 8
        // wide, a click at 15 passes the first one, which ends at 10, and hits the second, ending
        // at 18, so the caret is 1. A click to the left of the text gives firstVisible.
        if (textRect.x + w - 1 > clickPoint.x) {
            caret = i;
            return;
        }
    }
    caret = n;
}

void qelTextField::drawVisibleRun(qelDrawable* g) {
    const int n = text.length();
    firstVisible = qelTextRun::clamp(firstVisible, 0, n);
    caret = qelTextRun::clamp(caret, 0, n);
    // One before the start, so that the count below is 0 if not even one character fits.
    lastVisible = firstVisible - 1;
    caretX = textRect.x;
    int w = 0;
    for (int i = firstVisible; i < n; ++i) {
        // Done before the width test, so a caret standing at the first character that no longer
        // fits still gets its place.
        if (i == caret) caretX = textRect.x + w;
        const int cw = metrics.charWidth(g, maskChar() ? maskChar() : text.charAt(i));
        if (textRect.x + w + cw - 1 > textRect.getRight()) break;
        w += cw;
        lastVisible = i;
    }
    // The caret after the last drawn character, including the end of the text, stands at the right
    // end of the run.
    if (caret > lastVisible) caretX = textRect.x + w;
    const int count = lastVisible - firstVisible + 1;
    const qelString run = qelTextRun::shown(text.mid(firstVisible, count), maskChar());
    const qelColor color = defaultFieldForegroundColor(1);
    if (!hasSelection()) {
        g->setTextColor(color);
        qelTextRun::drawLiteral(g, run, textRect, 0);
        return;
    }
    const int from = std::max(selectionStart, firstVisible);
    // The selection is cut to the visible part, with its last character as an inclusive index for
    // the comparison. Selection 2 to 9 with characters 4 to 7 visible gives from 4 and to 7,
    // passed on as 4 and 8.
    const int to = std::min(selectionEnd - 1, lastVisible);
    const qelTextRun::Parts parts = metrics.drawWithSelection(g, run, firstVisible, textRect, from, to + 1, color, 0);
    if (parts.hasSelection) {
        // Taken from the painted part, so the caret line sits right at the edge of the marked
        // text: left if the caret is at the selection's start, right otherwise.
        caretX = caret <= selectionStart ? parts.selected.x : parts.selected.x + parts.selected.width;
    }
}

void qelTextField::paintKeyboardButton(qelDrawable* g) {
    const qelColor black(0, 0, 0);
    g->drawButton(keyboardButtonRect, qelString(), 1, 0, 0, 1, qelString(), 0, black, black, 0, 1, 1);
    const qelString path = getApplication().getImagesFolder() + getPathSeparator() + u"keyboard.gif";
    qelRect out;
    g->drawImage(path, keyboardButtonRect, 1, out, 4);
}

bool qelTextField::getAmount(double& value, qelString& reason) const {
    // Hands over only the text and passes the answer on, so asking for the amount leaves the field
    // as it is.
    return qelAmountText::readTyped(text, value, reason);
}

bool qelTextField::takeAmount(double& value) { return takeTypedAmount(*this, text, value); }
