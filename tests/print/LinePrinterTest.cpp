// The line printer: rows of cells flowing over pages with their header and
// footer rows, printed to PDF files and read back with poppler; the shared row
// routines drawn on an off-screen drawable.

#include "PrintTestSupport.h"
#include "print/ReportRowDrawing.h"
#include "print/qelLinePrinter.h"
#include "ui/core/win32/Win32Graphic.h"

using namespace printTests;

namespace {

const qelColor white(255, 255, 255);
const qelColor black(0, 0, 0);

// Turns printer dots at 600 per inch into the points of a PDF page: 255 dots are 30.6 points.
double points(int dots) { return dots * 72.0 / 600.0; }

// The tests drive the printer in its working order: header and footer rows first, then open(),
// then body rows between beginLine() and endLine(). The result is read back after run() has
// returned.
class LinePrinterTest : public PrintHostTest {
protected:
    // Adds a black on white Arial cell to the line begun last. Display type 1 shows the text as it
    // is; alignment is 0 for left, 2 for right and 4 for centred.
    void cell(qelLinePrinter& p, const char16_t* text, int weight, int alignment, int displayType = 1, int size = 10) {
        p.addCell(qelString(text), weight, alignment, displayType, white, black, qelString(u"Arial"), size, 0, 0, 0, 0);
    }
};

TEST_F(LinePrinterTest, RowsFlowOverPagesUnderHeadersAndAboveFooters) {
    const std::string path = outputPath("flow.pdf");
    run([&] {
        qelLinePrinter printer;
        // Header and footer rows are set up before open(), so that the first page has them too. A
        // cell joins the row added just before it, so the two footer cells below end up in two
        // rows, FooterB under FooterA.
        printer.addPageHeaderRow(0, 1, 0);
        printer.addPageHeaderCell(qelString(u"Daily sales"), 1, 4, 1, white, black, qelString(u"Arial"), 14, 1, 0, 0, 0);
        printer.addPageFooterRow(0, 0, 0);
        printer.addPageFooterCell(qelString(u"FooterA"), 1, 0, 1, white, black, qelString(u"Arial"), 9, 0, 0, 0, 0);
        printer.addPageFooterRow(0, 0, 0);
        printer.addPageFooterCell(qelString(u"FooterB"), 1, 0, 1, white, black, qelString(u"Arial"), 9, 0, 0, 0, 0);
        answerPrintToFile(path);
        ASSERT_TRUE(printer.open());
        for (int n = 1; n <= 150; ++n) {
            printer.beginLine(0, 0, 0);
            const qelString number = qelString::fromInt(n);
            // The joined string is a temporary that lives to the end of this statement. That
            // covers the call of cell(), but the pointer must not be kept for later.
            cell(printer, (u"Line" + number).cStr(), 1, 0);
            // Display type 18 adds two decimals, so the last line shows "150.00", which is looked
            // for at the end.
            cell(printer, number.cStr(), 1, 2, 18);
            printer.endLine();
        }
        // The last page is only partly filled when the rows run out, yet it is held to the same
        // header and footers as the others below.
        printer.close();
    });
    const int pages = pdfPages(path);
    ASSERT_GE(pages, 2);
    int nextLine = 1;
    for (int page = 1; page <= pages; ++page) {
        const std::vector<std::string> lines = linesOf(pdfPageText(path, page));
        // Holds the first word of each line that is not blank. The amounts at the right end of the
        // rows are not seen here.
        std::vector<std::string> words;
        for (const std::string& line : lines) {
            // The pattern reads at most 63 characters, which leaves room for the closing zero. A
            // blank line gives no word and is left out.
            char first[64] = {0};
            if (std::sscanf(line.c_str(), " %63s", first) == 1) words.push_back(first);
        }
        // A header, one body row and two footers are the least a page can hold. The check also
        // keeps the fixed positions used below inside the list.
        ASSERT_GE(words.size(), 4u) << "page " << page;
        EXPECT_EQ(words.front(), "Daily") << "page " << page;
        // The first body row of each page follows the header directly.
        EXPECT_EQ(words[1], "Line" + std::to_string(nextLine)) << "page " << page;
        EXPECT_EQ(words[words.size() - 2], "FooterA") << "page " << page;
        EXPECT_EQ(words.back(), "FooterB") << "page " << page;
        // Starts after the header and stops before the two footers. Adding 2 on the left, instead
        // of subtracting it from the unsigned size, cannot wrap round. With four words only index
        // 1 is visited.
        for (size_t i = 1; i + 2 < words.size(); ++i) {
            EXPECT_EQ(words[i], "Line" + std::to_string(nextLine)) << "page " << page;
            ++nextLine;
        }
    }
    // The count runs across page breaks, so 151 means that all 150 rows came out once and in
    // order.
    EXPECT_EQ(nextLine, 151);
    EXPECT_NE(pdfText(path).find("150.00"), std::string::npos);
}

TEST_F(LinePrinterTest, CellsTakeTheirShareOfTheRowWidth) {
    const std::string path = outputPath("columns.pdf");
    run([&] {
        qelLinePrinter printer;
        answerPrintToFile(path);
        ASSERT_TRUE(printer.open());
        // Letter paper is 5100 x 6600 dots at this resolution. 5 percent is 255 and 330 dots,
        // taken off on both sides: 5100 - 510 = 4590 and 6600 - 660 = 5940.
        qelRect area;
        ASSERT_TRUE(printer.getPageArea(area));
        // Letter at 600 dots per inch without hardware margins, less 5 percent.
        EXPECT_EQ(area.x, 255);
        EXPECT_EQ(area.y, 330);
        EXPECT_EQ(area.width, 4590);
        EXPECT_EQ(area.height, 5940);
        // Weights 1 and 3 split the width into quarters, so the second cell starts 4590 / 4 = 1147
        // dots after the left margin, at 1402.
        printer.beginLine(0, 0, 0);
        cell(printer, u"FIRSTCELL", 1, 0);
        cell(printer, u"SECONDCELL", 3, 0);
        printer.endLine();
        // Three equal weights give 1530 dots each. The right-aligned texts have to end at the edge
        // of their own cell and the centred one has its middle at 255 + 1530 + 765 = 2550.
        printer.beginLine(0, 0, 0);
        cell(printer, u"RIGHTONE", 1, 2);
        cell(printer, u"MIDDLE", 1, 4);
        cell(printer, u"RIGHTTWO", 1, 2);
        // There is no close() here: the printer goes out of scope with the lambda, and the file
        // has to be complete after that.
        printer.endLine();
    });
    const auto first = wordBoxes(path, "FIRSTCELL");
    const auto second = wordBoxes(path, "SECONDCELL");
    const auto rightOne = wordBoxes(path, "RIGHTONE");
    const auto middle = wordBoxes(path, "MIDDLE");
    const auto rightTwo = wordBoxes(path, "RIGHTTWO");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(rightOne.size(), 1u);
    ASSERT_EQ(middle.size(), 1u);
    ASSERT_EQ(rightTwo.size(), 1u);
    EXPECT_NEAR(first[0].xMin, points(255), 1.5);
    EXPECT_NEAR(second[0].xMin, points(255 + 4590 / 4), 1.5);
    EXPECT_NEAR(rightOne[0].xMax, points(255 + 1530), 1.5);
    EXPECT_NEAR((middle[0].xMin + middle[0].xMax) / 2, points(255 + 1530 + 765), 1.5);
    EXPECT_NEAR(rightTwo[0].xMax, points(255 + 4590), 1.5);
    EXPECT_NEAR(first[0].yMin, points(330), 4.0);
    // The second row stands under the first. One point of overlap is allowed, as the word boxes of
    // neighbouring rows may touch.
    EXPECT_GT(rightOne[0].yMin, first[0].yMax - 1.0);
}

TEST_F(LinePrinterTest, DisplayTypesFormatTheText) {
    const std::string path = outputPath("types.pdf");
    struct Case {
        const char16_t* text;
        int type;
        std::string shown;
    };
    // Types 18 and 6 both show two decimals here, 16 groups ten digits as a phone number, and 15
    // puts one asterisk for each of the six characters. The ampersand under type 1 has to come out
    // as a plain character.
    const std::vector<Case> cases = {
        {u"12.5", 18, "12.50"}, {u"7", 18, "7.00"}, {u"3.14159", 6, "3.14"},
        {u"5551234567", 16, "(555) 123-4567"}, {u"secret", 15, "******"}, {u"A & B", 1, "&"},
    };
    run([&] {
        qelLinePrinter printer;
        answerPrintToFile(path);
        ASSERT_TRUE(printer.open());
        for (const Case& c : cases) {
            printer.beginLine(0, 0, 0);
            cell(printer, c.text, 1, 0, c.type);
            printer.endLine();
        }
    });
    const std::vector<std::string> lines = linesOf(pdfText(path));
    // Each case is printed as a row of its own, so case i is expected on line i of the text.
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_LT(i, lines.size());
        EXPECT_NE(lines[i].find(cases[i].shown), std::string::npos) << lines[i];
    }
}

// A row that fits on no page must still be printed. Moving it to a new page gains nothing, so it
// has to be drawn there regardless, or the printer would turn pages without end. Three rows give
// exactly three pages, which also rules out an empty page before the first one.
TEST_F(LinePrinterTest, RowTallerThanThePageTakesOnePageEach) {
    const std::string path = outputPath("tall.pdf");
    run([&] {
        qelLinePrinter printer;
        // Two header rows leave less room than one body row needs.
        for (const char16_t* head : {u"Head1", u"Head2"}) {
            printer.addPageHeaderRow(0, 0, 0);
            printer.addPageHeaderCell(qelString(head), 1, 0, 1, white, black, qelString(u"Arial"), 230, 0, 0, 0, 0);
        }
        answerPrintToFile(path);
        ASSERT_TRUE(printer.open());
        for (const char16_t* word : {u"Huge1", u"Huge2", u"Huge3"}) {
            printer.beginLine(1, 0, 0);
            cell(printer, word, 1, 0, 1, 230);
            printer.endLine();
        }
    });
    EXPECT_EQ(pdfPages(path), 3);
}

// After a refused open() the caller may go through the whole sequence: the row is lost quietly,
// there is no page area, and close() still reports success because nothing was left to finish.
TEST_F(LinePrinterTest, CancelledDialogPrintsNothing) {
    run([&] {
        qelLinePrinter printer;
        answerPrintCancel();
        EXPECT_FALSE(printer.open());
        qelRect area;
        EXPECT_FALSE(printer.getPageArea(area));
        printer.beginLine(0, 0, 0);
        cell(printer, u"lost", 1, 0);
        printer.endLine();
        EXPECT_TRUE(printer.close());
    });
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(scratchFilesStartingWith("print-"), 0);
}

TEST_F(LinePrinterTest, PlainTextIsWrappedToThePage) {
    const std::string path = outputPath("note.pdf");
    std::u16string words;
    // Makes 60 words from "worda" to "wordz", starting again at a after 26. They share the part
    // "word", which is counted below.
    for (int i = 0; i < 60; ++i) words += u"word" + std::u16string(1, char16_t(u'a' + i % 26)) + u" ";
    run([&] {
        // An empty text returns before the dialog. This runs first, so that the dialog count is
        // still zero when it is checked.
        printPlainText(qelString(), 1);
        EXPECT_EQ(dialogsShown, 0);
        answerPrintToFile(path);
        printPlainText(qelString(u"First line\r\n") + qelString(words), 1);
    });
    EXPECT_EQ(dialogsShown, 1);
    const std::vector<std::string> lines = linesOf(pdfText(path));
    // "First line" ends at its own line break, so at least two more lines mean that the long rest
    // was wrapped.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("First line"), std::string::npos);
    // A word lost at a line end or broken within "word" would lower this count.
    EXPECT_EQ(countOf(pdfText(path), "word"), 60);
}

// The row routines on a screen-sized off-screen drawable.
class ReportRowDrawingTest : public ::testing::Test {
protected:
    // The member initialisers have already created the memory context by the time SetUp() runs, so
    // it can be attached here.
    void SetUp() override { g.getPlatformGraphic().attachDC(dc); }
    void TearDown() override {
        // The order matters: g works on the memory context, so its buffer is released while that
        // context still exists.
        g.releaseBuffer();
        Win32Graphic::releaseDC(dc);
    }
    // The text is left empty so that the pixels show only the background; the font size still sets
    // the height of the cell.
    static ReportCell cellOf(int weight, qelColor background, int size = 10) {
        return ReportCell::make(qelString(), weight, 0, 1, background, black, qelString(u"Arial"), size, 0, 0, 0, 0);
    }
    // 1200 pixels are wider than the rows of 1000 drawn below, which leaves space to see whether a
    // row runs past its end.
    Win32DeviceContext* dc = Win32Graphic::createMemoryDC(1200, 200);
    qelGraphics g;
};

TEST_F(ReportRowDrawingTest, CellsGetTheirWeightOfTheWidth) {
    struct Case {
        std::vector<int> weights;
        std::vector<int> widths;
    };
    // Shares of 1000 are cut to whole pixels: weights 1 and 3 give 250 and 750, while three equal
    // weights give 333 each, 999 in all.
    const std::vector<Case> cases = {{{1, 3}, {250, 750}}, {{1, 1, 1}, {333, 333, 333}}, {{2, 1, 1}, {500, 250, 250}}};
    const qelColor colours[] = {qelColor(200, 0, 0), qelColor(0, 200, 0), qelColor(0, 0, 200)};
    for (const Case& c : cases) {
        // The surface is shared by the cases. Without this fill, the colour left at x 1099 by the
        // first case would still be there when the second case expects white.
        g.fillRectWithColor(qelRect(0, 0, 1200, 200), white);
        std::vector<ReportCell> cells;
        for (size_t i = 0; i < c.weights.size(); ++i) cells.push_back(cellOf(c.weights[i], colours[i]));
        int height = 0;
        ReportRow row;
        // The top, 10, comes before the left edge, 100. The pixels are therefore read at y 12,
        // just inside the row.
        ASSERT_TRUE(drawReportRow(&g, 10, 100, 1000, row, cells, height));
        int left = 100;
        for (size_t i = 0; i < c.widths.size(); ++i) {
            EXPECT_EQ(basicWidgets::rgb(g.getPixel(left, 12)), basicWidgets::rgb(colours[i])) << i;
            // Fills leave their right edge out.
            EXPECT_EQ(basicWidgets::rgb(g.getPixel(left + c.widths[i] - 2, 12)), basicWidgets::rgb(colours[i])) << i;
            left += c.widths[i];
        }
        // Weights 1, 1, 1 leave the last unit of the width unused.
        EXPECT_EQ(basicWidgets::rgb(g.getPixel(left, 12)), "255,255,255");
    }
}

TEST_F(ReportRowDrawingTest, RowIsAsTallAsItsTallestFont) {
    std::vector<ReportCell> cells = {cellOf(1, qelColor(200, 0, 0), 10), cellOf(1, qelColor(0, 200, 0), 14)};
    // getLineHeight() measures the font set last, so each height is taken right after its
    // setFont().
    g.setFont(qelString(u"Arial"), 14, 0, 0, 0);
    const int tall = g.getLineHeight(qelString());
    g.setFont(qelString(u"Arial"), 10, 0, 0, 0);
    const int small = g.getLineHeight(qelString());
    // If both fonts were equally tall, the checks below could not tell the tallest font from the
    // first one.
    ASSERT_GT(tall, small);
    EXPECT_EQ(measureReportRow(&g, cells), tall);
    g.fillRectWithColor(qelRect(0, 0, 1200, 200), white);
    int height = 0;
    ReportRow row;
    drawReportRow(&g, 0, 0, 1000, row, cells, height);
    EXPECT_EQ(height, tall);
    // Both cells fill the row's height (the smaller font's text stands at
    // its bottom, on the row's one baseline), and nothing below it.
    EXPECT_EQ(basicWidgets::rgb(g.getPixel(10, small - 2)), "200,0,0");
    EXPECT_EQ(basicWidgets::rgb(g.getPixel(10, tall - 2)), "200,0,0");
    EXPECT_EQ(basicWidgets::rgb(g.getPixel(10, tall + 1)), "255,255,255");
    // The row is split at 500, so 510 lies in the second cell.
    EXPECT_EQ(basicWidgets::rgb(g.getPixel(510, tall - 2)), "0,200,0");

    g.setFont(qelString(u"Arial"), 9, 0, 0, 0);
    const int empty = g.getLineHeight(qelString());
    // With no cell to take a font from, the height falls back to that of a 9 point Arial line.
    EXPECT_EQ(measureReportRow(&g, {}), empty);
    // A row without cells draws only its decoration.
    g.fillRectWithColor(qelRect(0, 0, 1200, 200), white);
    // The second flag asks for the line under the row. It is grey and lies at the row's lower
    // edge, 20 + empty, while the middle of the row stays white.
    row.setFlags(0, 1, 0);
    drawReportRow(&g, 20, 0, 1000, row, {}, height);
    EXPECT_EQ(height, empty);
    EXPECT_EQ(basicWidgets::rgb(g.getPixel(500, 20 + empty)), "158,158,158");
    EXPECT_EQ(basicWidgets::rgb(g.getPixel(500, 20 + empty / 2)), "255,255,255");
}

}  // namespace
