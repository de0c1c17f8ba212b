// What the sale screen does when its controls report: the buttons, the
// entry fields, the restaurant menu, the action buttons, changes of the
// cart and double clicks on the cart and the history grids.

#include "app/sales/App_SaleDialog.h"

#include "app/sales/SalePayments.h"
#include "app/sales/SaleScreens.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/SearchDialog.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/Customer.h"
#include "records/EmployeePermissions.h"
#include "records/OrderDetail.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "records/Promotion.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/ChangeEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

constexpr int yes = 1;
constexpr int yesNo = 5;
const int notPassword = 0;

const char16_t* const nothingSelected = u"Nothing selected.";

}  // namespace

// The pointer to member lets one check serve any right. A user without a permissions record is
// refused like one who lacks the right, and the box is shown here, so a caller only has to return
// on false.
bool App_SaleDialog::hasRight(int EmployeePermissions::*right) {
    EmployeePermissions* rights = getCurrentUserPermissions();
    if (rights && (*rights).*right) return true;
    showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
    return false;
}

// --- the three handlers ---

void App_SaleDialog::dataChanged(ChangeEvent* event) {
    // Changes reported by any other control neither mark the sale as modified nor touch the
    // balance.
    if (event->getSourceId() != cart.getId()) return;
    modified = 1;
    updateBalanceDisplay();
}

void App_SaleDialog::mouseEvent(MouseEvent* event) {
    // A button value below 2, or a sale that is not editable, ends the handler before it looks at
    // the source, so neither a price change nor an add from the history can start on a locked
    // sale.
    if (event->button < 2 || !editable) return;
    if (event->getSourceId() == cart.getId()) changeItemPrice();
    else if (event->getSourceId() == serviceHistoryGrid.getId()) addFromHistory(serviceHistoryGrid);
    else if (event->getSourceId() == productHistoryGrid.getId()) addFromHistory(productHistoryGrid);
}

// Adds one unit of the product in the grid's selected row. The product is read again by its key,
// so the line is made from the stored record; the name in the row serves only for the question.
void App_SaleDialog::addFromHistory(qelGridMemory& grid) {
    if (grid.getSelectedRow() < 0) return;
    qelString productId, name;
    grid.getSelectedRowCellValue(u"ProductID", productId);
    grid.getSelectedRowCellValue(u"Name", name);
    Product item;
    // The load has to come first: CategoryID means nothing on a product that was not read.
    // Products of the system category are passed over without a message.
    if (!item.loadByUid(productId) || item.CategoryID.equalsNoCase(systemCategoryId)) return;
    if (askQuestion(qelString(u"Add the item [ ") + name + u" ] to the cart?", u"Confirm adding of item", yesNo) ==
        yes)
        addItem(item, qelString(), 1);
}

void App_SaleDialog::actionPerformed(ActionEvent* event) {
    // The action buttons share one source id, their grid's, and are told apart by command id.
    // Other controls are recognised by their own source id.
    if (event->getSourceId() == actionGrid.getId()) dispatchCommand(event->getCommandId());
    else dispatchSource(event);
}

// A branch that falls out of the chain ends at focusSku, ready for the next scan. A branch that
// returns early either did nothing because the sale is locked or leaves the focus to the code it
// called. False means that no control matched.
bool App_SaleDialog::dispatchSource(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    RecordSelector selector;
    qelString id, name;
    if (source == walkInCustomerButton.getId()) {
        if (!editable) return true;
        getApplication().getWalkInCustomerId(customerId);
        selectCustomer(customerId);
    } else if (source == newCustomerButton.getId()) {
        if (!editable) return true;
        Customer fresh;
        if (RecordSelector::quickAddCustomer(this, fresh)) setCustomer(fresh.getUid());
    } else if (source == findCustomerButton.getId()) {
        if (!editable) return true;
        if (selector.selectCustomer(this, id, name, 1, 0, 1, 0)) setCustomer(id);
    } else if (source == customerNoteButton.getId()) {
        editCustomerAlertNote();
    } else if (source == noteHistoryButton.getId()) {
        showNoteHistory();
    } else if (source == infoButton1.getId()) {
        editOrderInfo(infoLabel1, infoButton1);
    } else if (source == infoButton2.getId()) {
        editOrderInfo(infoLabel2, infoButton2);
    } else if (source == infoButton3.getId()) {
        editOrderInfo(infoLabel3, infoButton3);
    } else if (source == productGrid.getId()) {
        if (editable) menuButtonPressed(event->commandText);
    } else if (source == skuField.getId()) {
        // Returns before the common focusSku because the entry places the focus itself. The name
        // entry depends on this: after a failed search its focus stays in the name field.
        if (editable) enterSku();
        return true;
    } else if (source == nameField.getId()) {
        if (editable) enterName();
        return true;
    } else if (source == findProductButton.getId()) {
        if (editable) findProductOrService(false);
    } else if (source == findServiceButton.getId()) {
        if (editable) findProductOrService(true);
    } else if (source == sellGiftCertificateButton.getId()) {
        sellGiftCertificate();
    } else if (source == holdSaleButton.getId()) {
        // Holding a sale is the save command under another button. That command may have closed
        // the screen, so the focus is left to it.
        dispatchCommand(SaveCommand);
        return true;
    } else {
        return false;
    }
    focusSku();
    return true;
}

void App_SaleDialog::showNoteHistory() {
    if (!customerTakesNotes()) return;
    if (SaleScreens* screens = getSaleScreens()) screens->showCustomerNotes(this, customerId);
    else showInfoMessage(u"The customer notes screen is not part of this build", u"Note History");
}

// What the key means depends on the button's type: a product's key, a category's key, or nothing
// of use for the way back. A product is loaded only to get its SKU, and the item then goes in by
// addItemBySku. A button of another type does nothing.
void App_SaleDialog::menuButtonPressed(const qelString& key) {
    const qelString type = productGrid.getItemProperty(key, u"ButtonType");
    if (type.equalsNoCaseCStr(u"Product")) {
        Product item;
        if (item.loadByUid(key)) addItemBySku(item.Sku, qelString(), 1);
        else showErrorMessage(u"Error retrieving the selected product information", u"Database Error");
    } else if (type.equalsNoCaseCStr(u"Category")) {
        qelString caption, picture;
        qelColor background, foreground;
        productGrid.getItem(key, caption, picture, background, foreground);
        showCategoryProducts(key, caption);
    } else if (type.equalsNoCaseCStr(u"BackToCategory")) {
        reloadCategories();
    }
}

// Runs a SKU entry between holdEntryFields and showEntryFields. The two must stay paired on every
// path, or the hold count never returns to zero and later texts are set without being drawn. A
// search the cashier cancelled ends without the "not found" box.
void App_SaleDialog::enterSku() {
    int cancelled = 0;
    holdEntryFields();
    if (findProductBySkuOrName(this, skuField.getText(), qelString(), product, cancelled)) {
        setEntryText(skuField, product.Sku);
        setEntryText(nameField, product.Name);
        addItem(product, qelString(), 1);
    } else if (!cancelled) {
        showErrorMessage(u"No matching SKU found", qelString());
    }
    showEntryFields();
    focusSku();
}

void App_SaleDialog::enterName() {
    int cancelled = 0;
    holdEntryFields();
    // The same search as for a SKU, with the name as the key and the SKU left empty. The match
    // lands in the screen's product member, which then fills both fields.
    if (findProductBySkuOrName(this, qelString(), nameField.getText(), product, cancelled)) {
        setEntryText(skuField, product.Sku);
        setEntryText(nameField, product.Name);
        addItem(product, qelString(), 1);
        showEntryFields();
        focusSku();
    } else {
        if (!cancelled) showErrorMessage(u"No matching product found", qelString());
        showEntryFields();
        // The cashier stays in the name field to correct the text; the focus is requested only
        // while the window has a peer.
        if (getPeer()) nameField.requestFocus();
    }
}

void App_SaleDialog::holdEntryFields() {
    // Holds nest, and only the outermost one records the texts on display. Recording again in an
    // inner hold would take a text that was set but not drawn for the one shown, and the field
    // would never be repainted.
    if (entryHolds++ > 0) return;
    skuShown = skuField.getText();
    nameShown = nameField.getText();
}

void App_SaleDialog::setEntryText(qelTextField& field, const qelString& text) {
    if (entryHolds == 0) {
        field.setText(text);
        return;
    }
    // The former painting state is put back rather than a plain 1, so a field whose painting was
    // already off stays that way.
    const int painting = field.paintEnabled;
    field.paintEnabled = 0;
    field.setText(text);
    field.paintEnabled = painting;
}

void App_SaleDialog::drawHeldEntryFields() {
    if (entryHolds == 0) return;
    // The remembered text moves along with each repaint, so a text is drawn once. If the field
    // showed A1 and now holds B2, a question that opens draws B2 and remembers it; the end of the
    // entry then finds no difference and draws nothing.
    if (!(skuField.getText() == skuShown)) {
        skuShown = skuField.getText();
        skuField.repaint();
    }
    if (!(nameField.getText() == nameShown)) {
        nameShown = nameField.getText();
        nameField.repaint();
    }
}

void App_SaleDialog::showEntryFields() {
    // Draws before the count goes down, since drawHeldEntryFields does nothing once the count is
    // zero.
    drawHeldEntryFields();
    if (entryHolds > 0) --entryHolds;
}

// With no entry under way the hold count is zero and this does nothing.
void App_SaleDialog::modalChildOpening() { drawHeldEntryFields(); }

void App_SaleDialog::findProductOrService(bool service) {
    RecordSelector selector;
    qelString id, name;
    // Both selectors answer 0 when nothing was chosen, which ends the search without a message.
    const int chosen = service ? selector.selectService(this, id, name) : selector.selectProduct(this, id, name, 0, 0);
    if (!chosen) return;
    Product item;
    if (item.loadByUid(id)) addItem(item, qelString(), 1);
    else
        showErrorMessage(service ? u"Error retrieving the selected service information"
                                 : u"Error retrieving the selected product information",
                         qelString());
}

// --- the action buttons ---

void App_SaleDialog::dispatchCommand(int64_t command) {
    // A case that ends in break goes on to focusSku below; one that returns has closed the screen
    // or leaves the focus to the operation it ran. A new command that can close the screen should
    // return.
    switch (command) {
        case CreditEmployeeCommand: creditToEmployee(); break;
        case AddModifierCommand:
            if (editable) addModifier();
            break;
        case DiscountItemCommand:
            if (editable) discountItem();
            break;
        case DiscountOrderCommand:
            if (editable) discountOrder();
            break;
        case PromotionCommand:
            if (editable) applyPromotion();
            break;
        case ReturnItemCommand:
            if (editable) returnItemCommand();
            break;
        case SellGiftCertificateCommand: sellGiftCertificate(); break;
        case SurchargeCommand:
            if (editable) addSurcharge();
            break;
        case ServicedByCommand:
            if (editable) servicedBy();
            break;
        case SaveCommand:
            // The screen closes only when the save succeeded; after a failure it stays open with
            // its sale, ready for the next entry.
            if (saveAndOfferReceipt(false)) closeWithResult(1);
            else focusSku();
            return;
        case PayCommand:
            if (editable) pay();
            return;
        case SettleCommand:
            // Only an order that already has a key can be settled here; without one the command
            // ends before any save.
            if (!order.getUid().isEmpty() && saveAndOfferReceipt(true)) closeWithResult(0);
            return;
        case VoidCommand: voidCommand(); break;
        case PrintCommand:
            // The receipt is read from the database by the order's key, so a sale needs to be
            // stored first, and changes made since the last save are not on it.
            if (order.getUid().isEmpty()) showErrorMessage(u"Please save the sale first", qelString());
            else printReceipt(this, order.getUid());
            break;
        case ExitCommand: closeWithResult(0); return;
        default: return;
    }
    focusSku();
}

// An empty addOnMessage means that the command accepts add-on rows too, as applyPromotion does.
// The index returned fits both cart.changeLine and cart.getLines.
int App_SaleDialog::selectedItemLine(const qelString& addOnMessage, const qelString& noneMessage) {
    const int i = cart.getSelectedIndex();
    if (i < 0) {
        showErrorMessage(noneMessage.isEmpty() ? qelString(u"Please select an item first!") : noneMessage,
                         nothingSelected);
        return -1;
    }
    if (!addOnMessage.isEmpty() && cart.isAddOnLine(i)) {
        showErrorMessage(addOnMessage, nothingSelected);
        return -1;
    }
    return i;
}

void App_SaleDialog::creditToEmployee() {
    // On a locked sale the credit can still be corrected, but only by an administrator.
    if (!editable && !currentUserIsAdministrator()) return;
    const qelString message = u"Please select a item you wish to credit to an employee";
    const int i = selectedItemLine(message, message);
    if (i < 0) return;
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectEmployee(this, id, name)) return;
    // One change serves both paths below: an editable sale takes it in the cart and stores it with
    // the next save, while a locked sale has it written to the database first.
    auto credit = [&](OrderDetail& line, OrderDetailAddOn*) {
        line.setEmployee(id, name);
        return true;
    };
    if (editable) {
        cart.changeLine(i, credit);
        return;
    }
    // A line without a key has no stored row to update.
    const qelString lineId = cart.getLines()[static_cast<size_t>(i)].line().getUid();
    if (lineId.isEmpty()) return;
    qelString error;
    // The keys are bound as parameters and only the table and column names are built into the
    // text. The cart follows after the update succeeded, so a failed write leaves the screen
    // showing what is stored.
    if (qelRecordStore::execute(u"UPDATE " + qelRecordStore::quoted(u"OrderDetail") + u" SET " +
                                    qelRecordStore::quoted(u"EmployeeID") + u" = ? WHERE " +
                                    qelRecordStore::quoted(u"qeluid") + u" = ?",
                                {qelSqlValue(id), qelSqlValue(lineId)}, error))
        cart.changeLine(i, credit);
    else
        showErrorMessage(error, u"Error updating the selected item");
}

void App_SaleDialog::addModifier() {
    const int i = selectedItemLine(u"Please select a non-modifier item in order to add a modifier to it");
    if (i < 0) return;
    // Modifiers are tied to their parent by its line id, not by its row index.
    const int parent = cart.getLineId(i);
    SaleScreens* screens = getSaleScreens();
    if (!screens) {
        showInfoMessage(u"The modifier screen is not part of this build", u"Add Item Modifier");
        return;
    }
    std::vector<SaleScreens::Choice> modifiers;
    if (!screens->chooseModifiers(this, modifiers)) return;
    for (const SaleScreens::Choice& m : modifiers) cart.addAddOnLine(m.name, m.priceText, parent, 0, 0);
    modified = 1;
    updateBalanceDisplay();
}

void App_SaleDialog::discountItem() {
    if (!hasRight(&EmployeePermissions::DiscountOrders)) return;
    const int i = selectedItemLine(u"Please select the item you widh to apply a discount to");
    if (i < 0) return;
    qelString value;
    int isAmount = 0;
    // isAmount decides how the value is read: 10 is $10 off when it is set and 10% off when it is
    // not. The question below repeats the choice in the same terms.
    if (!askDiscount(this, 0, value, isAmount, u"Please enter a discount rate or amount...")) return;
    const qelString question = isAmount ? qelString(u"Are you sure you want to apply $ ") + value +
                                              u" discount to the selected item?"
                                        : qelString(u"Are you sure you want to apply ") + value +
                                              u"% discount to the selected item?";
    if (askQuestion(question, u"Confirm Discount", yesNo) != yes) return;
    qelString refused;
    // A RETURN line keeps the discount of what it gives back.
    cart.changeLine(i, [&](OrderDetail& line, OrderDetailAddOn*) {
        return !line.isReturn() && line.setDiscount(value.toDouble(), isAmount != 0, refused);
    });
    if (!refused.isEmpty()) {
        showErrorMessage(refused, u"Invalid discount");
        return;
    }
    updateBalanceDisplay();
}

void App_SaleDialog::discountOrder() {
    if (!hasRight(&EmployeePermissions::DiscountOrders)) return;
    int count = 0;
    cart.getLineCount(count);
    if (count == 0) {
        showErrorMessage(u"Cart does not contain any items", qelString());
        return;
    }
    qelString value;
    if (!askString(this, u"Discount Percent:", value, notPassword, u"Please enter the discount rate...", 1, -1))
        return;
    const double rate = value.toDouble();
    // Exactly 100 passes, which makes the items free; 100.5 is refused here, before the cashier is
    // asked to confirm.
    if (rate > 100.0) {
        showErrorMessage(u"Discount percentage cannot exceed 100%!", u"Invalid discount rate.");
        return;
    }
    if (askQuestion(qelString(u"Are you sure you want to apply ") + value + u"% discount to all items in the cart?",
                    u"Confirm Discount", yesNo) != yes)
        return;
    qelString refused;
    if (!cart.setDiscountForAll(rate, 0, refused)) {
        showErrorMessage(refused, u"Invalid discount rate.");
        return;
    }
    updateBalanceDisplay();
}

// Checks the promotion's rate, dates and product in turn, and touches the cart line only when all
// of them pass. Each failure has its own message and leaves the line as it was.
void App_SaleDialog::applyPromotion() {
    if (!hasRight(&EmployeePermissions::DiscountOrders)) return;
    const int i = selectedItemLine(qelString(), u"Please select the item you wish to apply the promotion to");
    if (i < 0) return;
    // An add-on's row names no product.
    const OrderDetail* selected = cart.getLines()[static_cast<size_t>(i)].item();
    const qelString productId = selected ? selected->ProductID : qelString();
    qelString number, name;
    RecordSelector selector;
    if (!selector.selectPromotion(this, number, name, productId)) return;
    Promotion promotion;
    if (!promotion.loadByPromotionNumber(number)) {
        showErrorMessage(u"Not found!", u"Promotion Number not found");
        return;
    }
    // Rates below 0.01 count as zero: 0.005 is turned down, 0.01 is accepted.
    if (promotion.DiscountRate < 0.01) {
        showWarningMessage(u"The selected promotion's discount rate is set to zero", qelString());
        return;
    }
    qelString today;
    getTodayDate(today);
    // A date counts only when it has eight characters; otherwise the promotion has no limit on
    // that side. The texts are compared as they stand, which gives date order only while they run
    // from year to day. Both limits are inclusive: a promotion is valid on its effective day and
    // on its expiration day.
    if (promotion.EffectiveDate.length() == 8 && promotion.EffectiveDate.compare(today) > 0) {
        showErrorMessage(qelString(u"The selected promotion activate on ") + formatDisplayDate(promotion.EffectiveDate),
                         qelString());
        return;
    }
    if (promotion.ExpirationDate.length() == 8 && promotion.ExpirationDate.compare(today) < 0) {
        showErrorMessage(qelString(u"The selected promotion expired on ") + formatDisplayDate(promotion.ExpirationDate),
                         qelString());
        return;
    }
    qelString promoted = promotion.ProductID, lineProduct = productId;
    promoted.trim();
    lineProduct.trim();
    // A promotion that names no product applies to every product. Otherwise the two keys must
    // match, with surrounding blanks and case ignored.
    if (!promoted.isEmpty() && !promoted.equalsNoCase(lineProduct)) {
        showErrorMessage(u"The promotion you have chosen is NOT applicable to the selected product", qelString());
        return;
    }
    Product item;
    if (!item.loadByUid(productId)) {
        showErrorMessage(u"Error retrieving the cart item product information", qelString());
        return;
    }
    qelString refused;
    // The line remembers which promotion priced it.
    cart.changeLine(i, [&](OrderDetail& line, OrderDetailAddOn*) {
        // The line goes back to the product's current price before the discount is set, so a price
        // changed earlier by hand does not carry into the promotion. If the discount is refused,
        // the old price is restored and the name and promotion key stay untouched.
        const double oldPrice = line.UnitPrice;
        line.UnitPrice = item.Price;
        // The second argument says "this is an amount" while the promotion's flag says "this is a
        // percentage", hence the negation. A rate of 10 with the flag set takes 10% off; without
        // it, 10.00 off.
        if (!line.setDiscount(promotion.DiscountRate, !promotion.DiscountRateIsPercentagePoint, refused)) {
            line.UnitPrice = oldPrice;
            return false;
        }
        line.Name = item.Name + u" (Promotion " + promotion.PromotionNumber + u")";
        line.PromotionID = promotion.getUid();
        return true;
    });
    if (!refused.isEmpty()) {
        showErrorMessage(refused, u"Invalid discount");
        return;
    }
    modified = 1;
    updateBalanceDisplay();
}

void App_SaleDialog::returnItemCommand() {
    // A return pays money out: it needs the refunds right.
    if (!hasRight(&EmployeePermissions::EditRefunds)) return;
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectProduct(this, id, name, 1, 1)) return;
    Product item;
    if (!item.loadByUid(id)) {
        showErrorMessage(u"Error retrieving the selected product information", qelString());
        return;
    }
    // The sale the return comes from: a named customer's last sale of it. A
    // walk-in is nobody in particular (the last walk-in sale of the product
    // is someone else's, and so is its card): only the receipt's order
    // number ties the return to a sale.
    OrderDetail sold;
    bool byReceipt = false;
    if (isWalkIn(customerId) && !askReceiptSale(item, sold, byReceipt)) return;
    // A walk-in's sale comes only from the receipt. For a named customer byReceipt is still false
    // and the last sale is looked up. After a false answer, sold must not be read.
    const bool bought = byReceipt || (!isWalkIn(customerId) && OrderDetail::loadLastSold(customerId, item.getUid(), sold));
    // Without a return price of its own, what the sale took for it, else its
    // selling price.
    double start = item.ReturnPrice;
    // Prices are compared in cents, so a return price that comes to no whole cent counts as none.
    // With no return price, a sale at 12.50 and a current price of 15.00, the box starts at 12.50;
    // without a known sale it starts at 15.00.
    if (qelMoney::cents(start) <= 0) start = bought ? sold.UnitPrice : item.Price;
    qelString value = qelString::fromDouble(start, 2);
    if (!askString(this, u"Enter the item price from the receipt:", value, notPassword, u"Return Price...", 3, 500))
        return;
    double price = value.toDouble();
    if (qelMoney::cents(price) <= 0 &&
        askQuestion(u"The return price is 0.00: nothing is given back for this item. Add the return all the same?",
                    u"Confirm return price", yesNo) != yes)
        return;
    // item.Price is still the regular price here; it is overwritten with the return price only
    // further down, so this test must stay above that.
    if (price > item.Price &&
        askQuestion(u"The return price you specified is larger than the current regular price of the returned "
                    u"product, are you sure you want to use the price you have entered?",
                    u"Confirm return price", yesNo) != yes)
        return;
    // At the price it was sold for, the line gives back what its sale line took.
    const bool asSold = bought && qelMoney::cents(price) == qelMoney::cents(sold.UnitPrice);
    // The box holds two decimals, so the exact sold price is taken back. A line sold at 3.333 is
    // offered as 3.33, matches in cents, and is returned at 3.333.
    if (asSold) price = sold.UnitPrice;
    // A sale found by its receipt is remembered even when the cashier changed the price, because
    // giveBackReturn looks up that sale's tenders. Its tax rates and discount are passed on only
    // when the price matches.
    if (asSold || byReceipt) returnedFromOrderId = sold.OrderID;
    item.Price = price;
    returnItem(item, 1, asSold ? &sold : nullptr);
}

// There are three outcomes: false when the cashier cancelled, true with found unset when the
// number was left empty, and true with found set when sold holds the line. An unknown number is
// asked again, and the loop passes the same text back in for correction.
bool App_SaleDialog::askReceiptSale(const Product& item, OrderDetail& sold, bool& found) {
    found = false;
    qelString number;
    for (;;) {
        if (!askString(this, u"Order number on the receipt (leave it empty when there is none):", number, notPassword,
                       u"Return Item", 3, 500))
            return false;
        number.trim();
        if (number.isEmpty()) return true;
        found = OrderDetail::loadSoldOnOrder(number, item.getUid(), sold);
        if (found) return true;
        showErrorMessage(u"Order number " + number + u" holds no sale of " + item.Name +
                             u": check the number on the receipt, or leave it empty",
                         u"Return Item");
    }
}

void App_SaleDialog::addSurcharge() {
    double current = 0.0;
    cart.getSurcharge(current);
    qelString value = qelString::fromDouble(current, 2);
    if (!askString(this, u"Amount:", value, notPassword, qelString(), -1, -1)) return;
    qelString refused;
    // The cart decides whether the amount is acceptable; on a refusal its reason is shown and the
    // balance is not refreshed.
    if (!cart.setSurcharge(value.toDouble(), refused)) {
        showErrorMessage(refused, u"Invalid surcharge");
        return;
    }
    updateBalanceDisplay();
}

void App_SaleDialog::servicedBy() {
    RecordSelector selector;
    qelString id, name;
    if (selector.selectEmployee(this, id, name)) order.ServicedByEmployeeID = id;
}

void App_SaleDialog::voidCommand() {
    // A sale without a key has nothing stored to void, so the screen is just cleared.
    if (order.getUid().isEmpty()) clearOrder();
    else voidOrder(order.getUid());
}

bool App_SaleDialog::giveBackReturn(double amount) {
    SalePayments* screens = getSalePayments();
    if (!screens) return true;
    // The sale's first tender is offered first; its card only when charged here.
    qelString firstType = PaymentMethod::typeCash();
    PaymentEntry card;
    bool charged = false;
    std::vector<OrderPayment> paid;
    // front() needs at least one payment, so the sale's key, the load and the list are tested
    // first. If one of them fails, cash remains the first offer and no card is passed on.
    if (!returnedFromOrderId.isEmpty() && OrderPayment::loadAllForOrder(returnedFromOrderId, paid) && !paid.empty()) {
        firstType = paid.front().PaymentType;
        for (const OrderPayment& p : paid)
            if (!charged && p.goesBackAtGateway()) {
                card = p;
                charged = true;
            }
    }
    std::vector<PaymentEntry> given;
    if (!screens->collectRefund(this, amount, customerId, firstType, charged ? &card : nullptr, given)) return false;
    // The refunds are replaced, not added to, so paying again after a failed save does not count
    // them twice. A cancelled refund screen returns before this and leaves the earlier ones in
    // place.
    order.refunds = given;
    modified = 1;
    return true;
}

void App_SaleDialog::pay() {
    if (customerId.isEmpty()) {
        showErrorMessage(u"You must select a customer first!", u"Nothing Saved");
        return;
    }
    const bool settle = settlesOnPayment();
    // Has to run before the total is read: it brings the customer and the tip amount, as the lines
    // now make it, into the order.
    takeCustomer();
    updateBalanceDisplay();
    // What is taken is the total the save stores.
    const double total = order.totalToStore();
    const OrderBalance owed = openForPayment ? balance() : OrderBalance();
    // A return gives money back; a sale paid beyond its total gives change.
    if (qelMoney::isGivenBack(total) && qelMoney::isGivenBack(owed.due) && !giveBackReturn(owed.change)) {
        focusSku();
        return;
    }
    if (qelMoney::isOwed(owed.due)) {
        SalePayments* screens = getSalePayments();
        if (!screens) {
            showErrorMessage(u"Payments cannot be taken: the payment screens are not part of this build",
                             u"Nothing Saved");
            focusSku();
            return;
        }
        // The screen works on a copy, so cancelling leaves the order's tenders as they were. It
        // gets the whole total rather than the amount still due because the rows already contain
        // earlier tenders: with 30.00 paid on 80.00 it receives 80.00 and the 30.00 row.
        std::vector<PaymentEntry> rows = order.tenders;
        if (!screens->collectPayments(this, total, rows, settle)) {
            focusSku();
            return;
        }
        order.tenders.clear();
        // Rows without an amount are dropped, so the order keeps only tenders that carry money.
        for (const PaymentEntry& row : rows)
            if (qelMoney::carriesAmount(row.PaymentAmount)) order.tenders.push_back(row);
        modified = 1;
    }
    updateBalanceDisplay();
    // The save runs first in every edition. In the wholesale edition the screen then stays open
    // even after a successful payment.
    if (saveAndOfferReceipt(settle) && !App_Software::getInstance().isWholesale()) closeWithResult(1);
    else focusSku();
}
