/*
 * Lists a customer's recent activity in one grid, with a group of rows for each kind of record the
 * edition supports. The constructor builds the groups once from a static layout table;
 * loadCustomer then clears the rows and fills them again for each customer. Some tables are read
 * by SQL through fillFrom, others through lists of records, and both ways get their rows from
 * addTableRow, which keeps the row limit. tableKeys links a table to its grid group and rowCounts
 * holds its rows so far, both indexed by Table.
 */
#include "app/reports/App_CustomerHistoryPanel.h"

#include "app/reports/CustomerActivityQueries.h"
#include "app/shell/CompanyHeader.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/Appointment.h"
#include "records/Customer.h"
#include "records/Layaway.h"
#include "records/OrderHeader.h"
#include "records/OrderFullfilment.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/RepairOrder.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelDrawable.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
// Column kinds handed to the grid. In the layouts below, kAmount goes with exactly the columns
// that also ask for a total.
constexpr int kText = 1;
constexpr int kAmount = 18;

// The heading also serves as the column's name when a cell is set, so changing one here means
// changing the same text in the load methods. Widths are shares of the table: each table's add up
// to 100, as in the purchases with 25 and five times 15.
struct TableColumn {
    const char16_t* heading;
    int alignment;
    int width;
    int kind;
    int total;
};

struct TableLayout {
    App_CustomerHistoryPanel::Table table;
    const char16_t* title;
    std::vector<TableColumn> columns;
};

// Built on the first call and shared from then on. The order of the entries is the order in which
// the groups are added to the grid.
const std::vector<TableLayout>& layouts() {
    static const std::vector<TableLayout> all = {
        {App_CustomerHistoryPanel::Rentals, u" R E N T A L S",
         {{u"Product Name", 0, 50, kText, 0}, {u"SerialNumber", 0, 30, kText, 0}, {u"Rental Date", 2, 20, kText, 0}}},
        {App_CustomerHistoryPanel::Summary, u" S U M M A R Y", {{u"Type", 0, 75, kText, 0}, {u"Amount", 2, 25, kText, 0}}},
        {App_CustomerHistoryPanel::Purchases, u" P U R C H A S E S",
         {{u"Product Name", 0, 25, kText, 0}, {u"Quantity", 2, 15, kText, 0}, {u"Price/Unit", 2, 15, kText, 0},
          {u"Tax", 2, 15, kText, 0}, {u"Discount", 2, 15, kText, 0}, {u"Total", 2, 15, kAmount, 1}}},
        {App_CustomerHistoryPanel::Payments, u" P A Y M E N T S",
         {{u"Date", 4, 20, kText, 0}, {u"Payment Method", 0, 30, kText, 0}, {u"Order Number", 0, 30, kText, 0},
          {u"Amount", 2, 20, kAmount, 1}}},
        {App_CustomerHistoryPanel::Returns, u" R E T U R N S",
         {{u"Date", 0, 20, kText, 0}, {u"Product", 0, 40, kText, 0}, {u"Quantity", 2, 20, kText, 0},
          {u"Amount", 2, 20, kAmount, 1}}},
        {App_CustomerHistoryPanel::Refunds, u" R E F U N D S",
         {{u"Refund Date", 4, 25, kText, 0}, {u"Refund Amount", 2, 25, kText, 0}, {u"Note", 0, 50, kText, 0}}},
        {App_CustomerHistoryPanel::ItemsDelivered, u" I T E M S   D E L I V E R E D",
         {{u"Order Number", 0, 50, kText, 0}, {u"Product", 0, 25, kText, 0}, {u"Quantity", 2, 25, kText, 0}}},
        {App_CustomerHistoryPanel::LayawayPurchases, u" L A Y A W A Y   P UR C H A S E S",
         {{u"Product Name", 0, 50, kText, 0}, {u"Quantity", 2, 25, kText, 0}, {u"Price/Unit", 2, 25, kText, 0}}},
        {App_CustomerHistoryPanel::LayawayPayments, u" L A Y A W A Y   P A Y M E N T S",
         {{u"Date", 4, 25, kText, 0}, {u"Payment Method", 0, 50, kText, 0}, {u"Amount", 2, 25, kAmount, 1}}},
        {App_CustomerHistoryPanel::Repairs, u" R E P A I R S",
         {{u"Description", 0, 50, kText, 0}, {u"Repair Status", 0, 30, kText, 0}, {u"Entry Date", 4, 20, kText, 0}}},
        {App_CustomerHistoryPanel::AirtimePayments, u" A I R T I M E   P A Y M E N T S",
         {{u"IMEI", 0, 30, kText, 0}, {u"Reference Number", 0, 30, kText, 0}, {u"Payment Date", 4, 20, kText, 0},
          {u"Payment Amount", 4, 20, kText, 0}}},
        {App_CustomerHistoryPanel::Appointments, u" A P P O I N T M E N T S ",
         {{u"Service", 0, 50, kText, 0}, {u"Date", 4, 25, kText, 0}, {u"Time", 4, 25, kText, 0}}},
    };
    return all;
}

// A table refused here gets no group, so its key stays -1 and the load methods pass over it. A new
// table is shown in every edition unless it has a case here.
bool editionHas(App_CustomerHistoryPanel::Table table) {
    const App_Software& e = App_Software::getInstance();
    switch (table) {
        case App_CustomerHistoryPanel::Rentals: return e.isRental();
        case App_CustomerHistoryPanel::ItemsDelivered: return e.isWholesale();
        case App_CustomerHistoryPanel::Repairs: return e.isJewelry() || e.isCellular();
        case App_CustomerHistoryPanel::AirtimePayments: return e.isCellular();
        case App_CustomerHistoryPanel::Appointments: return e.isSalon();
        default: return true;
    }
}

// Amounts read by a cursor arrive as text; going through a number gives them the same format as
// amounts held in records.
qelString money(const qelString& text) { return qelString::fromDouble(text.toDouble(), 2); }
qelString money(double value) { return qelString::fromDouble(value, 2); }

// A product's name, or its key when it is gone.
qelString productNameOf(const qelString& productId) {
    // Costs one record load for each row shown, which the row limit keeps bounded.
    Product product;
    return product.loadByUid(productId) ? product.Name : productId;
}

// An order's number, or its key when it is gone.
qelString orderNumberOf(const qelString& orderId) {
    OrderHeader order;
    return order.loadByUid(orderId) ? order.getNativeId() : orderId;
}

qelString titleText() { return qelString::fromInt(App_CustomerHistoryPanel::rowLimit) + u" Most Recent transactions/type"; }

}  // namespace

App_CustomerHistoryPanel::App_CustomerHistoryPanel() {
    // -1 marks a table without a group. This has to come before buildSections, which puts in the
    // keys of the groups it makes.
    for (int& key : tableKeys) key = -1;
    for (int& count : rowCounts) count = 0;
    buildSections();
    addColumn(fill);
    addRow(fill);
    add(&grid, 0, 0);
}

App_CustomerHistoryPanel::~App_CustomerHistoryPanel() = default;

void App_CustomerHistoryPanel::buildSections() {
    grid.setTitle(titleText());
    setCompanyHeaderLines(grid);
    const int section = grid.addSection(50);
    for (const TableLayout& layout : layouts()) {
        if (!editionHas(layout.table)) continue;
        // The summary stands out in white on green; the other groups take the default title
        // colors.
        const bool summary = layout.table == Summary;
        const qelColor back = summary ? qelColor(0, 128, 0) : defaultTitleBackgroundColor();
        const qelColor text = summary ? qelColor(255, 255, 255) : defaultTitleForegroundColor();
        const int key = grid.addGroup(section, layout.title, 0, 0, 0, back, text);
        // Stored under the table's enum value, not its place in the layouts, so tables the edition
        // lacks do not shift the others.
        tableKeys[layout.table] = key;
        for (const TableColumn& c : layout.columns) grid.addColumn(key, c.heading, c.alignment, c.width, c.kind, c.total);
    }
}

// Takes away the rows but keeps the groups and their columns. The counts have to go back to 0
// along with the rows, or a table filled for the last customer would refuse rows for the next one.
void App_CustomerHistoryPanel::clearTables() {
    for (int t = 0; t < TableCount; ++t) {
        rowCounts[t] = 0;
        if (tableKeys[t] >= 0) grid.clearGroupRows(tableKeys[t]);
    }
}

// Gives the new row's number, or -1 when the table has no group, is full, or the grid refuses the
// row. Callers must check for -1 before setting cells.
int App_CustomerHistoryPanel::addTableRow(Table table, int footer) {
    if (tableKeys[table] < 0 || rowCounts[table] >= rowLimit) return -1;
    const int row = grid.addRow(tableKeys[table], footer, 1);
    // Counted only when the grid really added the row, so a refused one does not use up the limit.
    if (row >= 0) ++rowCounts[table];
    return row;
}

// The row must come from addTableRow for the same table, which also ensures that the table has a
// group.
void App_CustomerHistoryPanel::set(Table table, int row, const char16_t* column, const qelString& value) {
    grid.setCellValue(tableKeys[table], row, column, value);
}

// Runs the statement and calls fill once for each row added, with the cursor on the matching
// record. fill only reads fields and sets cells; moving the cursor is left to this loop. A query
// that fails leaves the table empty without a message.
template <class Fill>
void App_CustomerHistoryPanel::fillFrom(Table table, const qelSqlStatement& statement, Fill fill) {
    // Checked before the query, so that a table the edition lacks costs no database work.
    if (tableKeys[table] < 0) return;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, statement.text, statement.params)) return;
    // The count is tested first, so no further record is fetched once the table is full.
    while (rowCounts[table] < rowLimit && cursor.FetchNext()) {
        const int row = addTableRow(table);
        if (row >= 0) fill(cursor, row);
    }
    cursor.Close();
}

void App_CustomerHistoryPanel::loadCustomer(const qelString& id) {
    customerId = id;
    // Painting is off while the rows change, so every way out of this method has to turn it on
    // again.
    grid.setPaintEnabled(0);
    grid.setTitle(titleText());
    clearTables();
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    Customer customer;
    // With no customer, the walk-in customer or one that cannot be loaded, the tables stay empty
    // under the general title. The old rows are already gone by then, so nothing of the previous
    // customer remains.
    if (id.isEmpty() || id == walkIn || !customer.loadByUid(id)) {
        grid.setPaintEnabled(1);
        return;
    }
    grid.setTitle(u"Customer Name: " + customer.Name + u"     -     " + titleText());
    // The order of these calls does not affect the order on screen, which was fixed when the
    // groups were made.
    loadPayments();
    loadReturns();
    loadRefunds();
    loadPurchases();
    loadRecordTables();
    loadSummary();
    grid.setPaintEnabled(1);
}

void App_CustomerHistoryPanel::loadPayments() {
    const qelString none;
    // RowID is not among the layout's columns; it carries the payment's own key along with the
    // row.
    fillFrom(Payments, buildCustomerPaymentsQuery(customerId, none, none, 0, 1), [this](ReadOnlyCursor& c, int row) {
        const qelString amount = c.GetFieldValue(u"PaymentAmount");
        set(Payments, row, u"RowID", c.GetFieldValue(u"qeluid"));
        set(Payments, row, u"Payment Method", c.GetFieldValue(u"PaymentMethodName"));
        set(Payments, row, u"Date", formatDisplayDate(c.GetFieldValue(u"PaymentDate")));
        set(Payments, row, u"Order Number", c.GetFieldValue(u"OrderNumber"));
        set(Payments, row, u"Amount", money(amount));
    });
}

void App_CustomerHistoryPanel::loadReturns() {
    const qelString none;
    // The query gives the product's key, so the name is looked up for each row; a product that is
    // gone shows its key.
    fillFrom(Returns, buildReturnsQuery(customerId, none, none, 0, 1), [this](ReadOnlyCursor& c, int row) {
        set(Returns, row, u"Date", formatDisplayDate(c.GetFieldValue(u"ReturnDate")));
        set(Returns, row, u"Product", productNameOf(c.GetFieldValue(u"ProductID")));
        set(Returns, row, u"Quantity", c.GetFieldValue(u"Quantity"));
        set(Returns, row, u"Amount", money(c.GetFieldValue(u"Amount")));
    });
}

void App_CustomerHistoryPanel::loadRefunds() {
    const qelString none;
    fillFrom(Refunds, buildRefundsQuery(customerId, none, none, 0, 1), [this](ReadOnlyCursor& c, int row) {
        const qelString amount = c.GetFieldValue(u"RefundAmount");
        set(Refunds, row, u"RowID", c.GetFieldValue(u"qeluid"));
        set(Refunds, row, u"Note", c.GetFieldValue(u"Note"));
        set(Refunds, row, u"Refund Date", formatDisplayDate(c.GetFieldValue(u"RefundDate")));
        set(Refunds, row, u"Refund Amount", money(amount));
    });
}

void App_CustomerHistoryPanel::loadPurchases() {
    const qelString none;
    // Each row is one order line. The total is taken from the query and not worked out from the
    // quantity, price, tax and discount beside it.
    fillFrom(Purchases, buildSalesLinesQuery(customerId, none, none, 0, 1), [this](ReadOnlyCursor& c, int row) {
        const qelString total = c.GetFieldValue(u"itemtotal");
        set(Purchases, row, u"RowID", c.GetFieldValue(u"qeluid"));
        set(Purchases, row, u"Product Name", c.GetFieldValue(u"Name"));
        set(Purchases, row, u"Quantity", c.GetFieldValue(u"OrderQuantity"));
        set(Purchases, row, u"Price/Unit", money(c.GetFieldValue(u"UnitPrice")));
        set(Purchases, row, u"Tax", money(c.GetFieldValue(u"taxamount")));
        set(Purchases, row, u"Discount", money(c.GetFieldValue(u"discountamount")));
        set(Purchases, row, u"Total", money(total));
    });
}

// The tables read through their records, newest first where that is the
// list's order, oldest first for rentals and repairs.
void App_CustomerHistoryPanel::loadRecordTables() {
    // Layaways belong to every edition, so no group check comes before the list is loaded, unlike
    // the lists below that depend on the edition.
    std::vector<Layaway> layaways;
    if (Layaway::loadList(layaways, {{u"CustomerID", u"=", customerId}}))
        for (const Layaway& l : layaways) {
            const int row = addTableRow(LayawayPurchases);
            // -1 here means that no more rows will fit, so the rest of the list is skipped.
            if (row < 0) break;
            set(LayawayPurchases, row, u"RowID", l.getUid());
            set(LayawayPurchases, row, u"Product Name", l.Name);
            set(LayawayPurchases, row, u"Quantity", qelString::fromDouble(l.OrderQuantity, 2));
            set(LayawayPurchases, row, u"Price/Unit", money(l.UnitPrice));
        }
    std::vector<OrderFullfilment> delivered;
    // The group is tested first so that the list is not loaded at all in an edition without this
    // table.
    if (tableKeys[ItemsDelivered] >= 0 && OrderFullfilment::loadList(delivered, {{u"CustomerID", u"=", customerId}}))
        for (const OrderFullfilment& f : delivered) {
            const int row = addTableRow(ItemsDelivered);
            if (row < 0) break;
            set(ItemsDelivered, row, u"OrderID", f.OrderID);
            set(ItemsDelivered, row, u"Order Number", orderNumberOf(f.OrderID));
            set(ItemsDelivered, row, u"Product", productNameOf(f.ProductID));
            set(ItemsDelivered, row, u"Quantity", qelString::fromDouble(f.Quantity, 2));
        }
    std::vector<ProductPart> rented;
    if (tableKeys[Rentals] >= 0 &&
        ProductPart::loadList(rented, {{u"RentedByCustomerID", u"=", customerId}}, u"RentalStartDateTime", 1))
        for (const ProductPart& p : rented) {
            // Skipped before a row is asked for, so parts that are no longer out take no place in
            // the limit.
            if (!p.isRentedOut()) continue;
            const int row = addTableRow(Rentals);
            if (row < 0) break;
            set(Rentals, row, u"RowID", p.SerialNumber);
            set(Rentals, row, u"Product Name", productNameOf(p.ProductID));
            set(Rentals, row, u"SerialNumber", p.SerialNumber);
            set(Rentals, row, u"Rental Date", formatDisplayDateTime(p.RentalStartDateTime));
        }
    std::vector<RepairOrder> repairs;
    if (tableKeys[Repairs] >= 0 &&
        RepairOrder::loadList(repairs, {{u"CustomerID", u"=", customerId}}, u"EntryDate", 1))
        for (const RepairOrder& r : repairs) {
            // Repairs already handed back are left out, again before they could use up a row.
            if (r.ReturnedToOwner) continue;
            const int row = addTableRow(Repairs);
            if (row < 0) break;
            set(Repairs, row, u"RowID", r.getNativeId());
            set(Repairs, row, u"Description", r.Description);
            set(Repairs, row, u"Repair Status", r.RepairStatus);
            set(Repairs, row, u"Entry Date", formatDisplayDate(r.EntryDate));
        }
    const qelString none;
    // Needs no group check of its own because fillFrom makes it.
    fillFrom(AirtimePayments, buildAirtimePaymentsQuery(customerId, none, none, 0, 1),
             [this](ReadOnlyCursor& c, int row) {
                 set(AirtimePayments, row, u"RowID", c.GetFieldValue(u"NativeID"));
                 set(AirtimePayments, row, u"IMEI", c.GetFieldValue(u"IMEI"));
                 set(AirtimePayments, row, u"Reference Number", c.GetFieldValue(u"ReferenceNumber"));
                 set(AirtimePayments, row, u"Payment Date", formatDisplayDate(c.GetFieldValue(u"EntryDate")));
                 set(AirtimePayments, row, u"Payment Amount", money(c.GetFieldValue(u"PaymentAmount")));
             });
    std::vector<Appointment> appointments;
    // Sorted the other way from rentals and repairs, so when there are more appointments than
    // rows, the latest dates are kept.
    if (tableKeys[Appointments] >= 0 &&
        Appointment::loadList(appointments, {{u"CustomerID", u"=", customerId}}, u"AppointmentDate", 0))
        for (const Appointment& a : appointments) {
            const int row = addTableRow(Appointments);
            if (row < 0) break;
            set(Appointments, row, u"Service", a.ServiceName);
            set(Appointments, row, u"Date", formatDisplayDate(a.AppointmentDate));
            set(Appointments, row, u"Time", formatDisplayTime(a.AppointmentTime));
        }
}

void App_CustomerHistoryPanel::loadSummary() {
    // The customer's whole activity as the one balance definition counts it,
    // not only the rows listed above.
    CustomerTotals totals;
    computeCustomerTotals(customerId, totals);
    // Listed in display order, with the balance last because it becomes the footer.
    const struct {
        const char16_t* type;
        double amount;
    } rows[] = {{u"Purchases", totals.sales},
                {u"Returns", totals.returns},
                {u"Payments", totals.payments},
                {u"Refunds", totals.refunds},
                {u"Change", totals.change},
                {u"BALANCE", totals.balance}};
    for (const auto& r : rows) {
        // Wrapped in a qelString to compare the text itself; two plain literals would compare as
        // pointers.
        const bool balance = qelString(r.type) == u"BALANCE";
        // These rows count against the limit too: with a limit below 6, the balance would be the
        // first to drop out.
        const int row = addTableRow(Summary, balance ? 1 : 0);
        if (row < 0) break;
        set(Summary, row, u"Type", r.type);
        set(Summary, row, u"Amount", money(r.amount));
    }
}
