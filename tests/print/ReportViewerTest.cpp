// The report viewer driven through its window: lines committed or fed by a
// query on SQLite and MariaDB, painted page by page, paged by keys, wheel and
// tool bar, printed to PDF and exported.

#include <fstream>

#include "PrintTestSupport.h"
#include "print/qelReportViewer.h"
#include "tests/db/DbTestSupport.h"

using namespace printTests;

namespace {

// Builds a report in the viewer, shows its preview, and then pages, prints or exports it. Columns
// are declared first; lines then come either from values set and committed one by one or from a
// query that showPreview runs. Printing and exporting are refused until a preview was shown. What
// the user would click in dialogs and boxes is queued beforehand, and the results are read from
// the viewer, the recorded boxes and the files on disk.
const qelColor white(255, 255, 255);
const qelColor black(0, 0, 0);
const qelColor navy(0, 64, 96);

class ReportViewerTest : public PrintHostTest {
protected:
    void SetUp() override {
        PrintHostTest::SetUp();
        // The window is enlarged before the rows are added, so that the tool bar and the viewer
        // both find room and the buttons can be clicked.
        host.setSize(900, 600);
        addRow(viewer.getToolBar(), 44, 860);
        addRow(viewer, 480, 860);
    }
    // Title and caption rows, columns Number, Customer (default "Walk-in")
    // and Amount (totalled).
    void buildReport() {
        // Drops the previous report with its lines, which lets one test build a second report in
        // the same viewer.
        viewer.reset();
        viewer.addHeaderRow(0, 1, 0);
        viewer.addHeaderCell(qelString(u"Sales by customer"), 1, 4, 1, white, navy, qelString(u"Arial"), 14, 1, 0, 0,
                             0);
        viewer.addHeaderRow(1, 0, 0);
        // The first letter picks the two numbers after the caption: 1 and 0 for No., 3 and 0 for
        // Customer, 1 and 2 for Amount. They are the same as for the column cells below, so
        // captions and values line up.
        for (const char16_t* caption : {u"No.", u"Customer", u"Amount"})
            viewer.addHeaderCell(qelString(caption), caption[0] == u'C' ? 3 : 1, caption[0] == u'A' ? 2 : 0, 1,
                                 qelColor(220, 230, 240), black, qelString(u"Arial"), 10, 1, 0, 0, 0);
        viewer.setColumnRowFlags(0, 1, 0);
        viewer.addColumnHeaderCell(qelString(u"Number"), 1, 0, 1, white, black, qelString(u"Arial"), 10, 0, 0, 0, 0,
                                   0);
        viewer.addColumnHeaderCell(qelString(u"Customer"), 3, 0, 1, white, black, qelString(u"Arial"), 10, 0, 0, 0,
                                   0, 0);
        // Only this column passes 1 as the last argument, and only this one is totalled.
        viewer.addColumnHeaderCell(qelString(u"Amount"), 1, 2, 18, white, black, qelString(u"Arial"), 10, 0, 0, 0, 0,
                                   1);
        // The key is written in small letters on purpose: keys match their column in any letter
        // case.
        viewer.setDefaultValue(qelString(u"customer"), qelString(u"Walk-in"));
    }
    void commitLines(int count) {
        for (int n = 1; n <= count; ++n) {
            viewer.clearLineValues();
            viewer.setLineValue(qelString(u"Number"), qelString::fromInt(n));
            viewer.setLineValue(qelString(u"CUSTOMER"), n % 5 == 0 ? qelString() : qelString::fromUtf8("Customer " + std::to_string(n)));
            // Amounts are 1.5, 2.5 and so on, so n lines add up to n(n+1)/2 + n/2; for 10 lines
            // that is 55 + 5 = 60.
            viewer.setLineValue(qelString(u"Amount"), qelString::fromUtf8(std::to_string(n) + ".5"));
            // A failure leaves only this function; the calling test goes on.
            ASSERT_TRUE(viewer.commitLine());
        }
    }
    // For tests that need only the outcome; the error text is dropped.
    bool preview() {
        qelString error;
        return viewer.showPreview(error);
    }
    // Keys go to the window with the focus, so a test clicks the viewer before it sends any.
    void focusViewer() { clickCenter(viewer); }
    void wheelOn(int delta) {
        qelPoint at(centerX(viewer), centerY(viewer));
        // Wheel messages carry screen coordinates, unlike mouse clicks, which are relative to the
        // window.
        host.clientToScreen(&at);
        deliver(Win32Message::wheel(at.x, at.y, delta));
    }
    // A click on the tool bar's button of the command.
    void toolBar(int command) {
        const qelToolBar& bar = viewer.getToolBar();
        for (int i = 0; i < bar.getEntryCount(); ++i) {
            if (bar.entryAt(i).commandId != command) continue;
            const qelRect r = bar.entryAt(i).buttonRect;
            // A button without width is not on the screen, and a click at its place would hit
            // something else.
            ASSERT_GT(r.width, 0) << "the button of command " << command << " is not shown";
            click(r.x + r.width / 2, r.y + r.height / 2);
            return;
        }
        FAIL() << "no button for command " << command;
    }

    qelReportViewer viewer;
};

TEST_F(ReportViewerTest, PagesFollowKeysWheelAndToolBar) {
    run([&] {
        buildReport();
        commitLines(100);
        ASSERT_TRUE(preview());
        focusViewer();
        // The number of lines on a page depends on the window and the fonts, so the steps are
        // reckoned from it. The two checks below make sure that there is something to scroll.
        const int64_t page = viewer.getLinesPerPage();
        ASSERT_GT(page, 5);
        ASSERT_LT(page, 100);
        EXPECT_EQ(viewer.getFirstLine(), 0);
        EXPECT_EQ(viewer.getLastLine(), page - 1);
        struct Step {
            const char* what;
            std::function<void()> act;
            int64_t first;
        };
        const std::vector<Step> steps = {
            {"up at the top", [&] { key(win32::VK_UP); }, 0},
            {"down", [&] { key(win32::VK_DOWN); }, 1},
            {"down", [&] { key(win32::VK_DOWN); }, 2},
            {"up", [&] { key(win32::VK_UP); }, 1},
            {"page down", [&] { key(win32::VK_NEXT); }, page + 1},
            {"page up", [&] { key(win32::VK_PRIOR); }, 1},
            {"end", [&] { key(win32::VK_END); }, 100 - page},
            {"page down on the last page", [&] { key(win32::VK_NEXT); }, 100 - page},
            {"down on the last page", [&] { key(win32::VK_DOWN); }, 100 - page},
            {"home", [&] { key(win32::VK_HOME); }, 0},
            {"wheel towards the user", [&] { wheelOn(-120); }, 1},
            {"wheel away", [&] { wheelOn(120); }, 0},
            {"tool bar next page", [&] { toolBar(qelReportViewer::nextPageCommand); }, page},
            {"tool bar last page", [&] { toolBar(qelReportViewer::lastPageCommand); }, 100 - page},
            {"tool bar previous page", [&] { toolBar(qelReportViewer::previousPageCommand); }, 100 - 2 * page},
            {"tool bar first page", [&] { toolBar(qelReportViewer::firstPageCommand); }, 0},
        };
        for (const Step& s : steps) {
            s.act();
            EXPECT_EQ(viewer.getFirstLine(), s.first) << s.what;
            // Lines count from 0, so the last visible one is first + page - 1, and never more than
            // 99.
            EXPECT_EQ(viewer.getLastLine(), std::min<int64_t>(s.first + page, 100) - 1) << s.what;
        }
        key(win32::VK_END);
        saveScreenshot("report-viewer");
    });
}

TEST_F(ReportViewerTest, LinesKeepTheirValuesDefaultsAndTotals) {
    run([&] {
        buildReport();
        commitLines(10);
        // A value that looks like markup, a total that is no number.
        viewer.clearLineValues();
        // The text contains tags named like the report's own columns. It must come back unchanged
        // and must not put a 9 into Amount.
        viewer.setLineValue(qelString(u"Customer"), qelString(u"A<b>&</Customer><Amount>9</Amount>"));
        viewer.setLineValue(qelString(u"Amount"), qelString(u"n/a"));
        ASSERT_TRUE(viewer.commitLine());
        ASSERT_TRUE(preview());
    });
    ASSERT_EQ(viewer.getLineCount(), 11);
    EXPECT_EQ(viewer.getLineValue(0, qelString(u"Customer")), u"Customer 1");
    // Index 4 is the fifth line, whose customer was left empty.
    EXPECT_EQ(viewer.getLineValue(4, qelString(u"customer")), u"Walk-in");
    EXPECT_EQ(viewer.getLineValue(10, qelString(u"Customer")), u"A<b>&</Customer><Amount>9</Amount>");
    EXPECT_EQ(viewer.getLineValue(10, qelString(u"Amount")), u"n/a");
    EXPECT_EQ(viewer.getLineValue(10, qelString(u"Number")), u"");
    EXPECT_EQ(viewer.getLineValue(11, qelString(u"Number")), u"");
    // 1.5 + 2.5 + ... + 10.5, and nothing for the text.
    EXPECT_DOUBLE_EQ(viewer.getColumns()[2].total, 60.0);
    // Number holds 1 to 10 as well, but no total was asked for.
    EXPECT_DOUBLE_EQ(viewer.getColumns()[0].total, 0.0);
}

TEST_F(ReportViewerTest, ColumnsWhoseKeysEndAlikeKeepTheirOwnValues) {
    run([&] {
        viewer.reset();
        // One key is the tail of the other, so a lookup that compared only the end of a key would
        // take 100 for Amount.
        for (const char16_t* k : {u"TotalAmount", u"Amount"})
            viewer.addColumnHeaderCell(qelString(k), 1, 0, 1, white, black, qelString(u"Arial"), 10, 0, 0, 0, 0, 0);
        viewer.setLineValue(qelString(u"TotalAmount"), qelString(u"100"));
        viewer.setLineValue(qelString(u"Amount"), qelString(u"7"));
        viewer.commitLine();
        ASSERT_TRUE(preview());
    });
    EXPECT_EQ(viewer.getLineValue(0, qelString(u"Amount")), u"7");
    EXPECT_EQ(viewer.getLineValue(0, qelString(u"TotalAmount")), u"100");
}

TEST_F(ReportViewerTest, PageFilesArePrivateToEachViewerAndGoWithIt) {
    // The fixture's own viewer may hold files already, so only the difference is checked.
    const int before = scratchFilesStartingWith("qelReportViewer-");
    {
        // The inner block destroys both viewers before the last count, which shows that their
        // files go with them.
        qelReportViewer first, second;
        for (qelReportViewer* v : {&first, &second}) {
            v->addColumnHeaderCell(qelString(u"K"), 1, 0, 1, white, black, qelString(u"Arial"), 10, 0, 0, 0, 0, 0);
            v->setLineValue(qelString(u"K"), v == &first ? qelString(u"one") : qelString(u"two"));
            ASSERT_TRUE(v->commitLine());
        }
        // Two viewers with two files each.
        EXPECT_EQ(scratchFilesStartingWith("qelReportViewer-"), before + 4);
        // Both viewers use the same key and line number, so a shared file would give the same
        // value twice.
        EXPECT_EQ(first.getLineValue(0, qelString(u"K")), u"one");
        EXPECT_EQ(second.getLineValue(0, qelString(u"K")), u"two");
    }
    EXPECT_EQ(scratchFilesStartingWith("qelReportViewer-"), before);
}

TEST_F(ReportViewerTest, ShorterReportStartsAtItsFirstLine) {
    run([&] {
        buildReport();
        commitLines(120);
        ASSERT_TRUE(preview());
        focusViewer();
        // Scrolls far beyond the three lines of the next report. A first line kept from here would
        // leave that report's page empty.
        key(win32::VK_END);
        EXPECT_GT(viewer.getFirstLine(), 50);
        buildReport();
        commitLines(3);
        ASSERT_TRUE(preview());
        EXPECT_EQ(viewer.getFirstLine(), 0);
        EXPECT_EQ(viewer.getLastLine(), 2);
    });
}

TEST_F(ReportViewerTest, PrintBeforePreviewIsRefused) {
    run([&] {
        buildReport();
        // Each refused call raises one box, and its answer is queued just before the call.
        answerBox();
        viewer.print();
        answerBox();
        viewer.exportToText();
        answerBox();
        viewer.exportToExcel();
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"showPreview was never called");
    EXPECT_EQ(boxes[0].title, u"Nothing to print");
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(boxes[i].text, u"showPreview was never called or the report does not contain any rows/columns");
        EXPECT_EQ(boxes[i].title, u"Nothing to export");
    }
    // The print command is refused before the print dialog comes up.
    EXPECT_EQ(dialogsShown, 0);
}

TEST_F(ReportViewerTest, PrintedPagesRepeatTheHeaderRows) {
    const std::string path = outputPath("report.pdf");
    const std::string empty = outputPath("empty.pdf");
    run([&] {
        buildReport();
        commitLines(130);
        ASSERT_TRUE(preview());
        answerPrintToFile(path);
        // The first report is printed with the tool bar button, the second with a direct call.
        toolBar(qelReportViewer::printCommand);
        // Building again without committing leaves a report that has header rows but no lines.
        buildReport();
        ASSERT_TRUE(preview());
        answerPrintToFile(empty);
        viewer.print();
    });
    EXPECT_EQ(dialogsShown, 2);
    const int pages = pdfPages(path);
    // One page alone could not show that the header rows are repeated.
    ASSERT_GE(pages, 2);
    // Counts on across the pages, so a line that is lost, doubled or out of order at a page break
    // fails at once.
    int next = 1;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = pdfPageText(path, page);
        EXPECT_EQ(countOf(text, "Sales by customer"), 1) << "page " << page;
        EXPECT_EQ(countOf(text, "No."), 1) << "page " << page;
        // 1.50 + 2.50 + ... + 130.50 at the foot of every page.
        EXPECT_EQ(countOf(text, "8580.00"), 1) << "page " << page;
        for (const std::string& line : linesOf(text)) {
            // The total row also carries numbers and must not be read as a line.
            if (line.find("8580.00") != std::string::npos) continue;
            int number = 0;
            char name[64] = {0};
            // Only rows that begin with a number followed by a word are report lines; titles and
            // captions are passed over. The limit of 63 leaves room for the closing zero in name.
            if (std::sscanf(line.c_str(), " %d %63s", &number, name) != 2) continue;
            EXPECT_EQ(number, next);
            // Reading stops at the space, so "Customer 7" gives just "Customer".
            EXPECT_STREQ(name, next % 5 == 0 ? "Walk-in" : "Customer");
            // The amount is stored as "7.5" and printed with two decimals as "7.50".
            EXPECT_NE(line.find(std::to_string(next) + ".50"), std::string::npos) << line;
            ++next;
        }
    }
    EXPECT_EQ(next, 131);
    // A report without lines still gives one page with its title.
    EXPECT_EQ(pdfPages(empty), 1);
    EXPECT_EQ(countOf(pdfText(empty), "Sales by customer"), 1);
}

// Query-fed reports on both database kinds.
class ReportViewerQueryTest : public ReportViewerTest, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    // Runs even when a test stopped early at a failed ASSERT, so the next test does not start with
    // this test's database.
    void TearDown() override {
        getApplication().useDatabase(nullptr);
        ReportViewerTest::TearDown();
    }
};

TEST_P(ReportViewerQueryTest, QueryRowsBecomeLinesOnceAndFailuresAreShown) {
    dbtest::Scratch scratch(GetParam());
    OPEN_SCRATCH(scratch);
    ASSERT_TRUE(scratch.db.ExecuteSql(qelString(u"CREATE TABLE sale (Number INTEGER, Customer VARCHAR(40), Amount "
                                                u"DECIMAL(10,2))")));
    // Every fifth customer is NULL here and not an empty text.
    for (int n = 1; n <= 30; ++n)
        ASSERT_TRUE(scratch.db.ExecuteSql(qelString::fromUtf8("INSERT INTO sale VALUES (" + std::to_string(n) + ", " +
                                                              (n % 5 ? "'Customer " + std::to_string(n) + "'" : "NULL") +
                                                              ", " + std::to_string(n) + ".5)")));
    getApplication().useDatabase(&scratch.db);
    qelString error;
    bool first = false, second = false, failed = true;
    run([&] {
        buildReport();
        // The value 10 is bound to the question mark, which leaves rows 11 to 30, twenty lines.
        viewer.setSql(qelString(u"SELECT Number, Customer, Amount FROM sale WHERE Number > ? ORDER BY Number"),
                      {qelSqlValue::integer(10)});
        first = viewer.showPreview(error);
        // Runs the same query again; its rows must replace the earlier ones and not be added to
        // them.
        second = viewer.showPreview(error);
        // The table does not exist, so the statement fails in the database. The box must show the
        // same text that showPreview hands back in error.
        viewer.setSql(qelString(u"SELECT Number FROM no_such_table"));
        answerBox();
        failed = viewer.showPreview(error);
    });
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(failed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Report Error");
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(std::u16string(boxes[0].text), std::u16string(error.view()));
    // The failed run left no lines; the runs before it stored twenty, not forty.
    EXPECT_EQ(viewer.getLineCount(), 0);
}

TEST_P(ReportViewerQueryTest, QueryValuesAndTotals) {
    dbtest::Scratch scratch(GetParam());
    OPEN_SCRATCH(scratch);
    ASSERT_TRUE(scratch.db.ExecuteSql(qelString(u"CREATE TABLE sale (Number INTEGER, Customer VARCHAR(40), Amount "
                                                u"DECIMAL(10,2))")));
    // The doubled quote is SQL's way to write one quote inside a text. The ampersand checks that
    // such characters come back unchanged.
    ASSERT_TRUE(scratch.db.ExecuteSql(qelString(u"INSERT INTO sale VALUES (1, 'O''Brien & Sons', 2.25)")));
    ASSERT_TRUE(scratch.db.ExecuteSql(qelString(u"INSERT INTO sale VALUES (2, NULL, 3.5)")));
    getApplication().useDatabase(&scratch.db);
    run([&] {
        buildReport();
        viewer.setSql(qelString(u"SELECT Number, Customer, Amount FROM sale ORDER BY Number"));
        ASSERT_TRUE(preview());
        // The second preview would show up as four lines and a total of 11.5 if it added to the
        // first. The right results are two lines and 2.25 + 3.5 = 5.75.
        ASSERT_TRUE(preview());
    });
    ASSERT_EQ(viewer.getLineCount(), 2);
    EXPECT_EQ(viewer.getLineValue(0, qelString(u"Customer")), u"O'Brien & Sons");
    EXPECT_EQ(viewer.getLineValue(1, qelString(u"Customer")), u"Walk-in");
    EXPECT_DOUBLE_EQ(viewer.getColumns()[2].total, 5.75);
}

// Every TEST_P above runs once for each of the two databases, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ReportViewerQueryTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace

namespace {

// Workbooks read back by an independent reader: per file the row count,
// then the "|"-joined cells of the first and the last row.
std::string readWorkbooks(const std::vector<std::string>& paths) {
    // A second output line for each file tells whether the first column counts up by one from its
    // first number, with no gap. So two lines come back for each path, in the order of the paths.
    std::vector<std::string> arguments = {
        "/usr/bin/python3", "-c",
        "import sys, xlrd\n"
        "for p in sys.argv[1:]:\n"
        "    s = xlrd.open_workbook(p).sheet_by_index(0)\n"
        "    row = lambda r: '|'.join(str(v) for v in s.row_values(r))\n"
        "    print(s.nrows, row(0), row(1), row(s.nrows - 1), sep=';')\n"
        "    n = [s.cell_value(r, 0) for r in range(1, s.nrows)]\n"
        "    print(n == [str(int(n[0]) + i) for i in range(len(n))])\n"};
    // One run of the interpreter reads all the files.
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    return runAndRead(arguments);
}

std::u16string readUtf16(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::u16string text;
    // The low byte of each pair comes first, and a single byte left at the end is ignored. The
    // casts to uint8_t keep bytes above 127 from turning negative and spoiling the upper half. A
    // byte order mark would stay in the text and make a comparison fail.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8)));
    return text;
}

TEST_F(ReportViewerTest, LargeReportExportsWorkbooksOf5001Lines) {
    const std::string dir = folder.path + "/";
    int files = 0;
    run([&] {
        buildReport();
        // 12000 lines are split into 5001 + 5001 + 1998. With the header row in each workbook,
        // that makes 5002, 5002 and 1999 rows.
        commitLines(12000);
        ASSERT_TRUE(preview());
        // One question for each workbook, each declined with 1, and then the message that the
        // export is complete.
        for (int i = 0; i < 3; ++i) answerBox(1);
        answerBox();
        files = viewer.exportWorkbooks(qelString::fromUtf8(dir));
    });
    EXPECT_EQ(files, 3);
    ASSERT_EQ(boxes.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i].title, u"View output file");
        EXPECT_EQ(boxes[i].text, u"Would you like the program to automatically open the exported file");
    }
    EXPECT_EQ(boxes[3].title, u"Export completed");
    EXPECT_EQ(boxes[3].text, u"3 file(s) exported to folder: " + std::u16string(qelString::fromUtf8(dir).view()));
    EXPECT_EQ(boxes[3].icon, qelMessageBox::informationIcon);
    const std::string read =
        readWorkbooks({dir + "output_1.xls", dir + "output_2.xls", dir + "output_3.xls"});
    const std::vector<std::string> lines = linesOf(read);
    // Two output lines for each of the three workbooks.
    ASSERT_GE(lines.size(), 6u) << read;
    EXPECT_EQ(lines[0], "5002;Number|Customer|Amount;1|Customer 1|1.5;5001|Customer 5001|5001.5");
    EXPECT_EQ(lines[1], "True");
    EXPECT_EQ(lines[2], "5002;Number|Customer|Amount;5002|Customer 5002|5002.5;10002|Customer 10002|10002.5");
    EXPECT_EQ(lines[3], "True");
    EXPECT_EQ(lines[4], "1999;Number|Customer|Amount;10003|Customer 10003|10003.5;12000|Walk-in|12000.5");
    EXPECT_EQ(lines[5], "True");
    EXPECT_FALSE(std::filesystem::exists(dir + "output_4.xls"));
}

TEST_F(ReportViewerTest, ExportedFileOpensWithTheDesktopProgram) {
    // A stand-in for xdg-open on PATH writes down the argument it was given.
    const std::string bin = folder.path + "/bin";
    std::filesystem::create_directories(bin);
    const std::string record = folder.path + "/opened.txt";
    {
        // The block closes the stream, so the script is complete on disk before anything starts
        // it.
        std::ofstream script(bin + "/xdg-open");
        script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record << "'\n";
    }
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    const std::string savedPath = getenv("PATH") ? getenv("PATH") : "";
    // The folder stands first on PATH, so this script is found before an installed xdg-open.
    setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
    // If the path went through a shell unquoted, the space would split it and the part in brackets
    // would create a file x in the working directory. The last check looks for that file.
    const std::string dir = folder.path + "/with space; $(touch x)/";
    std::filesystem::create_directories(dir);
    run([&] {
        buildReport();
        commitLines(3);
        ASSERT_TRUE(preview());
        // Answer 0 is Yes: the exported file is to be opened.
        answerBox(0);
        answerBox();
        EXPECT_EQ(viewer.exportWorkbooks(qelString::fromUtf8(dir)), 1);
    });
    setenv("PATH", savedPath.c_str(), 1);
    // The shell creates the record before printf fills it, so its existence alone is not enough.
    auto written = [&] { return std::filesystem::exists(record) && std::filesystem::file_size(record) > 0; };
    // The script runs beside the test, so wait for it up to 500 times 20 milliseconds, which is
    // ten seconds.
    for (int i = 0; i < 500 && !written(); ++i) usleep(20000);
    std::ifstream in(record);
    const std::string opened((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(opened, dir + "output_1.xls");
    EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST_F(ReportViewerTest, PipeFileHoldsEveryFieldAsStored) {
    const std::string dir = folder.path + "/";
    run([&] {
        viewer.reset();
        for (const char16_t* k : {u"A", u"B", u"C"})
            viewer.addColumnHeaderCell(qelString(k), 1, 0, 1, white, black, qelString(u"Arial"), 10, 0, 0, 0, 0, 0);
        // Only C is set, so the line starts with two empty fields. The bar inside the value is
        // written as it is, which gives "||x|y".
        viewer.setLineValue(qelString(u"C"), qelString(u"x|y"));
        viewer.commitLine();
        viewer.clearLineValues();
        viewer.setLineValue(qelString(u"A"), qelString(u"Ünïcode"));
        // The entity must stay as written; the export neither encodes nor decodes it. C is empty
        // on this line, so the line ends with a bar.
        viewer.setLineValue(qelString(u"B"), qelString(u"<b>&amp;"));
        viewer.commitLine();
        ASSERT_TRUE(preview());
        answerBox(1);
        EXPECT_TRUE(viewer.exportPipeFile(qelString::fromUtf8(dir)));
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"View output file");
    EXPECT_EQ(boxes[0].text, u"File(s) saved as : " +
                                 std::u16string(qelString::fromUtf8(dir + "TableData_Piped.txt").view()) +
                                 u"\nWould you like to open it now?");
    EXPECT_EQ(readUtf16(dir + "TableData_Piped.txt"), u"A|B|C\r\n||x|y\r\nÜnïcode|<b>&amp;|\r\n");
}

TEST_F(ReportViewerTest, ExportFailuresAreShown) {
    // The folder is never created, so neither export can open its output file.
    const std::string missing = folder.path + "/no such folder/";
    run([&] {
        buildReport();
        commitLines(2);
        ASSERT_TRUE(preview());
        answerBox();
        EXPECT_EQ(viewer.exportWorkbooks(qelString::fromUtf8(missing)), 0);
        answerBox();
        EXPECT_FALSE(viewer.exportPipeFile(qelString::fromUtf8(missing)));
    });
    // One box for each failed export, and no completion message after the failed workbook.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Error saving output file: " +
                                 std::u16string(qelString::fromUtf8(missing + "output_1.xls").view()));
    EXPECT_EQ(boxes[0].title, u"Make sure the specified folder exists and/or accessible");
    EXPECT_EQ(boxes[1].text, u"Error creating the output file");
    EXPECT_EQ(boxes[1].title, u"");
}

}  // namespace
