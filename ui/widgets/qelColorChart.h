#pragma once
// A fixed palette of 49 colours drawn as a 7 x 7 grid of swatches. A click on
// a swatch fires a SelectionEvent whose text and extra text are the swatch's
// index in decimal.

#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "ui/core/qelComponent.h"

class qelColorChart : public qelComponent {
public:
    struct Cell {
        qelColor colour;
        qelRect rect;
    };

    qelColorChart();
    ~qelColorChart() override;
    static qelString className() { return qelString(u"qelColorChart"); }

    // 1 and the colour for an index of the palette, else 0 (colour untouched).
    int getColorAt(int index, qelColor& colour) const;
    int getCellCount() const { return static_cast<int>(swatches.size()); }
    // Where the swatch was drawn by the last paint (empty before).
    qelRect getCellRect(int index) const { return swatches[static_cast<std::size_t>(index)].rect; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;

private:
    std::vector<Cell> swatches;
    int columnCount = 7;
    int rowCount = 7;
};
