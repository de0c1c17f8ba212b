#include "ui/widgets/qelTextFieldHelper.h"

#include <algorithm>

#include "foundation/Event.h"
#include "foundation/qelApplication.h"
#include "foundation/qelUtilities.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelWindow.h"
#include "ui/core/qelFrame.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isLetterOrDigit(char16_t c) { return qelString::fromChar(c).isLetterOrDigitAt(0); }

}  // namespace

// --- kind ---

void qelTextFieldHelper::setMask(const qelString& pattern) {
    kind = maskKind;
    mask = pattern;
}

void qelTextFieldHelper::setNumeric(int decimalCount) {
    kind = numberKind;
    decimals = decimalCount;
}

void qelTextFieldHelper::setPhoneMode() {
    qelString pattern;
    getApplication().getPhoneMask(pattern);
    kind = phoneKind;
    mask = pattern;
}

int qelTextFieldHelper::isSlot(char16_t c) { return c == u'*' || isDigitSlot(c); }

int qelTextFieldHelper::isDigitSlot(char16_t c) { return c == u'#' || c == u'y' || c == u'm' || c == u'd'; }

qelString qelTextFieldHelper::stripMask(const qelString& text) const {
    const bool masked = kind == maskKind && !mask.isEmpty();
    if (!masked && kind != phoneKind) return text;
    qelString out;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (masked ? isLetterOrDigit(c) : isDigit(c)) out += c;
    }
    return out;
}

qelString qelTextFieldHelper::emptyTemplate() const {
    qelString out;
    for (int i = 0; i < mask.length(); ++i) out += isSlot(mask.charAt(i)) ? u'_' : mask.charAt(i);
    return out;
}

void qelTextFieldHelper::formatToMask(qelString& text) const {
    if (!isMaskLike()) return;
    if (mask.isEmpty()) {
        text = u"";
        return;
    }
    if (text.length() == mask.length()) {
        bool digitsInPlace = true;
        for (int i = 0; i < mask.length() && digitsInPlace; ++i) {
            const char16_t p = mask.charAt(i);
            if (!isSlot(p)) {
                text.setCharAt(i, p);
            } else if (isDigitSlot(p) && !isDigit(text.charAt(i))) {
                digitsInPlace = false;
            }
        }
        if (digitsInPlace) return;
    }
    rebuildMask(text);
}

// Lays the value's stripped characters into the pattern from the left.
void qelTextFieldHelper::rebuildMask(qelString& text) const {
    const qelString collected = stripMask(text);
    qelString out;
    int next = 0;
    for (int i = 0; i < mask.length(); ++i) {
        const char16_t p = mask.charAt(i);
        if (!isSlot(p)) {
            out += p;
        } else if (next < collected.length()) {
            out += collected.charAt(next++);
        } else {
            out += p == u'#' ? u' ' : (p == u'*' ? u'_' : u'0');
        }
    }
    text = out;
}

int qelTextFieldHelper::firstFreeSlot(const qelString& text) const {
    int free = mask.length();
    for (int i = mask.length() - 1; i >= 0; --i) {
        if (!isSlot(mask.charAt(i))) continue;
        const char16_t c = i < text.length() ? text.charAt(i) : u'_';
        if (c != u'_' && c != u' ') break;
        free = i;
    }
    return free;
}

// --- helpers ---

qelTextFieldHelper::Modifiers qelTextFieldHelper::modifiersOf(const Event* input) {
    Modifiers keys;
    if (input) {
        keys.ctrl = input->ctrlDown;
        keys.shift = input->shiftDown;
        keys.leftButton = input->leftButtonDown;
    }
    return keys;
}

int qelTextFieldHelper::clampCaret(const qelString& text) {
    caret = qelTextRun::clamp(caret, 0, text.length());
    return caret;
}

int qelTextFieldHelper::endMoveAtLimit(const Modifiers& keys) {
    if (keys.shift) return 0;
    if (selecting || selectAll) {
        selecting = 0;
        selectAll = 0;
        return 1;
    }
    return 0;
}

void qelTextFieldHelper::extendSelection() {
    selectionStart = std::min(caret, anchor);
    selectionEnd = std::max(caret, anchor);
}

int qelTextFieldHelper::hasRange() const { return selectAll || (selecting && selectionEnd > selectionStart); }

void qelTextFieldHelper::copyWhole(const qelString& text) const {
    if (!text.isEmpty()) copyTextToClipboard(text);
}

// --- moves ---

int qelTextFieldHelper::moveLeft(qelString& text, qelComponent*, const Event* input) {
    if (text.isEmpty()) return 0;
    const Modifiers keys = modifiersOf(input);
    if (clampCaret(text) == 0) return endMoveAtLimit(keys);
    if (keys.ctrl) {
        caret = qelTextRun::wordLeft(text, caret);
        selecting = 0;
    } else if (keys.shift) {
        if (!selecting) {
            selecting = 1;
            anchor = caret;
        }
        --caret;
        extendSelection();
    } else {
        --caret;
        selecting = 0;
    }
    if (caret < firstVisible) firstVisible = caret;
    selectAll = 0;
    return 1;
}

int qelTextFieldHelper::moveRight(qelString& text, qelComponent*, const Event* input) {
    if (text.isEmpty()) return 0;
    const Modifiers keys = modifiersOf(input);
    if (clampCaret(text) == text.length()) return endMoveAtLimit(keys);
    if (keys.ctrl) {
        caret = qelTextRun::wordRight(text, caret);
        selecting = 0;
    } else if (keys.shift) {
        if (!selecting) {
            selecting = 1;
            anchor = caret;
        }
        ++caret;
        extendSelection();
    } else {
        ++caret;
        selecting = 0;
    }
    if (caret > lastVisible) scrollPending = 1;
    selectAll = 0;
    return 1;
}

int qelTextFieldHelper::moveHome(qelString& text, qelComponent*, const Event* input) {
    if (text.isEmpty()) return 0;
    const Modifiers keys = modifiersOf(input);
    if (clampCaret(text) == 0) return endMoveAtLimit(keys);
    if (keys.shift) {
        if (!selecting) {
            selecting = 1;
            anchor = caret;
        }
        selectionStart = 0;
        selectionEnd = anchor;
    } else {
        selecting = 0;
    }
    caret = 0;
    firstVisible = 0;
    selectAll = 0;
    return 1;
}

int qelTextFieldHelper::moveEnd(qelString& text, qelComponent*, const Event* input) {
    if (text.isEmpty()) return 0;
    const Modifiers keys = modifiersOf(input);
    if (clampCaret(text) == text.length()) return endMoveAtLimit(keys);
    if (keys.shift) {
        if (!selecting) {
            selecting = 1;
            anchor = caret;
        }
        selectionStart = anchor;
        selectionEnd = text.length();
    } else {
        selecting = 0;
    }
    caret = text.length();
    if (caret > lastVisible) scrollPending = 1;
    selectAll = 0;
    return 1;
}

// --- deleting ---

// 1 when the text changed. The mask kinds blank the range instead of removing it.
int qelTextFieldHelper::deleteSelection(qelString& text) {
    int start = 0;
    int end = 0;
    if (selectAll) {
        end = text.length();
    } else if (selecting) {
        start = std::max(selectionStart, 0);
        end = selectionEnd;
    }
    end = std::min(end, text.length());
    selecting = 0;
    selectAll = 0;
    if (end <= start) return 0;
    const qelString before = text;
    if (isMaskLike()) {
        for (int i = start; i < end && i < mask.length(); ++i) text.setCharAt(i, u'_');
    } else {
        text = text.left(start) + text.mid(end);
    }
    caret = start;
    if (start < firstVisible) scrollPending = 1;
    return text == before ? 0 : 1;
}

int qelTextFieldHelper::backspace(qelString& text, qelComponent*) {
    if (clampCaret(text) == 0 || text.isEmpty()) {
        const int changed = deleteSelection(text);
        caret = 0;
        return changed;
    }
    if (deleteSelection(text)) return 1;
    if (isMaskLike()) {
        backspaceMask(text);
    } else {
        text.deleteCharAt(caret - 1);
        --caret;
        if (firstVisible > 0) --firstVisible;
    }
    return 1;
}

void qelTextFieldHelper::backspaceMask(qelString& text) {
    caret = std::min(caret, mask.length());
    if (caret <= 0) return;
    --caret;
    while (caret > 0 && !isSlot(mask.charAt(caret))) --caret;
    if (isSlot(mask.charAt(caret)) && caret < text.length()) text.setCharAt(caret, u'_');
    if (firstVisible > 0) --firstVisible;
}

int qelTextFieldHelper::deleteForward(qelString& text, qelComponent*) {
    clampCaret(text);
    if (deleteSelection(text)) return 1;
    if (isMaskLike()) {
        text = emptyTemplate();
        caret = 0;
        firstVisible = 0;
    } else if (caret < text.length()) {
        text.deleteCharAt(caret);
    }
    return 1;
}

// --- typing ---

int qelTextFieldHelper::keyTyped(qelString& text, char16_t ch, qelComponent* owner, const Event* input) {
    if (!isTypableChar(ch)) return 0;
    const Modifiers keys = modifiersOf(input);
    if (keys.ctrl && (ch == u'C' || ch == u'c')) {
        copyWhole(text);
        return 0;
    }
    if (keys.ctrl && (ch == u'V' || ch == u'v')) {
        clampCaret(text);
        pasteAtCaret(text, owner);
        caret = 0;
        return 1;
    }
    clampCaret(text);
    deleteSelection(text);
    switch (kind) {
        case numberKind: typeNumber(text, ch); break;
        case emailKind: typeEmail(text, ch); break;
        case maskKind:
        case phoneKind: typeMask(text, ch); break;
        default: insertAtCaret(text, ch); break;
    }
    selecting = 0;
    selectAll = 0;
    return 1;
}

void qelTextFieldHelper::insertAtCaret(qelString& text, char16_t ch) {
    if (caret < firstVisible) caret = std::min(firstVisible, text.length());
    text.insertCharAt(caret, ch);
    ++caret;
    if (caret > lastVisible) scrollPending = 1;
}

void qelTextFieldHelper::typeNumber(qelString& text, char16_t ch) {
    if (caret < firstVisible) caret = std::min(firstVisible, text.length());
    // Nothing goes in front of a leading minus sign.
    if (caret == 0 && text.charAt(0) == u'-') return;
    if (ch == u'-') {
        if (negativeAllowed && caret == 0) insertAtCaret(text, ch);
        return;
    }
    if (!isDigit(ch) && ch != u'.') return;
    const int point = text.indexOfCStr(u".");
    if (ch == u'.' && point >= 0) return;
    if (ch != u'.' && point >= 0 && caret > point && text.length() - point - 1 >= 1 &&
        text.length() - point - 1 >= decimals) {
        return;
    }
    insertAtCaret(text, ch);
}

void qelTextFieldHelper::typeEmail(qelString& text, char16_t ch) {
    if (caret < firstVisible) caret = std::min(firstVisible, text.length());
    if (!isLetterOrDigit(ch) && ch != u'_' && ch != u'.' && ch != u'@') return;
    if (ch == u'@' && text.indexOfCStr(u"@") >= 0) return;
    if (ch == u'.' && (caret == 0 || text.charAt(caret - 1) == u'.' || text.charAt(caret) == u'.')) return;
    insertAtCaret(text, ch);
}

void qelTextFieldHelper::typeMask(qelString& text, char16_t ch) {
    const int patternLength = mask.length();
    qelString copy = text;
    for (int i = copy.length(); i < patternLength; ++i) copy += isSlot(mask.charAt(i)) ? u'_' : mask.charAt(i);
    // A caret past the filled slots types into the first free one: nothing
    // is dropped while a slot is free.
    caret = qelTextRun::clamp(caret, 0, std::min(patternLength, firstFreeSlot(copy)));
    if (caret < firstVisible) scrollPending = 1;
    if (caret >= patternLength) return;
    while (caret + 1 < patternLength && !isSlot(mask.charAt(caret))) ++caret;
    if (caret > lastVisible) scrollPending = 1;
    const char16_t slot = mask.charAt(caret);
    if (!isSlot(slot)) return;
    if (isDigitSlot(slot) && !isDigit(ch)) return;
    copy.setCharAt(caret, ch);
    ++caret;
    text = copy;
}

// --- clipboard ---

int qelTextFieldHelper::insertKey(qelString& text, qelComponent* owner, const Event* input) {
    const Modifiers keys = modifiersOf(input);
    if (keys.ctrl) {
        copyWhole(text);
    } else if (keys.shift) {
        clampCaret(text);
        pasteAtCaret(text, owner);
        selecting = 0;
        selectAll = 0;
    }
    return 1;
}

int qelTextFieldHelper::numberTakes(const qelString& result, const qelString& pasted, qelComponent* owner) const {
    if (kind != numberKind || result.isEmpty() || qelTextRun::isNumberText(result)) return 1;
    showWarningMessage(owner, qelString(u"\"") + pasted + u"\" cannot be entered here: the field takes a number.",
                       qelString());
    return 0;
}

int qelTextFieldHelper::pasteAtCaret(qelString& text, qelComponent* owner) {
    if (kind == passwordKind) return 0;
    qelString pasted;
    if (!getClipboardText(pasted) || pasted.isEmpty()) return 0;
    const qelString base = selectAll ? qelString() : text;
    const int at = std::min(caret, base.length());
    const qelString result = base.left(at) + pasted + base.mid(at);
    if (!numberTakes(result, pasted, owner)) return 0;
    selectAll = 0;
    text = result;
    caret = at + pasted.length();
    scrollPending = 1;
    return 1;
}

// --- pointer ---

int qelTextFieldHelper::mousePressed(const qelPoint& point, qelString&, qelComponent* owner, const Event* input) {
    // The press that brings the focus into an amount keeps it all selected,
    // so that what is typed replaces it.
    if (kind == numberKind && selectAll && !modifiersOf(input).shift) return 1;
    lastPointer = point;
    pointerPending = 1;
    selecting = 1;
    selectAll = 0;
    if (owner) owner->repaint();
    if (modifiersOf(input).shift) {
        extendSelection();
    } else {
        selectionStart = caret;
        selectionEnd = caret;
        anchor = caret;
    }
    return 1;
}

int qelTextFieldHelper::mouseReleased(const qelPoint&, qelString&, qelComponent*) { return 1; }

int qelTextFieldHelper::mouseDragged(const qelPoint& point, qelString&, qelComponent* owner, const Event* input) {
    if (!selecting || !modifiersOf(input).leftButton) return 0;
    lastPointer = point;
    pointerPending = 1;
    if (owner) owner->repaint();
    extendSelection();
    return 1;
}

int qelTextFieldHelper::showContextMenu(const qelPoint& screenPoint, qelString& text, qelComponent* owner) {
    if (kind == passwordKind) return 0;
    qelPopupMenu menu;
    menu.addItem(u"Copy", commandCopy, 1);
    menu.addItem(u"Paste", commandPaste, 1);
    menu.addItem(u"Cut", commandCut, 1);
    qelWindow* menuOwner = getApplication().getMainWindow();
    if (!menuOwner && owner) menuOwner = owner->getWindow();
    return runMenuCommand(menu.show(screenPoint.x, screenPoint.y, menuOwner), text, owner);
}

int qelTextFieldHelper::runMenuCommand(int command, qelString& text, qelComponent* owner) {
    const auto clearSelection = [this] {
        selecting = 0;
        selectAll = 0;
        selectionStart = 0;
        selectionEnd = -1;
    };
    switch (command) {
        case commandCopy:
            copyWhole(text);
            return 1;
        case commandPaste: {
            qelString pasted;
            if (getClipboardText(pasted) && numberTakes(pasted, pasted, owner)) text = pasted;
            const int last = std::max(text.length() - 1, 0);
            caret = std::min(caret, text.length());
            firstVisible = std::min(firstVisible, last);
            lastVisible = std::min(lastVisible, last);
            clearSelection();
            return 1;
        }
        case commandCut:
            copyWhole(text);
            text = u"";
            caret = 0;
            firstVisible = 0;
            lastVisible = -1;
            clearSelection();
            return 1;
        default:
            return 0;
    }
}

// --- focus ---

void qelTextFieldHelper::resetState() {
    scrollPending = 0;
    pointerPending = 0;
    selecting = 0;
    caret = 0;
    firstVisible = 0;
    lastVisible = 0;
    selectionStart = 0;
    anchor = 0;
    selectionEnd = -1;
}

void qelTextFieldHelper::focusGained() {
    resetState();
    selectAll = 1;
}

void qelTextFieldHelper::focusLost() {
    resetState();
    selectAll = 0;
}

// --- drawing ---

int qelTextFieldHelper::indexAtX(qelDrawable* g, const qelString& text, int px) {
    if (firstVisible < 0 || firstVisible >= text.length()) firstVisible = 0;
    int w = 0;
    for (int i = firstVisible; i < text.length(); ++i) {
        w += metrics.charWidth(g, text.charAt(i));
        if (px <= textRect.x + w) return i;
    }
    return text.length();
}

int qelTextFieldHelper::firstVisibleForCaret(qelDrawable* g, const qelString& text) {
    int w = 0;
    for (int i = std::min(caret, text.length() - 1); i >= 0; --i) {
        w += metrics.charWidth(g, text.charAt(i));
        if (w > textRect.width) return i + 1;
    }
    return 0;
}

void qelTextFieldHelper::paint(qelDrawable* g, const qelRect& rect, qelString& text, int focused,
                               qelComponent* owner) {
    formatToMask(text);
    if (!g) return;
    metrics.track(g);
    const qelRect inner(rect.x + 2, rect.y + 1, rect.width - 4, rect.height - 2);
    if (!focused) {
        qelTextRun::drawLiteral(g, text, inner, 0);
    } else {
        textRect = inner;
        clampCaret(text);
        if (pointerPending) {
            caret = indexAtX(g, text, lastPointer.x);
            // A click past what a mask holds lands on its first free slot.
            if (isMaskLike()) caret = std::min(caret, firstFreeSlot(text));
            selectionStart = caret;
            selectionEnd = caret;
        } else if (scrollPending) {
            firstVisible = firstVisibleForCaret(g, text);
        }
        paintEditing(g, inner, text, focused, owner);
        scrollPending = 0;
        pointerPending = 0;
    }
    if (owner) g->setTextColor(owner->getForegroundColor());
}

void qelTextFieldHelper::paintEditing(qelDrawable* g, const qelRect& inner, const qelString& text, int focused,
                                      qelComponent* owner) {
    const qelColor caretColor = g->getTextColor();
    textRect = inner;
    if (firstVisible < 0 || firstVisible > text.length()) firstVisible = 0;
    clampCaret(text);
    int w = 0;
    int count = 0;
    int caretX = inner.x;
    for (int i = firstVisible; i < text.length(); ++i) {
        const int cw = metrics.charWidth(g, text.charAt(i));
        if (w + cw > inner.width) break;
        w += cw;
        ++count;
        if (caret == i + 1) caretX = inner.x + w;
    }
    lastVisible = firstVisible + count - 1;
    const qelString run = text.mid(firstVisible, count);
    if (selectAll && !text.isEmpty()) {
        selectionStart = 0;
        selectionEnd = text.length();
    }
    const int enabled = owner ? owner->isEnabled() : 1;
    const int from = std::max(selectionStart, firstVisible);
    const int to = std::min(selectionEnd - 1, lastVisible);
    if (focused && hasRange() && from <= to) {
        const qelTextRun::Parts parts =
            metrics.drawWithSelection(g, run, firstVisible, inner, from, to + 1, defaultFieldForegroundColor(enabled), 0);
        caretX = caret > selectionStart ? parts.selected.x + parts.selected.width : parts.selected.x;
    } else {
        qelTextRun::drawLiteral(g, run, inner, 0);
    }
    if (focused && owner && owner->hasFocus()) {
        const int cx = caretX + (text.isEmpty() ? 1 : 0);
        g->drawLineWithColor(cx, inner.y, cx, inner.y + inner.height, caretColor);
    }
}
