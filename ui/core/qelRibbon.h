#pragma once
// A tabbed strip of large buttons. The main frame holds one; the program adds
// no tabs to it, so it stays empty and invisible.

#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelToolbarButton.h"

class qelRibbon : public qelComponent {
 public:
  struct Tab {
    int shown = 1;
    qelString caption;
    std::vector<qelToolbarButton> buttons;
  };

  qelRibbon();
  ~qelRibbon() override;

  static qelString className() { return qelString(u"qelRibbon"); }

  void paint(qelDrawable* g, const qelRect& area) override;
  void mousePressed(MouseEvent* e) override;
  void mouseReleased(MouseEvent* e) override;

  int getTabCount() const { return static_cast<int>(tabs.size()); }

 private:
  std::vector<Tab> tabs;
  int selectedTab = 0;
  int pressedButton = -1;
  qelRect tabStripRect;
  qelRect buttonAreaRect;
};
