#pragma once
// The cost components of one saved product (the ingredients of a menu item
// in the restaurant edition): description, quantity, unit and cost, each
// entered in a small generated form.

#include <utility>
#include <vector>

#include "app/products/ProductItemsDialog.h"

class ProductCosting;

class ProductCostingDialog : public ProductItemsDialog {
public:
    explicit ProductCostingDialog(const qelString& productKey);
    ~ProductCostingDialog() override;

    void windowOpening(WindowEvent* event) override;
    // The form over this dialog, filled from the record; on OK the record
    // takes the four values and the answer is true.
    bool editIngredient(ProductCosting& record);

    // The units: the stored code and the text shown; the first one is empty.
    std::vector<std::pair<qelString, qelString>> measurementUnits;

protected:
    void addItem() override;
    void editItem() override;
    void deleteItem() override;

private:
    void showComponent(int64_t row, const ProductCosting& record);
};
