#pragma once
// What a pop-up window hands its owner, in the framework's words.

class qelPopupWindowListener {
public:
    virtual ~qelPopupWindowListener() = default;
    // The window wants painting (also after a change of its size).
    virtual void popupPaint() = 0;
    // The window lost the keyboard focus; the focus move is still under way.
    virtual void popupFocusLost() = 0;
    // Closing the window was asked for.
    virtual void popupCloseAsked() = 0;
    // A key went down (keyCode is a qelKey code).
    virtual void popupKeyDown(int keyCode) = 0;
    // The left button went down (or was double-clicked) at x, y of the client area.
    virtual void popupPress(int x, int y) = 0;
    virtual void popupRelease() = 0;
    // The wheel turned by whole steps (positive away from the user).
    virtual void popupWheel(int steps) = 0;
};
