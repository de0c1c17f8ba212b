// The modifier set-up: a modifier added to a category is stored trimmed with
// its price in cents; re-pricing a stored one needs the discount right; a
// category goes only when one is chosen, and takes its modifiers with it,
// all kept marked deleted.

#include "app/editions/restaurant/App_ModifierDetailDialog.h"
#include "app/editions/restaurant/App_ModifierSetupDialog.h"
#include "records/Category.h"
#include "records/Modifier.h"
#include "tests/app/editions/restaurant/RestaurantTestSupport.h"

using namespace restauranttest;

namespace {

// Drives the modifier set-up screen by clicks and typing, then checks the message boxes shown and
// the rows stored. The fixture stores one category with one modifier, and each test acts on them
// inside a script that runs while the screen is open. Answers to a box or a form are queued before
// the click that opens it, so their sequence must match the clicks.
constexpr int yesButton = 0;

class ModifierSetupTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone; without this
        // check the code below would go on to use a database that may not be ready.
        if (IsSkipped() || HasFatalFailure()) return;
        Category sauces;
        sauces.Name = u"Sauces";
        sauces.CategoryType = u"MODIFIER";
        qelString message;
        ASSERT_TRUE(sauces.save(message)) << ascii(message);
        // Taken after the save, for Mayo's CategoryID and for the query by key in the deletion
        // test.
        category = sauces.getUid();
        Modifier mayo;
        mayo.CategoryID = category;
        mayo.Name = u"Mayo";
        mayo.Price = 0.50;
        ASSERT_TRUE(mayo.save(message)) << ascii(message);
    }
    // Runs the set-up screen over the host; the script acts inside it.
    void setUp(std::function<void(App_ModifierSetupDialog&)> script) {
        // Not to be confused with SetUp, which differs by one capital. The script is queued before
        // showModal, and the close button is clicked after it so that showModal can return.
        App_ModifierSetupDialog screen;
        run([&] {
            answerWhenOpen<App_ModifierSetupDialog>([script](App_ModifierSetupDialog& d) {
                script(d);
                clickOn(d, d.closeButton);
            });
            screen.showModal(&host);
        });
    }
    // Repaints before reading the item's rectangle, which the click needs. The fixture's category
    // is the one at index 0.
    static void chooseCategory(App_ModifierSetupDialog& d) {
        d.categoryMenu.repaint();
        clickAt(d, d.categoryMenu.items[0].rect);
    }
    qelString category;
};

TEST_F(ModifierSetupTest, AModifierIsAddedTrimmedAndAStoredOneIsRepricedOnlyWithTheDiscountRight) {
    // This clerk may edit products but lacks the discount right, so adding Ketchup succeeds while
    // the new price for Mayo is refused.
    logInClerk({&EmployeePermissions::EditProducts});
    setUp([&](App_ModifierSetupDialog& d) {
        // Answers the box for adding with no category chosen, the first of the two boxes counted
        // below.
        answerBox();
        clickOn(d, d.addModifierButton);
        chooseCategory(d);
        EXPECT_EQ(d.modifierCount, 1);
        answer<App_ModifierDetailDialog>([](App_ModifierDetailDialog& m) {
            typeInto(m, m.nameField, u"  Ketchup  ");
            // The third decimal is not taken: the stored price is 0.25, where rounding 0.257 would
            // give 0.26.
            typeInto(m, m.priceField, u"0.257");
            clickOn(m, m.okButton);
        });
        clickOn(d, d.addModifierButton);
        EXPECT_EQ(d.modifierCount, 2);
        // Mayo at another price: refused without the discount right.
        answer<App_ModifierDetailDialog>([this](App_ModifierDetailDialog& m) {
            typeInto(m, m.priceField, u"0.75");
            answerBox();
            clickOn(m, m.okButton);
            // The refused OK leaves the form open, so it has to be cancelled before the script can
            // go on.
            clickOn(m, m.cancelButton);
        });
        d.modifierGrid.repaint();
        // Index 1 is Mayo although it was stored first; Ketchup stands ahead of it.
        clickAt(d, d.modifierGrid.items[1].screenRect);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"You must first select a category to add the modifier to");
    EXPECT_EQ(boxes[1].title, u"Unauthorized");
    // Ketchup at 0.25 lies below the limit and Mayo at exactly 0.50 does not, so the query also
    // fails if the refused price had somehow been written lower.
    EXPECT_EQ(scalar("SELECT Name FROM Modifier WHERE Price < 0.5"), "Ketchup") << "stored trimmed";
    EXPECT_NEAR(std::stod(scalar("SELECT Price FROM Modifier WHERE Name = 'Ketchup'")), 0.25, 1e-9)
        << "the price field takes two decimals";
    EXPECT_NEAR(std::stod(scalar("SELECT Price FROM Modifier WHERE Name = 'Mayo'")), 0.50, 1e-9);
}

TEST_F(ModifierSetupTest, ADeletedCategoryTakesItsModifiersWithItBothKeptMarked) {
    setUp([&](App_ModifierSetupDialog& d) {
        answerBox();
        clickOn(d, d.deleteCategoryButton);
        chooseCategory(d);
        // Yes is queued after the category is chosen, for the second press of the same button; the
        // first press got a refusal and not a question.
        answerBox(yesButton);
        clickOn(d, d.deleteCategoryButton);
        EXPECT_EQ(d.categoryMenu.items.size(), 0u);
        EXPECT_EQ(d.modifierGrid.itemCount(), 0);
        saveScreenshotOf(d, "restaurant-modifier-setup");
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"You must first select the category to delete") << "nothing chosen, nothing deleted";
    EXPECT_EQ(boxes[1].text, u"Are you sure you want to delete the selected category and its modifiers?");
    EXPECT_EQ(scalar("SELECT isactive FROM Category WHERE qeluid = ?", {qelSqlValue(category)}), "N");
    // Needs no key, as Mayo is the one modifier stored in this test.
    EXPECT_EQ(scalar("SELECT isactive FROM Modifier"), "N");
}

}  // namespace
