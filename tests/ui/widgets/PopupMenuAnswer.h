#pragma once

// Answers the pop-up menu that a test is about to open: once it shows, its
// item count is noted and the item at index is chosen with the pointer, or the
// menu is dismissed (index -1) by pressEscape.

#include <functional>
#include <vector>

#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32PopupMenu.h"

inline void answerNextPopupMenu(int index, std::vector<int>& itemCounts, std::function<void()> pressEscape) {
    Win32Dispatcher::get().postCall([index, &itemCounts, pressEscape] {
        Win32PopupMenu* menu = Win32PopupMenu::getShowing();
        if (!menu) return;
        itemCounts.push_back(menu->getItemCount());
        if (index < 0) {
            pressEscape();
            return;
        }
        const qelRect r = menu->getItemRect(index);
        Win32Dispatcher::get().deliver(menu->getPopupWindow(),
                                       Win32Message::mouse(win32::WM_LBUTTONUP, r.x + 4, r.y + r.height / 2));
    });
}
