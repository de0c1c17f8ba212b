/*
 * Spreads a customer's payment over their open invoices and, in the other direction, moves money
 * kept on account to an order. A payment goes from save through a retried saveOnce, which lists
 * the invoices, splits the amount, takes the locks and stores one row per piece. What no invoice
 * takes is stored with an empty OrderID, and takeCredit later looks for just such rows. Amounts
 * are compared and subtracted in whole cents, so that fractions of a double never decide whether
 * something is still owed.
 */
#include "records/AccountPayment.h"

#include <algorithm>

#include "db/ReadOnlyCursor.h"
#include "foundation/qelMoney.h"
#include "records/OrderHeader.h"
#include "records/OrderSave.h"
#include "records/RecordTransaction.h"
#include "records/RepairDeposit.h"
#include "records/SaleStatus.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordStore.h"

namespace {

// A closed order is neither offered for payment nor given credit.
bool isClosed(const qelString& status) {
    return hasSaleStatus(status, SaleStatus::Settled) || hasSaleStatus(status, SaleStatus::Voided);
}

double amountOf(int64_t cents) { return static_cast<double>(cents) / 100.0; }

qelString quoted(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }

// One column of a payment row set to a value, the row's time stamps as they were.
bool setColumn(const qelString& key, const char16_t* column, const qelSqlValue& value, qelString& message) {
    return qelRecordStore::execute(u"UPDATE " + qelRecordStore::quoted(OrderPayment::tableName()) + u" SET " +
                                       quoted(column) + u" = ? WHERE " + quoted(u"qeluid") + u" = ?",
                                   {value, qelSqlValue(key)}, message);
}

// The new part of a split row takes the first part's employee and time
// stamps: it was taken then, by that employee, in that shift.
bool stampLike(const qelString& key, const qelString& original, qelString& message) {
    const qelString table = qelRecordStore::quoted(OrderPayment::tableName());
    const char16_t* const columns[] = {u"EmployeeID", u"updatedatetime", u"lastupdatedate"};
    qelString read = u"SELECT ", write = u"UPDATE " + table + u" SET ";
    // Both statements are built from one list, so the value read at position i belongs to the "?"
    // at position i; the row's key is added last, for the WHERE.
    for (size_t i = 0; i < 3; ++i) {
        read += (i ? qelString(u", ") : qelString()) + quoted(columns[i]);
        write += (i ? qelString(u", ") : qelString()) + quoted(columns[i]) + u" = ?";
    }
    read += u" FROM " + table + u" WHERE " + quoted(u"qeluid") + u" = ?";
    write += u" WHERE " + quoted(u"qeluid") + u" = ?";
    ReadOnlyCursor cursor;
    qelSqlParams values;
    if (qelRecordStore::query(cursor, read, {qelSqlValue(original)}) && cursor.FetchNext())
        for (int i = 0; i < 3; ++i) values.push_back(qelSqlValue(cursor.GetFieldValueAt(i)));
    cursor.Close();
    // Fewer than three values means that the query failed or found no row; writing them would bind
    // the wrong values.
    if (values.size() != 3) {
        message = u"The payment kept on account cannot be read";
        return false;
    }
    values.push_back(qelSqlValue(key));
    return qelRecordStore::execute(write, values, message);
}

}  // namespace

// On failure out may hold the invoices gathered so far, so it counts only when the answer is true.
bool AccountPayment::openInvoices(const qelString& customerId, std::vector<OpenInvoice>& out, qelString& message) {
    out.clear();
    std::vector<OrderHeader> orders;
    if (customerId.isEmpty() ||
        !OrderHeader::loadList(orders, {SalesRecordIo::equals(u"CustomerID", customerId)}, qelString(u"NativeID"), 1)) {
        message = u"The customer's open invoices cannot be read";
        return false;
    }
    for (const OrderHeader& order : orders) {
        if (isClosed(order.OrderStatus)) continue;
        double paid = 0.0;
        if (!OrderHeader::sumPayments(order.getUid(), paid)) {
            message = u"The customer's open invoices cannot be read";
            return false;
        }
        // A total of 100.00 with 40.00 paid leaves 60.00; an order paid in full or overpaid is
        // left out.
        const int64_t left = qelMoney::cents(order.OrderTotal) - qelMoney::cents(paid);
        if (left > 0) out.push_back({order.getUid(), order.getNativeId(), amountOf(left)});
    }
    return true;
}

std::vector<std::pair<AccountPayment::OpenInvoice, int64_t>> AccountPayment::split(
    const OrderPayment& payment, const std::vector<OpenInvoice>& invoices) {
    std::vector<std::pair<OpenInvoice, int64_t>> pieces;
    int64_t left = qelMoney::cents(payment.PaymentAmount);
    // A payment with a gateway transaction is not divided. It goes to the first invoice that can
    // take all of it: 50.00 against 30.00 and 60.00 goes to the second, and against 30.00 and
    // 40.00 it is kept whole on account.
    if (!payment.GatewayTransactionID.isEmpty()) {
        // One charge, one row.
        for (const OpenInvoice& invoice : invoices)
            if (qelMoney::cents(invoice.remaining) >= left) return {{invoice, left}};
        return {{OpenInvoice(), left}};
    }
    for (const OpenInvoice& invoice : invoices) {
        const int64_t take = std::min(left, qelMoney::cents(invoice.remaining));
        if (take <= 0) continue;
        pieces.push_back({invoice, take});
        left -= take;
    }
    if (left > 0) pieces.push_back({OpenInvoice(), left});
    return pieces;
}

bool AccountPayment::saveOnce(const OrderPayment& payment, const qelString& pickedInvoice,
                              std::vector<Applied>& applied, qelString& message) {
    // Emptied at the start because a retry runs this again and would otherwise report pieces
    // twice.
    applied.clear();
    std::vector<OpenInvoice> invoices;
    if (!openInvoices(payment.CustomerID, invoices, message)) return false;
    // Moves the picked invoice to the front and keeps the others in their order; a pick that
    // matches none changes nothing. It is only a preference: a gateway payment larger than the
    // picked invoice still passes it by.
    if (!pickedInvoice.isEmpty())
        std::stable_partition(invoices.begin(), invoices.end(), [&](const OpenInvoice& i) {
            return i.key == pickedInvoice || i.number == pickedInvoice;
        });
    const auto pieces = split(payment, invoices);
    // The invoices' headers, then the customer whose balance the payment
    // moves: the lock order of every save.
    OrderSave::Locks locks;
    // The piece kept on account has no order, hence no header to lock.
    for (const auto& piece : pieces)
        if (!piece.first.key.isEmpty()) locks.headers.push_back(piece.first.key);
    locks.balances.emplace_back(payment.CustomerID, 0.0);
    if (!OrderSave::lockInOrder(std::move(locks), message)) return false;
    for (const auto& [invoice, cents] : pieces) {
        // Each piece is a copy of the whole payment with its own order and amount, so the other
        // details are the same on all its rows.
        OrderPayment row(payment);
        row.OrderID = invoice.key;
        row.PaymentAmount = amountOf(cents);
        if (!row.savePart(message)) return false;
        if (!invoice.key.isEmpty() && !OrderHeader::updatePaymentsTotal(invoice.key)) {
            message = u"The invoice's payments total cannot be stored";
            return false;
        }
        applied.push_back({invoice.key, invoice.number, row.PaymentAmount});
    }
    return true;
}

// A refused amount is caught before any transaction starts. After a false answer applied may still
// list pieces of the failed attempt, so it is to be used only on success.
bool AccountPayment::save(const OrderPayment& payment, const qelString& pickedInvoice, std::vector<Applied>& applied,
                          qelString& message) {
    if (!OrderPayment::isPayableAmount(payment.PaymentAmount)) {
        message = u"Payment amount cannot be zero";
        return false;
    }
    return RecordTransaction::runRetrying(
        [&](qelString& reason) { return saveOnce(payment, pickedInvoice, applied, reason); }, message);
}

// Lists one line per piece, such as "30.00 to order 1001" or "20.00 kept on account".
qelString AccountPayment::describe(double amount, const std::vector<Applied>& applied) {
    qelString text = qelString(u"Payment of ") + qelString::fromDouble(amount, 2) + u" saved:";
    for (const Applied& a : applied) {
        text += qelString(u"\n") + qelString::fromDouble(a.amount, 2);
        text += a.orderKey.isEmpty() ? qelString(u" kept on account") : qelString(u" to order ") + a.orderNumber;
    }
    return text + u"\nNo receipt is printed for a payment on account.";
}

// Having nothing to do is success: no customer, an order without a key, a closed or a paid order
// all answer true. False means that a read or write failed, possibly after some rows were changed;
// undoing those is left to the caller.
bool AccountPayment::takeCredit(OrderHeader& order, qelString& message) {
    if (order.CustomerID.isEmpty() || order.getUid().isEmpty() || isClosed(order.OrderStatus)) return true;
    double paid = 0.0;
    if (!OrderHeader::sumPayments(order.getUid(), paid)) {
        message = u"The order's payments cannot be read";
        return false;
    }
    // What the order still needs, lowered by each credit taken.
    int64_t asked = qelMoney::cents(order.OrderTotal) - qelMoney::cents(paid);
    if (asked <= 0) return true;
    std::vector<OrderPayment> kept;
    // Kept money is the customer's rows that belong to neither an order nor a layaway item.
    if (!OrderPayment::loadList(kept,
                                {SalesRecordIo::equals(u"CustomerID", order.CustomerID),
                                 SalesRecordIo::equals(u"OrderID", {}), SalesRecordIo::equals(u"LayawayItemID", {})},
                                qelString(u"NativeID"), 1)) {
        message = u"The money kept on the customer's account cannot be read";
        return false;
    }
    bool took = false;
    for (const OrderPayment& credit : kept) {
        const int64_t cents = qelMoney::cents(credit.PaymentAmount);
        if (asked <= 0) break;
        // Left on account are rows with no positive amount, gateway payments, even where one would
        // fit whole, and repair deposits.
        if (cents <= 0 || !credit.GatewayTransactionID.isEmpty() || RepairDeposit::isDeposit(credit)) continue;
        // For a credit of 10.00 and 9.99 asked, the whole 10.00 is taken, one cent more than
        // asked; asked then drops to -1 and the loop ends.
        int64_t take = std::min(cents, asked);
        // A payment row is more than a cent: no cent is left over alone.
        if (cents - take == 1) take = cents;
        // A single cent makes no row either: an order short by 0.01 takes nothing from a credit of
        // 5.00.
        if (take < 2) continue;
        if (take == cents) {
            // A credit used up whole needs no new row; giving it the order's key moves it.
            if (!setColumn(credit.getUid(), u"OrderID", qelSqlValue(order.getUid()), message)) return false;
        } else {
            // With 20.00 asked of a credit of 50.00, the old row stays on account with 30.00 and
            // this copy carries 20.00 to the order. Its key and number are cleared so that it is
            // stored as a row of its own.
            OrderPayment part(credit);
            part.qeluid = qelString();
            part.NativeID = qelString();
            part.OrderID = order.getUid();
            part.PaymentAmount = amountOf(take);
            const qelSqlValue left(qelString::fromDouble(amountOf(cents - take), 2));
            // The order of the three steps matters: the stamps can be copied only once the save
            // has given the part its key. The two rows together still hold the credit's amount, so
            // the customer's balance is not to move.
            if (!setColumn(credit.getUid(), u"PaymentAmount", left, message) ||
                !part.saveLeavingBalance(message) || !stampLike(part.getUid(), credit.getUid(), message))
                return false;
        }
        asked -= take;
        took = true;
    }
    if (!took) return true;
    if (!OrderHeader::updatePaymentsTotal(order.getUid())) {
        message = u"The invoice's payments total cannot be stored";
        return false;
    }
    // The rows were changed in the database, so the payments the order holds in memory are read
    // again.
    if (!order.reloadPayments()) {
        message = u"The order's payments cannot be read";
        return false;
    }
    return true;
}
