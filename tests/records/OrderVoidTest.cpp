// What a void refunds of each payment once the order's refunds are taken
// off: a refund of a tender comes off that tender's payments, the rest off
// payments that are not cards, a card last.

#include <gtest/gtest.h>

#include "records/OrderVoid.h"

namespace {

OrderPayment payment(const char16_t* type, double amount) {
    OrderPayment p;
    p.PaymentType = type;
    p.PaymentAmount = amount;
    return p;
}

Refund refund(const char16_t* type, double amount) {
    Refund r;
    r.PaymentType = type;
    r.RefundAmount = amount;
    return r;
}

struct KeptCase {
    const char* name;
    std::vector<OrderPayment> payments;
    std::vector<Refund> refunds;
    std::vector<int64_t> kept;
};

TEST(OrderVoidTest, EachPaymentKeepsWhatTheRefundsLeaveItCardsLast) {
    const std::vector<KeptCase> cases = {
        {"change of a cash sale", {payment(u"Cash", 10.00)}, {refund(u"Cash", 0.01)}, {999}},
        {"change comes off the cash, not the card",
         {payment(u"CreditCard", 50.00), payment(u"Cash", 20.00)},
         {refund(u"Cash", 5.21)},
         {5000, 1479}},
        {"a refund of another tender comes off the check before the card",
         {payment(u"CreditCard", 30.00), payment(u"Check", 10.00)},
         {refund(u"Cash", 4.00)},
         {3000, 600}},
        {"beyond the other tenders the card gives the rest",
         {payment(u"CreditCard", 30.00), payment(u"Cash", 10.00)},
         {refund(u"Cash", 15.00)},
         {2500, 0}},
        {"everything refunded already", {payment(u"Cash", 12.34)}, {refund(u"Cash", 12.34)}, {0}},
    };
    for (const KeptCase& c : cases) EXPECT_EQ(keptOfPayments(c.payments, c.refunds), c.kept) << c.name;
}

}  // namespace
