#pragma once
// One month as a wide strip: a top bar with "Skip", the year between two
// arrows, "Today" and the twelve month buttons, then the weekday names and two
// rows of 21 day cells. Every change is reported as a SelectionEvent with the
// dates before and after it.

#include "foundation/qelString.h"
#include "ui/widgets/qelMonthCalendar.h"

class qelHorizontalCalendar : public qelMonthCalendar {
public:
    qelHorizontalCalendar();
    ~qelHorizontalCalendar() override;

    static qelString className() { return qelString(u"qelHorizontalCalendar"); }

protected:
    void layoutAreas(qelDrawable* g, const qelRect& area) override;
};
