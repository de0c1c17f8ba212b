#pragma once
// "Product Modifiers": the cashier picks stored modifiers by category and
// types custom ones for one order line; OK hands back the chosen modifiers,
// in order, as names and price texts.

#include <vector>

#include "app/sales/SaleScreens.h"
#include "foundation/qelProperty.h"
#include "ui/core/qelDialog.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelButtonGrid.h"
#include "ui/widgets/qelButtonMenu.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelTextField.h"

class App_ModifierSelectionDialog : public qelDialog {
public:
    App_ModifierSelectionDialog();
    ~App_ModifierSelectionDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;

    void loadCategories();
    void loadModifiers(const qelString& categoryId, const qelString& categoryName);
    void addCustomModifier();
    void acceptSelection();
    void cancel();

    // A price a cashier may give a modifier: a number of at least 0 with
    // at most two decimals.
    static bool isValidPrice(const qelString& text);

    qelButtonMenu categoryMenu;
    qelButtonGrid availableGrid;
    qelGridMemory selectedGrid;
    qelLabel customHeading, nameLabel, priceLabel;
    qelTextField customNameField;
    qelMaskedField customPriceField;
    qelButton addCustomButton, okButton, cancelButton;
    int result = 0;
    std::vector<qelProperty> resultList;

private:
    void addSelectedRow(const qelString& name, const qelString& price, int editable);
};

// The sale screen's modifier choice: runs the dialog over parent; true with
// the chosen modifiers when the cashier accepted.
bool chooseModifiers(qelComponent* parent, std::vector<SaleScreens::Choice>& chosen);
