#pragma once
// The owner of goods held on consignment, for a whole product or for one of
// its serial-numbered parts. editConsignment loads the consignment, lets the
// user change it and stores it together with the product's or the part's
// consignment flag, in one transaction.

#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class ProductConsignmentDialog : public qelStandardDialog {
public:
    ProductConsignmentDialog();
    ~ProductConsignmentDialog() override;

    // partId: the ProductPart's key, or empty for the whole product. True
    // when a consignment was stored or deleted; consigned then holds the
    // state chosen.
    static bool editConsignment(qelComponent* parent, const qelString& productId, const qelString& partId,
                                int& consigned);

    int consigned = 0;
    qelString ownerName;
    qelString ownerIdentification;
    double minimumSellingPrice = 0.0;

    qelCheckBox consignmentCheck;
    qelLabel ownerNameLabel, ownerIdLabel, priceLabel;
    qelTextField ownerNameField, ownerIdField;
    qelMaskedField priceField;

protected:
    void buildForm() override;
    int acceptInput() override;
};
