#pragma once
// One line of static text: captions, headings, totals and read-only values.
// Never takes the focus; a right click offers to copy the text.

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelLabel : public qelComponent {
public:
    // Command id of the "Copy" item of the right-click menu.
    static constexpr int copyCommandId = 2024;

    qelLabel();
    ~qelLabel() override;

    static qelString className() { return qelString(u"qelLabel"); }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mouseRightPressed(MouseEvent* event) override;

    // Stores the text unchanged (no translation) and repaints.
    void setText(const qelString& value);
    qelString getText() const { return text; }
    // Takes effect at the next paint.
    void setUnderlined(int flag) { underlined = flag; }
    int isUnderlined() const { return underlined; }

    qelString text;
    int underlined = 0;
};
