// The sale screen as a cashier meets it: its controls, a scanned SKU that
// becomes a cart line at once, the lines on the ticket, and the screen as it
// looks with them.

#include "tests/app/sales/SaleScreenTestSupport.h"

namespace {

using namespace saletest;

class SaleScreenLayoutTest : public SaleScreenTest {};

TEST_F(SaleScreenLayoutTest, AScannedSkuBecomesACartLineAtOnceAndTheTicketShowsItsTotal) {
    addProduct(u"12", u"Hex Key Set", 12.50);
    addProduct(u"123", u"Hex Key Set Long", 19.00);
    addProduct(u"4711", u"Cordless Drill", 89.99);
    App_SaleDialog screen{qelString()};
    std::vector<std::u16string> captions;
    runNewOrder(screen, [&](App_SaleDialog& d) {
        for (const qelButtonGridItem& item : d.actionGrid.items) captions.push_back(str(item.firstCaption()));
        EXPECT_EQ(str(d.skuLabel.getText()), u"CODE (SKU): [Enter] ");
        EXPECT_EQ(str(d.getTitle()), u"New Order");
        scan(d, u"12");
        ASSERT_EQ(lineCount(d), 1) << "the whole SKU, with no choice among the SKUs that contain it";
        qelString name;
        d.cart.getLineName(0, name);
        EXPECT_EQ(str(name), u"Hex Key Set");
        EXPECT_EQ(str(d.skuField.getText()), u"") << "ready for the next scan";
        scan(d, u"4711");
        scan(d, u"4711");
        EXPECT_EQ(lineCount(d), 3);
        EXPECT_NEAR(cartTotal(d), (12.50 + 2 * 89.99) * 1.08, 0.005);
        EXPECT_EQ(str(d.balanceText.getText()), u"207.88");
        EXPECT_EQ(str(d.balanceLabel.getText()), u"Balance");
        saveScreenshot(d, "sale-screen");
        answerBox(2);
        press(d, App_SaleDialog::ExitCommand);
        EXPECT_TRUE(isOpen(d)) << "Cancel on \"Save changes?\" keeps the screen";
        answerBox(1);
        press(d, App_SaleDialog::ExitCommand);
    });
    const std::vector<std::u16string> expected = {u"Discount Item",      u"Discount Order", u"Apply Promotion",
                                                  u"Return Item",        u"Add Surcharge",  u"Hold Sale",
                                                  u"Credit To Employee", u"Pay and Finalize", u"Print",
                                                  u"Void Sale",          u"Exit"};
    EXPECT_EQ(captions, expected);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Save changes?");
}

}  // namespace
