#pragma once
// Books goods that arrive into stock: against the lines of a purchase order
// found by its number, or item by item without an order. Each receipt is
// stored at once, and moves the product's stock and the order line's
// received quantity by exactly its quantity, in one transaction.

#include "ui/core/qelDialog.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class Product;

class App_ReceivedInventoryDialog : public qelDialog {
public:
    App_ReceivedInventoryDialog();
    ~App_ReceivedInventoryDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    void receivePoItem();
    void receiveNonPoItem();
    void accept();
    void cancel();
    int getResult() const { return result; }

    const qelString& getSupplierKey() const { return supplierKey; }
    const qelString& getOrderKey() const { return orderKey; }

    qelTablePanel supplierPanel;
    qelLabel supplierLabel, invoiceLabel, dateLabel;
    qelTextField supplierField, invoiceField, dateField;
    qelGridMemory grid;
    qelButton orderButton, noOrderButton, receivePoButton, receiveNonPoButton, doneButton;

private:
    void buildScreen();
    void openOrder();
    void startWithoutOrder();
    void showShipment();
    // The invoice number (asked once per shipment) and the shipment date
    // from the date dialog; false after the message when no number was given.
    bool askShipment();
    // The shipment's invoice number, and its date from the date dialog.
    void startShipment(const qelString& invoice);
    // The supplier of a shipment without an order: found by name or saved on the spot.
    bool askSupplier();
    // The quantity and cost of one receipt; false when cancelled or refused.
    bool askQuantityAndCost(qelString& quantity, double& amount, const qelString& costText, double& cost);
    bool mapRow(int64_t row, qelString& productId);
    // A product for a SKU that none has: its category is asked.
    bool createProduct(const qelString& sku, const qelString& name, Product& product);
    bool storeReceipt(const qelString& productId, double quantity, double cost, const qelString& lineKey);

    qelString supplierKey;
    qelString invoiceNumber;
    qelString orderKey;
    qelString shipmentDate;
    int result = 0;
};
