// Stock adjustments and add-on sets driven through their screens: an
// adjustment moves the stock with it, keeps the day it was entered through
// an edit and names who entered it; an add-on set is built, its typed prices
// stored (or asked about when the screen closes, and reported when a save
// fails), and ticked at a sale, where "--" stands for no set.

#include "app/products/App_InventoryAdjustmentsDialog.h"
#include "app/products/GridColumns.h"
#include "app/products/ProductAddOnSetupDialog.h"
#include "app/products/ProductAddOnsDialog.h"
#include "app/products/TextFieldCheckBoxDialog.h"
#include "records/Employee.h"
#include "records/ProductAddOn.h"
#include "tests/app/products/ProductTestSupport.h"
#include "ui/core/qelDrawnTexts.h"
#include "ui/widgets/qelGetStringDialog.h"
#include "ui/widgets/qelMultipleInputDialog.h"

namespace {

using namespace producttest;

// The row of the options table that shows the selection.
int rowOf(const qelMultiOptionsTable& table, const char16_t* name) {
    // Group headers share the row list with the selections and are passed over, so a group with
    // the same name is not taken for the selection.
    for (int i = 0; i < table.getRowCount(); ++i)
        if (!table.getRows()[static_cast<size_t>(i)].isGroupHeader &&
            table.getRows()[static_cast<size_t>(i)].name == name)
            return i;
    // Marks the test as failed without stopping it; the caller goes on with row 0.
    ADD_FAILURE() << "no selection";
    return 0;
}

class AdjustmentsAndAddOnsTest : public ProductScreenTest {};

// The stock the adjustment form shows.
std::u16string stockOn(qelMultipleInputDialog& form) {
    for (int i = 0; i < form.getFieldCount(); ++i)
        if (form.getField(i).label.getText() == u"In Stock Now:") return str(form.getField(i).field.getText());
    // A missing field gives a text of its own, which then shows up in the failed comparison of
    // stockShown.
    return u"not shown";
}

// Follows one adjustment from entry through a refused second one, an edit and its deletion, noting
// the stock after each change that was saved. Values are collected inside the screen's callback
// and mostly compared after run returns.
TEST_F(AdjustmentsAndAddOnsTest, AnAdjustmentMovesTheStockKeepsItsDayAndNamesWhoEnteredIt) {
    const qelString lamp = product(u"LMP", u"Lamp", category(u"General"));
    Employee pat;
    pat.FirstName = u"Pat";
    pat.LastName = u"Lee";
    pat.UserName = u"pat";
    pat.LocationNumber = u"1";
    // Pat has to be the current user before the first adjustment is added, since that is whose
    // name the EnteredBy column is expected to show.
    getApplication().setCurrentUser(stored(pat), u"pat", qelString());
    std::vector<double> stocks;
    std::vector<std::u16string> stockShown;
    std::u16string enteredBy, reasonKept;
    run([&] {
        answer<App_InventoryAdjustmentsDialog>([&](App_InventoryAdjustmentsDialog& d) {
            App_InventoryAdjustments& p = d.panel;
            // Each answer is queued before the click that opens its dialog, here the product
            // search behind Select Product.
            answer<qelIncrementalSearchDialog>(pickFirstRow);
            menuItem(d, p.actionMenu, u"Select Product");
            EXPECT_EQ(str(p.headerLabel2.getText()), u"Lamp");
            // The values go in by field order: the reason is field 0 and the quantity field 1.
            answer<qelMultipleInputDialog>([](qelMultipleInputDialog& v) { answerValues(v, {u"Dropped", u"-2"}); });
            menuItem(d, p.actionMenu, u"Add Adjustment");
            stocks.push_back(stock(lamp));
            // Refused: said, and the form again with the reason kept.
            answer<qelMultipleInputDialog>([&](qelMultipleInputDialog& v) {
                stockShown.push_back(stockOn(v));
                // The message box and the reopened form are both queued before the values are
                // submitted, because the refusal brings them up one after the other while this
                // form is still being answered.
                answerBox();
                answer<qelMultipleInputDialog>([&](qelMultipleInputDialog& again) {
                    reasonKept = str(again.getField(0).field.getText());
                    // Cancelled, so the refused adjustment leaves no row and the grid still counts
                    // one below.
                    clickOn(again, again.cancelButton);
                });
                // The empty quantity is what gets refused; the reason is filled in so that its
                // survival can be seen on the second form.
                answerValues(v, {u"Tiny", u""});
            });
            menuItem(d, p.actionMenu, u"Add Adjustment");
            ASSERT_EQ(p.grid.getRowCount(), 1);
            qelString shown;
            // The cell holds the stored value, and the lookup turns it into the text the grid
            // shows, here the employee's first and last name.
            p.grid.getLookupText(u"EnteredBy", cellOf(p.grid, 0, u"EnteredBy"), shown);
            enteredBy = str(shown);
            p.grid.setSelectedRow(0);
            answer<qelMultipleInputDialog>([&](qelMultipleInputDialog& v) {
                EXPECT_EQ(str(v.getField(1).field.getText()), u"-2.00");
                stockShown.push_back(stockOn(v));
                // The new quantity replaces the old one in the stock: -2 becomes -3, not -5.
                answerValues(v, {u"Dropped twice", u"-3"});
            });
            menuItem(d, p.actionMenu, u"Edit Adjustment");
            stocks.push_back(stock(lamp));
            p.grid.setSelectedRow(0);
            // Yes to the delete question, which is the second of the two boxes counted at the end;
            // the first is the refusal.
            answerBox(0);
            menuItem(d, p.actionMenu, u"Delete Adjustment");
            stocks.push_back(stock(lamp));
            clickOn(d, d.closeButton);
        });
        App_InventoryAdjustmentsDialog dialog;
        dialog.showModal(&host);
    });
    // Stock starts at 0, goes to -2 with the entry and to -3 with the edit, and returns to 0 when
    // the deletion takes the -3 out again.
    EXPECT_EQ(stocks, (std::vector<double>{-2.0, -3.0, 0.0}));
    EXPECT_EQ(enteredBy, u"Pat Lee");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Error saving the adjustment: Adjustment Quantity is not set");
    EXPECT_EQ(reasonKept, u"Tiny") << "the typed reason is not lost";
    EXPECT_EQ(stockShown, (std::vector<std::u16string>{u"-2", u"-2"})) << "the form shows the stock now";
    EXPECT_EQ(one("SELECT COUNT(*) FROM InventoryAdjustment"), "0");
}

// The chosen product's name heads the screen with its "&": drawn text takes a
// lone "&" for a shortcut mark, a doubled one for the character.
TEST_F(AdjustmentsAndAddOnsTest, TheChosenProductsNameShowsItsAmpersand) {
    product(u"NB", u"Nuts & Bolts", category(u"General"));
    std::vector<std::u16string> drawn;
    run([&] {
        answer<App_InventoryAdjustmentsDialog>([&](App_InventoryAdjustmentsDialog& d) {
            App_InventoryAdjustments& p = d.panel;
            answer<qelIncrementalSearchDialog>(pickFirstRow);
            menuItem(d, p.actionMenu, u"Select Product");
            // Watching starts just before the label repaints and stops right after, so that drawn
            // holds the label's text alone and can be compared as a whole list. The watcher refers
            // to the local drawn, another reason to remove it here.
            watchDrawnTexts([&](const qelDrawnText& t) { drawn.push_back(str(t.text)); });
            p.headerLabel2.repaint();
            watchDrawnTexts({});
            clickOn(d, d.closeButton);
        });
        App_InventoryAdjustmentsDialog dialog;
        dialog.showModal(&host);
    });
    EXPECT_EQ(drawn, (std::vector<std::u16string>{u"Nuts && Bolts"}));
}

TEST_F(AdjustmentsAndAddOnsTest, AnEditKeepsTheDayTheAdjustmentWasEntered) {
    const qelString lamp = product(u"LMP", u"Lamp", category(u"General"));
    run([&] {
        answer<App_InventoryAdjustmentsDialog>([&](App_InventoryAdjustmentsDialog& d) {
            App_InventoryAdjustments& p = d.panel;
            answer<qelIncrementalSearchDialog>(pickFirstRow);
            menuItem(d, p.actionMenu, u"Select Product");
            answer<qelMultipleInputDialog>([](qelMultipleInputDialog& v) { answerValues(v, {u"Found", u"4"}); });
            menuItem(d, p.actionMenu, u"Add Adjustment");
            // The row is dated back directly in the database, because an adjustment entered a
            // moment ago carries today's date and an edit that wrongly stamped it anew would go
            // unnoticed.
            database.db().ExecuteSql(u"UPDATE InventoryAdjustment SET CreatedDate = '20200102'");
            p.grid.setSelectedRow(0);
            answer<qelMultipleInputDialog>([](qelMultipleInputDialog& v) { answerValues(v, {u"Found", u"5"}); });
            menuItem(d, p.actionMenu, u"Edit Adjustment");
            EXPECT_EQ(str(cellOf(p.grid, 0, u"CreatedDate")), u"20200102");
            clickOn(d, d.closeButton);
        });
        App_InventoryAdjustmentsDialog dialog;
        dialog.showModal(&host);
    });
    EXPECT_EQ(one("SELECT CreatedDate FROM InventoryAdjustment"), "20200102");
    // The edit from 4 to 5 leaves 5 in stock, not 9: the first quantity is taken back before the
    // second counts.
    EXPECT_EQ(stock(lamp), 5.0);
}

// Helpers shared by the tests of the setup screen and of the sale screen's add-on choice; only the
// first of them types names and prices through these.
class AddOnSetupTest : public ProductScreenTest {
protected:
    // Only queues the answer for the next name dialog, so it has to come before the click on the
    // button that opens it. The text and flag are captured by value because the dialog appears
    // after this call has returned. The flag clicks the box once, which ticks a box that starts
    // empty.
    void ask(const std::u16string& text, bool flag) {
        answer<TextFieldCheckBoxDialog>([text, flag](TextFieldCheckBoxDialog& t) {
            retype(t, t.field, text);
            if (flag) clickOn(t, t.checkBox);
            keyIn(t, win32::VK_RETURN);
        });
    }
    // Marks the selection's price for typing and types the new one.
    void typePrice(ProductAddOnSetupDialog& d, const char16_t* selection, const std::u16string& price) {
        // Repainted before priceArea is read, so that the click lands where the row stands now,
        // after selections were added or another set chosen.
        d.table.repaint();
        const qelRect r = d.table.getRows()[static_cast<size_t>(rowOf(d.table, selection))].priceArea;
        clickIn(d, r.x + r.width / 2, r.y + r.height / 2);
        // Delete clears the marked price first, so that the typed digits stand alone.
        keyIn(d, win32::VK_DELETE);
        typeIn(d, price);
    }
};

// Two visits to the screen: the first builds the set and saves its prices by answering Yes on
// closing, the second makes a save fail and then drops the typed price with No.
TEST_F(AddOnSetupTest, ASetIsBuiltItsPricesAreStoredOrAskedAboutAndAFailedSaveIsReported) {
    run([&] {
        answer<ProductAddOnSetupDialog>([&](ProductAddOnSetupDialog& d) {
            answer<qelGetStringDialog>([](qelGetStringDialog& q) {
                retype(q, q.field, u"Pizza");
                clickOn(q, q.okButton);
            });
            clickOn(d, d.newSetButton);
            ask(u"Size", false);
            clickOn(d, d.addGroupButton);
            for (const char16_t* size : {u"Small", u"Large"}) {
                // Wrapped in qelString to compare the characters; two bare pointers would be
                // compared by address.
                ask(size, qelString(size) == u"Small");
                clickOn(d, d.addSelectionButton);
                if (qelString(size) == u"Small") {
                    qelString group;
                    int multiple = 0;
                    // Large is added next without choosing a group again, so Size must still be
                    // current or it would land elsewhere.
                    d.table.getCurrentGroup(group, multiple);
                    EXPECT_EQ(str(group), u"Size") << "the group stays current after its first selection";
                }
            }
            // The flag given to this group comes back as IsMultiSelect Y on Cheese, while Large,
            // in the group added without it, has N.
            ask(u"Toppings", true);
            clickOn(d, d.addGroupButton);
            ask(u"Cheese", false);
            clickOn(d, d.addSelectionButton);
            typePrice(d, u"Large", u"2.5");
            typePrice(d, u"Cheese", u"0.75");
            answerBox(0);  // Yes: save them before closing
            // Closes the window the way its own close button does, without Done, which is the path
            // that asks about prices typed but not saved.
            sendTo(d, Win32Message::make(win32::WM_CLOSE));
        });
        ProductAddOnSetupDialog first;
        first.showModal(&host);

        answer<ProductAddOnSetupDialog>([&](ProductAddOnSetupDialog& d) {
            choose(d, d.setList, u"Pizza");
            typePrice(d, u"Small", u"1");
            // Removing the row behind the open screen is what makes the price save fail, as its
            // record is gone when Done writes the price.
            database.db().ExecuteSql(u"DELETE FROM ProductAddOn WHERE AddOnName = 'Small'");
            answerBox();
            clickOn(d, d.doneButton);
            EXPECT_TRUE(d.isRunning()) << "a failed price save keeps the screen open";
            // The failed save leaves the typed price pending, so closing asks again; this is the
            // third box, after the first question and the error.
            answerBox(1);  // No: drop the typed price
            sendTo(d, Win32Message::make(win32::WM_CLOSE));
        });
        ProductAddOnSetupDialog second;
        second.showModal(&host);
    });
    // Neither price was saved by a button of its own; both reached the table through the Yes given
    // on closing.
    EXPECT_EQ(one("SELECT AddOnPrice FROM ProductAddOn WHERE AddOnName = 'Large'"), "2.5");
    EXPECT_EQ(one("SELECT AddOnPrice FROM ProductAddOn WHERE AddOnName = 'Cheese'"), "0.75");
    EXPECT_EQ(one("SELECT IsMultiSelect FROM ProductAddOn WHERE AddOnName = 'Cheese'"), "Y");
    EXPECT_EQ(one("SELECT IsMultiSelect FROM ProductAddOn WHERE AddOnName = 'Large'"), "N");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ProductAddOn WHERE AddOnName = 'Small'"), "0") << "deleted behind the screen";
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].title, u"Save Prices?");
    EXPECT_EQ(boxes[1].text, u"Error saving the prices of these selections:\nSmall: The record no longer exists\n");
}

TEST_F(AddOnSetupTest, AtASaleTheTickedSelectionsComeBackWithTheirPricesAndDashesMeanNoSet) {
    // One group allows a single choice and has a default, the other allows several; the price
    // 2.505 has a third decimal so that rounding to cents can be seen.
    const struct {
        const char16_t* group;
        const char16_t* name;
        double price;
        int multiple, isDefault;
    } selections[] = {{u"Size", u"Small", 0, 0, 1},
                      {u"Size", u"Large", 2.505, 0, 0},
                      {u"Toppings", u"Cheese", 0.75, 1, 0},
                      {u"Toppings", u"Olives", 0.5, 1, 0}};
    for (const auto& s : selections) {
        ProductAddOn a;
        a.ProductAddOnName = u"Pizza";
        a.GroupName = s.group;
        a.AddOnName = s.name;
        a.AddOnDescription = s.name;
        a.AddOnPrice = s.price;
        a.IsMultiSelect = s.multiple;
        a.IsDefaultSelection = s.isDefault;
        stored(a);
    }
    std::vector<qelMultiOptionsTable::SelectedOption> chosen;
    // Starts at -1, so that a callback that did not run cannot pass for an empty table, which
    // gives 0.
    int emptyRows = -1;
    run([&] {
        answer<ProductAddOnsDialog>([&](ProductAddOnsDialog& d) {
            d.table.repaint();
            // Large takes the place of the default Small in its single-choice group, Cheese is
            // ticked, and Olives, named twice, is ticked and then unticked. That leaves two
            // selections.
            for (const char16_t* name : {u"Large", u"Cheese", u"Olives", u"Olives"}) {
                const qelRect r = d.table.getRows()[static_cast<size_t>(rowOf(d.table, name))].rowArea;
                clickIn(d, r.x + 10, r.y + r.height / 2);
            }
            clickOn(d, d.okButton);
        });
        ProductAddOnsDialog dialog(u"Pizza");
        dialog.showModal(&host);
        // OK ends the dialog with 1 and Cancel with 0, as the second dialog below shows.
        EXPECT_EQ(dialog.getResult(), 1);
        chosen = dialog.getSelectedAddOns();
        answer<ProductAddOnsDialog>([&](ProductAddOnsDialog& d) {
            emptyRows = d.table.getRowCount();
            clickOn(d, d.cancelButton);
        });
        // The dashes open the dialog with no rows at all, and cancelling it returns no selections.
        ProductAddOnsDialog none(u"--");
        none.showModal(&host);
        EXPECT_EQ(none.getResult(), 0);
        EXPECT_TRUE(none.getSelectedAddOns().empty());
    });
    ASSERT_EQ(chosen.size(), 2u) << "Large replaces the default Small; Olives ticked and unticked";
    EXPECT_EQ(str(chosen[0].name), u"Large");
    // The stored 2.505 comes back rounded to cents, as 2.51.
    EXPECT_EQ(chosen[0].price, 2.51);
    EXPECT_EQ(str(chosen[1].name), u"Cheese");
    EXPECT_EQ(emptyRows, 0);
    // The dashes and an empty name both count as no set, while a name with stored selections does
    // count.
    EXPECT_FALSE(ProductAddOnsDialog::hasAddOnSet(u"--"));
    EXPECT_FALSE(ProductAddOnsDialog::hasAddOnSet(u""));
    EXPECT_TRUE(ProductAddOnsDialog::hasAddOnSet(u"Pizza"));
}

}  // namespace
