// The shell's pickers driven by events: the memory grid choice, the query
// viewer, and the product and part lookups of the sale screen with their
// search dialogs.

#include "app/shell/MemoryGridSelectionDialog.h"
#include "app/shell/QueryViewerDialog.h"
#include "app/shell/SchemaBuild.h"
#include "app/shell/SearchDialog.h"
#include "records/Category.h"
#include "records/Employee.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/qelRecordStore.h"
#include "records/qelSecuritySettings.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"

using namespace dialogTests;

namespace {

// The first visible cell of a grid row, as the last paint laid it out.
qelRect cellOf(qelGrid& grid, int64_t row) {
    // A row has a region for each of its shown cells, so the search stops at the first region
    // whose row matches.
    for (const GridCellRegion& r : grid.getCellRegions())
        if (r.row == row) return r.rect;
    // ADD_FAILURE notes the failure but does not leave the function. The caller goes on with a
    // default rectangle, so a wrong choice or count later in the same test may only follow from
    // this.
    ADD_FAILURE() << "row " << row << " is not shown";
    return qelRect();
}

// GoogleTest makes a new fixture object for each test, so every test starts on its own SQLite
// database holding just the General category. What is set on classes rather than on the fixture,
// the store's database and the security settings, outlives that object and has to be undone in
// TearDown.
class PickerTest : public DialogHostTest {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        // Set on the class before the database is opened, and put back by reset() in TearDown so
        // that it does not reach later tests in the same process.
        qelSecuritySettings::setHashCost(1, 64 * 1024);
        std::string skip;
        // A failed ASSERT here keeps the test body from running at all, but TearDown still runs.
        ASSERT_TRUE(database.openBuilt(skip)) << database.lastError();
        // Records are saved without naming a database, so the store must be pointed at this one
        // before the first save below.
        qelRecordStore::useDatabase(&database.db());
        qelString error;
        Category general;
        general.Name = u"General";
        general.CategoryType = u"STOCK";
        ASSERT_TRUE(general.save(error)) << shelltest::ascii(error);
        // The key is read only after the save has succeeded; addProduct files products under it.
        generalCategory = general.getUid();
    }
    void TearDown() override {
        // The store was given a bare pointer to a member of this fixture. It is let go here
        // because the members are destroyed only after TearDown has returned.
        qelRecordStore::useDatabase(nullptr);
        qelSecuritySettings::reset();
        DialogHostTest::TearDown();
    }
    // Saves a product and returns its key for later comparison. An empty category means General,
    // and serialized = 1 makes the lookup demand that parts exist. A failed save is reported but
    // does not stop the test.
    std::string addProduct(const char16_t* sku, const char16_t* name, const qelString& category = qelString(),
                           int serialized = 0) {
        Product p;
        p.Sku = sku;
        p.Name = name;
        p.CategoryID = category.isEmpty() ? generalCategory : category;
        p.IsSerialized = serialized;
        qelString message;
        EXPECT_TRUE(p.save(message)) << shelltest::ascii(message);
        return shelltest::ascii(p.getUid());
    }
    // Ties a serial number to a product by the key addProduct returned. An inStock of 0 plays the
    // part that is already sold.
    void addPart(const std::string& product, const char16_t* serial, int inStock) {
        ProductPart part;
        part.ProductID = shelltest::q(product);
        part.SerialNumber = serial;
        part.IsInStock = inStock;
        qelString message;
        EXPECT_TRUE(part.save(message)) << shelltest::ascii(message);
    }
    // Members are built in the order they are declared and destroyed in reverse, so the folders
    // exist before the database and outlast it.
    shelltest::AppFolders folders;
    shelltest::AppDatabase database{dbtest::Backend::SQLite};
    qelString generalCategory;
};

// Bob, row 1 of three, is clicked and then confirmed with Select. Afterwards the caller reads
// Bob's key from the dialog, although the user was only choosing by name.
TEST_F(PickerTest, MemoryGridChoiceNeedsARowAndHandsBackItsHiddenCells) {
    // An ASSERT inside this lambda leaves the lambda only; statements after run() would still be
    // carried out.
    run([&] {
        MemoryGridSelectionDialog dialog;
        dialog.addColumn(u"Name", u"Name", 3, 1, 0, 1);
        dialog.addColumn(u"Key", u"Key", 1, 1, 0, 0);
        for (const char16_t* name : {u"Ann", u"Bob", u"O'Neil"}) {
            // The index addRow returns is what setCell takes, so the three names land in rows 0 to
            // 2.
            const int64_t row = dialog.addRow();
            dialog.setCell(row, u"Name", name);
            dialog.setCell(row, u"Key", qelString(u"k-") + name);
        }
        // Only rows 0 to 2 exist. Writing to row 7 must neither add a row nor disturb the others.
        dialog.setCell(7, u"Name", u"ignored");
        // The handler is registered before showModal, because that call does not return until the
        // dialog has been closed.
        answer<MemoryGridSelectionDialog>([&](MemoryGridSelectionDialog& d) {
            // The cell is looked up inside the handler, since there are no painted regions before
            // the dialog is shown. The 5 pixels move the click from the cell's corner to its
            // inside.
            clickIn(d, cellOf(d.grid, 1).x + 5, cellOf(d.grid, 1).y + 5);
            clickOn(d, d.selectButton);
        });
        dialog.showModal(&host);
        int64_t row = -1;
        // The return value tells whether a row was chosen, while the index comes back through the
        // argument. Both happen to be 1 here; the start value -1 shows that the index was really
        // written.
        ASSERT_EQ(dialog.getSelectedRow(row), 1);
        EXPECT_EQ(row, 1);
        EXPECT_EQ(str(dialog.getCell(row, u"Key")), u"k-Bob");
        // Reading a row that does not exist gives an empty string.
        EXPECT_EQ(str(dialog.getCell(9, u"Key")), u"");
    });
}

// Select without a row brings a message and leaves the dialog open, so the user can still back
// out. Leaving by Escape counts as no choice.
TEST_F(PickerTest, MemoryGridChoiceWithoutRowsStaysOpenAndCancelChoosesNothing) {
    run([&] {
        MemoryGridSelectionDialog dialog;
        dialog.addColumn(u"Name", u"Name", 1, 1, 0, 1);
        answer<MemoryGridSelectionDialog>([&](MemoryGridSelectionDialog& d) {
            // The click on Select itself brings up the message box, so the answer to it must be
            // waiting beforehand.
            answerBox();
            clickOn(d, d.selectButton);
            EXPECT_TRUE(d.getPeer()->isWindow()) << "still open";
            // Select did not close the dialog, so something else has to end it or showModal would
            // not return.
            keyIn(d, win32::VK_ESCAPE);
        });
        dialog.showModal(&host);
        int64_t row = -1;
        EXPECT_EQ(dialog.getSelectedRow(row), 0);
    });
    // The count is asserted first because the next line indexes the list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Nothing selected");
}

TEST_F(PickerTest, QueryViewerShowsTheBoundQueryAndKeepsItsWidthInRange) {
    // A quote and a trailing backslash are the characters that upset SQL text pieced together by
    // hand. Jones is the row that the query below leaves out.
    for (const char16_t* last : {u"O'Brien", u"Smith\\", u"Jones"}) {
        Employee e;
        e.FirstName = u"Al";
        e.LastName = last;
        e.UserName = qelString(u"u") + last;
        e.LocationNumber = u"1";
        qelString message;
        ASSERT_TRUE(e.save(message)) << shelltest::ascii(message);
    }
    QueryViewerDialog sizes(u"", {}, 0);
    // Widths are held between 700 and 1000: 500 is raised to 700, 850 stays as it is and 1200 is
    // cut to 1000.
    const std::pair<int, int> widths[] = {{500, 700}, {850, 850}, {1200, 1000}};
    for (auto [asked, kept] : widths) {
        sizes.setDialogWidth(asked);
        EXPECT_EQ(sizes.getDialogWidth(), kept);
    }
    // Filled in by the handler while the grid is on screen and checked after run() has ended; -1
    // would mean that the handler never ran.
    int64_t rows = -1;
    std::u16string first;
    run([&] {
        // Jones is bound to the question mark, which leaves two of the three employees, and the
        // sort order puts O'Brien in row 0.
        QueryViewerDialog dialog(u"SELECT LastName FROM Employee WHERE LastName <> ? ORDER BY LastName", {u"Jones"}, 0);
        dialog.setTitle(u"Employees");
        dialog.addColumn(u"LastName", u"Last Name", 1, 1);
        answer<QueryViewerDialog>([&](QueryViewerDialog& d) {
            rows = d.grid.getRowCount();
            qelString text;
            d.grid.getCellValue(0, u"LastName", text);
            first = str(text);
            EXPECT_EQ(d.printButton.getParent(), nullptr) << "no Print button without the flag";
            clickOn(d, d.okButton);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 1);
    });
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(first, u"O'Brien");
}

// The lookup has three outcomes here: a single match is returned without a dialog, several matches
// open the choice, and no match returns 0. Products of the category named System are taken out
// before the matches are counted.
TEST_F(PickerTest, AProductIsFoundAtOnceOrChosenAmongSeveralAndSystemProductsNeverMatch) {
    Category system;
    // The name is what sets this category apart; its type is the same as that of General.
    system.Name = u"System";
    system.CategoryType = u"STOCK";
    qelString message;
    ASSERT_TRUE(system.save(message)) << shelltest::ascii(message);
    addProduct(u"ABC-1", u"First");
    // Its key is kept to prove later that the double click handed back this very product.
    const std::string second = addProduct(u"ABC-2", u"Second");
    addProduct(u"XYZ", u"Only");
    addProduct(u"ABC-GIFT", u"giftcard", system.getUid());
    run([&] {
        Product product;
        int cancelled = -1;
        // The text "yz" is found inside "XYZ", so part of a SKU is enough and case does not
        // matter. With one match no dialog opens, and cancelled goes from -1 to 0.
        EXPECT_EQ(findProductBySkuOrName(&host, u"yz", u"ignored", product, cancelled), 1) << "the SKU wins";
        EXPECT_EQ(str(product.Name), u"Only");
        EXPECT_EQ(cancelled, 0);

        int64_t offered = -1;
        // Three SKUs contain "abc": ABC-1, ABC-2 and ABC-GIFT. Without the last one, two are left,
        // which is enough to open the choice.
        answer<ProductPartialSkuSearchDialog>([&](ProductPartialSkuSearchDialog& d) {
            offered = d.grid.getRowCount();
            clickOn(d, d.cancelButton);
        });
        EXPECT_EQ(findProductBySkuOrName(&host, u"abc", qelString(), product, cancelled), 0);
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(offered, 2) << "the System product is left out";

        answer<ProductPartialSkuSearchDialog>([&](ProductPartialSkuSearchDialog& d) {
            const qelRect r = cellOf(d.grid, 1);
            // Windows reports a double click as down, up, double click, up. The whole sequence is
            // sent so that the grid sees what it would see from a real mouse.
            sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDOWN, r.x + 5, r.y + 5));
            sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, r.x + 5, r.y + 5));
            sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, r.x + 5, r.y + 5));
            sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, r.x + 5, r.y + 5));
        });
        EXPECT_EQ(findProductBySkuOrName(&host, u"ABC", qelString(), product, cancelled), 1);
        EXPECT_EQ(shelltest::ascii(product.getUid()), second);
        EXPECT_EQ(findProductBySkuOrName(&host, u"100%", qelString(), product, cancelled), 0) << "% is no wildcard";
        EXPECT_EQ(findProductBySkuOrName(&host, u"ABC-GIFT", qelString(), product, cancelled), 0)
            << "not even by its whole SKU";
    });
}

// The "System" category's key is kept between lookups: a category made,
// renamed or removed afterwards counts at the next lookup all the same.
TEST_F(PickerTest, TheSystemCategoryCountsAsItStandsAtEachLookup) {
    // This product is filed under General and so matches "GC-" in every step; only the standing of
    // GC-2 changes.
    addProduct(u"GC-1", u"Shelf item");
    Category system;
    // The category starts under another name, so the first lookup finds no System category at all.
    system.Name = u"Other";
    system.CategoryType = u"STOCK";
    qelString message;
    ASSERT_TRUE(system.save(message)) << shelltest::ascii(message);
    addProduct(u"GC-2", u"giftcard", system.getUid());
    run([&] {
        Product product;
        int cancelled = -1;
        // Both products match: the choice offers them (and is cancelled).
        auto offered = [&] {
            // If the lookup opened no choice, -1 would be returned and the caller's comparison
            // with 2 would fail.
            int64_t rows = -1;
            answer<ProductPartialSkuSearchDialog>([&](ProductPartialSkuSearchDialog& d) {
                rows = d.grid.getRowCount();
                clickOn(d, d.cancelButton);
            });
            EXPECT_EQ(findProductBySkuOrName(&host, u"GC-", qelString(), product, cancelled), 0);
            return rows;
        };
        EXPECT_EQ(offered(), 2) << "no System category yet";
        // Saving the same object again renames the stored category. Its key stays, so GC-2 still
        // belongs to it and is now left out.
        system.Name = u"System";
        ASSERT_TRUE(system.save(message)) << shelltest::ascii(message);
        // The first pass must notice the rename although the lookup before it found no such
        // category. The second pass must give the same answer from the remembered key.
        for (const char* when : {"renamed to System", "again, with the key kept"}) {
            EXPECT_EQ(findProductBySkuOrName(&host, u"GC-", qelString(), product, cancelled), 1)
                << when << ": its product is left out and the other one found at once";
            EXPECT_EQ(str(product.Name), u"Shelf item");
        }
        // GC-2 still carries the key of the removed category. Had the lookup gone on using its
        // remembered key, GC-2 would stay hidden and only one product would match.
        ASSERT_TRUE(Category::remove(system.getUid()));
        EXPECT_EQ(offered(), 2) << "removed: no category is left out";
    });
}

// All three SKUs contain "12", which would normally open the choice. Only one of them equals it,
// and that match settles the lookup before partial matches count.
TEST_F(PickerTest, AWholeSkuOrBarcodeIsTakenAtOnceEvenWhenLongerSkusContainIt) {
    const std::string exact = addProduct(u"12", u"Short");
    addProduct(u"123", u"Longer");
    addProduct(u"4012", u"Other");
    run([&] {
        Product product;
        int cancelled = -1;
        EXPECT_EQ(findProductBySkuOrName(&host, u"12", qelString(), product, cancelled), 1) << "no choice opened";
        EXPECT_EQ(shelltest::ascii(product.getUid()), exact);
        EXPECT_EQ(cancelled, 0);
        // With no SKU given the search goes by name, and the name belongs to product 123.
        EXPECT_EQ(findProductBySkuOrName(&host, qelString(), u"Longer", product, cancelled), 1)
            << "a name is never taken for a SKU";
        EXPECT_EQ(str(product.Name), u"Longer");
    });
}

// M1, M3 and M4 are in stock, M2 and S1 are not, and SER-0 has no part at all. Each call below
// passes the serials already in the sale and must offer only what remains.
TEST_F(PickerTest, SerialisedProductsNeedPartsAndOnlyPartsInStockAndNotInTheSaleAreOffered) {
    const std::string bare = addProduct(u"SER-0", u"No parts", qelString(), 1);
    const std::string sold = addProduct(u"SER-1", u"Sold out", qelString(), 1);
    const std::string many = addProduct(u"SER-3", u"Three parts", qelString(), 1);
    addPart(sold, u"S1", 0);
    addPart(many, u"M1", 1);
    addPart(many, u"M2", 0);
    addPart(many, u"M3", 1);
    addPart(many, u"M4", 1);
    run([&] {
        Product product;
        int cancelled = 0;
        // A serialised product without any part is refused with a message. The caller gets 0 with
        // cancelled set, just as if the user had backed out.
        answerBox();
        EXPECT_EQ(findProductBySkuOrName(&host, u"SER-0", qelString(), product, cancelled), 0);
        EXPECT_EQ(cancelled, 1);

        ProductPart part;
        answerBox();
        EXPECT_EQ(pickProductPart(&host, shelltest::q(sold), part, cancelled, 1), 0) << "its one part is sold";
        EXPECT_EQ(cancelled, 1) << "the sale stops";

        int64_t offered = -1;
        answer<ProductPartSearchDialog>([&](ProductPartSearchDialog& d) {
            offered = d.grid.getRowCount();
            // M2 is out of stock and M1 is in the sale, so row 0 is M3 and row 1 is M4.
            const qelRect r = cellOf(d.grid, 1);
            clickIn(d, r.x + 5, r.y + 5);
            clickOn(d, d.selectButton);
        });
        EXPECT_EQ(pickProductPart(&host, shelltest::q(many), part, cancelled, 1, {u"M1"}), 1);
        EXPECT_EQ(offered, 2) << "neither the part out of stock nor the one in the sale";
        EXPECT_EQ(str(part.SerialNumber), u"M4");

        // The lower-case "m1" still rules out M1, so serials are compared without regard to case.
        // With M4 gone too, only M3 is left.
        EXPECT_EQ(pickProductPart(&host, shelltest::q(many), part, cancelled, 1, {u"m1", u"M4"}), 1)
            << "one part left: taken without a choice";
        EXPECT_EQ(str(part.SerialNumber), u"M3");
        answerBox();
        EXPECT_EQ(pickProductPart(&host, shelltest::q(many), part, cancelled, 1, {u"M1", u"M3", u"M4"}), 0);
        EXPECT_EQ(cancelled, 1);

        // Having no parts at all differs from having none available: the call returns 1, shows no
        // message and hands back an empty part.
        EXPECT_EQ(pickProductPart(&host, u"no-such-product", part, cancelled, 1), 1);
        EXPECT_EQ(str(part.SerialNumber), u"") << "no parts: the part stays cleared";
    });
    // One box for each refused call, in this order: the product without parts, the sold-out one,
    // and the one whose free parts are all in the sale.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].title, u"Invalid product setup");
    EXPECT_EQ(boxes[1].title, u"No part available");
    EXPECT_EQ(boxes[1].text, u"Every serial number of this product is sold or already in this sale");
    EXPECT_EQ(boxes[2].title, u"No part available");
}

// Each search dialog of the shell over two rows: the search panel asks for a
// value, narrows the rows to the one it matches, "Show All" brings both back,
// and a double click hands back the chosen row.
TEST_F(PickerTest, TheSearchPanelNarrowsEachSearchDialogsRowsAndShowAllBringsThemBack) {
    // Writes straight through the store and returns the new key. A failed insert is reported, and
    // the test goes on.
    auto insert = [](const char16_t* table, std::vector<FieldValue> values) {
        qelString key, number, message;
        EXPECT_TRUE(qelRecordStore::insert(table, values, key, number, message)) << shelltest::ascii(message);
        return key;
    };
    struct Case {
        const char* name;
        // The four select functions share one signature, so a single loop can drive all the
        // dialogs.
        std::function<int(qelComponent*, qelString&, qelString&)> select;
        std::u16string match;  // matches the second row only
        std::vector<qelString> keys;
    };
    std::vector<Case> cases = {
        {"departments", DepartmentSearchDialog::select, u"Del", {}},
        {"fuel types", FuelTypeSearchDialog::select, u"Dies", {}},
        {"quotes", QuoteSearchDialog::select, u"2", {}},
        {"purchase orders", PurchaseOrderSearchDialog::select, u"2", {}},
    };
    // A braced list is evaluated from left to right, so the first row is inserted before the
    // second. The quotes and purchase orders depend on that order, because their match "2" is
    // meant for the row inserted second.
    cases[0].keys = {insert(u"Department", {{u"Name", u"Bakery"}}), insert(u"Department", {{u"Name", u"Deli"}})};
    cases[1].keys = {insert(u"FuelType", {{u"Name", u"Regular"}}), insert(u"FuelType", {{u"Name", u"Diesel"}})};
    cases[2].keys = {insert(u"QuoteHeader", {{u"QuoteDate", u"20240101"}}),
                     insert(u"QuoteHeader", {{u"QuoteDate", u"20240102"}})};
    cases[3].keys = {insert(u"PurchaseOrderHeader", {{u"OrderDate", u"20240101"}}),
                     insert(u"PurchaseOrderHeader", {{u"OrderDate", u"20240102"}})};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int64_t> counts;
        qelString key, text;
        int chosen = -1;
        // Each case expects exactly one message, so those of the case before are dropped.
        boxes.clear();
        run([&] {
            // One handler written for SearchDialog serves all four kinds of dialog.
            answer<SearchDialog>([&](SearchDialog& d) {
                counts.push_back(d.grid.getRowCount());
                // The first Find is pressed with nothing typed and brings up the message box,
                // whose answer must be ready before the click.
                answerBox();
                clickOn(d, d.panel.findButton);
                retype(d, d.panel.valueField, c.match);
                clickOn(d, d.panel.findButton);
                counts.push_back(d.grid.getRowCount());
                clickOn(d, d.panel.showAllButton);
                counts.push_back(d.grid.getRowCount());
                // cellOf relies on the last paint. The rows have just been brought back, so both
                // are painted again before a cell is looked up.
                d.grid.repaint();
                d.repaint();
                const qelRect r = cellOf(d.grid, 0);
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDOWN, r.x + 5, r.y + 5));
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, r.x + 5, r.y + 5));
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, r.x + 5, r.y + 5));
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, r.x + 5, r.y + 5));
            });
            chosen = c.select(&host, key, text);
        });
        // Two rows at first, one after the filter, and two again after Show All.
        EXPECT_EQ(counts, (std::vector<int64_t>{2, 1, 2}));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, u"Please enter a filter value");
        EXPECT_EQ(chosen, 1);
        // Either key will do, since the order of the rows is not what is tested; the key must only
        // belong to one of the two inserted rows.
        EXPECT_TRUE(key == c.keys[0] || key == c.keys[1]) << shelltest::ascii(key);
        EXPECT_FALSE(text.isEmpty());
    }
}

}  // namespace
