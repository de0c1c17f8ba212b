// One picture per family of lists, option groups, tool bars and the file and
// export dialogs, as a user sees them, saved under the build folder.

#include <filesystem>
#include <fstream>

#include "DialogTestSupport.h"
#include "foundation/qelServices.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelButtonSelector.h"
#include "ui/widgets/qelColorChooserField.h"
#include "ui/widgets/qelDatabaseExportDialog.h"
#include "ui/widgets/qelFileDialog.h"
#include "ui/widgets/qelListBox.h"
#include "ui/widgets/qelRadioButton.h"
#include "ui/widgets/qelSeparator.h"
#include "ui/widgets/qelSwitch.h"
#include "ui/widgets/qelToolBar.h"

using namespace dialogTests;

namespace {

namespace fs = std::filesystem;

// The path is built from the source folder given at compile time, so the pictures are found
// whatever the working folder is.
qelString picture(const char* name) {
    return qelString::fromUtf8(std::string(QEL_SOURCE_DIR) + "/resources/images/" + name);
}

// Only the presence of the file is checked; what the picture shows is left to the eye.
bool saved(const char* name) { return fs::exists(fs::path(QEL_BUILD_DIR) / "screenshots" / (std::string(name) + ".png")); }

// Adds nothing to the host fixture, but gives the pictures a test suite of their own.
class ListsAndBarsGalleryTest : public DialogHostTest {};

TEST_F(ListsAndBarsGalleryTest, ListBoxesWithTitleSortArrowAndCheckMarks) {
    host.setSize(460, 300);
    qelListBox reports, tenders;
    reports.setTitle(u"Reports");
    reports.sortIndicator = 1;
    for (const char16_t* t : {u"Daily sales summary", u"Employee hours", u"Inventory valuation", u"Sales by category",
                              u"Sales tax collected", u"Voided transactions", u"Weekly payroll"})
        reports.addItem(t, qelString(), 1);
    tenders.setTitle(u"Tenders");
    tenders.checkMarks = 1;
    for (const char16_t* t : {u"Cash", u"Check", u"Credit card", u"Gift certificate"}) tenders.addItem(t, qelString(), 0);
    // The lists stand side by side, so the pane is laid out by hand: two columns for the lists,
    // with a narrow one of 10 between them as a gap. The single row takes the height that is left.
    qelTablePanel* pane = host.getContentPane();
    pane->setInsets(10, 10, 10, 10);
    pane->addColumn(220);
    pane->addColumn(10);
    pane->addColumn(200);
    pane->addRow(qelTablePanel::fillSize);
    pane->add(&reports, 0, 0);
    pane->add(&tenders, 2, 0);
    run([&] {
        // Row 2 is "Inventory valuation", the third text in sorted order.
        const qelRect r = reports.getRowRects()[2];
        click(r.x + 20, r.y + r.height / 2);
        // The boxes are clicked one after the other, and the second rectangle is read only after
        // the first click, so it matches the list as it then stands.
        const qelRect check = tenders.itemAt(1).checkRect;
        click(check.x + check.width / 2, check.y + check.height / 2);
        const qelRect card = tenders.itemAt(2).checkRect;
        click(card.x + card.width / 2, card.y + card.height / 2);
        // Makes sure that the click hit the box before the picture is taken.
        EXPECT_EQ(tenders.itemAt(2).marked, 1);
        saveScreenshot("widgets-list-box");
    });
    EXPECT_TRUE(saved("widgets-list-box"));
}

TEST_F(ListsAndBarsGalleryTest, OptionGroupsSwitchesSeparatorsAndAColourField) {
    host.setSize(460, 330);
    qelSeparator payment, pay, layout;
    payment.setText(u"Payment");
    pay.setText(u"Pay type");
    layout.setText(u"Options");
    qelRadioButton column, row;
    for (const char16_t* t : {u"Cash", u"Check", u"Card"}) column.addOption(t, 1);
    // The option is found by its text, so it has to be added first.
    column.selectByText(u"Check");
    row.setHorizontal(1);
    for (const char16_t* t : {u"Daily", u"Weekly", u"Monthly"}) row.addOption(t, 2);
    row.selectByText(u"Weekly");
    qelButtonSelector selector;
    selector.addItem(u"Hourly", u"1");
    selector.addItem(u"Salary", u"2");
    selector.addItem(u"Commission", u"3");
    qelSwitch taxable, disabled;
    taxable.setState(u"ON");
    // This switch gets its own pair of labels and is then set by one of them, "No". Nothing here
    // disables it, despite its name.
    disabled.setLabels(u"Yes", u"No");
    disabled.setState(u"No");
    qelColorChooserField colour;
    colour.setColor(qelColor(1, 125, 189));
    addRow(payment, 20, 420);
    addRow(column, 80);
    addRow(row, 30);
    addRow(pay, 20);
    addRow(selector, 34);
    addRow(layout, 20);
    addRow(taxable, 24);
    addRow(disabled, 24);
    addRow(colour, 30);
    run([&] {
        // Item 1 is "Salary", so the picture shows a choice made by a click, whereas the radio
        // buttons were set by code.
        clickInRect(selector.itemAt(1).rect);
        saveScreenshot("widgets-option-groups");
    });
    EXPECT_TRUE(saved("widgets-option-groups"));
}

TEST_F(ListsAndBarsGalleryTest, ToolBarWithPicturesSeparatorMenuAndLink) {
    host.setSize(720, 190);
    const qelColor face = defaultWindowBackgroundColor(), text = defaultWindowForegroundColor();
    qelToolBar full, narrow;
    // Both bars get the same entries, so the two differ in the picture only by their width and by
    // the link that the full one gets afterwards.
    for (qelToolBar* bar : {&full, &narrow}) {
        bar->addButton(u"New", 1001, picture("new.gif"), 1, 2, 1, face, text);
        bar->addButton(u"Save", 1002, picture("save.gif"), 1, 2, 1, face, text);
        bar->addSeparator();
        bar->addButton(u"Print", 1003, picture("print.gif"), 1, 2, 0, face, text);
        bar->addMenuButton(u"Reports", 1004, picture("reports.gif"), 1, 2, face, text);
        // The popup item is tied to its button by the number 1004, so the two calls have to use
        // the same one.
        bar->addPopupItem(1004, u"Daily", 1);
        bar->addSpace(20);
        bar->addButton(u"Find", 1005, picture("find.gif"), 0, 2, 1, face, text);
        bar->addButton(u"Discount", 1006, picture("discount.gif"), 1, 2, 1, qelColor(255, 236, 179), qelColor(120, 60, 0));
    }
    full.setLink(u"Help", u"https://example.org/help");
    qelTablePanel* pane = host.getContentPane();
    pane->setInsets(10, 10, 10, 10);
    pane->addColumn(330);
    pane->addColumn(qelTablePanel::fillSize);
    pane->addRow(50);
    pane->addRow(20);
    pane->addRow(50);
    // The full bar spans both columns of the first row. The narrow one has only the 330 of the
    // first column, two rows further down.
    pane->add(&full, 0, 0, 2, 1);
    pane->add(&narrow, 0, 2);
    run([&] {
        // The narrow bar scrolled on by one entry shows both arrows.
        qelRect r = narrow.getScrollRightRect();
        // The width is 0 when there is no arrow to click, and the step is then left out.
        if (r.width > 0) click(r.x + 5, r.y + 5);
        const qelRect save = full.entryAt(1).buttonRect;
        // The button is held down while the picture is taken, so "Save", entry 1 after "New",
        // appears pressed. The release comes only after the picture, so the button is not left
        // held.
        press(save.x + 5, save.y + 5);
        saveScreenshot("widgets-tool-bar");
        release(save.x + 5, save.y + 5);
    });
    EXPECT_TRUE(saved("widgets-tool-bar"));
}

TEST_F(ListsAndBarsGalleryTest, FileDialogOnAFolderTree) {
    TempFolder tree;
    for (const char* folder : {"Quarterly Reports", "Übersicht", "Receipts 2025"}) fs::create_directories(tree.file(folder));
    // Counting from 101 to 140 keeps the numbers at three digits, so the names sort in the order
    // of their numbers.
    for (int i = 1; i <= 40; ++i) std::ofstream(tree.file("export_" + std::to_string(100 + i) + ".txt")) << "x";
    std::ofstream(tree.file("notes é.txt")) << "x";
    // The last folder is shared by all file browsers and decides where the dialog opens. It is
    // changed again after the run, so that later tests do not start in this temporary folder.
    qelFileBrowser::setLastBrowsedFolder(tree.text());
    run([&] {
        qelFileDialog dialog;
        // The answer is registered before showModal, which does not return until the dialog is
        // closed. The callback therefore has to end with a click that closes it.
        answer<qelFileDialog>([&](qelFileDialog& d) {
            const qelFileBrowser& b = d.fileBrowser;
            const qelRect r = b.entryAt(5).rect;
            clickIn(d, r.x + 8, r.y + r.height / 2);
            saveScreenshotOf(d, "widgets-file-dialog");
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
    });
    qelFileBrowser::setLastBrowsedFolder(qelString());
    EXPECT_TRUE(saved("widgets-file-dialog"));
}

TEST_F(ListsAndBarsGalleryTest, DatabaseExportDialogFilledIn) {
    // The rights are shared by the whole program. The test acts as an administrator for the key
    // that opens the dialog, and puts a fresh set of services back at the end so that other tests
    // are not affected.
    rightsServices().isAdministrator = [] { return true; };
    run([&] {
        answer<qelDatabaseExportDialog>([&](qelDatabaseExportDialog& d) {
            // The typed letter goes to the control with the focus, so the list is focused first;
            // type-ahead then picks the row.
            d.connectionTypeList.requestFocus();
            typeIn(d, u"S");
            retype(d, d.passwordField, u"secret");
            retype(d, d.applicationDatabaseField, u"QoPointOfSale");
            saveScreenshotOf(d, "widgets-export-dialog");
            clickOn(d, d.cancelButton);
        });
        // The key press opens the dialog, so the answer above must already be waiting when it is
        // delivered.
        deliver(Win32Message::keyDown(win32::VK_F12, 1, 1));
    });
    rightsServices() = qelRightsServices();
    EXPECT_TRUE(saved("widgets-export-dialog"));
}

}  // namespace
