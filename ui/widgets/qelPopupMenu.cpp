#include "ui/widgets/qelPopupMenu.h"

#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32PopupMenu.h"

qelPopupMenu::qelPopupMenu() : platformMenu(std::make_unique<Win32PopupMenu>()) {}

qelPopupMenu::~qelPopupMenu() = default;

void qelPopupMenu::addItem(const qelString& text, int commandId, int enabled) {
    platformMenu->addItem(text, commandId, enabled);
}

void qelPopupMenu::addSeparator() { platformMenu->addSeparator(); }

int qelPopupMenu::show(int screenX, int screenY, qelWindow* owner) {
    Win32Dispatcher& dispatcher = Win32Dispatcher::get();
    const int quitBefore = dispatcher.isQuitPosted();
    const int chosen = platformMenu->show(screenX, screenY, owner);
    // The platform menu's window posts a quit when it goes away; that quit is not the user's.
    if (!quitBefore && dispatcher.isQuitPosted()) dispatcher.clearQuit();
    return chosen;
}
