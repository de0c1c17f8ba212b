#pragma once
// Promotions: enters a new one, finds and shows a stored one, limits it to a
// product or to none, and deletes one. A stored promotion is never changed
// here. The administration panel opens it in management mode.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelTextField.h"

class Promotion;

class App_PromotionDialog : public qelDialog {
public:
    App_PromotionDialog(int managementMode, const qelString& initialPromotionKey);
    ~App_PromotionDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;

    bool savePromotion();
    void showPromotion(const Promotion& promotion);
    bool showPromotionByNativeId(const qelString& nativeId);
    bool showPromotionByNumber(const qelString& number);
    void setEditable(bool editable);
    void clearForm();

    int getResult() const { return result; }

    qelLabel numberLabel, nameLabel, effectiveLabel, expirationLabel, rateLabel, productLabel;
    qelTextField numberField, nameField, rateField, productField;
    qelMaskedField effectiveField, expirationField;
    qelCheckBox percentageBox;
    qelButton newButton, selectButton, findButton, saveButton, closeButton, deleteButton, attachButton,
        detachButton;

private:
    void buildControls();
    void layOut();
    void closeWithResult(int value);
    void selectPromotion();
    void findPromotion();
    void attachToProduct();
    void deletePromotion();

    int managementMode = 1;
    qelString initialPromotionKey;
    qelString promotionUid;
    qelString productId;
    int result = 0;
};
