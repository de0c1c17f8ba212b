#pragma once
// A line that divides a form: horizontal with an optional caption set into
// it, or vertical. It takes no focus.

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelSeparator : public qelComponent {
public:
    qelSeparator();
    ~qelSeparator() override;
    static qelString className() { return qelString(u"qelSeparator"); }

    void setText(const qelString& text) { caption = text; }
    qelString getText() const { return caption; }
    void setHorizontal(int flag) { horizontal = flag; }
    // Where the caption was drawn by the last paint (empty when it was not).
    qelRect getCaptionRect() const { return captionRect; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mouseRightPressed(MouseEvent* event) override;

private:
    qelString caption;
    int horizontal = 1;
    qelRect captionRect;
};
