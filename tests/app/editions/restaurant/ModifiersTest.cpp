// Modifiers at sale: on a take-out order a stored modifier chosen by its
// category and a custom one are added under the selected line and priced
// into the one total the order stores; a custom modifier's price must be a
// number of 0 or more; without the discount right a stored modifier keeps
// its price. The kitchen ticket names the customer the sale shows and
// carries the modifiers under their item.

#include "records/Category.h"
#include "records/Modifier.h"
#include "tests/app/editions/restaurant/RestaurantTestSupport.h"

using namespace restauranttest;

namespace {

class ModifiersTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Category toppings;
        toppings.Name = u"Toppings";
        toppings.CategoryType = u"MODIFIER";
        qelString message;
        ASSERT_TRUE(toppings.save(message)) << ascii(message);
        Modifier cheese;
        cheese.CategoryID = toppings.getUid();
        cheese.Name = u"Cheese";
        cheese.Price = 1.50;
        ASSERT_TRUE(cheese.save(message)) << ascii(message);
    }
};

TEST_F(ModifiersTest, AStoredAndACustomModifierArePricedIntoTheOneTotal) {
    addProduct(u"BG-1", u"Burger", 10.00);
    logInClerk({});
    showDashboard();
    qelString orderId;
    double total = 0.0, withoutModifiers = 0.0;
    run([&] {
        answerWhenOpen<App_SaleDialog>([&](App_SaleDialog& d) {
            orderDish(d, u"Burger");
            withoutModifiers = cartTotal(d);
            answer<App_ModifierSelectionDialog>([&](App_ModifierSelectionDialog& m) {
                m.categoryMenu.repaint();
                ASSERT_EQ(m.categoryMenu.items.size(), 1u);
                clickAt(m, m.categoryMenu.items[0].rect);
                m.availableGrid.repaint();
                ASSERT_EQ(m.availableGrid.items.size(), 1u);
                clickAt(m, m.availableGrid.items[0].screenRect);
                typeInto(m, m.customNameField, u"  No onions  ");
                typeInto(m, m.customPriceField, u"-2");
                answerBox();
                clickOn(m, m.addCustomButton);
                EXPECT_EQ(m.selectedGrid.getRowCount(), 1) << "a negative price is refused";
                typeInto(m, m.customPriceField, u"0.25");
                clickOn(m, m.addCustomButton);
                EXPECT_EQ(m.selectedGrid.getRowCount(), 2);
                EXPECT_EQ(m.selectedGrid.isRowEditable(0), 0) << "a clerk without the discount right";
                saveScreenshotOf(m, "restaurant-modifier-selection");
                clickOn(m, m.okButton);
            });
            press(d, App_SaleDialog::AddModifierCommand);
            EXPECT_EQ(lineCount(d), 3);
            total = cartTotal(d);
            clickOn(d, d.walkInCustomerButton);
            answerPrintToFile(outputPath("takeout-kitchen.pdf"));
            press(d, App_SaleDialog::SaveCommand);
            orderId = d.savedOrderId;
        });
        pressMenu(App_Dashboard_Restaurant::NewTakeout);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Invalid price");
    ASSERT_FALSE(orderId.isEmpty());
    EXPECT_NEAR(total - withoutModifiers, 1.75 * 1.08, 0.011) << "both modifiers, taxed as their item";
    const qelSqlParams key{qelSqlValue(orderId)};
    EXPECT_NEAR(std::stod(scalar("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", key)), total, 0.001)
        << "the stored total is the ticket's";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderDetailAddOn WHERE OrderID = ?", key), "2");
    EXPECT_EQ(scalar("SELECT Description FROM OrderDetailAddOn WHERE OrderID = ? ORDER BY Price DESC", key), "Cheese");
    const std::string ticket = pdfText(outputPath("takeout-kitchen.pdf"));
    EXPECT_NE(ticket.find("Customer: Walk-in Customer"), std::string::npos) << ticket;
    EXPECT_NE(ticket.find("> Cheese"), std::string::npos) << ticket;
    EXPECT_NE(ticket.find("> No onions"), std::string::npos) << ticket;
}

}  // namespace
