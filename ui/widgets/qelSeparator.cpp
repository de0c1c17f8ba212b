/*
 * Draws an etched line across the middle of its area and, when horizontal, clears a gap in it for
 * the caption. A right click hands the caption to editLabelTranslation and repaints when that
 * reports a change.
 */
#include "ui/widgets/qelSeparator.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"

qelSeparator::qelSeparator() {
    qelComponent::className = className();
    textAlignment = 0;
    setFocusable(0);
}

qelSeparator::~qelSeparator() = default;

void qelSeparator::paint(qelDrawable* g, const qelRect& area) {
    // Cleared before the early returns, so a hidden, vertical, uncaptioned or too narrow separator
    // leaves an empty rectangle.
    captionRect = qelRect();
    if (!g || !isShowing()) return;
    qelColor background, text;
    getPanelColors(background, text);
    g->fillRectWithColor(area, background);
    if (!horizontal) {
        g->drawEtchedVerticalLine(area.x + area.width / 2, area.y, area.height);
        return;
    }
    g->drawEtchedHorizontalLine(area.x, area.y + area.height / 2, area.width);
    if (caption.isEmpty()) return;
    const qelString shown = u" " + caption + u" ";
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    const int w = g->getTextWidth(shown);
    if (w > area.width) return;
    int left = area.x + (area.width - w) / 2;
    // The 30 pixel indent gives way to the centred position when the caption is wide: with width
    // 200 and w 180, left is 10, not 30, so the text ends inside the area.
    if (textAlignment == 0) left = std::min(left, area.x + 30);
    else if (textAlignment == 2) left = std::max(left, area.getRight() - 30 - w + 1);
    captionRect = qelRect(left, area.y, w, area.height);
    g->fillRectWithColor(captionRect, background);
    const qelColor oldText = g->getTextColor();
    g->setTextColor(text);
    g->drawTextInRect(shown, captionRect, 0, 1, 1);
    g->setTextColor(oldText);
}

void qelSeparator::mouseRightPressed(MouseEvent* event) {
    if (!event || caption.isEmpty()) return;
    if (editLabelTranslation(this, qelPoint(event->screenX, event->screenY), caption, 1)) repaint();
}
