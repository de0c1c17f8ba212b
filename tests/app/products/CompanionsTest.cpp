// The product editor's companion screens driven through their windows: the
// serial-numbered parts (a rename carried into this product's sales only, a
// sold part deleted without its sales), the receipts by supplier with the
// stock following them, the combo items and the cost components, each saved
// and read back when the screen opens again.

#include "app/products/ProductComboItemsDialog.h"
#include "app/products/ProductConsignmentDialog.h"
#include "app/products/ProductCostingDialog.h"
#include "app/products/ProductInventoryDialog.h"
#include "app/products/ProductInventoryItemDialog.h"
#include "app/products/ProductPartsDialog.h"
#include "records/ProductPart.h"
#include "tests/app/products/ProductTestSupport.h"
#include "ui/widgets/qelGeneralInputDialog.h"
#include "ui/widgets/qelGetStringDialog.h"
#include "ui/widgets/qelMaskedField.h"

namespace {

using namespace producttest;

class CompanionsTest : public ProductScreenTest {
protected:
    void SetUp() override {
        ProductScreenTest::SetUp();
        general = category(u"General");
        lamp = product(u"LMP", u"Lamp", general);
    }
    // Runs the companion over the host; act works inside it, then Close.
    template <class Dialog, class... Args>
    void runCompanion(std::function<void(Dialog&)> act, const Args&... args) {
        run([&] {
            answer<Dialog>([&](Dialog& d) {
                act(d);
                if (d.isRunning()) clickOn(d, d.closeButton);
            });
            Dialog dialog(args...);
            dialog.showModal(&host);
        });
    }
    std::vector<std::u16string> column(qelGrid& grid, const char16_t* key) {
        std::vector<std::u16string> out;
        for (int64_t row = 0; row < grid.getRowCount(); ++row) {
            qelString text;
            grid.getCellValue(row, key, text);
            out.push_back(str(text));
        }
        return out;
    }
    qelString general, lamp;
};

TEST_F(CompanionsTest, PartsAreRenamedInThisProductsSalesOnlyAndASoldPartIsDeletedWithoutItsSales) {
    const qelString other = product(u"OTH", u"Other", general);
    ProductPart taken;
    taken.ProductID = other;
    taken.SerialNumber = u"X-9";
    stored(taken);
    auto sale = [&](const qelString& productId, const char* serial) {
        return database.db().ExecuteSql(
            qelString(u"INSERT INTO OrderDetail (qeluid, OrderID, ProductID, SerialNumber, ItemType, locationid) "
                      u"VALUES ('") +
            qelString::fromUtf8(std::string("line-") + serial + "-" + ascii(productId)) + u"', 'o1', '" + productId +
            u"', '" + qelString::fromUtf8(serial) + u"', 'SALE', '')");
    };
    runCompanion<ProductPartsDialog>(
        [&](ProductPartsDialog& d) {
            for (const char16_t* serial : {u"S-1", u"S-2", u"S-1", u"X-9"}) {
                answer<qelGetStringDialog>([serial](qelGetStringDialog& q) { answerText(q, serial); });
                if (std::u16string(serial) == u"S-1" && d.grid.getRowCount() == 2) answerBox();
                if (std::u16string(serial) == u"X-9") answerBox();
                clickOn(d, d.addButton);
            }
            EXPECT_EQ(column(d.grid, u"SerialNumber"), (std::vector<std::u16string>{u"S-1", u"S-2"}));
            ASSERT_TRUE(sale(lamp, "S-1"));
            ASSERT_TRUE(sale(other, "S-1"));

            d.grid.setSelectedRow(0);
            answer<qelGetStringDialog>([](qelGetStringDialog& q) { answerText(q, u"S-9"); });
            answerBox(0);
            clickOn(d, d.editButton);
            EXPECT_EQ(column(d.grid, u"SerialNumber")[0], u"S-9");

            d.grid.setSelectedRow(0);
            answerBox(0);
            clickOn(d, d.deleteButton);
            EXPECT_EQ(column(d.grid, u"SerialNumber"), (std::vector<std::u16string>{u"S-2"}));

            answer<ProductConsignmentDialog>([](ProductConsignmentDialog& c) {
                clickOn(c, c.consignmentCheck);
                retype(c, c.ownerNameField, u"Ann Lee");
                clickOn(c, c.okButton);
            });
            clickOn(d, d.consignmentButton);
            EXPECT_EQ(column(d.grid, u"IsConsignment"), (std::vector<std::u16string>{u"Y"}));
        },
        lamp);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, u"The serial number you have entered already exists for this product");
    EXPECT_EQ(boxes[1].text, u"This Serial Number is assigned to another product");
    EXPECT_EQ(boxes[3].text, u"Are you sure you want to delete this part? This action cannot be reversed!")
        << "no offer to delete the sales with it";
    EXPECT_EQ(one("SELECT SerialNumber FROM OrderDetail WHERE ProductID = ?", {qelSqlValue(lamp)}), "S-9");
    EXPECT_EQ(one("SELECT SerialNumber FROM OrderDetail WHERE ProductID = ?", {qelSqlValue(other)}), "S-1");
    EXPECT_EQ(one("SELECT IsActive FROM ProductPart WHERE SerialNumber = 'S-9'"), "N");
    EXPECT_EQ(one("SELECT IsConsignment FROM ProductPart WHERE SerialNumber = 'S-2'"), "Y");
    EXPECT_EQ(one("SELECT OwnerName FROM Consignment WHERE SerialNumber = 'S-2'"), "Ann Lee");
}

TEST_F(CompanionsTest, ReceiptsByASupplierMoveTheStockByTheirQuantityAsTheyAreAddedChangedAndDeleted) {
    supplier(u"Acme");
    const auto form = [](const std::u16string& quantity, bool accepted) {
        return [quantity, accepted](ProductInventoryItemDialog& f) {
            choose(f, f.supplierList, u"Acme");
            retype(f, f.quantityField, quantity);
            retype(f, f.costField, u"3.10");
            keyIn(f, win32::VK_RETURN);
            if (!accepted) keyIn(f, win32::VK_ESCAPE);
        };
    };
    std::vector<double> stocks;
    runCompanion<ProductInventoryDialog>(
        [&](ProductInventoryDialog& d) {
            for (const char16_t* bad : {u"0", u"-3", u"abc"}) {
                answer<ProductInventoryItemDialog>(form(bad, false));
                answerBox();
                clickOn(d, d.addButton);
            }
            answer<ProductInventoryItemDialog>(form(u"2.5", true));
            clickOn(d, d.addButton);
            stocks.push_back(stock(lamp));
            EXPECT_EQ(column(d.grid, u"Quantity"), (std::vector<std::u16string>{u"2.5"}));
            answer<ProductInventoryItemDialog>(form(u"4", true));
            clickOn(d, d.editButton);
            stocks.push_back(stock(lamp));
            answerBox(0);
            clickOn(d, d.deleteButton);
            stocks.push_back(stock(lamp));
            EXPECT_EQ(d.grid.getRowCount(), 0);
        },
        lamp);
    EXPECT_EQ(stocks, (std::vector<double>{2.5, 4.0, 0.0}));
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, u"Please enter a quantity");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ProductInventory"), "0");
}

TEST_F(CompanionsTest, ComboItemsAreStoredAsOneListAndComeBackWhenTheScreenOpensAgain) {
    product(u"BLB", u"Bulb", general);
    product(u"SHD", u"Shade", general);
    const auto pick = [](const char16_t* name) {
        return [name](qelIncrementalSearchDialog& s) {
            for (int64_t row = 0; row < s.grid.getRowCount(); ++row) {
                qelString text;
                s.grid.getCellValue(row, u"Name", text);
                if (text == name) s.grid.setSelectedRow(row);
            }
            clickOn(s, s.selectButton);
        };
    };
    const auto menuItem = [](ProductComboItemsDialog& d, int index) {
        const qelRect r = d.actionMenu.items[static_cast<size_t>(index)].rect;
        clickIn(d, r.x + r.width / 2, r.y + r.height / 2);
    };
    std::vector<std::u16string> reloaded;
    run([&] {
        answer<ProductComboItemsDialog>([&](ProductComboItemsDialog& d) {
            for (const char16_t* name : {u"Lamp", u"Bulb", u"Shade"}) {
                answer<qelIncrementalSearchDialog>(pick(name));
                if (qelString(name) == u"Lamp") answerBox();
                menuItem(d, 0);
            }
            typeIntoCell(d, d.grid, 0, u"Quantity", u"3");
            d.grid.setSelectedRow(1);
            answerBox(0);
            menuItem(d, 1);
            clickOn(d, d.saveButton);
        });
        ProductComboItemsDialog first(lamp, u"Lamp");
        first.showModal(&host);
        EXPECT_EQ(first.getResult(), 1);
        answer<ProductComboItemsDialog>([&](ProductComboItemsDialog& d) {
            reloaded = column(d.grid, u"Quantity");
            clickOn(d, d.cancelButton);
        });
        ProductComboItemsDialog second(lamp, u"Lamp");
        second.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"You cannot add the same product as a combo item of itself");
    EXPECT_EQ(reloaded, (std::vector<std::u16string>{u"3"})) << "no question on a Cancel without changes";
    EXPECT_EQ(one("SELECT COUNT(*) FROM ProductComboItem WHERE ProductID = ?", {qelSqlValue(lamp)}), "1");
    EXPECT_EQ(one("SELECT p.Name FROM ProductComboItem c JOIN Product p ON p.qeluid = c.SubProductID"), "Bulb");
}

TEST_F(CompanionsTest, CostComponentsAreCheckedStoredAndShownWithTheirUnitWhenTheScreenOpensAgain) {
    const auto ingredient = [](const std::u16string& description, const std::u16string& quantity, int unitSteps) {
        return [=](qelGeneralInputDialog& f) {
            retype(f, *f.getField(0).component, description);
            retype(f, *f.getField(1).component, quantity);
            auto* unit = static_cast<qelComboBox*>(f.getField(2).component.get());
            f.setFocus(unit);
            for (int i = 0; i < unitSteps; ++i) keyIn(f, win32::VK_DOWN);
            retype(f, *f.getField(3).component, u"0.40");
            clickOn(f, f.okButton);
        };
    };
    std::vector<std::u16string> units, quantities;
    run([&] {
        answer<ProductCostingDialog>([&](ProductCostingDialog& d) {
            EXPECT_EQ(str(d.getTitle()), u"Product Costing");
            answer<qelGeneralInputDialog>(ingredient(u"Flour", u"2.5", 8));
            clickOn(d, d.addButton);
            answer<qelGeneralInputDialog>(ingredient(u"Flour", u"1", 2));
            answerBox();
            clickOn(d, d.addButton);
            answer<qelGeneralInputDialog>(ingredient(u"Salt", u"0", 2));
            answerBox();
            clickOn(d, d.addButton);
            clickOn(d, d.closeButton);
        });
        ProductCostingDialog first(lamp);
        first.showModal(&host);
        answer<ProductCostingDialog>([&](ProductCostingDialog& d) {
            units = column(d.grid, u"MeasurementUnit");
            quantities = column(d.grid, u"Quantity");
            clickOn(d, d.closeButton);
        });
        ProductCostingDialog second(lamp);
        second.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Error adding item: This description already exists for this product");
    EXPECT_EQ(boxes[1].text, u"Error adding item: Quantity must be set");
    EXPECT_EQ(quantities, (std::vector<std::u16string>{u"2.50"}));
    EXPECT_EQ(units, (std::vector<std::u16string>{u"TBSP"}));
    EXPECT_EQ(one("SELECT Cost FROM ProductCosting"), "0.4");
}

}  // namespace
