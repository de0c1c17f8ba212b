#pragma once
// The hint window every window holds: it keeps a text and is shown as a
// pop-up near a point of its owner's window. Hiding is its own business.

#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelComponent;

class qelTooltip {
public:
    qelTooltip() = default;
    virtual ~qelTooltip() = default;
    qelTooltip(const qelTooltip&) = delete;
    qelTooltip& operator=(const qelTooltip&) = delete;

    // Stores the text; no other effect.
    void setText(const qelString& value) { text = value; }
    const qelString& getText() const { return text; }
    // Nothing for a null owner, an owner without window or when already
    // visible. Otherwise the point of the owner window's client area goes to the
    // screen and the width x height rectangle there is kept on the screen.
    void show(qelComponent* owner, int px, int py, int w, int h, int popupStyle);
    void hide() { visible = 0; }
    int isVisible() const { return visible; }
    // Where the hint was last shown, in screen coordinates.
    const qelRect& getScreenRect() const { return screenRect; }

    // Moves a rectangle left and up so that its right edge is at most
    // screenWidth - 1 and its bottom at most screenHeight - 10, never negative.
    static qelRect placeOnScreen(int sx, int sy, int w, int h, int screenWidth, int screenHeight);

private:
    qelString text;
    qelRect screenRect;
    int visible = 0;
    int style = 0;
};
