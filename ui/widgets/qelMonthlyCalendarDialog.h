#pragma once
// Asks for a month on the year-and-month picker.

#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelYearMonthCalendar.h"

class qelMonthlyCalendarDialog : public qelStandardDialog {
public:
    qelMonthlyCalendarDialog();
    ~qelMonthlyCalendarDialog() override;

    // Opens on the month passed in ("YYYYMM", or month and year); on OK writes
    // the chosen month back and answers 1. A null parent answers 0.
    int selectYearMonth(qelComponent* parent, qelString& yearMonth, int& outMonth, int& outYear);

    qelYearMonthCalendar picker;
    qelString text;
    int month = 0;
    int year = 0;

protected:
    void buildForm() override;
    int acceptInput() override;
};
