#pragma once
// The single-line editing engine that editable components embed: it keeps the
// caret, selection, scroll position and input kind of one value while the
// value itself stays with the owner, which passes it by reference with every
// call. Answers: 1 when the owner must repaint (and for edits treat the value
// as possibly changed), 0 when nothing happened.
//
// The Ctrl, Shift and left-button state is the one the input event carried
// when the platform made it (null: none held).

#include "foundation/qelPoint.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/widgets/qelTextRun.h"

class Event;
class qelComponent;
class qelDrawable;

class qelTextFieldHelper {
public:
    enum Kind {
        plainKind = 1,
        maskKind = 3,
        numberKind = 6,
        emailKind = 14,
        passwordKind = 15,
        phoneKind = 16
    };
    // Menu commands of the context menu.
    enum Command { commandCopy = 2024, commandCut = 2025, commandPaste = 2026 };

    qelTextFieldHelper() = default;
    virtual ~qelTextFieldHelper() = default;

    // --- kind ---
    void setTextMode() { kind = plainKind; }
    void setMask(const qelString& pattern);
    void setNumeric(int decimalCount);
    // Phone kind with the application's phone mask.
    void setPhoneMode();
    void setEmailMode() { kind = emailKind; }
    // Number kind: one leading '-' is taken (for ranges that reach below 0).
    void setNegativeAllowed(int flag) { negativeAllowed = flag ? 1 : 0; }
    int isNegativeAllowed() const { return negativeAllowed; }
    int getKind() const { return kind; }
    int isMaskMode() const { return kind == maskKind; }
    int isNumeric() const { return kind == numberKind; }
    int isPhoneMode() const { return kind == phoneKind; }
    int isEmailMode() const { return kind == emailKind; }
    qelString getMask() const { return mask; }
    int getDecimals() const { return decimals; }

    // The value without the pattern's literals: letters and digits in the mask
    // kind (with a pattern), digits in the phone kind, else the value.
    qelString stripMask(const qelString& text) const;
    // Brings a masked value into its pattern (other kinds: unchanged).
    void formatToMask(qelString& text) const;
    // The pattern with '_' in every slot.
    qelString emptyTemplate() const;

    // --- editing ---
    int moveLeft(qelString& text, qelComponent* owner, const Event* input = nullptr);
    int moveRight(qelString& text, qelComponent* owner, const Event* input = nullptr);
    int moveHome(qelString& text, qelComponent* owner, const Event* input = nullptr);
    int moveEnd(qelString& text, qelComponent* owner, const Event* input = nullptr);
    int backspace(qelString& text, qelComponent* owner);
    int deleteForward(qelString& text, qelComponent* owner);
    int keyTyped(qelString& text, char16_t ch, qelComponent* owner, const Event* input = nullptr);
    int insertKey(qelString& text, qelComponent* owner, const Event* input = nullptr);

    // --- pointer (points in the owner's window coordinates) ---
    int mousePressed(const qelPoint& point, qelString& text, qelComponent* owner, const Event* input = nullptr);
    int mouseReleased(const qelPoint& point, qelString& text, qelComponent* owner);
    int mouseDragged(const qelPoint& point, qelString& text, qelComponent* owner, const Event* input = nullptr);
    // The Copy / Paste / Cut menu at a screen point; 0 when dismissed.
    int showContextMenu(const qelPoint& screenPoint, qelString& text, qelComponent* owner);
    // Carries out a menu command as if chosen; 0 for an unknown command.
    int runMenuCommand(int command, qelString& text, qelComponent* owner = nullptr);

    // --- focus and drawing ---
    void focusGained();
    void focusLost();
    // Draws text into rect; with focused, the visible part, selection and caret.
    void paint(qelDrawable* g, const qelRect& rect, qelString& text, int focused, qelComponent* owner);

    // --- state (read by owners and tests) ---
    int getCaret() const { return caret; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    int getSelectionStart() const { return selectionStart; }
    int getSelectionEnd() const { return selectionEnd; }
    int isSelecting() const { return selecting; }
    int isAllSelected() const { return selectAll; }
    qelRect getTextRect() const { return textRect; }

private:
    struct Modifiers {
        int ctrl = 0;
        int shift = 0;
        int leftButton = 0;
    };
    static Modifiers modifiersOf(const Event* input);
    int isMaskLike() const { return kind == maskKind || kind == phoneKind; }
    static int isSlot(char16_t c);
    static int isDigitSlot(char16_t c);
    int clampCaret(const qelString& text);
    int endMoveAtLimit(const Modifiers& keys);
    void extendSelection();
    int hasRange() const;
    int deleteSelection(qelString& text);
    int pasteAtCaret(qelString& text, qelComponent* owner);
    // Whether a paste that gives result may stand: in the number kind only a
    // number; otherwise the user is told and 0 answered.
    int numberTakes(const qelString& result, const qelString& pasted, qelComponent* owner) const;
    void insertAtCaret(qelString& text, char16_t ch);
    void typeNumber(qelString& text, char16_t ch);
    void typeEmail(qelString& text, char16_t ch);
    void typeMask(qelString& text, char16_t ch);
    void backspaceMask(qelString& text);
    void rebuildMask(qelString& text) const;
    // The first slot after the last one that holds a character: where typing
    // goes on (the pattern's length when every slot is filled).
    int firstFreeSlot(const qelString& text) const;
    void copyWhole(const qelString& text) const;
    void resetState();
    int indexAtX(qelDrawable* g, const qelString& text, int px);
    int firstVisibleForCaret(qelDrawable* g, const qelString& text);
    void paintEditing(qelDrawable* g, const qelRect& inner, const qelString& text, int focused, qelComponent* owner);

    qelPoint lastPointer;
    qelRect textRect;
    int scrollPending = 0;
    int pointerPending = 0;
    int selecting = 0;
    int selectAll = 0;
    int caret = 0;
    int firstVisible = 0;
    int lastVisible = 0;
    int selectionStart = 0;
    int selectionEnd = -1;
    int anchor = 0;
    int kind = plainKind;
    qelString mask;
    int decimals = 20;
    int negativeAllowed = 0;
    qelTextRun metrics;
};
