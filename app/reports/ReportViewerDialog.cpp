/*
 * Lets the user pick a report and its filters, then plans, runs and previews it. windowOpening
 * fills the lists and sets both dates to today; from then on actionPerformed turns button presses
 * into steps. displayReport gathers the filters and hands the dialog itself to planReport as the
 * chooser, so choose and chooseQuantities can ask for a record or for quantities while the plan is
 * made. The resulting ReportCall is run into reportArea, and Print and the two exports work on
 * what that area then holds.
 */
#include "app/reports/ReportViewerDialog.h"

#include "app/reports/ReportFrame.h"
#include "app/shell/CompanyHeader.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/GridSelection.h"
#include "app/shell/RecordSelector.h"
#include "db/ReadOnlyCursor.h"
#include "db/IDatabase.h"
#include "foundation/App_Software.h"
#include "foundation/qelDateTime.h"
#include "records/Category.h"
#include "records/EmployeePermissions.h"
#include "records/Karat.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/tables/GridInputDialog.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelMessageBox.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

ReportViewerDialog::ReportViewerDialog() = default;

ReportViewerDialog::~ReportViewerDialog() = default;

void ReportViewerDialog::windowOpening(WindowEvent*) {
    setTitle(u"Reports");
    setSize(1800, 1000);
    setCentered(1);
    result = 0;
    setUpButton(startButton, u"Start Date", u"calendar.gif", this);
    setUpButton(endButton, u"End Date", u"calendar.gif", this);
    setUpButton(displayButton, u"Display Report", u"refresh.gif", this);
    setUpButton(excelButton, u"Export to Excel", u"export.gif", this);
    setUpButton(csvButton, u"Export to Csv", u"export.gif", this);
    setUpButton(printButton, u"Print", u"print.gif", this);
    setUpButton(closeButton, u"Close", u"cancel.gif", this);
    startLabel.setText(u"Start Date:");
    endLabel.setText(u"End Date:");
    karatLabel.setText(u"Karat:");
    categoryLabel.setText(u"Category:");
    for (qelLabel* l : {&startLabel, &endLabel, &karatLabel, &categoryLabel}) l->setAlignment(qelAlignLeft);
    // The date fields are for show; a date changes through its button and setDate, which keeps the
    // field in step with the filter.
    startField.setEnabled(0);
    endField.setEnabled(0);
    // The period starts as today.
    qelString today;
    getTodayDate(today);
    setDate(true, today);
    setDate(false, today);

    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    // Five columns and five rows, where rows 1 and 3 are gaps of 10. The list and filters share
    // row 0, the report area spans all five columns of row 2, and the buttons stand in row 4.
    for (int c : {fill, 200, 200, 90, 90}) pane->addColumn(c);
    for (int r : {200, 10, fill, 10, 30}) pane->addRow(r);
    pane->add(&reportList, 0, 0);
    pane->add(&filterPanel, 1, 0, 4, 1);
    pane->add(&reportArea, 0, 2, 5, 1);
    pane->add(&excelButton, 1, 4);
    pane->add(&csvButton, 2, 4);
    pane->add(&printButton, 3, 4);
    pane->add(&closeButton, 4, 4);
    layOutFilters();

    fillReportList();
    CompanyHeader header;
    // Without a database the header stays as it was constructed, and the screen still opens.
    if (IDatabase* db = qelRecordStore::database()) loadShownCompanyHeader(*db, header);
    companyLines[0] = header.companyName;
    companyLines[1] = header.address;
    companyLines[2] = header.address2;
    fillChoices(karatList, Karat::tableName(), false, u"SortOrder");
    fillChoices(categoryList, Category::tableName(), true, u"Name");
}

void ReportViewerDialog::layOutFilters() {
    filterPanel.setTitle(u"Filters");
    for (int c : {fill, 120, 10, fill}) filterPanel.addColumn(c);
    // Five rows hold the taller case: with the karat filter in rows 0 and 1, the category takes
    // rows 2 and 3 and the display button row 4. Without it, row stays 0 and the same three
    // controls take rows 0, 1 and 2.
    for (int r = 0; r < 5; ++r) filterPanel.addRow(30);
    filterPanel.add(&startLabel, 0, 0, 2, 1);
    filterPanel.add(&startField, 0, 1);
    filterPanel.add(&startButton, 1, 1);
    filterPanel.add(&endLabel, 0, 2);
    filterPanel.add(&endField, 0, 3);
    filterPanel.add(&endButton, 1, 3);
    // The karat filter is the jewelry store's only.
    int row = 0;
    if (App_Software::getInstance().isJewelry()) {
        filterPanel.add(&karatLabel, 3, 0);
        filterPanel.add(&karatList, 3, 1);
        row = 2;
    }
    filterPanel.add(&categoryLabel, 3, row);
    filterPanel.add(&categoryList, 3, row + 1);
    filterPanel.add(&displayButton, 3, row + 2);
}

// The names depend on the software and on the user's permissions. Each name is also its own key,
// and displayReport passes it on to the dispatch, so it must stay exactly as reportNames gives it.
void ReportViewerDialog::fillReportList() {
    reportList.setTitle(u"Reports");
    reportList.removeAllItems();
    for (const qelString& name : reportNames(App_Software::getInstance(), getCurrentUserPermissions()))
        reportList.addItem(name, name, 0);
}

void ReportViewerDialog::fillChoices(qelComboBox& list, const qelString& table, bool leaveOutSystem,
                                     const qelString& order) {
    list.removeAllItems();
    // The blank first entry has an empty key, so the user can leave the filter unset. If the table
    // can't be opened, it is the one entry in the list.
    list.addItem(qelString(), qelString(), 0);
    std::vector<RecordsetFilter> terms = {RecordsetFilter(u"isActive", u"<>", u"N")};
    if (leaveOutSystem) terms.emplace_back(u"Name", u"<>", u"System");
    int handle = 0;
    bool onRow = false;
    if (!qelRecordStore::openList(table, terms, order, 1, handle, onRow)) return;
    for (; onRow; onRow = qelRecordStore::moveNext(handle)) {
        qelString name, key;
        qelRecordStore::get(handle, u"Name", name);
        qelRecordStore::get(handle, u"qeluid", key);
        list.addItem(name, key, 1);
    }
    // The handle came from openList and is closed once the last row is read.
    qelRecordStore::close(handle);
    list.setSelectedIndex(0);
}

void ReportViewerDialog::acceptPressed() { finish(1); }

void ReportViewerDialog::cancelPressed() { finish(0); }

void ReportViewerDialog::finish(int flag) {
    // The result is set before the window closes, so it is in place for whoever reads getResult
    // afterwards.
    result = flag;
    closeWindow();
}

// Print and the exports don't run the report again: a filter changed since the last display has no
// effect on them until Display Report is pressed.
void ReportViewerDialog::actionPerformed(ActionEvent* event) {
    const int source = event->getSourceId();
    if (source == closeButton.getId()) cancelPressed();
    else if (source == startButton.getId()) askForDate(true);
    else if (source == endButton.getId()) askForDate(false);
    else if (source == displayButton.getId()) displayReport();
    else if (source == printButton.getId()) reportArea.print();
    else if (source == excelButton.getId()) reportArea.exportToExcel();
    else if (source == csvButton.getId()) reportArea.exportToText();
}

void ReportViewerDialog::askForDate(bool start) {
    qelString date;
    int day = 0, month = 0, year = 0;
    // Leaving the date prompt without a choice keeps the old date.
    if (!askDate(this, date, day, month, year, start ? u"Filter Start Date" : u"Filter End Date")) return;
    setDate(start, makeDate(year, month, day));
}

void ReportViewerDialog::setDate(bool start, const qelString& date) {
    (start ? filters.from : filters.to) = date;
    (start ? startField : endField).setText(formatDisplayDate(date));
}

// The three company lines are added even when blank, then a rule of 48 dashes closes the heading.
void ReportViewerDialog::addCompanyLines() {
    for (const qelString& line : companyLines) ReportFrame::addTitleRow(reportArea, line, 12);
    ReportFrame::addTitleRow(reportArea, qelString().fill(u'-', 48), 12);
}

// True means the plan can go on: a record was picked into id, or None needed no pick and id is
// untouched. Quantities don't fit in a single id, so that choice is refused here and goes through
// chooseQuantities.
bool ReportViewerDialog::choose(ReportChoice choice, qelString& id) {
    RecordSelector selector;
    qelString name;
    switch (choice) {
        case ReportChoice::Customer: return selector.selectCustomer(this, id, name, 0, 0, 0, 0) != 0;
        case ReportChoice::Employee: return selector.selectEmployee(this, id, name) != 0;
        case ReportChoice::Supplier: return selector.selectSupplier(this, id, name, 0) != 0;
        case ReportChoice::None: return true;
        case ReportChoice::ProductQuantities: return false;
    }
    return false;
}

bool ReportViewerDialog::chooseQuantities(std::vector<qelProperty>& entries) {
    entries.clear();
    // The products that have ingredients; the others would add nothing.
    ReadOnlyCursor cursor;
    const qelString sql =
        u"SELECT qeluid, Name, Sku FROM Product WHERE isactive<>'N' AND locationid=? AND qeluid IN (SELECT ProductID "
        u"FROM ProductCosting WHERE isactive<>'N') ORDER BY Name";
    GridInputDialog input;
    input.setTitle(u"Enter the quantity of each product to estimate");
    // ProductID is carried in each row so that the quantity typed there can be matched to its
    // product when the grid is read back.
    input.addColumn(u"ProductID", u"ProductID", 1, 0, qelGridText, 0);
    input.addColumn(u"Name", u"Product", 5, 0, qelGridText, 1);
    input.addColumn(u"Sku", u"Sku", 2, 0, qelGridText, 1);
    input.addColumn(u"Quantity", u"Quantity", 2, 1, qelGridDecimal, 1);
    // If the query fails, the grid is still shown, without rows.
    if (qelRecordStore::query(cursor, sql, {qelSqlValue(qelRecordStore::locationId())})) {
        while (cursor.FetchNext()) {
            const int64_t row = input.grid.addRow(0);
            for (const char16_t* column : {u"Name", u"Sku"}) input.grid.setCellValue(row, column, cursor.GetFieldValue(column));
            input.grid.setCellValue(row, u"ProductID", cursor.GetFieldValue(u"qeluid"));
        }
        cursor.Close();
    }
    input.showModal(this);
    if (!input.getResult()) return false;
    for (int64_t row = 0; row < input.getRowCount(); ++row) {
        qelString key, quantity;
        input.getCellValue(row, u"ProductID", key);
        input.getCellValue(row, u"Quantity", quantity);
        // Quantities under 0.01 are left out: of 0, 0.009 and 2.5, just 2.5 becomes an entry. The
        // result is true even if no entry remains; false is kept for a cancelled grid.
        if (quantity.toDouble() >= 0.01) entries.emplace_back(key, quantity);
    }
    return true;
}

void ReportViewerDialog::displayReport() {
    qelString name, key;
    if (!reportList.getSelectedItem(name, key)) {
        showWarningMessage(u"Please select the report you wish to view", qelString());
        return;
    }
    // The right is tested again for the chosen name, before the area is cleared, so a refusal
    // leaves the report on screen as it was.
    const qelString refusal = reportRefusal(name, getCurrentUserPermissions());
    if (!refusal.isEmpty()) {
        showErrorMessage(refusal, u"Unauthorized");
        return;
    }
    // The area is emptied before the company lines go in, or they would follow the previous
    // report.
    reportArea.reset();
    addCompanyLines();
    reportList.requestFocus();
    // Karat and category are read now, at display time; the dates are already in filters through
    // setDate.
    filters.karatId = karatList.getSelectedKey();
    filters.categoryId = categoryList.getSelectedKey();
    ReportCall call;
    // If no plan comes about, the run is skipped without a message from here, and the area holds
    // just the company lines.
    if (!planReport(name, filters, *this, call)) {
        repaint();
        return;
    }
    setCursor(4);
    qelString message;
    bool shown = false;
    const bool done = runReport(reportArea, call, message, shown);
    // The cursor is set back before a message can open.
    setCursor(1);
    repaint();
    // When shown is set, nothing more is said here, whatever done and message hold. Otherwise a
    // failed run gives an error, and a finished run with a message gives it as information under
    // the report's name.
    if (shown) return;
    if (!done) showErrorMessage(message, u"Report Error");
    else if (!message.isEmpty()) showInfoMessage(message, name);
}

bool mayOpenReports(qelComponent* parent) {
    const EmployeePermissions* rights = getCurrentUserPermissions();
    // A user without a permissions object is turned away like one without the right.
    if (rights && rights->IsAdministrator) return true;
    qelMessageBox::show(parent, u"You do not have the proper permissions to access this feature", u"Unauthorized", 16);
    return false;
}

void openReportViewer(qelComponent* parent) {
    if (!mayOpenReports(parent)) return;
    // The dialog is a local, so its filters and preview last no longer than this call; the next
    // opening starts afresh.
    ReportViewerDialog dialog;
    dialog.showModal(parent);
}
