#include "ui/widgets/qelColorChooserField.h"

#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"

qelColorChooserField::qelColorChooserField() {
    qelComponent::className = className();
    setFocusable(0);
}

qelColorChooserField::~qelColorChooserField() = default;

void qelColorChooserField::setColor(const qelColor& value) {
    colour = value;
    repaint();
}

void qelColorChooserField::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing()) return;
    g->fillRectWithColor(area, colour);
    g->drawRectWithColor(area, qelColor(128, 128, 128));
}

void qelColorChooserField::mousePressed(MouseEvent*) {
    qelColor chosen = colour;
    if (askColor(this, chosen) == 1) setColor(chosen);
}
