// Exports of grids and tables, read back independently: workbooks with
// python3-xlrd, the pipe file decoded as UTF-16LE by python.

#include <fstream>
#include <sstream>

#include "TableTestSupport.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/tables/qelTable.h"
#include "ui/widgets/qelFileBrowser.h"
#include "ui/widgets/qelFileDialog.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

// Each test fills a grid or table, starts an export inside run() and answers the message boxes by
// button number, 0 being the first. folderChoice is the folder the export is given, boxes keeps
// the boxes shown and opened the files that were to be opened. The results are then read from
// disk.
class ExportTest : public TableHostTest {
protected:
    // A grid of n rows: a code, a decimal, a lookup and a hidden column.
    void fill(qelGridMemory& g, int rows) {
        g.addColumn(q("Code"), q("Code"), 20, 0, 1, qelGridText);
        g.addColumn(q("Price"), q("Unit<br>Price"), 10, 2, 1, qelGridDecimal);
        g.addColumn(q("Kind"), q("Kind"), 10, 0, 1, qelGridLookup);
        // This column is hidden on screen but still part of a grid's export; the tests expect its
        // s at the end of every row.
        g.addColumn(q("Secret"), q("Secret"), 10, 0, 0, qelGridText, qelString(), 9, 2, qelColor(255, 255, 255),
                    qelColor(0, 0, 0), 0, 0, 0, 1, 0, qelString(), qelString(), 255);
        g.addLookupValue(q("Kind"), q("R"), q("Retail"));
        g.setPaintEnabled(0);
        for (int i = 0; i < rows; ++i) {
            g.addRow(1);
            g.setCellValue(i, q("Code"), qelString::fromInt(i));
            // Only odd rows get a price, so even rows check that an empty field keeps its place
            // between the separators.
            if (i % 2) g.setCellValue(i, q("Price"), q("12.5"));
            // Rows divisible by 3 get X, which has no lookup value and is exported as it stands;
            // the others get R and export as Retail.
            g.setCellValue(i, q("Kind"), q(i % 3 ? "R" : "X"));
            g.setCellValue(i, q("Secret"), q("s"));
        }
    }
    std::string file(const std::string& name) { return folderChoice + "/" + name; }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // export looks at the file.
    static void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string readText(const std::string& path) {
        std::stringstream content;
        // A missing file reads as an empty string just like an empty one, so compare only with
        // text that is not empty.
        content << std::ifstream(path).rdbuf();
        return content.str();
    }
};

}  // namespace

TEST_F(ExportTest, GridWorkbooksHold5001RowsEachInOrder) {
    qelGridMemory g;
    fill(g, 5002);
    addRow(g, 200, 860);
    run([&] {
        answerBoxesInTurn({1, 1, 0});  // No, No, then the completion box
        g.exportToExcel();
    });
    ASSERT_TRUE(std::filesystem::exists(file("output_1.xls")));
    ASSERT_TRUE(std::filesystem::exists(file("output_2.xls")));
    EXPECT_FALSE(std::filesystem::exists(file("output_3.xls")));
    const std::vector<std::string> first = lines(workbookRows(file("output_1.xls")));
    const std::vector<std::string> second = lines(workbookRows(file("output_2.xls")));
    // The header is repeated in each workbook: 5001 rows + 1 = 5002 lines in the first, and the
    // one remaining row + 1 = 2 in the second.
    ASSERT_EQ(first.size(), 5002u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(first[0], "Code|Unit<br>Price|Kind|Secret");
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(first[1], "0||X|s");
    // Row 1 is odd and not divisible by 3, so it has both a price and a lookup text. In the
    // workbook the price is marked with # and the code is not; the pipe file has no such mark.
    EXPECT_EQ(first[2], "1|#12.5|Retail|s");
    // Data row i is line i + 1 because of the header. ASSERT stops at the first wrong row instead
    // of reporting thousands.
    for (int i = 0; i < 5001; ++i) ASSERT_EQ(first[i + 1].substr(0, first[i + 1].find('|')), std::to_string(i));
    EXPECT_EQ(second[1].substr(0, 5), "5001|");
    ASSERT_EQ(boxes.size(), 3u) << "one question per workbook, then the completion box";
    EXPECT_EQ(boxes[0].title, u"View output file");
    EXPECT_EQ(boxes[2].title, u"Export completed");
    EXPECT_EQ(boxes[2].text,
              std::u16string(u"2 file(s) exported to folder: ") + std::u16string(qelString::fromUtf8(folderChoice + "/").view()));
    EXPECT_NE(boxes[2].icon, boxes[0].icon);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ExportTest, PipeFileIsUtf16WithoutBomAndEveryFieldInPlace) {
    qelGridMemory g;
    fill(g, 3);
    g.setCellValue(0, q("Code"), qelString());
    g.setCellValue(2, q("Code"), qelString::fromUtf8("Zo\xc3\xab|x"));
    addRow(g, 200, 860);
    run([&] {
        answerBox(0);  // Yes, open it
        g.exportToPipeText();
    });
    const std::vector<std::string> text = lines(pipeFileText(file("TableData_Piped.txt")));
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0], "Code|Unit<br>Price|Kind|Secret");
    // Code and price are both empty in row 0, so the line begins with two separators and X is
    // still the third field.
    EXPECT_EQ(text[1], "||X|s");
    EXPECT_EQ(text[2], "1|12.5|Retail|s");
    EXPECT_EQ(text[3], "Zo\xc3\xab|x||Retail|s");
    // The answer 0 is what leads to this entry; with No, as in the workbook test, opened stays
    // empty.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], file("TableData_Piped.txt"));
}

TEST_F(ExportTest, NothingToExportAndAFolderThatCannotTakeTheFile) {
    qelGridMemory empty;
    // The grid has columns but no rows, which counts as nothing to export.
    fill(empty, 0);
    qelGridMemory g;
    fill(g, 2);
    addRow(g, 200, 860);
    run([&] {
        answerBox(0);
        empty.exportToExcel();
        // Neither the folder nor its parent exists. The export does not create them; it reports
        // the failure, with a different box for each format.
        folderChoice = folder.path + "/missing/deeper";
        answerBox(0);
        g.exportToExcel();
        answerBox(0);
        g.exportToPipeText();
        folderChoice.clear();  // the chooser cancelled: nothing at all
        g.exportToExcel();
    });
    // Four exports but three boxes: the cancelled one must end without a message.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"No data to export");
    EXPECT_EQ(boxes[0].title, u"Nothing to export");
    EXPECT_EQ(boxes[1].title, u"Make sure the specified folder exists and/or accessible");
    EXPECT_EQ(boxes[2].text, u"Error creating the output file");
}

TEST_F(ExportTest, AnExistingFileIsReplacedOnlyAfterAskingAndNeverThroughALink) {
    qelGridMemory g;
    fill(g, 2);
    addRow(g, 200, 860);
    const std::string pipe = file("TableData_Piped.txt");
    writeText(pipe, "kept");
    writeText(file("victim.txt"), "victim");
    run([&] {
        answerBoxesInTurn({1});  // No: keep the file there
        g.exportToPipeText();
    });
    EXPECT_EQ(readText(pipe), "kept");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(u"exists already"), std::u16string::npos);

    // The file has to go first, as create_symlink fails when the path already exists.
    std::filesystem::remove(pipe);
    std::filesystem::create_symlink(file("victim.txt"), pipe);
    std::filesystem::create_symlink(file("victim.txt"), file("output_1.xls"));
    run([&] {
        // The replace question comes before the one about opening, so the order of the answers
        // matters; the workbook export adds the completion box as a third.
        answerBoxesInTurn({0, 1});  // Yes, replace it; do not open it
        g.exportToPipeText();
        answerBoxesInTurn({0, 1, 0});  // Yes, replace it; do not open it; done
        g.exportToExcel();
    });
    EXPECT_EQ(readText(file("victim.txt")), "victim") << "the link is replaced, not written through";
    for (const std::string& written : {pipe, file("output_1.xls")}) {
        SCOPED_TRACE(written);
        EXPECT_FALSE(std::filesystem::is_symlink(written));
        // Readable and writable by the owner alone. The mask keeps just the nine permission bits
        // for an exact comparison.
        EXPECT_EQ(std::filesystem::status(written).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_EQ(lines(pipeFileText(pipe)).size(), 3u);
    EXPECT_EQ(lines(workbookRows(file("output_1.xls"))).size(), 3u);
    // The three entries are the pipe file, the workbook and victim.txt; a leftover working file
    // would be a fourth.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folderChoice), std::filesystem::directory_iterator()),
              3) << "no temporary file is left";
}

TEST_F(ExportTest, AFolderPathOf300CharactersWorks) {
    // The path goes past the 260 characters of Win32's MAX_PATH, while each folder name has only
    // 40 and stays within the usual limit of 255 for a single name.
    std::string deep = folder.path;
    while (deep.size() < 300) deep += "/" + std::string(40, 'd');
    std::filesystem::create_directories(deep);
    folderChoice = deep;
    qelGridMemory g;
    fill(g, 4);
    addRow(g, 200, 860);
    run([&] {
        answerBoxesInTurn({1, 0});
        g.exportToExcel();
    });
    const std::vector<std::string> rows = lines(workbookRows(deep + "/output_1.xls"));
    ASSERT_GE(deep.size(), 300u);
    EXPECT_EQ(rows.size(), 5u);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, u"Export completed");
}

TEST_F(ExportTest, TableWorkbooksHold5000VisibleRowsWithStoredKeys) {
    qelTable t;
    t.addColumn(q("Code"), q("Code"), 20, 0, 1, qelTable::Text);
    t.addColumn(q("Price"), q("Price"), 10, 2, 1, qelTable::Number);
    t.addColumn(q("Kind"), q("Kind"), 10, 0, 1, qelTable::List);
    t.addColumn(q("Pick"), q("Select"), 10, 4, 0, qelTable::Constant);
    t.addColumn(q("Secret"), q("Secret"), 10, 0, 1, qelTable::Text, qelString(), 0, 0, qelColor(255, 255, 255),
                qelColor(0, 0, 0), 0, 0, 0, 0, 0, qelString(), qelString(), 255);
    // The display text is set so that the test can tell it from the key: a table exports the
    // stored R, where a grid writes Retail.
    t.columns[2].lookupItems = {qelProperty(q("R"), q("Retail"))};
    addRow(t, 200, 860);
    std::vector<int64_t> selections;
    run([&] {
        t.setPaintEnabled(0);
        // One row more than the 5000 a table puts in a workbook, so the last row, number 5000,
        // opens the second file.
        for (int i = 0; i < 5001; ++i) t.appendRow(false);
        t.setCellValue(0, q("Code"), q("first"));
        t.setCellValue(0, q("Price"), q("12.5"));
        t.setCellValue(0, q("Kind"), q("R"));
        t.setCellValue(5000, q("Code"), q("last"));
        answerBoxesInTurn({1, 1, 0});
        t.exportToExcel();
        answerBoxesInTurn({1});
        t.exportToPipeText();
    });
    const std::vector<std::string> first = lines(workbookRows(file("output_1.xls")));
    const std::vector<std::string> second = lines(workbookRows(file("output_2.xls")));
    ASSERT_EQ(first.size(), 5001u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(first[0], "Code|Price|Kind|Select");
    EXPECT_EQ(first[1], "first|#12.5|R|Select");
    // Nothing but the code was set in this row. Select appears all the same, since the constant
    // column gives its title for every row.
    EXPECT_EQ(second[1], "last|||Select");
    const std::vector<std::string> text = lines(pipeFileText(file("TableData_Piped.txt")));
    // The pipe file is not split: all 5001 rows and one header are in it, and it asks only one
    // question.
    ASSERT_EQ(text.size(), 5002u);
    EXPECT_EQ(text[0], "Code|Price|Kind|Select");
    EXPECT_EQ(text[1], "first|12.5|R|Select");
    EXPECT_EQ(text[2], "|||Select");
}

TEST_F(ExportTest, TheProgramsFolderDialogChoosesTheFolder) {
    const std::string target = folder.path + "/exports here";
    std::filesystem::create_directories(target);
    qelFileBrowser::setLastBrowsedFolder(qelString::fromUtf8(folder.path));
    qelRowExport::setFolderChooser(nullptr);
    qelGridMemory g;
    fill(g, 3);
    addRow(g, 200, 860);
    run([&] {
        answer<qelFileDialog>([&](qelFileDialog& d) {
            // The count is read again on every turn because the double click below can change the
            // list of entries.
            for (int i = 0; i < d.fileBrowser.getEntryCount(); ++i) {
                if (ascii(d.fileBrowser.entryAt(i).name) != "exports here") continue;
                const qelRect r = d.fileBrowser.entryAt(i).rect;
                const int x = r.x + r.width / 2, y = r.y + r.height / 2;
                clickIn(d, x, y);
                // clickIn supplies the first press and release; the double click and its own
                // release complete the order in which Windows sends them.
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
            }
            // Prepared before OK is clicked, because the question about opening the file comes up
            // once the dialog has closed and the export goes on.
            answerBoxesInTurn({1});
            clickOn(d, d.okButton);
        });
        g.exportToPipeText();
    });
    EXPECT_TRUE(std::filesystem::exists(target + "/TableData_Piped.txt"));
    EXPECT_EQ(lines(pipeFileText(target + "/TableData_Piped.txt")).size(), 4u);
}
