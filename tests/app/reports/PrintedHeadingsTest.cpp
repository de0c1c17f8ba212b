// The gas station's list reports on paper, read back with pdftotext as a
// reader of the page does: each column's heading stands apart from its
// neighbours, also a heading wider than its column.

#include <sstream>

#include "app/reports/ListReports.h"
#include "print/qelReportViewer.h"
#include "records/GasStationStoreSale.h"
#include "tests/app/payments/PaymentsTestSupport.h"
#include "tests/print/PrintTestSupport.h"

using namespace paymentstest;

namespace {

class PrintedHeadingsTest : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        host.setSize(900, 600);
        addRow(viewer.getToolBar(), 44, 860);
        addRow(viewer, 480, 860);
    }
    // The report printed to a PDF; the text of its first page's lines.
    std::vector<std::string> printed(const std::string& name) {
        const std::string pdf = folders.file(name);
        run([&] {
            qelString error;
            ASSERT_TRUE(viewer.showPreview(error)) << ascii(error);
            answerPrintToFile(pdf);
            viewer.print();
        });
        printTests::savePdfPages(pdf, "report-" + name.substr(0, name.find('.')));
        return printTests::linesOf(printTests::pdfText(pdf));
    }
    // The texts of a line that stand apart: runs of two or more blanks
    // between them, as the page's columns are read.
    static std::vector<std::string> apart(const std::string& line) {
        std::vector<std::string> cells;
        std::string cell;
        int blanks = 0;
        for (char c : line + "  ") {
            if (c == ' ') {
                if (++blanks == 2 && !cell.empty()) cells.push_back(cell), cell.clear();
                continue;
            }
            if (blanks == 1 && !cell.empty()) cell += ' ';
            blanks = 0;
            cell += c;
        }
        return cells;
    }

    qelReportViewer viewer;
};

TEST_F(PrintedHeadingsTest, ThePriceAdjustmentsHeadingsStandApart) {
    GasStationStoreSale sale;
    sale.EntryDate = sale.EventDate = u"20240305";
    sale.EventTime = u"101500";
    sale.TransactionID = u"2002";
    sale.POSCode = u"0491000102";
    sale.Description = u"Wiper Fluid";
    sale.RegularPrice = 5.49;
    sale.SalePrice = 4.99;
    sale.Quantity = 2;
    sale.Amount = 9.98;
    sale.AdjustmentAmount = -1.0;
    qelString message;
    int existing = 0;
    ASSERT_TRUE(sale.save(message, existing)) << ascii(message);
    buildPriceAdjustmentsReport(viewer, u"20240301", u"20240331");
    std::vector<std::string> headings, row;
    for (const std::string& line : printed("price-adjustments.pdf")) {
        if (line.find("PRODUCT") != std::string::npos) headings = apart(line);
        if (line.find("Wiper Fluid") != std::string::npos) row = apart(line);
    }
    // The widest heading is drawn smaller, to fit its column.
    EXPECT_EQ(headings, (std::vector<std::string>{"PRODUCT", "QTY", "REGULAR PRICE", "SALE PRICE",
                                                  "ADJUSTMENT AMOUNT"}));
    EXPECT_EQ(row, (std::vector<std::string>{"Wiper Fluid", "2.00", "10.98", "9.98", "-1.00"}));
}

}  // namespace
