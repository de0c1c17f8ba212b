#pragma once
// The payments of one layaway item: taken through the payment screen, at
// most what remains, and deleted as a refund of their method given by
// someone with the refunds right. The item's stored payments total follows the sum of
// its payments; the caller learns whether anything changed.

#include "foundation/qelMoney.h"
#include "records/Layaway.h"
#include "ui/core/qelDialog.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"

class App_LayawayPanelPaymentsDialog : public qelDialog {
public:
    explicit App_LayawayPanelPaymentsDialog(const qelString& layawayItemId);
    ~App_LayawayPanelPaymentsDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void acceptPressed() override { closeWithResult(0); }
    void cancelPressed() override { closeWithResult(0); }

    void setUpPaymentsGrid();
    bool loadPayments();
    // Stores the sum of the item's payments as its payments total when it
    // moved by more than a cent.
    void updatePaymentsTotal(double sum);
    // The item's total less its payments, in cents.
    double remainingBalance() const { return qelMoney::round(layawayItem.ItemTotal - layawayItem.PaymentsTotal); }

    int getResult() const { return result; }
    int getPaymentsChanged() const { return paymentsChanged; }

    qelGridMemory paymentsGrid;
    qelButton closeButton;

private:
    void closeWithResult(int value);
    void addPayment();
    void deletePayment();

    Layaway layawayItem;
    qelString layawayItemId;
    int result = 0;
    int paymentsChanged = 0;
};
