// Ingredients and add-on sets: their checks, and the group operations that
// stay inside the current business location.

#include "records/ProductAddOn.h"
#include "records/ProductComboItem.h"
#include "records/ProductCosting.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Saves ingredients, add-on selections and combo items on a scratch database and checks them by
// loading them back or by raw SQL through one(). The fixture first builds the three tables the
// tests share. Ingredients and selections are driven through their refusals, then through removal,
// which deletes an ingredient but only deactivates a selection. The group test depends on which
// location is current while each row is saved, so the order of its useLocation calls matters.
class ProductCompositionTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // A failed assertion in the base SetUp returns only from that function, so without this
        // check the schema calls would run on a database that was not set up.
        if (IsSkipped() || HasFatalFailure()) return;
        for (bool ok : {ProductCosting::createSchema(&db()), ProductAddOn::createSchema(&db()),
                        ProductComboItem::createSchema(&db())})
            ASSERT_TRUE(ok);
    }

    // Saves one active selection in the current location and returns its key. It uses EXPECT
    // because a fatal ASSERT cannot be used in a function that returns a value.
    qelString selection(const char16_t* set, const char16_t* group, const char16_t* name, int multi = 0) {
        ProductAddOn a;
        a.ProductAddOnName = set;
        a.GroupName = group;
        a.AddOnName = name;
        a.AddOnDescription = name;
        a.IsMultiSelect = multi;
        qelString message;
        EXPECT_TRUE(a.save(message)) << ascii(message);
        return a.qeluid;
    }

    // Joining the names into one string lets a single comparison check their text, order and
    // number.
    std::string names() {
        std::string out;
        for (const qelString& n : ProductAddOn::loadAddOnNames()) out += ascii(n) + ";";
        return out;
    }
};

TEST_P(ProductCompositionTest, IngredientChecks) {
    // The rows share one table and run in order: the fourth stores Flour for P1, which makes FLOUR
    // a duplicate in the fifth, while P2 may still use the name. A quantity has to be above 0.01.
    struct Case {
        const char16_t *product, *description;
        double quantity;
        const char* result;
    } cases[] = {
        {u"", u"Flour", 1, "ProductID is not set"},
        {u"P1", u"", 1, "Description is not set"},
        {u"P1", u"Flour", 0.01, "Quantity must be set"},
        {u"P1", u"Flour", 0.011, "saved"},
        {u"P1", u"FLOUR", 2, "This description already exists for this product"},
        {u"P2", u"Flour", 2, "saved"},
    };
    for (const Case& c : cases) {
        ProductCosting i;
        i.ProductID = c.product;
        i.Description = c.description;
        i.Quantity = c.quantity;
        qelString message;
        EXPECT_EQ(i.save(message) ? std::string("saved") : ascii(message), c.result);
    }
    ProductCosting back;
    ASSERT_TRUE(back.loadByProductIdAndDescription(u"p1", u"flour"));
    // The check sees the quantity as entered, so 0.011 passes, yet it reads back as 0.01.
    EXPECT_DOUBLE_EQ(back.Quantity, 0.01);
    // The loaded 0.01 is itself a quantity the cases above show refused, so it is raised before
    // the update.
    back.Quantity = 3;
    qelString message;
    EXPECT_TRUE(back.save(message)) << ascii(message);
    EXPECT_TRUE(ProductCosting::remove(back.qeluid));
    // Two rows were saved, P1 and P2, and removing one leaves a count of 1: the row is really
    // deleted.
    EXPECT_EQ(one("SELECT COUNT(*) FROM ProductCosting"), "1");
}

TEST_P(ProductCompositionTest, SelectionsNeedAGroupAndAName) {
    ProductAddOn a;
    qelString message;
    EXPECT_FALSE(a.save(message));
    EXPECT_EQ(ascii(message), "Group Name is not set");
    a.GroupName = u"Sauces";
    EXPECT_FALSE(a.save(message));
    EXPECT_EQ(ascii(message), "AddOn Name is not set");
    a.AddOnName = u"Garlic";
    a.AddOnPrice = 0.5;
    a.IsDefaultSelection = 1;
    ASSERT_TRUE(a.save(message));
    ProductAddOn back;
    // No ProductAddOnName was set, and the save accepted that; the row is found by the empty name
    // and the group in other letter case.
    ASSERT_TRUE(back.loadByProductAddOnNameAndGroupName(qelString(), u"SAUCES"));
    EXPECT_EQ(back.IsDefaultSelection, 1);
    EXPECT_DOUBLE_EQ(back.AddOnPrice, 0.5);
    EXPECT_TRUE(ProductAddOn::remove(a.qeluid));
    EXPECT_FALSE(back.loadByUid(a.qeluid));
}

TEST_P(ProductCompositionTest, GroupOperationsStayInTheirLocation) {
    selection(u"Burger", u"Sauces", u"Garlic");
    selection(u"Burger", u"Sauces", u"Chili");
    selection(u"Burger", u"Sides", u"Fries");
    // The same set and group names are stored in location 2, so an update that ignored the
    // location would also hit Mayo.
    scratch.db.useLocation(u"2");
    qelString other = selection(u"Burger", u"Sauces", u"Mayo");
    scratch.db.useLocation(u"1");

    // A name of blanks only counts as missing, and the call is refused.
    EXPECT_FALSE(ProductAddOn::updateGroup(u"Burger", u"  ", u"Dips", 1));
    EXPECT_FALSE(ProductAddOn::removeGroup(u" ", u"Sauces"));
    // Renaming the group to its own name changes only the flag: the two Sauces rows of location 1
    // get 'Y', Mayo does not.
    ASSERT_TRUE(ProductAddOn::updateGroup(u"Burger", u"Sauces", u"Sauces", 1));
    EXPECT_EQ(one("SELECT COUNT(*) FROM ProductAddOn WHERE IsMultiSelect = 'Y'"), "2");
    ASSERT_TRUE(ProductAddOn::updateGroup(u"Burger", u"Sauces", u"Dips", 0));
    EXPECT_EQ(one("SELECT COUNT(*) FROM ProductAddOn WHERE GroupName = 'Dips'"), "2");
    ASSERT_TRUE(ProductAddOn::removeGroup(u"Burger", u"Dips"));
    ASSERT_TRUE(ProductAddOn::removeGroup(u"Burger", u"Sides"));
    // Two Dips and one Sides row are deactivated, not deleted.
    EXPECT_EQ(one("SELECT COUNT(*) FROM ProductAddOn WHERE isactive = 'N'"), "3");
    EXPECT_EQ(one("SELECT GroupName FROM ProductAddOn WHERE qeluid = ?", {qelSqlValue(other)}), "Sauces");
    EXPECT_EQ(one("SELECT isactive FROM ProductAddOn WHERE qeluid = ?", {qelSqlValue(other)}), "Y");
    // Every Burger row of location 1 is inactive by now and only Mayo in location 2 is active, yet
    // the name is still listed, once.
    EXPECT_EQ(names(), "Burger;");
}

TEST_P(ProductCompositionTest, AComboItemIsStoredAndRead) {
    ProductComboItem item;
    item.ProductID = u"COMBO";
    item.SubProductID = u"PART";
    item.Quantity = 2;
    qelString message;
    ASSERT_TRUE(item.save(message)) << ascii(message);
    std::vector<ProductComboItem> items;
    // The filter is given as column, operator and value, and its value matches COMBO in lower
    // case.
    ASSERT_TRUE(ProductComboItem::loadList(items, {{u"ProductID", u"=", u"combo"}}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_DOUBLE_EQ(items[0].Quantity, 2.0);
}

RECORDS_TEST_BACKENDS(ProductCompositionTest);

}  // namespace
