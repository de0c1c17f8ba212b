// The cart's line operations: where add-on lines go, what removing takes
// with it, quantity steps, out-of-range indexes, properties, and the copy of
// the lines into the order model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sales/qelRestaurantSalesReceipt.h"
#include "foundation/qelDateTime.h"
#include "records/OrderHeader.h"

namespace {

std::string names(const qelRestaurantSalesReceipt& cart) {
    std::string out;
    for (const qelCartRow& l : cart.getLines()) out += (out.empty() ? "" : ",") + l.name().toUtf8();
    return out;
}

int count(const qelRestaurantSalesReceipt& cart) {
    int n = 0;
    return cart.getLineCount(n);
}

qelString s(const char16_t* text) { return qelString(text); }

TEST(CartLinesTest, AddOnLinesFollowTheirItemInOrder) {
    qelRestaurantSalesReceipt cart;
    int burger = cart.addLine(s(u"SALE"), 1, s(u"Burger"), 8, 0);
    int id = cart.getLineId(burger);
    EXPECT_EQ(cart.addAddOnLine(s(u"Cheese"), s(u"1.00"), id), 1);
    EXPECT_EQ(cart.addAddOnLine(s(u"Bacon"), s(u"2"), id), 2);
    cart.addLine(s(u"SALE"), 1, s(u"Fries"), 3, 0);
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
    int next = cart.addLine(s(u"SALE"), 1, s(u"Soda"), 2, 0);
    EXPECT_EQ(cart.getLineId(next), before + 3);
}

TEST(CartLinesTest, RemovingAnItemTakesItsAddOnsAndTheLastLineEmptiesTheSums) {
    qelRestaurantSalesReceipt cart;
    int pizza = cart.addLine(s(u"SALE"), 1, s(u"Pizza"), 12, 0);
    for (const char16_t* t : {u"Olives", u"Ham", u"Basil"}) cart.addAddOnLine(s(t), s(u"1"), cart.getLineId(pizza));
    cart.addLine(s(u"SALE"), 2, s(u"Cola"), 2, 0);
    cart.removeLine(2);
    EXPECT_EQ(names(cart), "Pizza,Olives,Basil,Cola") << "an add-on line goes alone";
    cart.removeLine(0);
    EXPECT_EQ(names(cart), "Cola");
    cart.selectLine(0);
    cart.clearModified();
    cart.removeLine(0);
    EXPECT_EQ(count(cart), 0);
    EXPECT_EQ(cart.getSelectedIndex(), -1);
    EXPECT_EQ(cart.isModified(), 1);
    double subtotal, tax, discount, tip, surcharge, total;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    EXPECT_EQ(subtotal + tax + discount + total, 0);
}

TEST(CartLinesTest, QuantityStepsStopAtOneAndSkipAddOns) {
    qelRestaurantSalesReceipt cart;
    EXPECT_FALSE(cart.incrementSelectedQuantity()) << "no line";
    int tea = cart.addLine(s(u"SALE"), 1, s(u"Tea"), 2, 0);
    cart.addAddOnLine(s(u"Milk"), s(u"0.5"), cart.getLineId(tea));
    cart.selectLine(tea);
    cart.clearModified();
    EXPECT_FALSE(cart.decrementSelectedQuantity());
    EXPECT_EQ(cart.isModified(), 0);
    EXPECT_TRUE(cart.incrementSelectedQuantity());
    EXPECT_TRUE(cart.incrementSelectedQuantity());
    EXPECT_TRUE(cart.decrementSelectedQuantity());
    double quantity = 0;
    cart.getLineQuantity(tea, quantity);
    EXPECT_EQ(quantity, 2);
    EXPECT_EQ(cart.isModified(), 1);
    double subtotal, tax, discount, tip, surcharge, total;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    EXPECT_EQ(subtotal, 5) << "the milk counts for both teas";
    cart.selectLine(1);
    EXPECT_FALSE(cart.incrementSelectedQuantity());
    EXPECT_FALSE(cart.decrementSelectedQuantity());
}

TEST(CartLinesTest, IndexesOutsideTheLinesChangeNothingAndReadDefaults) {
    qelRestaurantSalesReceipt cart;
    cart.addLine(s(u"RETURN"), 1, s(u"Mug"), 5, 0);
    cart.clearModified();
    for (int bad : {-1, 1}) {
        cart.setLineName(bad, s(u"x"));
        cart.setLineUnitPrice(bad, 99);
        cart.setLineProperty(bad, s(u"ISNEW"), s(u"TRUE"));
        cart.selectLine(bad);
        qelString text(u"?");
        cart.getLineItemType(bad, text);
        EXPECT_EQ(text, s(u"SALE"));
        cart.getLineName(bad, text);
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(cart.getLineProperty(bad, s(u"ISNEW"), text));
        EXPECT_EQ(cart.getLineId(bad), -1);
        EXPECT_EQ(cart.getLineParentId(bad), -1);
        EXPECT_EQ(cart.isAddOnLine(bad), 0);
    }
    EXPECT_EQ(cart.isModified(), 0);
    EXPECT_EQ(cart.getSelectedIndex(), 0);
    // A discount on a return line is ignored and marks nothing.
    qelString message;
    EXPECT_TRUE(cart.setLineDiscount(0, 10, 0, message));
    double value = -1;
    int isAmount = -1;
    cart.getLineDiscount(0, value, isAmount);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(cart.isModified(), 0);
}

TEST(CartLinesTest, PropertiesMatchTheirNameIgnoringCaseAndKeepTheFirstSpelling) {
    qelRestaurantSalesReceipt cart;
    cart.addLine(s(u"SALE"), 1, s(u"Gift card"), 25, 0);
    cart.setLineProperty(0, s(u"ISNEW"), s(u"TRUE"));
    cart.setLineProperty(0, s(u"isnew"), s(u"FALSE"));
    qelString value;
    EXPECT_TRUE(cart.getLineProperty(0, s(u"IsNew"), value));
    EXPECT_EQ(value, s(u"FALSE"));
    ASSERT_EQ(cart.getLines()[0].line().unstored.properties.size(), 1u);
    EXPECT_EQ(cart.getLines()[0].line().unstored.properties[0].name, s(u"ISNEW"));
    EXPECT_FALSE(cart.getLineProperty(0, s(u"GiftCertificateID"), value));
    EXPECT_TRUE(value.isEmpty());
    cart.setLineEmployee(0, s(u"17"), qelString());
    qelString id, name;
    cart.getLineEmployee(0, id, name);
    EXPECT_EQ(name, s(u"17")) << "the id stands in for a missing name";
}

TEST(CartLinesTest, ClearingKeepsTheIdsCountingAndTheHeader) {
    qelRestaurantSalesReceipt cart;
    cart.setOrderNumber(s(u"1001"));
    int first = cart.addLine(s(u"SALE"), 1, s(u"Tea"), 2, 0);
    cart.setTip(10, 1, s(u"E1"));
    qelString message;
    cart.setSurcharge(1, message);
    int firstId = cart.getLineId(first);
    cart.clearLines();
    EXPECT_EQ(cart.isModified(), 0);
    double value = -1, amount = -1;
    int isPercent = -1;
    qelString employee;
    cart.getTip(value, isPercent, amount, employee);
    EXPECT_EQ(value + amount + isPercent, 0);
    EXPECT_EQ(employee, s(u"E1"));
    cart.getSurcharge(amount);
    EXPECT_EQ(amount, 0);
    int again = cart.addLine(s(u"SALE"), 1, s(u"Tea"), 2, 0);
    EXPECT_EQ(cart.getLineId(again), firstId + 1);
}

// The cart's tip and surcharge are the shown order's header: what the sale
// stores is what the ticket shows, a percentage's amount following the lines.
TEST(CartLinesTest, TheTipAndSurchargeAreTheHeaderOfTheOrderShown) {
    struct Case {
        const char* what;
        double value;
        int isPercent;
        double percentStored, amountStored;
        double amountAfterAnotherLine;
    };
    const Case cases[] = {
        {"10 % of 20.00, then of 30.00", 10, 1, 10, 2, 3},
        {"an amount of 4.00", 4, 0, 0, 4, 4},
        {"an amount of 0.01 is no tip", 0.01, 0, 0, 0, 0},
        {"a percentage below 0.01 is no tip", 0.005, 1, 0.005, 0, 0},
    };
    for (const Case& c : cases) {
        OrderHeader order;
        qelRestaurantSalesReceipt cart;
        cart.showOrder(order);
        cart.addLine(s(u"SALE"), 2, s(u"Tea"), 10, 0);
        cart.setTip(c.value, c.isPercent, s(u"E7"));
        qelString message;
        ASSERT_TRUE(cart.setSurcharge(1.5, message));
        EXPECT_EQ(order.GratuityPercent, c.percentStored) << c.what;
        EXPECT_NEAR(order.GratuityAmount, c.amountStored, 1e-9) << c.what;
        EXPECT_EQ(order.GratuityPaidToEmployeeNo, s(u"E7")) << c.what;
        EXPECT_EQ(order.SurchargeAmount, 1.5) << c.what;
        cart.addLine(s(u"SALE"), 1, s(u"Cake"), 10, 0);
        double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
        cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
        EXPECT_NEAR(order.GratuityAmount, c.amountAfterAnotherLine, 1e-9) << c.what;
        EXPECT_NEAR(tip, c.amountAfterAnotherLine, 1e-9) << c.what;
        EXPECT_NEAR(total, order.totals().total, 1e-9) << c.what;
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
    int tea = cart.addLine(s(u"SALE"), 2, s(u"Tea"), 2, 0);
    cart.addAddOnLine(s(u"Milk"), s(u"0.50"), cart.getLineId(tea));
    cart.addAddOnLine(s(u"Honey"), s(u"0.25"), cart.getLineId(tea));
    cart.addLine(s(u"SALE"), 1, s(u"Cake"), 4, 0);
    ASSERT_EQ(order.getLineCount(), 2);
    ASSERT_EQ(order.lines[0].addOns.size(), 2u);
    EXPECT_EQ(order.lines[0].AddOnsPricePerUnit, 0.75);
    cart.setLineUnitPrice(1, 1.00);
    EXPECT_EQ(order.lines[0].addOns[0].Price, 1.00) << "an add-on row's price is its add-on's";
    EXPECT_EQ(order.lines[0].AddOnsPricePerUnit, 1.25);
    cart.setLineName(2, s(u"Sugar"));
    EXPECT_EQ(order.lines[0].addOns[1].Description, s(u"Sugar"));
    cart.setLineSku(1, s(u"not for an add-on"));
    EXPECT_TRUE(order.lines[0].Sku.isEmpty()) << "an add-on row has no fields of its item's";
    cart.setLineProperty(0, s(u"PromotionID"), s(u"PR-2"));
    cart.setLineProperty(0, s(u"ISNEW"), s(u"TRUE"));
    EXPECT_EQ(order.lines[0].PromotionID, s(u"PR-2")) << "a mark that is a column is the column";
    ASSERT_EQ(order.lines[0].unstored.properties.size(), 1u);
    cart.selectLine(3);
    ASSERT_TRUE(cart.incrementSelectedQuantity());
    EXPECT_EQ(order.lines[1].OrderQuantity, 2);
    double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    EXPECT_EQ(subtotal, computeOrderTotals(order.lines, 0.0, false, 0.0).subtotal);
    EXPECT_DOUBLE_EQ(subtotal, 2 * 3.25 + 8);
    cart.removeLine(1);
    EXPECT_EQ(order.lines[0].addOns.size(), 1u);
    EXPECT_EQ(order.lines[0].AddOnsPricePerUnit, 0.25);
    cart.removeLine(0);
    ASSERT_EQ(order.getLineCount(), 1);
    EXPECT_EQ(order.lines[0].Name, s(u"Cake"));
    EXPECT_EQ(names(cart), "Cake");

    // A line and its add-on put into the order behind the cart's back.
    order.lines[0].addOns.emplace_back();
    order.lines[0].addOns[0].Description = s(u"Cream");
    const qelString none;
    order.addLine(s(u"P-9"), s(u"S9"), none, none, s(u"Pie"), 1, 5, none, 0, 0, 0, 0, false, s(u"1"), false, false,
                  none, s(u"SALE"), none);
    cart.showOrderLines();
    EXPECT_EQ(names(cart), "Cake,Cream,Pie");
    EXPECT_EQ(cart.getLineParentId(1), cart.getLineId(0));
    cart.clearLines();
    EXPECT_EQ(order.getLineCount(), 0) << "emptying the cart empties the order's lines";
}

TEST(CartLinesTest, CopyingLinesIntoTheOrderModel) {
    qelRestaurantSalesReceipt cart;
    int ring = cart.addLine(s(u"SALE"), 2, s(u"Ring"), 50, 0);
    cart.setLineProductId(ring, s(u"P-1"));
    cart.setLineSku(ring, s(u"R1"));
    cart.setLineSerialNumber(ring, s(u"SN-9"));
    cart.setLineCategory(ring, s(u"C-1"), s(u"C-1"));
    cart.setLineEmployee(ring, s(u"E-4"), s(u"Ann Lee"));
    cart.setLineTaxInfo(ring, 0, 1, 2.5, 8, 1, 0.5);
    qelString message;
    ASSERT_TRUE(cart.setLineDiscount(ring, 3, 1, message));
    cart.setLineSeat(ring, s(u"4"));
    cart.setLineQuantityPrintedToKitchen(ring, 1);
    cart.setLineProperty(ring, s(u"RentalStartDateTime"), s(u"20250101120000"));
    cart.setLineProperty(ring, s(u"giftcertificateid"), s(u"G-1"));
    cart.setLineProperty(ring, s(u"PromotionID"), s(u"PR-1"));
    cart.setLineDueDate(ring, s(u"20251231"));
    cart.addAddOnLine(s(u"Engraving"), s(u"5"), cart.getLineId(ring));
    int back = cart.addLine(s(u"return"), 1, s(u"Chain"), 20, 0);
    cart.setLineDueDate(back, s(u"2025"));

    OrderHeader order = cart.getOrder();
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
    EXPECT_TRUE(b.GiftCertificateID.isEmpty());

    OrderHeader other = cart.getOrder();
    other.renewLines(s(u"NET-31"));
    getTodayDate(due);
    EXPECT_EQ(other.lines[1].DueDate, due) << "a term not in the list means today";
}

}  // namespace
