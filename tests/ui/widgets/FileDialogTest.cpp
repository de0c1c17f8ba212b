// The file browser and the "Browse" dialog on a real folder tree in a
// private temporary folder: choosing files and folders, paging, going up,
// New Folder with good and bad names, and folders that cannot be read.

#include <filesystem>
#include <fstream>

#include "DialogTestSupport.h"
#include "foundation/qelFile.h"
#include "ui/widgets/qelFileDialog.h"
#include "ui/widgets/qelGetStringDialog.h"

using namespace dialogTests;

namespace {

namespace fs = std::filesystem;

void touch(const std::string& path) { std::ofstream(path) << "x"; }

int indexOf(const qelFileBrowser& b, const std::u16string& name) {
    for (int i = 0; i < b.getEntryCount(); ++i)
        if (str(b.entryAt(i).name) == name) return i;
    return -1;
}

qelPoint centreOf(const qelRect& r) { return qelPoint(r.x + 8, r.y + r.height / 2); }

class FileDialogTest : public DialogHostTest {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        fs::create_directories(tree.file("Quarterly Reports"));
        fs::create_directories(tree.file("Übersicht"));
        touch(tree.file("notes é.txt"));
        touch(tree.file("a.csv"));
        touch(tree.file("Quarterly Reports/q1.csv"));
        qelFileBrowser::setLastBrowsedFolder(tree.text());
    }
    void TearDown() override {
        qelFileBrowser::setLastBrowsedFolder(qelString());
        DialogHostTest::TearDown();
    }
    // Clicks (or double-clicks) the named entry of the dialog's browser.
    void clickEntry(qelFileDialog& d, const std::u16string& name, bool twice = false) {
        const int i = indexOf(d.fileBrowser, name);
        ASSERT_GE(i, 0) << "no entry " << std::string(name.begin(), name.end());
        const qelPoint p = centreOf(d.fileBrowser.entryAt(i).rect);
        if (twice) doubleClickIn(d, p.x, p.y);
        else clickIn(d, p.x, p.y);
    }
    TempFolder tree;
};

TEST_F(FileDialogTest, TheInstalledOpenDialogReturnsADoubleClickedFileWithSpacesAndAccents) {
    std::vector<qelString> paths;
    std::u16string title;
    run([&] {
        answer<qelFileDialog>([&](qelFileDialog& d) {
            title = str(d.getTitle());
            std::vector<std::u16string> names;
            for (int i = 0; i < d.fileBrowser.getEntryCount(); ++i) names.push_back(str(d.fileBrowser.entryAt(i).name));
            EXPECT_EQ(names, (std::vector<std::u16string>{u"[Parent Directory]", u"Quarterly Reports", u"Übersicht",
                                                          u"a.csv", u"notes é.txt"}));
            clickEntry(d, u"Quarterly Reports", true);
            EXPECT_EQ(str(d.fileBrowser.getCurrentPath()), str(tree.text("Quarterly Reports")));
            clickIn(d, d.fileBrowser.getBackLinkRect().x + 10, d.fileBrowser.getBackLinkRect().y + 10);
            clickEntry(d, u"notes é.txt", true);
        });
        EXPECT_EQ(qelFile::showOpenDialog(&host, paths, true, u"Picture File...", qelString(), u"gif", tree.text()), 1);
    });
    EXPECT_EQ(title, u"Picture File...");
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(str(paths[0]), str(tree.text("notes é.txt")));
}

TEST_F(FileDialogTest, ATypedFullPathToAnExistingFileIsTakenAsIfPicked) {
    const std::u16string inFolder = str(tree.text("Quarterly Reports/q1.csv"));
    std::u16string backslashed = inFolder;
    for (char16_t& c : backslashed)
        if (c == u'/') c = u'\\';
    const std::u16string missing = str(tree.text("Quarterly Reports/q9.csv"));
    const std::u16string folder = str(tree.text("Quarterly Reports"));
    std::vector<std::vector<qelString>> results;
    run([&] {
        for (const std::u16string& typed : {inFolder, backslashed}) {
            std::vector<qelString> paths;
            answer<qelFileDialog>([&](qelFileDialog& d) {
                clickOn(d, d.fileNameField);
                typeIn(d, typed);
                clickOn(d, d.okButton);
            });
            EXPECT_EQ(qelFile::showOpenDialog(&host, paths, true, qelString(), qelString(), u"csv", tree.text()), 1);
            results.push_back(paths);
        }
        // A path to no file, or to a folder, is refused with a message and the dialog stays open.
        for (const std::u16string& typed : {missing, folder}) {
            std::vector<qelString> paths;
            answer<qelFileDialog>([&](qelFileDialog& d) {
                clickOn(d, d.fileNameField);
                typeIn(d, typed);
                answerBox();
                clickOn(d, d.okButton);
                clickOn(d, d.cancelButton);
            });
            EXPECT_EQ(qelFile::showOpenDialog(&host, paths, true, qelString(), qelString(), u"csv", tree.text()), 0);
            EXPECT_TRUE(paths.empty());
        }
    });
    ASSERT_EQ(results.size(), 2u);
    ASSERT_EQ(results[0].size(), 1u);
    EXPECT_EQ(str(results[0][0]), inFolder);
    ASSERT_EQ(results[1].size(), 1u);
    EXPECT_EQ(str(results[1][0]), backslashed);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"\"" + missing + u"\" is not the full path of an existing file.");
    EXPECT_EQ(boxes[1].text, u"\"" + folder + u"\" is not the full path of an existing file.");
}

TEST_F(FileDialogTest, FolderModeReturnsTheCurrentFolderAndWarnsOnTheDriveList) {
    std::vector<qelString> chosen;
    int accepted = -1;
    run([&] {
        qelFileDialog dialog;
        dialog.setFolderMode(1);
        answer<qelFileDialog>([&](qelFileDialog& d) {
            EXPECT_GE(indexOf(d.fileBrowser, u"a.csv"), 0) << "the first listing still shows the files";
            EXPECT_EQ(d.fileNameField.getParent(), nullptr) << "no file name in folder mode";
            clickEntry(d, u"Übersicht", true);
            EXPECT_EQ(d.fileBrowser.getEntryCount(), 1);
            clickEntry(d, u"[Parent Directory]");  // highlighted, but the result is the folder
            clickOn(d, d.okButton);
        });
        dialog.showModal(&host);
        accepted = dialog.isAccepted();
        dialog.getSelectedFiles(chosen);
        qelFileDialog drives;
        drives.setFolderMode(1);
        drives.fileBrowser.setDirectory(qelString());
        answer<qelFileDialog>([&](qelFileDialog& d) {
            EXPECT_EQ(str(d.fileBrowser.entryAt(0).name), u"/");
            answerBox();
            clickOn(d, d.okButton);
            clickOn(d, d.cancelButton);
        });
        drives.showModal(&host);
        EXPECT_EQ(drives.isAccepted(), 0);
    });
    EXPECT_EQ(accepted, 1);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(str(chosen[0]), str(tree.text("Übersicht")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"No file(s) selected.");
    EXPECT_EQ(boxes[0].title, u"No selected file(s)");
}

TEST_F(FileDialogTest, ASingleClickOnAFolderSelectsNothingAndCancelLeavesTheDialogUnaccepted) {
    int accepted = -1;
    run([&] {
        qelFileDialog dialog;
        answer<qelFileDialog>([&](qelFileDialog& d) {
            clickEntry(d, u"Quarterly Reports");
            answerBox();
            clickOn(d, d.okButton);
            clickEntry(d, u"a.csv");
            std::vector<qelString> now;
            d.getSelectedFiles(now);
            EXPECT_EQ(now.size(), 1u);
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
        accepted = dialog.isAccepted();
    });
    EXPECT_EQ(accepted, 0);
    ASSERT_EQ(boxes.size(), 1u);
}

TEST_F(FileDialogTest, FiveHundredFilesArePagedByButtonsAndKeys) {
    const std::string big = tree.file("big");
    fs::create_directories(big);
    for (int i = 0; i < 500; ++i) touch(big + "/file" + std::to_string(1000 + i) + ".txt");
    run([&] {
        qelFileDialog dialog;
        dialog.fileBrowser.setDirectory(qelString::fromUtf8(big));
        answer<qelFileDialog>([&](qelFileDialog& d) {
            qelFileBrowser& b = d.fileBrowser;
            EXPECT_EQ(b.getEntryCount(), 501);
            EXPECT_EQ(b.getPreviousPageRect().width, 0);
            ASSERT_GT(b.getNextPageRect().width, 0);
            const int rows = b.getRowsPerColumn();
            const int perPage = b.getLastVisibleEntry() + 1;
            ASSERT_GT(rows, 5);
            EXPECT_EQ(perPage, 3 * rows) << "three columns";
            int pages = 0;
            while (b.getNextPageRect().width > 0 && pages < 600) {
                const qelPoint p = centreOf(b.getNextPageRect());
                clickIn(d, p.x, p.y);
                ++pages;
            }
            EXPECT_EQ(b.getLastVisibleEntry(), 500);
            EXPECT_GT(pages, 500 / perPage);
            EXPECT_EQ(b.getFirstVisibleEntry(), pages * rows);
            keyIn(d, win32::VK_LEFT);
            EXPECT_EQ(b.getFirstVisibleEntry(), (pages - 1) * rows);
            const qelPoint back = centreOf(b.getPreviousPageRect());
            clickIn(d, back.x, back.y);
            EXPECT_EQ(b.getFirstVisibleEntry(), (pages - 2) * rows);
            // Down past the last visible entry moves the view on by a column.
            clickEntry(d, str(b.entryAt(b.getLastVisibleEntry()).name));
            const int first = b.getFirstVisibleEntry();
            keyIn(d, win32::VK_DOWN);
            EXPECT_EQ(b.getFirstVisibleEntry(), first + rows);
            keyIn(d, win32::VK_UP);
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
    });
}

TEST_F(FileDialogTest, NewFolderRefusesBadNamesWithAWarningAndCreatesAGoodOne) {
    std::vector<std::u16string> shownAfter;
    run([&] {
        qelFileDialog dialog;
        answer<qelFileDialog>([&](qelFileDialog& d) {
            const qelRect r = d.fileBrowser.entryAt(0).rect;
            for (const char16_t* name : {u"../escape", u"a/b", u"back\\slash", u"Budget 2025"}) {
                answerNextMenu(0);
                answer<qelGetStringDialog>([name](qelGetStringDialog& ask) {
                    retype(ask, ask.field, name);
                    clickOn(ask, ask.okButton);
                });
                if (std::u16string(name) != u"Budget 2025") answerBox();
                sendTo(d, Win32Message::mouse(win32::WM_RBUTTONDOWN, r.x + 4, r.y + 4));
            }
            for (int i = 0; i < d.fileBrowser.getEntryCount(); ++i) shownAfter.push_back(str(d.fileBrowser.entryAt(i).name));
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
    });
    EXPECT_EQ(menusShown, (std::vector<int>{3, 3, 3, 3}));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].title, u"New Folder");
    EXPECT_TRUE(fs::is_directory(tree.file("Budget 2025")));
    EXPECT_FALSE(fs::exists(fs::path(tree.path).parent_path() / "escape"));
    EXPECT_NE(std::find(shownAfter.begin(), shownAfter.end(), u"Budget 2025"), shownAfter.end());
    EXPECT_EQ(fs::directory_iterator(tree.path) == fs::directory_iterator(), false);
    int folders = 0;
    for (const auto& e : fs::directory_iterator(tree.path)) folders += e.is_directory() ? 1 : 0;
    EXPECT_EQ(folders, 3);
}

TEST_F(FileDialogTest, AFolderThatCannotBeReadShowsEmptyWithAWarning) {
    fs::create_directories(tree.file("gone"));
    run([&] {
        qelFileDialog dialog;
        answer<qelFileDialog>([&](qelFileDialog& d) {
            fs::remove(tree.file("gone"));
            answerBox();
            clickEntry(d, u"gone", true);
            EXPECT_EQ(d.fileBrowser.isUnreadable(), 1);
            EXPECT_EQ(d.fileBrowser.getEntryCount(), 1) << "only the way back up";
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Browse");
}

TEST_F(FileDialogTest, GoingUpEndsOnTheDrivesAndBackslashesAreSeparators) {
    qelFileBrowser browser;
    EXPECT_EQ(str(browser.getCurrentPath()), str(tree.text()));
    std::u16string nested = str(tree.text()) + u"\\Quarterly Reports";
    browser.setDirectory(qelString(nested.c_str()));
    EXPECT_EQ(str(browser.getCurrentPath()), str(tree.text("Quarterly Reports")));
    EXPECT_GE(indexOf(browser, u"q1.csv"), 0);
    browser.goToParentDirectory();
    EXPECT_EQ(str(browser.getCurrentPath()), str(tree.text()));
    browser.setDirectory(u"/tmp");
    browser.goToParentDirectory();
    EXPECT_EQ(str(browser.getCurrentPath()), u"/");
    browser.goToParentDirectory();
    EXPECT_TRUE(browser.getCurrentPath().isEmpty());
    EXPECT_EQ(str(browser.entryAt(0).name), u"/");
    EXPECT_EQ(indexOf(browser, u"[Parent Directory]"), -1);
    EXPECT_EQ(str(qelFileBrowser::getLastBrowsedFolder()), u"/") << "the drive list is not remembered";
    qelString withNul(u"ab");
    withNul.setCharAt(1, 0);
    EXPECT_FALSE(qelFileBrowser::isAcceptableFolderName(withNul));
    EXPECT_TRUE(qelFileBrowser::isAcceptableFolderName(u"Résumés 2025"));
}

TEST_F(FileDialogTest, ShiftClickMarksARangeOfFilesAndCtrlFlipsOne) {
    for (const char* name : {"b.txt", "c.txt", "d.txt"}) touch(tree.file(name));
    qelFileBrowser browser;
    browser.setMultiSelect(1);
    addRow(browser, 260, 380);
    std::vector<qelString> chosen;
    run([&] {
        auto at = [&](int i) { return centreOf(browser.entryAt(i).rect); };
        // 0 parent, 1-2 folders, 3 a.csv, 4 b.txt, 5 c.txt, 6 d.txt, 7 notes
        click(at(3).x, at(3).y);
        deliver(Win32Message::mouse(win32::WM_LBUTTONDOWN, at(5).x, at(5).y, 0, 1));
        deliver(Win32Message::mouse(win32::WM_LBUTTONUP, at(5).x, at(5).y, 0, 1));
        deliver(Win32Message::mouse(win32::WM_LBUTTONDOWN, at(1).x, at(1).y, 0, 1));
        deliver(Win32Message::mouse(win32::WM_LBUTTONUP, at(1).x, at(1).y, 0, 1));
        deliver(Win32Message::mouse(win32::WM_LBUTTONDOWN, at(7).x, at(7).y, 1, 0));
        deliver(Win32Message::mouse(win32::WM_LBUTTONUP, at(7).x, at(7).y, 1, 0));
        browser.getSelectedFiles(chosen);
    });
    std::vector<std::u16string> names;
    for (const qelString& p : chosen) names.push_back(str(qelFile::getFileName(p)));
    EXPECT_EQ(names, (std::vector<std::u16string>{u"a.csv", u"b.txt", u"c.txt", u"notes é.txt"}));
}

}  // namespace
