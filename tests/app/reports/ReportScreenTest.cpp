// The report screen driven as a user does: a report picked in the list and
// displayed, the rights of the staff
// reports, a previewed report printed (read back with pdftotext) and
// exported (read back with python3-xlrd). The screen with the day's sales
// and with the labor report goes to the gallery.

#include <sstream>

#include "app/reports/ReportViewerDialog.h"
#include "foundation/qelDateTime.h"
#include "records/ClockInOutRecord.h"
#include "records/ProductCosting.h"
#include "ui/tables/GridInputDialog.h"
#include "records/EmployeePermissions.h"
#include "tests/app/payments/PaymentsTestSupport.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "tests/app/reports/ReportTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "ui/core/qelFrame.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/widgets/qelCalendarDialog.h"

using namespace paymentstest;

namespace {

using reporttest::Sold;

// Drives the report screen by simulated clicks and keys over one day's records, then compares what
// the screen held with the printed PDF and the exported workbook. A test registers its handlers
// first and then calls showModal, which blocks while they run against the open dialog. The
// handlers copy what they read into locals of the test, because the dialog is gone by the time run
// or the frame's script has ended. The expectations after that point work from these locals, the
// files written and the message boxes recorded in boxes.
class ReportScreenTest : public PaymentsTest {
protected:
    void SetUp() override {
        // The base class comes up before rights and records are touched. TearDown goes the other
        // way and forgets the rights before the base is taken down.
        PaymentsTest::SetUp();
        // Both rights are granted here as the normal state. The test on rights takes them away one
        // at a time and expects an Unauthorized box for each.
        CurrentUserRights::get().IsAdministrator = 1;
        CurrentUserRights::get().EditLaborHours = 1;
        addStoreMethods();
        // This one value dates the payment and the clock times, and is also what the date filters
        // of the screen are compared with.
        getTodayDate(today);
        const qelString alice = reporttest::makeCustomer(u"Alice");
        const qelString a = reporttest::makeProduct(u"MUG-1", 12.5, 5);
        const qelString b = reporttest::makeProduct(u"TEA-2", 4.25, 1);
        // The cash covers the order exactly: 2 x 12.50 is 25.00 plus 2.00 tax, 3 x 4.25 is 12.75
        // plus 1.02 tax, and 27.00 + 13.77 makes 40.77.
        reporttest::makeOrder(alice, {{a, 2, 12.5, 8, 0, 0, 0, false, u"SALE"}, {b, 3, 4.25, 8, 0, 0, 0, false, u"SALE"}},
                              {reporttest::tender(alice, u"Cash", 40.77, today.cStr())});
        // The return is of the second product, so the mug's sales stay at 27.00. Together the two
        // orders hold three lines of two products, for which the sales report is expected to show
        // two lines.
        reporttest::makeOrder(alice, {{b, 1, 4.25, 8, 0, 0, 0, false, u"RETURN"}}, {});
        const qelString erin = addEmployee("Erin", "Moss");
        ClockInOutRecord r;
        r.ClockedInEmployeeID = erin;
        r.ClockInDate = today;
        // From 0900 to 1730 is eight and a half hours, the "8 Hours and 30 Minutes" looked for in
        // the preview, the print and the export.
        r.ClockInTime = u"0900";
        r.ClockOutDate = today;
        r.ClockOutTime = u"1730";
        qelString message;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the clock record.
        ASSERT_TRUE(r.save(message)) << ascii(message);
    }
    void TearDown() override {
        CurrentUserRights::forget();
        PaymentsTest::TearDown();
    }
    // Picks the report in the list with the mouse and the arrow keys.
    void pick(ReportViewerDialog& d, const char16_t* name) {
        // Stays at -1 when no row has the name. The assertion after the loop then leaves before
        // the first row's rectangle is used.
        int index = -1;
        for (int i = 0; i < d.reportList.getRowCount(); ++i)
            if (d.reportList.itemAt(i).text == name) index = i;
        ASSERT_GE(index, 0) << ascii(qelString(name));
        d.repaint();
        // Row rectangles count from the corner of the list, so the list's own position is added to
        // reach the dialog's coordinates. The click lands in the middle of the row.
        const qelRect first = d.reportList.getRowRects().front();
        clickIn(d, d.reportList.getX() + first.x + first.width / 2, d.reportList.getY() + first.y + first.height / 2);
        // Home makes row 0 the starting point whatever was selected before, which matters when one
        // dialog picks several reports. From there index presses of Down reach the row: three
        // presses for index 3.
        keyIn(d, win32::VK_HOME);
        for (int i = 0; i < index; ++i) keyIn(d, win32::VK_DOWN);
        ASSERT_EQ(d.reportList.getSelectedIndex(), index);
    }
    qelString today;
};

TEST_F(ReportScreenTest, TheDaysSalesAndTheLaborReportArePreviewedPrintedAndExported) {
    const std::string pdf = folders.file("labor.pdf");
    // The closing slash is needed because the workbook's path is later made by appending
    // "output_1.xls" directly to this text.
    const std::string exports = folders.file("export") + "/";
    std::filesystem::create_directories(exports);
    int salesLines = 0, laborLines = 0;
    ReportFilters filters;
    std::string mugSales, laborTime;
    run([&] {
        ReportViewerDialog dialog;
        answer<ReportViewerDialog>([&](ReportViewerDialog& d) {
            // Today, as the calendar opens on it, for both ends.
            for (qelButton* end : {&d.startButton, &d.endButton}) {
                // Registered before the click, because the click is what opens the calendar and
                // Return has to reach it there.
                answerWhenOpen<qelCalendarDialog>([](qelCalendarDialog& c) { keyIn(c, win32::VK_RETURN); });
                clickOn(d, *end);
            }
            // Read after both calendars were answered, so these are the dates chosen by the clicks
            // and not the ones the screen opened with.
            filters = d.getFilters();
            pick(d, u"Sales Report");
            clickOn(d, d.displayButton);
            salesLines = static_cast<int>(d.reportArea.getLineCount());
            // The mug's row is found by its Sku, so the check does not depend on the order in
            // which the report lists products.
            for (int64_t i = 0; i < d.reportArea.getLineCount(); ++i)
                if (d.reportArea.getLineValue(i, u"Sku") == u"MUG-1")
                    mugSales = ascii(d.reportArea.getLineValue(i, u"salesamount"));
            saveGalleryPicture(d, "reports-daily-sales");

            pick(d, u"Labor Report");
            clickOn(d, d.displayButton);
            laborLines = static_cast<int>(d.reportArea.getLineCount());
            // Without a line there is no row 0 to read. The text then stays empty and the
            // comparison after run fails instead.
            if (laborLines > 0) laborTime = ascii(d.reportArea.getLineValue(0, u"TimeWorked"));
            saveGalleryPicture(d, "reports-labor");
            answerPrintToFile(pdf);
            clickOn(d, d.printButton);
            // Not opened afterwards; then told how many files were written.
            answerBoxesInTurn({1, 0});
            // Exports the report displayed last, the labor report, which is why the workbook is
            // searched for Erin's hours and not for sales.
            d.reportArea.exportWorkbooks(qelString::fromUtf8(exports));
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 2u) << "the export's question and its count";
    EXPECT_EQ(filters.from, today);
    EXPECT_EQ(filters.to, today);
    EXPECT_EQ(salesLines, 2);
    // The text is empty if no row had the mug's Sku, and std::stod throws on that, so a lost row
    // cannot pass as an amount.
    EXPECT_EQ(std::stod(mugSales), 27.00) << "2 x 12.50 with 8 % tax";
    EXPECT_EQ(laborLines, 1);
    EXPECT_EQ(laborTime, "8 Hours and 30 Minutes");

    const std::string printed = printTests::pdfText(pdf);
    EXPECT_NE(printed.find("LABOR REPORT"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Erin Moss"), std::string::npos) << printed;
    EXPECT_NE(printed.find("8 Hours and 30 Minutes"), std::string::npos) << printed;

    // Prints the first sheet row by row with its cells joined by a bar. Finding name and time with
    // bars around them shows that they sit in neighbouring cells and that another cell follows the
    // time.
    const std::string read = printTests::runAndRead(
        {"/usr/bin/python3", "-c",
         "import sys, xlrd\n"
         "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
         "for r in range(s.nrows): print('|'.join(str(v) for v in s.row_values(r)))\n",
         exports + "output_1.xls"});
    EXPECT_NE(read.find("Erin Moss|8 Hours and 30 Minutes|"), std::string::npos) << read;
}

// The amounts of a printed line, its "$" and thousands commas left out.
std::vector<double> amountsOf(const std::string& line) {
    std::vector<double> amounts;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        // Only the dollar sign and commas are dropped, so "$1,234.50" becomes "1234.50" and a
        // minus sign is kept.
        std::string digits;
        for (char c : word)
            if (c != '$' && c != ',') digits += c;
        // A word that does not begin with a number makes std::stod throw, so a page ending in
        // ordinary text cannot be taken for one ending in totals.
        amounts.push_back(std::stod(digits));
    }
    return amounts;
}

// The last line with text on each page of a printed PDF.
std::vector<std::string> lastLinesOf(const std::string& pdf) {
    std::vector<std::string> last;
    for (int page = 1; page <= printTests::pdfPages(pdf); ++page) {
        // Starts empty for each page and is overwritten by each line holding more than spaces and
        // form feeds, which leaves the last one. A page without text still adds an entry, so the
        // result has one per page.
        std::string found;
        for (const std::string& line : printTests::linesOf(printTests::pdfPageText(pdf, page)))
            if (line.find_first_not_of(" \f") != std::string::npos) found = line;
        last.push_back(found);
    }
    return last;
}

TEST_F(ReportScreenTest, PrintedReportsEndEveryPageWithTheTotalsOfTheirPreview) {
    const std::vector<const char16_t*> reports = {u"Sales Report", u"Inventory Value Report", u"Customer Balance Sheet Report"};
    // Shares its index with reports and with the file names: totals[1] belongs to the second
    // report and to report1.pdf.
    std::vector<std::vector<double>> totals(reports.size());
    run([&] {
        ReportViewerDialog dialog;
        answer<ReportViewerDialog>([&](ReportViewerDialog& d) {
            for (size_t r = 0; r < reports.size(); ++r) {
                pick(d, reports[r]);
                clickOn(d, d.displayButton);
                // Totals are collected in column order. The comparison with the printed line goes
                // by position, so that order must match the print.
                for (const ReportCell& column : d.reportArea.getColumns())
                    if (column.hasTotal) totals[r].push_back(column.total);
                answerPrintToFile(folders.file("report" + std::to_string(r) + ".pdf"));
                clickOn(d, d.printButton);
            }
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    for (size_t r = 0; r < reports.size(); ++r) {
        SCOPED_TRACE(ascii(qelString(reports[r])));
        // With no totals collected, a blank last line would match them, zero amounts against zero,
        // and the test would prove nothing.
        ASSERT_FALSE(totals[r].empty()) << "a report with totals";
        const std::string pdf = folders.file("report" + std::to_string(r) + ".pdf");
        const std::vector<std::string> last = lastLinesOf(pdf);
        // A PDF without pages would skip the loop below and pass unchecked.
        ASSERT_FALSE(last.empty()) << "printed";
        for (const std::string& line : last) {
            const std::vector<double> printed = amountsOf(line);
            ASSERT_EQ(printed.size(), totals[r].size()) << line;
            // The tolerance of 0.005 is half a cent: it lets an amount printed with two decimals
            // differ from the unrounded total of the preview, but not by a whole cent.
            for (size_t k = 0; k < printed.size(); ++k)
                EXPECT_NEAR(printed[k], totals[r][k], 0.005) << line;
        }
    }
}

TEST_F(ReportScreenTest, TheScreenStartsOnTodayShowsDisplayDatesAndStaysOpenAfterPrinting) {
    const std::string pdf = folders.file("sales.pdf");
    const std::string exports = folders.file("export") + "/";
    std::filesystem::create_directories(exports);
    ReportFilters filters;
    std::u16string startShown, endShown;
    bool openAfterPrint = false;
    int exported = 0;
    run([&] {
        ReportViewerDialog dialog;
        answer<ReportViewerDialog>([&](ReportViewerDialog& d) {
            // Read before anything is clicked, so the filters and both fields show the state in
            // which the screen opens.
            filters = d.getFilters();
            startShown = str(d.startField.getText());
            endShown = str(d.endField.getText());
            pick(d, u"Sales Report");
            clickOn(d, d.displayButton);
            answerPrintToFile(pdf);
            clickOn(d, d.printButton);
            // Runs only while the screen is still open.
            answer<ReportViewerDialog>([&](ReportViewerDialog& again) {
                // Set by the second handler alone. Had printing closed the screen, this would stay
                // false and exported would stay 0.
                openAfterPrint = true;
                answerBoxesInTurn({1, 0});
                // The display button is not clicked again, so the export has to work from what the
                // viewer still holds after printing.
                exported = again.reportArea.exportWorkbooks(qelString::fromUtf8(exports));
                clickOn(again, again.closeButton);
            });
        });
        dialog.showModal(&host);
    });
    EXPECT_EQ(filters.from, today);
    EXPECT_EQ(filters.to, today);
    EXPECT_EQ(startShown, str(formatDisplayDate(today)));
    EXPECT_EQ(endShown, str(formatDisplayDate(today)));
    // Guards the two checks above: if the display form equalled the stored one, they would pass
    // even with the raw date in the fields.
    EXPECT_NE(startShown, str(today)) << "not the stored form";
    EXPECT_TRUE(openAfterPrint);
    EXPECT_EQ(exported, 1) << "the printed report exports without being run again";
}

// The program's main window, the screens opened over it once it is open.
class ScriptFrame : public qelFrame {
public:
    ScriptFrame() {
        maximized = 0;
        setSize(1024, 700);
    }
    void windowOpened(WindowEvent*) override {
        // Posted instead of called, because the script blocks in a modal dialog and would
        // otherwise hold up the opening event it was started from.
        if (onOpened) Win32Dispatcher::get().postCall(onOpened);
    }
    std::function<void()> onOpened;
};

TEST_F(ReportScreenTest, PrintingKeepsTheReportScreenOverTheMainWindow) {
    ScriptFrame frame;
    // The application keeps a pointer to a local object, so it is set back to null before the
    // frame goes out of scope.
    getApplication().setMainWindow(&frame);
    const std::string pdf = folders.file("sales.pdf");
    // Neither 0 nor 1, so a handler that did not run cannot be mistaken for a disabled window.
    int frameEnabledDuring = -1, frameEnabledAfter = -1;
    frame.onOpened = [&] {
        ReportViewerDialog dialog;
        answer<ReportViewerDialog>([&](ReportViewerDialog& d) {
            frameEnabledDuring = frame.getPeer()->isEnabled();
            pick(d, u"Sales Report");
            clickOn(d, d.displayButton);
            answerPrintToFile(pdf);
            clickOn(d, d.printButton);
            answer<ReportViewerDialog>([&](ReportViewerDialog& again) {
                frameEnabledAfter = frame.getPeer()->isEnabled();
                clickOn(again, again.closeButton);
            });
        });
        dialog.showModal(&frame);
        // Posted once the report screen has closed. Closing the main window lets frame.run return,
        // and without it the test would not end.
        Win32Dispatcher::get().postMessage(frame.getPeer(), Win32Message::make(win32::WM_CLOSE));
    };
    frame.run();
    getApplication().setMainWindow(nullptr);
    EXPECT_EQ(frameEnabledDuring, 0) << "the report screen is modal over the main window";
    EXPECT_EQ(frameEnabledAfter, 0) << "the print dialog gave the main window the front and the input back";
    EXPECT_EQ(printTests::pdfPages(pdf), 1);
}

TEST_F(ReportScreenTest, TheIngredientsOfThePlannedProductsAreEstimatedFromTheQuantitiesTyped) {
    dashtest::ScopedEdition restaurant(u"QoRestaurant");
    // The one product given an ingredient. The mug and the tea from SetUp have none, so the grid
    // is expected to offer a single row.
    const qelString pizza = reporttest::makeProduct(u"PIZZA-1", 9, 3);
    ProductCosting flour;
    flour.ProductID = pizza;
    flour.Description = u"Flour";
    flour.MeasurementUnit = u"kg";
    flour.Quantity = 0.3;
    // This is the cost of the flour in one pizza, not of one kilogram: 2.5 pizzas cost 2.5 x 1.20
    // = 3.00.
    flour.Cost = 1.2;
    qelString message;
    ASSERT_TRUE(flour.save(message)) << ascii(message);
    int64_t offered = -1;
    std::u16string quantity, cost;
    run([&] {
        ReportViewerDialog dialog;
        answer<ReportViewerDialog>([&](ReportViewerDialog& d) {
            pick(d, u"Ingredients Estimation Report");
            // Has to be waiting before the display button is clicked, since that click opens the
            // grid asking for quantities.
            answerWhenOpen<GridInputDialog>([&](GridInputDialog& g) {
                offered = g.getRowCount();
                g.grid.setCellValue(0, u"Quantity", u"2.5");
                clickOn(g, g.okButton);
            });
            clickOn(d, d.displayButton);
            if (d.reportArea.getLineCount() == 1) {
                quantity = str(d.reportArea.getLineValue(0, u"Quantity"));
                cost = str(d.reportArea.getLineValue(0, u"Cost"));
            }
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    EXPECT_EQ(offered, 1) << "only the products that have ingredients";
    EXPECT_EQ(qelString(quantity.c_str()).toDouble(), 0.75) << "2.5 x 0.3 kg";
    EXPECT_EQ(qelString(cost.c_str()).toDouble(), 3.0) << "2.5 x 1.20";
}

TEST_F(ReportScreenTest, TheStaffReportsNeedTheirRightsAndTheScreenTheAdministrators) {
    // The administrator right stays on, so the refusal that follows comes from the missing labor
    // right alone.
    CurrentUserRights::get().EditLaborHours = 0;
    int lines = -1;
    run([&] {
        ReportViewerDialog dialog;
        answer<ReportViewerDialog>([&](ReportViewerDialog& d) {
            pick(d, u"Labor Report");
            answerBoxWhenOpen();
            clickOn(d, d.displayButton);
            lines = static_cast<int>(d.reportArea.getLineCount());
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Unauthorized");
    EXPECT_EQ(lines, 0);

    CurrentUserRights::get().IsAdministrator = 0;
    // The box of the first run is removed, so the count below speaks for the second run only.
    boxes.clear();
    run([&] {
        answerBoxWhenOpen();
        // Goes through the function that opens the screen. Only a message box is answered here and
        // no handler waits for the dialog, as none is expected to appear.
        openReportViewer(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Unauthorized") << "the screen does not open";
}

}  // namespace

// The cellphone shop's printed Revenue Report: every heading stands apart
// from its neighbours.
TEST_F(ReportScreenTest, TheRevenueReportsHeadingsStandApart) {
    // The edition belongs to the one App_Software instance shared by the whole program, so it is
    // set back to the rental edition once the report has been printed.
    App_Software::getInstance().setEdition(u"QoCellular");
    const std::string pdf = folders.file("revenue.pdf");
    run([&] {
        ReportViewerDialog dialog;
        answer<ReportViewerDialog>([&](ReportViewerDialog& d) {
            pick(d, u"Revenue Report");
            clickOn(d, d.displayButton);
            answerPrintToFile(pdf);
            clickOn(d, d.printButton);
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    App_Software::getInstance().setRentalEdition();
    const std::string printed = printTests::pdfText(pdf);
    printTests::savePdfPages(pdf, "reports-revenue-cellular");
    const std::string line = printTests::lineOf(printed, "Gross Sales");
    // The whole line is compared, spaces included. Headings that ran into each other would read
    // back as "Gross SalesGross Returns" and fail.
    EXPECT_EQ(line, "Gross Sales Gross Returns Refunds Change Given Expenses Received Payments SHOULD HAVE Airtime Payments")
        << printed;
}
