// A copy of the built schema that the tests start on holds what a schema
// build of its own would have made: the same tables, columns, indexes,
// triggers and next numbers, the same rows, a cipher key of its own that a
// start accepts, and the records work on it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "records/Customer.h"
#include "tests/app/shell/ShellTestSupport.h"

using namespace shelltest;

namespace {

// Makes the schema in a temporary folder with makeBuiltSchema, then opens two more databases, one
// that runs buildSchema itself and one copied from the built one, and compares them. For each,
// outline turns the database into a list of text lines, and expectKeyedAndWorking then checks its
// key file and saves a customer on it. The two lists must be equal, while the two key files must
// differ. The cipher key, the layered look-up flag and the hash cost are shared by the whole
// process, so the test resets them between the halves and TearDown does so at the end.
class BuiltSchemaTest : public ::testing::TestWithParam<dbtest::Backend> {
protected:
    // What makes up the database: its tables, columns, indexes, triggers
    // and next numbers, and how many rows each table holds.
    static std::vector<std::string> outline(AppDatabase& database) {
        qelDatabase& db = database.db();
        std::vector<std::string> parts;
        auto add = [&](const std::vector<std::string>& more) { parts.insert(parts.end(), more.begin(), more.end()); };
        std::vector<std::string> tables;
        // SQLite keeps the CREATE statement of each object in sqlite_master, so one query covers
        // tables with their columns, indexes and triggers. An index that SQLite makes by itself
        // has a NULL sql, and joining NULL with || would make the whole line NULL, hence the
        // IFNULL.
        if (GetParam() == dbtest::Backend::SQLite) {
            add(dbtest::firstColumnValues(db, "SELECT type || ' ' || name || ' ' || IFNULL(sql, '') FROM sqlite_master "
                                   "ORDER BY type, name"));
            tables = dbtest::firstColumnValues(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
            add(dbtest::firstColumnValues(db, "SELECT 'next ' || name || ' ' || seq FROM sqlite_sequence ORDER BY name"));
        } else {
            // information_schema describes every database on the server, so each query is bound to
            // the name of this scratch database. The name itself is left out of the lines, because
            // it differs between the two databases compared.
            const qelSqlParams schema{qelSqlValue(q(database.scratch.name))};
            add(dbtest::firstColumnValues(db, "SELECT CONCAT_WS(' ', TABLE_NAME, ENGINE, TABLE_COLLATION, IFNULL(AUTO_INCREMENT, "
                                   "'-')) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? ORDER BY 1", schema));
            // CONCAT_WS leaves out NULL arguments, so a column without a default or collation gets
            // a "-" to keep its place in the line.
            add(dbtest::firstColumnValues(db, "SELECT CONCAT_WS(' ', TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IFNULL(COLUMN_DEFAULT, "
                                   "'-'), IS_NULLABLE, EXTRA, IFNULL(COLLATION_NAME, '-')) FROM "
                                   "information_schema.COLUMNS WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME, "
                                   "ORDINAL_POSITION", schema));
            add(dbtest::firstColumnValues(db, "SELECT CONCAT_WS(' ', TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX, COLUMN_NAME, "
                                   "NON_UNIQUE, INDEX_TYPE) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ? "
                                   "ORDER BY 1", schema));
            // The statement has three placeholders, one for each part of the UNION, so the same
            // name is bound three times.
            add(dbtest::firstColumnValues(db, "SELECT CONCAT('trigger ', TRIGGER_NAME) FROM information_schema.TRIGGERS WHERE "
                                   "TRIGGER_SCHEMA = ? UNION ALL SELECT CONCAT('routine ', ROUTINE_NAME) FROM "
                                   "information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ? UNION ALL SELECT "
                                   "CONCAT('view ', TABLE_NAME) FROM information_schema.VIEWS WHERE TABLE_SCHEMA = ?",
                               {schema[0], schema[0], schema[0]}));
            tables = dbtest::firstColumnValues(db, "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                                        "ORDER BY 1", schema);
        }
        // Two empty outlines would compare equal, so a query that finds no tables has to fail
        // here.
        EXPECT_GT(tables.size(), 50u);
        for (const std::string& t : tables)
            parts.push_back(t + " rows " + dbtest::scalar(db, "SELECT COUNT(*) FROM `" + t + "`"));
        return parts;
    }
    // The key state that a start on the database leaves, and that a record
    // with a protected text is saved and read back.
    static void expectKeyedAndWorking(AppDatabase& database, const std::string& keyFile) {
        struct stat info {};
        ASSERT_EQ(stat(keyFile.c_str(), &info), 0) << keyFile;
        // The mask drops the file type bits of st_mode; 0600 lets only the owner read and write
        // the key.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_FALSE(cipherKeyIsBuiltIn());
        EXPECT_TRUE(KeyedLookupHash::isLayered());
        qelString problem;
        EXPECT_TRUE(checkDatabaseKey(database.db(), problem)) << ascii(problem);
        // Customer's save and loadByUid are given no database, so the record store has to be
        // pointed at this one first.
        qelRecordStore::On records(&database.db());
        Customer c;
        c.FirstName = u"Ann";
        c.LastName = u"Ng";
        qelString message;
        ASSERT_TRUE(c.save(message)) << ascii(message);
        // A second object is loaded, so the name compared comes from the database and not from the
        // memory of c.
        Customer back;
        ASSERT_TRUE(back.loadByUid(c.getUid()));
        EXPECT_EQ(ascii(back.FirstName), "Ann");
    }
    void TearDown() override {
        KeyedLookupHash::setLayered(false);
        resetCipherKey();
        qelSecuritySettings::reset();
    }
};

TEST_P(BuiltSchemaTest, ACopyHoldsWhatItsOwnBuildWouldMake) {
    dbtest::TempFolder place;
    const std::string built = place.file("built");
    std::string report;
    const int port = dbtest::mariadbPort();
    if (GetParam() == dbtest::Backend::MariaDB && (!dbtest::mariadbInstalled() || port == 0))
        GTEST_SKIP() << "no MariaDB server runs for the tests";
    // This has to run before any AppFolders exists, since it sets the application's folders and
    // clears them when done. It writes the "made" file last, which makes that file newer than the
    // running program; builtSchemaSource returns an empty name otherwise.
    ASSERT_TRUE(makeBuiltSchema(builtBackendFolder(built, GetParam()), GetParam(), port, report)) << report;
    std::string keyFile;
    const std::string source = builtSchemaSource(built, GetParam(), keyFile);
    ASSERT_FALSE(source.empty());

    std::vector<std::string> own, copied;
    std::string ownKey, copiedKey;
    {
        // makeBuiltSchema ended by resetting the security settings, so the cheap hash cost has to
        // be set again.
        qelSecuritySettings::setHashCost(1, 64 * 1024);
        AppFolders folders;
        AppDatabase database(GetParam());
        std::string skip;
        ASSERT_TRUE(database.open(skip)) << database.lastError();
        qelString error;
        ASSERT_TRUE(buildSchema(database.db(), error)) << ascii(error);
        // The outline is taken before expectKeyedAndWorking saves its customer, here and for the
        // copy, so that row is in neither count.
        own = outline(database);
        expectKeyedAndWorking(database, folders.file("qelCipher.key"));
        ownKey = readFile(folders.file("qelCipher.key"));
    }
    // The first half leaves its own key and the layered flag behind; the copy must start without
    // them, as a new process would.
    KeyedLookupHash::setLayered(false);
    resetCipherKey();
    {
        qelSecuritySettings::setHashCost(1, 64 * 1024);
        AppFolders folders;
        AppDatabase database(GetParam());
        std::string skip;
        // openBuilt gets the parent folder, as builtSchemaSource does, and not the backend's own
        // folder below it.
        ASSERT_TRUE(database.openBuilt(skip, built)) << database.lastError();
        EXPECT_EQ(readFile(folders.file("qelCipher.key")), readFile(keyFile));
        copied = outline(database);
        expectKeyedAndWorking(database, folders.file("qelCipher.key"));
        copiedKey = readFile(folders.file("qelCipher.key"));
    }
    EXPECT_EQ(copied, own);
    EXPECT_NE(copiedKey, ownKey) << "each build makes a key of its own";

    // The built SQLite file lies in the temporary folder, but the MariaDB one lives on the server
    // and has to be dropped by the name read from "made".
    if (GetParam() == dbtest::Backend::MariaDB) {
        dbtest::Scratch server(GetParam());
        std::string skip;
        ASSERT_TRUE(server.open(skip)) << server.lastError();
        EXPECT_TRUE(server.db.ExecuteSql(q("DROP DATABASE `" + source + "`")));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, BuiltSchemaTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
