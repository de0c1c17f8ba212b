#pragma once
// The serial-numbered units of one saved product: listed, added, renamed
// (the new serial number carried into the product's order lines and
// fulfilment rows in one transaction), deleted, and put on consignment.
// A deleted unit is only marked inactive: the sales, returns and fulfilment
// rows that name it always stay.

#include "app/products/ProductCompanionDialog.h"

class ProductPart;

class ProductPartsDialog : public ProductCompanionDialog {
public:
    explicit ProductPartsDialog(const qelString& productKey);
    ~ProductPartsDialog() override;

    void windowOpening(WindowEvent* event) override;

    qelButton addButton, editButton, deleteButton, consignmentButton;

protected:
    void companionAction(int64_t sourceId) override;

private:
    void loadRows();
    void addPart();
    void editPart();
    void deletePart();
    void editConsignment();
    // The selected row and its key; false after the box that says why not.
    bool selectedPart(const char16_t* noneText, const char16_t* noProductText, int64_t& row, qelString& key);
    // As selectedPart, and the unit loaded from the database.
    bool loadSelectedPart(const char16_t* noneText, const char16_t* noProductText, int64_t& row, ProductPart& part);
    bool renameInSales(const qelString& oldSerial, const qelString& newSerial, qelString& message);
};
