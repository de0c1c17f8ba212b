#pragma once
// What the set-up tests share: a host window over a database with the
// program's schema and pictures, the administrator logged in; the program's
// screens as the shell reaches them (the store set-up's own, the others only
// recorded); running a set-up screen over the host with a script inside its
// loop; reading values back from the database; and screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/setup/SetupScreens.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "ui/core/qelProgramImages.h"
#include "ui/tables/qelGrid.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelFileDialog.h"
#include "ui/widgets/qelTabbedPane.h"

namespace setuptest {

using dashtest::u16;
using namespace dialogTests;

// The screens of the administration card: the store set-up's open for real,
// those of other parts that a test names are only recorded.
class SetupShellScreens : public ShellScreens {
public:
    SetupShellScreens() { installShellScreens(this); }
    ~SetupShellScreens() override { installShellScreens(nullptr); }

    int showNewOrder(qelComponent*, const qelString&, qelString&, const qelString&) override { return 0; }
    int showOrder(qelComponent*, const qelString&) override { return 0; }
    int showOrderByNumber(qelComponent*, const qelString&) override { return 0; }
    bool showQuotes(qelComponent*) override { return false; }
    bool showLayaway(qelComponent*, const qelString&) override { return false; }
    bool showRepairOrder(qelComponent*, const qelString&, const qelString&) override { return false; }
    std::unique_ptr<CustomerProfileView> createCustomerProfilePanel() override { return nullptr; }

    bool offersAdminScreen(AdminScreen screen) override {
        return offersSetupScreen(screen) || others.count(screen) > 0;
    }
    bool showAdminScreen(qelComponent* parent, AdminScreen screen) override {
        opened.push_back(screen);
        if (offersSetupScreen(screen)) return showSetupScreen(parent, screen);
        return others.count(screen) > 0;
    }

    std::set<AdminScreen> others;
    std::vector<AdminScreen> opened;
};

// A host window over a scratch database (SQLite unless the test says
// otherwise) with the program's schema and pictures.
class SetupHost : public dashtest::ScreenHost {
protected:
    void SetUp() override {
        dashtest::ScreenHost::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        installProgramImages(getApplication().getImagesFolder());
    }
    // Shows the dialog over the host; script runs inside the dialog's loop.
    template <class D>
    void runDialog(D& dialog, std::function<void(D&)> script) {
        run([this, &dialog, script] {
            answer<D>(script);
            dialog.showModal(&host);
        });
    }
    // Picks the item at index of a combo box of the dialog (its short list
    // opens as a menu).
    void choose(qelDialog& d, qelComboBox& combo, int index) {
        answerNextMenu(index);
        clickOn(d, combo);
    }
    // Shows the page of the tab with that index.
    static void showTab(qelDialog& d, qelTabbedPane& tabs, int index) {
        d.repaint();
        const qelRect r = tabs.getTabBar().getTab(index)->rect;
        clickIn(d, r.x + r.width / 2, r.y + r.height / 2);
        d.repaint();
    }
    // Clicks the cell of a grid and types the text over it.
    static void typeIntoCell(qelDialog& d, qelGrid& grid, int64_t row, int column, const std::u16string& text) {
        d.repaint();
        for (const GridCellRegion& r : grid.getCellRegions()) {
            if (r.row != row || r.column != column) continue;
            clickIn(d, r.rect.x + r.rect.width / 2, r.rect.y + r.rect.height / 2);
            typeIn(d, text);
            keyIn(d, win32::VK_RETURN);
            return;
        }
        ADD_FAILURE() << "row " << row << " column " << column << " is not shown";
    }
    static std::u16string cell(qelGrid& grid, int64_t row, const char16_t* column) {
        qelString text;
        grid.getCellValue(row, column, text);
        return u16(text);
    }
    // Acts on the next window of the kind once it is the newest one (asked
    // again at every round of the loops until then).
    template <class T>
    void answerInTurn(std::function<void(T&)> act, int tries = 4000) {
        Win32Dispatcher::get().postCall([this, act, tries] {
            T* w = dynamic_cast<T*>(newestWindow());
            if (w) act(*w);
            else if (tries > 0) answerInTurn<T>(act, tries - 1);
            else ADD_FAILURE() << "the expected window did not open";
        });
    }
    // Answers the message boxes that open one after another, in turn, with
    // the buttons given.
    void answerBoxesInTurn(std::vector<int> buttons) {
        if (buttons.empty()) return;
        answerInTurn<qelMessageBox>([this, buttons](qelMessageBox& box) {
            boxes.push_back(SeenBox{str(box.getText()), str(box.getTitle()), box.getIcon()});
            answerBoxesInTurn(std::vector<int>(buttons.begin() + 1, buttons.end()));
            clickOn(box, box.getButton(buttons.front()));
        });
    }
    // Answers the next file dialog with the file, chosen by a double click.
    void answerFile(const std::filesystem::path& file) {
        answerInTurn<qelFileDialog>([file](qelFileDialog& d) {
            d.fileBrowser.setDirectory(qelString::fromUtf8(file.parent_path().string()));
            d.repaint();
            for (int i = 0; i < d.fileBrowser.getEntryCount(); ++i) {
                if (d.fileBrowser.entryAt(i).name.toUtf8() != file.filename().string()) continue;
                // A folder of many files is paged: on to the file's page.
                for (int page = 0; page < 50 && i > d.fileBrowser.getLastVisibleEntry(); ++page) {
                    const qelRect next = d.fileBrowser.getNextPageRect();
                    clickIn(d, next.x + next.width / 2, next.y + next.height / 2);
                    d.repaint();
                }
                const qelRect r = d.fileBrowser.entryAt(i).rect;
                const int x = r.x + r.width / 2, y = r.y + r.height / 2;
                clickIn(d, x, y);
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
                return;
            }
            ADD_FAILURE() << "the file is not listed";
        });
    }
    // The first column of the first row, as UTF-8 ("<none>" without a row).
    std::string scalar(const std::string& sql, const qelSqlParams& params = {}) {
        ReadOnlyCursor c;
        qelDatabase& db = database->db();
        if (!c.Open(db.GetNativeConnection(), db.GetDatabaseType(), qelString::fromUtf8(sql), params) ||
            !c.FetchNext())
            return "<none>";
        return c.GetFieldValueAt(0).toUtf8();
    }
    // The dialog's back buffer as <build>/screenshots/<name>.png.
    static void screenshot(qelDialog& dialog, const char* name) {
        dialog.repaint();
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (std::string(name) + ".png")).string();
        EXPECT_TRUE(dialog.getModalState()->backBuffer.savePng(qelString::fromUtf8(path)));
    }
};

// Whether the dialog has closed (its loop ends once the script returns).
inline bool isClosed(qelDialog& d) { return d.getModalState()->endFlag != 0; }

// The same host over MariaDB.
class MariaDbSetupHost : public SetupHost {
protected:
    dbtest::Backend backend() const override { return dbtest::Backend::MariaDB; }
};

}  // namespace setuptest
