// The "Filtered Reports" screen driven as a user does, on both kinds of
// database: each view shows the rows of its table, one condition narrows
// them (a typed % or _ matches itself, numbers compare as numbers, dates as
// days), the lines' profit keeps decimal quantities, takes off discounts and
// counts returns back, the export is read back independently, and the
// screen is the administrator's only.

#include <algorithm>
#include <map>

#include "app/ProgramScreens.h"
#include "app/reports/FilteredReports.h"
#include "app/shell/App_AdminPanel.h"
#include "records/Category.h"
#include "records/CustomerNote.h"
#include "records/Karat.h"
#include "records/ProductPart.h"
#include "records/Refund.h"
#include "foundation/App_Software.h"
#include "foundation/qelDateTime.h"
#include "tests/app/payments/PaymentsTestSupport.h"
#include "tests/app/reports/ReportTestSupport.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "tests/ui/tables/TableTestSupport.h"
#include "tests/ui/widgets/PopupMenuAnswer.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

using namespace paymentstest;

namespace {

using reporttest::Sold;
using Rows = std::vector<std::string>;

// Drives the report screen through keystrokes and clicks, and checks what its grid, message boxes,
// exports and printout hold. SetUp stores customers, suppliers, an employee, a product with a
// part, sales, a return and a refund, whose values are picked so that a wrong comparison changes
// the result. onScreen runs a script inside the screen's modal loop; the script copies what it
// sees into variables of the test, and most checks follow once the screen is closed. Answers to
// boxes, menus and dialogs must be set up before the click that opens them, because that click
// does not return until they close.
class FilteredReportsTest : public PaymentsTest, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    // PaymentsTest takes the database kind as a constructor argument, so the test parameter is
    // handed on here, before SetUp runs.
    FilteredReportsTest() : PaymentsTest(GetParam()) {}

    void SetUp() override {
        PaymentsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The screen refuses anyone else; the last test sets this back to 0 to see the refusal.
        CurrentUserRights::get().IsAdministrator = 1;
        // The balances 99, 100, 1000 and 250 sort differently as text and as numbers, and the
        // telephones differ in the character between their digit groups. The filter tests depend
        // on these exact values, so a changed or added customer alters their expected rows.
        person(u"Ann", 99, u"19851231", u"555_0101");
        person(u"Ben", 100, u"19900101", u"5559010");
        person(u"Cay", 1000, u"20011111", u"555-0303");
        person(u"Dee", 250, u"", u"");
        // These two names tell a typed % from a wildcard: as a pattern, 50% would match both of
        // them.
        supplier(u"50% Gems");
        supplier(u"500 Gems");
        addEmployee("Erin", "Moss");
        ring = reporttest::makeProduct(u"RING-1", 10, 4.5);
        ProductPart part;
        part.ProductID = ring;
        part.SerialNumber = u"SN-7";
        qelString message;
        ASSERT_TRUE(part.save(message)) << ascii(message);
        // 2 x 10.00 at a cost of 4.50; 1.5 of them; 2 less 10 %; and one back.
        // The walk-in's, so that no balance above moves.
        qelString walkIn;
        getApplication().getWalkInCustomerId(walkIn);
        reporttest::makeOrder(walkIn,
                              {{ring, 2, 10, 0, 0, 0, 0, false, u"SALE"},
                               {ring, 1.5, 10, 0, 0, 0, 0, false, u"SALE"},
                               {ring, 2, 10, 0, 0, 0, 10, false, u"SALE"}},
                              {reporttest::tender(walkIn, u"Cash", 44)});
        reporttest::makeOrder(walkIn, {{ring, 1, 10, 0, 0, 0, 0, false, u"RETURN"}}, {});
        Refund r;
        r.CustomerID = walkIn;
        r.PaymentType = u"Cash";
        r.RefundAmount = 3;
        ASSERT_TRUE(r.save(message)) << ascii(message);
        // Stands in for the folder dialog, so that exports land in the test's own folder without
        // anyone choosing it.
        qelRowExport::setFolderChooser([this](qelComponent*, qelString& chosen) {
            chosen = qelString::fromUtf8(folders.file(""));
            return 1;
        });
        // Does nothing, so that no outside program is started for an exported file.
        qelRowExport::setFileOpener([](const qelString&) {});
    }
    void TearDown() override {
        // The chooser captured this fixture, so it has to go before the fixture is destroyed; a
        // later export would otherwise call into a dead object.
        qelRowExport::setFolderChooser(nullptr);
        qelRowExport::setFileOpener(nullptr);
        // The rights are shared by the whole process; dropping them keeps the administrator flag
        // from reaching the next test.
        CurrentUserRights::forget();
        PaymentsTest::TearDown();
    }

    qelString person(const char16_t* first, double balance, const char16_t* born, const char16_t* telephone) {
        Customer c;
        c.FirstName = first;
        c.LastName = u"Ng";
        c.Balance = balance;
        c.DateOfBirth = born;
        c.Telephone = telephone;
        qelString message;
        EXPECT_TRUE(c.save(message)) << ascii(message);
        return c.getUid();
    }
    void supplier(const char16_t* name) {
        Supplier s;
        s.Name = name;
        qelString message;
        EXPECT_TRUE(s.save(message)) << ascii(message);
    }

    // Picks the item with that text in the list with the keyboard.
    static void choose(FilteredReports& d, qelComboBox& list, const char16_t* text) {
        // Starts from the first item and steps down until the text matches. The item count bounds
        // the loop, so a missing text ends in the failed check below and not in an endless loop.
        // That check leaves only this helper; the calling script goes on.
        list.requestFocus();
        keyIn(d, win32::VK_HOME);
        for (int i = 0; i < list.getItemCount() && list.getSelectedText() != text; ++i) keyIn(d, win32::VK_DOWN);
        ASSERT_EQ(ascii(list.getSelectedText()), ascii(qelString(text)));
    }
    // Shows the view under "column op value" (no condition for a null column).
    static void show(FilteredReports& d, const char16_t* viewName, const char16_t* column = nullptr,
                     const char16_t* op = nullptr, const std::u16string& value = u"") {
        // The view comes first because choosing another one drops the selected filter column.
        // Without a column the filter fields are left as they are.
        choose(d, d.reportTypeList, viewName);
        if (column) {
            choose(d, d.filterColumnList, column);
            choose(d, d.operatorList, op);
            retype(d, d.filterValueField, value);
        }
        clickOn(d, d.displayButton);
    }
    // One column of the rows shown, as the grid shows lookups, sorted (as UTF-8).
    static Rows column(FilteredReports& d, const char16_t* name) {
        Rows out;
        // A lookup column stores a key and displays a name, so its cells are translated:
        // CustomerID in Payments gives "Walk-in Customer".
        const bool lookup = d.grid.getColumn(d.grid.findColumn(name)).type == qelGridLookup;
        for (int64_t row = 0; row < d.grid.getRowCount(); ++row) {
            qelString text;
            d.grid.getCellValue(row, name, text);
            if (lookup) d.grid.getLookupText(name, text, text);
            out.push_back(text.toUtf8());
        }
        // Sorted as text, which puts "11.00" before "8.25"; expected lists must be written in that
        // order.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Runs the screen with the script inside its loop, closing it afterwards.
    void onScreen(const std::function<void(FilteredReports&)>& script) {
        run([&] {
            FilteredReports dialog;
            // The script is registered before showModal, which does not return until the screen is
            // closed.
            answer<FilteredReports>([&](FilteredReports& d) {
                script(d);
                // Also reached when a fatal check ends the script early, since that returns from
                // the script alone; the modal loop therefore still ends.
                clickOn(d, d.closeButton);
            });
            dialog.showModal(&host);
        });
    }

    qelString ring;
};

TEST_P(FilteredReportsTest, EveryViewShowsTheRowsOfItsTable) {
    std::map<std::string, Rows> shown;
    std::vector<std::string> listed;
    onScreen([&](FilteredReports& d) {
        for (int i = 0; i < d.reportTypeList.getItemCount(); ++i) {
            qelString text, key;
            d.reportTypeList.getItem(i, text, key);
            listed.push_back(ascii(text));
        }
        // The operator a fresh screen starts with, read before any view is chosen.
        EXPECT_EQ(ascii(d.operatorList.getSelectedKey()), "contains");
        const std::pair<const char16_t*, const char16_t*> views[] = {
            {u"Customers", u"FirstName"},  {u"Suppliers", u"Name"},        {u"Employees", u"FirstName"},
            {u"Products", u"Sku"},         {u"Product Parts", u"SerialNumber"}, {u"Sales and Profit", u"Profit"},
            {u"Payments", u"PaymentAmount"}, {u"Refunds", u"RefundAmount"}};
        for (const auto& [view, col] : views) {
            show(d, view);
            shown[ascii(qelString(view))] = column(d, col);
        }
        show(d, u"Payments");
        shown["Payments customer"] = column(d, u"CustomerID");
        show(d, u"Product Parts");
        shown["Part product"] = column(d, u"ProductID");
    });
    EXPECT_EQ(listed, (Rows{"Customers", "Employees", "Payments", "Product Parts", "Products", "Refunds",
                            "Sales and Profit", "Suppliers"}));
    EXPECT_EQ(shown["Customers"], (Rows{"Ann", "Ben", "Cay", "Dee"}));
    EXPECT_EQ(shown["Suppliers"], (Rows{"50% Gems", "500 Gems"}));
    // Searched for instead of comparing the whole list, so that other employees in the database do
    // not matter.
    EXPECT_NE(std::find(shown["Employees"].begin(), shown["Employees"].end(), "Erin"), shown["Employees"].end());
    EXPECT_EQ(shown["Products"], (Rows{"RING-1"}));
    EXPECT_EQ(shown["Product Parts"], (Rows{"SN-7"}));
    EXPECT_EQ(shown["Part product"], (Rows{"Item RING-1"}));
    // 2 x (10 - 4.50); 1.5 x (10 - 4.50); 20 - 2.00 - 9.00; the return taken back.
    EXPECT_EQ(shown["Sales and Profit"], (Rows{"-5.50", "11.00", "8.25", "9.00"}));
    EXPECT_EQ(shown["Payments"].size(), 1u);
    // Compared as a number, so that the way the grid formats the amount does not matter.
    EXPECT_EQ(std::stod(shown["Payments"][0]), 44.0);
    EXPECT_EQ(std::stod(shown["Refunds"][0]), 3.0);
    EXPECT_EQ(shown["Payments customer"], (Rows{"Walk-in Customer"}));
}

TEST_P(FilteredReportsTest, OneConditionOfEachKind) {
    std::map<std::string, Rows> shown;
    onScreen([&](FilteredReports& d) {
        // As a wildcard, 5_0 would also match the "590" in Ben's 5559010 and the "5-0" in Cay's
        // 555-0303; taken literally, it is found in Ann's number alone.
        show(d, u"Customers", u"Telephone", u"CONTAINS (LIKE %-%)", u"5_0");
        shown["underscore"] = column(d, u"FirstName");
        show(d, u"Suppliers", u"Name", u"STARTS WITH", u"50%");
        shown["percent"] = column(d, u"Name");
        // Compared as text, "99" would come after "100" and Ann would be missing.
        show(d, u"Customers", u"Balance", u"<=", u"100");
        shown["balance"] = column(d, u"FirstName");
        // A bound with decimals: 99 stays below 99.5 and 100 is above it. As text, none of the
        // four balances would exceed "99.5".
        show(d, u"Customers", u"Balance", u">", u"99.5");
        shown["above"] = column(d, u"FirstName");
        // The date is typed in the form the screen displays. Ben was born on the bound itself and
        // is included; Dee has no birth date and is not.
        show(d, u"Customers", u"Date Of Birth", u">=",
             std::u16string(formatDisplayDate(u"19900101").cStr()));
        shown["born"] = column(d, u"FirstName");
        show(d, u"Customers", u"Telephone", u"EXACT MATCH", u"555-0303");
        shown["exact"] = column(d, u"FirstName");
        // A filter column and operator with no value: every row.
        show(d, u"Customers", u"Telephone", u"ENDS WITH", u"");
        shown["no value"] = column(d, u"FirstName");
        retype(d, d.filterValueField, u"kept?");
        clickOn(d, d.clearValueButton);
        shown["cleared"] = {ascii(d.filterValueField.getText())};
    });
    EXPECT_EQ(shown["underscore"], (Rows{"Ann"})) << "an _ typed is no wildcard";
    EXPECT_EQ(shown["percent"], (Rows{"50% Gems"})) << "a % typed is no wildcard";
    EXPECT_EQ(shown["balance"], (Rows{"Ann", "Ben"})) << "99 and 100, not 1000";
    EXPECT_EQ(shown["above"], (Rows{"Ben", "Cay", "Dee"}));
    EXPECT_EQ(shown["born"], (Rows{"Ben", "Cay"}));
    EXPECT_EQ(shown["exact"], (Rows{"Cay"}));
    EXPECT_EQ(shown["no value"], (Rows{"Ann", "Ben", "Cay", "Dee"}));
    EXPECT_EQ(shown["cleared"], Rows{""});
}

TEST_P(FilteredReportsTest, AValueThatCannotBeComparedIsRefusedAndTheRowsStay) {
    std::vector<int64_t> counts;
    onScreen([&](FilteredReports& d) {
        // No view chosen yet.
        answerBoxWhenOpen();
        // The first of six boxes this script brings up; they are recorded in order, so the indexes
        // checked below follow the order of the steps.
        clickOn(d, d.displayButton);
        // A valid condition that leaves Ann and Ben. Each refusal below must keep these two rows,
        // so every later count is 2 as well.
        show(d, u"Customers", u"Balance", u"<=", u"100");
        counts.push_back(d.grid.getRowCount());
        // The first value has the letter O between its digits and is not a number. The second is a
        // number, but its operator searches text, which the Balance column does not accept.
        for (const auto& [op, value] : {std::pair{u"<=", u"1O0"}, {u"CONTAINS (LIKE %-%)", u"100"}}) {
            answerBoxWhenOpen();
            show(d, u"Customers", u"Balance", op, value);
            counts.push_back(d.grid.getRowCount());
        }
        answerBoxWhenOpen();
        show(d, u"Customers", u"Date Of Birth", u"<", u"yesterday");
        counts.push_back(d.grid.getRowCount());
        // The key pickers' help.
        answerBoxWhenOpen();
        // The filter column is still Date Of Birth, which holds no key, so the button explains
        // itself and opens no picker.
        clickOn(d, d.filterValueButton);
        // Changing the view clears the filter column, which leads to the last message.
        choose(d, d.reportTypeList, u"Suppliers");
        answerBoxWhenOpen();
        clickOn(d, d.filterValueButton);
    });
    EXPECT_EQ(counts, (std::vector<int64_t>{2, 2, 2, 2}));
    // Fatal, because the checks below index into the boxes.
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0].text, u"Please select the report you wish to view");
    EXPECT_EQ(boxes[1].text, u"The filter value for Balance must be a number.");
    EXPECT_EQ(boxes[2].text, u"The Balance filter compares numbers: choose EXACT MATCH, <=, >=, < or >.");
    // Only the start is compared, which leaves the rest of the message free to change.
    EXPECT_EQ(boxes[3].text.find(u"The filter value for Date Of Birth must be a date"), 0u);
    EXPECT_EQ(boxes[4].text, u"Please type in the filter value for DateOfBirth");
    EXPECT_EQ(boxes[5].text, u"No filter column name is currently selected");
    EXPECT_EQ(boxes[5].title, u"Mising Selection");
}

TEST_P(FilteredReportsTest, ThePickerFillsTheValueOfAKeyColumn) {
    addStoreMethods();
    std::string picked, kept;
    int64_t rows = -1;
    onScreen([&](FilteredReports& d) {
        choose(d, d.reportTypeList, u"Payments");
        choose(d, d.filterColumnList, u"Payment Method");
        // Set up before the click, as the picker is modal. Typing narrows its list, so row 0 is
        // then the method searched for.
        answerWhenOpen<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) {
            clickOn(s, s.searchText);
            typeIn(s, u"cash");
            s.grid.setSelectedRow(0);
            clickOn(s, s.selectButton);
        });
        clickOn(d, d.filterValueButton);
        picked = ascii(d.filterValueField.getText());
        // The picked value goes straight into an exact comparison: it finds the payment only if it
        // is the text that the payments store.
        choose(d, d.operatorList, u"EXACT MATCH");
        clickOn(d, d.displayButton);
        rows = d.grid.getRowCount();
        // The second visit is cancelled, and the field must keep its earlier value.
        answerWhenOpen<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) { clickOn(s, s.cancelButton); });
        clickOn(d, d.filterValueButton);
        kept = ascii(d.filterValueField.getText());
    });
    EXPECT_EQ(picked, "Cash") << "the method's payment type, which the payments hold";
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(kept, "Cash") << "a picker closed without a choice changes nothing";
}

TEST_P(FilteredReportsTest, TheFilteredRowsAreExportedToAWorkbookAndAPipeFile) {
    std::vector<int> menus;
    onScreen([&](FilteredReports& d) {
        show(d, u"Customers", u"Balance", u">=", u"250");
        // Entry 0 of the export menu writes the workbook and entry 1 the pipe file; menus collects
        // how many entries each menu had.
        answerNextPopupMenu(0, menus, [] {});
        // The workbook export asks two boxes in turn and the pipe file only one, so the lists of
        // answers differ in length.
        answerBoxesInTurn({1, 0});  // not opened; then the count
        clickOn(d, d.exportButton);
        answerNextPopupMenu(1, menus, [] {});
        answerBoxesInTurn({1});  // not opened
        clickOn(d, d.exportButton);
    });
    EXPECT_EQ(menus, (std::vector<int>{2, 2}));
    // The rows after the headings, in either order.
    const auto sorted = [](Rows lines) {
        // Sorting starts after the first line, so the headings stay on top and a misplaced heading
        // line still fails the comparison.
        if (!lines.empty()) std::sort(lines.begin() + 1, lines.end());
        return lines;
    };
    EXPECT_EQ(sorted(tableTests::lines(tableTests::workbookRows(folders.file("output_1.xls")))),
              (Rows{"First Name|Last Name|Address|Telephone", "Cay|Ng||555-0303", "Dee|Ng||"}));
    EXPECT_EQ(sorted(tableTests::lines(tableTests::pipeFileText(folders.file("TableData_Piped.txt")))),
              (Rows{"First Name|Last Name|Address|Telephone", "Cay|Ng||555-0303", "Dee|Ng||"}));
}

TEST_P(FilteredReportsTest, AViewShownFromItsEndIsExportedAndPrintedWhole) {
    // 120 more customers than a page of rows: the view reads its last page
    // on its own at Ctrl+End.
    for (int i = 0; i < 120; ++i) person(qelString::fromUtf8("P" + std::to_string(1000 + i)).cStr(), 1, u"", u"");
    const std::string pdf = folders.file("all.pdf");
    bool fromEnd = false;
    qelString lastShown, stillShown;
    int64_t selectedAfter = -1;
    std::vector<int> menus;
    onScreen([&](FilteredReports& d) {
        show(d, u"Customers");
        d.grid.requestFocus();
        // The 1 is the Ctrl key: this is Ctrl+End, after which the grid holds the last rows
        // without having read those before them.
        sendTo(d, Win32Message::keyDown(win32::VK_END, 1, 0));
        fromEnd = d.grid.showsLastRows() != 0;
        d.grid.getSelectedRowCellValue(u"FirstName", lastShown);
        answerNextPopupMenu(0, menus, [] {});
        answerBoxesInTurn({1, 0});
        clickOn(d, d.exportButton);
        d.grid.getSelectedRowCellValue(u"FirstName", stillShown);
        // After the export the last of 4 + 120 customers is row 123, counted from zero. A position
        // within the last page alone would be smaller.
        selectedAfter = d.grid.getSelectedRow();
        // Back to the end before each further output, so that the pipe file and the printout also
        // start from a partly read view.
        sendTo(d, Win32Message::keyDown(win32::VK_END, 1, 0));
        answerNextPopupMenu(1, menus, [] {});
        answerBoxesInTurn({1});
        clickOn(d, d.exportButton);
        sendTo(d, Win32Message::keyDown(win32::VK_END, 1, 0));
        answerPrintToFile(pdf);
        clickOn(d, d.printButton);
    });
    ASSERT_TRUE(fromEnd) << "Ctrl+End read the last rows without a count";
    EXPECT_EQ(ascii(stillShown), ascii(lastShown)) << "the last row stays selected";
    EXPECT_EQ(selectedAfter, 123) << "numbered among all the rows";
    const Rows book = tableTests::lines(tableTests::workbookRows(folders.file("output_1.xls")));
    const Rows piped = tableTests::lines(tableTests::pipeFileText(folders.file("TableData_Piped.txt")));
    const std::string printed = printTests::pdfText(pdf);
    int printedPeople = 0;
    // Each name found adds 1, so a single missing customer leaves the count below 120.
    for (int i = 0; i < 120; ++i) printedPeople += printed.find("P" + std::to_string(1000 + i)) != std::string::npos;
    EXPECT_EQ(book.size(), 1u + 124) << "the headings and every customer";
    EXPECT_EQ(piped.size(), 1u + 124);
    EXPECT_EQ(printedPeople, 120);
    for (const char* first : {"Ann", "Ben", "Cay", "Dee"}) EXPECT_NE(printed.find(first), std::string::npos) << first;
}

TEST_P(FilteredReportsTest, TheJewelryStoreSeesEachLinesPieceAndTheGalleryShowsIt) {
    dashtest::ScopedEdition jewelry(u"QoJewelry");
    Karat k;
    k.Name = u"18K";
    qelString message;
    ASSERT_TRUE(k.save(message)) << ascii(message);
    Category c;
    c.Name = u"Rings";
    c.CategoryType = u"STOCK";
    ASSERT_TRUE(c.save(message)) << ascii(message);
    // The orders were saved in SetUp, before the product got these values. That the report still
    // shows them means it reads category, weight and karat from the product and not from a copy
    // made at the sale.
    ASSERT_TRUE(qelRecordStore::execute(u"UPDATE Product SET KaratID=?, CategoryID=?, Weight=? WHERE qeluid=?",
                                        {qelSqlValue(k.getUid()), qelSqlValue(c.getUid()), qelSqlValue(qelString(u"3.5")),
                                         qelSqlValue(ring)},
                                        message))
        << ascii(message);
    std::map<std::string, Rows> shown;
    std::vector<std::string> headings;
    onScreen([&](FilteredReports& d) {
        // The name shown is "Item RING-1", so the capital TE also checks that the search ignores
        // case. All four lines match, three sales and one return, hence the four equal values
        // expected below.
        show(d, u"Sales and Profit", u"Name", u"CONTAINS (LIKE %-%)", u"TE");
        for (int i = 0; i < d.grid.getColumnCount(); ++i) headings.push_back(ascii(d.grid.getColumn(i).caption));
        for (const char16_t* name : {u"ProductCategory", u"ProductWeight", u"ProductKarat", u"Profit"})
            shown[ascii(qelString(name))] = column(d, name);
        // Saves a picture of the screen while the sales view is still up, before the script moves
        // on to the products.
        saveGalleryPicture(d, "filtered-reports-sales-and-profit");
        show(d, u"Products");
        shown["Karat"] = column(d, u"KaratID");
    });
    EXPECT_EQ(headings, (Rows{"Date", "Name", "Category", "Weight", "Karat", "Quantity", "Cost", "Unit Price", "Profit"}));
    EXPECT_EQ(shown["ProductCategory"], Rows(4, "Rings"));
    EXPECT_EQ(shown["ProductWeight"], Rows(4, "3.5"));
    EXPECT_EQ(shown["ProductKarat"], Rows(4, "18K"));
    EXPECT_EQ(shown["Karat"], Rows{"18K"});
}

TEST_P(FilteredReportsTest, PrintPrintsTheRowsShown) {
    const std::string pdf = folders.file("customers.pdf");
    onScreen([&](FilteredReports& d) {
        // Leaves Ann with 99 and Ben with 100; Dee's 250 equals the bound and is excluded by the
        // strict comparison.
        show(d, u"Customers", u"Balance", u"<", u"250");
        answerPrintToFile(pdf);
        clickOn(d, d.printButton);
    });
    const std::string printed = printTests::pdfText(pdf);
    for (const char* seen : {"First Name", "Telephone", "Ann", "555_0101", "Ben", "5559010"})
        EXPECT_NE(printed.find(seen), std::string::npos) << seen << " in " << printed;
    for (const char* unseen : {"Cay", "Dee"}) EXPECT_EQ(printed.find(unseen), std::string::npos) << unseen;
}

// Names of every script, among them characters whose UTF-16 unit has a low
// byte of 0xD8-0xDB (which the MariaDB driver miscounts as UTF-16), Hangul
// and a character beyond the basic plane: stored and read back as typed,
// found by a part of them (a field takes no character beyond the basic
// plane typed), sorted by the database, exported and printed.
TEST_P(FilteredReportsTest, NamesOfEveryScriptAreFoundSortedExportedAndPrintedAsTyped) {
    // Ø, Ù, Ú and Û end in the bytes D8, D9, DA and DB, so the whole range is covered. The Hebrew
    // final letter (05DA) and the first Hangul syllable (B3D9) have such a low byte under a
    // different high byte.
    const std::vector<std::u16string> names = {u"Úrsula", u"Søren Ørsted", u"Ùna", u"Ûlle", u"מלך", u"동현", u"Zoë 😀"};
    for (const std::u16string& name : names) supplier(name.c_str());
    const auto utf8 = [](const std::vector<std::u16string>& texts) {
        Rows out;
        for (const std::u16string& t : texts) out.push_back(wideToUtf8(t));
        return out;
    };
    // The database's own order of the names as typed, bound as values.
    qelString typed;
    qelSqlParams params;
    for (const std::u16string& name : names) {
        // The first SELECT names the column v and the others are appended to it. Each name adds
        // one placeholder and one parameter in the same pass, which keeps the two in step.
        typed += typed.isEmpty() ? u"SELECT ? AS v" : u" UNION ALL SELECT ?";
        params.emplace_back(qelString(name));
    }
    // The suppliers from SetUp belong to the view too, so they must take part in the ordering.
    typed += u" UNION ALL SELECT '50% Gems' UNION ALL SELECT '500 Gems'";
    Rows databaseOrder;
    ReadOnlyCursor cursor;
    // The expected order is asked of the database because the two kinds may collate accents and
    // scripts differently; a fixed list could not fit both.
    ASSERT_TRUE(qelRecordStore::query(cursor, u"SELECT v FROM (" + typed + u") AS typed ORDER BY v", params));
    while (cursor.FetchNext()) databaseOrder.push_back(cursor.GetFieldValueAt(0).toUtf8());
    cursor.Close();

    // Each part occurs in one name only. The last one leaves out the emoji, which cannot be typed
    // into the field.
    const std::vector<std::pair<std::u16string, std::u16string>> searches = {
        {u"rsul", u"Úrsula"}, {u"Ørst", u"Søren Ørsted"}, {u"Ùn", u"Ùna"}, {u"Ûll", u"Ûlle"},
        {u"לך", u"מלך"},      {u"동", u"동현"},             {u"Zoë", u"Zoë 😀"},
    };
    std::map<std::string, Rows> found;
    Rows sorted;
    const std::string pdf = folders.file("suppliers.pdf");
    std::vector<int> menus;
    onScreen([&](FilteredReports& d) {
        for (const auto& [part, name] : searches) {
            show(d, u"Suppliers", u"Name", u"CONTAINS (LIKE %-%)", part);
            found[wideToUtf8(part)] = column(d, u"Name");
        }
        // An empty value lifts the last search, so that the sort, the export and the printout
        // cover all nine suppliers.
        show(d, u"Suppliers", u"Name", u"CONTAINS (LIKE %-%)", u"");
        ASSERT_EQ(d.grid.sortByColumn(u"Name", 1), 1);
        // Read directly and not through column(), which would sort the rows again and hide the
        // order under test.
        for (int64_t row = 0; row < d.grid.getRowCount(); ++row) {
            qelString text;
            d.grid.getCellValue(row, u"Name", text);
            sorted.push_back(text.toUtf8());
        }
        answerNextPopupMenu(1, menus, [] {});
        answerBoxesInTurn({1});  // not opened
        clickOn(d, d.exportButton);
        answerPrintToFile(pdf);
        clickOn(d, d.printButton);
    });
    for (const auto& [part, name] : searches) EXPECT_EQ(found[wideToUtf8(part)], utf8({name})) << wideToUtf8(part);
    EXPECT_EQ(sorted, databaseOrder);
    Rows exported = tableTests::lines(tableTests::pipeFileText(folders.file("TableData_Piped.txt")));
    Rows expected = utf8(names);
    expected.insert(expected.end(), {"50% Gems", "500 Gems"});
    std::sort(expected.begin(), expected.end());
    ASSERT_FALSE(exported.empty());
    Rows exportedNames;
    // Skips the headings and keeps the text before the first separator, which is the supplier's
    // name.
    for (size_t i = 1; i < exported.size(); ++i) exportedNames.push_back(exported[i].substr(0, exported[i].find('|')));
    // Both lists are put into byte order, so this checks which names were exported and not their
    // sequence.
    std::sort(exportedNames.begin(), exportedNames.end());
    EXPECT_EQ(exportedNames, expected);
    // Hangul is left out: no font of this machine draws it.
    const std::string printed = printTests::pdfText(pdf);
    for (const std::u16string& name : names) {
        if (name == u"동현") continue;
        EXPECT_NE(printed.find(wideToUtf8(name)), std::string::npos) << wideToUtf8(name) << " in " << printed;
    }
}

TEST_P(FilteredReportsTest, TheAdministrationCardsReportsMenuOpensItAsExportTables) {
    ProgramScreens screens;
    installShellScreens(&screens);
    App_AdminPanel panel;
    addRow(panel, 700, 1200);
    std::vector<int> menus;
    qelString title;
    run([&] {
        qelButton* reports = panel.findButton(u"Reports");
        // A fatal failure here returns from the lambda alone, so the screens are still uninstalled
        // below.
        ASSERT_NE(reports, nullptr);
        // Reports, Customer Activity Report and Export Tables, a separator between each.
        answerNextPopupMenu(4, menus, [] {});
        // Registered before the click on the button, as the menu and the screen both open within
        // it.
        answerWhenOpen<FilteredReports>([&](FilteredReports& d) {
            title = d.getTitle();
            clickOn(d, d.closeButton);
        });
        clickOn(host, *reports);
    });
    // The installed pointer refers to a local object, so it is withdrawn before that object goes
    // out of scope.
    installShellScreens(nullptr);
    // Three commands and two separators make five entries, which is why Export Tables has index 4.
    EXPECT_EQ(menus, std::vector<int>{5});
    EXPECT_EQ(ascii(title), "Filtered Reports");
}

TEST_P(FilteredReportsTest, OnlyAnAdministratorOpensTheScreen) {
    // Takes back the right that SetUp granted; the screen reads it when it is opened.
    CurrentUserRights::get().IsAdministrator = 0;
    run([&] {
        answerBoxWhenOpen();
        openFilteredReports(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Unauthorized");
    EXPECT_EQ(boxes[0].text, u"You do not have the proper permissions to access this feature");
}

// The tests above are only templates until this line runs each of them once per database kind.
INSTANTIATE_TEST_SUITE_P(Backends, FilteredReportsTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
