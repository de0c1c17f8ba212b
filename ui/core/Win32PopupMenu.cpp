/*
 * Builds a menu as a list of items, then runs it modally inside show, which returns once choose or
 * dismiss has set done. While the nested loop runs, input takes two ways: filterInput sees it
 * first and handles keys and presses outside, and what it lets through for the pop-up reaches
 * handlePopupMessage. Both end in the same few steps that move hotItem, repaint, or store result
 * and set done. The item rectangles laid out before the window appears serve painting and hit
 * testing alike. Items can be added only before show, which frees the list.
 */
#include "ui/core/Win32PopupMenu.h"

#include <algorithm>

#include "foundation/qelApplication.h"
#include "foundation/qelColor.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFrame.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"
#include "ui/core/qelWindow.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32Window.h"

namespace {

constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 7;
constexpr int kTextLeft = 24;
constexpr int kTextRightPad = 24;
// Counted without the 4 pixels of frame, so the narrowest menu takes 124 on the screen.
constexpr int kMinWidth = 120;

// The innermost menu now in its loop; show puts the outer one back when a nested menu ends.
Win32PopupMenu* gShowing = nullptr;

// Relies on the platform numbering its mouse messages in one run from move to wheel, with the
// button messages between them.
bool isMouseMessage(unsigned int m) { return m >= win32::WM_MOUSEMOVE && m <= win32::WM_MOUSEWHEEL; }
bool isPressMessage(unsigned int m) {
  return m == win32::WM_LBUTTONDOWN || m == win32::WM_RBUTTONDOWN || m == win32::WM_LBUTTONDBLCLK;
}

}  // namespace

Win32PopupMenu::Win32PopupMenu() : menuHandle(new Menu()), owned(1) {}

// show deletes the list itself and clears owned, so only a menu that was not used up still has one
// to free here.
Win32PopupMenu::~Win32PopupMenu() {
  if (owned) delete menuHandle;
  menuHandle = nullptr;
}

Win32PopupMenu* Win32PopupMenu::getShowing() { return gShowing; }

int Win32PopupMenu::getItemCount() const { return menuHandle ? static_cast<int>(menuHandle->items.size()) : 0; }

// Two pixels above and two below the rows: three items and a separator take 2 + 66 + 7 + 2 = 77.
// An empty menu, or one already used up, answers 8.
int Win32PopupMenu::getMenuHeight() const {
  int y = 2;
  if (menuHandle)
    for (const Item& item : menuHandle->items) y += item.separator ? kSeparatorHeight : kItemHeight;
  return std::max(y + 2, 8);
}

// Rectangles are filled in by layOut, relative to the pop-up; a bad index or a used-up menu gives
// a default rectangle.
qelRect Win32PopupMenu::getItemRect(int index) const {
  if (!menuHandle || index < 0 || index >= getItemCount()) return qelRect();
  return menuHandle->items[static_cast<std::size_t>(index)].rect;
}

void Win32PopupMenu::addItem(const qelString& text, int commandId, int enabled) {
  if (!owned) return;
  Item item;
  // Translated here, so the width and the mnemonic letter both come from the translated text.
  item.text = translateText(text);
  item.commandId = commandId;
  item.enabled = enabled ? 1 : 0;
  menuHandle->items.push_back(item);
}

void Win32PopupMenu::addSeparator() {
  if (!owned) return;
  Item item;
  item.separator = 1;
  item.enabled = 0;
  menuHandle->items.push_back(item);
}

// Without an owner the menu is left untouched and can still be shown later. A pop-up window that
// cannot be created uses the menu up and answers 0, the same as a dismissal.
int Win32PopupMenu::show(int screenX, int screenY, qelWindow* owner) {
  if (!owner) owner = getApplication().getMainWindow();
  if (!owner) return -1;
  if (!owned) return result;
  result = 0;
  qelWindow* top = owner->getTopWindow();
  Win32Window* ownerPeer = top ? top->getPeer() : nullptr;
  popup = std::make_unique<Win32Window>();
  if (!popup->createNativeWindow(qelString(), win32::kPopupStyle, ownerPeer)) {
    popup.reset();
    delete menuHandle;
    menuHandle = nullptr;
    owned = 0;
    return result;
  }
  buffer = std::make_unique<qelBackBuffer>();
  buffer->attachWindow(popup.get());
  layOut(screenX, screenY, Win32Window::getScreenWidth(), Win32Window::getScreenHeight());
  popup->setMessageHook([this](const Win32Message& m) { return handlePopupMessage(m); });
  Win32Dispatcher& d = Win32Dispatcher::get();
  // The earlier filter is kept and put back after the loop, so a menu opened from within another
  // menu's loop hands input back to the outer one.
  auto previous = d.setInputFilter([this](Win32Window* w, const Win32Message& m) { return filterInput(w, m); });
  Win32PopupMenu* outer = gShowing;
  gShowing = this;
  popup->showWindow(win32::SW_SHOWNOACTIVATE);
  paintMenu();
  done = 0;
  d.runUntil(&done);
  gShowing = outer;
  d.setInputFilter(std::move(previous));
  // The hook captures this menu and paints through buffer, so it is taken off before either is
  // torn down.
  popup->setMessageHook({});
  buffer->releaseWindow();
  // The pop-up has no framework window: its destruction must not reach the
  // window procedure, whose path for such windows ends the program.
  popup->discardNativeWindow();
  buffer.reset();
  popup.reset();
  delete menuHandle;
  menuHandle = nullptr;
  owned = 0;
  return result;
}

// Needs popup and buffer, since text is measured on the back drawable before the window has its
// size. A widest text of 100 gives 24 + 100 + 24 = 148 for the rows and 152 for the menu.
void Win32PopupMenu::layOut(int screenX, int screenY, int screenWidth, int screenHeight) {
  qelDrawable& g = buffer->back;
  g.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
  // The frame takes 4 of the width on the screen.
  int width = std::max(kMinWidth, minimumWidth - 4);
  int y = 2;
  for (Item& item : menuHandle->items) {
    const int h = item.separator ? kSeparatorHeight : kItemHeight;
    if (!item.separator) width = std::max(width, kTextLeft + g.getTextWidth(item.text) + kTextRightPad);
    item.rect = qelRect(2, y, 0, h);
    y += h;
  }
  menuWidth = width + 4;
  menuHeight = getMenuHeight();
  // A second pass, because the common row width is known only after the last text is measured.
  for (Item& item : menuHandle->items) item.rect.width = menuWidth - 4;
  // Flipped to stay on the screen.
  int x = screenX, top = screenY;
  // The menu's right edge moves to the point asked for: at x 1900 on a 1920 wide screen, a 152
  // wide menu opens at 1748. Where that would be negative it starts at 0.
  if (x + menuWidth > screenWidth) x = std::max(0, x - menuWidth);
  if (top + menuHeight > screenHeight) top = std::max(0, top - menuHeight);
  popup->moveWindow(x, top, menuWidth, menuHeight);
  buffer->getGraphics(menuWidth, menuHeight);
}

void Win32PopupMenu::paintMenu() {
  if (!buffer) return;
  qelDrawable& g = *buffer->getGraphics(menuWidth, menuHeight);
  const qelRect all(0, 0, menuWidth, menuHeight);
  g.fillRectWithColor(qelRect(0, 0, menuWidth + 1, menuHeight + 1), defaultWindowBackgroundColor());
  g.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
  for (int i = 0; i < getItemCount(); ++i) {
    const Item& item = menuHandle->items[static_cast<std::size_t>(i)];
    const qelRect& r = item.rect;
    if (item.separator) {
      // A grey line with a white one under it: a separator at y 68, 7 high, gets them at 71 and
      // 72.
      const int mid = r.y + r.height / 2;
      g.drawLineWithColor(r.x + 2, mid, r.getRight() - 1, mid, qelColor(160, 160, 160));
      g.drawLineWithColor(r.x + 2, mid + 1, r.getRight() - 1, mid + 1, qelColor(255, 255, 255));
      continue;
    }
    qelColor textColor = item.enabled ? defaultWindowForegroundColor() : qelColor(128, 128, 128);
    if (i == hotItem) {
      g.fillRectWithColor(qelRect(r.x, r.y, r.width + 1, r.height + 1), defaultSelectionBackgroundColor());
      textColor = defaultSelectionForegroundColor();
    }
    g.setTextColor(textColor);
    g.drawTextInRect(item.text, qelRect(r.x + kTextLeft, r.y, r.width - kTextLeft, r.height), 0, 1, 1);
  }
  g.drawGreyBorder(all, 0);
  buffer->present(0, 0, menuWidth, menuHeight);
}

int Win32PopupMenu::itemAt(int x, int y) const {
  for (int i = 0; i < getItemCount(); ++i) {
    const Item& item = menuHandle->items[static_cast<std::size_t>(i)];
    if (!item.separator && item.rect.contains(x, y)) return i;
  }
  return -1;
}

// Steps over separators and disabled items, wrapping at both ends: with four items, up from 0
// gives (0 - 1 + 4) % 4 = 3. With nothing hot, down starts at the first item and up at the last.
// At most n tries, so a menu with nothing to choose leaves hotItem as it was, and an empty one
// never reaches the remainder by n.
void Win32PopupMenu::moveHot(int step) {
  const int n = getItemCount();
  int i = hotItem;
  for (int tries = 0; tries < n; ++tries) {
    i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
    const Item& item = menuHandle->items[static_cast<std::size_t>(i)];
    if (!item.separator && item.enabled) {
      hotItem = i;
      paintMenu();
      return;
    }
  }
}

// Index -1 (no hot item, no mnemonic, a click beside the rows), a separator or a disabled item
// leaves the menu open. An item whose commandId is 0 cannot be told from a dismissal by the
// caller.
void Win32PopupMenu::choose(int index) {
  if (index < 0 || index >= getItemCount()) return;
  const Item& item = menuHandle->items[static_cast<std::size_t>(index)];
  if (item.separator || !item.enabled) return;
  result = item.commandId;
  done = 1;
}

void Win32PopupMenu::dismiss() {
  result = 0;
  done = 1;
}

// The letter after the first single & counts, with a to z compared as capitals. A doubled && is
// skipped as a pair: in "Cut && &Paste" the mnemonic is P. The first enabled match wins.
int Win32PopupMenu::mnemonicItem(char16_t ch) const {
  const char16_t wanted = (ch >= u'a' && ch <= u'z') ? static_cast<char16_t>(ch - 32) : ch;
  for (int i = 0; i < getItemCount(); ++i) {
    const Item& item = menuHandle->items[static_cast<std::size_t>(i)];
    if (item.separator || !item.enabled) continue;
    const int len = item.text.length();
    for (int k = 0; k + 1 < len; ++k) {
      if (item.text.charAt(k) != u'&') continue;
      char16_t c = item.text.charAt(k + 1);
      if (c == u'&') {
        ++k;
        continue;
      }
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
      if (c == wanted) return i;
      break;
    }
  }
  return -1;
}

long long Win32PopupMenu::handlePopupMessage(const Win32Message& m) {
  const int x = Win32Message::lowWord(m.lParam);
  const int y = Win32Message::highWord(m.lParam);
  switch (m.message) {
    case win32::WM_MOUSEMOVE: {
      const int i = itemAt(x, y);
      // Unlike itemAt, the highlight leaves out disabled items; pointing at one clears it.
      const int hot = (i >= 0 && menuHandle->items[static_cast<std::size_t>(i)].enabled) ? i : -1;
      if (hot != hotItem) {
        hotItem = hot;
        paintMenu();
      }
      return 0;
    }
    // The choice falls on release, so a button pressed on one row and released on another takes
    // the second.
    case win32::WM_LBUTTONUP:
      choose(itemAt(x, y));
      return 0;
    case win32::WM_PAINT:
      paintMenu();
      return 0;
    case win32::WM_CLOSE:
      dismiss();
      return 0;
    case win32::WM_GETDLGCODE:
      return win32::kDialogCodeAllKeys;
    default:
      return 0;
  }
}

// Answers true for input that is used up here. The pop-up is shown without being activated, so key
// messages are taken whatever window they are addressed to.
bool Win32PopupMenu::filterInput(Win32Window* window, const Win32Message& m) {
  if (m.message == win32::WM_KEYDOWN) {
    switch (static_cast<int>(m.wParam)) {
      case win32::VK_DOWN: moveHot(1); break;
      case win32::VK_UP: moveHot(-1); break;
      case win32::VK_RETURN: choose(hotItem); break;
      case win32::VK_ESCAPE: dismiss(); break;
      default: break;
    }
    return true;
  }
  if (m.message == win32::WM_CHAR) {
    choose(mnemonicItem(static_cast<char16_t>(m.wParam)));
    return true;
  }
  // The pop-up's own mouse messages go on to handlePopupMessage.
  if (window == popup.get()) return false;
  // A press anywhere outside the menu dismisses it and is used up.
  if (isPressMessage(m.message)) {
    dismiss();
    return true;
  }
  // Other windows get no mouse input while the menu is open, but messages such as paints still
  // pass.
  return isMouseMessage(m.message);
}
