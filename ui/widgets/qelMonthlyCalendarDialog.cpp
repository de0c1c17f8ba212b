/*
 * Runs the month picker as a modal dialog and copies the choice out. selectYearMonth presets the
 * picker, acceptInput moves its selection into the members, and the caller's variables are written
 * only after a non-zero result; otherwise they keep their values.
 */
#include "ui/widgets/qelMonthlyCalendarDialog.h"

qelMonthlyCalendarDialog::qelMonthlyCalendarDialog() { redirectEnterAndEscape(); }

qelMonthlyCalendarDialog::~qelMonthlyCalendarDialog() = default;

int qelMonthlyCalendarDialog::selectYearMonth(qelComponent* parent, qelString& yearMonth, int& outMonth,
                                              int& outYear) {
    text = yearMonth;
    month = outMonth;
    year = outYear;
    if (!parent) return 0;
    // A six-character text wins over the numbers: "202403" opens on March 2024.
    if (yearMonth.length() == 6) {
        picker.setYearMonth(static_cast<int>(yearMonth.left(4).toLong()), static_cast<int>(yearMonth.mid(4).toLong()));
    } else if (outYear > 0) {
        picker.setYearMonth(outYear, outMonth);
    }
    showModal(parent);
    if (!result) return 0;
    yearMonth = text;
    outMonth = month;
    outYear = year;
    return 1;
}

void qelMonthlyCalendarDialog::buildForm() {
    setSize(330, 280);
    layOut(20, 20, 20, 20, {fill, fill, 80, 80}, {fill, 30});
    place(picker, 0, 0, 4);
    place(okButton, 2, 1);
    place(cancelButton, 3, 1);
}

int qelMonthlyCalendarDialog::acceptInput() {
    picker.getSelection(text, year, month);
    return 1;
}
