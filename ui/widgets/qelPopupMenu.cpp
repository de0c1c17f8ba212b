#include "ui/widgets/qelPopupMenu.h"

#include "ui/core/Win32PopupMenu.h"

qelPopupMenu::qelPopupMenu() : platformMenu(std::make_unique<Win32PopupMenu>()) {}

qelPopupMenu::~qelPopupMenu() = default;

void qelPopupMenu::addItem(const qelString& text, int commandId, int enabled) {
    platformMenu->addItem(text, commandId, enabled);
}

void qelPopupMenu::addSeparator() { platformMenu->addSeparator(); }

int qelPopupMenu::getHeight() const { return platformMenu->getMenuHeight(); }

void qelPopupMenu::setMinimumWidth(int width) { platformMenu->setMinimumWidth(width); }

int qelPopupMenu::show(int screenX, int screenY, qelWindow* owner) {
    return platformMenu->show(screenX, screenY, owner);
}
