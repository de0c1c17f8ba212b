#pragma once
// The hint window every window holds: a text shown in a small pop-up near a
// point of its owner's window. The pop-up is modeless and goes away on
// Escape, on a close request, on a press on its frame or when the focus
// moves to another window.

#include <memory>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelComponent;
class qelDrawable;
class Win32Window;
struct Win32Message;
struct qelBackBuffer;

class qelTooltip {
public:
    qelTooltip();
    // An open pop-up is closed.
    virtual ~qelTooltip();
    qelTooltip(const qelTooltip&) = delete;
    qelTooltip& operator=(const qelTooltip&) = delete;

    // Replaces the text; an open pop-up keeps its picture until it repaints.
    void setText(const qelString& value) { text = value; }
    const qelString& getText() const { return text; }
    // Opens the pop-up at the owner window's client point (px, py) with
    // w x h kept on the screen. Nothing for a null owner or an owner in no
    // window; an open pop-up stays where it is. borderOnly: a thin frame,
    // else a captioned, sizable window.
    void show(qelComponent* owner, int px, int py, int w, int h, int borderOnly);
    // Closes an open pop-up; freeTemplate also forgets how it was made.
    void close(int freeTemplate);
    int isVisible() const;
    // Where the hint was last shown, in screen coordinates.
    const qelRect& getScreenRect() const { return screenRect; }
    // The open pop-up's platform window, or null.
    Win32Window* getPopupWindow() const;

    // Draws the hint into its client area.
    void paint(qelDrawable* g, const qelRect& client);
    // The pop-up's message handling.
    long long popupProcedure(const Win32Message& message);

    // Moves a rectangle left and up so that its right edge is at most
    // screenWidth - 1 and its bottom at most screenHeight - 10, never negative;
    // one larger than the screen is cut to it.
    static qelRect placeOnScreen(int sx, int sy, int w, int h, int screenWidth, int screenHeight);

private:
    // How the open pop-up was made: its style and title.
    struct PopupTemplate {
        unsigned int style = 0;
        qelString title;
    };
    void repaint();
    // The client area: inside the thin frame of a border-only pop-up.
    qelRect clientArea() const;
    int isFramePress(const Win32Message& message) const;

    std::unique_ptr<Win32Window> popup;
    std::unique_ptr<PopupTemplate> popupTemplate;
    std::unique_ptr<qelBackBuffer> buffer;
    qelString text;
    qelRect screenRect;
};
