// Every table of the settings and people records, built twice.

#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Builds the schema twice on each backend and compares the database's own account of its tables,
// columns and indexes after each build. The second build must report nothing and leave all of it
// as it was.
class SettingsAndPeopleSchemaTest : public RecordsTest {};

std::string catalogue(qelDatabase& db) {
    std::string all;
    for (const qelTableSchema* t : settingsAndPeopleTables()) {
        all += ascii(t->name()) + ":";
        for (const ColumnInfo& c : db.ListColumns(t->name())) all += ascii(c.name) + "/" + ascii(c.typeName) + ",";
        all += "\n";
    }
    return all;
}

TEST_P(SettingsAndPeopleSchemaTest, EveryTableIsBuiltAndASecondBuildChangesNothing) {
    qelString report;
    ASSERT_TRUE(createSettingsAndPeopleSchema(&db(), report)) << ascii(report);
    std::string first = catalogue(db());
    // Each table has eight columns more than its own schema lists.
    for (const qelTableSchema* t : settingsAndPeopleTables())
        EXPECT_EQ(db().ListColumns(t->name()).size(), t->columns().size() + 8) << ascii(t->name());
    // MariaDB's STATISTICS view has a row for each column of an index, so an index over two
    // columns would count twice without DISTINCT.
    auto indexCount = [this] {
        return GetParam() == Backend::SQLite
                   ? one("SELECT COUNT(*) FROM sqlite_master WHERE type='index'")
                   : one("SELECT COUNT(DISTINCT TABLE_NAME, INDEX_NAME) FROM information_schema.STATISTICS "
                         "WHERE TABLE_SCHEMA=DATABASE()");
    };
    std::string indexes = indexCount();
    ASSERT_TRUE(createSettingsAndPeopleSchema(&db(), report)) << ascii(report);
    EXPECT_EQ(ascii(report), "");
    EXPECT_EQ(catalogue(db()), first);
    EXPECT_EQ(indexCount(), indexes);
}

RECORDS_TEST_BACKENDS(SettingsAndPeopleSchemaTest);

}  // namespace
