// The lookup lists (job titles and customer terms in the one GenericType
// table) and the currency denominations, opened from the administration
// card as the administrator meets them.

#include "app/setup/CurrencyDenominationsSetupDialog.h"
#include "app/setup/GenericTypesDialog.h"
#include "app/shell/App_AdminPanel.h"
#include "tests/app/setup/SetupTestSupport.h"
#include "ui/widgets/qelGetStringDialog.h"

using namespace setuptest;

namespace {

// Scripts for the modal dialogs are queued first, and the click on the panel's button then opens
// the dialog and runs them. What happens inside a script is therefore later than the lines written
// after it, up to that click.
class ListsAndDenominationsTest : public SetupHost {
protected:
    // The text is copied into the script, which runs after this method has returned. width is kept
    // as a pointer, so its variable has to live until the question has been answered.
    void answerText(const std::u16string& text, int* width = nullptr) {
        answer<qelGetStringDialog>([text, width](qelGetStringDialog& s) {
            if (width) *width = s.getWidth();
            retype(s, s.field, text);
            clickOn(s, s.okButton);
        });
    }
    void clickRow(qelDialog& d, qelGrid& grid, int64_t row, bool twice = false) {
        // The cell regions come from painting, so a row added a moment ago has none until the
        // dialog is painted again.
        d.repaint();
        for (const GridCellRegion& r : grid.getCellRegions()) {
            if (r.row != row || r.column != 0) continue;
            // A point just inside the left edge of the cell and halfway down it.
            const int x = r.rect.x + 5, y = r.rect.y + r.rect.height / 2;
            clickIn(d, x, y);
            // Win32 reports a double click as down, up, double click, up, and clickIn has already
            // sent the first pair.
            if (twice) {
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
            }
            return;
        }
        // Reached for a row outside the grid and also for one scrolled out of view, since both
        // lack a region.
        ADD_FAILURE() << "row " << row << " is not shown";
    }
    std::vector<std::u16string> texts(GenericTypesDialog& d) {
        std::vector<std::u16string> out;
        for (int64_t row = 0; row < d.grid.getRowCount(); ++row) out.push_back(cell(d.grid, row, u"TypeText"));
        return out;
    }
    SetupShellScreens screens;
};

TEST_F(ListsAndDenominationsTest, JobTitlesAndCustomerTermsAreTwoListsOfOneTable) {
    App_AdminPanel panel;
    fill(panel);
    int addWidth = 0, listWidth = 0;
    run([&] {
        answer<GenericTypesDialog>([&](GenericTypesDialog& d) {
            listWidth = d.getWidth();
            answerText(u"Keep records for marketing", &addWidth);
            clickOn(d, d.addButton);
            clickOn(d, d.cancelButton);
        });
        // Opens the list whose script is queued above. The script for the job titles is queued
        // after this, so it can't be taken by the wrong dialog.
        clickOn(host, *panel.findButton(u"Customer Terms"));
        answer<GenericTypesDialog>([&](GenericTypesDialog& d) {
            EXPECT_EQ(d.grid.getRowCount(), 0) << "the other list's entries are not shown";
            // Neither a repeated title nor an empty one is refused, so the list grows by three.
            for (const char16_t* title : {u"Cashier", u"Cashier", u""}) {
                answerText(title);
                clickOn(d, d.addButton);
            }
            EXPECT_EQ(texts(d), (std::vector<std::u16string>{u"Cashier", u"Cashier", u""}));
            answerText(u"Head Cashier");
            // Row 1 is the second of the two "Cashier" entries, and it becomes "Head Cashier"
            // while the first stays.
            clickRow(d, d.grid, 1, true);  // a double click edits
            screenshot(d, "setup-job-titles");
            clickOn(d, d.cancelButton);
        });
        clickOn(host, *panel.findButton(u"Job Titles"));
    });
    EXPECT_EQ(listWidth, 900);
    EXPECT_EQ(addWidth, 900) << "the add question is as wide as the list";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GenericType WHERE TypeName = 'JobTitleType'"), "3");
    EXPECT_EQ(scalar("SELECT TypeText FROM GenericType WHERE TypeName = 'CustomerConsentTermType'"),
              "Keep records for marketing");

    // A new dialog built with the same type name reads the list back from the table.
    GenericTypesDialog titles(u"JobTitleType", u"Job Titles", u"Title");
    runDialog<GenericTypesDialog>(titles, [&](GenericTypesDialog& d) {
        const std::vector<std::u16string> shown = texts(d);
        EXPECT_EQ(shown.size(), 3u);
        // Counted and not looked up by row, so the check holds whatever order the stored rows come
        // back in.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), u"Head Cashier"), 1);
        clickRow(d, d.grid, 0);
        // The answer to the question must be ready before the click that asks it.
        answerBox(0);  // Yes
        clickOn(d, d.deleteButton);
        EXPECT_EQ(d.grid.getRowCount(), 2);
        clickOn(d, d.cancelButton);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Are you sure you want to delete the selected item?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GenericType WHERE TypeName = 'JobTitleType'"), "2") << "deleted for good";
}

TEST_F(ListsAndDenominationsTest, DenominationsAreTheDefaultsUntilSavedAndZeroIsExplained) {
    App_AdminPanel panel;
    fill(panel);
    run([&] {
        answer<CurrencyDenominationsSetupDialog>([&](CurrencyDenominationsSetupDialog& d) {
            EXPECT_EQ(u16(d.fields[0].getText()), u"0.01");
            EXPECT_EQ(u16(d.fields[11].getText()), u"100.00");
            screenshot(d, "setup-currency-denominations");
            // The fields count from 0 and the messages from 1: fields[4] is denomination 5 and
            // fields[2] denomination 3. The later one is spoilt first, so the message about 3
            // shows that the fields are checked in their own order and not in that of typing.
            retype(d, d.fields[4], u"0");
            retype(d, d.fields[2], u"0");
            // One answer is enough although two fields are wrong, because the check stops at the
            // first.
            answerBox();
            clickOn(d, d.okButton);
            EXPECT_FALSE(isClosed(d));
            retype(d, d.fields[2], u"0.10");
            retype(d, d.fields[4], u"0.50");
            // An empty field is accepted where 0 is not. This one is stored as Denomination10.
            retype(d, d.fields[9], u"");
            clickOn(d, d.okButton);
        });
        // This runs before the click below opens the dialog, so the amounts that the script then
        // finds can't come from a stored row.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CurrencyDenominations"), "0") << "nothing stored before a save";
        clickOn(host, *panel.findButton(u"Currency Setup"));
    });
    ASSERT_EQ(boxes.size(), 1u);
    // The first 32 characters end just after "number ", which leaves the rest of the sentence free
    // to change.
    EXPECT_EQ(boxes[0].text.substr(0, 32), u"Denomination 3 must be a number ") << "the first refused one";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CurrencyDenominations"), "1");
    // NULL and an empty text both count as empty here.
    EXPECT_EQ(scalar("SELECT COALESCE(Denomination10, '') FROM CurrencyDenominations"), "") << "an empty one is stored empty";

    CurrencyDenominationsSetupDialog again;
    runDialog<CurrencyDenominationsSetupDialog>(again, [&](CurrencyDenominationsSetupDialog& d) {
        retype(d, d.fields[11], u"200");
        clickOn(d, d.okButton);
    });
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CurrencyDenominations"), "1") << "the one row is updated";
    // Read as a number, so 200 and 200.00 are both right.
    EXPECT_EQ(std::stod(scalar("SELECT Denomination12 FROM CurrencyDenominations")), 200.0);
}

}  // namespace
