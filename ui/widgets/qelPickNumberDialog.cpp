/*
 * Offers a range of numbers as a grid of buttons and accepts one of them. Pressing a button only
 * records its number through otherAction; acceptInput then checks that the recorded number lies in
 * the range.
 */
#include "ui/widgets/qelPickNumberDialog.h"

#include "ui/core/qelDrawable.h"

qelPickNumberDialog::qelPickNumberDialog(int low, int high, const qelString& unit, const qelString& prefix)
    : minimum(low), maximum(high), unitName(unit.isEmpty() ? qelString(u"number") : unit), captionPrefix(prefix) {
    if (minimum < 0 || minimum > maximum) minimum = 0;
    fillButtons();
    redirectEnterAndEscape();
}

qelPickNumberDialog::~qelPickNumberDialog() = default;

// Starts at 10 by 10 and drops a row and a column in turn while the count still fits. For 31 it
// goes down to 6 by 6, as 6 by 5 holds only 30; for 12 it stops at 4 by 3. From 100 numbers on,
// the shape stays 10 by 10.
void qelPickNumberDialog::gridShape(int count, int& columns, int& rows) {
    columns = 10;
    rows = 10;
    if (count >= 100) return;
    for (;;) {
        const int c = columns <= rows ? columns : columns - 1;
        const int r = columns <= rows ? rows - 1 : rows;
        if (c * r < count) return;
        columns = c;
        rows = r;
        if (c * r == count) return;
    }
}

void qelPickNumberDialog::fillButtons() {
    // The constructor leaves no negative minimum, so -1 fails the range check in acceptInput until
    // a button is pressed.
    selected = -1;
    buttonGrid.removeAllItems();
    if (minimum >= maximum) {
        buttonGrid.setColumnCount(1);
        buttonGrid.setRowCount(1);
        const qelString n = qelString::fromInt(minimum);
        buttonGrid.addItem(n, n, qelString(), defaultButtonBackgroundColor(), defaultButtonForegroundColor());
        return;
    }
    int columns = 10, rows = 10;
    gridShape(maximum - minimum + 1, columns, rows);
    buttonGrid.setColumnCount(columns);
    buttonGrid.setRowCount(rows);
    for (int number = minimum; number <= maximum; ++number) {
        const qelString n = qelString::fromInt(number);
        // The caption may carry the prefix, so the bare number goes along as a text of its own.
        const qelString caption = captionPrefix.isEmpty() ? n : captionPrefix + u" " + n;
        buttonGrid.addItem(caption, n, qelString(), defaultButtonBackgroundColor(), defaultButtonForegroundColor());
    }
}

void qelPickNumberDialog::buildForm() {
    setSize(900, 605);
    buttonGrid.setActionOnPress(1);
    buttonGrid.setTitle(getTitle());
    buttonGrid.setActionHandler(this);
    layOut(20, 20, 20, 20, {fill, 100, 100}, {fill, 10, 30});
    place(buttonGrid, 0, 0, 3);
    place(okButton, 1, 2);
    place(cancelButton, 2, 2);
}

void qelPickNumberDialog::otherAction(ActionEvent* event) {
    if (event->getSourceId() == buttonGrid.getId()) selected = event->commandText.toLong();
}

int qelPickNumberDialog::acceptInput() {
    if (selected >= minimum && selected <= maximum) return 1;
    showErrorMessage(u"Please select a " + unitName, qelString(u"Nothing selected"));
    return 0;
}
