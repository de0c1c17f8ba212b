// Line, order, quote and layaway arithmetic: no database involved.

#include <gtest/gtest.h>

#include "records/Layaway.h"
#include "records/LineTaxCalculator.h"
#include "records/OrderHeader.h"
#include "records/QuoteHeader.h"

namespace {

// The inputs come first and the five expected results last. The discount is a percentage of the
// line's gross, or an amount for the whole line when discountIsAmount is set.
struct LineCase {
    const char* what;
    double quantity, price, addOnsPerUnit;
    bool exempt, vat;
    double vatPerUnit, rate1, rate2, rate3, discount;
    bool discountIsAmount;
    double tax1, tax2, tax3, lineDiscount, total;
};

// In the first row both the 8 % tax and the 10 % discount are taken from 100, so the total is 100
// + 8 - 10 = 98. In the VAT row 2 units hold 2 * 2 = 4 of VAT, reported as the first tax, while
// the total stays 24 and the 8 % rate is ignored. In the add-on row 2 * (10 + 1.5) = 23 is taxed
// to 25.3. A negative price counts as zero.
const LineCase lineCases[] = {
    {"taxes on the undiscounted amount", 1, 100, 0, false, false, 0, 8, 0, 0, 10, false, 8, 0, 0, 10, 98},
    {"three rates", 2, 10, 0, false, false, 0, 5, 2, 1, 0, false, 1, 0.4, 0.2, 0, 21.6},
    {"fractional quantity counts in full", 2.5, 10, 0, false, false, 0, 10, 0, 0, 0, false, 2.5, 0, 0, 0, 27.5},
    {"amount discount is per line", 3, 10, 0, false, false, 0, 0, 0, 0, 5, true, 0, 0, 0, 5, 25},
    {"percentage discount", 3, 10, 0, false, false, 0, 0, 0, 0, 5, false, 0, 0, 0, 1.5, 28.5},
    {"discount capped at the gross", 3, 10, 0, false, false, 0, 0, 0, 0, 50, true, 0, 0, 0, 30, 0},
    {"tax exempt keeps its discount", 1, 20, 0, true, false, 0, 8, 0, 0, 10, false, 0, 0, 0, 2, 18},
    {"VAT is contained, not added", 2, 12, 0, false, true, 2, 8, 0, 0, 0, false, 4, 0, 0, 0, 24},
    {"add-ons count per unit", 2, 10, 1.5, false, false, 0, 10, 0, 0, 0, false, 2.3, 0, 0, 0, 25.3},
    {"zero quantity", 0, 10, 0, false, false, 0, 8, 0, 0, 1, true, 0, 0, 0, 0, 0},
    {"negative price", 1, -5, 0, false, false, 0, 8, 0, 0, 0, false, 0, 0, 0, 0, 0},
};

class LineArithmetic : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineArithmetic, TaxesDiscountAndTotal) {
    const LineCase& c = GetParam();
    OrderHeader order;
    int i = order.addLine(qelString(u"P"), qelString(u"S"), qelString(), qelString(), qelString(u"N"), c.quantity,
                          c.price, qelString(), c.rate1, c.rate2, c.rate3, c.discount, c.discountIsAmount,
                          qelString(), c.exempt, c.vat, qelString(), qelString(u"SALE"), qelString());
    // addLine answers with the new line's index, or -1 when it refuses the values, so the first
    // line of a new order is 0. The VAT per unit is not among its arguments and has to be set on
    // the line before the amounts are computed.
    ASSERT_EQ(i, 0);
    order.lines[0].VATAmountPerUnit = c.vatPerUnit;
    ASSERT_TRUE(order.addAddOn(0, qelString(u"extra"), c.addOnsPerUnit));
    double t1, t2, t3, d;
    ASSERT_TRUE(order.computeLineAmountsAt(0, t1, t2, t3, d));
    EXPECT_NEAR(t1, c.tax1, 1e-9) << c.what;
    EXPECT_NEAR(t2, c.tax2, 1e-9) << c.what;
    EXPECT_NEAR(t3, c.tax3, 1e-9) << c.what;
    EXPECT_NEAR(d, c.lineDiscount, 1e-9) << c.what;
    const OrderDetail& line = order.lines[0];
    // The total comes from the line itself and not from the order, so this also checks that both
    // agree on taxes and discount. The discount is passed in by the caller, here the line's own.
    EXPECT_NEAR(line.computeLineTotal(line.DiscountRate, line.DiscountRateIsAmount != 0), c.total, 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, LineArithmetic, ::testing::ValuesIn(lineCases));

// The discount is an amount, not a percentage, and only the first tax rate is used.
int addSimpleLine(OrderHeader& order, double quantity, double price, double rate, double discount,
                  const char16_t* type = u"SALE") {
    return order.addLine(qelString(u"P"), qelString(u"S"), qelString(), qelString(), qelString(u"N"), quantity,
                         price, qelString(), rate, 0, 0, discount, true, qelString(), false, false, qelString(),
                         qelString(type), qelString());
}

// The return line counts as -10 of subtotal, -0.8 of tax and -1 of discount; the sale line adds 50
// and 4. A discount of -1 raises the total, so it comes to 40 + 3.2 + 1 + 3 + 1.25 = 48.45. The
// type is given in lower case and kept in upper case.
TEST(OrderArithmetic, ReturnLinesCountNegative) {
    OrderHeader order;
    addSimpleLine(order, 1, 10, 8, 1, u"return");
    addSimpleLine(order, 2, 25, 8, 0);
    order.GratuityAmount = 3;
    order.SurchargeAmount = 1.25;
    double subtotal, tax, discount, gratuity, surcharge, total;
    ASSERT_TRUE(order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total));
    EXPECT_EQ(order.lines[0].ItemType, qelString(u"RETURN"));
    EXPECT_NEAR(subtotal, 40.0, 1e-9);
    EXPECT_NEAR(tax, 4.0 - 0.8, 1e-9);
    EXPECT_NEAR(discount, -1.0, 1e-9);
    EXPECT_NEAR(total, 3.2 + 40 + 1 + 3 + 1.25, 1e-9);
    EXPECT_DOUBLE_EQ(order.totalToStore(), 48.45);
}

// The gross of 2 * 12 = 24 is split into 20 of subtotal and 2 * 2 = 4 of tax, so the two still add
// up to the total.
TEST(OrderArithmetic, VatIncludedLineReportsItsVatInsideTheTotal) {
    OrderHeader order;
    order.addLine(qelString(u"P"), qelString(u"S"), qelString(), qelString(), qelString(u"N"), 2, 12, qelString(), 0,
                  0, 0, 0, false, qelString(), false, true, qelString(), qelString(u"SALE"), qelString());
    order.lines[0].VATAmountPerUnit = 2;
    double subtotal, tax, discount, gratuity, surcharge, total;
    ASSERT_TRUE(order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total));
    EXPECT_NEAR(subtotal, 20.0, 1e-9);
    EXPECT_NEAR(tax, 4.0, 1e-9);
    EXPECT_NEAR(total, 24.0, 1e-9);
}

// The -1 values show what is left untouched: without lines the call fails and does not write the
// total, yet it still hands back gratuity and surcharge. totalToStore gives 0 here, not the 3
// those two add up to.
TEST(OrderArithmetic, AnOrderWithoutLinesTotalsNothing) {
    OrderHeader order;
    order.GratuityAmount = 2;
    order.SurchargeAmount = 1;
    double subtotal = -1, tax = -1, discount = -1, gratuity = 0, surcharge = 0, total = -1;
    EXPECT_FALSE(order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total));
    EXPECT_EQ(gratuity, 2);
    EXPECT_EQ(surcharge, 1);
    EXPECT_EQ(total, -1);
    EXPECT_EQ(order.totalToStore(), 0.0);
}

TEST(OrderArithmetic, LineOperationsCheckTheirIndexAndTheirValues) {
    OrderHeader order;
    qelString message;
    EXPECT_EQ(addSimpleLine(order, 2, 10, 0, 0), 0);
    // With one line in the order, -1 and 1 are the nearest indexes on either side of the valid
    // one.
    for (int bad : {-1, 1}) {
        OrderDetail line;
        double a, b, c, d;
        EXPECT_FALSE(order.getLine(bad, line));
        EXPECT_FALSE(order.addAddOn(bad, qelString(u"x"), 1));
        EXPECT_FALSE(order.setLineShippedQuantity(bad, 1, message));
        EXPECT_FALSE(order.setLineKitchenPrintedQuantity(bad, 1));
        EXPECT_FALSE(order.setLineGiftCertificateId(bad, qelString(u"g")));
        EXPECT_FALSE(order.setLinePromotionId(bad, qelString(u"p")));
        EXPECT_FALSE(order.computeLineAmountsAt(bad, a, b, c, d));
    }
    EXPECT_TRUE(order.setLineShippedQuantity(0, 2, message));
    // Shipping more than was ordered is refused with a message, and the quantity of 2 set before
    // it stays.
    EXPECT_FALSE(order.setLineShippedQuantity(0, 3, message));
    EXPECT_EQ(message, qelString(u"Shipped quantity cannot exceed ordered quantity"));
    EXPECT_EQ(order.lines[0].ShippedQuantity, 2);
    // The kitchen quantity behaves differently from the shipped one: 5 is accepted and cut to the
    // ordered 2.
    EXPECT_TRUE(order.setLineKitchenPrintedQuantity(0, 5));
    EXPECT_EQ(order.lines[0].OrderQuantityPrintedToKitchen, 2);
    EXPECT_TRUE(order.addAddOn(0, qelString(u"a"), 1.5));
    EXPECT_TRUE(order.addAddOn(0, qelString(u"b"), 0.75));
    EXPECT_DOUBLE_EQ(order.lines[0].AddOnsPricePerUnit, 2.25);
    // Percentages outside 0 to 100 and negative amounts are refused at entry.
    EXPECT_EQ(order.addLine(qelString(u"P"), qelString(u"S"), qelString(), qelString(), qelString(u"N"), 1, 1,
                            qelString(), 0, 0, 0, 150, false, qelString(), false, false, qelString(),
                            qelString(u"SALE"), qelString()),
              -1);
    EXPECT_EQ(addSimpleLine(order, 1, 1, 0, -1), -1);
    EXPECT_EQ(order.getLineCount(), 1);
}

// The first date has seven characters, so the line falls back to the order's own date instead of
// being refused.
TEST(OrderArithmetic, DueDateOfEightCharactersIsKept) {
    OrderHeader order;
    order.addLine(qelString(u"P"), qelString(u"S"), qelString(), qelString(), qelString(u"N"), 1, 1, qelString(), 0, 0,
                  0, 0, false, qelString(), false, false, qelString(), qelString(u"SALE"), qelString(u"2025061"));
    order.addLine(qelString(u"P"), qelString(u"S"), qelString(), qelString(), qelString(u"N"), 1, 1, qelString(), 0, 0,
                  0, 0, false, qelString(), false, false, qelString(), qelString(u"SALE"), qelString(u"20250615"));
    EXPECT_EQ(order.lines[0].DueDate, order.OrderDate);
    EXPECT_EQ(order.lines[1].DueDate, qelString(u"20250615"));
}

// The subtotal is 2.5 * 10 = 25, as the line priced at -4 counts as zero. Ten percent off is 2.5,
// and the surcharge of 2 is added after the discount: 25 - 2.5 + 2 = 24.5. Line totals carry the
// discount but no surcharge, hence 22.5, and an index outside the quote gives 0.
TEST(QuoteArithmetic, OneFormulaForTotalsAndLines) {
    QuoteHeader quote;
    quote.addLine(qelString(u"P"), qelString(u"S"), qelString(), qelString(u"N"), 2.5, 10, qelString());
    quote.addLine(qelString(u"P"), qelString(u"S"), qelString(), qelString(u"N"), 1, -4, qelString());
    quote.setDiscountPercent(10);
    quote.SurchargeAmount = 2;
    double subtotal, discount, surcharge, total;
    ASSERT_TRUE(quote.computeTotals(subtotal, discount, surcharge, total));
    EXPECT_DOUBLE_EQ(subtotal, 25);
    EXPECT_DOUBLE_EQ(discount, 2.5);
    EXPECT_DOUBLE_EQ(total, 24.5);
    EXPECT_DOUBLE_EQ(quote.getLineTotal(0), 22.5);
    EXPECT_DOUBLE_EQ(quote.getLineTotal(1), 0.0);
    EXPECT_DOUBLE_EQ(quote.getLineTotal(2), 0.0);
    EXPECT_DOUBLE_EQ(quote.getLineTotal(-1), 0.0);
    // This percentage of 25 would be 0.00125, a fraction of a cent, and the quote reports no
    // discount at all.
    quote.setDiscountPercent(0.005);
    ASSERT_TRUE(quote.computeTotals(subtotal, discount, surcharge, total));
    EXPECT_DOUBLE_EQ(discount, 0.0);
    QuoteHeader empty;
    EXPECT_FALSE(empty.computeTotals(subtotal, discount, surcharge, total));
}

// Three at 19.99 make 59.97, less 10 % is 53.973, which is not rounded here. In the second case
// half of 20 is taken off and the tax of 1.6 stays whole, giving 11.6; a discount on the tax too
// would give 10.8.
TEST(LayawayArithmetic, DiscountOnThePriceOnly) {
    Layaway item;
    item.UnitPrice = 19.99;
    item.OrderQuantity = 3;
    item.DiscountRate = 10;
    EXPECT_NEAR(item.computeItemTotal(), 53.973, 1e-9);
    item.UnitPrice = 10;
    item.OrderQuantity = 2;
    item.Tax1Amount = 1.6;
    item.DiscountRate = 50;
    EXPECT_NEAR(item.computeItemTotal(), 11.6, 1e-9);
}

}  // namespace
