// Grid and table printouts through the generic report, printed to PDF files
// through the print dialog and read back with pdftotext.

#include "TableTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/tables/qelTable.h"

using namespace tableTests;

namespace {

// Each test fills a grid or table in code, prepares the answer to the print dialog, and then calls
// print inside run. The checks follow once run has returned, partly on return values and widget
// state, partly on the text taken out of the PDF. Counting occurrences in that text lets a test
// prove that something is absent as well as present.
class PrintTest : public printTests::PrintHostTest {};

}  // namespace

TEST_F(PrintTest, GridPrintsVisibleColumnsInTheirPrintedForms) {
    qelGridMemory g;
    g.setTitle(q("Deliveries"));
    // The first text is only blanks, so "Second" must not print. An empty text before "Route 7" or
    // "Driver Kim" does not keep those from printing.
    g.setHeaderTexts(q("   "), q("Second"), q(""), q("Route 7"), q(""), q("Driver Kim"));
    g.addColumn(q("Item"), q("Item"), 30, 0, 0, qelGridText);
    g.addColumn(q("Day"), q("Day"), 15, 0, 0, qelGridDate);
    g.addColumn(q("At"), q("At"), 10, 0, 0, qelGridTime);
    g.addColumn(q("Kind"), q("Kind"), 15, 0, 0, qelGridLookup);
    g.addColumn(q("Stamp"), q("Stamp"), 20, 0, 0, qelGridDateOrDateTime);
    g.addColumn(q("Secret"), q("Secret"), 10, 0, 0, qelGridText, qelString(), 9, 2, qelColor(255, 255, 255),
                qelColor(0, 0, 0), 0, 0, 0, 1, 0, qelString(), qelString(), 255);
    g.addLookupValue(q("Kind"), q("B"), q("Boxed"));
    // The values are in stored form. Kind "B" has a lookup text and "X" has none, and Stamp holds
    // 8 characters in one row and 14 in the other, so both forms of that column get printed.
    const std::vector<std::vector<const char*>> rows = {{"Flour", "20261224", "0930", "B", "20261224", "hidden1"},
                                                        {"Salt", "20261225", "1415", "X", "20261225101500", "hidden2"}};
    for (const auto& r : rows) {
        const int64_t i = g.addRow(1);
        const char* names[] = {"Item", "Day", "At", "Kind", "Stamp", "Secret"};
        for (int c = 0; c < 6; ++c) g.setCellValue(i, q(names[c]), q(r[static_cast<size_t>(c)]));
    }
    const std::string path = outputPath("grid.pdf");
    int printed = -1, emptyPrinted = -1;
    run([&] {
        answerPrintToFile(path);
        printed = g.print(0, 0);
        qelGridMemory empty;
        empty.addColumn(q("Item"), q("Item"), 30, 0, 0, qelGridText);
        // No dialog answer is prepared for this call: a grid without rows returns 0.
        emptyPrinted = empty.print(0, 0);
    });
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(emptyPrinted, 0);
    EXPECT_EQ(ascii(g.getTitle()), "Deliveries");
    const std::string text = printTests::pdfText(path);
    for (const char* part : {"Deliveries", "Item", "Flour", "Salt", "Boxed", "09:30", "14:15", "Route 7", "Driver Kim"})
        EXPECT_GE(printTests::countOf(text, part), 1) << part;
    EXPECT_EQ(printTests::countOf(text, "hidden"), 0) << "hidden columns are not printed";
    EXPECT_EQ(printTests::countOf(text, "Second"), 0) << "a blank first heading leaves the first group out";
    EXPECT_EQ(printTests::countOf(text, "20261224"), 0) << "dates print in their display form";
    // The At column gives 09:30 and 14:15, so 10:15 can only come from the stamp 20261225101500.
    EXPECT_GE(printTests::countOf(text, "10:15"), 1) << "a 14-character stamp prints as date and time";
}

TEST_F(PrintTest, TablePrintsEveryRowAndWalksTheCurrentRow) {
    qelTable t;
    t.setTitle(q("Stock"));
    t.addColumn(q("Item"), q("Item"), 30, 0, 1, qelTable::Text);
    t.addColumn(q("Kind"), q("Kind"), 20, 0, 1, qelTable::List);
    t.columns[1].lookupItems = {qelProperty(q("B"), q("Boxed"))};
    basicWidgets::SelectionRecorder selections;
    t.setSelectionHandler(&selections);
    const std::string path = outputPath("table.pdf");
    run([&] {
        for (int i = 0; i < 60; ++i) {
            t.appendRow(false);
            t.setCellValue(i, q("Item"), qelString::fromUtf8("Item" + std::to_string(i)));
            t.setCellValue(i, q("Kind"), q("B"));
        }
        // Selections recorded while the rows were filled in are dropped, so that the count below
        // covers print alone.
        selections.events.clear();
        answerPrintToFile(path);
        t.print();
    });
    const std::string text = printTests::pdfText(path);
    EXPECT_EQ(printTests::countOf(text, "Item59"), 1);
    // The numbers have no leading zeros, so "Item0" is part of no other name, whereas "Item1"
    // would also be found in "Item10".
    EXPECT_EQ(printTests::countOf(text, "Item0"), 1);
    EXPECT_EQ(printTests::countOf(text, "Boxed"), 60);
    EXPECT_EQ(selections.events.size(), 59u) << "one selection per row walked, the first row was current";
    EXPECT_EQ(t.getCurrentRow(), 59);
}
