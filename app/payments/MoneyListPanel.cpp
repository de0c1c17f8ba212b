/*
 * Filters a database grid by a date range and an optional key, and runs add, edit and delete on
 * its rows through the member's functions. The member's constructor calls build, which sets the
 * default range, and then setInitialFilter, which loads the rows. A change of date, a saved edit
 * or a delete ends in reload, which builds the filters anew from startDate, endDate and keyFilter.
 * Events from the buttons, the menu and the grid arrive at actionPerformed and mouseEvent.
 */
#include "app/payments/MoneyListPanel.h"

#include "app/shell/CurrentUserRights.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelDateTime.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"

// The config is held by reference and read for as long as the panel is used, so it must outlive
// the panel.
MoneyListPanel::MoneyListPanel(const Config& c) : config(c) {}

MoneyListPanel::~MoneyListPanel() = default;

void MoneyListPanel::build() {
    startLabel.setText(u"Filter Start Date:");
    endLabel.setText(u"Filter End Date:");
    for (qelTextField* f : {&startField, &endField}) {
        f->setEnabled(0);
        f->setAlignment(qelAlignCenter);
    }
    setUpButton(startButton, u"Start Date", u"calendar.gif", this);
    setUpButton(endButton, u"End Date", u"calendar.gif", this);
    if (config.menuCaptions[0]) {
        actionMenu.setItemHeight(40);
        // These keys match the numbers of addCommand, editCommand and deleteCommand, which
        // actionPerformed compares; change both together.
        actionMenu.addItem(config.menuCaptions[0], u"1001", qelString(), qelColor(0, 0, 0), qelColor(0, 0, 0));
        actionMenu.addSeparator();
        actionMenu.addItem(config.menuCaptions[1], u"1002", qelString(), qelColor(0, 0, 0), qelColor(0, 0, 0));
        actionMenu.addItem(config.menuCaptions[2], u"1003", qelString(), qelColor(0, 0, 0), qelColor(0, 0, 0));
        actionMenu.setActionHandler(this);
    }
    grid.setTitle(config.title);
    grid.setShowRowNumbers(0);
    addColumns();
    grid.setMouseHandler(this);
    getTodayDate(endDate);
    // With today at 20240517, the month range starts at 20240501 and the year range at 20240101.
    startDate = endDate.left(config.monthRange ? 6 : 4) + (config.monthRange ? u"01" : u"0101");
    showDates();
    layOutPanel();
}

void MoneyListPanel::placeDateBar(int endLabelSpan) {
    add(&startLabel, 0, 0);
    add(&startField, 1, 0);
    add(&startButton, 2, 0);
    add(&endLabel, 3, 0, endLabelSpan);
    add(&endField, 3 + endLabelSpan, 0);
    add(&endButton, 4 + endLabelSpan, 0);
}

// With a span of 3 the end label covers columns 3 to 5, its field is in 6 and its button in 7,
// which makes up the eight columns of the grid. Column 8 is the gap before the menu, which runs
// down all three rows.
void MoneyListPanel::layOutWithMenu() {
    for (int c : {140, 120, 120, fillSize, 100, fillSize, 140, 140, 10, 140}) addColumn(c);
    for (int r : {30, 10, fillSize}) addRow(r);
    placeDateBar(3);
    add(&grid, 0, 2, 8);
    add(&actionMenu, 9, 0, 1, 3);
}

void MoneyListPanel::showDates() {
    startField.setText(formatDisplayDate(startDate));
    endField.setText(formatDisplayDate(endDate));
}

void MoneyListPanel::setDateRange(const qelString& start, const qelString& end) {
    startDate = start;
    endDate = end;
    showDates();
}

// A date narrows the range to that single day; an empty one keeps the range already set. The key
// is replaced either way, so an empty one removes the key filter.
void MoneyListPanel::setInitialFilter(const qelString& date, const qelString& key) {
    if (!date.isEmpty()) {
        startDate = date;
        endDate = date;
    }
    keyFilter = key;
    showDates();
    reload();
}

void MoneyListPanel::reload() {
    grid.setPaintEnabled(0);
    // Without this the filters of the previous load would stay in force beside the new ones.
    grid.clearFilters();
    if (config.datesAlways || !startDate.isEmpty()) grid.addFilter(config.dateColumn, u">=", startDate, 0, 0);
    if (config.datesAlways || !endDate.isEmpty()) grid.addFilter(config.dateColumn, u"<=", endDate, 0, 0);
    if (config.keyColumn && !keyFilter.isEmpty()) grid.addFilter(config.keyColumn, u"=", keyFilter, 0, 0);
    grid.open(config.table, config.dateColumn, config.ascending);
    grid.setTitle(qelString(config.title) + u"  -  " + formatDisplayDate(startDate) + u"-" + formatDisplayDate(endDate));
    grid.setPaintEnabled(1);
}

// The config's member pointer picks which permission is read; any value but 0 grants it.
bool MoneyListPanel::mayChange() {
    if (getCurrentUserPermissions()->*config.changeRight) return true;
    showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
    return false;
}

// Dates written YYYYMMDD compare as numbers in calendar order. In a range of 20240501 to 20240517,
// a record of 20240510 is listed and one of 20240518 is not, so addPressed skips the reload for
// the latter.
bool MoneyListPanel::listsNew(const qelString& date) const {
    const long day = date.toLong();
    return day >= startDate.toLong() && day <= endDate.toLong();
}

void MoneyListPanel::addPressed() {
    qelString date, error;
    if (addEntry(date, error)) {
        // A false return without a reason shows nothing.
        if (listsNew(date)) reload();
    } else if (!error.isEmpty()) {
        showErrorMessage(config.messages.addPrefix + error, qelString());
    }
}

void MoneyListPanel::editSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(config.messages.editSelection, qelString());
        return;
    }
    qelString key;
    if (!grid.getCellValue(row, u"qeluid", key) || key.isEmpty()) return;
    // Asked before the form opens, so that nobody types changes they may not save.
    if (!mayChange()) return;
    bool found = true;
    // Found starts as true, so a cancelled form brings neither the message nor a reload.
    const bool saved = editEntry(key, found);
    if (!found) showErrorMessage(config.messages.notFound, qelString());
    if (saved) reload();
}

// Also called by the Delete button of MoneyListDialog, so the right is checked here and not in the
// menu handling.
void MoneyListPanel::deleteSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(config.messages.deleteSelection, qelString());
        return;
    }
    if (!mayChange()) return;
    if (askQuestion(config.messages.deleteQuestion, u"Confirm Deletion", 5) != 1) return;
    qelString key;
    if (!grid.getCellValue(row, u"qeluid", key) || key.isEmpty()) return;
    qelString error;
    if (!removeEntry(key, error)) {
        showErrorMessage(u"Error deleting the entry: " + error, qelString());
        return;
    }
    reload();
}

// Serves both ends of the range: the caller passes the stored date and its field. The choice is
// made on a copy, so a cancelled calendar changes nothing and loads nothing.
void MoneyListPanel::askForDate(qelString& date, qelTextField& field) {
    int day = 0, month = 0, year = 0;
    qelString chosen = date;
    if (!askDate(this, chosen, day, month, year, qelString())) return;
    date = chosen;
    field.setText(formatDisplayDate(date));
    reload();
}

void MoneyListPanel::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == startButton.getId()) {
        askForDate(startDate, startField);
    } else if (source == endButton.getId()) {
        askForDate(endDate, endField);
    } else if (source == actionMenu.getId()) {
        if (event->getCommandId() == addCommand) addPressed();
        else if (event->getCommandId() == editCommand) editSelected();
        else if (event->getCommandId() == deleteCommand) deleteSelected();
    }
}

void MoneyListPanel::mouseEvent(MouseEvent* event) {
    // A list without an edit caption offers no editing from the grid either.
    if (event->getSourceId() == grid.getId() && event->button == 2 && config.menuCaptions[1]) editSelected();
}
