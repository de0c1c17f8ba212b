// The month's reconciliation of a fuel type from a fixture of readings,
// sales and deliveries, against figures worked out by hand.

#include "app/editions/gas/App_FuelReconReportDialog.h"
#include "tests/app/editions/gas/GasScreenTestSupport.h"

using namespace gastest;

namespace {

class FuelReconTest : public GasScreenTest {
protected:
    qelString regular, diesel;
    void SetUp() override {
        GasScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        regular = addFuelType("Regular", "001", 8000.5);
        diesel = addFuelType("Diesel", "002", 100);
        addReading(regular, "20240131", 5000.25);     // the month opens at the last reading before it
        addSale(regular, "20240201", "P1", 1234.75, 4000);
        addSale(regular, "20240201", "P2", 0.5, 2);   // 1235.25 that day
        addPurchase(regular, "20240202", "INV-1", 3000.4, 2.5);
        addPurchase(regular, "20240202", "INV-2", 999, 2.5);  // deleted below
        scratch.db.ExecuteSql(q("UPDATE FuelPurchase SET isactive = 'N' WHERE InvoiceNo = 'INV-2'"), {});
        addSale(regular, "20240203", "P1", 100, 300);
        addReading(regular, "20240203", 6700);         // 34.6 more than the books say
        addSale(diesel, "20240203", "P1", 50, 150);    // another fuel type
        scratch.db.setLocationId(u"9");
        addSale(regular, "20240204", "P1", 777, 1);    // another location
        scratch.db.setLocationId(u"1");
    }
};

TEST_P(FuelReconTest, AMonthIsReconciledDayByDay) {
    std::vector<FuelReconEntry> e;
    computeFuelRecon(2024, 2, regular, e);
    ASSERT_EQ(e.size(), 29u) << "February of a leap year";
    // A day without a reading has none and no difference; the next starts
    // at its book volume.
    struct Day {
        double starting, sold, purchased, ending;
        int measured;
        double stick, difference;
    } hand[] = {
        {5000.25, 1235.25, 0, 3765.0, 0, 0, 0},
        {3765.0, 0, 3000.4, 6765.4, 0, 0, 0},
        {6765.4, 100, 0, 6665.4, 1, 6700, 34.6},
        {6700, 0, 0, 6700, 0, 0, 0},
    };
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d + 1);
        EXPECT_NEAR(e[d].starting, hand[d].starting, 1e-9);
        EXPECT_NEAR(e[d].sold, hand[d].sold, 1e-9);
        EXPECT_NEAR(e[d].purchased, hand[d].purchased, 1e-9);
        EXPECT_NEAR(e[d].ending, hand[d].ending, 1e-9);
        EXPECT_EQ(e[d].hasStickReading, hand[d].measured);
        EXPECT_NEAR(e[d].stickReading, hand[d].stick, 1e-9);
        EXPECT_NEAR(e[d].difference, hand[d].difference, 1e-9);
    }
    EXPECT_EQ(ascii(e.back().date), "20240229");
    EXPECT_NEAR(e.back().ending, 6700, 1e-9);

    // Without a reading before the month it opens at the initial stock; the
    // reading of its last day is the only difference.
    computeFuelRecon(2024, 1, regular, e);
    ASSERT_EQ(e.size(), 31u);
    EXPECT_NEAR(e[0].starting, 8000.5, 1e-9);
    EXPECT_EQ(e[29].hasStickReading, 0);
    EXPECT_NEAR(e[29].difference, 0, 1e-9);
    EXPECT_NEAR(e[30].stickReading, 5000.25, 1e-9);
    EXPECT_NEAR(e[30].difference, 5000.25 - 8000.5, 1e-9);
    for (int month : {0, 13}) {
        computeFuelRecon(2024, month, regular, e);
        EXPECT_TRUE(e.empty());
    }
}

// Days still to come are not shown: the month ends at today, a later month
// is empty.
TEST_P(FuelReconTest, NoDayAfterTodayIsShown) {
    std::vector<FuelReconEntry> e;
    for (auto [month, today, days] : {std::tuple{2, "20240210", 10u}, {2, "20240229", 29u}, {2, "20240301", 29u},
                                      {3, "20240229", 0u}, {1, "20240210", 31u}}) {
        computeFuelRecon(2024, month, regular, e, q(today));
        EXPECT_EQ(e.size(), days) << month << " " << today;
    }
    computeFuelRecon(2024, 2, regular, e, q("20240203"));
    ASSERT_EQ(e.size(), 3u);
    EXPECT_NEAR(e.back().difference, 34.6, 1e-9);
}

TEST_P(FuelReconTest, TheReportShowsTheDaysToTheThousandth) {
    App_FuelReconReportDialog dialog(2024, 2, regular);
    answer<App_FuelReconReportDialog>([&](App_FuelReconReportDialog& d) {
        EXPECT_EQ(ascii(d.grid.getTitle()), "REGULAR FUEL RECON REPORT  (02/01/2024 - 02/29/2024)");
        EXPECT_EQ(d.grid.getRowCount(), 29);
        auto row = [&](int r) {
            std::string text;
            for (const char* c : {"Date", "Starting", "Sold", "Purchased", "Ending", "StickReading", "Difference"})
                text += "[" + cell(d.grid, r, c) + "]";
            return text;
        };
        EXPECT_EQ(row(0), "[20240201][5000.250][1235.250][0.000][3765.000][][]");
        EXPECT_EQ(row(1), "[20240202][3765.000][0.000][3000.400][6765.400][][]") << "no reading, no difference";
        EXPECT_EQ(row(2), "[20240203][6765.400][100.000][0.000][6665.400][6700.000][34.600]");
        saveScreenshotOf(d, "gas-fuel-recon-report");
        clickOn(d, d.closeButton);
    });
    dialog.showModal(&host);
    EXPECT_EQ(dialog.getResult(), 1);
}

GAS_SCREEN_BACKENDS(FuelReconTest);

}  // namespace
