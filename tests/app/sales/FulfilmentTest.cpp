// Order fulfilment: quantities to ship typed into the grid, checked against
// what was ordered and stored with the order in one transaction; the modes
// of the screen, its customer box and the pick list read from its PDF.

#include <sstream>

#include "app/sales/App_OrderFullfilmentDialog.h"
#include "app/sales/OrderPickList.h"
#include "foundation/App_Software.h"
#include "records/Customer.h"
#include "records/SaveFaults.h"
#include "tests/app/sales/OrderScreensTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

using namespace ordertest;

namespace {

// Drives the fulfilment dialog with simulated clicks and keystrokes, then compares three things:
// the message boxes collected in boxes, the dialog's result, and the rows in OrderDetail and
// OrderFullfilment. The dialog tests save an order first and queue their handler with answer()
// before showModal(), because the code after that call runs once the dialog has closed. In the
// same way a reply to a message box or print dialog is queued before the click that raises it.
// Values needed after the dialog is gone are copied out to locals of the test. The last test skips
// the dialog and prints a pick list directly.
class FulfilmentTest : public OrderScreensTest {
protected:
    void SetUp() override {
        OrderScreensTest::SetUp();
        // The switch sits on a singleton that outlives the test, so TearDown puts it back to 0.
        App_Software::getInstance().setFulfillmentEnabled(1);
        widget = addProduct("W-1", "Widget");
        gadget = addProduct("G-1", "Gadget");
        Customer c;
        c.FirstName = u"Pat";
        c.LastName = u"O'Brien";
        c.AddressLine1 = u"1 Main St";
        c.AddressLine2 = u"Suite 2";
        c.Telephone = u"555-0100";
        qelString message;
        // A fatal assertion here ends SetUp, and gtest then leaves out the test body, so no test
        // runs with an empty pat.
        ASSERT_TRUE(c.save(message)) << ascii(message);
        pat = c.getUid();
    }
    // gtest calls this even after a fatal failure in the test body, so a fault that a test armed
    // and never reached disarm() for does not spill into the next test.
    void TearDown() override {
        SaveFaults::disarm();
        App_Software::getInstance().setFulfillmentEnabled(0);
        OrderScreensTest::TearDown();
    }

    // Five widgets with three shipped, two gadgets with none.
    OrderHeader order(const qelString& customer) {
        // Both lines have 2 left to ship: 5 - 3 and 2 - 0. The name Pat O'Brien is stored with the
        // order whatever customer id is passed, which the walk-in test relies on.
        return saveOrder(customer, {{widget, "Widget", 5, 3, "SN-9"}, {gadget, "Gadget", 2, 0, ""}}, "Settled",
                         "Pat O'Brien");
    }
    // Clicks the row's quantity to ship and types the text in place of what it holds.
    void typeQuantity(qelDialog& d, qelGrid& grid, int64_t row, const std::u16string& text) {
        // The cell is looked up by column key at the time of the call, so the column has to exist;
        // print mode has none.
        const qelPoint at = centreOf(cellOf(grid, row, u"QuantityToShip"));
        clickIn(d, at.x, at.y);
        keyIn(d, win32::VK_END);
        // End moves the caret behind the text wherever the click put it. Four Backspaces then
        // clear up to four characters; a longer value would keep its first digits in front of the
        // new text.
        for (int i = 0; i < 4; ++i) keyIn(d, win32::VK_BACK);
        typeIn(d, text);
    }
    // Takes its argument by value because trim() changes the string in place.
    static std::u16string trimmed(qelString text) {
        text.trim();
        return str(text);
    }
    // Gives one "label|value" text per header row. A row that continues the one above has an empty
    // label, as in "|Suite 2".
    std::vector<std::u16string> headerTexts(App_OrderFullfilment& panel) {
        std::vector<std::u16string> out;
        for (const qelTextGrid::Row& r : panel.headerBox.getRows())
            out.push_back(trimmed(r.cells[0].text) + u"|" + trimmed(r.cells[1].text));
        return out;
    }
    std::vector<std::u16string> menuKeys(App_OrderFullfilment& panel) {
        std::vector<std::u16string> out;
        for (const qelButtonMenuItem& item : panel.commands.items)
            if (!item.isSeparator) out.push_back(str(item.key));
        return out;
    }
    // Finds the line by name within the order, so an order used here needs a different name on
    // each line.
    double shipped(const OrderHeader& o, const char* name) {
        return qelString::fromUtf8(one("SELECT ShippedQuantity FROM OrderDetail WHERE OrderID = ? AND Name = ?",
                                       {qelSqlValue(o.getUid()), qelSqlValue(q(name))}))
            .toDouble(-1);
    }
    // Counts the whole table, not one order's rows, so the checks for 0 depend on a test starting
    // without shipments.
    int shipments() { return std::stoi(one("SELECT COUNT(*) FROM OrderFullfilment")); }

    qelString widget, gadget, pat;
};

// Shipping 3 more widgets would make 3 + 3 = 6 of 5 ordered and is refused. Shipping 2 widgets and
// 1 gadget gives 3 + 2 = 5 and 0 + 1 = 1, a full and a partial line saved by one click on OK.
TEST_F(FulfilmentTest, ShipsWhatRemainsRefusesMoreThanWasOrderedAndStoresTheShipments) {
    const OrderHeader o = order(pat);
    std::vector<std::u16string> header;
    int stillOpen = 0;
    run([&] {
        App_OrderFullfilmentDialog dialog(App_OrderFullfilment::enterMode);
        answer<App_OrderFullfilmentDialog>([&](App_OrderFullfilmentDialog& d) {
            ASSERT_TRUE(d.panel.loadOrder(o.getNativeId())) << "found by its number too";
            d.repaint();
            // Copied now because the panel belongs to the dialog, which is gone by the time the
            // header is compared.
            header = headerTexts(d.panel);
            typeQuantity(d, d.panel.lineGrid, 0, u"3");
            answerBox();
            clickOn(d, d.okButton);
            stillOpen = d.getPeer()->isWindow();
            EXPECT_EQ(shipments(), 0) << "a refused save writes nothing";
            // Replaces the refused 3, which is still in the cell since the dialog stayed open.
            typeQuantity(d, d.panel.lineGrid, 0, u"2");
            typeQuantity(d, d.panel.lineGrid, 1, u"1");
            d.repaint();
            saveScreenshotOf(d, "sales-order-fulfilment");
            clickOn(d, d.okButton);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 1);
    });
    EXPECT_EQ(header, (std::vector<std::u16string>{u"Customer:|Pat O'Brien", u"Address:|1 Main St", u"|Suite 2",
                                                   u"Telephone:|555-0100",
                                                   u"Order Number:|" + str(o.getNativeId())}));
    EXPECT_TRUE(stillOpen);
    // One box for two clicks on OK: the second save raised none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The shipped quantity for item 1 cannot exceed the order quantity.");
    EXPECT_EQ(boxes[0].title, u"Invalid shipping quantity");
    EXPECT_DOUBLE_EQ(shipped(o, "Widget"), 5);
    EXPECT_DOUBLE_EQ(shipped(o, "Gadget"), 1);
    // The shipment row holds the 2 just shipped, not the line's new total of 5, along with the
    // line's serial number and the order's customer.
    EXPECT_EQ(one("SELECT Quantity || '|' || SerialNumber || '|' || CustomerID FROM OrderFullfilment WHERE "
                  "ProductID = ?",
                  {qelSqlValue(widget)}),
              "2|SN-9|" + ascii(pat));
    EXPECT_EQ(one("SELECT Quantity FROM OrderFullfilment WHERE ProductID = ?", {qelSqlValue(gadget)}), "1");
}

// Shipment and order are saved together or not at all, and after a failure the same dialog can
// save again without anything being retyped.
TEST_F(FulfilmentTest, AShipmentWhoseOrderCannotBeSavedIsNotStoredEither) {
    const OrderHeader o = order(pat);
    run([&] {
        App_OrderFullfilmentDialog dialog(App_OrderFullfilment::enterMode);
        answer<App_OrderFullfilmentDialog>([&](App_OrderFullfilmentDialog& d) {
            ASSERT_TRUE(d.panel.loadOrder(o.getUid()));
            typeQuantity(d, d.panel.lineGrid, 0, u"2");
            // The shipment row is written, then the order's own save fails.
            SaveFaults::failAt(1);
            // Queued before the click, as the error box comes up while the click on OK is still
            // being handled.
            answerBox();
            clickOn(d, d.okButton);
            EXPECT_TRUE(d.getPeer()->isWindow()) << "still open";
            // The shipment row written before the failure has been rolled back, and the order line
            // still has its 3 shipped.
            EXPECT_EQ(shipments(), 0);
            EXPECT_DOUBLE_EQ(shipped(o, "Widget"), 3);
            SaveFaults::disarm();
            // The 2 typed earlier is still in the grid. The final total of 5 also shows that the
            // failed attempt did not stay added to the loaded order: counted twice, the 2 would
            // have made 3 + 2 + 2 = 7, more than the 5 ordered.
            clickOn(d, d.okButton);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 1);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Error Saving the shipped items in the database");
    EXPECT_EQ(shipments(), 1);
    EXPECT_DOUBLE_EQ(shipped(o, "Widget"), 5);
}

TEST_F(FulfilmentTest, NothingToShipWritesNothingAndOKClosesInEitherMode) {
    const OrderHeader o = order(pat);
    struct Case {
        int mode;
        std::vector<std::u16string> menu;
        bool quantityColumn;
    };
    // Menu keys are compared in the order they are shown, separators left out. Print mode offers
    // no column to type a quantity into.
    const Case cases[] = {{App_OrderFullfilment::enterMode, {u"1", u"2", u"13"}, true},
                          {App_OrderFullfilment::printMode, {u"2", u"26"}, false}};
    for (const Case& c : cases) {
        run([&] {
            App_OrderFullfilmentDialog dialog(c.mode);
            answer<App_OrderFullfilmentDialog>([&](App_OrderFullfilmentDialog& d) {
                ASSERT_TRUE(d.panel.loadOrder(o.getUid()));
                EXPECT_EQ(menuKeys(d.panel), c.menu) << "mode " << c.mode;
                // findColumn() gives a negative index for a column the grid does not have.
                EXPECT_EQ(d.panel.lineGrid.findColumn(u"QuantityToShip") >= 0, c.quantityColumn) << "mode " << c.mode;
                clickOn(d, d.okButton);
            });
            dialog.showModal(&host);
            EXPECT_EQ(dialog.getResult(), 1) << "mode " << c.mode;
        });
    }
    // Checked after both modes have run on the same order, so neither of them may have written
    // anything.
    EXPECT_EQ(shipments(), 0);
    EXPECT_DOUBLE_EQ(shipped(o, "Widget"), 3);
}

// The result tells how the dialog was closed, not whether it saved: answering Yes on closing
// stores the shipment and still gives 0, the same as Cancel.
TEST_F(FulfilmentTest, ClosingAModifiedOrderAsksToSaveAndCancelLeavesIt) {
    const OrderHeader o = order(pat);
    run([&] {
        App_OrderFullfilmentDialog dialog(App_OrderFullfilment::enterMode);
        answer<App_OrderFullfilmentDialog>([&](App_OrderFullfilmentDialog& d) {
            ASSERT_TRUE(d.panel.loadOrder(o.getUid()));
            typeQuantity(d, d.panel.lineGrid, 1, u"2");
            answerBox(0);  // Yes
            sendTo(d, Win32Message::make(win32::WM_CLOSE));
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 0);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"This order has been modified, SAVE CHANGES?");
    EXPECT_EQ(boxes[0].title, u"SAVE CHANGES?");
    EXPECT_DOUBLE_EQ(shipped(o, "Gadget"), 2);

    // A second dialog on the same order. One more widget would be a valid shipment, 3 + 1 = 4 of
    // 5, so it is Cancel alone that keeps it from being stored.
    run([&] {
        App_OrderFullfilmentDialog dialog(App_OrderFullfilment::enterMode);
        answer<App_OrderFullfilmentDialog>([&](App_OrderFullfilmentDialog& d) {
            ASSERT_TRUE(d.panel.loadOrder(o.getUid()));
            typeQuantity(d, d.panel.lineGrid, 0, u"1");
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 0);
    });
    // boxes still holds the question from the first dialog, so a count of 1 means that nothing was
    // added.
    EXPECT_EQ(boxes.size(), 1u) << "Cancel asks nothing";
    EXPECT_DOUBLE_EQ(shipped(o, "Widget"), 3);
}

// Goes through the print menu in order: printing without an order is refused, an order is picked
// in the search dialog, and then the same menu item prints it.
TEST_F(FulfilmentTest, AWalkInOrderIsOpenedFromTheMenuAndItsPickListPrinted) {
    const OrderHeader o = order(q("99999999"));
    const std::string path = outputPath("picklist.pdf");
    std::vector<std::u16string> header;
    run([&] {
        App_OrderFullfilmentDialog dialog(App_OrderFullfilment::printMode);
        answer<App_OrderFullfilmentDialog>([&](App_OrderFullfilmentDialog& d) {
            const qelButtonMenu& menu = d.panel.commands;
            // Clicks the middle of the item's rectangle as it stands at that moment. A key that is
            // not in the menu clicks nothing, which the later checks on boxes, header and PDF
            // would show.
            auto clickItem = [&](const char16_t* key) {
                for (const qelButtonMenuItem& item : menu.items)
                    if (item.key == key)
                        clickIn(d, item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2);
            };
            answerBox();
            clickItem(u"26");
            // Row 0 is taken without reading it; the order number in the header check proves that
            // it was the right order.
            answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& s) {
                s.grid.setSelectedRow(0);
                clickOn(s, s.selectButton);
            });
            clickItem(u"2");
            header = headerTexts(d.panel);
            answerPrintToFile(path);
            clickItem(u"26");
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"No order it currently selected");
    // The header goes by the customer id and shows fixed texts without a second address row, while
    // the pick list below prints the name stored with the order, Pat O'Brien.
    EXPECT_EQ(header, (std::vector<std::u16string>{u"Customer:|Walk-in Customer", u"Address:|Unknown",
                                                   u"Telephone:|Unknown",
                                                   u"Order Number:|" + str(o.getNativeId())}));
    savePdfPages(path, "sales-pick-list");
    const std::string text = pdfText(path);
    for (const char* expected : {"ORDER PICK LIST", "Order Number:", "Ship To:",
                                        "Pat O'Brien", "Product Name - Serial#", "Remaining"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    bool widgetLine = false, gadgetLine = false;
    // Reads ordered, shipped and remaining from the end of each product line. The Widget line
    // cannot pass for the second pattern, since "SN-9" stands where that pattern needs a number.
    // Gadget has no serial number, so its numbers follow the dash: "Gadget - 2 0 2". The width 63
    // leaves room in name for the terminating zero.
    for (const std::string& line : linesOf(text)) {
        char name[64] = {0};
        int ordered = -1, sent = -1, remaining = -1;
        if (std::sscanf(line.c_str(), " Widget - SN-9 %d %d %d", &ordered, &sent, &remaining) == 3)
            widgetLine = ordered == 5 && sent == 3 && remaining == 2;
        if (std::sscanf(line.c_str(), " %63s - %d %d %d", name, &ordered, &sent, &remaining) == 4 &&
            std::string(name) == "Gadget")
            gadgetLine = ordered == 2 && sent == 0 && remaining == 2;
    }
    EXPECT_TRUE(widgetLine) << text;
    EXPECT_TRUE(gadgetLine) << text;
}

// Order lines hold part units: the pick list prints what is stored, not its
// whole part.
TEST_F(FulfilmentTest, APickListPrintsPartUnitsAsStored) {
    // 7.5 - 2.25 leaves 5.25, and 3 - 1 leaves 2. The second line makes sure that whole quantities
    // are still printed without decimals.
    const OrderHeader o =
        saveOrder(pat, {{widget, "Widget", 7.5, 2.25, "SN-4"}, {gadget, "Gadget", 3, 1, ""}}, "New", "Pat O'Brien");
    const std::string path = outputPath("partial-picklist.pdf");
    run([&] {
        answerPrintToFile(path);
        printOrderPickList(o.getUid());
    });
    std::vector<std::string> rows;
    for (const std::string& line : linesOf(pdfText(path))) {
        // Splitting into words and joining them with single spaces removes the column padding, so
        // whole lines can be compared as text.
        std::istringstream words(line);
        std::string word, joined;
        while (words >> word) joined += (joined.empty() ? "" : " ") + word;
        // rfind with position 0 tests for a prefix only. Comparing the full list afterwards also
        // catches a missing, repeated or reordered line.
        if (joined.rfind("Widget", 0) == 0 || joined.rfind("Gadget", 0) == 0) rows.push_back(joined);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Widget - SN-4 7.5 2.25 5.25", "Gadget - 3 1 2"}));
}

}  // namespace
