#include "app/sales/App_PromotionDialog.h"

#include "app/sales/EntryForm.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelDateTime.h"
#include "records/Product.h"
#include "records/Promotion.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"

App_PromotionDialog::App_PromotionDialog(int mode, const qelString& initialKey)
    : managementMode(mode ? 1 : 0), initialPromotionKey(initialKey) {
    buildControls();
}

App_PromotionDialog::~App_PromotionDialog() = default;

void App_PromotionDialog::buildControls() {
    setTitle(u"Promotion Entry");
    setCentered(1);
    setEnterAccepts(1);
    setEscapeCancels(1);
    setLabelTexts({{&numberLabel, u"Promotion Number.:"},
                   {&nameLabel, u"Promotion Name:"},
                   {&effectiveLabel, u"Effective Date:"},
                   {&expirationLabel, u"Expiration Date:"},
                   {&rateLabel, u"Discount Rate:"},
                   {&productLabel, u"Limit to Product:"}});
    setUpFormButtons({{&newButton, u"New Promotion", u"find.gif"},
                      {&selectButton, u"Select Promotion", u"find.gif"},
                      {&findButton, u"Find Promotion#", u"find.gif"},
                      {&saveButton, u"Save", u"ok.gif"},
                      {&closeButton, u"Close", u"close.gif"},
                      {&deleteButton, u"Delete Promotion", u"delete.gif"},
                      {&attachButton, u"Attach to Product", u"select.gif"},
                      {&detachButton, u"Detach from Product", u"delete.gif"}},
                     this);
    effectiveField.setMask(u"##/##/####");
    expirationField.setMask(u"##/##/####");
    effectiveField.setText(getTodayDisplayDate());
    expirationField.setText(u"12/31/2099");
    // The product is chosen with "Attach to Product".
    productField.setEnabled(0);
}

void App_PromotionDialog::windowOpening(WindowEvent*) {
    setSize(750, managementMode ? 400 : 375);
    layOut();
    result = 0;
    promotionUid = qelString();
    percentageBox.setText(u"Discount Rate is Percentage");
    percentageBox.setChecked(1);
    if (!initialPromotionKey.isEmpty()) showPromotionByNativeId(initialPromotionKey);
    deleteButton.setEnabled(promotionUid.isEmpty() ? 0 : 1);
}

void App_PromotionDialog::layOut() {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 160, 160, 80, 80}) pane->addColumn(c);
    auto row = [pane](int height = 30) { return pane->addRow(height); };
    if (managementMode) {
        const int r = row();
        pane->add(&newButton, 1, r);
        pane->add(&selectButton, 2, r);
        pane->add(&findButton, 3, r, 2, 1);
    }
    addLabelledRow(*pane, numberLabel, numberField, 2);
    addLabelledRow(*pane, nameLabel, nameField, 4);
    int r = addLabelledRow(*pane, productLabel, productField);
    pane->add(&attachButton, 2, r);
    pane->add(&detachButton, 3, r, 2, 1);
    addLabelledRow(*pane, effectiveLabel, effectiveField);
    addLabelledRow(*pane, expirationLabel, expirationField);
    addLabelledRow(*pane, rateLabel, rateField);
    r = row();
    pane->add(&percentageBox, 1, r, 4, 1);
    row(10);
    r = row();
    if (managementMode) pane->add(&deleteButton, 1, r);
    pane->add(&saveButton, 3, r);
    pane->add(&closeButton, 4, r);
}

void App_PromotionDialog::closeWithResult(int value) {
    result = value;
    closeWindow();
}

void App_PromotionDialog::acceptPressed() { savePromotion(); }

void App_PromotionDialog::cancelPressed() { closeWithResult(0); }

void App_PromotionDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) savePromotion();
    else if (source == closeButton.getId()) closeWithResult(0);
    else if (source == deleteButton.getId()) deletePromotion();
    else if (source == newButton.getId()) clearForm();
    else if (source == selectButton.getId()) selectPromotion();
    else if (source == findButton.getId()) findPromotion();
    else if (source == attachButton.getId()) attachToProduct();
    else if (source == detachButton.getId()) {
        productId = qelString();
        productField.setText(qelString());
    }
}

bool App_PromotionDialog::savePromotion() {
    if (!promotionUid.isEmpty()) {
        showErrorMessage(u"You may not update existing Promotion", qelString());
        return false;
    }
    qelString number = numberField.getText();
    number.trim();
    if (number.isEmpty()) {
        showErrorMessage(u"You must enter the Promotion number", qelString());
        return false;
    }
    Promotion promotion;
    if (promotion.loadByPromotionNumber(number)) {
        showErrorMessage(u"The Promotion number you have entered is already in use.",
                         u"Duplicate Promotion number found");
        return false;
    }
    // A promotion without a start would never apply.
    if (effectiveField.getText().length() != 8) {
        showErrorMessage(u"Please enter the date the promotion takes effect", qelString());
        return false;
    }
    qelString effective;
    qelString expiration;
    if (!readFieldDate(*this, effectiveField.getText(), u"effective", effective) ||
        !readFieldDate(*this, expirationField.getText(), u"expiration", expiration))
        return false;
    double rate = 0.0;
    if (!rateField.takeAmount(rate)) return false;
    promotion.clear();
    promotion.PromotionNumber = number;
    promotion.PromotionName = nameField.getText();
    promotion.EffectiveDate = effective;
    promotion.ExpirationDate = expiration;
    promotion.DiscountRate = rate;
    promotion.DiscountRateIsPercentagePoint = percentageBox.isChecked() ? 1 : 0;
    promotion.ProductID = productId;
    promotion.ProductID.trim();
    qelString message;
    if (!promotion.save(message)) {
        showErrorMessage(message, qelString());
        return false;
    }
    promotionUid = promotion.getUid();
    setEditable(false);
    closeWithResult(1);
    return true;
}

void App_PromotionDialog::showPromotion(const Promotion& promotion) {
    numberField.setText(promotion.PromotionNumber);
    nameField.setText(promotion.PromotionName);
    rateField.setText(qelString::fromDouble(promotion.DiscountRate, 2));
    percentageBox.setChecked(promotion.DiscountRateIsPercentagePoint ? 1 : 0);
    effectiveField.setText(toFieldDate(promotion.EffectiveDate));
    expirationField.setText(toFieldDate(promotion.ExpirationDate));
    promotionUid = promotion.getUid();
    productId = promotion.ProductID;
    Product product;
    productField.setText(product.loadByUid(productId) ? product.Name : productId);
    setEditable(false);
}

bool App_PromotionDialog::showPromotionByNativeId(const qelString& nativeId) {
    Promotion promotion;
    if (!promotion.loadByNativeId(nativeId)) return false;
    showPromotion(promotion);
    return true;
}

bool App_PromotionDialog::showPromotionByNumber(const qelString& number) {
    Promotion promotion;
    if (!promotion.loadByPromotionNumber(number)) return false;
    showPromotion(promotion);
    return true;
}

void App_PromotionDialog::setEditable(bool editable) {
    setAllEnabled({&numberField, &nameField, &effectiveField, &expirationField, &rateField, &percentageBox}, editable);
    deleteButton.setEnabled(promotionUid.isEmpty() ? 0 : 1);
}

void App_PromotionDialog::clearForm() {
    for (qelTextField* f : {&numberField, &nameField, &rateField, &productField}) f->setText(qelString());
    effectiveField.setText(qelString());
    expirationField.setText(qelString());
    percentageBox.setChecked(1);
    initialPromotionKey = promotionUid = productId = qelString();
    setEditable(true);
}

void App_PromotionDialog::selectPromotion() {
    RecordSelector selector;
    qelString number, name;
    if (!selector.selectPromotion(this, number, name, qelString())) return;
    if (!showPromotionByNumber(number)) showErrorMessage(u"Not found!", u"Promotion Number not found");
}

void App_PromotionDialog::findPromotion() {
    qelString number;
    if (!askString(this, u"Promotion Number", number, 0, u"Promotion Number")) return;
    number.trim();
    if (number.isEmpty()) {
        showErrorMessage(u"Invalid promotion number", qelString());
        return;
    }
    if (!showPromotionByNumber(number)) showErrorMessage(u"Not found!", u"Promotion not found");
}

void App_PromotionDialog::attachToProduct() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectProduct(this, id, name, 0, 0)) return;
    productId = id;
    productField.setText(name);
}

void App_PromotionDialog::deletePromotion() {
    if (promotionUid.isEmpty()) return;
    if (askQuestion(u"Are you sure you want to delete this promotion from the system?", u"Confirm Deletion", 5) != 1)
        return;
    if (Promotion::remove(promotionUid)) clearForm();
    else showErrorMessage(u"Error deleting this promotion", qelString());
}
