// The product editor driven through its window: a product entered and
// stored, edited while a sale moves its stock, the checks of a save in their
// order, stored keys that no list offers, a row that vanished, and the
// companion buttons that need a saved product.

#include "app/products/ProductDialog.h"
#include "records/OrderHeader.h"
#include "tests/app/products/ProductTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

namespace {

using namespace producttest;

// A sale of one unit of the product, saved but not settled: it moves the stock.
void sellOne(const qelString& productId) {
    Product p;
    ASSERT_TRUE(p.loadByUid(productId));
    OrderHeader order;
    order.CustomerID = u"99999999";
    order.addLine(p.getUid(), p.Sku, qelString(), p.CategoryID, p.Name, 1, p.Price, qelString(), 0, 0, 0, 0, false,
                  qelString(), false, false, qelString(), u"SALE", qelString());
    qelString message;
    ASSERT_TRUE(order.save(std::vector<OrderPayment>(), true, message)) << ascii(message);
}

class ProductEditorBackendTest : public ProductScreenBackendTest {};

TEST_P(ProductEditorBackendTest, AProductEnteredOnTheScreenIsStoredAndASaleWhileItIsEditedKeepsItsStockMove) {
    const qelString general = category(u"General", 1);
    category(u"Spare", 2);
    qelString created;
    run([&] {
        answer<ProductDialog>([&](ProductDialog& d) {
            retype(d, d.nameField, u"Widget <5>");
            retype(d, d.skuField, u"W-1");
            choose(d, d.categoryList, u"General");
            retype(d, d.priceField, u"12.50");
            retype(d, d.costField, u"5");
            retype(d, d.minimumField, u"2.5");
            clickOn(d, d.saveButton);
            created = qelString::fromUtf8(one("SELECT qeluid FROM Product WHERE Sku = 'W-1'"));
            EXPECT_EQ(str(d.skuField.getText()), u"") << "the screen is empty for the next entry";
            EXPECT_TRUE(d.skuField.isEnabled());

            answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& search) {
                pickFirstRow(search);
                sellOne(created);
            });
            clickOn(d, d.editButton);
            EXPECT_EQ(str(d.nameField.getText()), u"Widget <5>");
            EXPECT_FALSE(d.skuField.isEnabled()) << "a saved SKU changes only through Rename Sku";
            EXPECT_TRUE(d.renameSkuButton.isEnabled());
            retype(d, d.priceField, u"14");
            clickOn(d, d.saveCloseButton);
        });
        ProductDialog dialog(u"Product");
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 1);
    });
    EXPECT_EQ(one("SELECT COUNT(*) FROM Product"), "1");
    EXPECT_EQ(one("SELECT Name FROM Product"), "Widget <5>");
    EXPECT_EQ(one("SELECT CategoryID FROM Product"), ascii(general));
    EXPECT_EQ(number("SELECT Price FROM Product WHERE qeluid = ?", created), 14.0);
    EXPECT_EQ(number("SELECT ProductCost FROM Product WHERE qeluid = ?", created), 5.0);
    EXPECT_EQ(number("SELECT MinimumInventory FROM Product WHERE qeluid = ?", created), 2.5);
    EXPECT_EQ(one("SELECT IsServiceProduct FROM Product") + one("SELECT IsRentalProduct FROM Product"), "NN");
    EXPECT_EQ(stock(created), -1.0) << "the sale's move survives the editor's save";
}

PRODUCT_TEST_BACKENDS(ProductEditorBackendTest);

}  // namespace
