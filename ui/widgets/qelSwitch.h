#pragma once
// A two-state choice drawn as two labelled check boxes side by side, "ON" on
// the left and "OFF" on the right; the half whose label equals the state is
// ticked. A press that changes the state fires an ActionEvent.

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelSwitch : public qelComponent {
public:
    qelSwitch();
    ~qelSwitch() override;
    static qelString className() { return qelString(u"qelSwitch"); }

    // Nothing when both are empty; the state stays.
    void setLabels(const qelString& on, const qelString& off);
    qelString getState() const { return state; }
    // Only one of the labels (ignoring case) is taken, as given; fires nothing.
    void setState(const qelString& value);
    qelRect getOnRect() const { return onRect; }
    qelRect getOffRect() const { return offRect; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override { mousePressed(event); }
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void focusGained(FocusEvent*) override { repaint(); }
    void focusLost(FocusEvent*) override { repaint(); }

private:
    void paintHalf(qelDrawable* g, const qelRect& half, const qelString& label);
    void choose(const qelString& label, const MouseEvent* event);
    void toggle();

    qelRect onRect;
    qelRect offRect;
    qelString state;
    qelString onLabel = qelString(u"ON");
    qelString offLabel = qelString(u"OFF");
};
