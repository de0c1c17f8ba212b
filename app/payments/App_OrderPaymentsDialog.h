#pragma once
// Splits the amount due of a sale over several tenders: one grid row per
// active payment method with what it tendered, the totals due, paid and
// remaining, and the payment dialog for a row on a double click. Each row
// carries its whole tender, a card's gateway answer included; a card that
// was charged and a tender the sale came with keep their rows, and a
// further tender by that method gets a row of its own. Clearing a card charged here first gives its money back at the
// gateway; a stored card goes back when the sale's change is saved.

#include <vector>

#include "records/PaymentEntry.h"
#include "records/PaymentMethod.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"

class App_OrderPaymentsDialog : public qelDialog, public qelMouseHandler, public qelDataChangeHandler {
public:
    App_OrderPaymentsDialog(double totalDue, const std::vector<PaymentEntry>& payments, bool mustPayInFull);
    ~App_OrderPaymentsDialog() override;

    void windowOpening(WindowEvent* event) override;
    // Enter does not save.
    void acceptPressed() override {}
    void cancelPressed() override { cancel(); }
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    // Updates the labels; remaining gets what is left to pay.
    void recomputeTotals(double& remaining);
    bool save();
    // Gives back the cards charged here, then closes; a card the gateway
    // does not give back keeps the dialog open.
    void cancel();
    // Takes a tender for the row with the payment dialog.
    void enterTender(int64_t row);
    void clearTender(int64_t row);

    // The dialog gives a return's money back instead of taking it: the rows
    // of firstType come first, a card goes back only to the charge given
    // (through the gateway), and a gift certificate row puts the money onto
    // a new certificate of the customer's.
    void setRefund(const qelString& firstType, const PaymentEntry* paidByCard, const qelString& customerId);

    int getResult() const { return result; }
    // After Save one entry per row, in grid order; empty after Cancel.
    const std::vector<PaymentEntry>& getPayments() const { return payments; }

    qelLabel dueCaption, paidCaption, remainingCaption, dueValue, paidValue, remainingValue;
    qelGridMemory grid;
    qelButton saveButton, cancelButton, clearButton;

private:
    void addColumns();
    void loadPaymentMethods();
    // A new row for a method; returns it.
    int64_t addMethodRow(const qelString& methodId, const qelString& type, const qelString& name);
    void applyEntries();
    // The row the tender goes to: the first empty row of its type, else a
    // new row of its own.
    int64_t rowForTender(const PaymentEntry& tender);
    void showTender(int64_t row);
    // The method's name, marked on a card saved without the gateway.
    void showName(int64_t row);
    qelString cell(int64_t row, const char16_t* column);
    bool rowIsEmpty(int64_t row);
    // Gives a charged card back at the gateway; true when it may leave.
    bool cardGivenBack(const PaymentEntry& tender);
    // The refund's tender for the row, the whole of what is left after a
    // question: a card as its charge given back at the gateway.
    bool takeRefund(const qelString& type, const qelString& name, double remaining, PaymentEntry& taken);
    bool offeredForRefund(const PaymentMethod& method) const;
    // The money onto a new gift certificate of that value, issued on the
    // certificate screen; its number (the part the record keeps) becomes
    // the tender's reference.
    bool refundOntoCertificate(double amount, PaymentEntry& taken);
    // Money that went out here already (a card given back, a certificate
    // issued) cannot be taken back: said, and true, when the tender holds it.
    bool givenOutAlready(const PaymentEntry& tender);

    double totalDue = 0.0;
    double totalPaid = 0.0;
    bool mustPayInFull = false;
    std::vector<PaymentEntry> payments;
    // The tender of each grid row, and whether its card was charged while
    // this dialog was open (a cancel gives that money back).
    std::vector<PaymentEntry> tenders;
    std::vector<char> chargedHere;
    // Whether the row's tender came with the sale (saved with it, most
    // often): another tender by its method takes a row of its own.
    std::vector<char> given;
    std::vector<qelString> methodNames;
    bool refunding = false;
    qelString refundFirstType;
    bool hasChargedCard = false;
    PaymentEntry chargedCard;
    qelString refundCustomerId;
    int result = 0;
};
