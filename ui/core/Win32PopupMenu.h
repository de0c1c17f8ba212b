#pragma once
// A context menu drawn by the program: filled item by item, shown once at a
// screen position in a pop-up window with its own nested loop, answering the
// chosen item's command number (0 when dismissed). Framework code: it draws
// with the back buffer, the drawable and the translation, and reaches the
// platform only through the window peer and the dispatcher.

#include <memory>
#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"

struct qelBackBuffer;
class qelWindow;
class Win32Window;
struct Win32Message;

class Win32PopupMenu {
 public:
  Win32PopupMenu();
  virtual ~Win32PopupMenu();
  Win32PopupMenu(const Win32PopupMenu&) = delete;
  Win32PopupMenu& operator=(const Win32PopupMenu&) = delete;

  // Appends an item with the translated text; disabled items are greyed and cannot be chosen.
  void addItem(const qelString& text, int commandId, int enabled);
  void addSeparator();
  // Shows the menu owned by the window (or the main window) at the screen point and
  // waits for a choice: the command, 0 when dismissed, -1 without an owner. Once shown,
  // the menu is used up: a second call answers the first result without showing anything.
  int show(int screenX, int screenY, qelWindow* owner);

  int getResult() const { return result; }
  int isOwned() const { return owned; }
  int getItemCount() const;
  // The height the menu takes on the screen with its items.
  int getMenuHeight() const;
  // The menu is at least this wide on the screen (as the field it drops from).
  void setMinimumWidth(int width) { minimumWidth = width; }

  // While a menu is shown (null otherwise): the menu, its window and its items' places.
  static Win32PopupMenu* getShowing();
  Win32Window* getPopupWindow() const { return popup.get(); }
  qelRect getItemRect(int index) const;
  int getHotItem() const { return hotItem; }

 private:
  struct Item {
    qelString text;
    int commandId = 0;
    int enabled = 1;
    int separator = 0;
    qelRect rect;
  };
  struct Menu {
    std::vector<Item> items;
  };

  void layOut(int screenX, int screenY, int screenWidth, int screenHeight);
  int minimumWidth = 0;
  void paintMenu();
  long long handlePopupMessage(const Win32Message& m);
  bool filterInput(Win32Window* window, const Win32Message& m);
  int itemAt(int x, int y) const;
  void moveHot(int step);
  void choose(int index);
  void dismiss();
  int mnemonicItem(char16_t ch) const;

  Menu* menuHandle = nullptr;
  int owned = 0;
  int result = 0;

  std::unique_ptr<Win32Window> popup;
  std::unique_ptr<qelBackBuffer> buffer;
  int done = 0;
  int hotItem = -1;
  int menuWidth = 0;
  int menuHeight = 0;
};
