/*
 * Runs a list that can be narrowed by one record and a date range, leaving the columns, the record
 * chooser and the last row's buttons to derived classes. A click changes the filter state held in
 * recordKey, startDate and endDate, and loadList then rebuilds the grid from that state. Opening
 * the dialog loads nothing.
 */
#include "app/customers/FilteredHistoryDialog.h"

#include "foundation/qelDateTime.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

// The frame is copied, but its texts are plain pointers, so the strings must outlive the dialog.
FilteredHistoryDialog::FilteredHistoryDialog(const Frame& f) : frame(f) {
    recordLabel.setText(f.recordCaption);
    fromLabel.setText(u"From Date:");
    toLabel.setText(u"To Date:");
    setUpButtons(this, {{&filterRecordButton, f.recordButton, u"select.gif"},
                        {&filterDateButton, u"Filter By Date", u"calendar.gif"},
                        {&clearButton, u"Clear Filters", nullptr}});
    clearButton.setEnabled(0);
}

FilteredHistoryDialog::~FilteredHistoryDialog() = default;

void FilteredHistoryDialog::buildForm() {
    setTitle(frame.title);
    setSize(1400, 800);
    cancelButton.setText(u"Close");
    cancelButton.setImage(standardButtonImagePath(u"close.gif"), 0);
    layOut(20, 20, 20, 20, {frame.firstColumnWidth, 180, 180, fill, 100, 100, 100, 100, 100, 120},
           {30, 10, fill, frame.spacerRow, 30});
    place(recordLabel, 0, 0);
    place(recordNameLabel, 1, 0);
    place(filterRecordButton, 2, 0);
    place(filterDateButton, 3, 0, 2);
    place(fromLabel, 5, 0);
    place(fromDateLabel, 6, 0);
    place(toLabel, 7, 0);
    place(toDateLabel, 8, 0);
    place(clearButton, 9, 0);
    place(grid, 0, 2, 10);
    place(cancelButton, 9, 4);
    placeButtons();
}

void FilteredHistoryDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == filterRecordButton.getId()) {
        qelString key, name;
        // A cancelled choice returns before anything is changed, so the former filter and list
        // stay.
        if (!chooseRecord(key, name)) return;
        recordKey = key;
        recordNameLabel.setText(name);
    } else if (source == filterDateButton.getId()) {
        // The date dialog works on copies that start from the current range; the members change
        // only once it is accepted.
        qelString from = startDate, to = endDate;
        if (!askDateRange(this, from, to, u"Date Range")) return;
        startDate = from;
        endDate = to;
        fromDateLabel.setText(formatDisplayDate(from));
        toDateLabel.setText(formatDisplayDate(to));
    } else if (source == clearButton.getId()) {
        recordKey = startDate = endDate = qelString();
        for (qelLabel* l : {&recordNameLabel, &fromDateLabel, &toDateLabel}) l->setText(qelString());
        clearButton.setEnabled(0);
        loadList();
        return;
    } else {
        // Buttons of the derived class go to otherCommand and return, so they neither enable Clear
        // Filters nor reload the list.
        otherCommand(event);
        return;
    }
    // Reached only after a record or a date range was chosen. The two filters add up: choosing
    // dates keeps the record, and the reverse.
    clearButton.setEnabled(1);
    loadList();
}

// Rebuilds the grid from scratch with painting off. Empty filter values add no condition, so after
// Clear Filters the whole table is listed.
void FilteredHistoryDialog::loadList() {
    setCursor(4);
    grid.setPaintEnabled(0);
    grid.clear();
    grid.clearFilters();
    grid.setTitle(frame.title);
    grid.setShowRowNumbers(0);
    addColumns();
    if (!recordKey.isEmpty()) grid.addFilter(frame.recordColumn, u"=", recordKey, 0, 0);
    if (!startDate.isEmpty()) grid.addFilter(frame.dateColumn, u">=", startDate, 0, 0);
    if (!endDate.isEmpty()) grid.addFilter(frame.dateColumn, u"<=", endDate, 0, 0);
    // The order column is fixed, whichever dateColumn the range filters on.
    grid.open(frame.table, u"UpdateDatetime", 0);
    grid.setPaintEnabled(1);
    setCursor(1);
}
