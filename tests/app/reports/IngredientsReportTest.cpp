// The ingredients a planned quantity of products needs: costing rows times
// the quantity, summed per ingredient and unit in any letter case, rounded
// only for display; rows of products not planned and deleted rows add
// nothing. On both kinds of database.

#include "app/reports/IngredientsReport.h"

#include <cctype>

#include "db/ReadOnlyCursor.h"
#include "records/ProductCosting.h"
#include "records/qelRecordStore.h"
#include "tests/app/reports/ReportTestSupport.h"

namespace {

using reporttest::ascii;

class IngredientsReportTest : public reporttest::ReportDatabaseTest {
protected:
    static std::string lower(const qelString& text) {
        std::string out = ascii(text);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    }
    qelString costing(const qelString& productId, const char16_t* description, const char16_t* unit, double quantity,
                      double cost) {
        ProductCosting c;
        c.ProductID = productId;
        c.Description = description;
        c.MeasurementUnit = unit;
        c.Quantity = quantity;
        c.Cost = cost;
        qelString message;
        EXPECT_TRUE(c.save(message)) << ascii(message);
        return c.getUid();
    }
    // "ingredient|unit|Quantity|Cost" of each row, the names in lower case (a
    // group shows one of its spellings).
    std::vector<std::string> rows(const std::vector<qelProperty>& entries) {
        std::vector<std::string> out;
        const qelSqlStatement s = buildIngredientsQuery(entries);
        ReadOnlyCursor cursor;
        EXPECT_TRUE(qelRecordStore::query(cursor, s.text, s.params));
        while (cursor.FetchNext())
            out.push_back(lower(cursor.GetFieldValue(u"Ingredient")) + "|" + lower(cursor.GetFieldValue(u"Unit")) +
                          "|" + ascii(qelString::fromDouble(cursor.GetFieldValue(u"Quantity").toDouble(), 2)) + "|" +
                          ascii(qelString::fromDouble(cursor.GetFieldValue(u"Cost").toDouble(), 2)));
        cursor.Close();
        return out;
    }
};

TEST_P(IngredientsReportTest, IngredientsAreSummedPerUnitAndOnlyForThePlannedProducts) {
    const qelString pizza = product(u"PIZZA"), bread = product(u"BREAD"), roll = product(u"ROLL"),
                    cake = product(u"CAKE");
    costing(pizza, u"Flour", u"kg", 0.3, 1.2);
    costing(pizza, u"Cheese", u"", 0.2, 2.0);
    costing(bread, u"FLOUR", u"KG", 0.5, 2.0);
    costing(roll, u"Flour", u"cup", 1, 0.1);
    costing(cake, u"Flour", u"kg", 9, 9);
    const qelString gone = costing(bread, u"Salt", u"g", 5, 0.05);
    qelString message;
    ASSERT_TRUE(qelRecordStore::execute(u"UPDATE ProductCosting SET isactive='N' WHERE qeluid=?", {qelSqlValue(gone)},
                                        message));
    EXPECT_EQ(rows({{pizza, u"2.5"}, {bread, u"1"}, {roll, u"1"}}),
              (std::vector<std::string>{"cheese||0.50|5.00", "flour|cup|1.00|0.10", "flour|kg|1.25|5.00"}))
        << "2.5 x 0.3 + 1 x 0.5 kg of flour; the cake was not planned and the salt is deleted";
}

TEST_P(IngredientsReportTest, SmallQuantitiesAddUpBeforeTheyAreRounded) {
    std::vector<qelProperty> planned;
    for (int i = 0; i < 10; ++i) {
        const qelString p = product(qelString(u"TINY-" + qelString::fromInt(i)).cStr());
        costing(p, u"Saffron", u"g", 0.02, 0.005);
        planned.emplace_back(p, u"0.2");
    }
    // The cost is kept in cents (0.01 per gram); the quantity keeps its decimals.
    EXPECT_EQ(rows(planned), (std::vector<std::string>{"saffron|g|0.04|0.02"}))
        << "ten times 0.004 is 0.04, not ten times 0.00";
}

INSTANTIATE_TEST_SUITE_P(Backends, IngredientsReportTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
