// The generic report: page heads, caption bands, rows over pages and page
// numbers, printed to PDF files through the print dialog and read back.

#include "PrintTestSupport.h"
#include "print/qelGenericReport.h"

using namespace printTests;

namespace {

// The tests set up a report with fill(), feed it numbered rows through printRows() and read the
// PDF back once run() has returned. No test opens the report itself: the first printRow() brings
// up the print dialog, so the answer to it has to be set before that call.
class GenericReportTest : public PrintHostTest {
protected:
    // Sets all three heads, the four left and four right lines and three columns weighted 2, 1, 1.
    // The last argument of addItem() is the alignment: 0 is left, 2 is right.
    void fill(qelGenericReport& report) {
        report.setHeader(qelString(u"12/26/2026"), qelString(u"Customer List"), qelString(u"Confidential"));
        for (int n = 1; n <= 4; ++n) {
            report.setLeftLine(n, qelString::fromUtf8("Left" + std::to_string(n)));
            report.setRightLine(n, qelString::fromUtf8("Right" + std::to_string(n)));
        }
        // 5 and 0 lie just past the two ends of the range 1 to 4. The flow test expects this text
        // on no page, so a line number out of range has to be dropped, not moved to a neighbouring
        // line.
        report.setLeftLine(5, qelString(u"Ignored"));
        report.setRightLine(0, qelString(u"Ignored"));
        report.addItem(qelString(u"Name"), 2, 0);
        report.addItem(qelString(u"City<br>Town"), 1, 0);
        report.addItem(qelString(u"Balance"), 1, 2);
    }
    // Cells are found by caption without regard to case, and a caption with a break is named in
    // full, "<br>" included. Row 7 becomes "Customer7", "Springfield" and "7.25".
    void printRows(qelGenericReport& report, int count) {
        for (int n = 1; n <= count; ++n) {
            report.setCell(qelString(u"name"), qelString::fromUtf8("Customer" + std::to_string(n)));
            report.setCell(qelString(u"CITY<br>TOWN"), qelString(u"Springfield"));
            report.setCell(qelString(u"Balance"), qelString::fromUtf8(std::to_string(n) + ".25"));
            // No column has this caption. The text has to vanish without disturbing the cells set
            // before it.
            report.setCell(qelString(u"Unknown"), qelString(u"Nowhere"));
            report.printRow();
        }
    }
};

TEST_F(GenericReportTest, RowsFlowOverNumberedPagesWithTheirHeads) {
    const std::string path = outputPath("customers.pdf");
    run([&] {
        qelGenericReport report;
        fill(report);
        answerPrintToFile(path);
        printRows(report, 250);
        // Read before clear(), while the report is still under way.
        EXPECT_GE(report.getPageNumber(), 2);
        report.clear();
    });
    // One dialog serves all 250 rows: later calls of printRow() have to go on with the document
    // the first one opened.
    EXPECT_EQ(dialogsShown, 1);
    const int pages = pdfPages(path);
    ASSERT_GE(pages, 2);
    // Runs on across the pages and is not reset at a page break, so a row lost or printed twice
    // there shows up as a wrong number.
    int next = 1;
    int rowsOnFirstPage = 0;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = pdfPageText(path, page);
        for (const char* part : {"12/26/2026", "Customer List", "Confidential", "Left1", "Left4", "Right1", "Right4"})
            EXPECT_EQ(countOf(text, part), 1) << part << " on page " << page;
        EXPECT_EQ(countOf(text, "Ignored"), 0);
        EXPECT_EQ(countOf(text, "Nowhere"), 0);
        // Captions on two lines: "City" directly over "Town".
        const std::vector<std::string> lines = linesOf(text);
        size_t city = 0;
        while (city < lines.size() && lines[city].find("City") == std::string::npos) ++city;
        // Stops the test if "City" was not found or stands on the last line, because the next
        // statement reads the line after it.
        ASSERT_LT(city + 1, lines.size()) << "page " << page;
        EXPECT_NE(lines[city + 1].find("Town"), std::string::npos) << "page " << page;
        int rows = 0;
        for (const std::string& line : lines) {
            int number = 0;
            // The leading blank in the pattern skips any indent. Heads and captions give no number
            // and are passed over; even "Customer List" would match the word but fail at the
            // number.
            if (std::sscanf(line.c_str(), " Customer%d", &number) != 1) continue;
            EXPECT_EQ(number, next) << "page " << page;
            EXPECT_NE(line.find("Springfield"), std::string::npos);
            EXPECT_NE(line.find(std::to_string(number) + ".25"), std::string::npos);
            ++next;
            ++rows;
        }
        if (page == 1) rowsOnFirstPage = rows;
        // The last page may hold fewer rows, so only the pages before it have to be as full as the
        // first.
        if (page < pages) {
            EXPECT_EQ(rows, rowsOnFirstPage) << "page " << page;
        }
        // The page number stands alone on the last line of the page.
        std::string last;
        // Form feeds count as blank here, since pdftotext ends a page with one and it would
        // otherwise pass for the last line.
        for (const std::string& line : lines)
            if (line.find_first_not_of(" \f") != std::string::npos) last = line;
        int shown = 0;
        EXPECT_EQ(std::sscanf(last.c_str(), " %d", &shown), 1) << last;
        EXPECT_EQ(shown, page);
    }
    // One past the last row: 250 rows were seen, in order and without a gap.
    EXPECT_EQ(next, 251);
}

// The second row sets only its name. If the balance of the first row were kept, "99.00" would be
// printed twice.
TEST_F(GenericReportTest, CellsAreClearedAfterEachRow) {
    const std::string path = outputPath("cleared.pdf");
    run([&] {
        qelGenericReport report;
        fill(report);
        answerPrintToFile(path);
        report.setCell(qelString(u"Name"), qelString(u"Alpha"));
        report.setCell(qelString(u"Balance"), qelString(u"99.00"));
        report.printRow();
        report.setCell(qelString(u"Name"), qelString(u"Beta"));
        report.printRow();
        report.endReport();
    });
    const std::string text = pdfText(path);
    EXPECT_EQ(countOf(text, "99.00"), 1);
    EXPECT_EQ(countOf(text, "Beta"), 1);
}

// The weights 2, 1, 1 add up to 4, so the columns get 4590 * 2 / 4 = 2295 and twice 4590 / 4 =
// 1147, the half dot being cut off. "Narrow" gets no text but still takes its share.
TEST_F(GenericReportTest, ColumnsShareThePageWidthAndAlign) {
    const std::string path = outputPath("widths.pdf");
    run([&] {
        qelGenericReport report;
        report.addItem(qelString(u"Wide"), 2, 0);
        report.addItem(qelString(u"Narrow"), 1, 4);
        report.addItem(qelString(u"Amount"), 1, 2);
        answerPrintToFile(path);
        report.setCell(qelString(u"Wide"), qelString(u"LEFTTEXT"));
        report.setCell(qelString(u"Amount"), qelString(u"RIGHTTEXT"));
        report.printRow();
        // Looked up after a row was printed and before the report ends, because the numbers below
        // depend on the page of the opened printer.
        const auto& columns = report.getColumns();
        ASSERT_EQ(columns.size(), 3u);
        // A page rectangle 4590 wide at the default margins of 5 percent.
        EXPECT_EQ(columns[0].x, 255);
        // right is the last dot inside the column, hence the + 1 for the width.
        EXPECT_EQ(columns[0].right - columns[0].x + 1, 2295);
        EXPECT_EQ(columns[1].right - columns[1].x + 1, 1147);
        EXPECT_EQ(columns[2].right - columns[2].x + 1, 1147);
        EXPECT_EQ(columns[2].x, 255 + 2295 + 1147);
        report.endReport();
    });
    const auto left = wordBoxes(path, "LEFTTEXT");
    const auto right = wordBoxes(path, "RIGHTTEXT");
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    // Dots at 600 per inch become points at 72 per inch: 255 dots are 30.6 points, and the right
    // edge at 4844 dots is 581.28 points.
    EXPECT_NEAR(left[0].xMin, 255 * 72.0 / 600, 1.5);
    EXPECT_NEAR(right[0].xMax, (255 + 2295 + 1147 + 1147) * 72.0 / 600, 1.5);
}

// An empty piece between two breaks takes no line, so "Second" follows directly under "First". A
// fourth line is dropped.
TEST_F(GenericReportTest, CaptionsKeepAtMostThreeLines) {
    const std::string path = outputPath("captions.pdf");
    run([&] {
        qelGenericReport report;
        report.addItem(qelString(u"First<br><br>Second"), 1, 0);
        report.addItem(qelString(u"One<br>Two<br>Three<br>Four"), 1, 0);
        answerPrintToFile(path);
        // The cell is named by the caption as it was given to addItem(), not by the lines it is
        // split into.
        report.setCell(qelString(u"First<br><br>Second"), qelString(u"x"));
        report.printRow();
        report.endReport();
    });
    const std::vector<std::string> lines = linesOf(pdfText(path));
    size_t first = 0;
    while (first < lines.size() && lines[first].find("First") == std::string::npos) ++first;
    ASSERT_LT(first + 2, lines.size());
    EXPECT_NE(lines[first].find("One"), std::string::npos);
    EXPECT_NE(lines[first + 1].find("Second"), std::string::npos);
    EXPECT_NE(lines[first + 1].find("Two"), std::string::npos);
    EXPECT_NE(lines[first + 2].find("Three"), std::string::npos);
    EXPECT_EQ(countOf(pdfText(path), "Four"), 0);
}

TEST_F(GenericReportTest, CancelledDialogEndsTheReportAndNoRowsOpenNothing) {
    run([&] {
        qelGenericReport empty;
        empty.addItem(qelString(u"Name"), 1, 0);
        // A report with columns but no printed row has to end without asking for a printer.
        empty.clear();
        EXPECT_EQ(dialogsShown, 0);

        qelGenericReport report;
        fill(report);
        answerPrintCancel();
        // The first row meets the cancelled dialog. The other 39 have to be swallowed without
        // asking again, which the single dialog counted below confirms.
        printRows(report, 40);
        report.endReport();
    });
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(scratchFilesStartingWith("print-"), 0);
}

}  // namespace
