// The product editor's record: put on the screen, read back, checked and saved.

#include <array>

#include "app/products/ProductDialog.h"
#include "app/products/ProductPictures.h"
#include "app/products/ProductStockCount.h"
#include "app/products/QuantityText.h"
#include "foundation/App_Software.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelMoney.h"
#include "foundation/qelServices.h"
#include "records/qelRecordValues.h"
#include "records/qelSameValues.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelMessageBox.h"

namespace {

using Texts = std::array<std::pair<qelString Product::*, qelTextField ProductDialog::*>, 10>;
// Pairs each text column with its field through member pointers, so showFields and readFields walk
// the same list and a pair added here is both shown and read back. The texts pass unchanged in
// both directions. The array has a fixed size, so another pair also needs the count in Texts
// raised.
const Texts& textColumns() {
    static const Texts columns = {{{&Product::Name, &ProductDialog::nameField},
                                   {&Product::Sku, &ProductDialog::skuField},
                                   {&Product::ManufacturerSku, &ProductDialog::vendorSkuField},
                                   {&Product::BinLocation, &ProductDialog::binAisleField},
                                   {&Product::Size, &ProductDialog::sizeField},
                                   {&Product::Color, &ProductDialog::colorField},
                                   {&Product::Make, &ProductDialog::makeField},
                                   {&Product::Style, &ProductDialog::styleField},
                                   {&Product::Weight, &ProductDialog::weightField},
                                   {&Product::ReleaseDate, &ProductDialog::releaseDateField}}};
    return columns;
}

// Amounts show two decimals; the inventory levels are quantities.
struct NumberColumn {
    double Product::*column;
    qelTextField ProductDialog::*field;
    bool quantity;
};
// Shared by showFields, checkNumberFields and readFields. The order matters to the user, because
// checkNumberFields stops at the first field refused. The quantity flag changes only how a value
// is written to the screen; reading back treats both sorts alike.
const std::array<NumberColumn, 10>& numberColumns() {
    static const std::array<NumberColumn, 10> columns = {
        {{&Product::VATAmount, &ProductDialog::vatAmountField, false},
         {&Product::ProductCost, &ProductDialog::costField, false},
         {&Product::Price, &ProductDialog::priceField, false},
         {&Product::WholesalePrice, &ProductDialog::wholesaleField, false},
         {&Product::ReturnPrice, &ProductDialog::returnPriceField, false},
         {&Product::CommissionRate, &ProductDialog::commissionField, false},
         {&Product::ReplacementCost, &ProductDialog::replacementCostField, false},
         {&Product::MinimumInventory, &ProductDialog::minimumField, true},
         {&Product::MaximumInventory, &ProductDialog::maximumField, true},
         {&Product::ReorderLevel, &ProductDialog::reorderField, true}}};
    return columns;
}

// Matched by index with jewelryFields and with the captions below: index 3 is StoneWeight here and
// "Stone Weight:" there. Reordering one list alone puts a caption beside another column's value.
// An entry left out would still compile and leave a null member pointer at the end, which the
// loops would then use.
const std::array<qelString Product::*, ProductDialog::JewelryFieldCount>& jewelryColumns() {
    static const std::array<qelString Product::*, ProductDialog::JewelryFieldCount> columns = {
        &Product::MetalType,         &Product::ElementType,   &Product::Shape,        &Product::StoneWeight,
        &Product::StoneColor,        &Product::Polish,        &Product::DiamondColor, &Product::DiamondQuality,
        &Product::DiamondCut,        &Product::Symmetry,      &Product::Girdle,       &Product::Cutlet,
        &Product::Flourescence,      &Product::Depth,         &Product::Crown,        &Product::Table,
        &Product::Pavilion,          &Product::UnitOfMeasure, &Product::Grainer,      &Product::CertificateType,
        &Product::CertificateNumber, &Product::Length,        &Product::Width,        &Product::Diameter};
    return columns;
}

bool jewelryEdition() { return App_Software::getInstance().isJewelry(); }

}  // namespace

const char16_t* const ProductDialog::jewelryCaptions[JewelryFieldCount] = {
    u"Metal Type:",         u"Element Type:",    u"Shape:",         u"Stone Weight:",
    u"Stone Color:",        u"Polish:",          u"Diamond Color:", u"Diamond Quality:",
    u"Diamond Cut:",        u"Symmetry:",        u"Girdle:",        u"Cutlet:",
    u"Flourescence:",       u"Depth:",           u"Crown:",         u"Table:",
    u"Pavilion:",           u"Unit of Measure:", u"Grainer:",       u"Certificate Type:",
    u"Certificate Number:", u"Length:",          u"Width:",         u"Diameter:"};

// An empty qeluid marks a product not saved yet. The record is brought up to date first, then the
// fields are filled from it, and the baseline for hasChanges is taken last. afterSave comes
// through here too, with a cleared product.
void ProductDialog::showProduct() {
    const bool saved = !product.qeluid.isEmpty();
    double counted = 0.0;
    // The counted stock replaces the loaded figure only when the count succeeds; otherwise the
    // record's own value is shown. Only the record in memory changes here.
    if (saved && countProductInventory(product.qeluid, counted)) product.CurrentInventory = counted;
    showFields();
    comboItemsButton.setEnabled(product.IsCombo ? 1 : 0);
    // The SKU can be typed for a new product, or for a saved one that has none. After that the
    // field is locked and the rename button, enabled for saved products, takes over.
    skuField.setEnabled(!saved || product.Sku.isEmpty() ? 1 : 0);
    for (qelButton* b : {&renameSkuButton, &productInventoryButton, &productPartsButton, &costDetailsButton})
        b->setEnabled(saved ? 1 : 0);
    updatePartsButtons();
    showPicture();
    // Has to follow the filling of the fields, since hasChanges compares what they hold with the
    // product as shown.
    rememberShown();
}

// readProductFromScreen writes into the member product, so a mere look at the screen goes through
// readIntoCopy and gets its result by value.
Product ProductDialog::productOnScreen() {
    return readIntoCopy(product, [this] { readProductFromScreen(); });
}

// Compares records, not field texts: what counts is the value a text reads as.
bool ProductDialog::hasChanges() { return !sameValues(productOnScreen(), shownProduct); }

void ProductDialog::showFields() {
    categories.showKey(product.CategoryID);
    departments.showKey(product.DepartmentID);
    skuTypes.showKey(product.SkuType);
    karats.showKey(product.KaratID);
    addOnSets.showKey(product.ProductAddOn);
    rentalPeriods.showKey(product.RentalDurationPeriod);
    for (const auto& [column, field] : textColumns()) (this->*field).setText(product.*column);
    for (const NumberColumn& n : numberColumns()) {
        // readFields later parses the text written here, so the format decides what comes back: an
        // amount of 12.5 is written as 12.50 and read from that.
        const double value = product.*n.column;
        (this->*n.field).setText(n.quantity ? formatQuantity(value) : qelString::fromDouble(value, 2));
    }
    for (int i = 0; i < JewelryFieldCount; ++i)
        jewelryFields[static_cast<size_t>(i)].setText(product.*jewelryColumns()[static_cast<size_t>(i)]);
    // Display only: readFields has no counterpart for this field, so the product keeps the figure
    // set before.
    currentInventoryField.setText(formatQuantity(product.CurrentInventory));
    serviceDurationField.setText(qelString::fromInt(product.ServiceDuration));
    binNumberField.setText(qelString::fromInt(product.BinNumber));
    rentalLengthSpinner.setText(qelString::fromInt(product.RentalDurationLength));
    // The jewelry edition shows this box unchecked whatever the record holds, and readFields
    // applies the same condition, so a save there writes 0.
    serializedCheck.setChecked(product.IsSerialized && !jewelryEdition() ? 1 : 0);
    comboCheck.setChecked(product.IsCombo ? 1 : 0);
    vatIncludedCheck.setChecked(product.VATIncluded ? 1 : 0);
    taxExemptCheck.setChecked(product.IsTaxExempt ? 1 : 0);
    consignmentCheck.setChecked(product.IsConsignment ? 1 : 0);
    backgroundColorField.setColor(product.BackgroundColor);
    foregroundColorField.setColor(product.ForegroundColor);
}

// The picture is looked up by NativeID, not by qeluid. An unsaved product gets an empty path,
// which also replaces the picture of the product shown before.
void ProductDialog::showPicture() {
    if (product.qeluid.isEmpty()) {
        picture.setImageFile(qelString(), 0);
        return;
    }
    picture.setImageFile(productPicturePath(product.NativeID), 0);
}

// The two kind flags are derived rather than read from a box. Both are reset first and the rental
// test comes before the service test, so at most one of them ends up as 1.
void ProductDialog::readProductFromScreen() {
    product.CategoryID = categories.selectedKey();
    product.DepartmentID = departments.selectedKey();
    product.IsServiceProduct = 0;
    product.IsRentalProduct = 0;
    if (isKind(u"Rental"))
        product.IsRentalProduct = 1;
    else if (isService())
        product.IsServiceProduct = 1;
    readFields();
}

// The counterpart of showFields: a column handled outside the shared tables has to be added to
// both, or it would be shown without being saved.
void ProductDialog::readFields() {
    product.ServiceDuration = qelRecordValues::readWhole(serviceDurationField.getText());
    // A field refused by checkNumberFields reads as 0.
    for (const NumberColumn& n : numberColumns())
        product.*n.column = qelAmountText::typedValue((this->*n.field).getText());
    for (const auto& [column, field] : textColumns()) product.*column = (this->*field).getText();
    product.SkuType = skuTypes.selectedKey();
    product.IsSerialized = serializedCheck.isChecked() && !jewelryEdition() ? 1 : 0;
    product.KaratID = karats.selectedKey();
    product.VATIncluded = vatIncludedCheck.isChecked() ? 1 : 0;
    product.IsTaxExempt = taxExemptCheck.isChecked() ? 1 : 0;
    product.IsConsignment = consignmentCheck.isChecked() ? 1 : 0;
    product.BackgroundColor = backgroundColorField.getColor();
    product.ForegroundColor = foregroundColorField.getColor();
    product.ProductAddOn = addOnSets.selectedKey();
    product.IsCombo = comboCheck.isChecked() ? 1 : 0;
    for (int i = 0; i < JewelryFieldCount; ++i)
        product.*jewelryColumns()[static_cast<size_t>(i)] = jewelryFields[static_cast<size_t>(i)].getText();
    product.BinNumber = qelRecordValues::readWhole(binNumberField.getText());
    product.RentalDurationLength = qelRecordValues::readWhole(rentalLengthSpinner.getText());
    product.RentalDurationPeriod = rentalPeriods.selectedKey();
}

// validate() stands on the left of && so that it runs for each field even after one has failed.
// With the operands swapped, the first failure would keep the later fields from being checked.
bool ProductDialog::checkRequiredFields() {
    bool ok = true;
    for (qelComponent* c : {static_cast<qelComponent*>(&nameField), static_cast<qelComponent*>(&skuField),
                            static_cast<qelComponent*>(&priceField)})
        ok = c->validate() && ok;
    // The rental edition does not require a cost; saveProduct leaves out the missing-cost question
    // under the same condition.
    if (!App_Software::getInstance().isRental()) ok = costField.validate() && ok;
    return ok;
}

// Only the acceptance matters here; the parsed value is dropped and readFields parses the texts
// again. saveProduct adds no message of its own when this returns false.
bool ProductDialog::checkNumberFields() {
    double value = 0.0;
    for (const NumberColumn& n : numberColumns())
        if (!(this->*n.field).takeAmount(value)) return false;
    return true;
}

// The missing-cost question; false when the user goes back to enter it.
bool ProductDialog::confirmCost() {
    // The question takes its wording from the label, so it names the cost as the screen does.
    const qelString cost = costLabel.getText();
    const qelString text = qelString(u"You did not specify the ") + cost +
                           u", by not setting its value, the profit report will not be able to calculate the "
                           u"profit correctly, would you like to enter the " +
                           cost + u" now?";
    // The result is the reverse of the answer: Yes means the user wants to enter the cost now, so
    // false stops the save. An answer other than Yes goes on without a cost.
    return askQuestion(text, u"Warning", qelMessageQuestionYesNo) != qelAnswerYes;
}

// The number check must come before the read, because a refused field would read as 0 and could
// pass for a missing cost. From the read onward product holds the screen values, so a later return
// leaves them in memory without storing them.
void ProductDialog::saveProduct(int close) {
    if (!checkNumberFields()) return;
    readProductFromScreen();
    if (!checkRequiredFields()) return;
    // Money is compared in whole cents, which keeps tiny differences between doubles out of the
    // decision.
    const int64_t cost = qelMoney::cents(product.ProductCost);
    // The rental edition skips the question about a missing cost and falls through to the price
    // comparison instead.
    const bool checkCost = !App_Software::getInstance().isRental();
    // A rental's fee is one rental's: the item itself may cost many of them.
    if (checkCost && cost < 1) {
        // Once the user accepts a missing cost, the price comparison is skipped and the save
        // continues with the commission rate.
        if (!confirmCost()) return;
    } else if (!isKind(u"Rental") && qelMoney::cents(product.Price) < cost) {
        // Reached with a cost of 10.00 and a price of 9.99, as 999 is less than 1000; an equal
        // price passes.
        showErrorMessage(
            qelString(u"The ") + costLabel.getText() + u" cannot be greater than the " + priceLabel.getText(),
            qelString(u"Invalid ") + costLabel.getText());
        return;
    }
    // The same conversion turns a percentage into hundredths: 70 becomes 7000 and 100 becomes
    // 10000. Exactly 100 is therefore accepted, and 100.01 gives 10001 and is refused.
    const int64_t rate = qelMoney::cents(product.CommissionRate);
    if (rate > 10000) {
        showWarningMessage(u"The Commission Rate cannot exceed 100%", qelString());
        return;
    }
    // Above 70 percent the user is asked, not refused: 70 passes silently, 70.01 gives 7001 and
    // needs a Yes.
    if (rate > 7000 &&
        askQuestion(qelString(u"The Commission Rate seems to be fairly high, are you sure you want the commission "
                              u"rate that your employees receive to be at ") +
                        qelString::fromDouble(product.CommissionRate, 2) + u" Percent?",
                    u"Confirm Commission Rate", qelMessageQuestionYesNo) != qelAnswerYes)
        return;
    qelString message;
    // On failure the editor stays open with its fields as they are, so the user can correct them
    // and save again.
    if (!product.save(message)) {
        showErrorMessage(message, qelString(u"Error saving the ") + itemWord);
        return;
    }
    afterSave(close);
}

// The baseline is renewed first, so that hasChanges measures from this save. After that there are
// three endings: close with result 1, return to the category's items in the restaurant edition, or
// empty the form for another product.
void ProductDialog::afterSave(int close) {
    rememberShown();
    if (close) {
        result = 1;
        closeWindow();
        return;
    }
    if (App_Software::getInstance().isRestaurant()) {
        // A product without a category leaves the earlier selection in place, and that category's
        // items are loaded below.
        if (!product.CategoryID.isEmpty()) {
            selectedCategoryId = product.CategoryID;
            categoryMenu.selectItem(selectedCategoryId);
        }
        loadCategoryItems(selectedCategoryId);
        cards.showCard(u"CategoryItems");
        showInfoMessage(u"Saved Successfully!", qelString());
        return;
    }
    // Going through showProduct again, rather than just emptying the fields, also resets the
    // buttons, the SKU lock, the picture and the baseline for the cleared record.
    product.clear();
    showProduct();
    showInfoMessage(u"Saved Successfully!", qelString());
}

// The leading :: is needed: inside the class the plain name finds this member, which hides the
// free function taking two arguments.
bool ProductDialog::confirmDiscardChanges() { return ::confirmDiscardChanges(this, hasChanges()); }

// Leaving this way gives result 0 even after an earlier save that kept the editor open; 1 is set
// only when a save closes it.
void ProductDialog::closeEditor() {
    if (!confirmDiscardChanges()) return;
    result = 0;
    closeWindow();
}
