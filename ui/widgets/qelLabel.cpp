#include "ui/widgets/qelLabel.h"

#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelPopupMenu.h"

qelLabel::qelLabel() {
    qelComponent::className = className();
    transparent = 1;
    textAlignment = qelAlignRight;
    focusable = 0;
}

qelLabel::~qelLabel() = default;

void qelLabel::setText(const qelString& value) {
    text = value;
    repaint();
}

void qelLabel::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing()) return;
    qelColor background, foreground;
    getPanelColors(background, foreground);
    g->setFont(fontName, fontSize, fontBold, fontItalic, 0);
    g->fillRectWithColor(area, background);
    g->setTextColor(foreground);
    // A blank keeps the text off the right edge, or off the outline.
    qelString shown = text;
    if (textAlignment == qelAlignRight) shown += u' ';
    else if (textAlignment == qelAlignLeft && captionShown) shown = u' ' + shown;
    g->drawTextInRect(shown, area, textAlignment, 1, 1);
    if (captionShown) {
        g->drawGreyBorder(area);
    } else if (underlined) {
        const int bottom = area.y + area.height - 1;
        const int right = area.x + area.width - 1;
        g->drawLineWithColor(area.x, bottom - 1, right, bottom - 1, foreground);
    }
}

void qelLabel::mouseRightPressed(MouseEvent* event) {
    qelPopupMenu menu;
    menu.addItem(u"Copy", copyCommandId, 1);
    if (menu.show(event->screenX, event->screenY, getWindow()) == copyCommandId) copyTextToClipboard(text);
}
