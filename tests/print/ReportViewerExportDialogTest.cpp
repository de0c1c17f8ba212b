// The report viewer's exports as a user starts them: the folder chosen in the
// Browse dialog, the files written into it, the questions answered.

#include <fstream>

#include "PrintTestSupport.h"
#include "print/qelReportViewer.h"
#include "ui/widgets/qelFileBrowser.h"
#include "ui/widgets/qelFileDialog.h"

using namespace printTests;

namespace {

// Fills a report viewer with numbered lines, exports them through the Browse dialog and reads the
// written files back. The dialog starts in the scratch folder because the remembered folder is set
// before each test and cleared after it. For each export the folder answer is queued first and
// then one answer for each message box, in the order they appear. The preview has to be shown
// before an export.
const qelColor white(255, 255, 255);
const qelColor black(0, 0, 0);

class ReportViewerExportDialogTest : public PrintHostTest {
protected:
    void SetUp() override {
        PrintHostTest::SetUp();
        std::filesystem::create_directories(folder.file("Exports é"));
        // The remembered folder belongs to the class and not to one dialog, so it outlives the
        // test and TearDown has to clear it.
        qelFileBrowser::setLastBrowsedFolder(folder.text());
        addRow(viewer, 200, 300);
    }
    void TearDown() override {
        qelFileBrowser::setLastBrowsedFolder(qelString());
        PrintHostTest::TearDown();
    }
    void buildReport(int lines) {
        viewer.reset();
        for (const char16_t* key : {u"Name", u"Balance"})
            viewer.addColumnHeaderCell(qelString(key), 1, 0, 1, white, black, qelString(u"Arial"), 10, 0, 0, 0, 0, 0);
        for (int n = 1; n <= lines; ++n) {
            // Values stay set until they are cleared, so each line starts empty.
            viewer.clearLineValues();
            viewer.setLineValue(qelString(u"Name"), qelString::fromUtf8("Name " + std::to_string(n)));
            viewer.setLineValue(qelString(u"Balance"), qelString::fromInt(n));
            viewer.commitLine();
        }
        qelString error;
        ASSERT_TRUE(viewer.showPreview(error));
    }
    // The next Browse dialog opens the sub-folder and accepts it.
    void answerFolder() {
        answer<qelFileDialog>([](qelFileDialog& d) {
            for (int i = 0; i < d.fileBrowser.getEntryCount(); ++i) {
                if (std::u16string(d.fileBrowser.entryAt(i).name.view()) != u"Exports é") continue;
                // The rectangle is copied because the double click opens the folder and changes
                // the list it came from. The loop asks for the entry count on every turn for the
                // same reason.
                const qelRect r = d.fileBrowser.entryAt(i).rect;
                const int x = r.x + 8, y = r.y + r.height / 2;
                clickIn(d, x, y);
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
            }
            // The sub-folder is open by now, so OK accepts it and not the folder the dialog
            // started in.
            clickOn(d, d.okButton);
        });
    }
    qelReportViewer viewer;
};

TEST_F(ReportViewerExportDialogTest, ExportsGoToTheChosenFolder) {
    run([&] {
        buildReport(4);
        answerFolder();
        // Answer 1 declines to open the workbook and the next one closes the completion message.
        // The text export asks only once, which makes three boxes in all.
        answerBox(1);
        answerBox();
        viewer.exportToExcel();
        answerFolder();
        answerBox(1);
        viewer.exportToText();
        // A cancelled Browse dialog writes nothing.
        answer<qelFileDialog>([](qelFileDialog& d) { clickOn(d, d.cancelButton); });
        viewer.exportToText();
    });
    const std::string dir = folder.file("Exports é") + "/";
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, u"1 file(s) exported to folder: " + std::u16string(qelString::fromUtf8(dir).view()));
    EXPECT_TRUE(std::filesystem::exists(dir + "output_1.xls"));
    // One header row and four lines make five rows, so row 4 is the last line. The number comes
    // back as the text '4'.
    const std::string read = runAndRead({"/usr/bin/python3", "-c",
                                         "import sys, xlrd\n"
                                         "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                         "print(s.nrows, s.row_values(0), s.row_values(4))",
                                         dir + "output_1.xls"});
    EXPECT_EQ(read, "5 ['Name', 'Balance'] ['Name 4', '4']\n");
    EXPECT_TRUE(std::filesystem::exists(dir + "TableData_Piped.txt"));
    // Two bytes for each of the 54 UTF-16 units, 108 in all, which leaves no room for a byte order
    // mark.
    EXPECT_EQ(std::filesystem::file_size(dir + "TableData_Piped.txt"),
              2u * std::u16string(u"Name|Balance\r\nName 1|1\r\nName 2|2\r\nName 3|3\r\nName 4|4\r\n").size());
}

}  // namespace
