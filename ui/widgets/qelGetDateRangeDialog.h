#pragma once
// Asks for a start and an end date on two calendars; the start may not lie
// after the end.

#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelVerticalCalendar.h"

class qelGetDateRangeDialog : public qelStandardDialog {
public:
    qelGetDateRangeDialog();
    ~qelGetDateRangeDialog() override;

    // Opens the calendars on these dates (each only when it is a valid "YYYYMMDD").
    void setRange(const qelString& start, const qelString& end);

    qelVerticalCalendar endCalendar;
    qelVerticalCalendar startCalendar;
    qelLabel startLabel;
    qelLabel endLabel;
    qelString startDate;
    qelString endDate;

protected:
    void buildForm() override;
    int acceptInput() override;
};
