#pragma once
// Asks for a day on the vertical calendar.

#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelVerticalCalendar.h"

class qelCalendarDialog : public qelStandardDialog {
public:
    qelCalendarDialog();
    ~qelCalendarDialog() override;

    // Opens on the date passed in (today when it is not a valid "YYYYMMDD");
    // on OK writes the chosen day back and answers 1. A null parent answers 0.
    int selectDate(qelComponent* parent, qelString& text, int& outDay, int& outMonth, int& outYear);

    qelVerticalCalendar calendar;
    qelString dateText;
    int day = 0;
    int month = 0;
    int year = 0;

protected:
    void buildForm() override;
    int acceptInput() override;
};
