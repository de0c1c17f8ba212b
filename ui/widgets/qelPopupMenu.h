#pragma once
// A context menu: built on the stack, filled, shown once, let go. A thin
// owner of the platform pop-up menu.

#include <memory>

#include "foundation/qelString.h"

class Win32PopupMenu;
class qelWindow;

class qelPopupMenu {
public:
    qelPopupMenu();
    virtual ~qelPopupMenu();
    qelPopupMenu(const qelPopupMenu&) = delete;
    qelPopupMenu& operator=(const qelPopupMenu&) = delete;

    // The text is translated by the platform side; a disabled item is greyed.
    void addItem(const qelString& text, int commandId, int enabled);
    void addSeparator();
    // The height the menu takes on the screen with the items added so far.
    int getHeight() const;
    // The menu is at least this wide on the screen.
    void setMinimumWidth(int width);
    // Shows the menu at the screen position over the owner (the main window
    // when null) and waits: the chosen command id, 0 when dismissed, -1 when
    // no window can own it. A menu is shown once.
    int show(int screenX, int screenY, qelWindow* owner);

private:
    std::unique_ptr<Win32PopupMenu> platformMenu;
};
