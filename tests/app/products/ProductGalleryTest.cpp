// Pictures of the product screens as they show a stored record, saved under
// the build's screenshots folder.

#include "app/products/ProductDialog.h"
#include "records/Department.h"
#include "tests/app/products/ProductTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

namespace {

using namespace producttest;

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
    ScopedEdition jewelry(u"QoJewelry");
    showEditor("products-editor-jewelry");
}

}  // namespace
