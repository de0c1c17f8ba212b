// Saving and settling: the checks before a save, the over-payment, the
// kitchen ticket, the order with its payments, its settled status and the
// change handed back stored in one transaction, and the balance shown.

#include "app/sales/App_SaleDialog.h"

#include "app/sales/CustomerShownName.h"
#include "app/sales/KitchenTicket.h"
#include "app/sales/ReleasedCards.h"
#include "app/sales/SalePayments.h"
#include "app/shell/RecordSelector.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/Appointment.h"
#include "records/Customer.h"
#include "records/SaleStatus.h"
#include "records/SaleStore.h"

namespace {

constexpr int yes = 1;
constexpr int yesNo = 5;

const char16_t* const saveErrorTitle = u"Error Saving the Cart";

bool isWholesale() { return App_Software::getInstance().isWholesale(); }

bool sameTender(const PaymentEntry& a, const PaymentEntry& b) {
    return a.PaymentType == b.PaymentType && a.PaymentMethodName == b.PaymentMethodName &&
           a.PaymentReferenceNo == b.PaymentReferenceNo && a.PaymentDate == b.PaymentDate &&
           a.GatewayTransactionID == b.GatewayTransactionID &&
           qelMoney::cents(a.PaymentAmount) == qelMoney::cents(b.PaymentAmount);
}

// The rows to store: a row that came with the stored order stays that row
// (its key and its stored reference kept); any other row is new.
std::vector<OrderPayment> rowsToStore(const std::vector<PaymentEntry>& rows, const std::vector<OrderPayment>& stored) {
    std::vector<OrderPayment> out;
    std::vector<bool> used(stored.size(), false);
    for (const PaymentEntry& row : rows) {
        size_t match = 0;
        while (match < stored.size() && (used[match] || !sameTender(row, stored[match]))) ++match;
        if (match < stored.size()) {
            used[match] = true;
            out.push_back(stored[match]);
        } else {
            out.emplace_back(row);
        }
    }
    return out;
}

}  // namespace

// --- the balance ---

OrderBalance App_SaleDialog::balance() {
    // The cart's totals are brought up to date first: they set the order's
    // tip amount.
    cart.ensureTotals();
    return order.balanceOfTenders();
}

void App_SaleDialog::updateBalanceDisplay() {
    if (!openForPayment) return;
    const double due = balance().due;
    balanceLabel.setText(qelMoney::isOwed(due) ? u"Balance" : u"Refund Amount");
    balanceText.setText(qelString::fromDouble(due, 2));
}

bool App_SaleDialog::checkBalancePaid(bool showMessage) {
    if (order.lines.empty()) {
        if (showMessage) showErrorMessage(u"Error calculating this cart total", qelString());
        return false;
    }
    // Settled means paid to the cent.
    const double due = balance().due;
    if (!qelMoney::isOwed(due)) return true;
    if (showMessage)
        showErrorMessage(qelString(u"You must pay the balance of ") + qelString::fromDouble(due, 2) +
                             u" before you may settle this order",
                         qelString());
    return false;
}

// --- the steps of a save ---

bool App_SaleDialog::resolveCustomer() {
    if (!customerId.isEmpty()) return true;
    qelString typed = customerName;
    typed.trim();
    if (typed.isEmpty()) {
        showErrorMessage(u"Please select or enter a new customer information in order to save this sale", qelString());
        return false;
    }
    Customer existing;
    int64_t count = 0;
    existing.loadByName(typed, count);
    if (count > 0) {
        showWarningMessage(qelString::fromInt64(count) +
                               u" customer(s) with a matching customer name is already in the database, please "
                               u"select an existing customer record if it belongs to this same customer, or click "
                               u"Cancel in the next popup to go ahead and save this as a new customer",
                           u"Duplicate customer name found");
        RecordSelector selector;
        qelString id, name;
        if (selector.selectCustomer(this, id, name, 0, 0, 0, 0) && !id.isEmpty()) {
            customerId = id;
            return true;
        }
    }
    Customer fresh;
    fresh.Name = typed;
    fresh.AddressLine1 = customerAddress1;
    fresh.AddressLine2 = customerAddress2;
    fresh.Telephone = customerTelephone;
    qelString message;
    if (!fresh.save(message)) {
        showErrorMessage(u"Error saving the entered customer information", qelString());
        return false;
    }
    customerId = fresh.getUid();
    return true;
}

qelString App_SaleDialog::paymentTermOfCustomer() const {
    Customer customer;
    if (isWalkIn(customerId) || !customer.loadByUid(customerId)) return qelString();
    return customer.PaymentTerm;
}

// The excess of the tenders over the total given out as a tip and change
// (never in the wholesale edition); false when it cannot be given out
// (nothing is saved then).
bool App_SaleDialog::allocateOverPayment(double& change) {
    change = 0.0;
    if (isWholesale()) return true;
    // What a return gave back by its own tenders is not over-paid.
    const OrderBalance owed = balance();
    if (!qelMoney::isGivenBack(owed.due)) return true;
    SalePayments* screens = getSalePayments();
    double tipAmount = 0.0, refund = 0.0;
    qelString tipEmployee = proposedTipEmployee();
    if (!screens ||
        !screens->allocateOverPayment(this, order.totalToStore(), owed.paid, tipAmount, refund, tipEmployee)) {
        showErrorMessage(u"The payments are more than the total: give the excess back as change or a tip before "
                         u"saving this sale",
                         u"Over-payment not given out");
        return false;
    }
    change = refund;
    if (qelMoney::carriesAmount(tipAmount)) {
        double value = 0.0, current = 0.0;
        int isPercent = 0;
        qelString employee;
        cart.getTip(value, isPercent, current, employee);
        cart.setTip(current + tipAmount, 0, tipEmployee);
    }
    return true;
}

// The employee a tip goes to unless the cashier picks another: the one the
// sale's tip names, else the stylist of the visit checked out.
qelString App_SaleDialog::proposedTipEmployee() {
    double value = 0.0, current = 0.0;
    int isPercent = 0;
    qelString employee;
    cart.getTip(value, isPercent, current, employee);
    Appointment visit;
    if (employee.isEmpty() && referenceType.equalsNoCaseCStr(u"APPOINTMENT") && visit.loadByUid(referenceId))
        employee = visit.ScheduleeID;
    return employee;
}

bool App_SaleDialog::rentalForWalkIn() const {
    if (!isWalkIn(customerId)) return false;
    for (const OrderDetail& line : order.lines)
        if (line.unstored.isRental) return true;
    return false;
}

// The units not yet sent go to the kitchen (restaurant edition) once the
// order is stored, so that the ticket carries its number; the stored lines
// count as sent only when the ticket printed.
void App_SaleDialog::sendToKitchen() {
    qelString table, tableId, tableCustomer;
    int guests = 0;
    cart.getTableInfo(table, tableId, tableCustomer, guests);
    if (!printKitchenTicket(order, table, customerShownName(order.CustomerID))) {
        showErrorMessage(u"The kitchen ticket could not be printed; no item of this order is marked as sent to the "
                         u"kitchen",
                         u"Kitchen ticket not printed");
        return;
    }
    qelString message;
    if (!OrderHeader::markLinesPrintedToKitchen(order.getUid(), message))
        showErrorMessage(message, u"Kitchen ticket not marked as sent");
    else order.markAllLinesPrintedToKitchen();
}

// The order with its payments, its settled status and the change handed
// back, in one transaction: all of it is stored or none.
bool App_SaleDialog::storeOrder(bool settle, double change, const qelString& paymentTerm) {
    qelString message;
    const std::vector<OrderPayment> toStore = rowsToStore(order.tenders, order.payments);
    // The save writes the order's lines anew; the cart goes on showing the
    // order's lines as they were rung up until the save is done. Its copy
    // carries no card the cashier typed: the tenders go as the rows to store.
    OrderHeader renewed(order);
    renewed.tenders.clear();
    renewed.refunds.clear();
    renewed.renewLines(paymentTerm);
    // Stored cards cleared from the sale go back as the change is saved.
    ReleasedCards released(order.payments, toStore, customerId);
    if (released.giveBack(this, message)) {
        if (SaleStore::store(renewed, toStore, settle, change, message, order.refunds)) {
            // The rows stand for the stored lines as they stood for the
            // rung-up ones, unless the save left a line out. The tenders and
            // refunds stay until the screen shows the order as stored.
            const bool sameLines = renewed.getLineCount() == order.getLineCount();
            renewed.tenders = std::move(order.tenders);
            renewed.refunds = std::move(order.refunds);
            order = std::move(renewed);
            if (!sameLines) cart.showOrderLines();
            released.saved();
            return true;
        }
        released.notSaved();
    }
    showErrorMessage(message.isEmpty() ? qelString(u"The sale could not be saved") : message, saveErrorTitle);
    return false;
}

void App_SaleDialog::tellMoneyGivenBack(double change, double refunded) {
    if (qelMoney::carriesAmount(change))
        showInfoMessage(qelString(u"Change amount = ") + qelString::fromDouble(change, 2),
                        u"Amount to refund to customer");
    if (qelMoney::carriesAmount(refunded))
        showInfoMessage(qelString(u"Refund amount = ") + qelString::fromDouble(refunded, 2),
                        u"Amount to refund to customer");
}

bool App_SaleDialog::saveOrder(bool settle, OrderHeader* stored) {
    if (!editable && !openForPayment) {
        showWarningMessage(u"This sale is read-only, you cannot make or save any changes to it",
                           u"Cannot modify an existing sale");
        return false;
    }
    int lines = 0;
    cart.getLineCount(lines);
    if (lines == 0) {
        showErrorMessage(u"Cart must contain at least one item", qelString());
        return false;
    }
    if (!resolveCustomer()) return false;
    const qelString paymentTerm = paymentTermOfCustomer();
    takeCustomer();
    double change = 0.0;
    if (!allocateOverPayment(change)) return false;
    if (rentalForWalkIn()) {
        showErrorMessage(u"This sale cannot be saved because you have added rental product(s) which requires a "
                         u"non-walkin customer in order to rent them",
                         u"Cart not saved");
        return false;
    }
    setCursor(4);
    if (settle && !checkBalancePaid(true)) {
        setCursor(1);
        return false;
    }
    const bool kitchen = App_Software::getInstance().isRestaurant();
    // Without a kitchen every line counts as sent.
    if (!kitchen) order.markAllLinesPrintedToKitchen();
    order.ReferenceID = referenceId;
    order.ReferenceType = referenceType;
    if (order.getUid().isEmpty()) {
        getTodayDate(order.OrderDate);
        getNowStamp(order.OrderDateTime);
        // The cashier who rang the sale up, as the receipt names them.
        if (order.EmployeeID.isEmpty()) order.EmployeeID = getApplication().getUserId();
    }
    if (!storeOrder(settle, change, paymentTerm)) {
        setCursor(1);
        return false;
    }
    // The ticket shows the order as it now stands: its number, settled or not.
    cart.headerChanged();
    // A sale paid in full may open the cash drawer.
    if (SalePayments* screens = getSalePayments(); screens && checkBalancePaid(false))
        screens->salePaidInFull(this);
    setCursor(1);
    // The customer hears of the change first; the kitchen's ticket follows.
    tellMoneyGivenBack(change, order.balanceOfTenders().refunded);
    setCursor(4);
    if (kitchen) sendToKitchen();
    savedOrderId = order.getUid();
    const qelString orderNumber = order.getNativeId();
    if (stored) {
        *stored = order;
        stored->tenders.clear();
        stored->refunds.clear();
    }
    modified = 0;
    cart.setPaintEnabled(0);
    showSavedOrder();
    cart.setPaintEnabled(1);
    setCursor(1);
    if (orderSaveListener) orderSaveListener->orderSaved(savedOrderId, orderNumber);
    return true;
}

bool App_SaleDialog::saveAndOfferReceipt(bool settle) {
    OrderHeader stored;
    if (!saveOrder(settle, &stored)) return false;
    if (hasSaleStatus(stored.OrderStatus, SaleStatus::Settled) &&
        askQuestion(u"Print receipt now?", u"Confirm printing", yesNo) == yes)
        printReceipt(this, stored);
    return true;
}
