/*
 * Shows airtime payments and repairs in two grids beside a customer card, and opens the dialogs
 * that add or change them. Toolbar and button events arrive in actionPerformed, events of the
 * grids in mouseEvent. A list load builds a condition with its bound values, passes both to
 * fillGrid and, on success, remembers the search, so that a reload after a dialog repeats it. The
 * column tables at the top drive both the set-up of the grids and the filling of their cells. The
 * customer card follows either a search made here or a change reported by the home dashboard.
 */
#include "app/editions/specialty/App_Dashboard_Cellphone.h"

#include "app/editions/specialty/App_AirtimePaymentDialog.h"
#include "app/editions/specialty/App_RepairOrderDialog.h"
#include "app/reports/App_CustomerHistoryReport.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/ShellScreens.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "db/qelSqlDialect.h"
#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"
#include "records/AirtimePayment.h"
#include "records/Customer.h"
#include "records/RepairOrder.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTheme.h"

const char16_t* const App_Dashboard_Cellphone::unknownCustomer = u"(unknown customer)";

namespace {

constexpr int fill = qelTablePanel::fillSize;

// Both enums start at 1001, so a command number has a meaning only together with its toolbar: 1001
// is ProcessedPayments from listToolBar and AirtimeCommand from actionToolBar. actionPerformed
// therefore looks at the source before the command.
enum ListCommand { ProcessedPayments = 1001, Payments = 1002, CompletedRepairs = 1003, Repairs = 1004 };
enum ActionCommand { AirtimeCommand = 1001, RepairCommand = 1002, SaleCommand = 1003, EditOrderCommand = 1004,
                     SelectOrderCommand = 1005 };

// name identifies the column in the grid, source the column in the query result. They differ for
// CarrierReferenceNumber, which is read from ReferenceNumber.
struct ListColumn {
    const char16_t* name;
    const char16_t* caption;
    int width;
    int alignment;
    int type;
    // The result column the cell shows.
    const char16_t* source;
};

// CustomerName is not read from the payment row; it is the alias fillGrid gives to the name from
// the joined customer table. The same holds for the repair columns.
const ListColumn kAirtimeColumns[] = {
    {u"IMEI", u"IMEI", 2, qelAlignCenter, qelGridText, u"IMEI"},
    {u"Telephone", u"Telephone", 2, qelAlignCenter, qelGridText, u"Telephone"},
    {u"Description", u"Description", 3, qelAlignLeft, qelGridText, u"Description"},
    {u"CustomerName", u"Customer", 2, qelAlignLeft, qelGridText, u"CustomerName"},
    {u"PaymentAmount", u"Payment<br>Amount", 2, qelAlignRight, qelGridAmount, u"PaymentAmount"},
    {u"CarrierReferenceNumber", u"Carrier<br>Reference#", 2, qelAlignLeft, qelGridText, u"ReferenceNumber"},
    {u"EntryDate", u"Date", 1, qelAlignCenter, qelGridDate, u"EntryDate"},
};

// Columns that also appear in kAirtimeColumns must keep the same source and type there, because
// findColumn looks a name up in that table first.
const ListColumn kRepairColumns[] = {
    {u"IMEI", u"IMEI", 2, qelAlignCenter, qelGridText, u"IMEI"},
    {u"Telephone", u"Telephone", 2, qelAlignCenter, qelGridText, u"Telephone"},
    {u"Description", u"Description", 3, qelAlignLeft, qelGridText, u"Description"},
    {u"CustomerName", u"Customer", 2, qelAlignLeft, qelGridText, u"CustomerName"},
    {u"RepairStatus", u"Repair<br>Status", 2, qelAlignCenter, qelGridText, u"RepairStatus"},
    {u"ReturnedToOwner", u"Returned<br>to Owner", 2, qelAlignCenter, qelGridText, u"ReturnedToOwner"},
    {u"EntryDate", u"Date", 1, qelAlignCenter, qelGridDate, u"EntryDate"},
};

qelString q(const qelString& name) { return qelRecordStore::quoted(name); }

// Without a database this falls back to a default dialect, so callers need no check of their own.
qelSqlDialect dialect() {
    IDatabase* db = qelRecordStore::database();
    return db ? qelSqlDialect::forDatabase(db->GetDatabaseType(), db->GetDialectCode()) : qelSqlDialect();
}

// The name of the length function comes from the database in use, with LENGTH as the fallback when
// there is none.
qelString lengthOf(const qelString& expression) {
    IDatabase* db = qelRecordStore::database();
    const qelString function = db ? db->GetLengthFunctionName() : qelString(u"LENGTH");
    return function + u"(" + expression + u")";
}

template <size_t N>
void addColumns(qelGridMemory& grid, const ListColumn (&columns)[N]) {
    const qelColor white(255, 255, 255), black(0, 0, 0);
    for (const ListColumn& c : columns)
        grid.addColumn(c.name, c.caption, c.width, c.alignment, 0, c.type, qelString(), 9, 2, white, black, 1, 0, 0, 1,
                       0, qelString(), qelString(), 255);
    // itemid stands outside the column tables. fillGrid stores the record's NativeID in it, and
    // mouseEvent reads it back to know which record to open.
    grid.addColumn(u"itemid", u"itemid", 2, qelAlignCenter, 0, qelGridText, qelString(), 9, 2, white, black, 0, 0, 0,
                   1, 0, qelString(), qelString(), 255);
}

template <size_t N>
std::vector<const char16_t*> sources(const ListColumn (&columns)[N]) {
    // Collects the grid names, not the source fields; fillGrid gets from a name to its source
    // through findColumn.
    std::vector<const char16_t*> out;
    for (const ListColumn& c : columns) out.push_back(c.name);
    return out;
}

// The first match wins, with the airtime table searched first, so "IMEI" in the repair grid is
// described by the airtime entry. fillGrid uses the result directly, so the names passed to it
// must come from one of the two tables.
const ListColumn* findColumn(const char16_t* name) {
    for (const ListColumn& c : kAirtimeColumns)
        if (qelString(c.name) == name) return &c;
    for (const ListColumn& c : kRepairColumns)
        if (qelString(c.name) == name) return &c;
    return nullptr;
}

}  // namespace

// The grids need their columns before the two loads at the end put rows into them. Both lists
// start with flag 0, the unprocessed payments and the open repairs, without a search text.
App_Dashboard_Cellphone::App_Dashboard_Cellphone() {
    buildToolBars();
    buildGrids();
    buildCustomerCard();
    layOutPanel();
    loadAirtimePayments(0, qelString(), qelString());
    loadRepairOrders(0, qelString(), qelString());
}

App_Dashboard_Cellphone::~App_Dashboard_Cellphone() = default;

void App_Dashboard_Cellphone::buildToolBars() {
    const qelColor face = themeWindowBackgroundColor();
    const qelColor text = themeWindowForegroundColor();
    const qelString folder = getApplication().getImagesFolder() + getPathSeparator();
    // The bar member is a reference, so one loop can fill both toolbars. Buttons are added in the
    // order of this table.
    const struct {
        qelToolBar& bar;
        const char16_t* caption;
        int id;
        const char16_t* picture;
    } buttons[] = {{listToolBar, u"Processed Payments", ProcessedPayments, u"processed.gif"},
                   {listToolBar, u"Payments", Payments, u"unprocessed.gif"},
                   {listToolBar, u"Completed Repairs", CompletedRepairs, u"processed.gif"},
                   {listToolBar, u"Repairs", Repairs, u"unprocessed.gif"},
                   {actionToolBar, u"Airtime Payment", AirtimeCommand, u"payment.gif"},
                   {actionToolBar, u"Repair", RepairCommand, u"repair.gif"},
                   {actionToolBar, u"Sale", SaleCommand, u"order.gif"},
                   {actionToolBar, u"Edit Order", EditOrderCommand, u"edit.gif"},
                   {actionToolBar, u"Select Order", SelectOrderCommand, u"select.gif"}};
    for (const auto& b : buttons) b.bar.addButton(b.caption, b.id, folder + b.picture, 1, 2, 1, face, text);
    listToolBar.setActionHandler(this);
    actionToolBar.setActionHandler(this);
    for (qelButton* b : {&findImeiButton, &findTelephoneButton}) b->setImage(folder + u"find.gif", 0);
    findImeiButton.setText(u"Find IMEI");
    findTelephoneButton.setText(u"Find Telephone");
    findCustomerButton.setText(u"Find Customer");
    customerHistoryButton.setText(u"Customer History");
    for (qelButton* b : {&findImeiButton, &findTelephoneButton, &findCustomerButton, &customerHistoryButton})
        b->setActionHandler(this);
    imeiField.setPlaceholderText(u"IMEI");
    telephoneField.setPlaceholderText(u"Telephone#");
}

void App_Dashboard_Cellphone::buildGrids() {
    // These titles last until the first successful load, which sets its own; they remain if the
    // statement cannot run.
    airtimeGrid.setTitle(u"U n p r o c e s s e d  A i r t i m e   P a y m e n t s");
    repairGrid.setTitle(u"Q u e u e d   R e p a i r s");
    for (qelGridMemory* grid : {&airtimeGrid, &repairGrid}) {
        grid->setShowRowNumbers(0);
        grid->setMouseHandler(this);
    }
    addColumns(airtimeGrid, kAirtimeColumns);
    addColumns(repairGrid, kRepairColumns);
}

qelLabel& App_Dashboard_Cellphone::captionLabel(const char16_t* text) {
    // The card is given the address of each caption, so captions must not move when another is
    // added. A deque keeps references to its elements valid on emplace_back, which a vector would
    // not.
    captions.emplace_back();
    captions.back().setText(text);
    captions.back().setAlignment(qelAlignCenter);
    return captions.back();
}

void App_Dashboard_Cellphone::buildCustomerCard() {
    customerCard.setTitle(u"Customer");
    customerCard.addColumn(fill);
    // Rows 0 to 8 hold the captions and values, row 9 is a gap of 10, and rows 10 and 11 take the
    // two buttons. A further value row shifts the numbers used below.
    for (int i = 0; i < 9; ++i) customerCard.addRow(30);
    customerCard.addRow(10);
    customerCard.addRow(30);
    customerCard.addRow(30);
    qelLabel* const values[] = {&nameValue, &addressValue1, &addressValue2, &telephoneValue, &emailValue};
    for (qelLabel* value : values) {
        value->setAlignment(qelAlignCenter);
        setCaptionShownSafe(value, 1);
    }
    customerCard.add(&captionLabel(u"Name"), 0, 0);
    customerCard.add(&nameValue, 0, 1);
    customerCard.add(&captionLabel(u"Address"), 0, 2);
    customerCard.add(&addressValue1, 0, 3);
    customerCard.add(&addressValue2, 0, 4);
    customerCard.add(&captionLabel(u"Telephone"), 0, 5);
    customerCard.add(&telephoneValue, 0, 6);
    customerCard.add(&captionLabel(u"Email"), 0, 7);
    customerCard.add(&emailValue, 0, 8);
    customerCard.add(&findCustomerButton, 0, 10);
    customerCard.add(&customerHistoryButton, 0, 11);
}

void App_Dashboard_Cellphone::layOutPanel() {
    // Columns 1 and 3 and rows 2, 4 and 6 are gaps. The last two arguments of add are the column
    // and row spans: the customer card at column 4, row 3 spans three rows and so stands beside
    // both grids and the gap between them.
    for (int c : {fill, 10, 160, 5, 160}) addColumn(c);
    for (int r : {30, 30, 5, fill, 5, fill, 5, 60}) addRow(r);
    add(&listToolBar, 0, 0, 1, 2);
    add(&imeiField, 2, 0);
    add(&findImeiButton, 2, 1);
    add(&telephoneField, 4, 0);
    add(&findTelephoneButton, 4, 1);
    add(&airtimeGrid, 0, 3, 3, 1);
    add(&repairGrid, 0, 5, 3, 1);
    add(&customerCard, 4, 3, 1, 3);
    add(&actionToolBar, 0, 7, 5, 1);
}

// Appends to both condition and params, so the values stay in the order of their question marks.
// With imei "3560" and no telephone it adds one LIKE on the IMEI column and the value "%3560%";
// with both texts given, a row must match both. The table text goes in unquoted, as callers pass
// the alias t.
void App_Dashboard_Cellphone::addSearchTerms(const qelString& table, const qelString& imei,
                                             const qelString& telephone, qelString& condition,
                                             std::vector<qelString>& params) {
    // What the operator types is matched as typed: % and _ are no wildcards.
    const qelSqlDialect d = dialect();
    const struct {
        const qelString& text;
        const char16_t* column;
    } terms[] = {{imei, u"IMEI"}, {telephone, u"Telephone"}};
    for (const auto& t : terms) {
        if (t.text.isEmpty()) continue;
        condition += u" AND " + table + u"." + q(t.column) + u" LIKE ?" + d.likeEscapeClause();
        params.push_back(u"%" + d.escapeLike(t.text) + u"%");
    }
}

bool App_Dashboard_Cellphone::fillGrid(qelGridMemory& grid, const qelString& table, const qelString& condition,
                                       const std::vector<qelString>& params,
                                       const std::vector<const char16_t*>& columns) {
    // A payment or repair of a customer who is gone stays listed. Newest
    // first, within a day by the order they were taken in.
    const qelString sql = u"SELECT t.*, c." + q(u"qeluid") + u" AS " + q(u"CustomerKey") + u", c." + q(u"Name") +
                          u" AS " + q(u"CustomerName") + u" FROM " + q(table) + u" t LEFT JOIN " +
                          q(Customer::tableName()) + u" c ON c." + q(u"qeluid") + u" = t." + q(u"CustomerID") +
                          u" WHERE " + condition + u" AND t." + q(u"locationid") + u" = ? ORDER BY t." +
                          q(u"EntryDate") + u" DESC, t." + q(u"NativeID") + u" DESC";
    qelSqlParams bound;
    for (const qelString& p : params) bound.push_back(qelSqlValue(p));
    // The location is bound last because its question mark comes after those of the condition.
    bound.push_back(qelSqlValue(qelRecordStore::locationId()));
    ReadOnlyCursor cursor;
    // The query runs before clearRows, so a statement that fails leaves the old rows on the
    // screen.
    if (!qelRecordStore::query(cursor, sql, bound)) return false;
    grid.clearRows();
    int added = 0;
    // The limit is tested before the fetch, so no further row is read once listLimit rows are in
    // the grid.
    while (added < listLimit && cursor.FetchNext()) {
        const int64_t row = grid.addRow(0);
        // A row the grid refuses is skipped and does not count towards the limit.
        if (row < 0) continue;
        ++added;
        grid.setCellValue(row, u"itemid", cursor.GetFieldValue(u"NativeID"));
        for (const char16_t* name : columns) {
            const ListColumn* c = findColumn(name);
            qelString value = cursor.GetFieldValue(c->source);
            // The test is on the joined key, not on the name, so an existing customer with an
            // empty name is not labelled as unknown.
            if (qelString(name) == u"CustomerName" && cursor.GetFieldValue(u"CustomerKey").isEmpty())
                value = unknownCustomer;
            // Amounts are written with two decimals, so 12.5 is shown as 12.50.
            if (c->type == qelGridAmount) value = qelString::fromDouble(value.toDouble(), 2);
            grid.setCellValue(row, name, value);
        }
    }
    cursor.Close();
    return true;
}

void App_Dashboard_Cellphone::loadAirtimePayments(int processed, const qelString& imei, const qelString& telephone) {
    airtimeGrid.setPaintEnabled(0);
    const qelString reference = u"t." + q(u"ReferenceNumber");
    // NULL needs its own test because the length of NULL is NULL and compares as neither 0 nor
    // greater. The outer parentheses matter too: addSearchTerms appends AND terms, which without
    // them would bind to the second half of the OR alone and let every row with a NULL reference
    // through the search.
    qelString condition = processed ? u"(" + reference + u" IS NOT NULL AND " + lengthOf(reference) + u" > 0)"
                                    : u"(" + reference + u" IS NULL OR " + lengthOf(reference) + u" = 0)";
    std::vector<qelString> params;
    addSearchTerms(u"t", imei, telephone, condition, params);
    if (fillGrid(airtimeGrid, AirtimePayment::tableName(), condition, params, sources(kAirtimeColumns))) {
        airtimeGrid.setTitle(processed ? u"Most Recent Processed Airtime Payments"
                                       : u"Airtime Payments Requiring Processing With the Carrier");
        // Remembered only when the grid was really filled, so a reload repeats the search that the
        // rows and title belong to. Painting is switched on again on either outcome.
        airtimeSearch = {imei, telephone, processed};
    }
    airtimeGrid.setPaintEnabled(1);
}

void App_Dashboard_Cellphone::loadRepairOrders(int completed, const qelString& imei, const qelString& telephone) {
    repairGrid.setPaintEnabled(0);
    const qelString returned = u"t." + q(u"ReturnedToOwner");
    const qelString status = u"t." + q(u"RepairStatus");
    qelString condition = u"(" + returned + u" <> ? AND " + status + u" IN (?, ?))";
    // The values must follow the question marks: "Y" for ReturnedToOwner, then two statuses, then
    // any search terms. For completed 1 and a telephone of "5550" that is Y, Repaired, Cannot
    // Repair, %5550%, and fillGrid adds the location.
    std::vector<qelString> params = {u"Y"};
    if (completed) params.insert(params.end(), {u"Repaired", u"Cannot Repair"});
    else params.insert(params.end(), {u"Not Started", u"In Progress"});
    addSearchTerms(u"t", imei, telephone, condition, params);
    if (fillGrid(repairGrid, RepairOrder::tableName(), condition, params, sources(kRepairColumns))) {
        repairGrid.setTitle(completed ? u"Most Recent Completed Repairs Which Have Not Been Picked Up"
                                      : u"Queued Repairs");
        repairSearch = {imei, telephone, completed};
    }
    repairGrid.setPaintEnabled(1);
}

void App_Dashboard_Cellphone::reloadAirtimePayments() {
    // The arguments refer to members of airtimeSearch, which the load assigns at its end. That
    // works because the assignment builds a complete new Search from them before it replaces the
    // old one; reloadRepairOrders relies on the same.
    loadAirtimePayments(airtimeSearch.flag, airtimeSearch.imei, airtimeSearch.telephone);
}

void App_Dashboard_Cellphone::reloadRepairOrders() {
    loadRepairOrders(repairSearch.flag, repairSearch.imei, repairSearch.telephone);
}

int App_Dashboard_Cellphone::getSaleCustomerId(qelString& customerId) {
    // Cleared first, so a caller gets no leftover id when there is no home dashboard. The name and
    // walk-in flag are fetched because the call requires them, and then dropped.
    customerId = qelString();
    if (!customerDashboard) return 0;
    qelString name;
    int walkIn = 0;
    return customerDashboard->getSelectedCustomer(customerId, name, walkIn);
}

// Toolbars pass their command on, while the single buttons are told apart by their source id
// alone. An event from any other source is ignored.
void App_Dashboard_Cellphone::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == actionToolBar.getId()) runAction(event->getCommandId());
    else if (source == listToolBar.getId()) runListCommand(event->getCommandId());
    else if (source == findImeiButton.getId()) findByImei();
    else if (source == findTelephoneButton.getId()) findByTelephone();
    else if (source == findCustomerButton.getId()) findCustomer();
    else if (source == customerHistoryButton.getId()) showCustomerHistory();
}

void App_Dashboard_Cellphone::runAction(int64_t command) {
    switch (command) {
        case AirtimeCommand: {
            App_AirtimePaymentDialog dialog{qelString()};
            dialog.showModal(this);
            // Reloads whatever the dialog's result, unlike mouseEvent. The last search is repeated
            // with its flag, so a new payment without a confirmation number does not appear while
            // the processed list is shown.
            reloadAirtimePayments();
            break;
        }
        case RepairCommand: {
            App_RepairOrderDialog dialog{qelString()};
            dialog.showModal(this);
            reloadRepairOrders();
            break;
        }
        case SaleCommand:
            // Without sale screens the command does nothing. The id of the saved order is not used
            // afterwards.
            if (ShellScreens* screens = saleScreens(this)) {
                qelString savedId;
                screens->showNewOrder(this, u"Pickup", savedId, qelString());
            }
            break;
        case EditOrderCommand:
            editOrderByNumber(this);
            break;
        case SelectOrderCommand:
            selectAndShowOrder(this);
            break;
        default:
            break;
    }
}

// The empty texts drop an earlier IMEI or telephone search, and that also holds for later reloads.
// Each command changes one list and leaves the other alone.
void App_Dashboard_Cellphone::runListCommand(int64_t command) {
    switch (command) {
        case ProcessedPayments: loadAirtimePayments(1, qelString(), qelString()); break;
        case Payments: loadAirtimePayments(0, qelString(), qelString()); break;
        case CompletedRepairs: loadRepairOrders(1, qelString(), qelString()); break;
        case Repairs: loadRepairOrders(0, qelString(), qelString()); break;
        default: break;
    }
}

// Searches the unprocessed payments and the open repairs, even if a grid was showing the processed
// or completed ones before. Three characters such as "356" are refused with both lists unchanged;
// "3560" is searched anywhere within the IMEI.
void App_Dashboard_Cellphone::findByImei() {
    const qelString imei = imeiField.getText();
    if (imei.length() < 4) {
        showErrorMessage(u"Please enter at least 4 characters of the IMEI you wish to lookup", qelString());
        return;
    }
    loadAirtimePayments(0, imei, qelString());
    loadRepairOrders(0, imei, qelString());
}

void App_Dashboard_Cellphone::findByTelephone() {
    const qelString telephone = telephoneField.getText();
    if (telephone.length() < 4) {
        showErrorMessage(u"Please enter at least 4 digits of the Telephone number you wish to find", qelString());
        return;
    }
    // The IMEI is passed empty even if its field holds text, so the two searches replace each
    // other and are not combined.
    loadAirtimePayments(0, qelString(), telephone);
    loadRepairOrders(0, qelString(), telephone);
}

void App_Dashboard_Cellphone::findCustomer() {
    qelString id, name;
    RecordSelector selector;
    // A cancelled choice, or a customer that cannot be loaded, leaves the card and
    // selectedCustomerId as they were.
    if (!selector.selectCustomer(this, id, name, 1, 0, 0, 0)) return;
    Customer customer;
    if (!customer.loadByUid(id)) return;
    showSelectedCustomer(customer);
}

void App_Dashboard_Cellphone::showSelectedCustomer(const Customer& customer) {
    // The id is set together with the labels, so the history opens for the customer the card
    // shows.
    selectedCustomerId = customer.getUid();
    nameValue.setText(customer.Name);
    addressValue1.setText(customer.AddressLine1);
    addressValue2.setText(customer.AddressLine2);
    telephoneValue.setText(customer.Telephone);
    emailValue.setText(customer.Email);
}

void App_Dashboard_Cellphone::setCustomerDashboard(ICustomerDashboard* dashboard) {
    // The pointer is kept but not owned, so the dashboard must outlive its use here. Null is
    // accepted: no listener is registered, and getSaleCustomerId then returns 0.
    customerDashboard = dashboard;
    if (dashboard) dashboard->setCustomerChangeListener(this);
}

void App_Dashboard_Cellphone::customerChanged(const qelString& customerId, const qelString&, int) {
    Customer customer;
    // An empty id, as after a logout, skips the load. That case and a failed load both end with a
    // cleared customer, so the card does not go on showing the previous one.
    if (customerId.isEmpty() || !customer.loadByUid(customerId)) customer.clear();
    showSelectedCustomer(customer);
}

void App_Dashboard_Cellphone::showCustomerHistory() {
    if (selectedCustomerId.isEmpty()) {
        showErrorMessage(u"Please select a customer first!", u"No customer selected");
        return;
    }
    App_CustomerHistoryReport history(selectedCustomerId);
    history.showModal(this);
}

void App_Dashboard_Cellphone::mouseEvent(MouseEvent* event) {
    const int64_t source = event->getSourceId();
    const bool airtime = source == airtimeGrid.getId();
    // Events from anything but the two grids are ignored, and after this test a source that is not
    // the airtime grid must be the repair grid.
    if (!airtime && source != repairGrid.getId()) return;
    qelGridMemory& grid = airtime ? airtimeGrid : repairGrid;
    const int64_t row = grid.getSelectedRow();
    if (row < 0) return;
    qelString number;
    grid.getCellValue(row, u"itemid", number);
    if (airtime) {
        App_AirtimePaymentDialog dialog(number);
        dialog.showModal(this);
        // The list is read again only if the dialog reports a result, so closing it without one
        // keeps the rows and the selection.
        if (dialog.getResult()) reloadAirtimePayments();
    } else {
        App_RepairOrderDialog dialog(number);
        dialog.showModal(this);
        if (dialog.getResult()) reloadRepairOrders();
    }
}
