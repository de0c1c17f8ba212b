// A scan draws only the rows and totals it changed: what the screen shows
// after each scan is what a whole paint of the ticket shows, pixel for
// pixel, while the ticket fills, scrolls, takes an add-on under a line
// above and steps a quantity.

#include <cstdint>
#include <string>
#include <vector>

#include "records/ProductPart.h"
#include "tests/app/sales/SaleScreenTestSupport.h"
#include "tests/ui/core/ScreenPixels.h"

namespace {

using namespace saletest;

using screenTests::backPixels;
using screenTests::screenPixels;

int differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

class CartRefreshTest : public SaleScreenTest {
protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        installSaleScreens(&later);
    }
    qelRect cartRect(App_SaleDialog& d) const {
        return qelRect(d.cart.getX(), d.cart.getY(), d.cart.getWidth(), d.cart.getHeight());
    }
    // Where each shown row and its plus button stand for the mouse.
    static std::vector<int> rowTops(App_SaleDialog& d) {
        std::vector<int> tops;
        for (int i = d.cart.getFirstVisibleRow(); i <= d.cart.getLastVisibleRow(); ++i) {
            tops.push_back(d.cart.getLines()[static_cast<size_t>(i)].rowRect.y);
            tops.push_back(d.cart.getLines()[static_cast<size_t>(i)].plusRect.y);
        }
        return tops;
    }
    // The screen as the changes left it against the ticket painted whole.
    void expectAsAWholePaint(App_SaleDialog& d, const std::string& when) {
        const std::vector<std::uint32_t> screen = screenPixels(d);
        ASSERT_FALSE(screen.empty()) << "the window shows a surface";
        const std::vector<std::uint32_t> changed = backPixels(d, cartRect(d));
        const std::vector<int> rows = rowTops(d);
        d.cart.repaint();
        EXPECT_EQ(differences(backPixels(d, cartRect(d)), changed), 0) << when;
        EXPECT_EQ(rowTops(d), rows) << when << ": the mouse finds the rows where they stand";
        EXPECT_EQ(differences(screenPixels(d), screen), 0) << when << ": the screen showed every change";
    }
    // An entry field as it stands against the field painted whole.
    static void expectAsAWholePaint(App_SaleDialog& d, qelTextField& field, const std::string& when) {
        const qelRect r(field.getX(), field.getY(), field.getWidth(), field.getHeight());
        const std::vector<std::uint32_t> shown = backPixels(d, r);
        field.repaint();
        EXPECT_EQ(differences(backPixels(d, r), shown), 0)
            << when << ": the field holding \"" << ascii(field.getText()) << "\"";
    }
    static void expectFieldsAsAWholePaint(App_SaleDialog& d, const std::string& when) {
        expectAsAWholePaint(d, d.skuField, when);
        expectAsAWholePaint(d, d.nameField, when);
    }
    LaterScreens later;
};

TEST_F(CartRefreshTest, EachScanLeavesTheTicketAsAWholePaintDrawsIt) {
    for (int i = 1; i <= 40; ++i) {
        const std::u16string n = std::u16string(i < 10 ? u"0" : u"") + str(qelString::fromInt(i));
        addProduct((u"S" + n).c_str(), (u"Shelf item number " + n).c_str(), 1.25 * i, false, 0.0,
                   i == 3 ? u"extras" : u"");
    }
    later.addOns = {{u"Gift wrap", u"2.00"}};
    App_SaleDialog screen{qelString()};
    runNewOrder(screen, [&](App_SaleDialog& d) {
        d.repaint();
        int pageRows = 0;
        for (int i = 1; i <= 40; ++i) {
            const std::u16string n = std::u16string(i < 10 ? u"0" : u"") + str(qelString::fromInt(i));
            scan(d, u"S" + n);
            if (i == 1) pageRows = d.cart.getPageRows();
            expectAsAWholePaint(d, "after scan " + std::to_string(i));
            if (HasFailure()) break;
        }
        EXPECT_EQ(lineCount(d), 41) << "40 lines and the add-on of the third";
        EXPECT_LT(pageRows, 41) << "the ticket scrolled";
        EXPECT_GT(d.cart.getFirstVisibleRow(), 0);
        // A line high up steps its quantity; the totals follow.
        d.cart.keyHome(nullptr);
        expectAsAWholePaint(d, "scrolled to the top");
        const qelRect plus = d.cart.getLines()[0].plusRect;
        clickIn(d, plus.x + plus.width / 2, plus.y + plus.height / 2);
        expectAsAWholePaint(d, "after +");
        saveScreenshot(d, "sale-screen-forty-lines");
        d.modified = 0;
        d.cart.clearModified();
    });
}

// The entry fields are drawn once, when a scan is done: what they show then
// (empty, ready for the next scan) is what a whole paint shows, on the
// screen too; and a question asked while the product is being added finds
// the product's SKU and name drawn in them.
TEST_F(CartRefreshTest, TheEntryFieldsShowWhatTheyHoldAfterAScanAndUnderAQuestion) {
    addProduct(u"S01", u"Shelf item one", 1.25);
    Product camera = addProduct(u"CAM", u"Serial camera", 99.0);
    camera.IsSerialized = 1;
    qelString message;
    ASSERT_TRUE(camera.save(message)) << ascii(message);
    ProductPart sold;
    sold.ProductID = camera.getUid();
    sold.SerialNumber = u"SN-1";
    sold.IsInStock = 0;
    ASSERT_TRUE(sold.save(message)) << ascii(message);
    App_SaleDialog screen{qelString()};
    runNewOrder(screen, [&](App_SaleDialog& d) {
        d.repaint();
        scan(d, u"S01");
        ASSERT_EQ(lineCount(d), 1);
        EXPECT_EQ(str(d.skuField.getText()), u"");
        expectFieldsAsAWholePaint(d, "after a scan");
        const std::vector<std::uint32_t> screen = screenPixels(d);
        d.repaint();
        EXPECT_EQ(differences(screenPixels(d), screen), 0) << "the screen showed the emptied fields";

        std::u16string nameUnderTheBox;
        answer<qelMessageBox>([&](qelMessageBox& box) {
            boxes.push_back(SeenBox{str(box.getText()), str(box.getTitle()), box.getIcon()});
            nameUnderTheBox = str(d.nameField.getText());
            // (The SKU field, out of focus under the box, shows its typed text as it was.)
            expectAsAWholePaint(d, d.nameField, "under the question");
            clickOn(box, box.getButton(0));
        });
        scan(d, u"CAM");
        EXPECT_EQ(nameUnderTheBox, u"Serial camera");
        EXPECT_EQ(lineCount(d), 1) << "the sold camera is not added";
        EXPECT_EQ(str(d.skuField.getText()), u"CAM") << "the refused product stays in the fields";
        expectFieldsAsAWholePaint(d, "after the refusal");
        d.modified = 0;
        d.cart.clearModified();
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"No part available");
}

}  // namespace
