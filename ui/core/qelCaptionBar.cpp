/*
 * Paints a title strip with up to three buttons and turns presses on them into listener calls. A
 * paint lays the buttons out from the right edge and stores their rectangles, and the mouse
 * methods test against those stored rectangles, so a button answers only where the last paint put
 * it.
 */
#include "ui/core/qelCaptionBar.h"

#include <algorithm>

#include "foundation/qelColor.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelTranslation.h"

namespace {

const qelColor kWhite(255, 255, 255);

// A one-line glyph centred in white, then the button's white outline.
void drawButtonFace(qelDrawable* g, const qelRect& r, const char16_t* glyph) {
  if (glyph) {
    g->setTextColor(kWhite);
    g->drawTextInRect(qelString(glyph), r, 4, 1, 1);
  }
  g->drawRectWithColor(r, kWhite);
}

}  // namespace

qelCaptionBar::qelCaptionBar() { qelComponent::className = className(); }

qelCaptionBar::~qelCaptionBar() = default;

void qelCaptionBar::setTitle(const qelString& text) { title = translateText(text); }

// The running value right is the button's inclusive right edge. With area (0, 0, 200, 24), size 18
// and right 190, left is 170, the button is (170, 3, 21, 18) and right moves on to 165.
qelRect qelCaptionBar::placeButton(const qelRect& area, int size, int& right) const {
  const int left = std::max(right - 20, area.x);
  qelRect r(left, area.y + (area.height - size) / 2, right - left + 1, size);
  right = left - 5;
  return r;
}

void qelCaptionBar::paint(qelDrawable* g, const qelRect& area) {
  // Emptied before the early returns, so a paint that draws nothing leaves no old button to press.
  minimizeRect = qelRect();
  maximizeRect = qelRect();
  closeRect = qelRect();
  if (!g) return;
  g->clearRect(area);
  if (!isShowing()) return;
  g->fillBlueGradient(area, 0);
  g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
  g->setTextColor(kWhite);
  g->drawTextInRect(qelString(u"   ") + title, area, 0, 1, 1);
  // A strip 16 high gives buttons 12 high; from 22 on they stay at 18.
  const int size = std::min(area.height - 4, 18);
  int right = area.getRight() - 10;
  if (closeShown) {
    closeRect = placeButton(area, size, right);
    g->fillRedGradient(closeRect, 0);
    drawButtonFace(g, closeRect, u"X");
  }
  if (maximizeShown) {
    maximizeRect = placeButton(area, size, right);
    drawButtonFace(g, maximizeRect, nullptr);
  }
  if (minimizeShown) {
    minimizeRect = placeButton(area, size, right);
    drawButtonFace(g, minimizeRect, u"-");
  }
  g->drawGreyBorder(area, 0);
}

void qelCaptionBar::mousePressed(MouseEvent* e) {
  if (!listener || !e) return;
  if (closeShown && closeRect.contains(e->x, e->y)) {
    listener->closeClicked();
  } else if (maximizeShown && maximizeRect.contains(e->x, e->y)) {
    listener->maximizeClicked();
  } else if (minimizeShown && minimizeRect.contains(e->x, e->y)) {
    listener->minimizeClicked();
  }
}

void qelCaptionBar::mouseDoubleClicked(MouseEvent* e) { mousePressed(e); }
