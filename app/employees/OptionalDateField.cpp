/*
 * Holds an optional date and keeps the displayed text in step with it. Both buttons change the
 * value through setDate, which checks it and refreshes the field.
 */
#include "app/employees/OptionalDateField.h"

#include "app/shell/GridSelection.h"
#include "foundation/qelDateTime.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelAskFunctions.h"

OptionalDateField::OptionalDateField() {
    // Typing is disabled, so the text cannot drift from the stored date.
    field.setEnabled(0);
    setUpButton(chooseButton, u"", u"calendar.gif", this);
    clearButton.setText(u"X");
    clearButton.setActionHandler(this);
    for (int c : {fillSize, 36, 30}) addColumn(c);
    addRow(fillSize);
    add(&field, 0, 0);
    add(&chooseButton, 1, 0);
    add(&clearButton, 2, 0);
}

OptionalDateField::~OptionalDateField() = default;

void OptionalDateField::setDate(const qelString& text) {
    int year = 0, month = 0, day = 0;
    splitDate(text, &year, &month, &day);
    // The length check comes on top of the calendar check: "20240230" has eight characters but is
    // no date, so it clears the value.
    date = text.length() == 8 && isValidDate(year, month, day) ? text : qelString();
    field.setText(date.isEmpty() ? qelString() : formatDisplayDate(date));
}

void OptionalDateField::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == clearButton.getId()) {
        setDate(qelString());
        return;
    }
    if (event->getSourceId() != chooseButton.getId()) return;
    qelString chosen = date;
    // Today is only the picker's starting point; cancelling leaves the date unset.
    if (chosen.isEmpty()) getTodayDate(chosen);
    int day = 0, month = 0, year = 0;
    if (askDate(this, chosen, day, month, year, qelString())) setDate(chosen);
}
