// The product editor driven through its window: a product entered and
// stored, edited while a sale moves its stock, the checks of a save in their
// order, stored keys that no list offers, a row that vanished, and the
// companion buttons that need a saved product.

#include <functional>
#include <vector>

#include "app/products/ProductConsignmentDialog.h"
#include "app/products/ProductCustomDataDialog.h"
#include "app/products/ProductDialog.h"
#include "records/InventoryAdjustment.h"
#include "records/OrderHeader.h"
#include "records/ProductInventory.h"
#include "tests/app/products/ProductTestSupport.h"
#include "ui/core/qelDrawnTexts.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/widgets/qelGetStringDialog.h"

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
            answerBox();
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

class ProductEditorTest : public ProductScreenTest {
protected:
    // Types the fields of the case and presses Save; the boxes it shows are
    // answered with the buttons given, in order.
    struct Entry {
        std::u16string name, sku, price, cost, commission;
        std::vector<int> answers;
    };
    void enter(ProductDialog& d, const Entry& e) {
        retype(d, d.nameField, e.name);
        retype(d, d.skuField, e.sku);
        if (!e.name.empty()) choose(d, d.categoryList, u"General");
        retype(d, d.priceField, e.price);
        retype(d, d.costField, e.cost);
        retype(d, d.commissionField, e.commission);
        for (int button : e.answers) answerBox(button);
        clickOn(d, d.saveButton);
    }
    void runEditor(const char16_t* kind, std::function<void(ProductDialog&)> act) {
        run([&] {
            answer<ProductDialog>([&](ProductDialog& d) {
                act(d);
                if (d.hasChanges()) answerBox();
                clickOn(d, d.closeButton);
            });
            ProductDialog dialog(kind);
            dialog.showModal(&host);
        });
    }
    std::vector<std::u16string> texts() {
        std::vector<std::u16string> out;
        for (const SeenBox& b : boxes) out.push_back(b.text + u" | " + b.title);
        return out;
    }
};

TEST_F(ProductEditorTest, TheChecksOfASaveRunInOrderAndOnlyAPassingEntryIsStored) {
    ScopedEdition retail(u"QoRetail");
    category(u"General");
    const struct {
        Entry entry;
        const char* stored;
    } cases[] = {
        {{u"", u"", u"", u"", u"", {}}, nullptr},
        {{u"Blank SKU", u"   ", u"5", u"2", u"", {}}, nullptr},
        {{u"Empty cost", u"C-0", u"5", u"", u"", {}}, nullptr},
        {{u"No cost", u"C-1", u"5", u"0", u"", {0}}, nullptr},
        {{u"Cheap", u"C-2", u"3", u"5", u"", {0}}, nullptr},
        {{u"Too much", u"C-3", u"9", u"5", u"100.01", {0}}, nullptr},
        {{u"High, no", u"C-4", u"9", u"5", u"100", {1}}, nullptr},
        {{u"Free", u"C-5", u"9", u"0", u"70", {1, 0}}, "C-5"},
        {{u"High, yes", u"C-6", u"9", u"5", u"100", {0, 0}}, "C-6"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        runEditor(u"Product", [&](ProductDialog& d) { enter(d, c.entry); });
        const std::string stored = one("SELECT COUNT(*) FROM Product WHERE Sku = ?", {qelSqlValue(c.entry.sku)});
        EXPECT_EQ(stored, c.stored ? "1" : "0") << ascii(q(std::string(c.entry.name.begin(), c.entry.name.end())));
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM Product"), "2");
    boxes.clear();
    runEditor(u"Product", [&](ProductDialog& d) { enter(d, {u"Cheap", u"C-2", u"3", u"5", u"", {0}}); });
    runEditor(u"Product", [&](ProductDialog& d) { enter(d, {u"Too much", u"C-3", u"9", u"5", u"100.01", {0}}); });
    runEditor(u"Product", [&](ProductDialog& d) { enter(d, {u"No cost", u"C-1", u"5", u"0", u"", {0}}); });
    runEditor(u"Product", [&](ProductDialog& d) { enter(d, {u"High", u"C-4", u"9", u"5", u"100", {1}}); });
    const std::vector<std::u16string> seen = texts();
    ASSERT_EQ(seen.size(), 8u) << "each save's box and the discard question of Close";
    EXPECT_EQ(seen[0], u"The Product Cost: cannot be greater than the Price: | Invalid Product Cost:");
    EXPECT_EQ(seen[2], u"The Commission Rate cannot exceed 100% | ");
    EXPECT_EQ(seen[4].substr(0, 34), u"You did not specify the Product Co");
    EXPECT_EQ(seen[6],
              u"The Commission Rate seems to be fairly high, are you sure you want the commission rate that "
              u"your employees receive to be at 100.00 Percent? | Confirm Commission Rate");
}

TEST_F(ProductEditorTest, TypingIntoTheZeroCostReplacesItAndACostThatIsNoNumberIsRefused) {
    ScopedEdition retail(u"QoRetail");
    category(u"General");
    runEditor(u"Product", [&](ProductDialog& d) {
        enter(d, {u"First", u"TC-0", u"20", u"5", u"", {0}});
        // The form for the next product shows a cost of 0.00.
        retype(d, d.nameField, u"Typed cost");
        retype(d, d.skuField, u"TC-1");
        choose(d, d.categoryList, u"General");
        retype(d, d.priceField, u"20");
        EXPECT_EQ(str(d.costField.getText()), u"0.00");
        clickOn(d, d.costField);
        typeIn(d, u"12.50");
        answerBox();
        clickOn(d, d.saveButton);
    });
    EXPECT_EQ(one("SELECT printf('%.2f', ProductCost) FROM Product WHERE Sku = 'TC-1'"), "12.50");
    // A cost that is no amount, or more than an amount keeps to the cent, is
    // refused with its reason and nothing is stored.
    const std::pair<const char16_t*, std::u16string> refused[] = {
        {u"0.0012.50", u"\"0.0012.50\" is not an amount: \".50\" follows the number | Invalid number"},
        {u"12345678901234567.89", u"\"12345678901234567.89\" is too large for an amount: an amount keeps 15 digits "
                                  u"to the cent | Invalid number"},
    };
    for (const auto& [cost, said] : refused) {
        boxes.clear();
        runEditor(u"Product", [&, cost = cost](ProductDialog& d) {
            enter(d, {u"Bad cost", u"TC-2", u"20", cost, u"", {0}});
        });
        EXPECT_EQ(one("SELECT COUNT(*) FROM Product WHERE Sku = 'TC-2'"), "0");
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(texts()[0], said);
    }
}

TEST_F(ProductEditorTest, ARentalEntryNeedsNoCostAndTheKindDecidesItsFlags) {
    category(u"General");
    runEditor(u"Rental", [&](ProductDialog& d) {
        EXPECT_EQ(str(d.priceLabel.getText()), u"Rental Fee:");
        EXPECT_EQ(str(d.costLabel.getText()), u"Rental Cost:");
        enter(d, {u"Kayak", u"K-1", u"30", u"", u"", {0}});
        // A 300.00 machine rented at 30.00 a day: the fee is one rental's.
        enter(d, {u"Floor Sander", u"FS-1", u"30", u"300", u"", {0}});
    });
    ASSERT_EQ(texts(), (std::vector<std::u16string>{u"Saved Successfully! | ", u"Saved Successfully! | "}))
        << "no cost question, and the saved entry left the screen";
    EXPECT_EQ(one("SELECT IsRentalProduct FROM Product WHERE Sku = 'K-1'"), "Y");
    EXPECT_EQ(one("SELECT IsServiceProduct FROM Product WHERE Sku = 'K-1'"), "N");
    EXPECT_EQ(one("SELECT printf('%.2f', ProductCost) FROM Product WHERE Sku = 'FS-1'"), "300.00");
}

// A rental's length and period are set where rentals are made: Rental
// Setup has the tab, Product Setup (whose entries are no rentals) not.
TEST_F(ProductEditorTest, OnlyRentalSetupHasTheRentalInfoTab) {
    for (const auto& [kind, shown] : {std::pair{u"Product", false}, std::pair{u"Rental", true}}) {
        bool found = false;
        runEditor(kind, [&](ProductDialog& d) {
            for (int i = 0; i < d.tabs.getTabBar().getTabCount(); ++i)
                found = found || d.tabs.getTabTitle(i) == qelString(u"Rental Info");
        });
        EXPECT_EQ(found, shown) << ascii(qelString(kind));
    }
}

TEST_F(ProductEditorTest, EachKindHasItsCaptionsAndAServiceItsOwnSmallerScreen) {
    const struct {
        const char16_t* kind;
        const char16_t* name;
        const char16_t* cost;
        int height;
        bool tabs, duration, wholesale;
    } kinds[] = {{u"Product", u"Product Name", u"Product Cost:", 733, true, false, true},
                 {u"Service", u"Service Name", u"Service Cost:", 600, false, true, false},
                 {u"Rental", u"Product Name", u"Rental Cost:", 733, true, false, false}};
    for (const auto& k : kinds) {
        runEditor(k.kind, [&](ProductDialog& d) {
            EXPECT_EQ(str(d.nameLabel.getText()), k.name);
            EXPECT_EQ(str(d.costLabel.getText()), k.cost);
            EXPECT_EQ(d.getHeight(), k.height) << "1000 high is kept to what the 768 screen leaves";
            EXPECT_EQ(d.tabs.getParent() != nullptr, k.tabs);
            EXPECT_EQ(d.serviceDurationField.isShowing() != 0, k.duration);
            EXPECT_EQ(d.wholesaleField.isShowing() != 0, k.wholesale);
            EXPECT_EQ(str(d.editButton.getText()), str(qelString(u"Edit ") + k.kind));
        });
    }
}

TEST_F(ProductEditorTest, KeysThatNoListOffersAreKeptAndAVanishedProductIsNeverStoredAgain) {
    const qelString general = category(u"General");
    Product odd;
    odd.Sku = u"ODD";
    odd.Name = u"Odd one";
    odd.CategoryID = u"no-such-category";
    odd.DepartmentID = u"no-such-department";
    odd.SkuType = u"CODE128X";
    odd.RentalDurationPeriod = u"MONTHS";
    odd.Price = 5;
    odd.ProductCost = 1;
    stored(odd);
    const qelString plain = product(u"PLAIN", u"Plain one", general);
    runEditor(u"Product", [&](ProductDialog& d) {
        answer<qelIncrementalSearchDialog>(pickFirstRow);
        clickOn(d, d.editButton);
        EXPECT_EQ(str(d.categoryList.getSelectedText()), u"(missing)");
        EXPECT_EQ(str(d.rentalPeriodList.getSelectedText()), u"(missing)") << "the rental edition has no MONTHS";
        retype(d, d.priceField, u"6");
        answerBox();
        clickOn(d, d.saveButton);
        EXPECT_EQ(one("SELECT CategoryID FROM Product WHERE Sku = 'ODD'") + "|" +
                      one("SELECT DepartmentID FROM Product WHERE Sku = 'ODD'") + "|" +
                      one("SELECT SkuType FROM Product WHERE Sku = 'ODD'") + "|" +
                      one("SELECT RentalDurationPeriod FROM Product WHERE Sku = 'ODD'"),
                  "no-such-category|no-such-department|CODE128X|MONTHS");
        EXPECT_EQ(number("SELECT Price FROM Product WHERE Sku = ?", u"ODD"), 6.0);

        // The next product shows its own category, not the one shown before.
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& search) {
            search.grid.setSelectedRow(1);
            clickOn(search, search.selectButton);
        });
        clickOn(d, d.editButton);
        EXPECT_EQ(str(d.categoryList.getSelectedText()), u"General");
        EXPECT_EQ(d.categoryList.getItemCount(), 1) << "the missing entry is gone again";

        // Chosen, then gone before it loads: reported, the screen keeps its
        // product (unchanged, so nothing is asked first).
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& search) {
            database.db().ExecuteSql(u"DELETE FROM Product WHERE Sku = 'ODD'");
            pickFirstRow(search);
        });
        answerBox();
        clickOn(d, d.editButton);
        EXPECT_EQ(str(d.nameField.getText()), u"Plain one");
        // Gone while on the screen: the save says so and stores nothing.
        database.db().ExecuteSql(u"DELETE FROM Product WHERE Sku = 'PLAIN'");
        answerBox();
        clickOn(d, d.saveButton);
    });
    ASSERT_EQ(boxes.size(), 3u) << "no question where nothing changed";
    EXPECT_EQ(boxes[0].text, u"Saved Successfully!");
    EXPECT_EQ(boxes[1].text, u"The record no longer exists");
    EXPECT_EQ(boxes[2].text, u"The record no longer exists");
    EXPECT_EQ(boxes[2].title, u"Error saving the Product");
    EXPECT_EQ(one("SELECT COUNT(*) FROM Product"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM Product WHERE qeluid = ?", {qelSqlValue(plain)}), "0");
}

// Answers the one-line question with the text.
void answerWith(qelGetStringDialog& d, const std::u16string& text) {
    retype(d, d.field, text);
    clickOn(d, d.okButton);
}

TEST_F(ProductEditorTest, CompanionButtonsWaitForASavedProductAndThenWorkOnTheShownOne) {
    ScopedEdition retail(u"QoRetail");
    const qelString general = category(u"General");
    product(u"TAKEN", u"Other", general);
    runEditor(u"Product", [&](ProductDialog& d) {
        for (qelComponent* c :
             {static_cast<qelComponent*>(&d.consignmentButton), static_cast<qelComponent*>(&d.recalculateButton),
              static_cast<qelComponent*>(&d.selectPhotoButton)}) {
            answerBox();
            clickOn(d, *c);
        }
        answer<ProductCustomDataDialog>([&](ProductCustomDataDialog& c) {
            retype(c, c.fields[0], u"Colourway");
            retype(c, c.fields[1], u"Teal");
            keyIn(c, win32::VK_RETURN);
        });
        clickOn(d, d.customFieldsButton);
        enter(d, {u"Widget", u"W-1", u"9", u"4", u"", {0}});

        const qelString widget = qelString::fromUtf8(one("SELECT qeluid FROM Product WHERE Sku = 'W-1'"));
        ProductInventory receipt;
        receipt.ProductID = widget;
        receipt.Quantity = 3;
        stored(receipt);
        InventoryAdjustment found;
        found.ProductID = widget;
        found.AdjustmentQuantity = 2.5;
        stored(found);
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& search) {
            search.grid.setSelectedRow(1);
            clickOn(search, search.selectButton);
        });
        clickOn(d, d.editButton);
        EXPECT_EQ(str(d.nameField.getText()), u"Widget");
        clickOn(d, d.recalculateButton);
        EXPECT_EQ(str(d.currentInventoryField.getText()), u"5.5") << "received 3, adjusted by 2.5";

        answer<qelGetStringDialog>([](qelGetStringDialog& q) { answerWith(q, u" TAKEN "); });
        answerBox();
        clickOn(d, d.renameSkuButton);
        answer<qelGetStringDialog>([](qelGetStringDialog& q) { answerWith(q, u"W-2"); });
        clickOn(d, d.renameSkuButton);
        EXPECT_EQ(str(d.skuField.getText()), u"W-2");

        answer<ProductConsignmentDialog>([&](ProductConsignmentDialog& c) {
            clickOn(c, c.consignmentCheck);
            retype(c, c.ownerNameField, u"Ann Lee");
            clickOn(c, c.okButton);
        });
        clickOn(d, d.consignmentButton);
        EXPECT_TRUE(d.consignmentCheck.isChecked());
        EXPECT_EQ(one("SELECT IsConsignment FROM Product WHERE Sku = 'W-2'"), "Y") << "stored with the consignment";
        retype(d, d.priceField, u"11");
        answerBox();
        clickOn(d, d.saveButton);
    });
    const std::vector<std::u16string> seen = texts();
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0],
              u"You must select an existing product in order to edit the consignment | "
              u"No product is currently selected");
    EXPECT_EQ(seen[1], u"No product is currently selected | Nothing selected");
    EXPECT_EQ(seen[2], u"A picture can ONLY be selected for saved products | ");
    EXPECT_EQ(seen[3], u"Saved Successfully! | ");
    EXPECT_EQ(seen[4], u"This new sku is already assigned to another product | ");
    EXPECT_EQ(seen[5], u"Saved Successfully! | ");
    EXPECT_EQ(one("SELECT CustomField1Label FROM Product WHERE Sku = 'W-2'") + "=" +
                  one("SELECT CustomField1Value FROM Product WHERE Sku = 'W-2'"),
              "Colourway=Teal");
    EXPECT_EQ(one("SELECT OwnerName FROM Consignment"), "Ann Lee");
    EXPECT_EQ(one("SELECT IsConsignment FROM Product WHERE Sku = 'W-2'"), "Y") << "the editor's save keeps it";
    EXPECT_EQ(one("SELECT CurrentInventory FROM Product WHERE Sku = 'W-2'"), "5.5");
}

// Clicks the button of the grid with the caption.
void pressItem(qelWindow& w, qelButtonGrid& grid, const char16_t* caption) {
    grid.repaint();
    for (const qelButtonGridItem& item : grid.items)
        if (item.firstCaption() == caption) {
            clickIn(w, item.screenRect.x + item.screenRect.width / 2, item.screenRect.y + item.screenRect.height / 2);
            return;
        }
    ADD_FAILURE() << "no item " << qelString(caption).toUtf8();
}

// The restaurant's item editor at both screen sizes: the long colour
// captions stand whole and an item without a picture shows an empty box,
// not the name of its picture file.
TEST_F(ProductEditorTest, TheRestaurantsItemEditorShowsItsCaptionsWholeAtBothScreenSizes) {
    ScopedEdition restaurant(u"QoRestaurant");
    installPictures();
    product(u"FC-1", u"Fish & Chips", category(u"Mains", 1));
    for (const auto& size : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        Win32Window::setScreenSizeForTests(size.first, size.second);
        std::vector<qelDrawnText> drawn;
        runEditor(u"Product", [&](ProductDialog& d) {
            pressItem(d, d.itemGrid, u"Fish & Chips");
            watchDrawnTexts([&](const qelDrawnText& t) { drawn.push_back(t); });
            d.repaint();
            d.tabs.selectTab(u"Other Info");
            d.repaint();
            watchDrawnTexts({});
            shot(d, ("products-editor-restaurant-other-" + std::to_string(size.first)).c_str());
            clickOn(d, d.closeButton);
        });
        int captions = 0;
        for (const qelDrawnText& t : drawn) {
            const std::string text = ascii(t.shown);
            EXPECT_EQ(text.find(".gif"), std::string::npos) << "a file name shows at " << size.first << ": " << text;
            if (text.rfind("POS Button", 0) != 0) continue;
            ++captions;
            EXPECT_FALSE(t.isCut()) << text << " is cut at " << size.first;
        }
        EXPECT_GE(captions, 2) << size.first;
    }
    Win32Window::setScreenSizeForTests(1024, 768);
}

TEST_F(ProductEditorTest, TheRestaurantEditorBrowsesItemsByCategoryAndReturnsToThemAfterASave) {
    ScopedEdition restaurant(u"QoRestaurant");
    installPictures();
    const qelString pizza = category(u"Pizza", 1), drinks = category(u"Drinks", 2);
    product(u"P-1", u"Margherita", pizza);
    product(u"P-2", u"Funghi", pizza);
    product(u"D-1", u"Cola", drinks);
    database.db().ExecuteSql(u"UPDATE Product SET SortOrder = 2 WHERE Sku = 'P-1'");
    runEditor(u"Product", [&](ProductDialog& d) {
        EXPECT_EQ(str(d.getTitle()), u"Item Setup");
        EXPECT_EQ(ascii(d.getSelectedCategoryId()), ascii(pizza)) << "the first category is chosen at once";
        ASSERT_EQ(d.itemGrid.itemCount(), 2);
        EXPECT_EQ(str(d.itemGrid.items[0].firstCaption()), u"Funghi") << "items in their sort order";
        shot(d, "products-editor-restaurant");
        pressItem(d, d.itemGrid, u"Margherita");
        EXPECT_EQ(str(d.cards.getShownCardName()), u"ItemDetail");
        EXPECT_EQ(str(d.nameField.getText()), u"Margherita");
        clickOn(d, d.closeButton);
        EXPECT_EQ(str(d.cards.getShownCardName()), u"CategoryItems") << "back without a question";
        EXPECT_EQ(str(d.closeButton.getText()), u"Close");

        menuItem(d, d.categoryMenu, u"Drinks");
        EXPECT_EQ(d.itemGrid.itemCount(), 1);
        clickOn(d, d.newButton);
        EXPECT_EQ(str(d.categoryList.getSelectedText()), u"Drinks");
        retype(d, d.nameField, u"Lemonade");
        retype(d, d.skuField, u"LEM");
        retype(d, d.priceField, u"3");
        retype(d, d.costField, u"1");
        answerBox();
        clickOn(d, d.saveButton);
        EXPECT_EQ(str(d.cards.getShownCardName()), u"CategoryItems");
        EXPECT_EQ(d.itemGrid.itemCount(), 2);
        answerBox();
        clickOn(d, d.saveButton);
        clickOn(d, d.closeButton);
    });
    EXPECT_EQ(one("SELECT COUNT(*) FROM Product WHERE Sku = 'LEM'"), "1") << "a second Save updates the item";
    EXPECT_EQ(one("SELECT CategoryID FROM Product WHERE Sku = 'LEM'"), ascii(drinks));
}

TEST_F(ProductEditorTest, DiscardChangesIsAskedWhenAndOnlyWhenSomethingChanged) {
    ScopedEdition retail(u"QoRetail");
    const qelString general = category(u"General");
    product(u"S-1", u"Stored one", general);
    const struct {
        const char* what;
        bool storedProduct;
        std::function<void(ProductDialog&)> change;
        bool asked;
    } cases[] = {
        {"a stored product looked at", true, [](ProductDialog&) {}, false},
        {"its price typed", true, [](ProductDialog& d) { retype(d, d.priceField, u"7.25"); }, true},
        {"a box ticked", true, [](ProductDialog& d) { clickOn(d, d.taxExemptCheck); }, true},
        {"an empty form", false, [](ProductDialog&) {}, false},
        {"a price typed into the empty form", false, [](ProductDialog& d) { retype(d, d.priceField, u"3"); }, true},
    };
    for (const auto& c : cases) {
        boxes.clear();
        bool closed = false;
        run([&] {
            answer<ProductDialog>([&](ProductDialog& d) {
                if (c.storedProduct) {
                    answer<qelIncrementalSearchDialog>(pickFirstRow);
                    clickOn(d, d.editButton);
                }
                c.change(d);
                answerBoxIfAsked();
                clickOn(d, d.closeButton);
                closed = !d.getPeer() || !d.getPeer()->isWindow();
            });
            ProductDialog dialog(u"Product");
            dialog.showModal(&host);
        });
        EXPECT_TRUE(closed) << c.what;
        ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_EQ(boxes[0].title, u"Discard Changes?") << c.what;
        }
    }
}

TEST_F(ProductEditorTest, ItemSetupSaysItSavedAndAsksNothingWhenClosedAfterTheSave) {
    ScopedEdition restaurant(u"QoRestaurant");
    installPictures();
    category(u"Drinks", 1);
    bool closed = false;
    run([&] {
        answer<ProductDialog>([&](ProductDialog& d) {
            clickOn(d, d.newButton);
            retype(d, d.nameField, u"Iced Tea");
            retype(d, d.skuField, u"TEA");
            retype(d, d.priceField, u"2.5");
            retype(d, d.costField, u"0.4");
            answerBoxIfAsked();
            clickOn(d, d.saveButton);
            EXPECT_EQ(str(d.cards.getShownCardName()), u"CategoryItems");
            for (int i = 0; i < 2 && d.getPeer() && d.getPeer()->isWindow(); ++i) {
                answerBoxIfAsked();
                clickOn(d, d.closeButton);
            }
            closed = !d.getPeer() || !d.getPeer()->isWindow();
        });
        ProductDialog dialog(u"Product");
        dialog.showModal(&host);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(texts(), std::vector<std::u16string>{u"Saved Successfully! | "}) << "the saved item has no changes";
    EXPECT_EQ(one("SELECT COUNT(*) FROM Product WHERE Sku = 'TEA'"), "1");
}

}  // namespace
