#include "ui/widgets/qelGetDateRangeDialog.h"

qelGetDateRangeDialog::qelGetDateRangeDialog() {
    startDate = startCalendar.selectedDate();
    endDate = endCalendar.selectedDate();
    redirectEnterAndEscape();
}

qelGetDateRangeDialog::~qelGetDateRangeDialog() = default;

void qelGetDateRangeDialog::setRange(const qelString& start, const qelString& end) {
    startCalendar.setDateText(start);
    endCalendar.setDateText(end);
    startDate = startCalendar.selectedDate();
    endDate = endCalendar.selectedDate();
}

void qelGetDateRangeDialog::buildForm() {
    setSize(700, 400);
    setTitle(qelString(u"Please select the start and end dates"));
    startLabel.setText(qelString(u"Start Date"));
    startLabel.setAlignment(4);
    endLabel.setText(qelString(u"End Date"));
    endLabel.setAlignment(4);
    layOut(10, 10, 10, 10, {fill, 20, fill, 5, 100}, {30, 30, fill});
    place(startLabel, 0, 0);
    place(startCalendar, 0, 1, 1, 2);
    place(endLabel, 2, 0);
    place(endCalendar, 2, 1, 1, 2);
    place(okButton, 4, 0);
    place(cancelButton, 4, 1);
}

int qelGetDateRangeDialog::acceptInput() {
    const qelString start = startCalendar.selectedDate(), end = endCalendar.selectedDate();
    const qelString missing(u"Missing selection");
    if (start.isEmpty()) {
        showWarningMessage(qelString(u"Please select a start date"), missing);
        return 0;
    }
    if (end.isEmpty()) {
        showWarningMessage(qelString(u"Please select an end date"), missing);
        return 0;
    }
    if (start.compareNoCase(end) > 0) {
        showWarningMessage(qelString(u"Start date cannot be after the end date"), qelString(u"Invalid date range"));
        return 0;
    }
    startDate = start;
    endDate = end;
    return 1;
}
