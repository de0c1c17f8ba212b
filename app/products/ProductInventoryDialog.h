#pragma once
// The stock receipts of one saved product, by supplier: added, changed and
// deleted, the product's stock moving with each by the same quantity.

#include "app/products/ProductItemsDialog.h"

class ProductInventory;

class ProductInventoryDialog : public ProductItemsDialog {
public:
    explicit ProductInventoryDialog(const qelString& productKey);
    ~ProductInventoryDialog() override;

    void windowOpening(WindowEvent* event) override;

protected:
    void addItem() override;
    void editItem() override;
    void deleteItem() override;

private:
    void loadRows();
    void showReceipt(int64_t row, const ProductInventory& receipt);
    // The form over this dialog; false when cancelled.
    bool runForm(qelString& supplier, qelString& quantity, qelString& cost);
};
