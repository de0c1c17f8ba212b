// Pictures of the product screens as they show stored records, saved under
// the build's screenshots folder: the editor in two editions, a purchase
// order with its lines, receiving against it, and the category set-up.

#include "app/products/App_PurchaseOrderDialog.h"
#include "app/products/App_ReceivedInventoryDialog.h"
#include "app/products/CategoryDialog.h"
#include "app/products/ProductDialog.h"
#include "records/PurchaseOrderHeader.h"
#include "tests/app/products/ProductTestSupport.h"

namespace {

using namespace producttest;

// Saves records through the fixture's helpers, brings a dialog to a chosen state and writes its
// back buffer out as a picture. A modal dialog blocks its caller, so the handler that clicks,
// takes the shot and closes is registered with answer before showModal starts. Answers for nested
// dialogs are registered inside that handler, just ahead of the click that opens them. Assertions
// are few, because the picture itself is the result.
class ProductGalleryTest : public ProductScreenTest {
protected:
    void SetUp() override {
        ProductScreenTest::SetUp();
        installPictures();
    }
    // A product of the catalogue shown in the editor of the edition.
    void showEditor(const char* name) {
        Product p;
        p.Sku = u"LMP-200";
        p.Name = u"Desk lamp, brass";
        p.CategoryID = category(u"Lighting");
        p.Price = 49.9;
        p.ProductCost = 21.5;
        p.MinimumInventory = 2;
        p.ReorderLevel = 4;
        p.Make = u"Lumen & Co";
        p.Weight = u"1.2 kg";
        p.MetalType = u"Brass";
        p.ProductAddOn = u"--";
        // The record has to be in the database before the edit button opens the search, since
        // pickFirstRow fails on an empty list.
        stored(p);
        run([&] {
            answer<ProductDialog>([&](ProductDialog& d) {
                answer<qelIncrementalSearchDialog>(pickFirstRow);
                clickOn(d, d.editButton);
                shot(d, name);
                answerBox();
                clickOn(d, d.closeButton);
            });
            ProductDialog dialog(u"Product");
            dialog.showModal(&host);
        });
    }
};

TEST_F(ProductGalleryTest, ProductEditorOfTheRentalEdition) { showEditor("products-editor-rental"); }

TEST_F(ProductGalleryTest, ProductEditorOfTheJewelryEdition) {
    // Replaces the QoRental edition set by the fixture and puts it back when the test body ends,
    // before the fixture is torn down.
    ScopedEdition jewelry(u"QoJewelry");
    showEditor("products-editor-jewelry");
}

TEST_F(ProductGalleryTest, PurchaseOrderWithLinesAndReceivingAgainstIt) {
    const qelString supplierId = supplier(u"Lumen & Co");
    const qelString lighting = category(u"Lighting");
    PurchaseOrderHeader order;
    order.SupplierID = supplierId;
    // Line values come to 12 x 21.5 = 258.00, 48.5 x 1.1 = 53.35 and 6 x 9.75 = 58.50, so a
    // fractional quantity is in the picture.
    const struct {
        const char16_t* sku;
        const char16_t* name;
        double quantity, cost;
    } lines[] = {{u"LMP-200", u"Desk lamp, brass", 12, 21.5},
                 {u"BLB-E27", u"Bulb E27 warm white", 48.5, 1.1},
                 {u"SHD-40", u"Linen shade 40 cm", 6, 9.75}};
    for (const auto& l : lines) order.addLine(product(l.sku, l.name, lighting), l.sku, l.sku, l.name, l.quantity, l.cost);
    qelString message;
    // Both dialogs below find the order by its number, so a failed save ends the test here.
    ASSERT_TRUE(order.save(message)) << ascii(message);
    run([&] {
        answer<App_PurchaseOrderDialog>([&](App_PurchaseOrderDialog& d) {
            answer<qelGetStringDialog>([&](qelGetStringDialog& q) { answerText(q, order.getNativeId().cStr()); });
            menuItem(d, d.panel.actionMenu, u"Find Order By Number");
            d.panel.grid.setSelectedRow(1);
            shot(d, "products-purchase-order");
            clickOn(d, d.closeButton);
        });
        App_PurchaseOrderDialog po;
        po.showModal(&host);
        // Registered once the first dialog has closed; the same saved order then serves both
        // pictures.
        answer<App_ReceivedInventoryDialog>([&](App_ReceivedInventoryDialog& d) {
            answer<qelGetStringDialog>([&](qelGetStringDialog& q) { answerText(q, order.getNativeId().cStr()); });
            clickOn(d, d.orderButton);
            d.grid.setSelectedRow(0);
            shot(d, "products-receiving");
            clickOn(d, d.doneButton);
        });
        App_ReceivedInventoryDialog receiving;
        receiving.showModal(&host);
    });
}

TEST_F(ProductGalleryTest, CategorySetUpWithACategoryLoaded) {
    category(u"Lighting", 2);
    category(u"Garden", 1);
    run([&] {
        answer<CategoryDialog>([&](CategoryDialog& d) {
            // Picked by name, so the sort orders 2 and 1 have no say in which category is loaded.
            answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) { pickWhere(s, u"Name", u"Lighting"); });
            clickOn(d, d.editButton);
            shot(d, "products-category-setup");
            clickOn(d, d.closeButton);
        });
        // STOCK is the type that category() stores.
        CategoryDialog dialog(u"STOCK", 1, 0);
        dialog.showModal(&host);
    });
}

}  // namespace
