#pragma once
// Adds and edits the suppliers (and carriers, in the cellular edition). In
// picking mode its Save/Select saves the supplier and closes with it, for the
// screens that need a supplier made on the spot.

#include <array>

#include "app/products/StoredKeyList.h"
#include "records/CustomerNote.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelTextField.h"

class SupplierDialog : public qelDialog {
public:
    explicit SupplierDialog(int picking);
    ~SupplierDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    // The supplier saved or found last; false when there is none.
    bool getSavedSupplier(qelString& id, qelString& name) const;
    // close 1: Save and Close (Save/Select); 0: Save, then the form is emptied.
    void save(int close);
    // True when the form may be left: no name typed, or the user agrees.
    bool confirmDiscard();
    void cancel();
    int getResult() const { return result; }

    qelButton findButton, saveButton, saveCloseButton, closeButton;
    std::array<qelLabel, 9> labels;
    qelTextField nameField, contactNameField, emailField, address1Field, address2Field, websiteField, accountField;
    qelMaskedField telephoneField;
    qelComboBox paymentTermList;

    qelString savedSupplierId;
    qelString savedSupplierName;

private:
    void loadTelephoneMask();
    void showRecord();
    void readForm();
    void findSupplier();

    int picking;
    Supplier record;
    StoredKeyList paymentTerms{paymentTermList};
    int result = 0;
};
