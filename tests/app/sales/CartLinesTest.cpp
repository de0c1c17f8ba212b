// The cart's line operations: where add-on lines go, what removing takes
// with it, quantity steps, out-of-range indexes, a row's line changed, and
// the copy of the lines into the order model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sales/qelRestaurantSalesReceipt.h"
#include "CartTestSupport.h"
#include "foundation/qelDateTime.h"
#include "records/OrderHeader.h"

namespace {

// Joins the row names with commas in display order. Items and add-ons come out in one flat list,
// so a single string comparison checks both which rows exist and where they stand.
std::string names(const qelRestaurantSalesReceipt& cart) {
    std::string out;
    for (const qelCartRow& l : cart.getLines()) out += (out.empty() ? "" : ",") + l.name().toUtf8();
    return out;
}

// The result comes from the return value of getLineCount; n only fills the argument the call asks
// for.
int count(const qelRestaurantSalesReceipt& cart) {
    int n = 0;
    return cart.getLineCount(n);
}

qelString s(const char16_t* text) { return qelString(text); }

// addAddOnLine takes the parent's line id, not its row index, and returns the row index where the
// add-on landed, or -1. Indexes shift as rows are inserted while ids stay with their line, so the
// test reads the burger's id once and goes on using it.
TEST(CartLinesTest, AddOnLinesFollowTheirItemInOrder) {
    qelRestaurantSalesReceipt cart;
    int burger = cart.addLine(cartLine(s(u"SALE"), 1, s(u"Burger"), 8));
    int id = cart.getLineId(burger);
    EXPECT_EQ(cart.addAddOnLine(s(u"Cheese"), s(u"1.00"), id), 1);
    EXPECT_EQ(cart.addAddOnLine(s(u"Bacon"), s(u"2"), id), 2);
    cart.addLine(cartLine(s(u"SALE"), 1, s(u"Fries"), 3));
    // Fries already stands at row 3 when Onions arrives. The add-on goes in after the burger's
    // last add-on, so it takes row 3 and Fries moves to row 4. A price text that is no number
    // becomes 0 and the row is still added.
    EXPECT_EQ(cart.addAddOnLine(s(u"Onions"), s(u"not a number"), id), 3);
    EXPECT_EQ(names(cart), "Burger,Cheese,Bacon,Onions,Fries");
    EXPECT_EQ(cart.getLines()[3].unitPrice(), 0);
    EXPECT_EQ(cart.getLineParentId(3), id);
    EXPECT_EQ(cart.isAddOnLine(3), 1);
    EXPECT_EQ(cart.getLines()[3].quantity(), 1);
    // An add-on after the last item is appended.
    EXPECT_EQ(cart.addAddOnLine(s(u"Salt"), s(u"0.10"), cart.getLineId(4)), 5);
    // An unknown parent adds nothing but uses up its id.
    int before = cart.getLineId(5);
    EXPECT_EQ(cart.addAddOnLine(s(u"Ghost"), s(u"1"), 999), -1);
    EXPECT_EQ(cart.addAddOnLine(s(u"Salt on salt"), s(u"1"), cart.getLineId(5)), -1) << "not under an add-on";
    EXPECT_EQ(count(cart), 6);
    int next = cart.addLine(cartLine(s(u"SALE"), 1, s(u"Soda"), 2));
    // With before as the id of Salt, the two refused add-ons use up before + 1 and before + 2, so
    // Soda gets before + 3.
    EXPECT_EQ(cart.getLineId(next), before + 3);
}

TEST(CartLinesTest, RemovingAnItemTakesItsAddOnsAndTheLastLineEmptiesTheSums) {
    qelRestaurantSalesReceipt cart;
    int pizza = cart.addLine(cartLine(s(u"SALE"), 1, s(u"Pizza"), 12));
    for (const char16_t* t : {u"Olives", u"Ham", u"Basil"}) cart.addAddOnLine(s(t), s(u"1"), cart.getLineId(pizza));
    cart.addLine(cartLine(s(u"SALE"), 2, s(u"Cola"), 2));
    // The rows are Pizza 0, Olives 1, Ham 2, Basil 3, Cola 4, so this removes Ham from between two
    // siblings that must stay.
    cart.removeLine(2);
    EXPECT_EQ(names(cart), "Pizza,Olives,Basil,Cola") << "an add-on line goes alone";
    cart.removeLine(0);
    EXPECT_EQ(names(cart), "Cola");
    cart.selectLine(0);
    // Adding the lines has already set the modified flag. It is cleared here so that the check
    // below sees only what removing the last line sets.
    cart.clearModified();
    cart.removeLine(0);
    EXPECT_EQ(count(cart), 0);
    EXPECT_EQ(cart.getSelectedIndex(), -1);
    EXPECT_EQ(cart.isModified(), 1);
    double subtotal, tax, discount, tip, surcharge, total;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    EXPECT_EQ(subtotal + tax + discount + total, 0);
}

// The quantity steps act on the selected row and return whether the step was taken. A refused step
// must also leave the modified flag alone, which is why the flag is cleared before the first one.
TEST(CartLinesTest, QuantityStepsStopAtOneAndSkipAddOns) {
    qelRestaurantSalesReceipt cart;
    EXPECT_FALSE(cart.incrementSelectedQuantity()) << "no line";
    int tea = cart.addLine(cartLine(s(u"SALE"), 1, s(u"Tea"), 2));
    cart.addAddOnLine(s(u"Milk"), s(u"0.5"), cart.getLineId(tea));
    cart.selectLine(tea);
    cart.clearModified();
    EXPECT_FALSE(cart.decrementSelectedQuantity());
    EXPECT_EQ(cart.isModified(), 0);
    EXPECT_TRUE(cart.incrementSelectedQuantity());
    EXPECT_TRUE(cart.incrementSelectedQuantity());
    EXPECT_TRUE(cart.decrementSelectedQuantity());
    // The refused step leaves 1, then the steps go 2, 3 and back to 2.
    EXPECT_EQ(cart.getLines()[static_cast<size_t>(tea)].quantity(), 2);
    EXPECT_EQ(cart.isModified(), 1);
    double subtotal, tax, discount, tip, surcharge, total;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    // An add-on is priced per unit of its item: 2 x (2 + 0.5) = 5.
    EXPECT_EQ(subtotal, 5) << "the milk counts for both teas";
    // Row 1 is the milk. An add-on has no quantity of its own to step, so both directions are
    // refused.
    cart.selectLine(1);
    EXPECT_FALSE(cart.incrementSelectedQuantity());
    EXPECT_FALSE(cart.decrementSelectedQuantity());
}

TEST(CartLinesTest, IndexesOutsideTheRowsChangeNothing) {
    qelRestaurantSalesReceipt cart;
    cart.addLine(cartLine(s(u"RETURN"), 1, s(u"Mug"), 5));
    cart.clearModified();
    // The cart has one row, so -1 and 1 are the nearest indexes on either side of the valid 0.
    for (int bad : {-1, 1}) {
        bool called = false;
        // The callback both records that it ran and returns true, the answer that reports a
        // change. It must not be reached, since there is no line to hand it.
        EXPECT_FALSE(cart.changeLine(bad, [&](OrderDetail&, OrderDetailAddOn*) { return called = true; }));
        EXPECT_FALSE(called);
        cart.setLineQuantityAdjustable(bad, 0);
        cart.selectLine(bad);
        EXPECT_EQ(cart.getLineId(bad), -1);
        EXPECT_EQ(cart.getLineParentId(bad), -1);
        EXPECT_EQ(cart.isAddOnLine(bad), 0);
    }
    EXPECT_EQ(cart.isModified(), 0);
    // The row was selected by being added; selecting a bad index keeps that selection instead of
    // clearing it.
    EXPECT_EQ(cart.getSelectedIndex(), 0);
    // A discount on a return line is ignored and marks nothing.
    qelString message;
    // True here means only that the discount was not refused. The callback in discountRow answers
    // false for a return line, so changeLine does not mark the cart as modified.
    EXPECT_TRUE(discountRow(cart, 0, 10, 0, message));
    EXPECT_EQ(cart.getOrder().lines[0].DiscountRate, 0);
    EXPECT_EQ(cart.isModified(), 0);
}

TEST(CartLinesTest, AnEmployeeWithoutANameIsShownByTheKey) {
    qelRestaurantSalesReceipt cart;
    cart.addLine(cartLine(s(u"SALE"), 1, s(u"Gift card"), 25));
    ASSERT_TRUE(cart.changeLine(0, [](OrderDetail& line, OrderDetailAddOn*) {
        line.setEmployee(s(u"17"), qelString());
        return true;
    }));
    EXPECT_EQ(cart.getOrder().lines[0].EmployeeID, s(u"17"));
    EXPECT_EQ(cart.getOrder().lines[0].unstored.employeeName, s(u"17")) << "the id stands in for a missing name";
    EXPECT_EQ(cart.isModified(), 1);
}

// Clearing resets the modified flag, the tip's value and the surcharge, but keeps the tip's
// employee and the id counter.
TEST(CartLinesTest, ClearingKeepsTheIdsCountingAndTheHeader) {
    qelRestaurantSalesReceipt cart;
    cart.setOrderNumber(s(u"1001"));
    int first = cart.addLine(cartLine(s(u"SALE"), 1, s(u"Tea"), 2));
    cart.setTip(10, 1, s(u"E1"));
    qelString message;
    cart.setSurcharge(1, message);
    int firstId = cart.getLineId(first);
    cart.clearLines();
    EXPECT_EQ(cart.isModified(), 0);
    // The results start at -1 so that the zeros checked below must have been written by the
    // getters.
    double value = -1, amount = -1;
    int isPercent = -1;
    qelString employee;
    cart.getTip(value, isPercent, amount, employee);
    EXPECT_EQ(value + amount + isPercent, 0);
    EXPECT_EQ(employee, s(u"E1"));
    cart.getSurcharge(amount);
    EXPECT_EQ(amount, 0);
    int again = cart.addLine(cartLine(s(u"SALE"), 1, s(u"Tea"), 2));
    // Ids are not handed out again after clearing, so an id kept from a cleared line does not
    // match a newer one.
    EXPECT_EQ(cart.getLineId(again), firstId + 1);
}

// The cart's tip and surcharge are the shown order's header: what the sale
// stores is what the ticket shows, a percentage's amount following the lines.
TEST(CartLinesTest, TheTipAndSurchargeAreTheHeaderOfTheOrderShown) {
    // percentStored and amountStored are expected with one line of 2 x 10 = 20;
    // amountAfterAnotherLine is expected once a second line has raised the subtotal to 30.
    struct Case {
        const char* what;
        double value;
        int isPercent;
        double percentStored, amountStored;
        double amountAfterAnotherLine;
    };
    // A percentage is worked out again as lines come in: 10 % gives 2 of 20 and 3 of 30, while a
    // fixed 4 stays 4. The two tiny tips differ in what is kept: the amount of 0.01 is stored as
    // 0, but the percentage of 0.005 stays in the header and yields no amount.
    const Case cases[] = {
        {"10 % of 20.00, then of 30.00", 10, 1, 10, 2, 3},
        {"an amount of 4.00", 4, 0, 0, 4, 4},
        {"an amount of 0.01 is no tip", 0.01, 0, 0, 0, 0},
        {"a percentage below 0.01 is no tip", 0.005, 1, 0.005, 0, 0},
    };
    for (const Case& c : cases) {
        OrderHeader order;
        qelRestaurantSalesReceipt cart;
        // From here the cart writes into this order object, so the checks can read the header
        // directly without asking the cart for it. The order is declared before the cart and
        // therefore outlives it.
        cart.showOrder(order);
        cart.addLine(cartLine(s(u"SALE"), 2, s(u"Tea"), 10));
        cart.setTip(c.value, c.isPercent, s(u"E7"));
        qelString message;
        ASSERT_TRUE(cart.setSurcharge(1.5, message));
        EXPECT_EQ(order.GratuityPercent, c.percentStored) << c.what;
        EXPECT_NEAR(order.GratuityAmount, c.amountStored, 1e-9) << c.what;
        EXPECT_EQ(order.GratuityPaidToEmployeeNo, s(u"E7")) << c.what;
        EXPECT_EQ(order.SurchargeAmount, 1.5) << c.what;
        cart.addLine(cartLine(s(u"SALE"), 1, s(u"Cake"), 10));
        double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
        cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
        EXPECT_NEAR(order.GratuityAmount, c.amountAfterAnotherLine, 1e-9) << c.what;
        EXPECT_NEAR(tip, c.amountAfterAnotherLine, 1e-9) << c.what;
        EXPECT_NEAR(total, order.totals().total, 1e-9) << c.what;
        // For the first case this is 30 + 1.5 + 3 = 34.5. The lines carry no tax or discount, so
        // nothing else enters the total.
        EXPECT_NEAR(total, 30 + 1.5 + c.amountAfterAnotherLine, 1e-9) << c.what;
    }
}

// The lines as the order model takes them: every field, the add-ons under
// their own item, the due date by the payment term.
// The cart's rows are the lines of the order it shows: an act through the
// cart is a change of the order's line or add-on, and an order loaded
// behind it is shown as it stands.
TEST(CartLinesTest, TheRowsAreTheLinesOfTheOrderShown) {
    OrderHeader order;
    qelRestaurantSalesReceipt cart;
    cart.showOrder(order);
    int tea = cart.addLine(cartLine(s(u"SALE"), 2, s(u"Tea"), 2));
    cart.addAddOnLine(s(u"Milk"), s(u"0.50"), cart.getLineId(tea));
    cart.addAddOnLine(s(u"Honey"), s(u"0.25"), cart.getLineId(tea));
    cart.addLine(cartLine(s(u"SALE"), 1, s(u"Cake"), 4));
    ASSERT_EQ(order.getLineCount(), 2);
    ASSERT_EQ(order.lines[0].addOns.size(), 2u);
    // The line keeps the sum of its add-ons for one unit, 0.50 + 0.25, not multiplied by the
    // quantity of 2.
    EXPECT_EQ(order.lines[0].AddOnsPricePerUnit, 0.75);
    // An add-on row hands its item's line with the add-on.
    ASSERT_TRUE(cart.changeLine(1, [&](OrderDetail& line, OrderDetailAddOn* addOn) {
        // Comparing addresses shows that the callback gets the order's own objects and not copies,
        // so what it writes is already in the order.
        EXPECT_EQ(&line, &order.lines[0]);
        EXPECT_EQ(addOn, &order.lines[0].addOns[0]);
        addOn->Price = 1.00;
        return true;
    }));
    EXPECT_EQ(order.lines[0].addOns[0].Price, 1.00) << "an add-on row's price is its add-on's";
    // The callback changed only the add-on's Price. The per-unit sum, now 1.00 + 0.25, is brought
    // up to date by changeLine, so add-on prices should be changed through it.
    EXPECT_EQ(order.lines[0].AddOnsPricePerUnit, 1.25);
    // Row 2 is the second add-on below the tea at row 0, which makes it addOns[1] of the first
    // line.
    cart.changeLine(2, [](OrderDetail&, OrderDetailAddOn* addOn) {
        addOn->Description = s(u"Sugar");
        return true;
    });
    EXPECT_EQ(order.lines[0].addOns[1].Description, s(u"Sugar"));
    cart.changeLine(3, [](OrderDetail& line, OrderDetailAddOn* addOn) {
        EXPECT_EQ(addOn, nullptr) << "an item's row has no add-on";
        line.Name = s(u"Cheesecake");
        return true;
    });
    EXPECT_EQ(names(cart), "Tea,Milk,Sugar,Cheesecake");
    cart.selectLine(3);
    ASSERT_TRUE(cart.incrementSelectedQuantity());
    EXPECT_EQ(order.lines[1].OrderQuantity, 2);
    double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    EXPECT_EQ(subtotal, computeOrderTotals(order.lines, 0.0, false, 0.0).subtotal);
    // Two teas at 2 + 1.00 + 0.25 each make 6.5, and two cheesecakes at 4 make 8, together 14.5.
    EXPECT_DOUBLE_EQ(subtotal, 2 * 3.25 + 8);
    // Removing an add-on's row erases it from its line and lowers the per-unit sum to the 0.25
    // that is left; the line itself stays.
    cart.removeLine(1);
    EXPECT_EQ(order.lines[0].addOns.size(), 1u);
    EXPECT_EQ(order.lines[0].AddOnsPricePerUnit, 0.25);
    cart.removeLine(0);
    ASSERT_EQ(order.getLineCount(), 1);
    EXPECT_EQ(order.lines[0].Name, s(u"Cheesecake"));
    EXPECT_EQ(names(cart), "Cheesecake");

    // A line and its add-on put into the order behind the cart's back.
    order.lines[0].addOns.emplace_back();
    order.lines[0].addOns[0].Description = s(u"Cream");
    const qelString none;
    order.addLine(s(u"P-9"), s(u"S9"), none, none, s(u"Pie"), 1, 5, none, 0, 0, 0, 0, false, s(u"1"), false, false,
                  none, s(u"SALE"), none);
    // The order was edited directly, so the cart is told to lay out its rows again from the
    // order's lines. The new rows get ids and parent links as if they had been added through the
    // cart.
    cart.showOrderLines();
    EXPECT_EQ(names(cart), "Cheesecake,Cream,Pie");
    EXPECT_EQ(cart.getLineParentId(1), cart.getLineId(0));
    cart.clearLines();
    EXPECT_EQ(order.getLineCount(), 0) << "emptying the cart empties the order's lines";
}

TEST(CartLinesTest, CopyingLinesIntoTheOrderModel) {
    qelRestaurantSalesReceipt cart;
    // After the line come not exempt, VAT included, 2.5 VAT per unit and the three tax rates 8, 1
    // and 0.5.
    OrderDetail sold = taxed(cartLine(s(u"SALE"), 2, s(u"Ring"), 50), 0, 1, 2.5, 8, 1, 0.5);
    sold.ProductID = s(u"P-1");
    sold.Sku = s(u"R1");
    sold.SerialNumber = s(u"SN-9");
    sold.CategoryID = s(u"C-1");
    sold.setEmployee(s(u"E-4"), s(u"Ann Lee"));
    sold.SeatOrCheckNo = s(u"4");
    sold.OrderQuantityPrintedToKitchen = 1;
    sold.RentalStartDateTime = s(u"20250101120000");
    sold.GiftCertificateID = s(u"G-1");
    sold.PromotionID = s(u"PR-1");
    sold.DueDate = s(u"20251231");
    int ring = cart.addLine(sold);
    qelString message;
    ASSERT_TRUE(discountRow(cart, ring, 3, 1, message));
    cart.addAddOnLine(s(u"Engraving"), s(u"5"), cart.getLineId(ring));
    // The kind is given in lower case on purpose: the order must hold it as RETURN.
    OrderDetail back = cartLine(s(u"return"), 1, s(u"Chain"), 20);
    back.DueDate = s(u"2025");
    cart.addLine(back);

    // This is a copy, so renewing its lines leaves the cart's own order as it was, and the second
    // copy further down starts from the same unrenewed lines.
    OrderHeader order = cart.getOrder();
    // The term is matched without regard to case. It sets the due date only on a line whose own
    // date is not 8 characters long, so the ring keeps 20251231 and the chain, with 2025, gets
    // today plus 30 days.
    order.renewLines(s(u"net-30"));
    ASSERT_EQ(order.getLineCount(), 2);
    const OrderDetail& a = order.lines[0];
    EXPECT_EQ(a.ProductID, s(u"P-1"));
    EXPECT_EQ(a.Sku, s(u"R1"));
    EXPECT_EQ(a.SerialNumber, s(u"SN-9"));
    EXPECT_EQ(a.CategoryID, s(u"C-1"));
    EXPECT_EQ(a.EmployeeID, s(u"E-4"));
    EXPECT_EQ(a.OrderQuantity, 2);
    EXPECT_EQ(a.UnitPrice, 50);
    EXPECT_EQ(a.VATIncluded, 1);
    EXPECT_EQ(a.VATAmountPerUnit, 2.5);
    EXPECT_EQ(a.Tax2Rate, 1);
    EXPECT_EQ(a.DiscountRate, 3);
    EXPECT_EQ(a.DiscountRateIsAmount, 1);
    EXPECT_EQ(a.SeatOrCheckNo, s(u"4"));
    EXPECT_EQ(a.OrderQuantityPrintedToKitchen, 1);
    EXPECT_EQ(a.RentalStartDateTime, s(u"20250101120000"));
    EXPECT_EQ(a.GiftCertificateID, s(u"G-1"));
    EXPECT_EQ(a.PromotionID, s(u"PR-1"));
    EXPECT_EQ(a.DueDate, s(u"20251231"));
    ASSERT_EQ(a.addOns.size(), 1u);
    EXPECT_EQ(a.addOns[0].Description, s(u"Engraving"));
    EXPECT_EQ(a.AddOnsPricePerUnit, 5);
    const OrderDetail& b = order.lines[1];
    EXPECT_EQ(b.ItemType, s(u"RETURN"));
    qelString due;
    getTodayDate(due);
    addDaysToDate(due, 30);
    EXPECT_EQ(b.DueDate, due) << "a due date that is not 8 characters follows the term";
    // The ring's gift certificate must not carry over to the line after it.
    EXPECT_TRUE(b.GiftCertificateID.isEmpty());

    OrderHeader other = cart.getOrder();
    other.renewLines(s(u"NET-31"));
    // due still holds the date 30 days ahead, so it is set back to today before the comparison.
    getTodayDate(due);
    EXPECT_EQ(other.lines[1].DueDate, due) << "a term not in the list means today";
}

}  // namespace
