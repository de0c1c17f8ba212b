#include "records/AccountPayment.h"

#include <algorithm>

#include "records/OrderHeader.h"
#include "records/OrderSave.h"
#include "records/RecordTransaction.h"
#include "records/SaleStatus.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordValues.h"

namespace {

bool isClosed(const qelString& status) {
    return hasSaleStatus(status, SaleStatus::Settled) || hasSaleStatus(status, SaleStatus::Voided);
}

double amountOf(int64_t cents) { return static_cast<double>(cents) / 100.0; }

}  // namespace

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
        const int64_t left = qelRecordValues::cents(order.OrderTotal) - qelRecordValues::cents(paid);
        if (left > 0) out.push_back({order.getUid(), order.getNativeId(), amountOf(left)});
    }
    return true;
}

std::vector<std::pair<AccountPayment::OpenInvoice, int64_t>> AccountPayment::split(
    const OrderPayment& payment, const std::vector<OpenInvoice>& invoices) {
    std::vector<std::pair<OpenInvoice, int64_t>> pieces;
    int64_t left = qelRecordValues::cents(payment.PaymentAmount);
    if (!payment.GatewayTransactionID.isEmpty()) {
        // One charge, one row.
        for (const OpenInvoice& invoice : invoices)
            if (qelRecordValues::cents(invoice.remaining) >= left) return {{invoice, left}};
        return {{OpenInvoice(), left}};
    }
    for (const OpenInvoice& invoice : invoices) {
        const int64_t take = std::min(left, qelRecordValues::cents(invoice.remaining));
        if (take <= 0) continue;
        pieces.push_back({invoice, take});
        left -= take;
    }
    if (left > 0) pieces.push_back({OpenInvoice(), left});
    return pieces;
}

bool AccountPayment::saveOnce(const OrderPayment& payment, const qelString& pickedInvoice,
                              std::vector<Applied>& applied, qelString& message) {
    applied.clear();
    std::vector<OpenInvoice> invoices;
    if (!openInvoices(payment.CustomerID, invoices, message)) return false;
    if (!pickedInvoice.isEmpty())
        std::stable_partition(invoices.begin(), invoices.end(), [&](const OpenInvoice& i) {
            return i.key == pickedInvoice || i.number == pickedInvoice;
        });
    for (const auto& [invoice, cents] : split(payment, invoices)) {
        OrderSave::StoredHeader stored;
        if (!invoice.key.isEmpty() && !OrderSave::lockHeader(invoice.key, stored, message)) return false;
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

bool AccountPayment::save(const OrderPayment& payment, const qelString& pickedInvoice, std::vector<Applied>& applied,
                          qelString& message) {
    if (!OrderPayment::isPayableAmount(payment.PaymentAmount)) {
        message = u"Payment amount cannot be zero";
        return false;
    }
    return RecordTransaction::runRetrying(
        [&](qelString& reason) { return saveOnce(payment, pickedInvoice, applied, reason); }, message);
}

qelString AccountPayment::describe(double amount, const std::vector<Applied>& applied) {
    qelString text = qelString(u"Payment of ") + qelString::fromDouble(amount, 2) + u" saved:";
    for (const Applied& a : applied) {
        text += qelString(u"\n") + qelString::fromDouble(a.amount, 2);
        text += a.orderKey.isEmpty() ? qelString(u" kept on account") : qelString(u" to order ") + a.orderNumber;
    }
    return text + u"\nNo receipt is printed for a payment on account.";
}
