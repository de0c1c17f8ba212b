// Purchasing driven through its screens: an order of three lines written and
// saved, received twice against one line (2.5, then 1), saved again with what
// it received intact, a receipt corrected and another deleted with the stock
// and the order following; the printed document handed to the viewer, read
// by an HTML parser for its escaped names and its totals.

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "app/products/App_PurchaseOrderDialog.h"
#include "app/products/App_ReceivedInventoryDialog.h"
#include "app/products/App_ReceivedInventoryHistoryDialog.h"
#include "app/products/GridColumns.h"
#include "app/shell/ShellScreens.h"
#include "print/qelPrintDialog.h"
#include "records/PurchaseOrderHeader.h"
#include "tests/print/PrintTestSupport.h"
#include "tests/app/products/ProductTestSupport.h"
#include "ui/widgets/qelCalendarDialog.h"
#include "ui/widgets/qelGeneralInputDialog.h"
#include "ui/widgets/qelGetNumberDialog.h"
#include "ui/widgets/qelGetStringDialog.h"
#include "ui/widgets/qelMultipleInputDialog.h"

namespace {

using namespace producttest;

// A viewer first on the PATH that keeps a copy of the file it is asked to
// show and the arguments it was given.
class RecordingViewer {
public:
    // A viewer that takes its time reads the file a while after it started.
    explicit RecordingViewer(const char* before = "") {
        std::filesystem::create_directories(bin);
        std::ofstream script(bin + "/xdg-open");
        // For one argument the recorded text is "1", a newline, the path and another newline. It
        // goes to a .part file that is renamed last, so once the final name exists the copy of the
        // document is complete too. The text in before runs ahead of all this: a sleep delays the
        // copy, and an exit leaves nothing recorded.
        script << "#!/bin/sh\n" << before << "printf '%s\\n' \"$#\" \"$1\" > '" << args << ".part'\ncp \"$1\" '" << copy
               << "'\nmv '" << args << ".part' '" << args << "'\n";
        // Closing flushes the buffered script to disk before it is made executable and can be
        // started.
        script.close();
        std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
        // getenv gives null for an unset variable, which a std::string must not be built from. The
        // value is copied because the setenv below may invalidate the pointer.
        const char* path = getenv("PATH");
        savedPath = path ? path : "";
        // The script's folder goes in front, so its xdg-open is found before an installed one,
        // while the rest of the PATH still supplies cp and mv.
        setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
    }
    // The destructor body runs before the members are destroyed, so the PATH stops naming the
    // folder before the folder object goes.
    ~RecordingViewer() { setenv("PATH", savedPath.c_str(), 1); }
    // The arguments, once the viewer has run (empty after 10 seconds).
    std::string waitForArguments() {
        // 200 polls of 50 ms make up the 10 seconds. Only the final name is polled, so a
        // half-written .part file doesn't end the wait.
        for (int i = 0; i < 200 && !std::filesystem::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return shelltest::readFile(args);
    }
    // Must stay the first member: members are initialised in the order of declaration, and the
    // three paths below are built from it.
    dbtest::TempFolder folder;
    std::string bin = folder.file("bin");
    std::string args = folder.file("args.txt");
    std::string copy = folder.file("shown.html");
    std::string savedPath;
};

// The rows of the page's item table as "cell|cell|...", read by Python's HTML parser.
std::string itemRows(const std::string& htmlFile, const std::string& folder) {
    const std::string script = folder + "/rows.py";
    // Only rows with exactly five td cells are kept, which drops rows of other shapes. The parser
    // decodes entities before handle_data sees them, so "Bolt &lt;M6&gt;" in the page comes out as
    // "Bolt <M6>". Text is appended because one cell may arrive in several pieces. The stream is a
    // temporary that closes at the end of the statement, so the script is complete before Python
    // starts.
    std::ofstream(script) << "import html.parser, sys\n"
                             "class P(html.parser.HTMLParser):\n"
                             "    def __init__(s):\n"
                             "        super().__init__(); s.rows=[]; s.row=None; s.cell=None\n"
                             "    def handle_starttag(s, t, a):\n"
                             "        if t=='tr': s.row=[]\n"
                             "        if t=='td' and s.row is not None: s.cell=''\n"
                             "    def handle_endtag(s, t):\n"
                             "        if t=='td' and s.cell is not None: s.row.append(s.cell.strip()); s.cell=None\n"
                             "        if t=='tr':\n"
                             "            if s.row and len(s.row)==5: s.rows.append('|'.join(s.row))\n"
                             "            s.row=None\n"
                             "    def handle_data(s, d):\n"
                             "        if s.cell is not None: s.cell+=d\n"
                             "p=P(); p.feed(open(sys.argv[1], encoding='utf-8').read())\n"
                             "print('\\n'.join(p.rows))\n";
    const std::string out = folder + "/rows.txt";
    const std::string command = "/usr/bin/python3 '" + script + "' '" + htmlFile + "' > '" + out + "'";
    // The marker differs from an empty result, so a failing parser isn't mistaken for a page
    // without item rows.
    if (std::system(command.c_str()) != 0) return "<parser failed>";
    return shelltest::readFile(out);
}

// Gives every test one supplier, one category and three products on the backend under test. There
// is a single Supplier row, which is why tests can read its key without a condition.
class PurchasingTest : public ProductScreenBackendTest {
protected:
    void SetUp() override {
        ProductScreenBackendTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function. Without this
        // check the helpers below would go on to save records with no database open.
        if (IsSkipped() || HasFatalFailure()) return;
        // The markup characters in the supplier's and products' names show whether the printed
        // page escapes them.
        supplier(u"Acme & Sons <Ltd>");
        const qelString general = category(u"General");
        bolt = product(u"B-6", u"Bolt <M6>", general, 2, 1.25);
        // Built by hand because product() takes no manufacturer's SKU, and the order screen is
        // expected to offer NW-9 as the supplier's SKU.
        Product nut;
        nut.Sku = u"N-1";
        nut.Name = u"Nut & washer \u00e9";
        nut.ManufacturerSku = u"NW-9";
        nut.CategoryID = general;
        nut.Price = 1;
        nut.ProductCost = 0.4;
        stored(nut);
        screw = product(u"S-3", u"Screw", general, 1, 0.1);
    }
    // The column of the order's lines, in their stored order, with two decimals.
    std::string lines(const char* column) {
        ReadOnlyCursor c;
        const qelString sql =
            qelString::fromUtf8(std::string("SELECT ") + column + " FROM PurchaseOrderDetail ORDER BY NativeID");
        if (!c.Open(database.db().GetNativeConnection(), database.db().GetDatabaseType(), sql)) return "<none>";
        std::string out;
        while (c.FetchNext()) out += ascii(qelString::fromDouble(c.GetFieldValueAt(0).toDouble(), 2)) + " ";
        return out;
    }
    // A new order for the supplier, with a line for each product named.
    void newOrder(App_PurchaseOrderDialog& d, std::initializer_list<const char16_t*> names,
                  const std::function<void(int64_t)>& afterEachLine = {}) {
        App_PurchaseOrder& p = d.panel;
        // Registered before the menu click, because New Order opens the supplier search and waits
        // in it. Add Item below works the same way with the product search.
        answer<qelIncrementalSearchDialog>(
            [](qelIncrementalSearchDialog& s) { pickWhere(s, u"Name", u"Acme & Sons <Ltd>"); });
        menuItem(d, p.actionMenu, u"New Order");
        EXPECT_EQ(str(p.supplierField.getText()), u"Acme & Sons <Ltd>");
        for (const char16_t* name : names) {
            answer<qelIncrementalSearchDialog>([name](qelIncrementalSearchDialog& s) { pickWhere(s, u"Name", name); });
            menuItem(d, p.actionMenu, u"Add Item");
            // The new line is the last row, so two names call back with rows 0 and 1. The default
            // empty function tests as false and is skipped.
            if (afterEachLine) afterEachLine(p.grid.getRowCount() - 1);
        }
    }
    // Keys of the products that tests order directly or whose stock they read; the nut's key isn't
    // kept.
    qelString bolt, screw;
};

// Follows one bolt line through its life. Receipts of 2.5 and 1 bring the received quantity and
// the stock to 3.5; correcting 2.5 to 2 takes off 0.5, and deleting the receipt of 1 leaves 2. The
// order is saved again in between, to show that a save keeps what was received.
TEST_P(PurchasingTest, AnOrderIsReceivedTwiceSavedAgainWithItsReceivedQuantitiesAndItsReceiptsCorrected) {
    run([&] {
        // The order: three lines, a fractional quantity among them.
        answer<App_PurchaseOrderDialog>([&](App_PurchaseOrderDialog& d) {
            App_PurchaseOrder& p = d.panel;
            newOrder(d, {u"Bolt <M6>", u"Nut & washer \u00e9", u"Screw"});
            // The nut was stored with NW-9 as its manufacturer's SKU, and its line takes that
            // value over.
            EXPECT_EQ(str(cellOf(p.grid, 1, u"SupplierSku")), u"NW-9");
            typeIntoCell(d, p.grid, 0, u"OrderQuantity", u"4");
            typeIntoCell(d, p.grid, 1, u"OrderQuantity", u"2.5");
            typeIntoCell(d, p.grid, 2, u"OrderQuantity", u"10");
            // Answers the message box of the save, which becomes boxes[0]. The later ones are the
            // second save, the refused deletion and the question before a receipt is deleted, four
            // in all.
            answerBox();
            clickOn(d, d.saveCloseButton);
        });
        App_PurchaseOrderDialog order;
        order.showModal(&host);
        EXPECT_EQ(order.getResult(), 1);
        // This is the only order in the database, so the query needs no condition. Both later
        // look-ups type this number in.
        const qelString number = qelString::fromUtf8(one("SELECT NativeID FROM PurchaseOrderHeader"));

        // Received against the bolt line: 2.5, then 1.
        answer<App_ReceivedInventoryDialog>([&](App_ReceivedInventoryDialog& d) {
            answer<qelGetStringDialog>([&](qelGetStringDialog& q) { answerText(q, number.cStr()); });
            clickOn(d, d.orderButton);
            ASSERT_EQ(d.grid.getRowCount(), 3);
            d.grid.setSelectedRow(0);
            // The first receipt asks for invoice number, date and then quantity with cost. The
            // second click below has only quantity and cost queued, since the invoice and date
            // already given are used again.
            answer<qelGetStringDialog>([](qelGetStringDialog& q) { answerText(q, u"INV-7"); });
            answer<qelCalendarDialog>([](qelCalendarDialog& c) { clickOn(c, c.okButton); });
            answer<qelMultipleInputDialog>([](qelMultipleInputDialog& v) { answerValues(v, {u"2.5", u"1.25"}); });
            clickOn(d, d.receivePoButton);
            answer<qelMultipleInputDialog>([](qelMultipleInputDialog& v) { answerValues(v, {u"1", u"1.25"}); });
            clickOn(d, d.receivePoButton);
            EXPECT_EQ(str(cellOf(d.grid, 0, u"ReceivedQuantity")), u"3.5");
            EXPECT_EQ(str(d.invoiceField.getText()), u"INV-7");
            qelString shown;
            d.grid.getLookupText(u"PurchaseOrderID", cellOf(d.grid, 0, u"PurchaseOrderID"), shown);
            EXPECT_EQ(str(shown), str(number)) << "the order's number, not its key";
            clickOn(d, d.doneButton);
        });
        App_ReceivedInventoryDialog receiving;
        receiving.showModal(&host);
        // Compared exactly, which is sound here because 2.5, 1 and their sum have exact binary
        // representations.
        EXPECT_EQ(stock(bolt), 3.5) << "the stock moved by the fractional quantities";

        // The order found again, changed and saved: what the bolt line received stays.
        answer<App_PurchaseOrderDialog>([&](App_PurchaseOrderDialog& d) {
            App_PurchaseOrder& p = d.panel;
            answer<qelGetStringDialog>([&](qelGetStringDialog& q) { answerText(q, number.cStr()); });
            menuItem(d, p.actionMenu, u"Find Order By Number");
            EXPECT_EQ(str(cellOf(p.grid, 0, u"ReceivedQuantity")), u"3.5");
            // Changes the screw line, not the bolt line, so the save has to write the order while
            // the bolt's 3.5 stays as it is.
            typeIntoCell(d, p.grid, 2, u"OrderQuantity", u"12");
            answerBox();
            menuItem(d, p.actionMenu, u"Save");
            // Deleting is refused once goods have been received. The box is answered and the order
            // stays open, so the close button is still needed.
            answerBox();
            clickOn(d, d.deleteButton);
            clickOn(d, d.closeButton);
        });
        App_PurchaseOrderDialog again;
        again.showModal(&host);

        // The first receipt corrected to 2, the second deleted.
        answer<App_ReceivedInventoryHistoryDialog>([&](App_ReceivedInventoryHistoryDialog& d) {
            qelGrid& g = d.panel.grid;
            ASSERT_EQ(g.getRowCount(), 2);
            qelString shown;
            g.getLookupText(u"PurchaseOrderID", cellOf(g, 0, u"PurchaseOrderID"), shown);
            EXPECT_EQ(str(shown), str(number));
            // The receipt is found by its quantity, so the test doesn't depend on the order in
            // which the history lists its rows.
            for (int64_t row = 0; row < g.getRowCount(); ++row)
                if (cellOf(g, row, u"Quantity").toDouble() == 2.5) g.setSelectedRow(row);
            answer<qelGetNumberDialog>([](qelGetNumberDialog& n) {
                retype(n, n.field, u"2");
                clickOn(n, n.okButton);
            });
            clickOn(d, d.editButton);
            // Searched afresh after the edit instead of reusing a row number from before it.
            for (int64_t row = 0; row < g.getRowCount(); ++row)
                if (cellOf(g, row, u"Quantity").toDouble() == 1.0) g.setSelectedRow(row);
            // Button 0 lets the deletion go ahead, as the row count of 1 below confirms.
            answerBox(0);
            clickOn(d, d.deleteButton);
            EXPECT_EQ(g.getRowCount(), 1);
            clickOn(d, d.closeButton);
        });
        App_ReceivedInventoryHistoryDialog history;
        history.showModal(&host);
    });
    // Fatal on purpose: boxes[2] is read next and must exist.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[2].text, u"Inventory has been received against this order, it cannot be deleted");
    EXPECT_EQ(lines("OrderQuantity"), "4.00 2.50 12.00 ") << "the lines in the order they were entered";
    // The bolt line is down from 3.5 to 2 after the correction and the deletion; the other two
    // lines received nothing.
    EXPECT_EQ(lines("ReceivedQuantity"), "2.00 0.00 0.00 ");
    EXPECT_EQ(stock(bolt), 2.0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM PurchaseOrderDetail"), "3");
    // One receipt is left after the deletion, so a query without a condition reads the right row.
    EXPECT_EQ(one("SELECT SupplierInvoiceNo FROM ProductInventory"), "INV-7");
    EXPECT_EQ(one("SELECT ShipmentDate FROM ProductInventory").size(), 8u) << "a YYYYMMDD date from the calendar";
}

TEST_P(PurchasingTest, ANewLinesQuantityCellOpensWithItsZeroSelectedSoTypingReplacesIt) {
    std::vector<std::u16string> quantities;
    run([&] {
        answer<App_PurchaseOrderDialog>([&](App_PurchaseOrderDialog& d) {
            App_PurchaseOrder& p = d.panel;
            // Clicks the middle of the cell and nothing more. typeIntoCell won't do here, because
            // it empties the cell with End and Backspace and would hide whether the click selected
            // the old value.
            const auto clickQuantity = [&](int64_t row) {
                p.grid.repaint();
                const int column = p.grid.findColumn(u"OrderQuantity");
                for (const GridCellRegion& r : p.grid.getCellRegions())
                    if (r.row == row && r.column == column)
                        clickIn(d, r.rect.x + r.rect.width / 2, r.rect.y + r.rect.height / 2);
            };
            // The cell is read while its edit is still open. Had the zero not been selected, the
            // digits would have joined it, as in "048" or "480".
            newOrder(d, {u"Bolt <M6>", u"Screw"}, [&](int64_t row) {
                clickQuantity(row);
                typeIn(d, u"48");
                quantities.push_back(str(cellOf(p.grid, row, u"OrderQuantity")));
            });
            // Row 1 already holds 48, so this shows that a value typed earlier is replaced as
            // well, not extended to something like "4836".
            clickQuantity(1);  // a correction
            typeIn(d, u"36");
            quantities.push_back(str(cellOf(p.grid, 1, u"OrderQuantity")));
            answerBox();
            clickOn(d, d.saveCloseButton);
        });
        App_PurchaseOrderDialog order;
        order.showModal(&host);
    });
    EXPECT_EQ(quantities, (std::vector<std::u16string>{u"48", u"48", u"36"}));
}

// The last line's quantity, edited as a user does: a double click and the
// count typed replace the 0 (10 stays 10), a second try and Ctrl+A replace
// it again, and Enter or a click elsewhere ends the edit.
TEST_P(PurchasingTest, TheLastLinesQuantityIsReplacedByWhatIsTypedAndEnterOrAClickElsewhereEndsTheEdit) {
    std::vector<std::u16string> quantities;
    std::vector<bool> editing;
    run([&] {
        answer<App_PurchaseOrderDialog>([&](App_PurchaseOrderDialog& d) {
            App_PurchaseOrder& p = d.panel;
            newOrder(d, {u"Bolt <M6>", u"Screw"});
            typeIntoCell(d, p.grid, 0, u"OrderQuantity", u"4");
            p.grid.repaint();
            // The middle of the last line's quantity cell, worked out once after a repaint and
            // used by the clicks that follow.
            qelPoint last;
            for (const GridCellRegion& r : p.grid.getCellRegions())
                if (r.row == 1 && r.column == p.grid.findColumn(u"OrderQuantity"))
                    last = qelPoint(r.rect.x + r.rect.width / 2, r.rect.y + r.rect.height / 2);
            // Records the cell straight after typing, before Enter or another click could end the
            // edit.
            const auto typed = [&](const std::u16string& text) {
                typeIn(d, text);
                quantities.push_back(str(cellOf(p.grid, 1, u"OrderQuantity")));
            };
            doubleClickIn(d, last.x, last.y);
            typed(u"10");
            doubleClickIn(d, last.x, last.y);
            typed(u"24");
            // The arrow key drops the selection first, so that selecting everything again has
            // something to prove. Character 1 is what Windows delivers for Ctrl+A; without its
            // effect the next digits would be inserted into 24 instead of replacing it.
            keyIn(d, win32::VK_LEFT);
            sendTo(d, Win32Message::character(u'a', 1));
            typed(u"36");
            // The four samples are taken while typing, after Enter, after a click back into the
            // cell and after a click on a label outside the grid: true, false, true, false.
            editing.push_back(p.grid.isEditing());
            keyIn(d, win32::VK_RETURN);
            editing.push_back(p.grid.isEditing());
            clickIn(d, last.x, last.y);
            editing.push_back(p.grid.isEditing());
            clickOn(d, p.supplierLabel);
            editing.push_back(p.grid.isEditing());
            answerBox();
            clickOn(d, d.saveCloseButton);
        });
        App_PurchaseOrderDialog order;
        order.showModal(&host);
    });
    EXPECT_EQ(quantities, (std::vector<std::u16string>{u"10", u"24", u"36"}));
    EXPECT_EQ(editing, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(lines("OrderQuantity"), "4.00 36.00 ");
}

TEST_P(PurchasingTest, ThePrintedOrderIsAPrivateUtf8PageWithEscapedNamesAndTotalsOfItsOwnQuantities) {
    PurchaseOrderHeader order;
    order.SupplierID = qelString::fromUtf8(one("SELECT qeluid FROM Supplier"));
    // 2.5 x 10 = 25.00 and 3 x 0.1 = 0.30 make the total of 25.30 expected below. The screw's
    // supplier SKU differs from its own, which tells the two apart on the page.
    order.addLine(bolt, u"B-6", u"B-6", u"Bolt <M6>", 2.5, 10);
    order.addLine(screw, u"S-3", u"S&3", u"Screw \"fine\" \u00e9", 3, 0.1);
    qelString message;
    ASSERT_TRUE(order.save(message)) << ascii(message);
    // Has to exist before Print is chosen, because the viewer is found through the PATH at that
    // moment.
    RecordingViewer viewer;
    std::string arguments;
    run([&] {
        answer<App_PurchaseOrderDialog>([&](App_PurchaseOrderDialog& d) {
            answer<qelGetStringDialog>([&](qelGetStringDialog& q) { answerText(q, order.getNativeId().cStr()); });
            menuItem(d, d.panel.actionMenu, u"Find Order By Number");
            // Types the quantity the line already has. The edit still counts as a change, so the
            // first Print is refused with boxes[0], and the total stays 25.30 once the order is
            // saved.
            typeIntoCell(d, d.panel.grid, 0, u"OrderQuantity", u"2.5");
            answerBox();
            menuItem(d, d.panel.actionMenu, u"Print");
            answerBox();
            menuItem(d, d.panel.actionMenu, u"Save");
            menuItem(d, d.panel.actionMenu, u"Print");
            // The viewer is a separate process, so the test waits for its record before going on.
            arguments = viewer.waitForArguments();
            // A changed order is not dropped for another one without a question.
            typeIntoCell(d, d.panel.grid, 1, u"OrderQuantity", u"4");
            // Button 1 declines to save. The order is then loaded again, and its second line shows
            // the stored 3 instead of the 4 just typed.
            answerBox(1);
            answer<qelGetStringDialog>([&](qelGetStringDialog& q) { answerText(q, order.getNativeId().cStr()); });
            menuItem(d, d.panel.actionMenu, u"Find Order By Number");
            EXPECT_EQ(str(cellOf(d.panel.grid, 1, u"OrderQuantity")), u"3") << "the change was dropped";
            clickOn(d, d.closeButton);
        });
        App_PurchaseOrderDialog dialog;
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Only saved orders can be printed, please save the current order first.");
    EXPECT_EQ(boxes[2].text, u"This order has been modified, SAVE CHANGES?");
    const std::string page = shelltest::readFile(viewer.copy);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("Acme &amp; Sons &lt;Ltd&gt;"), std::string::npos);
    // The heading and total rows are listed too, as they have five td cells like the item rows.
    // The three empty cells ahead of ORDER TOTAL account for the leading bars.
    EXPECT_EQ(itemRows(viewer.copy, viewer.folder.path),
              "SUPPLIER SKU|DESCRIPTION|QTY|PRICE|TOTAL\n"
              "B-6|Bolt <M6>|2.5|10.00|25.00\n"
              "S&3|Screw \"fine\" \xc3\xa9|3|0.10|0.30\n"
              "|||ORDER TOTAL|25.30\n");
    // Fatal because the next line subtracts from the length, which would wrap around for an empty
    // text.
    ASSERT_EQ(arguments.substr(0, 2), "1\n") << "one argument, the file";
    // Drops the two characters of the count line and the final newline, three in all, leaving only
    // the path.
    const std::string shown = arguments.substr(2, arguments.size() - 3);
    EXPECT_NE(shown.find("/PORDER.html"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(shown)) << "the document stays for the viewer until the program ends";
}

TEST_P(PurchasingTest, APrintedOrderStaysForASlowViewerAndATillWithoutAViewerPrintsItThroughThePrintDialog) {
    PurchaseOrderHeader order;
    order.SupplierID = qelString::fromUtf8(one("SELECT qeluid FROM Supplier"));
    order.addLine(bolt, u"B-6", u"B-6", u"Bolt <M6>", 2, 10);
    order.addLine(screw, u"S-3", u"S&3", u"Screw", 3, 0.15);
    qelString message;
    ASSERT_TRUE(order.save(message)) << ascii(message);
    const std::string printed = folders.file("purchase-order.pdf");
    // Prints the saved order and closes the screen. With noViewer it also registers an answer for
    // the print dialog, which is expected only when the viewer can't show the document.
    const auto printAndClose = [&](bool noViewer) {
        run([&] {
            answer<App_PurchaseOrderDialog>([&](App_PurchaseOrderDialog& d) {
                answer<qelGetStringDialog>([&](qelGetStringDialog& q) { answerText(q, order.getNativeId().cStr()); });
                menuItem(d, d.panel.actionMenu, u"Find Order By Number");
                if (noViewer)
                    answerWhen<qelPrintDialog>([](qelPrintDialog&) { return true; }, [&](qelPrintDialog& p) {
                        // The click toggles the box, so it is made only when printing to a file
                        // isn't chosen yet.
                        if (!p.toFile.isChecked()) clickOn(p, p.toFile);
                        retype(p, p.fileName, std::u16string(qelString::fromUtf8(printed).view()));
                        clickOn(p, p.okButton);
                    });
                menuItem(d, d.panel.actionMenu, u"Print");
                clickOn(d, d.closeButton);
            });
            App_PurchaseOrderDialog dialog;
            dialog.showModal(&host);
        });
    };
    {
        // The script sleeps before it copies, so the document must outlast the screen that wrote
        // it. Two seconds is well within the ten that waitForArguments allows.
        RecordingViewer slow("sleep 2\n");
        printAndClose(false);
        EXPECT_NE(slow.waitForArguments(), "") << "the viewer read the document after the screen had closed";
        EXPECT_NE(shelltest::readFile(slow.copy).find("Bolt &lt;M6&gt;"), std::string::npos);
    }
    EXPECT_TRUE(boxes.empty());
    {
        // This script leaves with a non-zero status before it records anything, which stands for a
        // machine that has xdg-open but nothing to show the page with. Printing is then expected
        // to go through the print dialog.
        RecordingViewer none("echo 'no method available for opening' >&2\nexit 3\n");
        printAndClose(true);
    }
    EXPECT_TRUE(boxes.empty()) << "printed, not refused";
    const std::string text = printTests::pdfText(printed);
    // The PDF carries the plain name "Bolt <M6>", whereas the HTML page above holds it in escaped
    // form.
    for (const char* part : {"PURCHASE ORDER", "ORDER ID: ", "SUPPLIER SKU", "Bolt <M6>", "10.00", "20.00"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_EQ(printTests::lineOf(text, "ORDER TOTAL"), "ORDER TOTAL 20.45") << "20.00 and 0.45\n" << text;
}

// The e-mail of the program's screens, as the purchase order reaches it:
// what was asked of it, with the attached document as it was then.
struct MailingScreens : ShellScreens {
    int showNewOrder(qelComponent*, const qelString&, qelString&, const qelString&) override { return 0; }
    int showOrder(qelComponent*, const qelString&) override { return 0; }
    int showOrderByNumber(qelComponent*, const qelString&) override { return 0; }
    bool showQuotes(qelComponent*) override { return false; }
    bool showLayaway(qelComponent*, const qelString&) override { return false; }
    bool showRepairOrder(qelComponent*, const qelString&, const qelString&) override { return false; }
    std::unique_ptr<CustomerProfileView> createCustomerProfilePanel() override { return nullptr; }
    // Read from a field, so a test can switch the answer between two clicks on the same open
    // screen.
    int getEmailState() override { return state; }
    bool sendEmailWithAttachments(const qelString& address, const qelString& subject, const qelString& message,
                                  const std::vector<qelString>& attachments, qelString&) override {
        // Joined with bars so that one string shows who was written to, the subject and the
        // message.
        sent = address.toUtf8() + "|" + subject.toUtf8() + "|" + message.toUtf8();
        // The file is read during the call, so the check doesn't depend on how long it stays on
        // disk. With several attachments the last one read is kept.
        for (const qelString& a : attachments) document = shelltest::readFile(a.toUtf8());
        return true;
    }
    int state = EmailReady;
    std::string sent, document;
};

TEST_P(PurchasingTest, TheSavedOrderIsMailedToItsSupplierWithItsDocumentAttached) {
    PurchaseOrderHeader order;
    order.SupplierID = qelString::fromUtf8(one("SELECT qeluid FROM Supplier"));
    order.addLine(bolt, u"B-6", u"B-6", u"Bolt <M6>", 2, 10);
    qelString message;
    ASSERT_TRUE(order.save(message)) << ascii(message);
    MailingScreens screens;
    // The screens object is local to this test, so its pointer is taken out again after the run,
    // ahead of the assertions that could leave the function early.
    installShellScreens(&screens);
    run([&] {
        answer<App_PurchaseOrderDialog>([&](App_PurchaseOrderDialog& d) {
            // No order has been loaded yet, so the first attempt is turned down with boxes[0].
            answerBox();
            menuItem(d, d.panel.actionMenu, u"Email Order");
            answer<qelGetStringDialog>([&](qelGetStringDialog& q) { answerText(q, order.getNativeId().cStr()); });
            menuItem(d, d.panel.actionMenu, u"Find Order By Number");
            // The order is now loaded, so the refusal that follows, boxes[1], comes from the
            // e-mail state alone.
            screens.state = ShellScreens::EmailNotSetUp;
            answerBox();
            menuItem(d, d.panel.actionMenu, u"Email Order");
            screens.state = ShellScreens::EmailReady;
            // The supplier has no address: it is asked for.
            answer<qelGetStringDialog>([&](qelGetStringDialog& q) { answerText(q, u"buyer@acme.test"); });
            answerBox();
            menuItem(d, d.panel.actionMenu, u"Email Order");
            clickOn(d, d.closeButton);
        });
        App_PurchaseOrderDialog dialog;
        dialog.showModal(&host);
    });
    installShellScreens(nullptr);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Only saved orders can be emailed");
    EXPECT_EQ(boxes[1].text, u"E-mail is not set up");
    EXPECT_EQ(boxes[2].text, u"Email sent to buyer@acme.test");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the rest of the subject open.
    EXPECT_EQ(screens.sent.rfind("buyer@acme.test|Purchase order from ", 0), 0u) << screens.sent;
    // Cuts at the last bar, which leaves the message part alone.
    EXPECT_EQ(screens.sent.substr(screens.sent.rfind('|')), "|Purchase Order attached");
    EXPECT_NE(screens.document.find("Bolt &lt;M6&gt;"), std::string::npos) << screens.document;
}

TEST_P(PurchasingTest, GoodsWithoutAnOrderRecordTheirSupplierAndANewSkuGetsTheCategoryChosenForIt) {
    // A second category beside General, so that the one given to the new product reflects a choice
    // between two.
    category(u"Spare");
    run([&] {
        answer<App_ReceivedInventoryDialog>([&](App_ReceivedInventoryDialog& d) {
            clickOn(d, d.noOrderButton);
            // Supplier and invoice are asked for once, at the first receipt; the second click
            // below has neither question queued.
            answer<qelMultipleInputDialog>([](qelMultipleInputDialog& v) {
                answerValues(v, {u"Acme & Sons <Ltd>", u"INV-9"});
            });
            answer<qelCalendarDialog>([](qelCalendarDialog& c) { clickOn(c, c.okButton); });
            answer<qelMultipleInputDialog>([](qelMultipleInputDialog& v) {
                answerValues(v, {u"NEW-1", u"Hinge", u"3", u"2"});
            });
            // Accepts the category offered for NEW-1. The B-6 receipt has no such answer queued,
            // because that SKU is already stored and has its category.
            answer<qelGeneralInputDialog>([](qelGeneralInputDialog& f) { clickOn(f, f.okButton); });
            clickOn(d, d.receiveNonPoButton);
            answer<qelMultipleInputDialog>([](qelMultipleInputDialog& v) {
                // The name typed here differs from the stored one on purpose: for a known SKU the
                // grid must show the product's own name.
                answerValues(v, {u"B-6", u"typed name", u"1.5", u"1"});
            });
            clickOn(d, d.receiveNonPoButton);
            EXPECT_EQ(str(d.supplierField.getText()), u"Acme & Sons <Ltd>");
            EXPECT_EQ(str(cellOf(d.grid, 1, u"Description")), u"Bolt <M6>") << "the stored product's name";
            clickOn(d, d.doneButton);
        });
        App_ReceivedInventoryDialog receiving;
        receiving.showModal(&host);
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(one("SELECT c.Name FROM Product p JOIN Category c ON c.qeluid = p.CategoryID WHERE p.Sku = 'NEW-1'"),
              "General")
        << "the first category, offered as the default";
    EXPECT_EQ(one("SELECT COUNT(*) FROM ProductInventory WHERE SupplierID = (SELECT qeluid FROM Supplier)"), "2");
    // A receipt without an order stores an empty text as its order key, so both rows match.
    EXPECT_EQ(one("SELECT COUNT(*) FROM ProductInventory WHERE PurchaseOrderID = ''"), "2");
    // The bolt had no receipts before, so its stock is exactly the 1.5 just received; the new
    // product likewise ends at 3.
    EXPECT_EQ(stock(bolt), 1.5);
    EXPECT_EQ(number("SELECT CurrentInventory FROM Product WHERE Sku = ?", u"NEW-1"), 3.0);
}

// The TEST_P bodies above run only through this instantiation, once on SQLite and once on MariaDB.
PRODUCT_TEST_BACKENDS(PurchasingTest);

}  // namespace
