#pragma once
// The hour, minute and AM/PM picker that the time dialogs and forms embed. It
// is the time field with an "HHMM" text interface and a minute step for the
// minute arrows.

#include "foundation/qelString.h"
#include "ui/widgets/qelTimeField.h"

class qelTimeSelector : public qelTimeField {
public:
    qelTimeSelector();
    ~qelTimeSelector() override;

    static qelString className() { return qelString(u"qelTimeSelector"); }

    // Sets hours and minutes from a 4-character "HHMM"; other lengths are ignored.
    void setTimeText(const qelString& text);
    // Writes and returns the 24-hour "HHMM" (PM adds 12 below 12, 12 AM is 00).
    qelString getTimeText(qelString& text) const;
    // A step of 2 to 59 is kept; any other value gives 1.
    void setMinuteStep(int step);
    int getMinuteStep() const { return minuteStep; }

protected:
    // The minute arrows move by the step and wrap around the hour.
    void stepMinuteByArrow(int direction) override;

private:
    int minuteStep = 1;
};
