// The gas station dashboard with a day imported from the forecourt: the
// day's tables, the fuel sales of a grade corrected pump by pump, a store
// sale typed in, the Live Monitor opened from its button; the day page and
// its daily summary printed under the company's header.

#include "app/editions/gas/App_Dashboard_Gas.h"
#include "app/editions/gas/App_FuelSalesDialog.h"
#include "app/editions/gas/App_FuelSalesFormDialog.h"
#include "app/editions/gas/App_StoreSalesFormDialog.h"
#include "app/editions/gas/FuelSalesSummaryDialog.h"
#include "app/editions/gas/GasStationPollingMonitorDialog.h"
#include "app/editions/gas/NaxmlImport.h"
#include "app/payments/App_CollectedTaxesFormDialog.h"
#include "app/payments/App_TenderInfoFormDialog.h"
#include "app/shell/CompanyHeader.h"
#include "records/FuelPump.h"
#include "tests/app/editions/gas/GasScreenTestSupport.h"
#include "tests/print/PrintTestSupport.h"

using namespace gastest;

namespace {

// Imports one fixed forecourt file before a test starts, then drives the dashboard through clicks
// and typed text and checks the result both on the grid and in the database. Dialogs are modal, so
// their handlers are registered with answer before the click that opens them, and a handler may
// register another for a dialog opened from its own. The helpers find rows by RowID and click
// targets by section and table, then turn their rectangles into mouse clicks. The database checks
// come after run returns, when the dialogs have closed and their records are stored.
class DashboardTest : public GasScreenTest {
protected:
    void SetUp() override {
        GasScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        regular = addFuelType("Regular", "001");
        diesel = addFuelType("Diesel", "002");
        FuelType t;
        ASSERT_TRUE(t.loadByUid(regular));
        t.FuelCategory = u"UNLEADED";
        ASSERT_EQ(save(t), "ok");
        // The record uids are kept beside the pump numbers because imported sales refer to a pump
        // by number, while a query below also looks for sales under the uid of pump 1.
        for (const char* n : {"1", "2"}) {
            FuelPump p;
            p.PumpNo = q(n);
            p.Description = q((std::string("Pump ") + n).c_str());
            ASSERT_EQ(save(p), "ok");
            pumps.push_back(p.qeluid);
        }
        // The day as the forecourt exported it: two fills of Regular at
        // pump 1, one of Diesel at pump 2, a store item, a split tender, a
        // tax.
        std::string lines = fuelLine("001", "1", "10.6", "36.04") + fuelLine("001", "1", "10.6", "36.04") +
                            fuelLine("002", "2", "20.25", "81.00") + itemLine("0001234", 3.0, 2.5, 4, 10.0) +
                            tenderLine("cash", "100.00") + tenderLine("CASH", "73.08") + taxLine("101", "10.00", "0.70");
        writeFile(inFile("day.xml"), naxml(saleEvent("1001", lines, "2024-03-05", "10:15:00")));
        // The count asserted is that of the second pass alone: three fuel lines, one item, two
        // tenders and one tax make 7.
        NaxmlImport import(settings);
        import.runPass();
        NaxmlPassResult r = import.runPass();
        ASSERT_EQ(r.records, 7) << ascii(r.lastFailure);
    }
    // Turns a failed save into its message, so that a comparison with "ok" prints the reason when
    // it fails.
    template <class T>
    static std::string saveRecord(T& record) {
        qelString message;
        return record.save(message) ? "ok" : ascii(message);
    }
    std::string save(FuelType& t) { return saveRecord(t); }
    std::string save(FuelPump& p) { return saveRecord(p); }
    // Reads a cell by the row's key, so the checks do not depend on row order. A missing row gives
    // "(no row)", which lets a test assert that a row has gone.
    std::string value(App_Dashboard_Gas& d, int table, const qelString& key, const char* column) {
        int row = -1;
        if (!d.grid.findRow(table, u"RowID", key, row)) return "(no row)";
        qelString text;
        d.grid.getCellValue(table, row, q(column), text);
        return ascii(text);
    }
    void clickRect(const qelRect& r) { click(r.x + r.width / 2, r.y + r.height / 2); }
    // The row number found in the table is used directly as an index into the section's rows, so
    // both must count alike for the section and table passed.
    void clickTableRow(App_Dashboard_Gas& d, int section, int table, const qelString& key) {
        int row = -1;
        ASSERT_TRUE(d.grid.findRow(table, u"RowID", key, row));
        const qelRect& r = d.grid.getSections()[static_cast<size_t>(section)].rows[static_cast<size_t>(row)].rect;
        click(r.x + 30, r.y + r.height / 2);
    }
    // The grid's Print pressed in its window; the print dialog prints to the file.
    void printToFile(qelWindow& window, const qelMultiGrid& grid, const std::string& path) {
        // The handler must be in place before Print is clicked, since the dialog runs inside that
        // click. The path is copied into it, and the file box is clicked only when unchecked
        // because a click on a checked one would clear it.
        answer<qelPrintDialog>([path](qelPrintDialog& p) {
            if (!p.toFile.isChecked()) clickOn(p, p.toFile);
            retype(p, p.fileName, std::u16string(qelString::fromUtf8(path).view()));
            clickOn(p, p.okButton);
        });
        const qelRect& r = grid.getPrintRect();
        clickIn(window, r.x + r.width / 2, r.y + r.height / 2);
    }
    // The dashboard on the screen at the day of the imported files.
    void showImportedDay(App_Dashboard_Gas& dashboard) {
        // The imported sales are dated 2024-03-05, so the calendar is moved to that day and the
        // day is then reloaded explicitly.
        addRow(dashboard, 728, 1004);
        dashboard.calendar.setDate(u"20240305");
        dashboard.reloadDay();
    }
    // Finds the band of a table, which carries its column totals and its Add and Edit rectangles.
    // Callers ask for it again at each click instead of keeping the reference across a change to
    // the grid.
    const qelMultiGrid::Group& group(App_Dashboard_Gas& d, int section, int table) {
        for (const qelMultiGrid::Group& g : d.grid.getSections()[static_cast<size_t>(section)].groups)
            if (g.key == table) return g;
        // An unmatched key yields the first group of section 0, not a failure, so the section must
        // fit the table: 0 for fuel sales, 1 for store sales, tenders and taxes.
        return d.grid.getSections()[0].groups[0];
    }

    qelString regular, diesel;
    std::vector<qelString> pumps;
};

TEST_P(DashboardTest, ADayImportedFromTheForecourt) {
    host.setSize(1024, 768);
    App_Dashboard_Gas dashboard;
    showImportedDay(dashboard);
    run([&] {
        // The rectangles clicked below are read from the grid after this paint.
        host.repaint();
        // Both fills of Regular are merged into one line: 10.6 + 10.6 = 21.200 gallons and 36.04 +
        // 36.04 = 72.08.
        EXPECT_EQ(value(dashboard, dashboard.fuelSalesTable, regular, "Volume") + " " +
                      value(dashboard, dashboard.fuelSalesTable, regular, "Amount"),
                  "21.200 72.08")
            << "10.6 and 10.6 gallons to the thousandth";
        EXPECT_EQ(value(dashboard, dashboard.fuelSalesTable, diesel, "Volume"), "20.250");
        EXPECT_EQ(ascii(group(dashboard, 0, dashboard.fuelSalesTable).columns[1].totalText()), "41.450")
            << "the band adds up 21.2 and 20.25 gallons";
        // The file has "cash" with 100.00 and "CASH" with 73.08. They meet under the lower-case
        // key, giving 173.08.
        EXPECT_EQ(value(dashboard, dashboard.tendersTable, u"cash", "Amount"), "173.08") << "one line for both cases";
        EXPECT_EQ(value(dashboard, dashboard.taxesTable, u"101", "Collected Amount"), "0.70");
        EXPECT_EQ(value(dashboard, dashboard.storeSalesTable, u"0001234", "Quantity") + " " +
                      value(dashboard, dashboard.storeSalesTable, u"0001234", "Amount"),
                  "4.00 10.00");
        saveScreenshot("gas-dashboard-day-imported");

        // Pump 1's Regular corrected to 25 gallons: the imported fills stay
        // and the entered row takes the rest; the stick reading is kept.
        clickTableRow(dashboard, 0, dashboard.fuelSalesTable, regular);
        answer<App_FuelSalesDialog>([&](App_FuelSalesDialog& d) {
            // There is one row for each pump from SetUp. Pump 2 sold only Diesel in the file, so
            // its Regular stands at 0.000.
            EXPECT_EQ(d.grid.getRowCount(), 2);
            EXPECT_EQ(cell(d.grid, 0, "Gallons") + " " + cell(d.grid, 1, "Gallons"), "21.200 0.000");
            // Registered inside the outer handler because this form opens from the pump row
            // clicked further down, while the sales dialog is still up.
            answer<App_FuelSalesFormDialog>([&](App_FuelSalesFormDialog& f) {
                EXPECT_EQ(ascii(f.gallonsField.getText()), "21.200");
                retype(f, f.gallonsField, u"25.5");
                // The new amount keeps the imported price: 36.04 / 10.6 is 3.40 a gallon, and 25.5
                // gallons at 3.40 come to 86.70.
                retype(f, f.amountField, u"86.70");
                clickOn(f, f.okButton);
            });
            clickRow(d, d.grid, 0, true);
            retype(d, d.stickField, u"5000.5");
            clickOn(d, d.saveButton);
        });
        // Edit follows the click on the Regular row, and the dialog it opens runs the handler
        // above. By the time this call returns the correction has been saved, so the grid can be
        // checked at once.
        clickRect(group(dashboard, 0, dashboard.fuelSalesTable).editRect);
        EXPECT_EQ(value(dashboard, dashboard.fuelSalesTable, regular, "Volume"), "25.500");

        // A store sale typed in carries the day and the time of entry.
        answer<App_StoreSalesFormDialog>([&](App_StoreSalesFormDialog& f) {
            // The form's fields are addressed by position: the text in field 1 is stored as
            // POSCode and also keys the grid row, and the 5 in field 7 comes back as the amount
            // 5.00.
            retype(f, f.fields[1], u"X9");
            retype(f, f.fields[6], u"2");
            retype(f, f.fields[7], u"5");
            clickOn(f, f.okButton);
        });
        clickRect(group(dashboard, 1, dashboard.storeSalesTable).addRect);
        EXPECT_EQ(value(dashboard, dashboard.storeSalesTable, u"X9", "Amount"), "5.00");

        answer<GasStationPollingMonitorDialog>([&](GasStationPollingMonitorDialog& m) { clickOn(m, m.closeButton); });
        clickOn(host, dashboard.liveMonitorButton);
    });
    // The sum spans both ways a sale can name pump 1, its number and its record uid. With the two
    // imported fills still at 21.2, the correction to 25.5 leaves 4.3 gallons for the entered row.
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT SUM(Gallons) FROM FuelSale WHERE FuelTypeID = ? AND PositionID IN (?, ?)",
                                   {qelSqlValue(regular), qelSqlValue(q("1")), qelSqlValue(pumps[0])})),
                     25.5);
    EXPECT_EQ(one("SELECT COUNT(*) FROM FuelSale WHERE PositionID = ?", {qelSqlValue(q("1"))}), "2")
        << "the imported fills are kept";
    // This query has no filter and relies on the table holding a single reading, which the next
    // check confirms.
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT Gallons FROM FuelStickReading")), 5000.5);
    EXPECT_EQ(one("SELECT COUNT(*) FROM FuelStickReading"), "1") << "no reading for the fuel left unmeasured";
    EXPECT_EQ(one("SELECT EventDate FROM GasStationStoreSale WHERE POSCode = 'X9'"), "20240305");
    // The time of entry depends on when the test runs, so its length of six characters is checked
    // and not its value.
    EXPECT_EQ(one("SELECT EventTime FROM GasStationStoreSale WHERE POSCode = 'X9'").size(), 6u);
}

// A tender and a tax typed in on their forms are stored for the day with the
// time of entry and add to the day's lines; a form left unsaved adds nothing.
TEST_P(DashboardTest, ATenderAndATaxTypedInAddToTheDaysLines) {
    host.setSize(1024, 768);
    App_Dashboard_Gas dashboard;
    showImportedDay(dashboard);
    run([&] {
        host.repaint();
        answer<App_TenderInfoFormDialog>([&](App_TenderInfoFormDialog& f) {
            // The imported tenders are all cash, so this one makes a new line whose amount is
            // exactly the 12.50 typed.
            f.typeCombo.selectByKey(u"Checks");
            retype(f, f.amountField, u"12.50");
            clickOn(f, f.saveButton);
        });
        clickRect(group(dashboard, 1, dashboard.tendersTable).addRect);
        EXPECT_EQ(value(dashboard, dashboard.tendersTable, u"Checks", "Amount"), "12.50");
        answer<App_CollectedTaxesFormDialog>([&](App_CollectedTaxesFormDialog& f) {
            retype(f, f.taxIdField, u"101");
            retype(f, f.taxableField, u"5.00");
            retype(f, f.collectedField, u"0.35");
            clickOn(f, f.saveButton);
        });
        clickRect(group(dashboard, 1, dashboard.taxesTable).addRect);
        // The typed tax shares the imported tax's ID and is added to its line: 10.00 + 5.00 =
        // 15.00 taxable and 0.70 + 0.35 = 1.05 collected.
        EXPECT_EQ(value(dashboard, dashboard.taxesTable, u"101", "Taxable Amount") + " " +
                      value(dashboard, dashboard.taxesTable, u"101", "Collected Amount"),
                  "15.00 1.05");
        answer<App_CollectedTaxesFormDialog>([&](App_CollectedTaxesFormDialog& f) { clickOn(f, f.cancelButton); });
        clickRect(group(dashboard, 1, dashboard.taxesTable).addRect);
    });
    // Two records remain, the imported one and the saved one. The grid merges them into one line,
    // but they are stored apart, and the cancelled form left none.
    EXPECT_EQ(one("SELECT COUNT(*) FROM CollectedTax"), "2");
    EXPECT_EQ(one("SELECT EventDate FROM TenderInfo WHERE TenderName = 'Checks'"), "20240305");
    EXPECT_EQ(one("SELECT EventTime FROM TenderInfo WHERE TenderName = 'Checks'").size(), 6u);
    // The limit of 0.5 picks out the typed record, 0.35, from the imported one, 0.70.
    EXPECT_EQ(one("SELECT EntryDate FROM CollectedTax WHERE CollectedTaxAmount < 0.5"), "20240305");
}

TEST_P(DashboardTest, AGradeSetUpAfterTheDashboardWasBuiltShowsOnItsRefreshAndAGoneOneIsNamed) {
    App_Dashboard_Gas dashboard;
    addRow(dashboard, 728, 1004);
    dashboard.calendar.setDate(u"20240305");
    // The dashboard already exists at this point, so the new grade can reach its fuel table only
    // through the refresh below.
    const qelString premium = addFuelType("Premium", "003");
    writeFile(inFile("later.xml"),
              naxml(saleEvent("1002", fuelLine("003", "1", "5.5", "22.00"), "2024-03-05", "11:00:00")));
    NaxmlImport import(settings);
    import.runPass();
    // The file imported by SetUp adds nothing to this count: the one record is the Premium sale in
    // later.xml.
    ASSERT_EQ(import.runPass().records, 1);
    run([&] {
        dashboard.refresh();
        EXPECT_EQ(value(dashboard, dashboard.fuelSalesTable, premium, "Amount"), "22.00");
        // Removing the type leaves its imported sale behind with grade 003 and no type to map to,
        // which is what the next refresh reports.
        ASSERT_TRUE(FuelType::remove(premium));
        // Queued before the refresh because the message box appears during that call.
        answerBox();
        dashboard.refresh();
    });
    EXPECT_EQ(value(dashboard, dashboard.fuelSalesTable, premium, "Amount"), "(no row)");
    // A single box in all shows that the first refresh, with Premium still mapped, raised none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The following Fuel Grade ID(s) have not been mapped to fuel types:\n003 (Premium)");
}

TEST_P(DashboardTest, NaturalGasIsOneSaleADayWithItsTwoMeterReadings) {
    FuelType gas;
    gas.Name = u"CNG";
    gas.FuelCategory = u"natural gas";
    ASSERT_EQ(save(gas), "ok");
    // The same day is saved twice. The second round must replace the sale of 100 gallons with
    // 120.5 and not add another, as the count of 1 below shows.
    for (const char16_t* gallons : {u"100", u"120.5"}) {
        App_FuelSalesDialog dialog(u"20240305", gas.qeluid);
        EXPECT_EQ(dialog.isNaturalGasScreen(), 1) << "the category in any case";
        answer<App_FuelSalesDialog>([&](App_FuelSalesDialog& d) {
            retype(d, d.gallonsSoldField, gallons);
            retype(d, d.amountSoldField, u"250");
            // The readings 10 and 130.5 lie 120.5 apart, which equals the second sale. The first
            // round saves 100 gallons against the same readings, so the dialog accepts a sale that
            // differs from them.
            retype(d, d.amReadingField, u"10");
            retype(d, d.stickField, u"130.5");
            clickOn(d, d.saveButton);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.result, 1);
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM FuelSale WHERE FuelTypeID = ?", {qelSqlValue(gas.qeluid)}), "1");
    // Natural gas has no pump of its own here; its sale is found under the fixed position PROPANE.
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT Gallons FROM FuelSale WHERE PositionID = 'PROPANE'")), 120.5);
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT NaturalGasStartGallons FROM FuelStickReading")), 10);
    // A newly built dialog loads the stored day, which shows that the figures come from the
    // database and not from the earlier dialog's fields.
    App_FuelSalesDialog again(u"20240305", gas.qeluid);
    EXPECT_EQ(ascii(again.gallonsSoldField.getText()) + " " + ascii(again.stickField.getText()), "120.50 130.50");
}

TEST_P(DashboardTest, TheDayPageAndItsDailySummaryPrintUnderTheCompanyHeader) {
    CompanyHeader company;
    company.companyName = u"Corner Fuel Stop";
    company.address = u"12 Pump Road";
    company.address2 = u"Salem, OR 97301";
    company.telephone = u"(503) 555-0142";
    company.email = u"office@cornerfuel.example";
    ASSERT_TRUE(saveCompanyHeader(scratch.db, company));
    host.setSize(1024, 768);
    App_Dashboard_Gas dashboard;
    showImportedDay(dashboard);
    const std::string dayPage = folder.path + "/day-page.pdf", summary = folder.path + "/daily-summary.pdf";
    run([&] {
        host.repaint();
        printToFile(host, dashboard.grid, dayPage);
        // The summary is printed while its dialog is open, so this handler registers the print
        // dialog's in turn. It repaints first because the Print rectangle is read from the
        // dialog's own grid, and it closes the dialog at the end so that the click that opened it
        // can return.
        answer<App_FuelSalesDailySummaryDialog>([&](App_FuelSalesDailySummaryDialog& d) {
            d.repaint();
            printToFile(d, d.grid, summary);
            clickOn(d, d.closeButton);
        });
        const qelTextLine& daily = dashboard.grid.getTitleButtons().front();
        // The button is taken by position, so its caption is checked before it is clicked.
        ASSERT_EQ(ascii(daily.text), "Daily Fuel Sales Summary");
        clickRect(daily.rect);
    });
    const struct {
        std::string path;
        const char* title;
    } printouts[] = {{dayPage, "03/05/2024"}, {summary, "Fuel Sales Daily Summary (03/05/2024)"}};
    for (const auto& printout : printouts) {
        SCOPED_TRACE(printout.path);
        const std::vector<std::string> lines = printTests::linesOf(printTests::pdfPageText(printout.path, 1));
        std::vector<std::string> head;
        for (const std::string& line : lines) {
            const size_t from = line.find_first_not_of(' ');
            // Blank lines and leading spaces are dropped, so the indentation on the page does not
            // matter. Six lines are enough for the five of the company header and the title below
            // them.
            if (from != std::string::npos && head.size() < 6) head.push_back(line.substr(from));
        }
        EXPECT_EQ(head, (std::vector<std::string>{"Corner Fuel Stop", "12 Pump Road", "Salem, OR 97301",
                                                  "(503) 555-0142", "office@cornerfuel.example", printout.title}));
    }
}

GAS_SCREEN_BACKENDS(DashboardTest);

}  // namespace
