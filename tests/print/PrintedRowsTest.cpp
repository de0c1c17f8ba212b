// A report's printed rows, read back from the rendered page: a row whose
// cells have fonts of two sizes (the quantities in 9 points, the summed
// amounts in 10) keeps every line whole and all of them on one baseline.

#include "PrintTestSupport.h"
#include "print/qelLinePrinter.h"
#include "ui/core/qelFont.h"

using namespace printTests;

namespace {

const qelColor white(255, 255, 255);
const qelColor black(0, 0, 0);

class PrintedRowsTest : public PrintHostTest {
protected:
    void cell(qelLinePrinter& p, const char16_t* text, int weight, int alignment, int size, int bold = 0) {
        p.addCell(qelString(text), weight, alignment, 1, white, black, qelString(u"Arial"), size, bold, 0, 0, 0);
    }
};

TEST_F(PrintedRowsTest, CellsOfTwoFontSizesStandWholeOnOneBaseline) {
    const std::string path = outputPath("sales-rows.pdf");
    run([&] {
        qelLinePrinter printer;
        answerPrintToFile(path);
        ASSERT_TRUE(printer.open());
        printer.beginLine(0, 1, 0);
        cell(printer, u"Product", 1, 0, 10, 1);
        for (const char16_t* heading : {u"Qty", u"Sales"}) cell(printer, heading, 1, 2, 10, 1);
        printer.endLine();
        const struct {
            const char16_t* name;
            const char16_t* quantity;
            const char16_t* amount;
        } rows[] = {{u"Desk lamp, brass", u"9", u"449.10"}, {u"Bulb E27", u"12", u"13.20"}, {u"Shade", u"1", u"9.75"}};
        for (const auto& r : rows) {
            printer.beginLine(0, 0, 0);
            cell(printer, r.name, 1, 0, 9);
            cell(printer, r.quantity, 1, 2, 9);
            cell(printer, r.amount, 1, 2, defaultFontSize());
            printer.endLine();
        }
        printer.close();
    });
    savePdfPages(path, "print-sales-rows");
    expectFiguresWholeOnOneBaseline(path);
    const std::string text = pdfText(path);
    EXPECT_NE(text.find("Qty"), std::string::npos) << text;
    EXPECT_NE(text.find("Bulb E27"), std::string::npos) << text;
}

}  // namespace
