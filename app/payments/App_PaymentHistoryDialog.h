#pragma once
// The stored payments of one customer and/or a range of dates; a selected
// payment is deleted for good. A card payment's transaction is first given
// back at the gateway; a payment of a settled order is never deleted. The
// delete gives the amount back to the customer's balance and recomputes
// the order's payments total, in one transaction.

#include "ui/core/qelDialog.h"
#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_PaymentHistoryDialog : public qelDialog {
public:
    App_PaymentHistoryDialog();
    ~App_PaymentHistoryDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { finish(1); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;

    void reload();
    void deleteSelected();
    int getResult() const { return result; }

    qelLabel customerLabel, fromLabel, toLabel;
    // The chosen filters, shown in boxes that take no typing.
    qelTextField customerValue, fromValue, toValue;
    qelButton customerButton, dateButton, clearButton, deleteButton, closeButton;
    qelGridDatabase grid;

private:
    void finish(int flag);
    void filterByCustomer();
    void filterByDate();
    void clearFilters();
    // Removes the payment and its effects; false after saying why.
    bool removePayment(const qelString& key, const qelString& orderId);

    qelString customerId, fromDate, toDate;
    int result = 0;
};
