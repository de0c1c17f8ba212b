// One cart with an add-on and a VAT line walked through the ticket, the
// amount the payment asks for, the save, the reload and the receipt's cart:
// one total everywhere.

#include <gtest/gtest.h>

#include "app/sales/qelRestaurantSalesReceipt.h"
#include "CartTestSupport.h"
#include "records/OrderHeader.h"
#include "tests/records/SalesTestSupport.h"

namespace {

using rectest::q;
using salestest::SalesTest;

class OneTotalTest : public SalesTest {};

// What the ticket shows: the cart's totals.
OrderTotals ticketTotals(qelRestaurantSalesReceipt& cart) {
    OrderTotals t;
    cart.getTotals(t.subtotal, t.tax, t.discount, t.tip, t.surcharge, t.total);
    return t;
}

// What paying, settling and saving read: the order model the sale screen
// rebuilds from the cart.
void copyCart(qelRestaurantSalesReceipt& cart, const qelString& customerId, OrderHeader& order) {
    order.CustomerID = customerId;
    double value = 0, amount = 0;
    int isPercent = 0;
    qelString employee;
    cart.getTip(value, isPercent, amount, employee);
    order.GratuityAmount = amount;
    order.GratuityPercent = isPercent ? value : 0.0;
    order.GratuityPaidToEmployeeNo = employee;
    cart.getSurcharge(order.SurchargeAmount);
    order.lines = cart.getOrder().lines;
}

OrderTotals modelTotals(const OrderHeader& order) {
    OrderTotals t;
    EXPECT_TRUE(order.computeTotals(t.subtotal, t.tax, t.discount, t.tip, t.surcharge, t.total));
    return t;
}

// A cart filled from a stored order, as the receipt prints it: its lines
// with their add-on lines, tax data, tip and surcharge.
void fillFromOrder(const OrderHeader& order, qelRestaurantSalesReceipt& cart) {
    bool percent = order.GratuityPercent >= 0.01;
    cart.setTip(percent ? order.GratuityPercent : order.GratuityAmount, percent, order.GratuityPaidToEmployeeNo);
    qelString message;
    ASSERT_TRUE(cart.setSurcharge(order.SurchargeAmount, message));
    for (const OrderDetail& d : order.lines) {
        int i = cart.addLine(taxed(cartLine(d.ItemType, static_cast<int>(d.OrderQuantity), d.Name, d.UnitPrice),
                                   d.IsTaxExempt, d.VATIncluded, d.VATAmountPerUnit, d.Tax1Rate, d.Tax2Rate,
                                   d.Tax3Rate));
        ASSERT_TRUE(discountRow(cart, i, d.DiscountRate, d.DiscountRateIsAmount, message));
        for (const OrderDetailAddOn& a : d.addOns)
            cart.addAddOnLine(a.Description, qelString::fromDouble(a.Price, 2), cart.getLineId(i));
    }
}

void expectSame(const OrderTotals& a, const OrderTotals& b, const char* where) {
    EXPECT_EQ(a.subtotal, b.subtotal) << where;
    EXPECT_EQ(a.tax, b.tax) << where;
    EXPECT_EQ(a.discount, b.discount) << where;
    EXPECT_NEAR(a.tip, b.tip, 1e-9) << where;
    EXPECT_EQ(a.surcharge, b.surcharge) << where;
    EXPECT_NEAR(a.total, b.total, 1e-9) << where;
}

TEST_P(OneTotalTest, TicketPaymentSaveReloadAndReceiptShareOneTotal) {
    qelString alice = customer("Alice");
    qelString burger = product("B1", "10");
    qelString wine = product("V1", "10");
    qelRestaurantSalesReceipt cart;
    // 2 x 10.00 at 8 % with cheese at 1.50 each: 23.00 and tax 1.84.
    OrderDetail burgers = taxed(cartLine(q("SALE"), 2, q("Burger"), 10), 0, 0, 0, 8);
    burgers.ProductID = burger;
    int b = cart.addLine(burgers);
    cart.addAddOnLine(q("Cheese"), q("1.50"), cart.getLineId(b));
    // 3 x 12.00 holding 0.50 VAT each: 34.50 net and tax 1.50.
    OrderDetail wines = taxed(cartLine(q("SALE"), 3, q("Wine"), 12), 0, 1, 0.5, 8);
    wines.ProductID = wine;
    cart.addLine(wines);
    cart.setTip(10, 1, q("E1"));
    qelString message;
    ASSERT_TRUE(cart.setSurcharge(1, message));

    const OrderTotals ticket = ticketTotals(cart);
    EXPECT_EQ(ticket.subtotal, 57.50);
    EXPECT_EQ(ticket.tax, 3.34);
    EXPECT_NEAR(ticket.tip, 6.084, 1e-9);
    EXPECT_NEAR(ticket.total, 67.924, 1e-9);

    OrderHeader order;
    copyCart(cart, alice, order);
    expectSame(modelTotals(order), ticket, "the amount the payment asks for");

    OrderPayment cash;
    cash.PaymentType = q("Cash");
    cash.PaymentAmount = 67.92;
    ASSERT_TRUE(order.save(std::vector<OrderPayment>{cash}, true, message)) << message.toUtf8();
    EXPECT_EQ(order.OrderTotal, 67.92);
    EXPECT_EQ(number("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", order.qeluid), 67.92);
    EXPECT_DOUBLE_EQ(balance(alice), 0);

    OrderHeader loaded;
    ASSERT_TRUE(loaded.loadByUid(order.qeluid));
    ASSERT_EQ(loaded.getLineCount(), 2);
    EXPECT_EQ(loaded.lines[1].VATAmountPerUnit, 0.5);
    expectSame(modelTotals(loaded), ticket, "the reloaded order");

    qelRestaurantSalesReceipt receipt;
    fillFromOrder(loaded, receipt);
    ASSERT_EQ(receipt.getLines().size(), 3u) << "the receipt carries the add-on";
    expectSame(ticketTotals(receipt), ticket, "the receipt's cart");
}

// A free bag and a coupon line of -2.50 are shown on the ticket with their
// amounts: the subtotal adds them like every other row, everywhere.
TEST_P(OneTotalTest, LinesPricedZeroOrBelowCountOnTheTicketTheOrderAndTheReceipt) {
    qelString alice = customer("Alice");
    qelString mug = product("M1", "10");
    qelRestaurantSalesReceipt cart;
    OrderDetail mugs = taxed(cartLine(q("SALE"), 2, q("Mug"), 6), 0, 0, 0, 8);
    mugs.ProductID = mug;
    cart.addLine(mugs);
    cart.addLine(taxed(cartLine(q("SALE"), 1, q("Bag"), 0), 0, 0, 0, 8));
    cart.addLine(taxed(cartLine(q("SALE"), 1, q("Coupon"), -2.50), 0, 0, 0, 8));

    const OrderTotals ticket = ticketTotals(cart);
    double rows = 0;
    for (const qelCartRow& line : cart.getLines()) rows += line.quantity() * line.unitPrice();
    EXPECT_EQ(ticket.subtotal, rows) << "the ticket's rows add up to its subtotal";
    EXPECT_EQ(ticket.subtotal, 9.50);
    EXPECT_EQ(ticket.tax, 0.96) << "no tax on the lines priced zero or below";
    EXPECT_NEAR(ticket.total, 10.46, 1e-9);

    OrderHeader order;
    copyCart(cart, alice, order);
    expectSame(modelTotals(order), ticket, "the order model");
    qelString message;
    ASSERT_TRUE(order.save(std::vector<OrderPayment>{}, true, message)) << message.toUtf8();
    EXPECT_EQ(number("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", order.qeluid), 10.46);
    EXPECT_DOUBLE_EQ(balance(alice), 10.46);

    OrderHeader loaded;
    ASSERT_TRUE(loaded.loadByUid(order.qeluid));
    expectSame(modelTotals(loaded), ticket, "the reloaded order");
    qelRestaurantSalesReceipt receipt;
    fillFromOrder(loaded, receipt);
    expectSame(ticketTotals(receipt), ticket, "the receipt's cart");
}

RECORDS_TEST_BACKENDS(OneTotalTest);

// What is left to pay of an order, and what goes back, for its tenders and
// a return's refunds: the total is taken to the cent first, as it is stored
// and printed.
TEST(OrderBalanceTest, WhatIsLeftToPayIsTheTotalToTheCentLessTheTendersPlusTheRefunds) {
    const struct {
        const char* what;
        const char* kind;
        double price, tipPercent, tipAmount;
        std::vector<double> tenders, refunds;
        double paid, refunded, due, change;
    } cases[] = {
        {"owed", "SALE", 10, 0, 0, {5}, {}, 5, 0, 5.80, 0},
        {"paid to the cent in two tenders", "SALE", 10, 0, 0, {10, 0.80}, {}, 10.80, 0, 0, 0},
        {"over-paid gives change", "SALE", 10, 0, 0, {20}, {}, 20, 0, -9.20, 9.20},
        {"each tender counts to the cent", "SALE", 10, 0, 0, {0.1, 0.2, 10.5}, {}, 10.80, 0, 0, 0},
        {"a tip amount is owed", "SALE", 10, 0, 2.50, {10}, {}, 10, 0, 3.30, 0},
        {"a return gives its money back", "RETURN", 10, 0, 0, {}, {}, 0, 0, -10.80, 10.80},
        {"a return's refund settles it", "RETURN", 10, 0, 0, {}, {10.80}, 0, 10.80, 0, 0},
        // 10.10 + 1.515: the order stores and prints 11.62, so 0.38 goes back.
        {"a percentage tip half a cent over", "SALE", 10.10, 15, 0, {12}, {}, 12, 0, -0.38, 0.38},
    };
    for (const auto& c : cases) {
        OrderHeader order;
        const double rate = c.tipPercent > 0 ? 0 : 8;
        ASSERT_EQ(order.addLine(q("P"), q("S"), qelString(), qelString(), q("Lunch"), 1, c.price, qelString(), rate, 0,
                                0, 0, false, qelString(), false, false, qelString(), q(c.kind), qelString()),
                  0);
        order.GratuityPercent = c.tipPercent;
        order.GratuityAmount = c.tipAmount;
        std::vector<PaymentEntry> tenders, refunds;
        for (double amount : c.tenders) tenders.emplace_back().PaymentAmount = amount;
        for (double amount : c.refunds) refunds.emplace_back().PaymentAmount = amount;
        const OrderBalance b = order.balance(tenders, refunds);
        EXPECT_DOUBLE_EQ(b.paid, c.paid) << c.what;
        EXPECT_DOUBLE_EQ(b.refunded, c.refunded) << c.what;
        EXPECT_DOUBLE_EQ(b.due, c.due) << c.what;
        EXPECT_DOUBLE_EQ(b.change, c.change) << c.what;
        // The order's own payments answer the same.
        for (const PaymentEntry& t : tenders) order.payments.emplace_back(t);
        if (c.refunds.empty()) {
            EXPECT_DOUBLE_EQ(order.balance().due, c.due) << c.what;
        }
    }
}

}  // namespace
