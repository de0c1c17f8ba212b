#include "ui/core/qelStatusBar.h"

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "ui/core/qelDrawable.h"

qelStatusBar::qelStatusBar() {
  qelComponent::className = className();
  focusable = 0;
}

qelStatusBar::~qelStatusBar() = default;

void qelStatusBar::paint(qelDrawable* g, const qelRect& area) {
  if (!g) return;
  g->clearRect(area);
  if (!isShowing()) return;
  g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
  g->clearRect(area);
  g->setTextColor(defaultWindowForegroundColor());
  if (statusText.length() > 0) {
    g->drawTextInRect(statusText, qelRect(area.x + 10, area.y, area.width - 20, area.height), 2, 1, 1);
  }
  const int right = area.getRight();
  g->drawLineWithColor(area.x, area.y, right, area.y, qelColor(255, 255, 255));
  g->drawLineWithColor(area.x, area.y + 1, right, area.y + 1, qelColor(172, 168, 153));
}
