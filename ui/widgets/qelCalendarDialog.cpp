/*
 * Copies the caller's date into its own fields, shows the calendar modally and copies the fields
 * back only after the dialog was accepted.
 */
#include "ui/widgets/qelCalendarDialog.h"

qelCalendarDialog::qelCalendarDialog() {
    setTitle(qelString(u"Calendar"));
    redirectEnterAndEscape();
}

qelCalendarDialog::~qelCalendarDialog() = default;

int qelCalendarDialog::selectDate(qelComponent* parent, qelString& text, int& outDay, int& outMonth, int& outYear) {
    dateText = text;
    day = outDay;
    month = outMonth;
    year = outYear;
    if (!parent) return 0;
    calendar.setDateText(text);
    showModal(parent);
    // The caller's text and numbers stay as they were when the dialog is not accepted.
    if (!result) return 0;
    text = dateText;
    outDay = day;
    outMonth = month;
    outYear = year;
    return 1;
}

void qelCalendarDialog::buildForm() {
    setSize(360, 405);
    layOut(20, 20, 20, 20, {fill, fill, 100, 100}, {fill, 10, 30});
    place(calendar, 0, 0, 4);
    place(okButton, 2, 2);
    place(cancelButton, 3, 2);
}

// Puts the calendar's choice into the fields that selectDate copies out after showModal returns.
int qelCalendarDialog::acceptInput() {
    calendar.getSelectedDateParts(year, month, day);
    calendar.getSelectedDate(dateText);
    return 1;
}
