/*
 * Shows the adjustment history of one chosen product and routes the menu's commands to it. Picking
 * a product sets productId, on which the grid's filter and new adjustments depend, and only then
 * are the add, edit and delete commands enabled. Adding and editing share enterAdjustment, which
 * repeats its form until StockAdjustments accepts the entry or the user cancels. Changes go
 * through StockAdjustments, and the grid is reloaded after each one that succeeds.
 */
#include "app/products/App_InventoryAdjustments.h"

#include "app/products/GridColumns.h"
#include "app/products/QuantityText.h"
#include "app/products/StockAdjustments.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "print/ReportRowDrawing.h"
#include "records/InventoryAdjustment.h"
#include "records/Product.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTheme.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelMultipleInputDialog.h"

namespace {

const char16_t* const kReason = u"Reason for the adjustment:";
const char16_t* const kQuantity = u"Adjustment Quantity:";
const char16_t* const kTitle = u"Inventory Adjustment";

}  // namespace

App_InventoryAdjustments::App_InventoryAdjustments() { layoutPanel(); }

App_InventoryAdjustments::~App_InventoryAdjustments() = default;

void App_InventoryAdjustments::buildPanel() {
    noteLabel.setText(u"Any adjustments you make will be added/subtracted from the selected product current inventory");
    noteLabel.setAlignment(qelAlignLeft);
    noteLabel.setFont(defaultFontName(), 10, 1, 0);
    headerLabel1.setText(u"Please select the product you wish");
    headerLabel2.setText(u"to make adjustments to");
    for (qelLabel* l : {&headerLabel1, &headerLabel2}) {
        l->setAlignment(qelAlignCenter);
        l->setFont(defaultFontName(), 14, 1, 0);
    }
    actionMenu.setItemHeight(40);
    actionMenu.setActionHandler(this);
    const qelColor theme = themeButtonBackgroundColor();
    // The keys are the Command values written as text, so "1000" arrives in actionPerformed as
    // SelectProduct. A changed number has to change in the enum, here and in
    // setAdjustmentButtonsEnabled.
    actionMenu.addItem(u"Select Product", u"1000", qelString(), theme, theme);
    actionMenu.addSeparator();
    actionMenu.addItem(u"Add Adjustment", u"1001", qelString(), theme, theme);
    actionMenu.addSeparator();
    actionMenu.addItem(u"Edit Adjustment", u"1002", qelString(), theme, theme);
    actionMenu.addItem(u"Delete Adjustment", u"1003", qelString(), theme, theme);
    grid.setTitle(u"PRODUCT ADJUSTMENT HISTORY");
    grid.setShowRowNumbers(0);
    addGridColumn(grid, u"AdjustmentReason", u"Adjustment<br>Reason", 40, qelAlignLeft, qelGridText);
    addGridColumn(grid, u"AdjustmentQuantity", u"Adjustment<br>Quantity", 20, qelAlignCenter, qelGridText);
    // The day it was entered: an edit does not move it.
    addGridColumn(grid, u"CreatedDate", u"Adjustment<br>Date", 20, qelAlignCenter, qelGridDate);
    addGridColumn(grid, u"EnteredBy", u"Entered By", 20, qelAlignCenter, qelGridLookup);
    // The records hold an employee key in EnteredBy; the lookup matches it against qeluid in
    // Employee and shows first and last name instead.
    grid.fillLookupColumn(u"EnteredBy", u"Employee", u"qeluid", u"FirstName+LastName");
    // Carries each record's key, which editAdjustment and deleteAdjustment read back from the
    // selected row.
    addGridColumn(grid, u"qeluid", u"itemid", 30, qelAlignLeft, qelGridText, 0, 0);
    // No product is chosen yet and productId is empty, so these commands stay off until
    // selectProduct turns them on.
    setAdjustmentButtonsEnabled(0);
}

void App_InventoryAdjustments::layoutPanel() {
    buildPanel();
    // The grid and both header lines span columns 0 to 7, column 8 is a gap of 10, and the menu
    // takes column 9 over all four rows. noteLabel is prepared in buildPanel but not placed here:
    // the dialog puts it beside its Close button.
    for (int c : {120, 120, 120, 120, 120, 120, fillSize, 120, 10, 170}) addColumn(c);
    for (int r : {30, 30, 10, fillSize}) addRow(r);
    add(&headerLabel1, 0, 0, 8);
    add(&headerLabel2, 0, 1, 8);
    add(&grid, 0, 3, 8);
    add(&actionMenu, 9, 0, 1, 4);
}

void App_InventoryAdjustments::refreshAdjustments() {
    grid.setPaintEnabled(0);
    // The panel reuses one grid for product after product, so the previous product's filter has to
    // go before the new one is added.
    grid.clearFilters();
    grid.addFilter(u"ProductID", u"=", productId, 0, 0);
    grid.open(InventoryAdjustment::tableName(), u"CreatedDate", 0);
    grid.setPaintEnabled(1);
}

void App_InventoryAdjustments::setAdjustmentButtonsEnabled(int flag) {
    for (const char16_t* key : {u"1001", u"1002", u"1003"}) actionMenu.setItemEnabled(key, flag);
}

void App_InventoryAdjustments::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() != actionMenu.getId()) return;
    switch (event->commandId) {
        case SelectProduct:
            selectProduct();
            break;
        case AddAdjustment:
            addAdjustment();
            break;
        case EditAdjustment:
            editAdjustment();
            break;
        case DeleteAdjustment:
            deleteAdjustment();
            break;
        default:
            break;
    }
}

// Cancelling the selector returns before anything is changed, so the earlier product, its list and
// the state of the menu remain.
void App_InventoryAdjustments::selectProduct() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectProduct(this, id, name, 0, 0)) return;
    productId = id;
    productName = name;
    headerLabel1.setText(u"Adjustments will be made to the following Product:");
    // The name as it is: an "&" in it is no shortcut mark.
    headerLabel2.setText(literalText(name));
    headerLabel2.setForegroundColor(qelColor(255, 0, 0));
    // Needs productId already set, since the grid is filtered by it.
    refreshAdjustments();
    setAdjustmentButtonsEnabled(1);
}

// The form shows the product's stock now; a refused adjustment is said and
// the form opens again with what was typed, until it is saved or cancelled.
bool App_InventoryAdjustments::enterAdjustment(InventoryAdjustment& adjustment, double previous,
                                               const qelString& failure) {
    qelString reason = adjustment.AdjustmentReason;
    // previous is the quantity the stored adjustment had before this form, 0 for a new one. An old
    // 5 is offered as "5.00", while 0 leaves the field blank.
    qelString quantity = previous != 0.0 ? qelString::fromDouble(previous, 2) : qelString();
    for (;;) {
        Product product;
        // Read again on each pass, so a reopened form shows the stock of that moment. If the
        // product cannot be loaded the field is blank and the form still opens.
        const qelString stock = product.loadByUid(productId) ? formatQuantity(product.CurrentInventory) : qelString();
        qelMultipleInputDialog form(400);
        form.addField(kReason, reason, 0, 6);
        form.addField(kQuantity, quantity, 0, 6);
        form.addField(u"In Stock Now:", stock, 0, 2);
        // Field indexes follow the order of the addField calls: 0 reason, 1 quantity, 2 stock. The
        // stock is for information only and is never read back.
        form.getField(2).field.setEnabled(0);
        form.setTitle(kTitle);
        form.showModal(this);
        if (!form.getResult()) return false;
        // Kept outside the loop's form, so that a refused entry comes back as typed, even when it
        // is no number.
        reason = form.getValue(0);
        quantity = form.getValue(1);
        adjustment.AdjustmentReason = reason;
        // Set on an edit too, so the record then names the user who changed it last.
        adjustment.EnteredBy = getApplication().getUserId();
        qelString message;
        // A quantity that cannot be read stops here and never reaches the save; message holds the
        // reason of whichever step refused. When 5 is edited to 8, the save gets 8 in the
        // adjustment and 5 in previous.
        if (qelAmountText::readTyped(quantity, adjustment.AdjustmentQuantity, message) &&
            StockAdjustments::saveAdjustment(adjustment, previous, message))
            return true;
        showErrorMessage(failure + message, qelString());
    }
}

void App_InventoryAdjustments::addAdjustment() {
    InventoryAdjustment adjustment;
    adjustment.ProductID = productId;
    // The 0.0 says that no earlier quantity of this adjustment exists.
    if (enterAdjustment(adjustment, 0.0, u"Error saving the adjustment: ")) refreshAdjustments();
}

void App_InventoryAdjustments::editAdjustment() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the adjustment you wish to modify", qelString());
        return;
    }
    const qelString key = cellOf(grid, row, u"qeluid");
    if (key.isEmpty()) return;
    InventoryAdjustment adjustment;
    // The record is loaded from the database by its key instead of being put together from the
    // grid's cells, which show only some of it in display form.
    if (!adjustment.loadByUid(key)) {
        showErrorMessage(u"Error retrieving the selected adjustment record from the database", qelString());
        return;
    }
    // The old quantity is passed by value, so it survives when the form writes the new one into
    // the same record, also over several refused attempts.
    if (enterAdjustment(adjustment, adjustment.AdjustmentQuantity, u"Error updating the adjustment: "))
        refreshAdjustments();
}

void App_InventoryAdjustments::deleteAdjustment() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the adjustment you wish to delete", qelString());
        return;
    }
    // Any answer but Yes leaves the adjustment alone.
    if (askQuestion(u"Are you sure you want to delete the selected adjustment?", u"Confirm Deletion", 5) !=
        qelAnswerYes)
        return;
    const qelString key = cellOf(grid, row, u"qeluid");
    qelString message;
    if (key.isEmpty()) return;
    // Removal goes through StockAdjustments, not straight to the record, because the product's
    // stock has to move with it. On refusal the list is left as it was.
    if (!StockAdjustments::removeAdjustment(key, message)) {
        showErrorMessage(message, qelString());
        return;
    }
    refreshAdjustments();
}
