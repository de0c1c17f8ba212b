#pragma once
// What the fuel and the store purchase screens share: the screen date and
// its invoices (a vendor and a number each, with no header table of their
// own), the vendor list with the supplier set-up behind its button, the
// invoice number, New Invoice, Edit Invoice and the change of date. While
// an invoice is open for editing its vendor and number are locked.

#include <utility>
#include <vector>

#include "ui/core/qelDialog.h"
#include "ui/core/qelListHandler.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class GasInvoiceDialog : public qelDialog, public qelListHandler {
public:
    ~GasInvoiceDialog() override;

    void actionPerformed(ActionEvent* event) override;
    void listButtonPressed(qelComponent* component) override;

    void loadVendors();
    void loadDateInvoices();
    // The invoice chosen in the list of the date's invoices.
    void editChosenInvoice();
    void changeDate();
    int getResult() const { return result; }
    bool isEditing() const { return editing; }

    qelLabel vendorLabel, numberLabel, invoicesLabel, selectedDateLabel, invoiceDateLabel, totalLabel;
    qelTextField numberField, selectedDateField, invoiceDateField, totalField;
    qelComboBox vendorCombo, invoiceCombo;
    qelButton newInvoiceButton, editInvoiceButton, changeDateButton;
    int result = 0;

protected:
    // table: the lines' table; invoiceDateCaption as the screen shows it.
    GasInvoiceDialog(const qelString& date, const char16_t* table);
    // The date's invoices, the vendors, then a new invoice; called by the
    // member's constructor once its grid is built.
    void buildInvoiceScreen();
    // A new invoice: the member clears its lines; unlocks the vendor and
    // number.
    void startNewInvoice();
    // True when the invoice has lines; then it is shown, vendor and number
    // locked.
    bool openInvoice(const qelString& vendorKey, const qelString& invoiceNo);
    // The typed number (trimmed) and the chosen vendor, after saying which
    // one is missing.
    bool invoiceKey(qelString& vendorKey, qelString& invoiceNo);
    virtual void clearLines() = 0;
    virtual bool loadLines(const qelString& vendorKey, const qelString& invoiceNo) = 0;
    virtual void otherAction(ActionEvent*) {}
    void finish(int flag);

    qelString date;
    qelString table;
    bool editing = false;

private:
    void showDate();
    // The vendor and number of each entry of the invoice list, by index.
    std::vector<std::pair<qelString, qelString>> invoices;
};
