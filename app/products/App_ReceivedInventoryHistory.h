#pragma once
// The stored receipts, filtered by creation date, purchase order, supplier
// and product. Correcting a receipt's quantity or deleting it moves the
// product's stock and the order's received quantities by the same change, in
// one transaction, and the list shows the stored result at once.

#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridDatabase.h"

class App_ReceivedInventoryHistory : public qelTablePanel, public qelActionHandler {
public:
    App_ReceivedInventoryHistory();
    ~App_ReceivedInventoryHistory() override;

    void actionPerformed(ActionEvent*) override {}

    void refresh(const qelString& startDate, const qelString& endDate, const qelString& purchaseOrderKey,
                 const qelString& supplierKey, const qelString& productKey);
    void editItem();
    void deleteItem();

    qelGridDatabase grid;

private:
    // Reopens the grid on the filters last set.
    void reopen();
    // The names of the products the shown receipts name.
    void nameShownProducts();
};
