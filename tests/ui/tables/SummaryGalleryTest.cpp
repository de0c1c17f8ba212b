// Pictures of the summary components as the program shows them, saved under
// <build>/screenshots for a look: the text grid, the multi-section grid and
// the options table in set-up mode.

#include "TableTestSupport.h"
#include "ui/tables/qelMultiGrid.h"
#include "ui/tables/qelMultiOptionsTable.h"
#include "ui/tables/qelTextGrid.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

// Fills a text grid, a multi-section grid and an options table with fixed sample data, lays each
// out in the modal host dialog and takes its picture. Each test fills its component before run(),
// because the script inside the dialog's loop starts with a repaint and then reads the part
// rectangles of that layout. checkShot fails when a named part has an empty rectangle, or when no
// more than a fiftieth of its pixels differ from the colour given for it. No picture is compared
// with a stored one, so sample texts and prices can change without a reference to renew.
const qelColor kBlack(0, 0, 0);
const qelColor kWhite(255, 255, 255);
const qelColor kLightGrey(231, 231, 231);
const qelColor kTitleBack(51, 102, 152);

// Every callback answers 0 and leaves its reference arguments untouched, so the listener itself
// never supplies a new text or index.
struct NoListener : qelMultiOptionsTableListener {
    int editGroupPressed(qelString&, int&) override { return 0; }
    int addSelectionPressed(qelString&, int) override { return 0; }
    int deleteSelectionPressed(qelString&, qelString&, qelString&) override { return 0; }
    int editSelectionPressed(qelString, qelString&, qelString&) override { return 0; }
};

class SummaryGalleryTest : public TableHostTest {};

}  // namespace

TEST_F(SummaryGalleryTest, TextGrid) {
    qelTextGrid g;
    g.setCaptionShown(1);
    // The widths are shares of 100 (30 + 40 + 30), so the first column takes three tenths of the
    // grid. The captions rectangle in the check below depends on that share.
    g.addColumn(30);
    g.addColumn(40);
    g.addColumn(30);
    const std::vector<std::vector<const char*>> rows = {{"Customer", "Ann O'Neil", "Since 2019"},
                                                        {"Balance", "1,250.00", "Overdue"},
                                                        {"Last order", "2026-12-20", "3 items"},
                                                        {"Phone", "(555) 010-7788", ""}};
    // addRow returns the index that setCell needs. The outer cells take the default window colours
    // and the middle one is grey, so the middle column stands out. The Phone row's last text is
    // empty, which puts an empty cell into the picture as well.
    for (const auto& r : rows) {
        const int row = g.addRow(15);
        g.setCell(row, 0, q(r[0]), 2, 1, 0, qelString(), 10, 0, defaultWindowBackgroundColor(),
                  defaultWindowForegroundColor());
        g.setCell(row, 1, q(r[1]), 0, 0, 0, qelString(), 10, 1, kLightGrey, kBlack);
        g.setCell(row, 2, q(r[2]), 0, 0, 1, qelString(), 9, 0, defaultWindowBackgroundColor(),
                  defaultWindowForegroundColor());
    }
    host.setSize(520, 200);
    addRow(g, 150, 480);
    run([&] {
        g.repaint();
        // The middle column's cells are light grey; the captions stand left of them.
        checkShot(host, "tables-text-grid",
                  {{"grid", qelRect(g.getX(), g.getY(), g.getWidth(), g.getHeight()), host.getBackgroundColor()},
                   {"captions", qelRect(g.getX(), g.getY(), g.getWidth() * 3 / 10, g.getHeight()), kLightGrey}});
    });
}

TEST_F(SummaryGalleryTest, MultiSectionGrid) {
    qelMultiGrid g;
    g.setTitle(q("Daily Summary - Corner Fuel"));
    g.addTitleButton(q("Daily Fuel Sales Summary"));
    g.addTitleButton(q("Fuel Recon Report"));
    g.addSection(50);
    g.addSection(50);
    // The returned group numbers address the columns and rows from here on. Fuel and payments
    // share section 0 and the store group has section 1 to itself, so the picture covers a section
    // with two groups and one with a single group.
    const int fuel = g.addGroup(0, q("F U E L   S A L E S"), 1, 1, 1, kTitleBack, kWhite);
    const int pay = g.addGroup(0, q(" P A Y M E N T S"), 0, 1, 0, kTitleBack, kWhite);
    const int store = g.addGroup(1, q("S T O R E   S A L E S"), 1, 0, 1, qelColor(0, 120, 60), kWhite);
    g.addColumn(fuel, q("Grade"), 0, 40, 1, 0);
    g.addColumn(fuel, q("Gallons"), 2, 30, 18, 1);
    // buttonColumn goes where the other columns pass a plain number, and the rows below set no
    // value for Detail.
    g.addColumn(fuel, q("Detail"), 4, 30, qelMultiGrid::buttonColumn, 0);
    g.addColumn(pay, q("Tender"), 0, 60, 1, 0);
    g.addColumn(pay, q("Amount"), 2, 40, 18, 1);
    g.addColumn(store, q("Department"), 0, 60, 1, 0);
    g.addColumn(store, q("Sales"), 2, 40, 18, 1);
    const char* grades[] = {"Regular", "Plus", "Premium", "Diesel"};
    const char* gallons[] = {"1520.40", "380.25", "610.00", "945.75"};
    for (int i = 0; i < 4; ++i) {
        const int r = g.addRow(fuel, 0, 1);
        g.setCellValue(fuel, r, q("Grade"), q(grades[i]));
        g.setCellValue(fuel, r, q("Gallons"), q(gallons[i]));
    }
    const char* tenders[] = {"Cash", "Credit Card", "Check"};
    const char* amounts[] = {"2310.15", "5120.80", "140.00"};
    for (int i = 0; i < 3; ++i) {
        // i == 1 passes 1 for the Credit Card row and 0 for Cash and Check, so one row of the
        // group differs in this argument.
        const int r = g.addRow(pay, i == 1, 1);
        g.setCellValue(pay, r, q("Tender"), q(tenders[i]));
        g.setCellValue(pay, r, q("Amount"), q(amounts[i]));
    }
    const char* departments[] = {"Snacks", "Drinks", "Tobacco", "Car care", "Lottery"};
    // i % 5 starts the five names again, so row 21 is Drinks (21 % 5 = 1). The amounts run from
    // 12.5 * 3 = 37.50 to 12.5 * 24 = 300.00.
    for (int i = 0; i < 22; ++i) {
        const int r = g.addRow(store, 0, 1);
        g.setCellValue(store, r, q("Department"), q(departments[i % 5]));
        g.setCellValue(store, r, q("Sales"), qelString::fromDouble(12.5 * (i + 3), 2));
    }
    host.setSize(900, 560);
    addRow(g, 520, 860);
    run([&] {
        g.repaint();
        // The rectangle is read after the repaint, since the click has to land where the row was
        // drawn.
        const qelRect& r = g.getSections()[0].rows[3].rect;
        click(r.x + 20, r.y + r.height / 2);
        checkShot(host, "tables-multi-grid",
                  {{"fuel and payments", g.getSections()[0].rect, g.getBackgroundColor()},
                   {"store sales", g.getSections()[1].rect, g.getBackgroundColor()},
                   {"selected row", g.getSections()[0].rows[3].rect, g.getBackgroundColor()}});
    });
}

TEST_F(SummaryGalleryTest, OptionsTableInSetUpMode) {
    qelMultiOptionsTable t;
    NoListener listener;
    t.setTitle(q("Pizza selections"));
    t.setEditable(1);
    t.setListener(&listener, 1, 0);
    t.addGroup(q("Toppings"), 1);
    // A selection names its group by text, not by a returned number as in the multi-section grid,
    // so the text has to match the one given to addGroup.
    t.addSelection(q("Toppings"), q("Cheese"), q("Extra cheese"), q("k1"), 0.75, 1, qelString());
    t.addSelection(q("Toppings"), q("Olives"), q("Black olives"), q("k2"), 0.5, 0, qelString());
    t.addSelection(q("Toppings"), q("Onion"), q("Red onion"), q("k3"), 0.4, 1, qelString());
    t.addGroup(q("Size"), 0);
    t.addSelection(q("Size"), q("Small"), q("Small (10 in)"), q("k4"), 0, 1, qelString());
    t.addSelection(q("Size"), q("Large"), q("Large (14 in)"), q("k5"), 3, 0, qelString());
    host.setSize(800, 380);
    addRow(t, 340, 760);
    run([&] {
        t.repaint();
        // getRows() is one flat list in which group rows count too: 0 is Toppings, 1 Cheese, 2
        // Olives. Nothing ends the edit after the 5, so the picture catches the price while it is
        // still being typed.
        clickAt(t.getRows()[2].priceArea);
        type(u'5');
        checkShot(host, "tables-options-table",
                  {{"group row", t.getRows()[0].rowArea, t.getBackgroundColor()},
                   {"price being typed", t.getRows()[2].priceArea, t.getBackgroundColor()},
                   {"Delete", t.getRows()[1].deleteArea, t.getBackgroundColor()},
                   {"last row", t.getRows().back().rowArea, t.getBackgroundColor()}});
    });
}

// The same component without the setEditable and setListener calls. Cheese, row 1, was added with
// 1 where Olives has 0, and it is the row checked as ticked.
TEST_F(SummaryGalleryTest, OptionsTableInSelectionMode) {
    qelMultiOptionsTable t;
    t.setTitle(q("Add-on Selection"));
    t.addGroup(q("Toppings"), 1);
    t.addSelection(q("Toppings"), q("Cheese"), q("Extra cheese"), q("k1"), 0.75, 1, qelString());
    t.addSelection(q("Toppings"), q("Olives"), q("Black olives"), q("k2"), 0.5, 0, qelString());
    t.addGroup(q("Size"), 0);
    t.addSelection(q("Size"), q("Small"), q("Small (10 in)"), q("k4"), 0, 1, qelString());
    t.addSelection(q("Size"), q("Large"), q("Large (14 in)"), q("k5"), 3, 0, qelString());
    host.setSize(560, 300);
    addRow(t, 260, 520);
    run([&] {
        t.repaint();
        checkShot(host, "tables-options-table-selection",
                  {{"group row", t.getRows()[0].rowArea, t.getBackgroundColor()},
                   {"ticked row", t.getRows()[1].rowArea, t.getBackgroundColor()},
                   {"last row", t.getRows().back().rowArea, t.getBackgroundColor()}});
    });
}
