// The printer drawing surface: opening through the print dialog, the page
// rectangles, and pages drawn into a PDF file that poppler reads back.

#include <fstream>
#include <sstream>

#include "PrintTestSupport.h"
#include "db/qelDatabaseFactory.h"
#include "foundation/qelApplication.h"
#include "print/qelPrinter.h"
#include "tests/db/DbTestSupport.h"
#include "print/win32/Win32Printer.h"

using namespace printTests;

namespace {

// Opens a printer through its dialog or by name, prints with it, and then checks what reached the
// disk. The answers a user would give are queued before the call that raises the dialog, and that
// call runs inside run. The results are read after run has returned: dialogsShown and boxes tell
// what came up on the screen, and poppler reads the finished PDF files. A printer goes through
// open, startDocument, startPage, drawing, endPage and endDocument in that order.
class PrinterTest : public PrintHostTest {
protected:
    // Copies the whole stream buffer at once, so line breaks are kept as they stand in the file. A
    // file that cannot be opened gives an empty string, not an error.
    static std::string readFileText(const std::string& path) {
        std::stringstream content;
        content << std::ifstream(path).rdbuf();
        return content.str();
    }
};

TEST_F(PrinterTest, CancelledDialogLeavesThePrinterClosed) {
    qelPrinter printer;
    // Both start with values the call must change: 7 has to become 1 even though the dialog is
    // cancelled, and true has to become false.
    int copies = 7;
    bool opened = true;
    run([&] {
        answerPrintCancel();
        opened = printer.open(qelString(), copies);
    });
    EXPECT_FALSE(opened);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(dialogsShown, 1);
    qelRect rect;
    // With no open printer, each step of a print job and both rectangle queries must answer false.
    EXPECT_FALSE(printer.startDocument());
    EXPECT_FALSE(printer.startPage());
    EXPECT_FALSE(printer.getPageRect(rect, 0, 0, 0, 0));
    EXPECT_FALSE(printer.getPhysicalPageRect(rect));
    EXPECT_FALSE(printer.endPage());
    EXPECT_FALSE(printer.endDocument());
    EXPECT_FALSE(printer.abortDocument());
}

TEST_F(PrinterTest, PageRectanglesFollowTheMargins) {
    qelPrinter printer;
    int copies = 0;
    run([&] {
        // The 3 is the number of copies entered in the dialog, which open hands back. The path is
        // only a name here, since no document is started.
        answerPrintToFile(outputPath("unused.pdf"), 3);
        ASSERT_TRUE(printer.open(qelString(), copies));
    });
    EXPECT_EQ(copies, 3);
    struct Case {
        int left, top, right, bottom;
        qelRect expected;
    };
    // Margins are percentages of a page of 5100 by 6600 dots, in the order left, top, right,
    // bottom. For {10, 0, 5, 20} the left edge is 10% of 5100 = 510, the width 5100 - 510 - 255 =
    // 4335 and the height 6600 - 1320 = 5280. Margins that add up to more than 100 are not
    // clamped: 60 and 50 give a width of -510.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, {0, 0, 5100, 6600}},
        {5, 5, 5, 5, {255, 330, 4590, 5940}},
        {10, 0, 5, 20, {510, 0, 4335, 5280}},
        {50, 0, 50, 0, {2550, 0, 0, 6600}},
        {60, 0, 50, 0, {3060, 0, -510, 6600}},
    };
    for (const Case& c : cases) {
        qelRect r;
        ASSERT_TRUE(printer.getPageRect(r, c.left, c.top, c.right, c.bottom));
        // The margins go into the message because the loop would otherwise not tell which case
        // failed.
        EXPECT_EQ(r.x, c.expected.x) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
        EXPECT_EQ(r.y, c.expected.y) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
        EXPECT_EQ(r.width, c.expected.width) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
        EXPECT_EQ(r.height, c.expected.height) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
    qelRect physical;
    ASSERT_TRUE(printer.getPhysicalPageRect(physical));
    // 5100 by 6600 dots at 600 dots per inch is a sheet of 8.5 by 11 inches.
    EXPECT_EQ(physical.width, 5100);
    EXPECT_EQ(physical.height, 6600);
    // Nothing was printed: no file appears.
    EXPECT_FALSE(std::filesystem::exists(outputPath("unused.pdf")));
}

TEST_F(PrinterTest, DrawnPagesArriveInTheFile) {
    // The space and the accented letter check that the name survives the way from the dialog to
    // the file system.
    const std::string path = outputPath("two pages é.pdf");
    run([&] {
        qelPrinter printer;
        int copies = 0;
        answerPrintToFile(path);
        // A failed ASSERT in here leaves only the lambda. The test body goes on after run, where
        // the check that the file exists stops it.
        ASSERT_TRUE(printer.open(qelString(), copies));
        qelRect page;
        ASSERT_TRUE(printer.getPageRect(page, 5, 5, 5, 5));
        ASSERT_TRUE(printer.startDocument());
        // Each page is opened and closed on its own, and its number is part of the text, so a lost
        // or swapped page shows when the file is read back.
        for (int n = 1; n <= 2; ++n) {
            ASSERT_TRUE(printer.startPage());
            printer.setFont(qelString(u"Arial"), 10, 0, 0, 0);
            printer.drawTextInRect(qelString::fromUtf8("Page " + std::to_string(n) + " of the job"), page, 0, 1, 0);
            // 200 dots is a third of an inch below the top margin, and the line runs from the left
            // margin to the right one.
            printer.drawLine(page.x, page.y + 200, page.x + page.width, page.y + 200);
            ASSERT_TRUE(printer.endPage());
        }
        ASSERT_TRUE(printer.endDocument());
    });
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(pdfPages(path), 2);
    // 612 by 792 points is 8.5 by 11 inches at 72 points per inch. Searching backwards from
    // position 0 can match only at the start, so text after the size does no harm.
    EXPECT_EQ(pdfInfo(path, "Page size").rfind("612 x 792 pts", 0), 0u) << pdfInfo(path, "Page size");
    EXPECT_NE(pdfPageText(path, 1).find("Page 1 of the job"), std::string::npos);
    EXPECT_NE(pdfPageText(path, 2).find("Page 2 of the job"), std::string::npos);
    // The scratch file of a job must be gone once the document has ended.
    EXPECT_EQ(scratchFilesStartingWith("print-"), 0);
}

TEST_F(PrinterTest, TenPointTextIsTenPointsOnPaper) {
    const std::string path = outputPath("size.pdf");
    run([&] {
        qelPrinter printer;
        // startOnFile leaves a page open, so only endPage and endDocument are needed to finish the
        // job.
        ASSERT_TRUE(startOnFile(printer, path));
        printer.setFont(qelString(u"Arial"), 10, 0, 0, 0);
        // 10 points at 600 dots per inch: about 83 dots, plus the leading.
        const int lineHeight = printer.getLineHeight(qelString());
        EXPECT_GT(lineHeight, 83);
        EXPECT_LT(lineHeight, 120);
        // The rectangle starts 600 dots from both edges, which is 72 points in the PDF, and is
        // exactly one line high.
        printer.drawTextInRect(qelString(u"MEASURE"), qelRect(600, 600, 3000, lineHeight), 0, 1, 0);
        ASSERT_TRUE(printer.endPage());
        ASSERT_TRUE(printer.endDocument());
    });
    // With -bbox pdftotext writes every word as an element whose attributes give its box in
    // points, measured from the top left corner of the page.
    const std::string boxes = runAndRead({"pdftotext", "-bbox", path, "-"});
    const size_t at = boxes.find(">MEASURE<");
    ASSERT_NE(at, std::string::npos) << boxes;
    // Steps back from the text to the opening of the same element, where the coordinates stand.
    const size_t start = boxes.rfind("<word", at);
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // All four numbers have to be read; with fewer, the checks below would compare the zeros set
    // above.
    ASSERT_EQ(std::sscanf(boxes.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xMin,
                          &yMin, &xMax, &yMax),
              4);
    // One inch in from the left and the top.
    EXPECT_NEAR(xMin, 72.0, 2.0);
    EXPECT_NEAR(yMin, 72.0, 4.0);
    // The box is as high as the font's line, not its 10 points, so 9.5 to 13.5 points are
    // accepted.
    EXPECT_NEAR(yMax - yMin, 11.5, 2.0);
}

TEST_F(PrinterTest, AbortAndReopenLeaveNoFiles) {
    const std::string first = outputPath("first.pdf");
    const std::string second = outputPath("second.pdf");
    run([&] {
        qelPrinter printer;
        ASSERT_TRUE(startOnFile(printer, first));
        // A running job keeps its pages in one scratch file until the document ends.
        EXPECT_EQ(scratchFilesStartingWith("print-"), 1);
        // A second open lets the first printer go, with its pages.
        ASSERT_TRUE(startOnFile(printer, second));
        // Still one and not two: the scratch file of the first job went when the second was
        // started.
        EXPECT_EQ(scratchFilesStartingWith("print-"), 1);
        // Aborts with the page still open; no endPage is needed before it. Neither target file may
        // appear afterwards.
        ASSERT_TRUE(printer.abortDocument());
    });
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(scratchFilesStartingWith("print-"), 0);
}

// Printing to a file never takes one of the program's own files (the
// database, the settings, a link to either), and replaces another file that
// stands there only when the user says so; what it writes is private.
TEST_F(PrinterTest, PrintToFileRefusesTheProgramsOwnFilesAndAsksBeforeReplacing) {
    registerDatabaseServices();
    getApplication().setFolders(dbtest::q(folder.path), dbtest::q(folder.file("images")), dbtest::q(folder.file("QoRental.ini")));
    // The same text is compared at the end, which proves that printing did not write through the
    // link.
    std::ofstream(folder.file("QoRental.ini")) << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n";
    dbtest::TestDatabase database;
    database.SetDatabaseType(IDatabase::KindSQLite);
    ASSERT_TRUE(database.Connect(dbtest::q(folder.file("QoRental.db")), qelString(), qelString(), 0, qelString(), qelString(), 0));
    getApplication().useDatabase(&database);
    // The link has a harmless name of its own, so it can be refused only by looking at the file it
    // leads to.
    std::filesystem::create_symlink(folder.file("QoRental.ini"), folder.file("settings-link.pdf"));
    std::ofstream(folder.file("old.pdf")) << "old";

    // The number of answers is also the number of boxes expected. The order of the two old.pdf
    // cases matters: No must leave the file in place for the next case to ask again. For a new
    // file given with its whole path no box comes up at all.
    struct Case {
        const char* target;
        std::vector<int> answers;  // to the boxes after OK
        bool printed;
    } cases[] = {{"QoRental.db", {0}, false},
                 {"QoRental.db-wal", {0}, false},
                 {"settings-link.pdf", {0}, false},
                 {"old.pdf", {1}, false},  // No: keep it
                 {"old.pdf", {0}, true},   // Yes: replace it
                 {"new.pdf", {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // The boxes of the previous case must go, or the count below would include them.
        boxes.clear();
        bool opened = false;
        run([&] {
            qelPrinter printer;
            int copies = 0;
            answerPrintToFile(folder.file(c.target));
            answerBoxesInTurn(c.answers);
            // A refused file leaves the dialog open for another name.
            if (!c.printed) cancelOpenPrintDialog();
            opened = printer.open(qelString(), copies);
            // Leaves only the lambda; a refused target has nothing to print.
            if (!opened) return;
            ASSERT_TRUE(printer.startDocument() && printer.startPage());
            printer.drawTextInRect(qelString(u"Printed here"), qelRect(0, 0, 3000, 200), 0, 1, 0);
            ASSERT_TRUE(printer.endPage() && printer.endDocument());
        });
        EXPECT_EQ(opened, c.printed);
        EXPECT_EQ(boxes.size(), c.answers.size());
        if (!c.printed) continue;
        EXPECT_NE(pdfText(folder.file(c.target)).find("Printed here"), std::string::npos);
        // Exactly read and write for the owner. This holds for the replaced old.pdf too, which
        // existed before with permissions of its own.
        EXPECT_EQ(std::filesystem::status(folder.file(c.target)).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // The query goes through the connection opened before the print attempts, so it also shows
    // that the database still answers.
    EXPECT_EQ(dbtest::scalar(database, "SELECT COUNT(*) FROM BusinessProfile"), "0") << "the database is intact";
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("settings-link.pdf")));
    EXPECT_EQ(readFileText(folder.file("QoRental.ini")), "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n");
    // The database is a local object, so the application must stop using it before the test
    // function ends.
    getApplication().useDatabase(nullptr);
    getApplication().setFolders(qelString(), qelString(), qelString());
}

// A bare file name goes into the application folder's export folder and the
// screen says the whole path; "No" to replacing it goes back to the dialog,
// where another name can be given.
TEST_F(PrinterTest, ABareFileNameIsPrintedIntoTheExportFolderAndSaysWhere) {
    // With the home folder moved to the scratch folder, the export folder is the Export folder
    // made below.
    ScopedHome home(folder.path);
    const std::string exportFolder = folder.file("Export");
    std::filesystem::create_directories(exportFolder);
    std::ofstream(exportFolder + "/old.pdf") << "old";
    std::u16string stillThere;
    bool opened = false;
    run([&] {
        qelPrinter printer;
        int copies = 0;
        // The bare name leads to the old.pdf in the export folder, so the question about replacing
        // it comes up; answer 1 is No.
        answerPrintToFile("old.pdf");
        answerBoxesInTurn({1});
        // Takes up the same dialog after the No: it notes the name still in the field, types
        // another one and presses OK. The answer 0 is queued before that click and serves the box
        // that tells where the printout went.
        answerWhen<qelPrintDialog>([](qelPrintDialog& d) { return d.isRunning() != 0; },
                                   [&](qelPrintDialog& d) {
                                       stillThere = str(d.fileName.getText());
                                       retype(d, d.fileName, u"shift.pdf");
                                       answerBoxesInTurn({0});
                                       clickOn(d, d.okButton);
                                   });
        opened = printer.open(qelString(), copies);
        if (!opened) return;
        ASSERT_TRUE(printer.startDocument() && printer.startPage());
        printer.drawTextInRect(qelString(u"Printed here"), qelRect(0, 0, 3000, 200), 0, 1, 0);
        ASSERT_TRUE(printer.endPage() && printer.endDocument());
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(stillThere, u"old.pdf") << "the dialog stays open after No";
    EXPECT_EQ(readFileText(exportFolder + "/old.pdf"), "old");
    EXPECT_NE(pdfText(exportFolder + "/shift.pdf").find("Printed here"), std::string::npos);
    // A relative path is looked up in the working directory, where a bare name would land if it
    // were used as it is.
    EXPECT_FALSE(std::filesystem::exists("shift.pdf")) << "nothing in the folder the program was started from";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"The file " + std::u16string(qelString::fromUtf8(exportFolder).view()) +
                                 u"/old.pdf exists already.\nDo you want to replace it?");
    EXPECT_EQ(boxes[1].text, u"The printout was written to " +
                                 std::u16string(qelString::fromUtf8(exportFolder).view()) + u"/shift.pdf");
}

TEST_F(PrinterTest, UnknownPrinterNameFallsBackToTheDialog) {
    qelPrinter printer;
    int copies = 0;
    run([&] {
        // No printer matches the name, so open shows the dialog instead of failing at once. Only
        // the cancel makes it return false.
        answerPrintCancel();
        EXPECT_FALSE(printer.open(qelString(u"no such printer here"), copies));
    });
    EXPECT_EQ(dialogsShown, 1);
}

TEST_F(PrinterTest, DialogRefusesAFileWithoutName) {
    // Starts at 1 so that the 0 expected below can only come from the cancelled dialog.
    int chosen = 1;
    run([&] {
        answer<qelPrintDialog>([this](qelPrintDialog& d) {
            // A click would clear a box that is checked already.
            if (!d.toFile.isChecked()) clickOn(d, d.toFile);
            // The answer is queued before the click on OK that raises the message. The dialog
            // stays open after it, so Cancel is still needed to end ask.
            answerBox();
            clickOn(d, d.okButton);
            clickOn(d, d.cancelButton);
        });
        qelPrintDestination destination;
        chosen = qelPrintDialog::ask(destination);
    });
    EXPECT_EQ(chosen, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Please enter the name of the file to print to");
}

// A named printer of the print system opens without the dialog and takes a
// real job; the run needs a print server with a PDF queue.
TEST_F(PrinterTest, NamedPrinterTakesAJobWithoutTheDialog) {
    std::vector<qelString> names;
    Win32Printer::listDestinations(names, 0);
    qelString queue;
    // The loop does not stop at the first match, so the last matching queue is used.
    for (const qelString& name : names)
        if (name.contains(u"PDF", false)) queue = name;
    if (queue.isEmpty()) GTEST_SKIP() << "no print server with a PDF queue (cups-pdf) here: real job not submitted";
    run([&] {
        qelPrinter printer;
        int copies = 0;
        ASSERT_TRUE(printer.open(queue, copies));
        // No dialog was there to enter a number, so open itself turns the 0 into one copy.
        EXPECT_EQ(copies, 1);
        ASSERT_TRUE(printer.startDocument());
        ASSERT_TRUE(printer.startPage());
        printer.drawTextInRect(qelString(u"A real job"), qelRect(0, 0, 3000, 200), 0, 1, 0);
        ASSERT_TRUE(printer.endPage());
        EXPECT_TRUE(printer.endDocument());
    });
    EXPECT_EQ(dialogsShown, 0);
}

}  // namespace

namespace {

TEST_F(PrinterTest, DialogScreenshot) {
    run([&] {
        answer<qelPrintDialog>([](qelPrintDialog& d) {
            // The dialog must offer some way to print: a printer in the list or the file choice
            // already made.
            EXPECT_TRUE(d.toFile.isChecked() || d.printers.getItemCount() > 0);
            if (!d.toFile.isChecked()) clickOn(d, d.toFile);
            // The path is only there to be seen in the picture; the dialog is cancelled and
            // nothing is written to it.
            retype(d, d.fileName, u"/tmp/receipt.pdf");
            // Paints the dialog again so that the picture shows the name just typed.
            d.repaint();
            saveScreenshotOf(d, "print-dialog");
            clickOn(d, d.cancelButton);
        });
        qelPrintDestination destination;
        EXPECT_EQ(qelPrintDialog::ask(destination), 0);
    });
}

}  // namespace
