// The set-up dialogs of one table driven through their windows: categories
// (the reserved name, a delete refused while products use the category and
// done once they are moved, a new order stored at once), departments, and
// suppliers, also as the supplier selection makes them on the spot.

#include "app/products/CategoryDialog.h"
#include "app/products/DepartmentDialog.h"
#include "app/products/ProductScreens.h"
#include "app/products/SupplierDialog.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/SearchDialog.h"
#include "tests/app/products/ProductTestSupport.h"
#include "ui/widgets/qelRearrangerDialog.h"

namespace {

using namespace producttest;

// Fixture of the TEST_P cases, which run for the backends named by PRODUCT_TEST_BACKENDS further
// down. The TEST_F cases have a fixture of their own, as GoogleTest wants one fixture class per
// suite.
class CategorySetupTest : public ProductScreenBackendTest {
protected:
    // Runs the administration panel's category set-up; act works inside it.
    int runSetup(std::function<void(CategoryDialog&)> act) {
        // The value a caller gets back if the body below ends before the dialog has given a
        // result.
        int result = -1;
        run([&] {
            // The reply is queued before showModal, because that call returns only once the dialog
            // has closed; until then the queued function is what works the window.
            answer<CategoryDialog>([&](CategoryDialog& d) {
                act(d);
                // act may have closed the dialog itself. If it has not, this click ends the modal
                // loop, without which showModal would not return.
                if (d.isRunning()) clickOn(d, d.closeButton);
            });
            CategoryDialog dialog(u"STOCK", 1, 0);
            dialog.showModal(&host);
            result = dialog.getResult();
        });
        return result;
    }
};

// Six boxes appear, in this order: the reserved name (0), the offer to move the products (1) and
// the refusal after No (2), the same offer again (3), the delete question after Yes (4) and the
// closing notice (5). Replies are queued in that order, ahead of the click that raises them.
TEST_P(CategorySetupTest, ACategoryInUseIsDeletedOnlyAfterItsProductsAreMovedAndSystemIsReserved) {
    const qelString tools = category(u"Tools");
    const qelString garden = category(u"Garden");
    const qelString spade = product(u"SP-1", u"Spade", tools);
    const qelString old = product(u"RK-1", u"Old rake", tools);
    // One of the two products in Tools is made inactive, so that a move which looked at active
    // products alone would leave it behind and the count of 2 at the end would fail.
    database.db().ExecuteSql(u"UPDATE Product SET IsActive = 'N' WHERE Sku = 'RK-1'");
    runSetup([&](CategoryDialog& d) {
        answerBox();
        // Typed in lower case while the message names [System], so the reserved name is matched
        // whatever its case.
        retype(d, d.nameField, u"system");
        clickOn(d, d.saveButton);
        retype(d, d.nameField, u"Lighting");
        clickOn(d, d.saveButton);
        EXPECT_EQ(str(d.nameField.getText()), u"") << "Save empties the form for the next entry";

        // Edit opens the search as a modal window, so the pick is queued first; it loads Tools
        // into the form, and Delete is enabled from then on.
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) { pickWhere(s, u"Name", u"Tools"); });
        clickOn(d, d.editButton);
        ASSERT_TRUE(d.deleteButton.isEnabled());
        answerBox(1);  // No: keep the products where they are
        answerBox();
        clickOn(d, d.deleteButton);

        answerBox(0);  // Yes: move them
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) { pickWhere(s, u"Name", u"Garden"); });
        answerBox(0);  // Yes: delete
        answerBox();
        clickOn(d, d.deleteButton);
        // With the record gone, the form holds nothing that could be deleted, so the button is off
        // again.
        EXPECT_FALSE(d.deleteButton.isEnabled());
    });
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0].text, u"The category [System] is reserved, it cannot be added or updated");
    EXPECT_EQ(boxes[1].title, u"Assign another category to associated products");
    EXPECT_EQ(boxes[2].text, u"The category is not deleted while products are assigned to it");
    EXPECT_EQ(boxes[4].text, u"Are you sure you want to permanently delete this category?");
    EXPECT_EQ(boxes[5].text, u"Record deleted");
    // The row itself is removed, unlike a department, which stays in its table as inactive.
    EXPECT_EQ(one("SELECT COUNT(*) FROM Category WHERE qeluid = ?", {qelSqlValue(tools)}), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM Category WHERE Name = 'Lighting'"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM Category WHERE Name = 'system'"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM Product WHERE CategoryID = ?", {qelSqlValue(garden)}), "2")
        << "the inactive product moved as well";
    (void)spade;
    (void)old;
}

// The category to be deleted is picked as its own replacement. The dialog refuses this after the
// move question and stops there: two boxes in all, no delete question, and the one category still
// stored.
TEST_P(CategorySetupTest, ACategoryOfInactiveProductsOnlyStillAsksForTheirNewCategory) {
    const qelString tools = category(u"Tools");
    product(u"RK-1", u"Old rake", tools);
    // Needs no WHERE, as the table holds just the one product; Tools is then left with no active
    // product at all.
    database.db().ExecuteSql(u"UPDATE Product SET IsActive = 'N'");
    runSetup([&](CategoryDialog& d) {
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) { pickWhere(s, u"Name", u"Tools"); });
        clickOn(d, d.editButton);
        answerBox(0);
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) { pickWhere(s, u"Name", u"Tools"); });
        answerBox();
        clickOn(d, d.deleteButton);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, u"The category you selected is the same as the category you are attempting to delete");
    EXPECT_EQ(one("SELECT COUNT(*) FROM Category"), "1");
}

// Categories start as Alpha 5, Beta 7, Gamma 9. One step down for the first row gives Beta, Alpha,
// Gamma, stored as 1, 2, 3: the new numbers count from 1 and do not reuse the old ones.
TEST_P(CategorySetupTest, ANewOrderOfCategoriesAndOfTheirProductsIsStoredAtOnce) {
    const qelString a = category(u"Alpha", 5), b = category(u"Beta", 7), c = category(u"Gamma", 9);
    const qelString first = product(u"P-1", u"First", b), second = product(u"P-2", u"Second", b);
    // First gets 3 so that it sorts behind Second. OK without any move then stores Second 1 and
    // First 2, which shows that confirming renumbers even an unchanged list.
    database.db().ExecuteSql(u"UPDATE Product SET SortOrder = 3 WHERE Sku = 'P-1'");
    run([&] {
        answer<qelRearrangerDialog>([](qelRearrangerDialog& r) {
            const qelRect down = r.getRearranger().getDownButtonRect();
            // The rearranger hands out a rectangle for its down button and not a widget, so the
            // click goes to the centre of that rectangle. No row is selected beforehand; the first
            // one is what moves.
            clickIn(r, down.x + down.width / 2, down.y + down.height / 2);
            clickOn(r, r.getOkButton());
        });
        EXPECT_TRUE(CategoryDialog::RearrangeCategories(&host));
        // Cancel makes the call return false, and OK on the same list makes it return true,
        // whether or not a row was moved.
        answer<qelRearrangerDialog>([](qelRearrangerDialog& r) { clickOn(r, r.getCancelButton()); });
        EXPECT_FALSE(CategoryDialog::RearrangeCategoryItems(&host, b));
        answer<qelRearrangerDialog>([](qelRearrangerDialog& r) { clickOn(r, r.getOkButton()); });
        EXPECT_TRUE(CategoryDialog::RearrangeCategoryItems(&host, b));
    });
    const auto sortOrder = [&](const char* table, const qelString& key) {
        // The number is read as a double and cut to an int, so that to_string gives "2" and not
        // "2.000000"; the digits can then be joined and compared as one string such as "123".
        const double order = number(std::string("SELECT SortOrder FROM ") + table + " WHERE qeluid = ?", key);
        return std::to_string(static_cast<int>(order));
    };
    EXPECT_EQ(sortOrder("Category", b) + sortOrder("Category", a) + sortOrder("Category", c), "123");
    EXPECT_EQ(sortOrder("Product", second) + sortOrder("Product", first), "12");
}

PRODUCT_TEST_BACKENDS(CategorySetupTest);

class SetupDialogsTest : public ProductScreenTest {};

// Two dialogs work on one row: the first adds it and hands out its key, the second renames and
// then deletes it. Finding Tools under the first key, in a table of one row, proves that the edit
// updated the row and did not insert another.
TEST_F(SetupDialogsTest, ADepartmentIsReturnedByItsOneSaveButtonAndEditingKeepsItsKey) {
    qelString saved;
    run([&] {
        answer<DepartmentDialog>([&](DepartmentDialog& d) {
            EXPECT_EQ(str(d.saveCloseButton.getText()), u"Save");
            EXPECT_EQ(d.saveButton.getParent(), nullptr) << "without the editing option";
            retype(d, d.nameField, u"Hardware");
            retype(d, d.locationField, u"Aisle 4");
            clickOn(d, d.saveCloseButton);
        });
        DepartmentDialog dialog(0, 0);
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 1);
        // The key is read from the dialog object after showModal has returned, so the object must
        // outlive its window.
        saved = dialog.savedDepartmentId;

        answer<DepartmentDialog>([&](DepartmentDialog& d) {
            // Row 0 is the department saved above, the sole one in the table.
            answer<DepartmentSearchDialog>([](DepartmentSearchDialog& s) {
                s.grid.setSelectedRow(0);
                clickOn(s, s.selectButton);
            });
            clickOn(d, d.editButton);
            retype(d, d.nameField, u"Tools");
            clickOn(d, d.saveButton);
            // The department is picked afresh after the save, so the delete works on a record
            // loaded again from the search.
            answer<DepartmentSearchDialog>([](DepartmentSearchDialog& s) {
                s.grid.setSelectedRow(0);
                clickOn(s, s.selectButton);
            });
            clickOn(d, d.editButton);
            answerBox(0);
            answerBox();
            clickOn(d, d.deleteButton);
            clickOn(d, d.closeButton);
        });
        DepartmentDialog admin(1, 0);
        admin.showModal(&host);
    });
    EXPECT_EQ(one("SELECT Name FROM Department WHERE qeluid = ?", {qelSqlValue(saved)}), "Tools");
    EXPECT_EQ(one("SELECT IsActive FROM Department WHERE qeluid = ?", {qelSqlValue(saved)}), "N")
        << "a delete only deactivates it";
    EXPECT_EQ(one("SELECT COUNT(*) FROM Department"), "1");
}

// Duplicates are judged by more than the name: a second Acme at 1 Main St is refused, while Acme
// at 9 Side Rd is accepted. Two suppliers of one name exist from then on, so later steps tell them
// apart by address or key.
TEST_F(SetupDialogsTest, SuppliersAreCheckedForDuplicatesAndTheSelectionMakesOneOnTheSpot) {
    supplier(u"Acme");
    database.db().ExecuteSql(u"UPDATE Supplier SET AddressLine1 = '1 Main St', PaymentTerm = 'NET-120'");
    installProductScreens();
    RecordSelector selector;
    qelString id, name;
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& s) {
            // Guards the index used below. A failed ASSERT leaves just this function, not the
            // whole test.
            ASSERT_EQ(s.extraButtons.size(), 1u);
            answer<SupplierDialog>([&](SupplierDialog& d) {
                EXPECT_EQ(d.saveButton.getParent(), nullptr) << "no Save in picking mode";
                EXPECT_EQ(str(d.saveCloseButton.getText()), u"Save/Select");
                retype(d, d.nameField, u"Acme");
                retype(d, d.address1Field, u"1 Main St");
                // Answers the duplicate notice. The dialog stays open after it with its entries,
                // so correcting the address is enough for the second click to save.
                answerBox();
                clickOn(d, d.saveCloseButton);
                retype(d, d.address1Field, u"9 Side Rd");
                choose(d, d.paymentTermList, u"NET-30");
                clickOn(d, d.saveCloseButton);
            });
            clickOn(s, s.extraButtons[0]->button);
        });
        // Saving the new supplier ends the search as well: nothing is picked in its list, yet the
        // call returns 1 with the new key and name.
        EXPECT_EQ(selector.selectSupplier(&host, id, name, 1), 1);

        answer<SupplierDialog>([&](SupplierDialog& d) {
            answer<qelIncrementalSearchDialog>(
                [](qelIncrementalSearchDialog& s) { pickWhere(s, u"addressline1", u"1 Main St"); });
            clickOn(d, d.findButton);
            EXPECT_EQ(str(d.paymentTermList.getSelectedText()), u"(missing)");
            retype(d, d.contactNameField, u"Bo");
            answerBox();
            clickOn(d, d.saveButton);
            clickOn(d, d.closeButton);
        });
        SupplierDialog admin(0);
        admin.showModal(&host);
        qelString lastId, lastName;
        EXPECT_TRUE(admin.getSavedSupplier(lastId, lastName));
        EXPECT_EQ(str(lastName), u"Acme");
    });
    // Takes back the form that installProductScreens set up, so that it does not stay in place for
    // tests that run later.
    installNewSupplierForm(nullptr);
    EXPECT_EQ(str(name), u"Acme");
    EXPECT_EQ(one("SELECT AddressLine1 FROM Supplier WHERE qeluid = ?", {qelSqlValue(id)}), "9 Side Rd");
    EXPECT_EQ(one("SELECT PaymentTerm FROM Supplier WHERE qeluid = ?", {qelSqlValue(id)}), "NET-30");
    EXPECT_EQ(one("SELECT PaymentTerm FROM Supplier WHERE AddressLine1 = '1 Main St'"), "NET-120")
        << "a term no list offers is kept";
    EXPECT_EQ(one("SELECT ContactName FROM Supplier WHERE AddressLine1 = '1 Main St'"), "Bo");
    // Two saves raise no box: Save/Select, which closes its dialog, is silent when it succeeds.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Record Already Exists");
    EXPECT_EQ(boxes[1].text, u"Saved Successfully!") << "a save that keeps the screen open says that it saved";
}

}  // namespace
