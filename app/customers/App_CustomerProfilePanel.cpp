// The profile panel itself: its parts, the layout, the refresh of the
// summary and of the grids.

#include "app/customers/App_CustomerProfilePanel.h"

#include "app/customers/CustomerBalance.h"
#include "app/reports/CustomerActivityQueries.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/App_Software.h"
#include "records/BusinessSettings.h"
#include "records/Customer.h"
#include "records/OrderDetail.h"
#include "records/OrderHeader.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelDrawable.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
// The repair orders listed at the most (the newest).
constexpr int64_t kRepairOrderRows = 1001;

const qelColor kBlack(0, 0, 0);
const qelColor kWhite(255, 255, 255);

// A column that carries data without being shown.
void addHiddenColumn(qelGrid& grid, const qelString& name, const qelString& caption, int width, int alignment) {
    // This long form of addColumn is used only for hidden columns; the visible ones get by with
    // the short form. The cells can still be written by name, as fillRepairOrders does with
    // itemid.
    grid.addColumn(name, caption, width, alignment, 0, qelGridText, qelString(), 9, 2, kWhite, kBlack, 0, 0, 0, 1, 0,
                   qelString(), qelString(), 255);
}

// The sign is only text put in front; the amount itself is not negated. signedAmount(u"(-) ",
// 12.5) gives "(-) 12.50".
qelString signedAmount(const char16_t* sign, double amount) { return sign + qelString::fromDouble(amount, 2); }

}  // namespace

// Only the layout is built here. No customer is selected yet, so getSelectedCustomer answers false
// until customerChanged supplies a key.
App_CustomerProfilePanel::App_CustomerProfilePanel() { buildLayout(); }

App_CustomerProfilePanel::~App_CustomerProfilePanel() = default;

void App_CustomerProfilePanel::buildLayout() {
    buildTopPart();
    // Besides the columns this chooses thirdGrid, which is null until then and which refresh()
    // uses without a check, so it has to be done before any refresh.
    buildGrids();
    setInsets(10, 10, 10, 10);
    addColumn(fill);
    addRow(175);
    addRow(10);
    addRow(fill);
    add(&topPart, 0, 0);
    add(&bottomPart, 0, 2);
    // Add Payment and Issue Refund stay pressable: without a customer they
    // say what they need.
    for (qelButton* b : {&editCustomerButton, &saveCustomerButton}) b->setEnabled(0);
    setDetailsEditable(0);
}

void App_CustomerProfilePanel::buildTopPart() {
    const struct {
        qelLabel* label;
        const char16_t* text;
    } labels[] = {{&headingLabel, u"SELECTED CUSTOMER"}, {&nameLabel, u"Name:"},         {&addressLabel, u"Address:"},
                  {&emptyLabel, u""},                    {&telephoneLabel, u"Telephone:"}, {&emailLabel, u"Email:"},
                  {&noteLabel, u"CUSTOMER NOTE:"}};
    for (const auto& l : labels) l.label->setText(l.text);
    for (qelLabel* heading : {&headingLabel, &noteLabel}) heading->setFont(defaultFontName(), 12, 1, 1);
    headingLabel.setAlignment(qelAlignCenter);
    noteLabel.setAlignment(qelAlignLeft);
    const struct {
        qelButton* button;
        const char16_t* caption;
    } buttons[] = {{&saveNoteButton, u"Save Note"},       {&selectCustomerButton, u"Select Customer"},
                   {&editCustomerButton, u"Edit Customer"}, {&saveCustomerButton, u"Save Customer"},
                   {&addPaymentButton, u"Add Payment"},     {&issueRefundButton, u"Issue Refund"},
                   {&customerNotesButton, u"Customer Notes"}};
    for (const auto& b : buttons) {
        b.button->setText(b.caption);
        // All seven buttons report to this one panel, so actionPerformed has to tell them apart; a
        // new button needs an entry in this table as well as a place in the layout.
        b.button->setActionHandler(this);
    }
    for (int i = 0; i < 6; ++i) topPart.addRow(30);
    // Columns are counted from 0, and columns 4 and 7 are gaps 10 wide. The add calls give column,
    // row, columns spanned and rows spanned: noteArea at 5, 1, 2, 5 covers columns 5 and 6 from
    // row 1 to row 5, right below the note label and its save button. Inserting a column shifts
    // the numbers in every call to its right.
    for (int size : {90, 100, 100, 100, 10, fill, 100, 10, 160}) topPart.addColumn(size);
    topPart.add(&headingLabel, 1, 0, 3, 1);
    topPart.add(&noteLabel, 5, 0);
    topPart.add(&saveNoteButton, 6, 0);
    topPart.add(&selectCustomerButton, 8, 0);
    topPart.add(&nameLabel, 0, 1);
    topPart.add(&nameField, 1, 1, 3, 1);
    topPart.add(&noteArea, 5, 1, 2, 5);
    topPart.add(&editCustomerButton, 8, 1);
    topPart.add(&addressLabel, 0, 2);
    topPart.add(&address1Field, 1, 2, 3, 1);
    topPart.add(&saveCustomerButton, 8, 2);
    topPart.add(&emptyLabel, 0, 3);
    topPart.add(&address2Field, 1, 3, 3, 1);
    topPart.add(&addPaymentButton, 8, 3);
    topPart.add(&telephoneLabel, 0, 4);
    topPart.add(&telephoneField, 1, 4, 2, 1);
    topPart.add(&issueRefundButton, 8, 4);
    topPart.add(&emailLabel, 0, 5);
    topPart.add(&emailField, 1, 5, 3, 1);
    topPart.add(&customerNotesButton, 8, 5);
}

void App_CustomerProfilePanel::buildGrids() {
    const App_Software& edition = App_Software::getInstance();
    for (qelGrid* g : std::initializer_list<qelGrid*>{&summaryGrid, &unshippedGrid, &historyGrid, &rentedGrid,
                                                      &repairOrdersGrid})
        g->setShowRowNumbers(0);

    summaryGrid.setTitle(u"Customer Summary");
    summaryGrid.addColumn(u"Type", u"Type", 40, qelAlignLeft, 0, qelGridText);
    summaryGrid.addColumn(u"Total", u"Total", 30, qelAlignRight, 0, qelGridText);

    unshippedGrid.setTitle(u"Un-shipped Orders");
    unshippedGrid.addColumn(u"Name", u"Product Name", 40, qelAlignLeft, 0, qelGridText);
    unshippedGrid.addColumn(u"Remaining", u"Remaining", 20, qelAlignRight, 0, qelGridComputed);
    addHiddenColumn(unshippedGrid, u"OrderID", u"Order#", 30, qelAlignLeft);
    // Remaining is not a stored field; the grid gets its text from getComputedValue through this
    // listener.
    unshippedGrid.setComputedColumnListener(this);

    historyGrid.setTitle(u"Order History");
    historyGrid.addColumn(u"NativeID", u"Order#", 40, qelAlignLeft, 0, qelGridText);
    historyGrid.addColumn(u"LastUpdateDate", u"Date", 40, qelAlignCenter, 0, qelGridDate);
    historyGrid.addColumn(u"OrderTotal", u"Order Total", 40, qelAlignRight, 0, qelGridAmount);
    // The handler reads cells through this pointer, so it is set before the handler is attached to
    // the grid.
    historyPick.grid = &historyGrid;
    historyGrid.setSelectionHandler(&historyPick);

    // Rental is tested before jewelry, so it wins if both flags are set. Only the chosen grid is
    // placed in the panel, and its address later tells refresh() which loader to run. The
    // un-shipped grid gets its columns in every edition but is shown only when neither test holds.
    if (edition.isRental()) {
        rentedGrid.setTitle(u"Rented Items");
        rentedGrid.addColumn(u"SerialNumber", u"Serial#", 30, qelAlignLeft, 0, qelGridText);
        rentedGrid.addColumn(u"ProductID", u"Product", 40, qelAlignLeft, 0, qelGridLookup);
        rentedGrid.addColumn(u"RentalStartDateTime", u"Date", 30, qelAlignCenter, 0, qelGridDate);
        thirdGrid = &rentedGrid;
    } else if (edition.isJewelry()) {
        repairOrdersGrid.setTitle(u"Repair Orders");
        repairOrdersGrid.addColumn(u"Description", u"Description", 35, qelAlignLeft, 0, qelGridText);
        repairOrdersGrid.addColumn(u"EntryDate", u"Date", 20, qelAlignCenter, 0, qelGridDate);
        repairOrdersGrid.addColumn(u"Status", u"Status", 20, qelAlignCenter, 0, qelGridText);
        addHiddenColumn(repairOrdersGrid, u"itemid", u"itemid", 1, qelAlignCenter);
        thirdGrid = &repairOrdersGrid;
    } else {
        thirdGrid = &unshippedGrid;
    }
    // rentedGrid is not in this list, so clicks in it do not reach mouseEvent.
    for (qelGrid* g : std::initializer_list<qelGrid*>{&summaryGrid, &unshippedGrid, &historyGrid, &repairOrdersGrid})
        g->setMouseHandler(this);

    for (int size : {fill, 10, fill, 10, fill}) bottomPart.addColumn(size);
    bottomPart.addRow(fill);
    bottomPart.addRow(fill);
    bottomPart.add(&historyGrid, 0, 0, 1, 2);
    bottomPart.add(thirdGrid, 2, 0, 1, 2);
    bottomPart.add(&summaryGrid, 4, 0, 1, 2);
}

// Switches the five detail fields together. The note area is not among them and keeps its own
// state.
void App_CustomerProfilePanel::setDetailsEditable(int editable) {
    for (qelTextField* f : {&nameField, &address1Field, &address2Field, &telephoneField, &emailField})
        f->setEnabled(editable);
}

void App_CustomerProfilePanel::showDetails(const Customer& customer) {
    nameField.setText(customer.Name);
    address1Field.setText(customer.AddressLine1);
    address2Field.setText(customer.AddressLine2);
    // The telephone goes through shownTelephone first, so the text in the field can differ from
    // the text in the record.
    telephoneField.setText(BusinessSettings::shownTelephone(customer.Telephone));
    emailField.setText(customer.Email);
    noteArea.setText(customer.Note);
}

// With no customer selected both output parameters stay untouched. The name is read from the
// field, so during an edit it is the text on the screen, not the stored name.
bool App_CustomerProfilePanel::getSelectedCustomer(qelString& customerId, qelString& name) {
    if (customerKey.isEmpty()) return false;
    customerId = customerKey;
    name = nameField.getText();
    return true;
}

// Only the id is used. The name and the walk-in flag are ignored, because the details are read
// afresh from the customer record.
void App_CustomerProfilePanel::customerChanged(const qelString& customerId, const qelString&, int) {
    // The key has to be stored before refresh(), since every loader below filters by customerKey
    // and not by a parameter.
    customerKey = customerId;
    // The details follow the key, so no customer's name stands over
    // another's figures.
    Customer customer;
    if (!customer.loadByUid(customerId)) customer.clear();
    showDetails(customer);
    refresh();
}

// --- refresh ---

void App_CustomerProfilePanel::refresh() {
    // Painting is switched off for the three visible grids while they are refilled, so half-filled
    // contents are not drawn. The loaders may return early, but this method must not: leaving
    // before the last loop would keep the grids from painting.
    qelGrid* painted[] = {&summaryGrid, thirdGrid, &historyGrid};
    for (qelGrid* g : painted) g->setPaintEnabled(0);
    refreshSummary();
    openHistory();
    // The address of thirdGrid, fixed in buildGrids, selects the loader, so a new edition grid
    // needs a branch in both places; anything unrecognised falls through to the un-shipped orders.
    if (thirdGrid == &rentedGrid) openRented();
    else if (thirdGrid == &repairOrdersGrid) fillRepairOrders();
    else openUnshipped();
    for (qelGrid* g : painted) g->setPaintEnabled(1);
}

void App_CustomerProfilePanel::addSummaryRow(const qelString& type, const qelString& total) {
    const int64_t row = summaryGrid.addRow(0);
    summaryGrid.setCellValue(row, u"Type", type);
    summaryGrid.setCellValue(row, u"Total", total);
}

void App_CustomerProfilePanel::refreshSummary() {
    // Cleared before the totals are computed, so when that fails the grid is empty and does not go
    // on showing the previous customer's figures.
    summaryGrid.clearRows();
    // A key without a stored customer (the walk-in customer) has no figures.
    CustomerTotals t;
    if (!computeCustomerTotals(customerKey, t)) return;
    // The balance arrives ready-made from computeCustomerTotals. Nothing is added up here, and the
    // signs on the rows are labels for the reader.
    const double balance = t.balance;
    addSummaryRow(u"Sales", signedAmount(u"(+) ", t.sales));
    addSummaryRow(u"Returns", signedAmount(u"(-) ", t.returns));
    addSummaryRow(u"Payments", signedAmount(u"(-) ", t.payments));
    addSummaryRow(u"Refunds", signedAmount(u"(+) ", t.refunds));
    addSummaryRow(u"Change", signedAmount(u"(+) ", t.change));
    addSummaryRow(u"Balance", qelString::fromDouble(balance, 2));
    // An empty row sets the balance apart from the figures below it.
    addSummaryRow(qelString(), qelString());
    // Shown for information; the balance leaves them out.
    addSummaryRow(u"Layaway Payments", signedAmount(u"(-) ", t.layawayPayments));
    const App_Software& edition = App_Software::getInstance();
    // The number of rows depends on the edition: eight everywhere, ten with cellular, which adds
    // airtime and repair payments, and nine with jewelry alone, which adds only repair payments. A
    // row's type text is therefore a better key than its index.
    if (edition.isCellular()) addSummaryRow(u"Airtime Payments", signedAmount(u"(-) ", t.airtimePayments));
    if (edition.isCellular() || edition.isJewelry())
        addSummaryRow(u"Repair Payments", signedAmount(u"(-) ", t.repairPayments));
    // The first row is the selected one, as in the grids that read a table.
    summaryGrid.setSelectedRow(0);
}

void App_CustomerProfilePanel::openUnshipped() {
    // This runs on every refresh, so the old filters go first; otherwise the previous customer's
    // filter would stay in force beside the new one.
    unshippedGrid.clearFilters();
    unshippedGrid.addFilter(u"CustomerID", u"=", customerKey, 0, 0);
    // The closing 1 goes with a value that names another column, where the customer filter has 0
    // for plain data. A line with 5 ordered and 3 shipped is listed, one with 5 and 5 is not.
    unshippedGrid.addFilter(u"OrderQuantity", u">", u"ShippedQuantity", 0, 1);
    unshippedGrid.open(OrderDetail::tableName(), u"updatedatetime", 0);
}

void App_CustomerProfilePanel::HistoryPick::selectionChanged(SelectionEvent* event) {
    // Emptied first, so an event without a valid row, such as a cleared selection, leaves no order
    // picked. The range check also keeps a row index beyond the current rows from being read.
    orderNumber = qelString();
    if (event->selectedRow >= 0 && event->selectedRow < grid->getRowCount())
        grid->getCellValue(event->selectedRow, u"NativeID", orderNumber);
}

void App_CustomerProfilePanel::openHistory() {
    // The pick belongs to the old list. Left in place, it could steer a payment on account to an
    // order of the customer shown before.
    historyPick.orderNumber = qelString();
    historyGrid.clearFilters();
    historyGrid.addFilter(u"CustomerID", u"=", customerKey, 0, 0);
    historyGrid.open(OrderHeader::tableName(), u"updatedatetime", 0);
}

void App_CustomerProfilePanel::openRented() {
    rentedGrid.clearFilters();
    rentedGrid.addFilter(u"RentedByCustomerID", u"=", customerKey, 0, 0);
    // An item counts as rented while its last start is later than its last return: out at 10:00
    // and last returned at 09:00 is listed, returned at 12:00 it drops out.
    rentedGrid.addFilter(u"RentalStartDateTime", u">", u"RentalLastReturnDateTime", 0, 1);
    if (!rentedGrid.open(ProductPart::tableName(), u"RentalStartDateTime", 0)) return;
    // The product names of the customer's few rented items, not of the whole catalogue.
    const int64_t rows = rentedGrid.countAllRows();
    for (int64_t row = 0; row < rows; ++row) {
        qelString productId, name;
        rentedGrid.getCellValue(row, u"ProductID", productId);
        Product product;
        // A name is loaded only if the grid does not have it yet, so three rented items of one
        // product cost one load. A product that cannot be loaded adds no name, and the loop goes
        // on with the next row.
        if (!rentedGrid.getLookupText(u"ProductID", productId, name) && product.loadByUid(productId))
            rentedGrid.addLookupValue(u"ProductID", productId, product.Name);
    }
}

void App_CustomerProfilePanel::fillRepairOrders() {
    repairOrdersGrid.clearRows();
    // Lists repairs that are unfinished and not yet handed back, for this customer at this
    // location. The two placeholders are filled in order, customer key first and location second.
    // Newest first matters because the loop below stops at a limit, and it is the oldest orders
    // that should fall away.
    const qelString sql =
        u"select * FROM RepairOrder WHERE (ReturnedToOwner<>'Y' AND (RepairStatus='Not Started' or "
        u"RepairStatus='In Progress')) AND CustomerID=? AND locationid=? ORDER BY EntryDate DESC";
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, sql, {qelSqlValue(customerKey), qelSqlValue(qelRecordStore::locationId())}))
        return;
    // The row count is tested before the fetch, so once 1001 rows are in the grid no further
    // record is read.
    while (repairOrdersGrid.getRowCount() < kRepairOrderRows && cursor.FetchNext()) {
        const int64_t row = repairOrdersGrid.addRow(0);
        // The hidden itemid column holds the repair order's NativeID, although its name differs
        // from the field's.
        repairOrdersGrid.setCellValue(row, u"itemid", cursor.GetFieldValue(u"NativeID"));
        repairOrdersGrid.setCellValue(row, u"Description", cursor.GetFieldValue(u"Description"));
        repairOrdersGrid.setCellValue(row, u"Status", cursor.GetFieldValue(u"RepairStatus"));
        repairOrdersGrid.setCellValue(row, u"EntryDate", cursor.GetFieldValue(u"EntryDate"));
    }
    cursor.Close();
    repairOrdersGrid.setSelectedRow(0);
}

qelString App_CustomerProfilePanel::getComputedValue(int gridId, int64_t row, const qelString& columnName) {
    // The listener may be asked about any computed cell, so a different grid or column gets "0".
    // The column name is compared without regard to case.
    if (gridId != unshippedGrid.getId() || !columnName.equalsNoCaseCStr(u"Remaining")) return u"0";
    qelString ordered, shipped;
    // Neither quantity was added as a column in buildGrids; they are fields of the order line the
    // grid was opened on, asked for by name.
    unshippedGrid.getCellValue(row, u"OrderQuantity", ordered);
    unshippedGrid.getCellValue(row, u"ShippedQuantity", shipped);
    // Each quantity is cut to a whole number before the subtraction, so 10 ordered and 4 shipped
    // gives "6".
    return qelString::fromInt64(static_cast<int64_t>(ordered.toDouble()) - static_cast<int64_t>(shipped.toDouble()));
}
