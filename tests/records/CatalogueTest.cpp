// Categories, departments, karats, modifiers and promotions: their checks,
// duplicate names in any letter case, soft and hard removal.

#include "records/Category.h"
#include "records/Department.h"
#include "records/Karat.h"
#include "records/Modifier.h"
#include "records/Promotion.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Checks the catalogue records for required fields, name clashes, default values and the effect of
// remove(). The tests save through the record classes, then read single columns with plain SQL to
// see what reached the table, because a load could hide a default or an inactive row. refusal()
// covers the saves that must fail. Removal differs by type: categories and promotions lose their
// row, while a department stays with isactive set to N.
class CatalogueTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The list is built before the loop starts, so all five createSchema calls have run by the
        // time the first result is checked.
        for (bool ok : {Category::createSchema(&db()), Department::createSchema(&db()), Karat::createSchema(&db()),
                        Modifier::createSchema(&db()), Promotion::createSchema(&db())})
            ASSERT_TRUE(ok);
    }

    // Takes any record type with save(message) and returns the reason for the refusal. A save that
    // succeeds is reported as a failure here, whatever the caller then compares.
    template <class R>
    std::string refusal(R& record) {
        qelString message;
        EXPECT_FALSE(record.save(message));
        return ascii(message);
    }
};

TEST_P(CatalogueTest, CategoryNamesAreUniqueWithinTheirType) {
    Category stock;
    stock.Name = u"Drinks";
    // An empty type is replaced by STOCK during save, both in the record and in the table.
    stock.CategoryType = qelString();
    qelString message;
    ASSERT_TRUE(stock.save(message)) << ascii(message);
    EXPECT_EQ(ascii(stock.CategoryType), "STOCK");
    EXPECT_EQ(one("SELECT CategoryType FROM Category"), "STOCK");

    // The type is left at its default, which has to count as STOCK for DRINKS to clash with
    // Drinks. The same name under MODIFIER is then accepted.
    Category again;
    again.Name = u"DRINKS";
    EXPECT_EQ(refusal(again), "Another category with the same name already exists");
    again.CategoryType = u"MODIFIER";
    EXPECT_TRUE(again.save(message)) << ascii(message);
    // Saving a stored category again must not find itself as the duplicate.
    EXPECT_TRUE(stock.save(message)) << ascii(message);

    Category none;
    EXPECT_EQ(refusal(none), "Category name is not set");
    EXPECT_FALSE(Category::remove(qelString()));
    EXPECT_TRUE(Category::remove(stock.qeluid));
    // The count has no filter on isactive, so 1 means the stock row is really gone and the
    // MODIFIER one remains.
    EXPECT_EQ(one("SELECT COUNT(*) FROM Category"), "1");
}

TEST_P(CatalogueTest, ACategoryColourThatDoesNotParseKeepsItsDefault) {
    Category c;
    c.Name = u"Food";
    c.BackgroundColor = qelColor(1, 2, 3);
    qelString message;
    ASSERT_TRUE(c.save(message));
    EXPECT_EQ(one("SELECT BackgroundColor FROM Category"), "1,2,3");
    // 256 is above the range of a colour component and 1,2 has one component too few. Both give
    // the default red of 255, not the 1 that was saved first or a part of the stored text.
    for (const char* stored : {"256,0,0", "1,2"}) {
        db().ExecuteSql(q("UPDATE Category SET BackgroundColor = ?"), {qelSqlValue(q(stored))});
        Category back;
        ASSERT_TRUE(back.loadByNameAndCategoryType(u"food", u"stock"));
        EXPECT_EQ(back.BackgroundColor.red, 255) << stored;
        EXPECT_EQ(back.ForegroundColor.red, 0);
    }
}

TEST_P(CatalogueTest, DepartmentsAndKaratsRefuseATakenNameAndFreeItOnRemove) {
    Department d;
    d.Name = u"Garden";
    d.Location = u"Aisle 4";
    qelString message;
    ASSERT_TRUE(d.save(message));
    Department other;
    other.Name = u"GARDEN";
    EXPECT_EQ(refusal(other), "Another department with the same name already exists");
    EXPECT_TRUE(Department::remove(d.qeluid));
    // Removal keeps the row and marks it inactive. From then on loadByUid does not find it, and
    // its name is free for the other department, whose save was refused a moment ago.
    EXPECT_EQ(one("SELECT isactive FROM Department"), "N");
    EXPECT_FALSE(d.loadByUid(d.qeluid));
    EXPECT_TRUE(other.save(message)) << ascii(message);
    Department blank;
    EXPECT_EQ(refusal(blank), "Department name is not set");

    // Saved as 3, 1, 2 so that a list in the order of insertion would fail the sort check below.
    for (int order : {3, 1, 2}) {
        Karat k;
        k.Name = qelString(u"K") + qelString::fromInt(order);
        k.SortOrder = order;
        ASSERT_TRUE(k.save(message));
    }
    // Compared as a number, because the text of a numeric column may or may not carry decimals.
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT SortOrder FROM Karat WHERE Name = 'K3'")), 3.0);
    std::vector<Karat> karats;
    ASSERT_TRUE(Karat::loadList(karats, {}, u"SortOrder", 1));
    ASSERT_EQ(karats.size(), 3u);
    EXPECT_EQ(ascii(karats[2].Name), "K3");
    Karat taken;
    taken.Name = u"k1";
    EXPECT_EQ(refusal(taken), "Another Karat with the same name already exists");
    taken.Name = qelString();
    EXPECT_EQ(refusal(taken), "Karat name is not set");
}

TEST_P(CatalogueTest, ModifiersNeedANameAndACategory) {
    Modifier m;
    // The name is checked before the category: with both missing, the name is reported.
    EXPECT_EQ(refusal(m), "Modifier Name is not set");
    m.Name = u"Extra cheese";
    EXPECT_EQ(refusal(m), "Category ID is not set");
    m.CategoryID = u"MOD1";
    m.Price = 1.5;
    qelString message;
    ASSERT_TRUE(m.save(message));
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT Price FROM Modifier")), 1.5);
    EXPECT_TRUE(Modifier::remove(m.qeluid));
    EXPECT_FALSE(m.loadByUid(m.qeluid));
}

TEST_P(CatalogueTest, PromotionChecksTrimAndTheUniqueNumberIgnoresCase) {
    // Numbers and names made of spaces count as blank. 0.009 is refused and 0.01 is accepted
    // further down, so the limit lies at one hundredth although the message speaks of zero.
    struct Case {
        const char16_t *number, *name;
        double rate;
        const char* message;
    } cases[] = {
        {u"   ", u"Spring", 5.0, "Promotion number cannot be null or blank"},
        {u"P1", u" ", 5.0, "Promotion name cannot be null or blank"},
        {u"P1", u"Spring", 0.009, "Discount rate cannot be zero or less"},
        {u"P1", u"Spring", -5.0, "Discount rate cannot be zero or less"},
    };
    for (const Case& c : cases) {
        Promotion p;
        p.PromotionNumber = c.number;
        p.PromotionName = c.name;
        p.DiscountRate = c.rate;
        EXPECT_EQ(refusal(p), c.message);
    }
    Promotion p;
    EXPECT_EQ(p.DiscountRateIsPercentagePoint, 1);
    p.PromotionNumber = u"  sp-10 ";
    p.PromotionName = u"Spring";
    p.DiscountRate = 0.01;
    qelString message;
    ASSERT_TRUE(p.save(message)) << ascii(message);
    // The trimmed number is written back to the record, not just to the table.
    EXPECT_EQ(ascii(p.PromotionNumber), "sp-10");

    // SP-10 differs from the stored sp-10 in letter case alone. The refused record must keep an
    // empty qeluid, or a later save could take it for a stored one.
    Promotion clash;
    clash.PromotionNumber = u"SP-10";
    clash.PromotionName = u"Other";
    clash.DiscountRate = 10;
    EXPECT_FALSE(clash.save(message));
    EXPECT_GT(message.length(), 0);
    EXPECT_EQ(clash.qeluid.length(), 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM Promotion"), "1");

    Promotion byNumber;
    ASSERT_TRUE(byNumber.loadByPromotionNumber(u"SP-10"));
    // Relies on save() having filled NativeID in p.
    ASSERT_TRUE(byNumber.loadByNativeId(p.NativeID));
    // A lookup that finds nothing resets the record: the rate loaded before, 0.01, goes back to 0
    // and the percentage flag to its default of 1.
    EXPECT_FALSE(byNumber.loadByPromotionNumber(u"none"));
    EXPECT_DOUBLE_EQ(byNumber.DiscountRate, 0.0);
    EXPECT_EQ(byNumber.DiscountRateIsPercentagePoint, 1);
    EXPECT_TRUE(Promotion::remove(p.qeluid));
    EXPECT_EQ(one("SELECT COUNT(*) FROM Promotion"), "0");
}

RECORDS_TEST_BACKENDS(CatalogueTest);

}  // namespace
