#pragma once
// The button record of a tool bar or ribbon tab, and the items of a button's menu.

#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelToolbarPopupMenuItem {
 public:
  qelToolbarPopupMenuItem() = default;
  qelToolbarPopupMenuItem(const qelString& itemCaption, int itemCommandId, int itemEnabled)
      : caption(itemCaption), commandId(itemCommandId), enabled(itemEnabled) {}
  virtual ~qelToolbarPopupMenuItem() = default;
  qelString caption;
  int commandId = 0;
  int enabled = 1;
};

class qelToolbarButton {
 public:
  int enabled = 1;
  int separator = 0;
  int commandId = 0;
  qelString caption;
  qelString picturePath;
  // 2: a button that opens a menu.
  int kind = 0;
  std::vector<qelToolbarPopupMenuItem> menuItems;
  qelRect lastRect;
};
