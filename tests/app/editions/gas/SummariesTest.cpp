// The fuel sales summaries of a day and of a week, and the week a date
// falls in.

#include "app/editions/gas/FuelSalesSummaryDialog.h"
#include "records/FuelPump.h"
#include "tests/app/editions/gas/GasScreenTestSupport.h"

using namespace gastest;

namespace {

// Reads the summary tables out of the dialog's grid, where a table is a group found by its title
// within a section.
class SummariesTest : public GasScreenTest {
protected:
    // Joins the data rows of the titled table into one string, each cell followed by a blank and
    // each row by "| ". An unknown title gives an empty string.
    std::string table(FuelSalesSummaryDialog& d, const char* title) {
        std::string out;
        for (const qelMultiGrid::Section& s : d.grid.getSections())
            for (const qelMultiGrid::Group& g : s.groups) {
                if (ascii(g.name) != title) continue;
                // An empty range to begin with: if it is not filled in, the loop below visits no
                // row.
                int first = 0, last = -1;
                d.grid.getGroupRowRange(g.key, first, last);
                for (int r = first; r <= last; ++r) {
                    // Rows that hold no data are left out, so the strings compared below carry
                    // only the table's lines.
                    if (!s.rows[static_cast<size_t>(r)].isData()) continue;
                    for (const qelMultiGrid::Column& c : g.columns) {
                        qelString v;
                        d.grid.getCellValue(g.key, r, c.name, v);
                        out += ascii(v) + " ";
                    }
                    out += "| ";
                }
            }
        return out;
    }
    // What the total row of a table shows in a column.
    qelString totalOf(FuelSalesSummaryDialog& d, const char* title, size_t column) {
        // The column counts from 0: 0 is the name, 1 the volume and 2 the amount. An unknown title
        // gives an empty text.
        for (const qelMultiGrid::Section& s : d.grid.getSections())
            for (const qelMultiGrid::Group& g : s.groups)
                if (ascii(g.name) == title) return g.columns[column].totalText();
        return qelString();
    }
};

// The same four sales are read twice, by day and by week, so the daily total of the 6th has to
// come back as the Wednesday of the week.
TEST_P(SummariesTest, VolumesShowToTheThousandthAndAddUpUnrounded) {
    qelString regular = addFuelType("Regular", "001");
    FuelPump pump;
    pump.PumpNo = u"1";
    pump.Description = u"Pump 1";
    qelString message;
    ASSERT_TRUE(pump.save(message));
    addSale(regular, "20240306", "1", 5.7, 20);
    addSale(regular, "20240306", "1", 6.8, 24.5);
    addSale(regular, "20240306", "9", 1.2, 4);  // a position with no pump
    addSale(regular, "20240310", "1", 2, 7);
    App_FuelSalesDailySummaryDialog daily(u"20240306");
    // Pump 1 adds up to 5.7 + 6.8 = 12.5 gallons and 20 + 24.5 = 44.50. The position without a
    // pump is listed under its number, and the sale of the 10th is left out.
    EXPECT_EQ(table(daily, "REGULAR SALES"), "Pump 1 12.500 44.50 | 9 1.200 4.00 | ");
    EXPECT_EQ(ascii(totalOf(daily, "REGULAR SALES", 1)), "13.700") << "the total adds the volumes, not figures shown";
    qelString first, last;
    // Weeks run from Monday to Sunday, so the 6th gives the 4th to the 10th.
    weekOf(u"20240306", first, last);  // a Wednesday
    EXPECT_EQ(ascii(first) + "-" + ascii(last), "20240304-20240310");
    weekOf(u"20240310", first, last);  // a Sunday ends its week
    EXPECT_EQ(ascii(first) + "-" + ascii(last), "20240304-20240310");
    App_FuelSalesWeeklySummaryDialog weekly(first, last);
    std::string summary = table(weekly, "SUMMARY (03/04/2024 - 03/10/2024)");
    // Days without sales keep their row with zeros. Wednesday holds both positions, 12.5 + 1.2 =
    // 13.7 gallons for 44.50 + 4 = 48.50, and the sale on the last day of the range is counted.
    EXPECT_EQ(summary, "MONDAY 0.000 0.00 | TUESDAY 0.000 0.00 | WEDNESDAY 13.700 48.50 | THURSDAY 0.000 0.00 | "
                       "FRIDAY 0.000 0.00 | SATURDAY 0.000 0.00 | SUNDAY 2.000 7.00 | ");
    // Wednesday's 13.7 and Sunday's 2 gallons.
    EXPECT_EQ(ascii(totalOf(weekly, "SUMMARY (03/04/2024 - 03/10/2024)", 1)), "15.700");
    // The tables were read before the dialog is shown; it is opened here for its picture and
    // closed again.
    answer<App_FuelSalesWeeklySummaryDialog>([&](App_FuelSalesWeeklySummaryDialog& d) {
        saveScreenshotOf(d, "gas-weekly-fuel-summary");
        clickOn(d, d.closeButton);
    });
    weekly.showModal(&host);
}

GAS_SCREEN_BACKENDS(SummariesTest);

}  // namespace
