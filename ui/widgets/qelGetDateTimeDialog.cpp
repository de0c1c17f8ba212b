#include "ui/widgets/qelGetDateTimeDialog.h"

#include "foundation/qelDateTime.h"

qelGetDateTimeDialog::qelGetDateTimeDialog() {
    redirectEnterAndEscape();
    field.setDateTimeMode();
    qelString stamp;
    getNowStamp(stamp);
    field.setValue(stamp.left(8), stamp.mid(8, 4));
}

qelGetDateTimeDialog::~qelGetDateTimeDialog() = default;

void qelGetDateTimeDialog::setDateTime(const qelString& date, const qelString& time) {
    qelString d = date, t = time;
    if (d.length() != 8) getTodayDate(d);
    if (t.isEmpty()) getNowTime(t);
    field.setValue(d, t);
}

int qelGetDateTimeDialog::isValidMoment(const qelString& date, const qelString& time) {
    const int year = static_cast<int>(date.left(4).toLong());
    const int month = static_cast<int>(date.mid(4, 2).toLong());
    const int day = static_cast<int>(date.mid(6, 2).toLong());
    const int hour = static_cast<int>(time.left(2).toLong());
    const int minute = static_cast<int>(time.mid(2, 2).toLong());
    return year >= 1 && day >= 1 && day <= qelDateTimeField::daysInMonth(month, year) && hour < 24 && minute < 60;
}

void qelGetDateTimeDialog::buildForm() {
    setSize(500, 180);
    setTitle(title);
    promptLabel.setText(flattenLines(prompt));
    promptLabel.setAlignment(0);
    layOutPromptForm(promptLabel, field, 15);
}

int qelGetDateTimeDialog::acceptInput() {
    qelString date, time;
    field.getValue(date, time);
    if (isValidMoment(date, time)) return 1;
    showWarningMessage(qelString(u"Please enter a valid date and time"), qelString(u"Invalid date"));
    return 0;
}
