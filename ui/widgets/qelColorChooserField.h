#pragma once
// A swatch-sized field that shows a colour; a click opens the colour dialog
// and takes the colour confirmed there. It fires no event: screens read the
// colour when they save.

#include "foundation/qelColor.h"
#include "ui/core/qelComponent.h"

class qelColorChooserField : public qelComponent {
public:
    qelColorChooserField();
    ~qelColorChooserField() override;
    static qelString className() { return qelString(u"qelColorChooserField"); }

    void setColor(const qelColor& value);
    qelColor getColor() const { return colour; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;

private:
    qelColor colour = qelColor(0, 0, 0);
};
