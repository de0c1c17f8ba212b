#pragma once
// The month picker of the month dialog: the year between two arrows and the
// twelve months in four rows of three. Every change is reported as a
// SelectionEvent of "YYYYMM" texts.

#include "foundation/qelString.h"
#include "ui/widgets/qelMonthCalendar.h"

class qelYearMonthCalendar : public qelMonthCalendar {
public:
    qelYearMonthCalendar();
    ~qelYearMonthCalendar() override;

    static qelString className() { return qelString(u"qelYearMonthCalendar"); }

    // The chosen year, the month 1-12 and "YYYYMM".
    void getSelection(qelString& text, int& outYear, int& outMonth) const;
    // Opens the picker on a month (a month outside 1..12 changes nothing).
    void setYearMonth(int newYear, int newMonth);

protected:
    void layoutAreas(qelDrawable* g, const qelRect& area) override;
    qelString selectionText() const override;
};
