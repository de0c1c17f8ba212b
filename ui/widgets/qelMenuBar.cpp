/*
 * Owns a Win32MenuBar; construction and destruction sit here, where that type is complete.
 */
#include "ui/widgets/qelMenuBar.h"

#include "ui/core/win32/Win32MenuBar.h"

qelMenuBar::qelMenuBar() : platformMenu(std::make_unique<Win32MenuBar>()) {}

qelMenuBar::~qelMenuBar() = default;

void* qelMenuBar::getHandle() const { return platformMenu->getHandle(); }
