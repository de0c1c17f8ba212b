#pragma once
// The day picker that the date dialogs and the salon screens embed: a header
// with "Skip", the year between two arrows and "Today", twelve month cells in
// two rows of six, and a week grid of seven columns headed by the weekday
// names. Every change is reported as a SelectionEvent of "YYYYMMDD" dates.

#include "foundation/qelString.h"
#include "ui/widgets/qelMonthCalendar.h"

class qelVerticalCalendar : public qelMonthCalendar {
public:
    qelVerticalCalendar();
    ~qelVerticalCalendar() override;

    static qelString className() { return qelString(u"qelVerticalCalendar"); }

    // "%04d%02d%02d" of the selection, into an existing string.
    void getSelectedDate(qelString& text) const { text = getDate(); }
    qelString selectedDate() const { return getDate(); }
    // Month and day counted from 1.
    void getSelectedDateParts(int& outYear, int& outMonth, int& outDay) const;
    using qelMonthCalendar::setDate;
    // Takes only a valid date (year from 1900); anything else changes nothing.
    void setDate(int newYear, int newMonth, int newDay);
    // An 8-character "YYYYMMDD" of a valid date; other texts change nothing.
    void setDateText(const qelString& text);

protected:
    void layoutAreas(qelDrawable* g, const qelRect& area) override;
};
