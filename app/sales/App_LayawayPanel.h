#pragma once
// Layaway: the operator picks a customer, searches the catalogue, places a
// product on layaway with a quantity, sees the customer's layaway items with
// their totals and payments, deletes an item nothing was paid on, opens the
// payments of an item, hands a paid-up item over to the customer as a sale
// and keeps the customer's note. Items are taxed as a sale of the product.

#include "app/sales/SelectedCustomerPanel.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridCache.h"
#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextArea.h"
#include "ui/widgets/qelTextField.h"

class App_LayawayPanel : public qelTablePanel,
                         public qelActionHandler,
                         public qelDataChangeHandler,
                         public qelSelectionHandler {
public:
    App_LayawayPanel();
    ~App_LayawayPanel() override;

    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    void selectionChanged(SelectionEvent*) override {}

    bool refreshLayawayItems();
    void searchProducts();
    // Shows the customer with that key and its layaway items; false when it
    // is not found or is the walk-in customer.
    bool showCustomer(const qelString& id);
    const qelString& getCustomerId() const { return customerId; }

    qelGridCache resultsGrid;
    qelGridDatabase itemsGrid;
    SelectedCustomerPanel customerPanel;
    qelTablePanel searchPanel, resultsPanel;
    qelLabel noteLabel, itemLabel;
    qelTextArea noteArea;
    qelTextField skuField, productNameField;
    qelCheckBox servicesBox, merchandiseBox, rentalBox;
    qelButton findButton, saveNoteButton, findCustomerButton;

private:
    void buildControls();
    void buildGrids();
    void layOut();
    void findCustomer();
    void placeOnLayaway();
    void deleteItem();
    // The paid-up item given to the customer as a sale, once.
    void handOverItem();
    void showItemPayments();
    void saveNote();
    void focusSku() { skuField.requestFocus(); }

    qelString customerId;
    int minimumSearchLength = 2;
};
