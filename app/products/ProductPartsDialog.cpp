/*
 * Lists the serial-numbered parts of one product and lets the user add, rename or delete them and
 * edit their consignment. Each action first makes sure that there is a product and, where needed,
 * a selected row, then changes the database, and updates the grid only on success. Renaming
 * reaches further than the part itself: the sales tables also hold the serial number, so they are
 * changed in the same transaction.
 */
#include "app/products/ProductPartsDialog.h"

#include <vector>

#include "app/products/GridColumns.h"
#include "records/LastDatabaseError.h"
#include "app/products/ProductConsignmentDialog.h"
#include "foundation/qelServices.h"
#include "records/OrderDetail.h"
#include "records/OrderFullfilment.h"
#include "records/ProductPart.h"
#include "records/RecordTransaction.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordValues.h"
#include "ui/core/qelDrawable.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

const char16_t* const kNoProduct = u"No product is currently selected";
const char16_t* const kDuplicate = u"The serial number you have entered already exists for this product";
const char16_t* const kDuplicateTitle = u"Duplicate serial number";
const char16_t* const kNotFound = u"Error retrieving the selected part record from the database";

// The row must be valid; both callers test the result of appendRow first.
void showPart(qelGrid& grid, int64_t row, const ProductPart& part) {
    grid.setCellValue(row, u"SerialNumber", part.SerialNumber);
    grid.setCellValue(row, u"IsInStock", qelRecordValues::writeFlag(part.IsInStock));
    grid.setCellValue(row, u"IsConsignment", qelRecordValues::writeFlag(part.IsConsignment));
}

}  // namespace

ProductPartsDialog::ProductPartsDialog(const qelString& key) : ProductCompanionDialog(key) {}

ProductPartsDialog::~ProductPartsDialog() = default;

void ProductPartsDialog::windowOpening(WindowEvent*) {
    setUpButtons(this, {{&addButton, u"Add Part", u"add.gif"},
                        {&editButton, u"Edit Part", u"edit.gif"},
                        {&deleteButton, u"Delete Part", u"delete.gif"},
                        {&consignmentButton, u"Is Consignment", u"associate.gif"}});
    layOut(u"Product Parts", 700, 500, 140, {&addButton, &editButton, &deleteButton, &consignmentButton});
    addGridColumn(grid, u"SerialNumber", u"Serial#", 50, qelAlignLeft, qelGridText);
    addGridColumn(grid, u"IsInStock", u"In Stock", 25, qelAlignCenter, qelGridCheck);
    addGridColumn(grid, u"IsConsignment", u"Consignment", 25, qelAlignCenter, qelGridCheck);
    addGridColumn(grid, keyColumn, keyColumn, 30, qelAlignLeft, qelGridText, 0, 0);
    loadRows();
}

void ProductPartsDialog::loadRows() {
    std::vector<ProductPart> parts;
    ProductPart::loadList(parts, {{u"ProductID", u"=", productKey}});
    for (const ProductPart& part : parts) {
        const int64_t row = appendRow(part.getUid());
        if (row >= 0) showPart(grid, row, part);
    }
    grid.clearModified();
}

void ProductPartsDialog::companionAction(int64_t source) {
    if (source == addButton.getId())
        addPart();
    else if (source == editButton.getId())
        editPart();
    else if (source == deleteButton.getId())
        deletePart();
    else if (source == consignmentButton.getId())
        editConsignment();
}

// Tests the product before the selection, so without a product the user is told that rather than
// asked to pick a part. The key is set only on success, while row may come back negative on
// failure.
bool ProductPartsDialog::selectedPart(const char16_t* noneText, const char16_t* noProductText, int64_t& row,
                                      qelString& key) {
    if (productKey.isEmpty()) {
        showWarningMessage(noProductText, kNoProduct);
        return false;
    }
    row = selectedRow(noneText, true);
    if (row < 0) return false;
    key = rowKey(row);
    return true;
}

// Reads the part afresh by its key instead of trusting the grid, so a part that can no longer be
// loaded is reported before the user is asked to confirm anything.
bool ProductPartsDialog::loadSelectedPart(const char16_t* noneText, const char16_t* noProductText, int64_t& row,
                                          ProductPart& part) {
    qelString key;
    if (!selectedPart(noneText, noProductText, row, key)) return false;
    if (part.loadByUid(key)) return true;
    showErrorMessage(kNotFound, qelString());
    return false;
}

void ProductPartsDialog::addPart() {
    if (!requireProduct()) return;
    qelString serial;
    // Cancelling and leaving the serial number empty both end here without a message.
    if (!askString(this, u"Enter the new part serial number:", serial, 0, u"Part Serial Number") || serial.isEmpty())
        return;
    ProductPart part;
    // Serial numbers are unique within a product, not across products, so the lookup takes both
    // values.
    if (part.loadByProductIdAndSerialNumber(productKey, serial)) {
        showErrorMessage(kDuplicate, kDuplicateTitle);
        return;
    }
    // The lookup above used this same object, so it is cleared before being filled as a new part.
    part.clear();
    part.SerialNumber = serial;
    part.ProductID = productKey;
    qelString message;
    if (!part.save(message)) {
        showErrorMessage(message, qelString());
        return;
    }
    // Taken after the save, so that the row carries the key of the stored part.
    const int64_t row = appendRow(part.getUid());
    if (row >= 0) showPart(grid, row, part);
}

// Moves the product's sales rows from the old serial number to the new one in both tables,
// stopping at the first failure with its message. It opens no transaction itself: editPart must
// have one running, or a failure on the second table would leave the first already changed.
bool ProductPartsDialog::renameInSales(const qelString& oldSerial, const qelString& newSerial, qelString& message) {
    for (const qelString& table : {OrderDetail::tableName(), OrderFullfilment::tableName()}) {
        // The values are bound in the order of the conditions: the new serial number for SET, then
        // the old one, then the product. Matching the product too keeps another product's equal
        // serial number untouched.
        const qelString sql = qelString(u"UPDATE ") + qelRecordStore::quoted(table) + u" SET SerialNumber = ? WHERE " +
                              SalesRecordIo::matches(u"SerialNumber") + u" AND " + SalesRecordIo::matches(u"ProductID");
        if (!qelRecordStore::execute(sql, {qelSqlValue(newSerial), qelSqlValue(oldSerial), qelSqlValue(productKey)},
                                     message))
            return false;
    }
    return true;
}

void ProductPartsDialog::editPart() {
    int64_t row = -1;
    ProductPart part;
    if (!loadSelectedPart(u"Please select the part you wish to edit",
                          u"You must select an existing product in order to edit a part", row, part))
        return;
    // Kept before the part is changed, since renameInSales needs it to find the sales rows.
    const qelString oldSerial = part.SerialNumber;
    qelString serial;
    // A serial number that differs only in case counts as unchanged, so "ab1" to "AB1" ends here
    // without a question.
    if (!askString(this, u"Enter the part new serial number:", serial, 0, u"New Serial Number") || serial.isEmpty() ||
        serial.equalsNoCase(oldSerial))
        return;
    if (askQuestion(qelString(u"Are you sure you want to rename the serial number of this part to ") + serial +
                        u"? This action cannot be reversed!",
                    u"Confirm renaming of the part serial number", 5) != qelAnswerYes)
        return;
    ProductPart other;
    // A match is a duplicate only if it is a different record, so the keys are compared as well.
    if (other.loadByProductIdAndSerialNumber(productKey, serial) && !other.getUid().equalsNoCase(part.getUid())) {
        showErrorMessage(kDuplicate, kDuplicateTitle);
        return;
    }
    part.SerialNumber = serial;
    qelString message;
    // The || chain fixes the order of begin, part, sales rows and commit, and stops at the first
    // step that fails, so the message shown belongs to that step. A failure leaves before the
    // commit, and the grid still shows the old number.
    RecordTransaction transaction;
    if (!transaction.begun(message) || !part.save(message) || !renameInSales(oldSerial, serial, message) ||
        !transaction.commit(message)) {
        showErrorMessage(message, qelString());
        return;
    }
    grid.setCellValue(row, u"SerialNumber", serial);
}

void ProductPartsDialog::deletePart() {
    int64_t row = -1;
    ProductPart part;
    if (!loadSelectedPart(u"Please select the part you wish to delete",
                          u"You must select an existing product in order to delete a part", row, part))
        return;
    if (askQuestion(u"Are you sure you want to delete this part? This action cannot be reversed!", u"Confirm deletion",
                    5) != qelAnswerYes)
        return;
    // remove reports only success or failure, so the reason is fetched from the database layer
    // straight away, before another call could replace it.
    if (!ProductPart::remove(part.getUid())) {
        showErrorMessage(lastDatabaseError(), qelString());
        return;
    }
    // Comes last, so a part whose deletion failed stays in the list.
    grid.removeRow(row);
}

void ProductPartsDialog::editConsignment() {
    int64_t row = -1;
    qelString key;
    // Only the key is needed here, so the part itself is not loaded.
    if (!selectedPart(u"Please select a part first", u"You must select an existing product in order to edit a part",
                      row, key))
        return;
    int consigned = 0;
    // consigned is used only when the dialog reports true; otherwise the cell keeps its old flag.
    if (!ProductConsignmentDialog::editConsignment(this, productKey, key, consigned)) return;
    grid.setCellValue(row, u"IsConsignment", qelRecordValues::writeFlag(consigned));
}
