/*
 * Gives each menu bar its own address as its handle and lists the live ones, so that a handle is
 * checked by comparing pointers, without dereferencing it.
 */
#include "ui/core/win32/Win32MenuBar.h"

#include <algorithm>
#include <vector>

namespace {

// The menu bars alive, so that isMenu can answer for any handle.
std::vector<const void*>& liveMenus() {
  // Made on first use, so no static initialisation order matters.
  static std::vector<const void*> menus;
  return menus;
}

}  // namespace

Win32MenuBar::Win32MenuBar() : menuHandle(this) { liveMenus().push_back(menuHandle); }

Win32MenuBar::~Win32MenuBar() {
  if (isMenu(menuHandle)) {
    auto& menus = liveMenus();
    menus.erase(std::remove(menus.begin(), menus.end(), menuHandle), menus.end());
  }
  menuHandle = nullptr;
}

int Win32MenuBar::isMenu(const void* handle) {
  if (!handle) return 0;
  const auto& menus = liveMenus();
  return std::find(menus.begin(), menus.end(), handle) != menus.end() ? 1 : 0;
}
