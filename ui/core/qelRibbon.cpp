#include "ui/core/qelRibbon.h"

#include "ui/core/qelDrawable.h"

qelRibbon::qelRibbon() {
  qelComponent::className = className();
  focusable = 0;
}

qelRibbon::~qelRibbon() = default;

void qelRibbon::paint(qelDrawable* g, const qelRect& area) {
  if (!g) return;
  g->clearRect(area);
  tabStripRect = qelRect();
  buttonAreaRect = qelRect();
}

void qelRibbon::mousePressed(MouseEvent*) {
  if (tabs.empty()) return;
}

void qelRibbon::mouseReleased(MouseEvent*) {
  if (tabs.empty()) return;
  pressedButton = -1;
}
