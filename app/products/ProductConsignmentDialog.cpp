/*
 * Runs the consignment form and writes its outcome to two places that must agree: the Consignment
 * record and the IsConsignment flag of the product or part. editConsignment loads the record,
 * copies it into the dialog's public members and shows the dialog; buildForm moves those members
 * into the controls and acceptInput moves them back. After OK, the record and the flag are written
 * between begun and commit, with one ok and one message carried through the steps.
 */
#include "app/products/ProductConsignmentDialog.h"

#include "records/LastDatabaseError.h"
#include "records/Consignment.h"
#include "records/ProductPart.h"
#include "records/RecordTransaction.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordValues.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

// The consignment flag of the part, or of the product without a part.
bool writeFlag(const qelString& productId, const qelString& partId, int consigned, qelString& message) {
    const std::vector<FieldValue> values = {{u"IsConsignment", qelRecordValues::writeFlag(consigned)}};
    // Filled by update but not read here; success is judged by the returned bool.
    qelString number;
    if (!partId.isEmpty()) return qelRecordStore::update(ProductPart::tableName(), partId, values, number, message);
    return qelRecordStore::update(u"Product", productId, values, number, message);
}

// Gives the bool-only remove the same message output as the other steps, so that editConsignment
// can report a failure in one place. The database error is read right after the failed call.
bool removeConsignment(const qelString& key, qelString& message) {
    if (Consignment::remove(key)) return true;
    message = lastDatabaseError();
    return false;
}

}  // namespace

ProductConsignmentDialog::ProductConsignmentDialog() { redirectEnterAndEscape(); }

ProductConsignmentDialog::~ProductConsignmentDialog() = default;

void ProductConsignmentDialog::buildForm() {
    setSize(500, 240);
    layOut(20, 10, 20, 10, {200, fill, 80, 80}, {25, 25, 25, 25, 15, 25});
    consignmentCheck.setText(u"Consignment");
    ownerNameLabel.setText(u"Owner Name:");
    ownerIdLabel.setText(u"Owner Identification:");
    priceLabel.setText(u"Minimum Selling Price:");
    priceField.setNumeric(2);
    place(consignmentCheck, 1, 0, 3);
    place(ownerNameLabel, 0, 1);
    place(ownerNameField, 1, 1, 3);
    place(ownerIdLabel, 0, 2);
    place(ownerIdField, 1, 2, 3);
    place(priceLabel, 0, 3);
    place(priceField, 1, 3);
    place(okButton, 2, 5);
    place(cancelButton, 3, 5);
    // The members must be set before the form is built, because this is where they reach the
    // controls.
    consignmentCheck.setChecked(consigned ? 1 : 0);
    ownerNameField.setText(ownerName);
    ownerIdField.setText(ownerIdentification);
    priceField.setText(qelString::fromDouble(minimumSellingPrice, 2));
}

// Returns 1 to accept and 0 to refuse. The price must be readable even with the box unticked,
// while an empty owner name is refused only with the box ticked. The members may already be
// overwritten on a refusal, which is why editConsignment reads them after result 1 only.
int ProductConsignmentDialog::acceptInput() {
    consigned = consignmentCheck.isChecked();
    ownerName = ownerNameField.getText();
    ownerIdentification = ownerIdField.getText();
    if (!priceField.takeAmount(minimumSellingPrice)) return 0;
    if (consigned && ownerName.isEmpty()) {
        showErrorMessage(u"Please enter the owner name", qelString());
        return 0;
    }
    return 1;
}

bool ProductConsignmentDialog::editConsignment(qelComponent* parent, const qelString& productId,
                                               const qelString& partId, int& consigned) {
    ProductPart part;
    if (!partId.isEmpty() && !part.loadByUid(partId)) {
        ::showErrorMessage(parent, u"Error retrieving the selected part record from the database", qelString());
        return false;
    }
    Consignment consignment;
    // For a whole product, part stays as constructed, and its SerialNumber is what a saved
    // consignment receives further down.
    const bool exists = partId.isEmpty()
                            ? consignment.loadByProductId(productId)
                            : consignment.loadByProductIdAndSerialNumber(part.ProductID, part.SerialNumber);
    ProductConsignmentDialog dialog;
    dialog.setTitle(partId.isEmpty() ? u"Product Consignment Detail" : u"Part Consignment Detail");
    dialog.consigned = exists ? 1 : 0;
    dialog.ownerName = consignment.OwnerName;
    dialog.ownerIdentification = consignment.OwnerIdentification;
    dialog.minimumSellingPrice = consignment.MinimumSellingPrice;
    dialog.showModal(parent);
    if (dialog.getResult() != 1) return false;
    // Not consigned before and not now: there is nothing to save or delete, so no transaction is
    // started. Unticking an existing consignment passes this test and reaches the delete branch.
    if (!dialog.consigned && !exists) return false;

    qelString message;
    RecordTransaction transaction;
    bool ok = transaction.begun(message);
    if (ok && dialog.consigned) {
        consignment.ProductID = productId;
        consignment.SerialNumber = part.SerialNumber;
        consignment.OwnerName = dialog.ownerName;
        consignment.OwnerIdentification = dialog.ownerIdentification;
        consignment.MinimumSellingPrice = dialog.minimumSellingPrice;
        ok = consignment.save(message);
    } else if (ok) {
        ok = removeConsignment(consignment.getUid(), message);
    }
    // The chain stops at the first failure, so commit is reached only when both the record and the
    // flag were written.
    ok = ok && writeFlag(productId, partId, dialog.consigned, message) && transaction.commit(message);
    if (!ok) {
        if (!message.isEmpty()) ::showErrorMessage(parent, message, qelString());
        return false;
    }
    // The caller's variable changes only after a successful commit; with a false result it keeps
    // its old value.
    consigned = dialog.consigned;
    return true;
}
