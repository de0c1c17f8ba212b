/*
 * Lets the user pick one row of a table and hands back its key and text, and builds on that to
 * turn what a cashier typed into a product or a serial-numbered part. A configured dialog's
 * constructor sets the table, columns, filters, key and text columns, which must be in place
 * before windowOpening loads the grid. A chosen row is copied into the dialog's own fields, and
 * run passes them on once the modal window has closed. The sale lookups count the matches in the
 * database first and open a dialog only when several remain.
 */
#include "app/shell/SearchDialog.h"

#include <algorithm>
#include <vector>

#include "app/shell/GridSelection.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "db/RecordsetFilter.h"
#include "foundation/qelApplication.h"
#include "records/Category.h"
#include "records/Department.h"
#include "records/FuelType.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/PurchaseOrderHeader.h"
#include "records/QuoteHeader.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
constexpr int textType = 1;
constexpr int lookupType = 2;
constexpr int dateType = 7;

// The key of the internal "System" category, empty when there is none. A
// key found is kept until a category is written or the database changes;
// none found is looked for again, as another till may add it.
qelString systemCategoryKey() {
    static qelString kept;
    static qelRecordStore::TableStamp stamp;
    if (qelRecordStore::unchangedSince(Category::tableName(), stamp) && !kept.isEmpty()) return kept;
    Category system;
    // A failed lookup overwrites kept with an empty key, so the key of a category that is gone is
    // not given out again.
    kept = system.loadByNameAndCategoryType(u"System", u"STOCK") ? system.getUid() : qelString();
    return kept;
}

// Opens the rows of a table with one filter term (and the further terms) and
// counts them.
bool countRows(IDatabase& db, int& handle, const qelString& table, const qelString& column, const qelString& op,
               const qelString& value, const std::vector<RecordsetFilter>& more, int64_t& count) {
    // After true the recordset is still open and the caller must close handle. After a failed open
    // or count it is already closed and handle is 0, so a caller can test handle to know whether a
    // close is due.
    count = 0;
    if (!db.RecordsetCreate(handle)) return false;
    db.RecordsetAddFilterColumn(handle, column, op, value, 0, 0);
    for (const RecordsetFilter& f : more) db.RecordsetAddFilterColumn(handle, f.column, f.operatorText, f.value, 0, 0);
    if (!db.RecordsetOpen(handle, table, qelString(), 1) || !db.RecordsetGetRecordCount(handle, count)) {
        db.RecordsetClose(handle);
        handle = 0;
        count = 0;
        return false;
    }
    return true;
}

// How many parts the product has, counted up to two (2 stands for two or
// more), read in one statement; the recordset's count where the database
// reads no statements of its own. None when they cannot be read.
int64_t partsUpToTwo(IDatabase& db, const qelString& productId) {
    // Static, so every call hands openRead the same column list and the same reader address.
    static const std::vector<qelString> serial{qelString(u"SerialNumber")};
    static const char reader = 0;
    ReadOnlyCursor cursor;
    const std::vector<int>* at = nullptr;
    switch (qelRecordStore::openRead(cursor, ProductPart::tableName(), {{qelString(u"ProductID"), qelString(u"="), productId}},
                                     qelString(), 1, 2, serial, &reader, at)) {
        case qelRecordStore::ReadFailed: return 0;
        case qelRecordStore::ReadOpened: {
            int64_t rows = 0;
            while (rows < 2 && cursor.FetchNext()) ++rows;
            cursor.Close();
            return rows;
        }
        // Only this case goes on to the recordset count below; a failed read has already answered
        // 0.
        case qelRecordStore::ReadUnavailable: break;
    }
    int handle = 0;
    int64_t all = 0;
    if (countRows(db, handle, ProductPart::tableName(), u"ProductID", u"=", productId, {}, all)) db.RecordsetClose(handle);
    // Five parts give min(5, 2) = 2, the same answer as the cursor path.
    return std::min<int64_t>(all, 2);
}

// The term that leaves out the products of the "System" category, when there is one.
std::vector<RecordsetFilter> withoutSystemProducts(const qelString& systemKey) {
    // With an empty key the term would become a test for products that have no category, so no
    // term is made at all.
    if (systemKey.isEmpty()) return {};
    return {RecordsetFilter(qelString(u"CategoryID"), qelString(u"<>"), systemKey)};
}

// The parts a sale may still take: in stock when asked, and not one whose
// serial number the sale already holds.
std::vector<RecordsetFilter> partsStillFree(int inStockOnly, const std::vector<qelString>& serialsInSale) {
    std::vector<RecordsetFilter> terms;
    // Written as "not N", so a part needs no particular yes value to pass.
    if (inStockOnly) terms.emplace_back(qelString(u"IsInStock"), qelString(u"<>"), qelString(u"N"));
    // With inStockOnly set and the serials "A1", "" and "B2" the result is three terms: not N, not
    // A1 and not B2. The empty serial is skipped, since its term would shut out parts that have an
    // empty serial number.
    for (const qelString& serial : serialsInSale)
        if (!serial.isEmpty()) terms.emplace_back(qelString(u"SerialNumber"), qelString(u"<>"), serial);
    return terms;
}

// A serialized product must have at least one part to be sold.
bool hasPartsWhenSerialized(qelComponent* parent, const Product& product) {
    // Parts are counted here whatever their stock state. A serialized product whose parts are all
    // sold therefore passes, and it is pickProductPart that refuses it.
    if (!product.IsSerialized) return true;
    IDatabase* db = getApplication().getDatabase();
    int handle = 0;
    int64_t count = 0;
    const bool found = db && countRows(*db, handle, ProductPart::tableName(), u"ProductID", u"=", product.getUid(),
                                       {}, count) &&
                       db->RecordsetMoveFirst(handle);
    // The close depends on handle and not on found: when the count worked but the move to the
    // first row did not, the recordset is still open.
    if (db && handle) db->RecordsetClose(handle);
    if (found) return true;
    parent->showErrorMessage(u"The product [" + product.Name +
                                 u"] was setup as serialized, but NO parts were added. To fix this problem, either "
                                 u"mark the product as Non-serialized, or add at least 1 part to this product under "
                                 u"product setup.",
                             u"Invalid product setup");
    return false;
}

}  // namespace

SearchDialog::SearchDialog() {
    grid.setTitle(u"Records");
    setTitle(u"Search Dialog");
    setEscapeCancels(1);
    // Inside the constructor this virtual call runs SearchDialog's own version. It comes before a
    // derived constructor adds its terms; called after them, it would wipe them out.
    clearFilters();
}

SearchDialog::~SearchDialog() = default;

void SearchDialog::addColumn(const qelString& column, const qelString& caption, int width, int type) {
    addPickerColumn(grid, column, caption, width, type);
}

void SearchDialog::windowOpening(WindowEvent*) {
    setSize(1000, 400);
    setCentered(1);
    // Drops the result of an earlier opening, which takeSelection could otherwise hand out again
    // after a cancel.
    selected = 0;
    outKey = qelString();
    outText = qelString();
    panel.setListener(this);
    setUpButton(selectButton, u"Select", u"select.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    // Eight columns: the panel takes column 0, the grid starts at 2 and spans 6 (2 to 7), and the
    // buttons sit in 5 and 7 beneath it. The two fill columns take the spare width and so push the
    // buttons to the right.
    for (int c : {200, 10, fill, fill, 5, 100, 2, 100}) pane->addColumn(c);
    for (int r : {fill, 10, 30}) pane->addRow(r);
    pane->add(&panel, 0, 0);
    pane->add(&grid, 2, 0, 6);
    pane->add(&selectButton, 5, 2);
    pane->add(&cancelButton, 7, 2);
    grid.setMouseHandler(this);
    // Replaces the "Records" of the constructor with the title that the configured dialog has set
    // since.
    grid.setTitle(getTitle());
    grid.setShowRowNumbers(0);
    // The first load of the rows. It uses table, orderColumn and ascending as they stand now,
    // together with the filters gathered during construction.
    applyFilters();
    grid.requestFocus();
}

void SearchDialog::clearFilters() {
    grid.clearFilters();
    // Added again after each clearing, so "Show All" in the panel does not bring back inactive
    // rows.
    grid.addFilter(u"isActive", u"<>", u"N", 0, 0);
}

void SearchDialog::addFilter(const qelString& column, const qelString& op, const qelString& value) {
    grid.addFilter(column, op, value, 0, 0);
}

int SearchDialog::applyFilters() { return grid.open(table, orderColumn, ascending); }

// With a textColumn of "First + Middle + Last" and the values "Ann", empty and "Lee" the result is
// "Ann Lee": names are trimmed after the split, and an empty value adds no second space.
qelString SearchDialog::rowText() {
    std::vector<qelString> names;
    textColumn.split(names, u"+");
    qelString joined;
    for (qelString name : names) {
        name.trim();
        qelString value;
        grid.getSelectedRowCellValue(name, value);
        if (value.isEmpty()) continue;
        if (!joined.isEmpty()) joined += u" ";
        joined += value;
    }
    return joined;
}

void SearchDialog::select() {
    if (grid.getSelectedRow() < 0) {
        showErrorMessage(u"Nothing selected", u"Please select an item first!");
        return;
    }
    // Key and text are copied before closeWindow, because run takes them from these fields and not
    // from the grid.
    grid.getSelectedRowCellValue(keyColumn, outKey);
    outText = rowText();
    selected = 1;
    closeWindow();
}

void SearchDialog::acceptPressed() { select(); }

void SearchDialog::cancelPressed() {
    selected = 0;
    closeWindow();
}

void SearchDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == selectButton.getId()) select();
    if (event->getSourceId() == cancelButton.getId()) cancelPressed();
}

void SearchDialog::mouseEvent(MouseEvent* event) {
    if (event->button > 1) select();
}

int SearchDialog::takeSelection(qelString& key, qelString& text) const {
    // A chosen row whose key is empty still counts as a choice, since selected is 1 by then.
    if (!selected && outKey.isEmpty()) return 0;
    key = outKey;
    text = outText;
    return 1;
}

int SearchDialog::run(SearchDialog& dialog, qelComponent* parent, qelString& key, qelString& text) {
    // The dialog is a local object of selectWith, so its result must be copied into key and text
    // here, before it is destroyed.
    dialog.showModal(parent);
    return dialog.takeSelection(key, text);
}

void SearchDialog::excludeSystemProducts() {
    for (const RecordsetFilter& f : withoutSystemProducts(systemCategoryKey()))
        addFilter(f.column, f.operatorText, f.value);
}

// --- the configured dialogs ---

void SearchDialog::listProducts(const qelString& title, const qelString& column, const qelString& part) {
    setTitle(title);
    table = Product::tableName();
    orderColumn = u"Name";
    addColumn(u"Sku", u"Sku", 200, textType);
    addColumn(u"Name", u"Product Name", 500, textType);
    // Joins the active-rows filter set by the base constructor; the term against system products
    // follows.
    addFilter(column, u"CONTAINS", part);
    excludeSystemProducts();
    keyColumn = u"qeluid";
    textColumn = u"Name";
}

void SearchDialog::listOrders(const qelString& title, const qelString& orders, const qelString& noun,
                              const qelString& party, bool byKey) {
    // The column names are put together from the words shown to the user: "Quote" and "Customer"
    // give QuoteDate and CustomerID. A new caller must pass words that match the column names of
    // its table.
    const qelString dateColumn = noun + u"Date";
    const qelString partyColumn = party + u"ID";
    setTitle(title);
    table = orders;
    orderColumn = u"NativeID";
    // Descending by NativeID, so the highest order number comes first.
    ascending = 0;
    addColumn(u"NativeID", noun + u"<br>Number", 1, textType);
    addColumn(dateColumn, noun + u"<br>Date", 1, dateType);
    addColumn(partyColumn, party, 2, lookupType);
    // The grid holds only the party's key; this lookup turns it into the Name from the table
    // called like party. The panel's filter on the same column still compares the key, not the
    // name.
    grid.fillLookupColumn(partyColumn, party, u"qeluid", u"Name");
    panel.addFilterColumn(noun + u"#", u"NativeID");
    if (byKey) panel.addFilterColumn(noun + u" ID", u"qeluid");
    panel.addFilterColumn(party + u" ID", partyColumn);
    panel.addFilterColumn(noun + u" Date - YYYYMMDD", dateColumn);
    // Must follow the addFilterColumn calls, as the choice has to be in the box before it can be
    // selected.
    panel.columnBox.selectByKey(u"NativeID");
    keyColumn = u"qeluid";
    // Key and text are the same value for an order, so callers get its qeluid in both.
    textColumn = u"qeluid";
}

void SearchDialog::listNames(const qelString& title, const qelString& names, const qelString& caption, int width) {
    setTitle(title);
    table = names;
    addColumn(u"Name", caption, width, textType);
    panel.addFilterColumn(caption, u"Name");
    panel.columnBox.selectByKey(u"Name");
    keyColumn = u"qeluid";
    textColumn = u"Name";
}

ProductPartialSkuSearchDialog::ProductPartialSkuSearchDialog(const qelString& partialSku) {
    listProducts(u"SKU Selection", u"Sku", partialSku);
}

// This static select hides the private SearchDialog::select() that accepts a row. The base class
// still reaches its own one from the buttons and the mouse.
int ProductPartialSkuSearchDialog::select(qelComponent* parent, qelString& key, qelString& text,
                                          const qelString& partialSku) {
    return selectWith<ProductPartialSkuSearchDialog>(parent, key, text, partialSku);
}

ProductPartialNameSearchDialog::ProductPartialNameSearchDialog(const qelString& partialName) {
    listProducts(u"Product Selection", u"Name", partialName);
}

int ProductPartialNameSearchDialog::select(qelComponent* parent, qelString& key, qelString& text,
                                           const qelString& partialName) {
    return selectWith<ProductPartialNameSearchDialog>(parent, key, text, partialName);
}

ProductPartSearchDialog::ProductPartSearchDialog(const qelString& productId, int inStockOnly,
                                                 const std::vector<qelString>& serialsInSale) {
    setTitle(u"Part Selection");
    table = ProductPart::tableName();
    orderColumn = u"SerialNumber";
    addColumn(u"SerialNumber", u"Serial Number", 300, textType);
    addFilter(u"ProductID", u"=", productId);
    // The same helper feeds the count in pickProductPart, so the stock and serial rules stay alike
    // in both places.
    for (const RecordsetFilter& f : partsStillFree(inStockOnly, serialsInSale))
        addFilter(f.column, f.operatorText, f.value);
    // The key handed back is the serial number and not a qeluid; pickProductPart loads the part by
    // it.
    keyColumn = u"SerialNumber";
    textColumn = u"SerialNumber";
}

int ProductPartSearchDialog::select(qelComponent* parent, qelString& key, qelString& text, const qelString& productId,
                                    int inStockOnly, const std::vector<qelString>& serialsInSale) {
    return selectWith<ProductPartSearchDialog>(parent, key, text, productId, inStockOnly, serialsInSale);
}

QuoteSearchDialog::QuoteSearchDialog() {
    listOrders(u"Quote Selection", QuoteHeader::tableName(), u"Quote", u"Customer", false);
}

int QuoteSearchDialog::select(qelComponent* parent, qelString& key, qelString& text) {
    return selectWith<QuoteSearchDialog>(parent, key, text);
}

PurchaseOrderSearchDialog::PurchaseOrderSearchDialog() {
    listOrders(u"Purchase Order Selection", PurchaseOrderHeader::tableName(), u"Order", u"Supplier", true);
}

int PurchaseOrderSearchDialog::select(qelComponent* parent, qelString& key, qelString& text) {
    return selectWith<PurchaseOrderSearchDialog>(parent, key, text);
}

DepartmentSearchDialog::DepartmentSearchDialog() {
    listNames(u"Department Selection", Department::tableName(), u"Department Name", 5);
}

int DepartmentSearchDialog::select(qelComponent* parent, qelString& key, qelString& text) {
    return selectWith<DepartmentSearchDialog>(parent, key, text);
}

FuelTypeSearchDialog::FuelTypeSearchDialog() {
    listNames(u"Fuel Type Selection", FuelType::tableName(), u"Fuel Type", 1);
}

int FuelTypeSearchDialog::select(qelComponent* parent, qelString& key, qelString& text) {
    return selectWith<FuelTypeSearchDialog>(parent, key, text);
}

// --- the sale screen's lookups ---

namespace {

// A scanned barcode or a typed SKU that is some product's whole SKU: that
// product at once, without a choice among the SKUs that merely contain it.
bool loadExactSku(const qelString& sku, const qelString& systemKey, Product& product) {
    // Loaded into a local first, so product stays untouched when the SKU is unknown or belongs to
    // the system category.
    Product found;
    if (!found.loadBySku(sku)) return false;
    if (!systemKey.isEmpty() && found.CategoryID.equalsNoCase(systemKey)) return false;
    product = found;
    return true;
}

// The products whose SKU (or name) contains the text: one loaded at once,
// several offered in the search dialog. 1 with the product, else 0.
int findByPart(qelComponent* parent, IDatabase& db, bool bySku, const qelString& text, const qelString& systemKey,
               Product& product, int& cancelled) {
    int handle = 0;
    int64_t count = 0;
    if (countRows(db, handle, Product::tableName(), bySku ? u"Sku" : u"Name", u"CONTAINS", text,
                  withoutSystemProducts(systemKey), count)) {
        qelString sku;
        if (count > 0 && db.RecordsetMoveFirst(handle) && db.RecordsetGetFieldValue(handle, u"Sku", sku))
            product.loadBySku(sku);
        // Closed before a dialog may open, as that one reads the table through its own grid and
        // could stay open for long.
        db.RecordsetClose(handle);
    }
    // No match is not a cancel: cancelled stays 0, which lets the caller tell the two apart.
    if (count <= 0) return 0;
    if (count == 1) return 1;
    qelString key, shown;
    const int chosen = bySku ? ProductPartialSkuSearchDialog::select(parent, key, shown, text)
                             : ProductPartialNameSearchDialog::select(parent, key, shown, text);
    if (!chosen) {
        cancelled = 1;
        return 0;
    }
    return product.loadByUid(key) ? 1 : 0;
}

}  // namespace

int findProductBySkuOrName(qelComponent* parent, const qelString& partialSku, const qelString& partialName,
                           Product& product, int& cancelled) {
    cancelled = 0;
    if (partialSku.isEmpty() && partialName.isEmpty()) return 0;
    IDatabase* db = getApplication().getDatabase();
    if (!db) return 0;
    // When both texts are given the SKU decides and the name is ignored.
    const bool bySku = !partialSku.isEmpty();
    const qelString systemKey = systemCategoryKey();
    // With "12" typed, a product whose whole SKU is "12" is taken at once, although "123" contains
    // it too. Without such a product, or when searching by name, findByPart does the work.
    if (!(bySku && loadExactSku(partialSku, systemKey, product)) &&
        !findByPart(parent, *db, bySku, bySku ? partialSku : partialName, systemKey, product, cancelled))
        return 0;
    if (!hasPartsWhenSerialized(parent, product)) {
        // The user has already seen a message about the missing parts, so this is reported as
        // cancelled and not as a plain miss.
        cancelled = 1;
        return 0;
    }
    return 1;
}

int pickProductPart(qelComponent* parent, const qelString& productId, ProductPart& part, int& cancelled,
                    int inStockOnly, const std::vector<qelString>& serialsInSale) {
    cancelled = 0;
    part.clear();
    IDatabase* db = getApplication().getDatabase();
    // Asked without the stock and serial terms, to tell a product that has no parts (1, with part
    // cleared) from one whose parts are all taken (refused below).
    if (!db || partsUpToTwo(*db, productId) == 0) return 1;
    int handle = 0;
    // A part already sold, or already in this sale, is never offered again.
    int64_t free = 0;
    qelString serial;
    // Take the parts S1 (IsInStock N), S2 (already in the sale) and S3, with inStockOnly set: the
    // terms leave only S3, free is 1, and its serial number is read without asking.
    if (countRows(*db, handle, ProductPart::tableName(), u"ProductID", u"=", productId,
                  partsStillFree(inStockOnly, serialsInSale), free)) {
        if (free == 1 && db->RecordsetMoveFirst(handle)) db->RecordsetGetFieldValue(handle, u"SerialNumber", serial);
        db->RecordsetClose(handle);
    }
    if (free == 0) {
        parent->showErrorMessage(u"Every serial number of this product is sold or already in this sale",
                                 u"No part available");
        cancelled = 1;
        return 0;
    }
    if (free > 1) {
        qelString text;
        if (!ProductPartSearchDialog::select(parent, serial, text, productId, inStockOnly, serialsInSale)) {
            cancelled = 1;
            return 0;
        }
    }
    // By now serial comes either from the single free row or from the dialog. The product's key is
    // needed beside it, so that an equal serial number of another product is not taken.
    return part.loadByProductIdAndSerialNumber(productId, serial) ? 1 : 0;
}
