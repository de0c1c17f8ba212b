#pragma once
// A 12-hour time entry of three boxes, hour, minute and AM/PM, each stepped by
// its own arrows, the cursor keys or the wheel. Screens exchange the time as
// 24-hour "HHMM" text; Ctrl+C / Ctrl+V, Ctrl+Insert / Shift+Insert and a
// right-click menu copy and paste it. The field fires no events.

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelThreePartLayout.h"

class qelTimeField : public qelComponent {
public:
    enum Part { hourPart = 1, minutePart = 2, amPmPart = 3 };

    qelTimeField();
    ~qelTimeField() override;

    static qelString className() { return qelString(u"qelTimeField"); }

    // Takes only a 4-character "HHMM"; minutes past 59 are cut to 59.
    void setTime(const qelString& text);
    qelString getTime() const;
    void toggleAmPm();
    void copyTime();
    void pasteTime();

    // A one-line entry: Enter in it presses the dialog's default button.
    int isLineField() const override { return 1; }
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void keyInsert(KeyEvent* event) override;
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;

    // The boxes and arrows of the last paint (hour, minute, AM/PM).
    const qelThreePartLayout& getLayout() const { return layout; }

    int hour = 12;
    int minute = 0;
    qelString amPm = u"AM";
    int selectedPart = hourPart;

protected:
    // One press on a minute arrow (+1 up, -1 down).
    virtual void stepMinuteByArrow(int direction);
    void setHourMinute(int h, int m);

private:
    // The bounded, non-wrapping step of the arrows and the wheel.
    void arrowStep(int part, int direction);
    bool isPm() const { return amPm.equalsNoCase(u"PM"); }

    qelThreePartLayout layout;
};
