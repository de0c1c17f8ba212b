/*
 * Runs the layaway screen around one key, customerId, which showCustomer sets and the item list,
 * placing and the note depend on. Product searches fill the results grid, and a button in its rows
 * places that product for the customer. Buttons in the items grid delete an item, open its
 * payments or hand it over, each working from the key of the selected row. The records and
 * LayawayMoves do the storing; the panel then reloads the items grid from the database instead of
 * patching its rows.
 */
#include "app/sales/App_LayawayPanel.h"

#include "app/sales/App_LayawayPanelPaymentsDialog.h"
#include "app/sales/ProductSearch.h"
#include "app/sales/SalesGridColumns.h"
#include "app/shell/GridSelection.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelApplication.h"
#include "foundation/qelMoney.h"
#include "records/Customer.h"
#include "records/Layaway.h"
#include "records/LayawayMoves.h"
#include "records/Product.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/ChangeEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

}  // namespace

App_LayawayPanel::App_LayawayPanel() {
    buildControls();
    buildGrids();
    layOut();
    focusSku();
}

App_LayawayPanel::~App_LayawayPanel() = default;

void App_LayawayPanel::buildControls() {
    noteLabel.setText(u"CUSTOMER NOTE:");
    itemLabel.setText(u"Item:");
    skuField.setPlaceholderText(u"SKU");
    productNameField.setPlaceholderText(u"PRODUCT NAME");
    servicesBox.setText(u"Services");
    merchandiseBox.setText(u"Merchandise");
    rentalBox.setText(u"Rental Products");
    setUpButton(findButton, u"Find", u"find.gif", this);
    setUpButton(saveNoteButton, u"Save Note", u"save.gif", this);
    setUpButton(findCustomerButton, u"Find Customer", u"select.gif", this);
    skuField.setDataChangeHandler(this);
    productNameField.setDataChangeHandler(this);
}

// The names of the button columns are also the commands actionPerformed compares with:
// PlaceOnLayway, ShowItemPayments and HandOver. A column renamed here without the same change
// there leaves a button that only moves the focus to the SKU field.
void App_LayawayPanel::buildGrids() {
    resultsGrid.setTitle(u"S E A R C H   R E S U L T S");
    resultsGrid.setShowRowNumbers(0);
    resultsGrid.setActionHandler(this);
    addSalesGridColumns(resultsGrid, {{u"Sku", u"Sku", 4, qelAlignLeft, qelGridText},
                                      {u"Name", u"Name", 5, qelAlignLeft, qelGridText},
                                      {u"Price", u"Price", 2, qelAlignRight, qelGridText},
                                      {u"PlaceOnLayway", u"Layaway", 3, qelAlignLeft, qelGridButton}});
    resultsGrid.createCacheTable();
    itemsGrid.setTitle(u"LAYAWAY ITEMS");
    itemsGrid.setShowRowNumbers(0);
    itemsGrid.setShowDeleteButton(1);
    itemsGrid.setActionHandler(this);
    itemsGrid.setSelectionHandler(this);
    // The quantity stays as placed: nothing would recompute the item's total.
    addSalesGridColumns(itemsGrid, {{u"Name", u"Name", 5, qelAlignLeft, qelGridText},
                                    {u"UnitPrice", u"Unit Price", 3, qelAlignRight, qelGridAmount},
                                    {u"OrderQuantity", u"Quantity", 3, qelAlignCenter, qelGridDecimal, 0, 1, 0},
                                    {u"ItemTotal", u"Total", 3, qelAlignRight, qelGridAmount},
                                    {u"PaymentsTotal", u"Payments", 3, qelAlignRight, qelGridAmount},
                                    {u"ShowItemPayments", u"Payments", 3, qelAlignLeft, qelGridButton},
                                    {u"Status", u"Status", 4, qelAlignCenter, qelGridText},
                                    {u"HandOver", u"Hand Over", 3, qelAlignLeft, qelGridButton}});
}

void App_LayawayPanel::layOut() {
    for (int c : {fill, 10, fill, 140}) addColumn(c);
    for (int r : {30, 2, 125, 5, 40, 5, fill}) addRow(r);
    add(&customerPanel, 0, 0, 1, 3);
    add(&noteLabel, 2, 0);
    add(&saveNoteButton, 3, 0);
    add(&noteArea, 2, 2, 2, 1);
    add(&searchPanel, 0, 4, 4, 1);
    add(&resultsPanel, 0, 6, 4, 1);

    // The customer panel has rows of its own, so the button goes into the row addRow returns, not
    // into a fixed row number.
    customerPanel.add(&findCustomerButton, 1, customerPanel.addRow(fill), 5, 1);

    for (int c : {120, fill, fill, 100, 50, 100, 100, 140}) searchPanel.addColumn(c);
    searchPanel.addRow(fill);
    searchPanel.add(&itemLabel, 0, 0);
    searchPanel.add(&skuField, 1, 0);
    searchPanel.add(&productNameField, 2, 0);
    searchPanel.add(&findButton, 3, 0);
    searchPanel.add(&merchandiseBox, 5, 0);
    searchPanel.add(&servicesBox, 6, 0);
    searchPanel.add(&rentalBox, 7, 0);

    // The items, with their money and what became of them, take the room left.
    for (int c : {420, 10, fill}) resultsPanel.addColumn(c);
    // Both grids span all seven rows, so these heights matter only as a sum. The results grid is
    // 420 wide, and the items grid gets what is left after the gap of 10.
    for (int r : {30, fill, 25, 75, 25, 25, 25}) resultsPanel.addRow(r);
    resultsPanel.add(&resultsGrid, 0, 0, 1, 7);
    resultsPanel.add(&itemsGrid, 2, 0, 1, 7);
}

// Decides first by the control the event came from, then, for the two grids, by the command text.
// A grid command that matches nothing puts the focus back in the SKU field, ready for the next
// search.
void App_LayawayPanel::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == findCustomerButton.getId()) {
        findCustomer();
    } else if (source == resultsGrid.getId()) {
        if (event->commandText.equalsNoCaseCStr(u"PlaceOnLayway")) placeOnLayaway();
        else focusSku();
    } else if (source == itemsGrid.getId()) {
        if (itemsGrid.isDeleteRowCommand(event->commandText)) deleteItem();
        else if (event->commandText.equalsNoCaseCStr(u"ShowItemPayments")) showItemPayments();
        else if (event->commandText.equalsNoCaseCStr(u"HandOver")) handOverItem();
        else focusSku();
    } else if (source == saveNoteButton.getId()) {
        saveNote();
    } else if (source == findButton.getId()) {
        searchProducts();
    }
}

// Searches while the operator types, once the field just changed holds two characters without the
// blanks around them. "a " trims to length 1 and does nothing, so the warning in searchProducts
// does not interrupt the first keystroke. The trimmed copy only decides whether to search;
// searchProducts reads both fields again.
void App_LayawayPanel::dataChanged(ChangeEvent* event) {
    const int64_t source = event->getSourceId();
    if (source != skuField.getId() && source != productNameField.getId()) return;
    qelString text = source == skuField.getId() ? skuField.getText() : productNameField.getText();
    text.trim();
    if (text.length() >= minimumSearchLength) searchProducts();
}

bool App_LayawayPanel::refreshLayawayItems() {
    if (customerId.isEmpty()) return false;
    setCursor(4);
    itemsGrid.setPaintEnabled(0);
    // The filter of the customer shown before must go first, or it would stay beside the new one.
    // Painting is off until the grid is open again, so the steps between are not drawn.
    itemsGrid.clearFilters();
    itemsGrid.addFilter(u"CustomerID", u"=", customerId, 0, 0);
    itemsGrid.open(Layaway::tableName(), u"lastupdatedate", 0);
    itemsGrid.setPaintEnabled(1);
    setCursor(1);
    return true;
}

// A false from searchProductsInto is taken to mean that neither field holds enough text, and the
// operator is told so.
void App_LayawayPanel::searchProducts() {
    if (!searchProductsInto(resultsGrid, skuField.getText(), productNameField.getText(), minimumSearchLength))
        showWarningMessage(u"You must enter at minimum 2 characters in either the SKU, or the description search "
                           u"boxes, and then click the Find button again",
                           qelString());
}

bool App_LayawayPanel::showCustomer(const qelString& id) {
    // Nothing is laid away for the walk-in customer.
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    Customer customer;
    // The checks run from left to right, so the record is loaded only for a key that is neither
    // empty nor the walk-in customer's. On false nothing has been assigned yet: the customer, note
    // and items already shown stay as they are.
    if (id.isEmpty() || id.equalsNoCase(walkIn) || !customer.loadByUid(id)) return false;
    customerId = customer.getUid();
    customerPanel.show(customer);
    noteArea.setText(customer.Note);
    // Needs customerId set above, since the items are filtered by it.
    refreshLayawayItems();
    return true;
}

void App_LayawayPanel::findCustomer() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectCustomer(this, id, name, 1, 0, 0, 0)) return;
    showCustomer(id);
    focusSku();
}

// Turns the selected search result into a stored layaway item. It needs a customer, a selected row
// and a quantity, checked in that order, and stops at the first one lacking without storing
// anything.
void App_LayawayPanel::placeOnLayaway() {
    if (customerId.isEmpty()) {
        showWarningMessage(u"Please select a customer first", qelString());
        return;
    }
    const int64_t row = resultsGrid.getSelectedRow();
    if (row < 0) return;
    qelString quantity(u"1");
    // The field starts at 1 and accepts 1 to 999999; the number entered comes back in the same
    // string and is converted when the line is built.
    if (!askNumber(this, 1, 999999, 0, u"Quantity", quantity, u"Enter quantity to layaway")) return;
    qelString sku;
    resultsGrid.getCellValue(row, u"Sku", sku);
    Product product;
    // The product is loaded again by its SKU, so the price comes from its record and not from the
    // text in the results grid.
    if (product.loadBySku(sku)) {
        // The item is priced and taxed as a sale line of the product.
        OrderDetail line;
        line.initFromProduct(product, quantity.toDouble(), 0.0, 0.0, false);
        Layaway item;
        item.CustomerID = customerId;
        item.EmployeeID = getApplication().getUserId();
        // The order line is only a means of calculation: it is never saved here, and placeFrom
        // takes what the item needs from it.
        item.placeFrom(line);
        qelString message;
        if (item.save(message)) refreshLayawayItems();
    }
    focusSku();
}

// Deletes the selected item after three checks: a row is selected, nothing was paid on it, and the
// operator confirms. The payment check comes before the question, so nobody is asked to confirm a
// deletion that would then be refused.
void App_LayawayPanel::deleteItem() {
    const int64_t row = itemsGrid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the layaway item you wish to delete", qelString());
        focusSku();
        return;
    }
    qelString key;
    itemsGrid.getCellValue(row, u"qeluid", key);
    // The payment rows decide, not the total the grid shows.
    double paid = 0.0;
    // A payment sum that cannot be read blocks the deletion just as money paid does, so an item is
    // not removed while its payments are unknown.
    if (!Layaway::sumPayments(key, paid) || qelMoney::isPayable(paid)) {
        showErrorMessage(u"Payments have already been made on this layway item, you must delete the payments first "
                         u"before you may delete this item",
                         u"Layaway item not deleted");
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected layaway item?", u"Confirm Deletion", 5) != 1)
        return;
    qelString message;
    if (!LayawayMoves::removeItem(key, message)) showErrorMessage(message, u"Layaway item not deleted");
    // Reloads after a failed removal too, so the grid shows what is stored and not what was there
    // before the attempt.
    refreshLayawayItems();
    focusSku();
}

// Asks first, then leaves the whole move to LayawayMoves::handOver, which either fills the sale or
// gives the reason it refused. Whether the item is paid up is not checked here; the panel just
// shows the message it gets back.
void App_LayawayPanel::handOverItem() {
    const int64_t row = itemsGrid.getSelectedRow();
    qelString key, name;
    if (row < 0 || !itemsGrid.getCellValue(row, u"qeluid", key) || key.isEmpty()) return;
    itemsGrid.getCellValue(row, u"Name", name);
    if (askQuestion(qelString(u"Hand ") + name +
                        u" over to the customer now? It becomes a sale paid by its layaway payments.",
                    u"Hand Over Layaway Item", 5) != 1)
        return;
    OrderHeader sale;
    qelString message;
    if (!LayawayMoves::handOver(key, sale, message)) {
        showErrorMessage(message, u"Layaway item not handed over");
        return;
    }
    refreshLayawayItems();
    // The sale's number is read from the header that handOver filled, so it may be used only after
    // the call succeeded.
    showInfoMessage(qelString(u"Handed over as sale number ") + sale.getNativeId(), u"Layaway item handed over");
    focusSku();
}

// The key stays empty both when no row is selected and when the row yields none. Only the second
// case is reported as an error; the first just returns the focus to the SKU field.
void App_LayawayPanel::showItemPayments() {
    const int64_t row = itemsGrid.getSelectedRow();
    qelString key;
    if (row >= 0) itemsGrid.getCellValue(row, u"qeluid", key);
    if (row >= 0 && key.isEmpty()) showErrorMessage(u"Error retrieving the selected item id", qelString());
    if (!key.isEmpty()) {
        App_LayawayPanelPaymentsDialog payments(key);
        payments.showModal(this);
        // The dialog stores the item's new payments total itself, so the grid needs reloading only
        // when it reports a change. The flag is read while the dialog object still exists, after
        // showModal has returned.
        if (payments.getPaymentsChanged()) refreshLayawayItems();
    }
    focusSku();
}

void App_LayawayPanel::saveNote() {
    if (customerId.isEmpty()) {
        showErrorMessage(u"No customer is currently selected", qelString());
        return;
    }
    // The panel keeps only the customer's key, so the record is loaded afresh and just its note
    // replaced. Saving a copy held since the customer was picked could overwrite changes made to
    // other fields in the meantime.
    Customer customer;
    if (customer.loadByUid(customerId)) {
        customer.Note = noteArea.getText();
        qelString message;
        if (customer.save(message)) showInfoMessage(u"Note Saved!", qelString());
        else showErrorMessage(message, u"Error saving the customer note");
    }
    focusSku();
}
