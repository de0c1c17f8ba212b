// The sale screen's order lifecycle: loading a stored order, a new order, a
// quote turned into an order, emptying the screen, the save-changes guard,
// voiding, and the printed receipt of a stored order.

#include "app/sales/App_SaleDialog.h"

#include "app/sales/SalePayments.h"
#include "app/sales/SaleReceipt.h"
#include "app/shell/CompanyHeader.h"
#include "app/shell/CurrentUserRights.h"
#include "db/IDatabase.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/BusinessSettings.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/FloorLayoutItem.h"
#include "records/GiftCertificate.h"
#include "records/OrderPayment.h"
#include "records/OrderVoid.h"
#include "records/QuoteHeader.h"
#include "records/SaleLookups.h"
#include "records/SaleStatus.h"
#include "records/qelRecordStore.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

constexpr int yes = 1;
constexpr int cancel = 4;
constexpr int yesNo = 5;
constexpr int yesNoCancel = 6;

const char16_t* const invalidSaleTitle = u"The sale number you have entered is invalid";

// An employee's key that may name a stored employee (not "0", not one character).
bool isEmployeeKey(const qelString& id) { return id.length() > 1 && id != u"0"; }

// The employee's "First Last", or empty when there is none with that key.
qelString employeeName(const qelString& id) {
    Employee employee;
    if (!isEmployeeKey(id) || !employee.loadByUid(id)) return qelString();
    return employee.FirstName + u" " + employee.LastName;
}

// What no column keeps of the stored order's lines, as the cart shows a
// stored line (one just saved as one read): the order's date and time, the
// employee's name, whether its product is a rental; no line is kept from
// the kitchen and none is a service here, and no other mark stays. A line's
// discount stands as the cashier could have given it to the line alone (a
// return's as it was).
void fillStoredLines(OrderHeader& order) {
    const qelString date = order.OrderDate;
    const qelString time = order.OrderDateTime.length() >= 14 ? order.OrderDateTime.mid(8, 6) : qelString();
    std::vector<qelString> productIds;
    for (const OrderDetail& line : order.lines) productIds.push_back(line.ProductID);
    SaleLookups::FactsByProduct facts;
    SaleLookups::productFacts(productIds, facts);
    const OrderDetailAddOn addOnAsRead;
    for (OrderDetail& line : order.lines) {
        OrderDetail::Unstored& u = line.unstored;
        u = OrderDetail::Unstored();
        u.noKitchenTicket = 0;
        // A line rung up for no one (stored as "0") names no employee.
        if (isEmployeeKey(line.EmployeeID)) {
            const qelString name = employeeName(line.EmployeeID);
            u.employeeName = name.isEmpty() ? line.EmployeeID : name;
        }
        u.isServiceProduct = 0;
        u.date = date;
        u.time = time;
        u.categoryText = line.CategoryID;
        u.isRental = facts.of(line.ProductID).rental;
        const bool fits = isValidDiscount(line.DiscountRate, line.DiscountRateIsAmount != 0) &&
                          (!line.DiscountRateIsAmount ||
                           qelMoney::cents(line.DiscountRate) <=
                               qelMoney::cents(line.UnitPrice * line.OrderQuantity));
        if (!line.isReturn() && !fits) {
            line.DiscountRate = 0.0;
            line.DiscountRateIsAmount = 0;
        }
        // A stored modifier went to the kitchen with its item.
        for (OrderDetailAddOn& addOn : line.addOns) {
            addOn.printedToKitchen = line.OrderQuantityPrintedToKitchen >= 1 ? 1.0 : 0.0;
            addOn.noKitchenTicket = addOnAsRead.noKitchenTicket;
            addOn.reserved = addOnAsRead.reserved;
        }
        line.sumAddOnPrices();
    }
}

// The stored order into the cart that shows it (its header, tip and
// surcharge are the order's own): its type and lines.
void loadCartFrom(qelRestaurantSalesReceipt& cart, OrderHeader& order) {
    cart.setOrderType(order.OrderType);
    fillStoredLines(order);
    cart.showOrder(order);
    int count = 0;
    cart.getLineCount(count);
    if (App_Software::getInstance().isOptionEnabled() == 0)
        for (int i = 0; i < count; ++i)
            if (!cart.isAddOnLine(i)) cart.setLineQuantityAdjustable(i, 0);
}

}  // namespace

// --- the save-changes guard and emptying the screen ---

int App_SaleDialog::confirmSaveChanges() {
    if (!modified || (!editable && !openForPayment)) return 1;
    // Switched off in the middle of a sale: it is kept as an open order,
    // without a question nobody may answer (it is settled once it is paid);
    // one that cannot be kept is said in the log, and the screen closes.
    if (getApplication().isShuttingDown()) {
        if (!saveOrder(false))
            getApplication().appendLog(u"The sale on the screen could not be kept when the program was shut down");
        return 1;
    }
    const int answer = askQuestion(u"Save changes?", u"Confirm Save?", yesNoCancel);
    if (answer == yes) return saveAndOfferReceipt(settlesOnPayment()) ? 1 : 0;
    if (answer == cancel || answer == 0) return 0;
    discardNewGiftCertificates();
    if (SalePayments* screens = getSalePayments()) screens->saleDiscarded(this, order.tenders);
    return 1;
}

void App_SaleDialog::discardNewGiftCertificates() {
    for (const OrderDetail& line : order.lines)
        if (line.unstored.isNew && OrderDetail::isGiftCertificateSku(line.Sku) && !line.GiftCertificateID.isEmpty())
            GiftCertificate::removeIfUnused(line.GiftCertificateID);
}

bool App_SaleDialog::clearOrder() {
    if (!confirmSaveChanges()) return false;
    order.clear();
    cart.clearLines();
    cart.clearModified();
    // The ticket shows what it now holds: a new sale, for nobody yet.
    cart.setCustomerName(qelString());
    serviceHistoryGrid.clearRows();
    productHistoryGrid.clearRows();
    returnedFromOrderId = qelString();
    modified = 0;
    referenceId = referenceType = qelString();
    updateBalanceDisplay();
    return true;
}

// --- loading ---

bool App_SaleDialog::loadOrder(const qelString& orderKey) {
    if (!confirmSaveChanges() || !clearOrder()) return false;
    if (!order.loadByUid(orderKey) && !order.loadByNativeId(orderKey)) {
        showErrorMessage(qelString(u"Unable to retrieve sale number ") + orderKey, invalidSaleTitle);
        return false;
    }
    showStoredOrder();
    return true;
}

void App_SaleDialog::showSavedOrder() {
    OrderHeader saved = std::move(order);
    // Its refunds are stored; its tenders are its payments now.
    saved.refunds.clear();
    clearOrder();
    order = std::move(saved);
    showStoredOrder();
}

void App_SaleDialog::showStoredOrder() {
    setCursor(4);
    cart.setPaintEnabled(0);
    // The balance is shown once, when the whole order stands in the cart.
    cart.setDataChangeHandler(nullptr);
    loadCartFrom(cart, order);
    if (App_Software::getInstance().isRestaurant()) loadRestaurantHeader(order.getUid());
    cart.selectLine(0);
    order.tenders.assign(order.payments.begin(), order.payments.end());
    skuField.setText(qelString());
    nameField.setText(qelString());
    referenceId = order.ReferenceID;
    referenceType = order.ReferenceType;
    orderType = order.OrderType;
    customerId = order.CustomerID;
    selectCustomer(customerId);
    cart.clearModified();
    cart.setDataChangeHandler(this);
    modified = 0;
    cart.setPaintEnabled(1);
    refreshControlStates();
    updateBalanceDisplay();
    setCursor(1);
}

void App_SaleDialog::loadRestaurantHeader(const qelString& orderKey) {
    const bool atTable =
        !order.OrderType.equalsNoCaseCStr(u"Pickup") && !order.OrderType.equalsNoCaseCStr(u"Delivery");
    if (atTable && !order.TableID.isEmpty()) {
        cart.setTableInfo(order.TableName, order.TableID, order.CustomerID, order.GuestCount);
    } else if (atTable) {
        // An order an older build stored keeps no table: the one it sits at.
        FloorLayoutItem table;
        if (table.loadByOrderId(orderKey)) cart.setTableInfo(table.Name, table.getUid(), order.CustomerID, table.GuestCount);
    }
    const qelString server = order.ServicedByEmployeeID;
    cart.setServer(server, server.isEmpty() ? qelString() : employeeName(server));
}

bool App_SaleDialog::loadOrderByNumber(const qelString& orderNumber) {
    OrderHeader found;
    if (!found.loadByNativeId(orderNumber)) {
        showErrorMessage(qelString(u"Unable to retrieve sale number ") + orderNumber, invalidSaleTitle);
        return false;
    }
    return loadOrder(found.getUid());
}

bool App_SaleDialog::prepareNewOrder(const std::vector<SaleStartLine>& lines, const qelString& type,
                                     const qelString& customer, const qelString& reference,
                                     const qelString& referenceKind) {
    if (!confirmSaveChanges() || !clearOrder()) return false;
    orderType = u"Pickup";
    for (const char16_t* known : {u"DineIn", u"Pickup", u"Delivery"})
        if (type.equalsNoCaseCStr(known)) orderType = known;
    getNowStamp(order.OrderDateTime);
    cart.setOrderType(orderType);
    cart.setServer(qelString(), qelString());
    cart.setTableInfo(qelString(), qelString(), qelString(), 0);
    // A dine-in order started from a table carries it on its kitchen ticket.
    FloorLayoutItem table;
    if (orderType == u"DineIn" && table.loadByUid(tableKey))
        cart.setTableInfo(table.Name, table.getUid(), customer, table.GuestCount);
    order.OrderType = orderType;
    order.OrderStatus = saleStatusText(SaleStatus::New);
    order.CustomerID = customerId;
    referenceId = reference;
    referenceType = referenceKind;
    for (const SaleStartLine& line : lines) {
        Product item;
        if (line.productId.isEmpty() || !item.loadByUid(line.productId) || !addItem(item, qelString(), 1)) continue;
        // The line added is the one selected.
        if (line.employeeId.isEmpty()) continue;
        const qelString name = employeeName(line.employeeId);
        cart.changeLine(cart.getSelectedIndex(), [&](OrderDetail& added, OrderDetailAddOn*) {
            added.setEmployee(line.employeeId, name);
            return true;
        });
    }
    setCustomer(customer);
    refreshControlStates();
    updateBalanceDisplay();
    return true;
}

bool App_SaleDialog::prepareNewOrderOfType(const qelString& type, const qelString& customer) {
    return prepareNewOrder({}, type, customer, qelString(), qelString());
}

bool App_SaleDialog::loadQuoteAsOrder(const qelString& quoteKey) {
    QuoteHeader quote;
    if (!quote.loadByUid(quoteKey) && !quote.loadByNativeId(quoteKey)) return false;
    setCursor(4);
    cart.setPaintEnabled(0);
    if (!clearOrder() || !prepareNewOrderOfType(u"Pickup", quote.CustomerID)) {
        cart.setPaintEnabled(1);
        setCursor(1);
        return false;
    }
    const OrderDetail::RungUp rungUp = rungUpNow(qelString());
    const bool quantityButtons = App_Software::getInstance().isOptionEnabled() != 0;
    for (const QuoteDetail& line : quote.lines) {
        Product item;
        if (!item.loadByUid(line.ProductID)) continue;
        // The line is taxed as the product is taxed today, as a line rung up here would be.
        OrderDetail sale;
        sale.initFromQuoteLine(line, item, rungUp);
        const int i = cart.addLine(std::move(sale));
        if (!quantityButtons) cart.setLineQuantityAdjustable(i, 0);
    }
    customerId = quote.CustomerID;
    selectCustomer(customerId);
    cart.setPaintEnabled(1);
    refreshControlStates();
    updateBalanceDisplay();
    setCursor(1);
    return true;
}

// --- voiding ---

bool App_SaleDialog::voidOrder(const qelString& orderKey) {
    double paid = 0.0;
    OrderHeader::sumPayments(orderKey, paid);
    // Voiding a paid order gives the money back: it needs the refunds right.
    const bool paidOrder = qelMoney::carriesAmount(paid);
    if (paidOrder && !hasRight(&EmployeePermissions::EditRefunds)) return false;
    if (askQuestion(paidOrder ? u"Are you sure you want to void this sale and refund its payments?"
                              : u"Are you sure you want to void this sale?",
                    u"Confirm Void", yesNo) != yes)
        return false;
    qelString message;
    VoidOutcome outcome;
    const bool voided = paidOrder ? voidPaidOrder(orderKey, outcome, message)
                                  : OrderHeader::voidOrder(orderKey, message);
    if (!voided) {
        // The cards already given back are said as well as those that were not.
        const qelString said = outcome.text();
        showErrorMessage((message.isEmpty() ? qelString(u"The sale could not be voided") : message) +
                             (said.isEmpty() ? qelString() : u"\n" + said),
                         u"Cannot void this sale");
        return false;
    }
    FloorLayoutItem::freeTableOfOrder(orderKey, message);
    modified = 0;
    clearOrder();
    refreshControlStates();
    // What to hand back, by which tender, once the void is stored.
    const qelString said = outcome.text();
    if (!said.isEmpty()) showInfoMessage(u"The sale was voided.\n" + said, u"Sale voided");
    return true;
}

// Each payment refunded by its own tender, a card's at its gateway first,
// then the order voided.
bool App_SaleDialog::voidPaidOrder(const qelString& orderKey, VoidOutcome& outcome, qelString& message) {
    SalePayments* screens = getSalePayments();
    return voidOrderRefundingPayments(
        orderKey, getApplication().getUserId(),
        [this, screens](const OrderPayment& payment, const CardGiveBack& giveBack, qelString& reason) -> int {
            return screens ? screens->giveBackPayment(this, payment, giveBack, reason)
                           : SalePayments::giveBackWithoutScreens(payment, reason);
        },
        outcome, message);
}

// --- the receipt of a stored order ---

void App_SaleDialog::printReceipt(qelComponent* parent, const qelString& orderKey) {
    OrderHeader stored;
    if (!stored.loadByUid(orderKey)) {
        parent->showErrorMessage(qelString(u"Error loading the sale ") + orderKey + u" from the database",
                                 u"Unable to load specified sale number");
        return;
    }
    printReceipt(parent, stored);
}

void App_SaleDialog::printReceipt(qelComponent* parent, const OrderHeader& stored) {
    if (stored.getLineCount() == 0) {
        parent->showErrorMessage(u"Selected sale does not contain any items", u"Cannot print empty carts");
        return;
    }
    ReceiptParties parties;
    parties.cashierName = u"Administrator";
    Employee cashier;
    if (!stored.EmployeeID.isEmpty() && cashier.loadByUid(stored.EmployeeID))
        parties.cashierName = cashier.FirstName + u" " + cashier.LastName;
    // A line rung up for no one (stored as "0") names no employee.
    for (const OrderDetail& line : stored.lines)
        if (isEmployeeKey(line.EmployeeID) && !parties.lineEmployees.count(line.EmployeeID))
            parties.lineEmployees[line.EmployeeID] = employeeName(line.EmployeeID);
    if (IDatabase* db = qelRecordStore::database()) loadShownCompanyHeader(*db, parties.company);
    BusinessSettings settings;
    if (settings.load()) parties.invoiceNote = settings.InvoiceNote;
    Customer customer;
    parties.customerName = customer.loadByUid(stored.CustomerID) ? customer.Name : qelString(u"Walk-in Customer");
    parties.tenderNotes = certificateNotes(stored.payments);
    saleReceiptOf(stored, parties).print();
}
