#pragma once
// The products a combo product is made of, with their quantities: edited in
// the grid, and stored on Save as the product's whole list in one
// transaction.

#include "ui/core/qelDialog.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelButtonMenu.h"

class ProductComboItemsDialog : public qelDialog {
public:
    ProductComboItemsDialog(const qelString& productKey, const qelString& productName);
    ~ProductComboItemsDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    // Stores the grid's rows as the product's combo items; false after the
    // box that says why not.
    bool saveItems();
    int getResult() const { return result; }

    qelButtonMenu actionMenu;
    qelGridMemory grid;
    qelButton saveButton, cancelButton;

private:
    void addItem();
    void deleteItem();
    // A row for the product (its name shown), with the quantity text.
    void appendItem(const qelString& subProductId, const qelString& quantity);

    qelString productKey;
    qelString productName;
    int result = 0;
};
