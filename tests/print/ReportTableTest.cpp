// The report table: columns by name in any letter case, rows of text cells.

#include <gtest/gtest.h>

#include "print/ReportTable.h"

namespace {

// Adds up quantities and costs the way a report does, finding the row of an ingredient or adding
// one, and then checks how the table treats positions and names it does not have.
TEST(ReportTableTest, IngredientTotalsAddUpByRow) {
    ReportTable table;
    // The last name repeats the second in capitals; the sums must still be stored and read under
    // one Quantity.
    for (const char16_t* name : {u"Ingredient", u"Quantity", u"Unit", u"Cost", u"QUANTITY"}) table.addColumn(name);
    const struct {
        const char16_t* ingredient;
        double quantity;
        double cost;
    } lines[] = {{u"Flour (kg)", 2, 3.5}, {u"Sugar (kg)", 1, 1.25}, {u"flour (KG)", 0.5, 0.75}};
    for (const auto& line : lines) {
        // Cell text is compared without regard to case, so "flour (KG)" finds row 0. Its cost
        // becomes 3.5 + 0.75 = 4.25 and only two rows exist.
        int row = table.findRow(u"ingredient", line.ingredient);
        if (row < 0) {
            row = table.addRow();
            table.setCell(row, u"Ingredient", line.ingredient);
        }
        // The empty cell of a new row counts as 0.
        const double quantity = table.getCell(row, u"Quantity").toDouble() + line.quantity;
        const double cost = table.getCell(row, u"cost").toDouble() + line.cost;
        table.setCell(row, u"Quantity", qelString::fromDouble(quantity, 2));
        table.setCell(row, u"Cost", qelString::fromDouble(cost, 2));
    }
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.getCell(0, u"Ingredient"), u"Flour (kg)");
    EXPECT_EQ(table.getCell(0, u"quantity"), u"2.50");
    EXPECT_EQ(table.getCell(0, u"Cost"), u"4.25");
    EXPECT_EQ(table.getCell(1, u"Cost"), u"1.25");
    EXPECT_EQ(table.getCell(1, u"Unit"), u"");
}

TEST(ReportTableTest, OutOfRangeAndUnknownNamesChangeNothing) {
    ReportTable table;
    EXPECT_EQ(table.findRow(u"Any", u"x"), -1);
    // A row of a table without columns has no cells.
    EXPECT_EQ(table.addRow(), 0);
    table.addColumn(u"Name");
    // Row 0 was added before the column and does not grow with it, so the value is dropped. A
    // missing cell reads as empty, yet findRow does not match it with an empty text.
    table.setCell(0, u"Name", u"skipped");
    EXPECT_EQ(table.getCell(0, u"Name"), u"");
    EXPECT_EQ(table.findRow(u"Name", u""), -1);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(table.addRow(), i);
    table.setCell(1, u"NAME", u"ALPHA");
    // Rows -1 and 3 lie just outside 0 to 2, and Other is no column. The search for "lost" below
    // proves that none of the three was stored.
    table.setCell(-1, u"Name", u"lost");
    table.setCell(3, u"Name", u"lost");
    table.setCell(2, u"Other", u"lost");
    EXPECT_EQ(table.findRow(u"name", u"alpha"), 1);
    EXPECT_EQ(table.findRow(u"Other", u"alpha"), -1);
    EXPECT_EQ(table.findRow(u"Name", u"lost"), -1);
    EXPECT_EQ(table.getCell(5, u"Name"), u"");
    EXPECT_EQ(table.getCell(1, u"Other"), u"");
}

}  // namespace
