#pragma once
// The companion lists with the buttons Add Item, Edit Item and Delete Item
// (the receipts and the cost components of a product).

#include "app/products/ProductCompanionDialog.h"

class ProductItemsDialog : public ProductCompanionDialog {
public:
    explicit ProductItemsDialog(const qelString& productKey);
    ~ProductItemsDialog() override;

    qelButton addButton, editButton, deleteButton;

protected:
    // The frame with the three buttons, 120 wide.
    void layOutItems(const char16_t* title);
    void companionAction(int64_t sourceId) override;
    virtual void addItem() = 0;
    virtual void editItem() = 0;
    virtual void deleteItem() = 0;
};
