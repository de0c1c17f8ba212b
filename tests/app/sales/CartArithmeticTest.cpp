// The cart's line and order arithmetic as one table of worked examples, and
// the values it refuses: discounts beyond their limits, negative surcharges.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/sales/qelRestaurantSalesReceipt.h"
#include "CartTestSupport.h"
#include "records/LineTaxCalculator.h"

namespace {

// Checks the cart's totals against a table of worked examples and the limits on discounts and
// surcharges against carts built for the purpose. For the worked examples, fill turns plain line
// descriptions into cart rows, then tip and surcharge are set and getTotals is compared with the
// literals. The limit tests try a value that must be refused and then look at the message and at
// what the cart still holds. Each cart is local to its test or loop pass, so no state carries
// over.
struct Line {
    const char16_t* type = u"SALE";
    int quantity = 1;
    double price = 0;
    double rate1 = 0, rate2 = 0, rate3 = 0;
    int exempt = 0, vat = 0;
    double vatPerUnit = 0;
    double discount = 0;
    int discountIsAmount = 0;
    double addOnPerUnit = 0;  // one add-on line under the item when above 0
};

// The rows are filled by position: after the lines come the three inputs tip, tipIsPercent and
// surcharge, then the five expected figures. A new field has to go in at the same place in every
// row.
struct CartCase {
    const char* what;
    std::vector<Line> lines;
    double tip = 0;
    int tipIsPercent = 0;
    double surcharge = 0;
    // The expected figures obey total = subtotal + tax - discount + tip + surcharge. The discount
    // is written as a positive amount and taken off.
    double subtotal, tax, discount, tipAmount, total;
};

Line sale(int quantity, double price, double rate1 = 0) {
    Line l;
    l.quantity = quantity;
    l.price = price;
    l.rate1 = rate1;
    return l;
}

// Works on its own copy and returns it, so the builders can be nested, as in with(sale(1, 100, 8),
// 10, 0).
Line with(Line l, double discount, int isAmount) {
    l.discount = discount;
    l.discountIsAmount = isAmount;
    return l;
}

// Only the type changes. Quantity and price stay positive, and the cart itself has to count the
// line as negative.
Line returned(Line l) {
    l.type = u"RETURN";
    return l;
}

// Some rows traced. Three rates: 2 x 10 is 20, and 5 % and 2 % of it make 1.40. VAT: 3 x 12 is 36,
// of which 3 x 0.50 is tax, leaving 34.50 as the subtotal. Percentage tip: 100 + 8 - 10 is 98, and
// 15 % of that is 14.70. Summed lines: three times 0.006 is 0.018, which rounds to 0.02, while
// rounding each line first would give 0.03.
const CartCase cases[] = {
    {"three rates on the undiscounted amount", {[] { Line l = sale(2, 10, 5); l.rate2 = 2; return l; }()},
     0, 0, 0, 20, 1.40, 0, 0, 21.40},
    {"a percentage discount", {with([] { Line l = sale(2, 10, 5); l.rate2 = 2; return l; }(), 10, 0)},
     0, 0, 0, 20, 1.40, 2, 0, 19.40},
    {"an amount discount is one amount for the line",
     {with([] { Line l = sale(2, 10, 5); l.rate2 = 2; return l; }(), 10, 1)}, 0, 0, 0, 20, 1.40, 10, 0, 11.40},
    {"the discount never lowers the taxable amount", {with(sale(1, 100, 8), 10, 0)}, 0, 0, 0, 100, 8, 10, 0, 98},
    {"a free line", {sale(1, 0, 8)}, 0, 0, 0, 0, 0, 0, 0, 0},
    {"a negative price counts its amount and no tax", {sale(1, -5, 8)}, 0, 0, 0, -5, 0, 0, 0, -5},
    {"every line counts, those priced zero or below too", {sale(1, 10, 8), sale(2, -1.5, 8), sale(1, 0, 8)}, 0, 0,
     0, 7, 0.80, 0, 0, 7.80},
    {"VAT held in the price: the net part is the subtotal, the rates unused",
     {[] { Line l = sale(3, 12, 8); l.vat = 1; l.vatPerUnit = 0.5; return l; }()}, 0, 0, 0, 34.50, 1.50, 0, 0, 36},
    {"tax exempt wins over VAT and keeps its discount",
     {with([] { Line l = sale(1, 20, 8); l.exempt = 1; l.vat = 1; l.vatPerUnit = 0.5; return l; }(), 10, 0)}, 0,
     0, 0, 20, 0, 2, 0, 18},
    {"half a cent rounds away from zero", {sale(1, 0.125)}, 0, 0, 0, 0.13, 0, 0, 0, 0.13},
    {"a returned half cent too", {returned(sale(1, 0.125))}, 0, 0, 0, -0.13, 0, 0, 0, -0.13},
    {"the amount rounds as written: 3 x 3.335 is 10.005", {sale(3, 3.335)}, 0, 0, 0, 10.01, 0, 0, 0, 10.01},
    {"2.675 is 267.5 cents on the double", {sale(1, 2.675)}, 0, 0, 0, 2.68, 0, 0, 0, 2.68},
    {"lines are summed before the subtotal is rounded", {sale(1, 0.006), sale(1, 0.006), sale(1, 0.006)}, 0, 0, 0,
     0.02, 0, 0, 0, 0.02},
    {"taxes are summed before they are rounded", {sale(1, 1, 0.5), sale(1, 1, 0.5)}, 0, 0, 0, 2, 0.01, 0, 0, 2.01},
    {"a return counts its amount and tax negative", {sale(2, 25, 8), returned(sale(1, 100, 8))}, 0, 0, 0, -50, -4,
     0, 0, -54},
    {"a percentage tip on the sums before rounding", {with(sale(1, 100, 8), 10, 0)}, 15, 1, 0, 100, 8, 10, 14.70,
     112.70},
    {"a percentage tip keeps its decimals", {sale(1, 10.01)}, 12.5, 1, 0, 10.01, 0, 0, 1.25125, 11.26125},
    {"a tip of 0.01 is no tip", {sale(1, 10)}, 0.01, 0, 0, 10, 0, 0, 0, 10},
    {"a percentage tip of 0.01 is no tip", {sale(1, 10)}, 0.01, 1, 0, 10, 0, 0, 0, 10},
    {"a tip of 0.02 is a tip", {sale(1, 10)}, 0.02, 0, 0, 10, 0, 0, 0.02, 10.02},
    {"an empty cart totals its tip and surcharge", {}, 5, 0, 2, 0, 0, 0, 5, 7},
    {"a percentage tip on an empty cart is nothing", {}, 10, 1, 0, 0, 0, 0, 0, 0},
    {"a surcharge is added as stored", {sale(1, 10)}, 0, 0, 1.25, 10, 0, 0, 0, 11.25},
    {"an add-on counts per unit of its item, at the item's rates",
     {[] { Line l = sale(2, 10, 8); l.addOnPerUnit = 1.5; return l; }()}, 0, 0, 0, 23, 1.84, 0, 0, 24.84},
    {"an add-on of a returned item is returned with it",
     {[] { Line l = returned(sale(1, 10, 8)); l.addOnPerUnit = 2; return l; }()}, 0, 0, 0, -12, -0.96, 0, 0,
     -12.96},
};

// Returns void because ASSERT_TRUE can only be used in a function without a result. A failed
// assertion ends fill, not the test that called it.
void fill(qelRestaurantSalesReceipt& cart, const std::vector<Line>& lines) {
    for (const Line& l : lines) {
        int i = cart.addLine(taxed(cartLine(qelString(l.type), l.quantity, qelString(u"Item"), l.price, 1), l.exempt,
                                   l.vat, l.vatPerUnit, l.rate1, l.rate2, l.rate3));
        qelString message;
        // The discount is set before the add-on joins, so an amount is limited here by the item
        // alone. A discount of 0 is accepted, which lets lines without one take the same path.
        ASSERT_TRUE(discountRow(cart, i, l.discount, l.discountIsAmount, message)) << message.toUtf8();
        // The add-on is tied to its item by line id and priced per unit: 1.50 on two units at 10
        // gives 2 x 11.50 = 23.
        if (l.addOnPerUnit > 0)
            cart.addAddOnLine(qelString(u"Extra"), qelString::fromDouble(l.addOnPerUnit, 2), cart.getLineId(i));
    }
}

class CartArithmetic : public ::testing::TestWithParam<CartCase> {};

TEST_P(CartArithmetic, TotalsOfTheWorkedExamples) {
    const CartCase& c = GetParam();
    qelRestaurantSalesReceipt cart;
    fill(cart, c.lines);
    // A tip of 0.01 counts as none, in money or as a percentage, while 0.02 is kept. The table
    // holds a row on each side of that limit.
    cart.setTip(c.tip, c.tipIsPercent, qelString(u"E1"));
    qelString message;
    ASSERT_TRUE(cart.setSurcharge(c.surcharge, message));
    double subtotal, tax, discount, tip, surcharge, total;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    // Subtotal, tax and discount are rounded to cents: they equal the literal.
    EXPECT_EQ(subtotal, c.subtotal) << c.what;
    EXPECT_EQ(tax, c.tax) << c.what;
    EXPECT_EQ(discount, c.discount) << c.what;
    // The tip is not rounded to cents: 12.5 % of 10.01 is 1.25125. It and the total that contains
    // it are therefore compared with a tolerance.
    EXPECT_NEAR(tip, c.tipAmount, 1e-9) << c.what;
    EXPECT_EQ(surcharge, c.surcharge) << c.what;
    EXPECT_NEAR(total, c.total, 1e-9) << c.what;
}

// Makes one test of each row, so a failing example does not stop the others. The row's description
// is added to the failure message.
INSTANTIATE_TEST_SUITE_P(Cases, CartArithmetic, ::testing::ValuesIn(cases));

TEST(CartArithmeticTest, ADiscountForAllSkipsReturnsAndGivesAnAmountToEachLine) {
    qelRestaurantSalesReceipt cart;
    // Row 0 is a sale of 10, row 1 a return of 10 and row 2 a sale of 2 x 10. The indexes below
    // rely on this order.
    fill(cart, {sale(1, 10), returned(sale(1, 10)), sale(2, 10)});
    qelString message;
    ASSERT_TRUE(cart.setDiscountForAll(10, 0, message));
    const std::vector<OrderDetail>& lines = cart.getOrder().lines;
    EXPECT_EQ(lines[1].DiscountRate, 0);
    EXPECT_EQ(lines[2].DiscountRate, 10);
    EXPECT_EQ(lines[2].DiscountRateIsAmount, 0);
    EXPECT_EQ(cart.isModified(), 1) << "set by the lines added";
    // Cleared so that the next check sees the effect of setDiscountForAll alone, which is expected
    // not to mark the cart as modified.
    cart.clearModified();
    ASSERT_TRUE(cart.setDiscountForAll(5, 1, message));
    EXPECT_EQ(cart.isModified(), 0);
    double subtotal, tax, discount, tip, surcharge, total;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    // The amount is given per line and not per unit: row 2 holds two units and still gets 5.00
    // once.
    EXPECT_EQ(discount, 10) << "5.00 on each of the two sale lines";
    // The return cancels the first sale, so the subtotal is 10 - 10 + 20 = 20, and the discount of
    // 10 leaves 10.
    EXPECT_EQ(total, 10);
}

// --- limits ---

struct Refusal {
    const char* what;
    // A percentage when isAmount is 0, otherwise money.
    double value;
    int isAmount;
    const char16_t* message;  // null: accepted
};

// The cart tried has two widgets at 10 with cheese at 1.50 each, so the line is worth 2 x 11.50 =
// 23.00. 23.01 is refused and 23 still fits. NAN needs its own row because comparisons such as
// value < 0 and value > 100 are both false for it.
const Refusal lineDiscounts[] = {
    {"a percentage above 100", 100.5, 0, u"The discount rate must be from 0 to 100"},
    {"a negative percentage", -1, 0, u"The discount rate must be from 0 to 100"},
    {"a percentage that is no number", NAN, 0, u"The discount rate must be from 0 to 100"},
    {"a negative amount", -0.01, 1, u"The discount amount cannot be negative"},
    {"an amount above the line with its add-on", 23.01, 1,
     u"The discount cannot be more than the amount of \"Widget\" (23.00)"},
    {"the whole line with its add-on", 23, 1, nullptr},
    {"100 percent", 100, 0, nullptr},
    {"nothing", 0, 1, nullptr},
};

TEST(CartLimitsTest, ALineDiscountStaysWithinTheLineAndSaysWhyItIsRefused) {
    for (const Refusal& r : lineDiscounts) {
        qelRestaurantSalesReceipt cart;
        int i = cart.addLine(cartLine(qelString(u"SALE"), 2, qelString(u"Widget"), 10, 1));
        cart.addAddOnLine(qelString(u"Cheese"), qelString(u"1.50"), cart.getLineId(i));
        qelString message;
        // Gives the line a discount of 5 % to lose, so a refusal that wiped or changed it would
        // show.
        ASSERT_TRUE(discountRow(cart, i, 5, 0, message));
        // Adding rows and setting the first discount must not count: after a refusal the flag has
        // to be still 0.
        cart.clearModified();
        bool accepted = discountRow(cart, i, r.value, r.isAmount, message);
        // An add-on row is limited by its item.
        qelString addOnMessage;
        // The add-on's row follows its item at i + 1. It must give the same answer, with a message
        // that names the widget and not the cheese.
        bool addOnAccepted = discountRow(cart, i + 1, r.value, r.isAmount, addOnMessage);
        // Read from the item's row after both calls, so it shows the outcome of the pair.
        const double value = cart.getOrder().lines[0].DiscountRate;
        if (r.message) {
            EXPECT_FALSE(accepted) << r.what;
            EXPECT_FALSE(addOnAccepted) << r.what;
            EXPECT_EQ(message, qelString(r.message)) << r.what;
            EXPECT_EQ(addOnMessage, qelString(r.message)) << r.what;
            EXPECT_EQ(value, 5) << r.what << ": the line keeps its discount";
            EXPECT_EQ(cart.isModified(), 0) << r.what;
        } else {
            EXPECT_TRUE(accepted) << r.what;
            EXPECT_TRUE(addOnAccepted) << r.what;
            EXPECT_EQ(value, r.value) << r.what;
        }
    }
}

TEST(CartLimitsTest, AnAmountDiscountCannotTurnTheTotalNegative) {
    qelRestaurantSalesReceipt cart;
    int i = cart.addLine(taxed(cartLine(qelString(u"SALE"), 1, qelString(u"Pen"), 4, 1), 0, 0, 0, 8));
    qelString message;
    EXPECT_FALSE(discountRow(cart, i, 10, 1, message));
    EXPECT_EQ(message, qelString(u"The discount cannot be more than the amount of \"Pen\" (4.00)"));
    double subtotal, tax, discount, tip, surcharge, total;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    // The refused discount left nothing behind: 4.00 plus 8 % tax is 4.32.
    EXPECT_NEAR(total, 4.32, 1e-9);
    // A discount that fitted stays within the line when its price falls later.
    ASSERT_TRUE(discountRow(cart, i, 4, 1, message));
    // The discount of 4 was valid at a price of 4. At a price of 1 it counts as 1 only, while the
    // tax is still taken on the full 1.00, so 1 + 0.08 - 1 leaves 0.08.
    priceRow(cart, i, 1);
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    EXPECT_EQ(discount, 1);
    EXPECT_NEAR(total, 0.08, 1e-9);
}

TEST(CartLimitsTest, ADiscountForAllIsRefusedAsAWhole) {
    qelRestaurantSalesReceipt cart;
    cart.addLine(cartLine(qelString(u"SALE"), 1, qelString(u"Lamp"), 10, 1));
    cart.addLine(cartLine(qelString(u"SALE"), 2, qelString(u"Pen"), 2, 1));
    cart.addLine(cartLine(qelString(u"RETURN"), 1, qelString(u"Cup"), 1, 1));
    qelString message;
    // 5 would fit the lamp at 10 but not the pens at 2 x 2 = 4. The lamp comes first, so a
    // discount applied line by line would already have changed it.
    EXPECT_FALSE(cart.setDiscountForAll(5, 1, message));
    EXPECT_EQ(message, qelString(u"The discount cannot be more than the amount of \"Pen\" (4.00)"));
    EXPECT_FALSE(cart.setDiscountForAll(101, 0, message));
    EXPECT_EQ(message, qelString(discountRangeMessage));
    EXPECT_FALSE(cart.setDiscountForAll(-2, 1, message));
    EXPECT_EQ(message, qelString(u"The discount amount cannot be negative"));
    // Looked at after three refusals, for the pens' limit, the percentage range and the sign. None
    // may have reached a line.
    for (const OrderDetail& line : cart.getOrder().lines) EXPECT_EQ(line.DiscountRate, 0);
    // 4 is exactly the pens' amount and so still fits. It is more than the cup's 1, which does not
    // matter for a return.
    EXPECT_TRUE(cart.setDiscountForAll(4, 1, message)) << "the return line is not limited: it takes none";
}

TEST(CartLimitsTest, ANegativeSurchargeIsRefused) {
    qelRestaurantSalesReceipt cart;
    cart.addLine(cartLine(qelString(u"SALE"), 1, qelString(u"Lamp"), 10, 1));
    qelString message;
    ASSERT_TRUE(cart.setSurcharge(2.5, message));
    EXPECT_FALSE(cart.setSurcharge(-1, message));
    EXPECT_EQ(message, qelString(u"The surcharge cannot be negative"));
    // NAN is not below zero in a comparison, so it is tried apart from the negative value.
    EXPECT_FALSE(cart.setSurcharge(NAN, message));
    double amount = 0;
    cart.getSurcharge(amount);
    // Still the 2.5 accepted first: neither refusal replaced it.
    EXPECT_EQ(amount, 2.5);
    // Zero is the lowest surcharge accepted.
    EXPECT_TRUE(cart.setSurcharge(0, message));
}

}  // namespace
