// The schema build of the product, service and fuel tables: twice in a row,
// over an older database whose rows take the defaults of new columns, with
// the floor plan seeded once and stored card numbers masked.

#include "records/FloorLayoutItem.h"
#include "records/ProductPart.h"
#include "records/ProductServiceSchema.h"
#include "records/TenderInfo.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Runs createProductServiceSchema over an empty database and over one that already holds a few
// narrow tables. The fixture creates no tables itself, so each test decides what exists before the
// build. What the build did is then read from the table and column lists, from raw SQL and through
// ProductPart.
class ProductServiceSchemaTest : public RecordsTest {};

TEST_P(ProductServiceSchemaTest, BuildsTwiceWithoutComplaint) {
    qelString report;
    ASSERT_TRUE(createProductServiceSchema(&db(), report)) << ascii(report);
    int tables = static_cast<int>(db().ListTables().size());
    EXPECT_GE(tables, 33);
    ASSERT_TRUE(createProductServiceSchema(&db(), report)) << ascii(report);
    // A repeated build has nothing to report, adds no table and does not seed the floor plan
    // again: the count stays at 100, not 200.
    EXPECT_EQ(report.length(), 0);
    EXPECT_EQ(static_cast<int>(db().ListTables().size()), tables);
    EXPECT_EQ(one("SELECT COUNT(*) FROM FloorLayoutItem"), "100");
    for (const char* column : {"LineSequence", "TransactionID"})
        EXPECT_GE(qelSqlBuilder::findColumn(db().ListColumns(q("FuelSale")), q(column)), 0) << column;
}

TEST_P(ProductServiceSchemaTest, OldRowsTakeTheDefaultsOfNewColumns) {
    // The old tables are made by hand with only a few columns. CreateTable brings qeluid,
    // locationid and isactive itself, as the inserts below rely on them.
    ASSERT_TRUE(db().CreateTable(q("ProductPart")));
    for (const char* column : {"ProductID", "SerialNumber"})
        ASSERT_TRUE(db().AddColumn(q("ProductPart"), q(column), q("varchar"), 80, 30, 0, 0, 0, 0, 0, qelString()));
    ASSERT_TRUE(db().ExecuteSql(q("INSERT INTO ProductPart (qeluid, locationid, isactive, ProductID, SerialNumber) "
                                  "VALUES ('K1', '1', 'Y', 'P1', 'SN-1')")));
    ASSERT_TRUE(db().CreateTable(q("TenderInfo")));
    for (const char* column : {"TenderName", "AccountNumber", "AccountFirstName"})
        ASSERT_TRUE(db().AddColumn(q("TenderInfo"), q(column), q("varchar"), 80, 30, 0, 0, 0, 0, 0, qelString()));
    ASSERT_TRUE(db().ExecuteSql(q("INSERT INTO TenderInfo (qeluid, locationid, isactive, TenderName, AccountNumber, "
                                  "AccountFirstName) VALUES ('T1', '1', 'Y', 'CREDIT', '4111111111111234', 'Ann')")));
    // The single floor row is inactive on purpose: it shows that even such a row keeps the build
    // from seeding.
    ASSERT_TRUE(db().CreateTable(q("FloorLayoutItem")));
    ASSERT_TRUE(db().AddColumn(q("FloorLayoutItem"), q("Name"), q("varchar"), 80, 30, 0, 0, 0, 0, 0, qelString()));
    ASSERT_TRUE(db().ExecuteSql(q("INSERT INTO FloorLayoutItem (qeluid, locationid, isactive, Name) "
                                  "VALUES ('F1', '1', 'N', 'Gone')")));

    qelString report;
    ASSERT_TRUE(createProductServiceSchema(&db(), report)) << ascii(report);
    ProductPart part;
    ASSERT_TRUE(part.loadBySerialNumber(u"SN-1"));
    // The row had no IsInStock column before the build, and a part that predates it has to count
    // as in stock.
    EXPECT_EQ(part.IsInStock, 1);
    EXPECT_EQ(part.IsConsignment, 0);
    // The new IsConsignment holds no text in the old row, and the record reads that as 0.
    EXPECT_EQ(one("SELECT IsConsignment FROM ProductPart").size(), 0u);
    // Only the last four digits of the stored number remain, 4111111111111234 becoming 1234, and
    // the first name is emptied.
    EXPECT_EQ(one("SELECT AccountNumber FROM TenderInfo"), "1234");
    EXPECT_EQ(one("SELECT AccountFirstName FROM TenderInfo"), "");
    // Still one row: the 100 default items go only into an empty table.
    EXPECT_EQ(one("SELECT COUNT(*) FROM FloorLayoutItem"), "1");
}

RECORDS_TEST_BACKENDS(ProductServiceSchemaTest);

}  // namespace
