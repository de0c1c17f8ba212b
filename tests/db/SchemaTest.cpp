// Schema operations, transactions and the catalogue on SQLite and MariaDB.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <thread>
#include <random>
#include <chrono>

#include "DbTestSupport.h"

using dbtest::ascii;
using dbtest::Backend;
using dbtest::q;
using dbtest::scalar;

namespace {

// Each test runs once per backend, and googletest builds a new fixture for every run, so the
// tables and rows made by one test go into a Scratch of its own. The tests reach the database
// through s.db and read the text of its last failure with s.lastError(). The helpers below cover
// what the tests repeat: adding a text column, finding a column in a list, counting rows and
// inserting one.
class SchemaTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { OPEN_SCRATCH(s); }
    // Hands back AddColumn's own answer instead of asserting it, so that tests can also expect a
    // refusal, as for a width of 0 or a column added twice.
    bool addVarchar(const char* table, const char* column, int width) {
        return s.db.AddColumn(q(table), q(column), q("varchar"), 80, width, 0, 0, 0, 0, 0, qelString());
    }
    // The pointer leads into the caller's vector, so it holds only while that vector lives
    // unchanged. Names are compared without regard to case, and a name that is not in the list
    // gives null, so callers that dereference the result at once must ask for a column that is
    // there.
    const ColumnInfo* column(const std::vector<ColumnInfo>& cols, const char* name) {
        for (const ColumnInfo& c : cols)
            if (c.name.equalsNoCaseCStr(q(name).cStr())) return &c;
        return nullptr;
    }
    // The table name is pasted into the SQL, so it has to be a plain literal. atoi turns text that
    // does not begin with a number into 0, which a test expecting 0 rows could not tell from an
    // empty table.
    int count(const char* table) { return atoi(scalar(s.db, std::string("SELECT count(*) FROM ") + table).c_str()); }
    // Inserts one row by the recordset steps in their order: open for new rows, add, set the
    // field, update. The table needs a Name column. An ASSERT in here leaves only this helper, so
    // after a failure the calling test is marked as failed but goes on.
    void insertRow(const char* table) {
        int h = 0;
        ASSERT_TRUE(s.db.RecordsetCreate(h));
        ASSERT_TRUE(s.db.RecordsetOpenNew(h, q(table)));
        ASSERT_TRUE(s.db.RecordsetAddNew(h));
        ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("Name"), q("n")));
        qelString key, id;
        ASSERT_TRUE(s.db.RecordsetUpdate(h, key, id)) << s.lastError();
        s.db.RecordsetClose(h);
    }
    dbtest::Scratch s{GetParam()};
};

}  // namespace

TEST_P(SchemaTest, TablesColumnsAndIndexesAreCreatedOnceAndListed) {
    ASSERT_TRUE(s.db.CreateTable(q("Product"))) << s.lastError();
    // A second creation has to be reported as a failure on both backends, with a message that says
    // the table exists.
    EXPECT_FALSE(s.db.CreateTable(q("Product")));
    EXPECT_NE(s.lastError().find("exists"), std::string::npos) << s.lastError();
    ASSERT_TRUE(addVarchar("Product", "Sku", 30));
    ASSERT_TRUE(s.db.AddColumn(q("Product"), q("Price"), q("DECIMAL"), 80, 0, 0, 0, 0, 0, 0, qelString()));
    // A varchar without a width is refused, and so is the blob type below; neither may leave a
    // column behind, which the count of columns further down confirms.
    EXPECT_FALSE(addVarchar("Product", "Bad", 0));
    EXPECT_FALSE(s.db.AddColumn(q("Product"), q("Blob"), q("blob"), 80, 10, 0, 0, 0, 0, 0, qelString()));
    ASSERT_TRUE(s.db.CreateIndex(q("Product"), q("Sku"), 0)) << s.lastError();
    // An index needs a column, so an empty column name is refused.
    EXPECT_FALSE(s.db.CreateIndex(q("Product"), qelString(), 0));

    std::vector<ColumnInfo> cols = s.db.ListColumns(q("Product"));
    // Eight columns come from CreateTable itself, and Sku and Price make ten. The refused Bad and
    // Blob would show here as eleven or twelve.
    ASSERT_EQ(cols.size(), 10u);
    EXPECT_EQ(ascii(cols[0].name), "NativeID");
    // Forty characters hold the longest key: 17 digits of date and time, 12 random digits and up
    // to 11 characters of counter, as in -2147483648.
    EXPECT_EQ(column(cols, "qeluid")->width, 40);
    EXPECT_EQ(column(cols, "Sku")->width, 30);
    // Price was added with a width of 0, which a decimal may have, and is listed with 30.
    EXPECT_EQ(column(cols, "Price")->width, 30);
    EXPECT_EQ(column(cols, "Price")->numeric, 1);
    EXPECT_EQ(column(cols, "Sku")->numeric, 0);
    EXPECT_EQ(column(cols, "Sku")->indexed, 1);
    // The test made an index on Sku only; the one on qeluid comes with the table.
    EXPECT_EQ(column(cols, "qeluid")->indexed, 1);
    EXPECT_TRUE(s.db.ListColumns(q("Missing")).empty());

    bool listed = false;
    // Compared without case because a MariaDB server can be set up to store table names in lower
    // case.
    for (const qelString& t : s.db.ListTables()) listed = listed || t.equalsNoCaseCStr(u"Product");
    EXPECT_TRUE(listed);
}

// On SQLite a text column's index ignores letter case as its filters and its
// sort do, so that it serves them; the row's key and stamps keep theirs as stored, which
// serve the key lookups and the default order.
TEST_P(SchemaTest, IndexesServeTheComparisonsTheFiltersMake) {
    if (GetParam() != Backend::SQLite) GTEST_SKIP() << "query plans are SQLite's";
    ASSERT_TRUE(s.db.CreateTable(q("Product")));
    ASSERT_TRUE(addVarchar("Product", "Sku", 30));
    ASSERT_TRUE(s.db.CreateIndex(q("Product"), q("Sku"), 0)) << s.lastError();
    // Joins the steps of SQLite's plan into one text; field 3 of each row is the readable
    // description of the step. A statement that can't be opened gives a text without any index
    // name, so the first expectation on it fails and prints the statement.
    auto plan = [&](const std::string& sql) {
        ReadOnlyCursor c;
        std::string details;
        if (!c.Open(s.db.GetNativeConnection(), s.db.GetDatabaseType(), q("EXPLAIN QUERY PLAN " + sql), {}))
            return std::string("<failed>");
        while (c.FetchNext()) details += ascii(c.GetFieldValueAt(3)) + ";";
        return details;
    };
    struct Case {
        const char* sql;
        const char* index;
    } cases[] = {
        {"SELECT * FROM Product WHERE \"Sku\"='sku1' COLLATE NOCASE", "Product_Sku"},
        {"SELECT * FROM Product WHERE \"qeluid\"='K1'", "Product_qeluid"},
        {"SELECT * FROM Product ORDER BY updatedatetime DESC", "Product_updatedatetime"},
        {"SELECT * FROM Product ORDER BY \"Sku\" COLLATE NOCASE DESC, \"NativeID\" DESC", "Product_Sku"},
    };
    for (const Case& c : cases) {
        std::string details = plan(c.sql);
        EXPECT_NE(details.find(c.index), std::string::npos) << c.sql << ": " << details;
        // SQLite names a temporary B-tree when it has to sort the rows itself. For the two ORDER
        // BY cases its absence shows that the index already delivers the order, including NativeID
        // as the second term of the last one.
        EXPECT_EQ(details.find("TEMP B-TREE"), std::string::npos) << c.sql << ": " << details;
    }
}

TEST_P(SchemaTest, ColumnListIsReadAgainAfterTheSchemaChanges) {
    ASSERT_TRUE(s.db.CreateTable(q("T")));
    // This first call matters beyond the count: it gives the connection a list it could wrongly
    // hand out again after the column is added.
    size_t before = s.db.ListColumns(q("T")).size();
    ASSERT_TRUE(addVarchar("T", "Later", 12));
    // Asked for as t, though the table was made as T, so that the change has to be seen under
    // another spelling of the name too.
    std::vector<ColumnInfo> after = s.db.ListColumns(q("t"));
    ASSERT_EQ(after.size(), before + 1);
    EXPECT_EQ(column(after, "Later")->width, 12);
}

// A table made with its columns keeps the column list that SQLite's
// catalogue gives another connection: the names (quoted ones too), declared
// types, widths, kinds, flags and indexed columns.
TEST_P(SchemaTest, ATableMadeWithItsColumnsKeepsTheListTheCatalogueGives) {
    if (GetParam() != Backend::SQLite) GTEST_SKIP() << "the list is kept from the text on SQLite";
    const qelSqlBuilder builder = s.db.GetSqlBuilder();
    const struct {
        const char* name;
        const char* type;
        int width;
        const char* defaultText;
    } columns[] = {
        {"Name", "varchar", 60, ""},  {"Odd \"name\")", "varchar", 5, "a)b'c"},
        {"Price", "decimal", 4, "1.5"}, {"Cost", "decimal", 0, ""},
    };
    std::vector<qelString> definitions;
    for (const auto& c : columns) {
        // The empty entry is added first because columnDefinition writes its text into
        // definitions.back(). Among the inputs are a name and a default holding quotes and closing
        // brackets, which must not be taken for the end of the name, the default or the column
        // list.
        definitions.emplace_back();
        ASSERT_TRUE(builder.columnDefinition(q(c.name), q(c.type), c.width, q(c.defaultText), definitions.back()));
    }
    // A constraint after a default comes with an index of its own.
    definitions.push_back(q("\"Code\" varchar(8) DEFAULT 'x' UNIQUE"));
    ASSERT_TRUE(s.db.CreateTableWithColumns(q("Made"), definitions)) << s.lastError();
    // Made after the table, so the kept list has to take up the new index on Price as well.
    ASSERT_TRUE(s.db.CreateIndex(q("Made"), q("Price"), 0)) << s.lastError();
    const std::vector<ColumnInfo> kept = s.db.ListColumns(q("Made"));
    // A new connection has no list of its own from making the table, so what it returns was read
    // from the file and can serve as the measure for the kept one.
    qelDatabase other;
    ASSERT_TRUE(other.Connect(q(s.folder.file("test.db")), qelString(), qelString(), 0, qelString(), qelString(), 0));
    const std::vector<ColumnInfo> read = other.ListColumns(q("Made"));
    // Eight columns of the table itself, four from the array and Code make thirteen. The sizes are
    // asserted, not just expected, because the loop below indexes both lists by the same i.
    ASSERT_EQ(read.size(), 13u);
    ASSERT_EQ(kept.size(), read.size());
    for (size_t i = 0; i < read.size(); ++i) {
        const std::string at = ascii(read[i].name);
        EXPECT_EQ(kept[i].name, read[i].name) << at;
        EXPECT_EQ(kept[i].typeName, read[i].typeName) << at;
        EXPECT_EQ(kept[i].width, read[i].width) << at;
        EXPECT_EQ(kept[i].numeric, read[i].numeric) << at;
        EXPECT_EQ(kept[i].nullable, read[i].nullable) << at;
        EXPECT_EQ(kept[i].primaryKey, read[i].primaryKey) << at;
        EXPECT_EQ(kept[i].indexed, read[i].indexed) << at;
    }
}

TEST_P(SchemaTest, ExistingColumnFailsOnSqliteAndIsToleratedOnMariaDB) {
    ASSERT_TRUE(s.db.CreateTable(q("T")));
    ASSERT_TRUE(addVarchar("T", "Name", 20));
    // The same column with the same width is added again: MariaDB reports success, SQLite a
    // failure. The repeated index below differs in the same way, while the first one succeeds on
    // both.
    EXPECT_EQ(addVarchar("T", "Name", 20), GetParam() == Backend::MariaDB ? 1 : 0);
    EXPECT_EQ(s.db.CreateIndex(q("T"), q("Name"), 0), 1);
    EXPECT_EQ(s.db.CreateIndex(q("T"), q("Name"), 0), GetParam() == Backend::MariaDB ? 1 : 0);
}

TEST_P(SchemaTest, TransactionsNestWithSavepoints) {
    ASSERT_TRUE(s.db.CreateTable(q("T")));
    ASSERT_TRUE(addVarchar("T", "Name", 20));
    // With no transaction open there is nothing to commit, and the call has to say so.
    EXPECT_FALSE(s.db.CommitTransaction());
    ASSERT_TRUE(s.db.BeginTransaction()) << s.lastError();
    insertRow("T");
    ASSERT_TRUE(s.db.BeginTransaction()) << s.lastError();
    insertRow("T");
    ASSERT_TRUE(s.db.RollbackTransaction()) << s.lastError();  // drops the inner row only
    ASSERT_TRUE(s.db.BeginTransaction());
    insertRow("T");
    ASSERT_TRUE(s.db.CommitTransaction()) << s.lastError();  // keeps the inner row
    // The inner commit closes only its own level; the outer transaction is still open and can yet
    // drop everything.
    EXPECT_EQ(s.db.GetTransactionDepth(), 1);
    ASSERT_TRUE(s.db.CommitTransaction()) << s.lastError();
    // Three rows were inserted: the outer one, the one rolled back and the one committed inside,
    // which leaves two.
    EXPECT_EQ(count("T"), 2);

    ASSERT_TRUE(s.db.BeginTransaction());
    insertRow("T");
    ASSERT_TRUE(s.db.BeginTransaction());
    insertRow("T");
    ASSERT_TRUE(s.db.CommitTransaction());
    ASSERT_TRUE(s.db.RollbackTransaction());  // the outer rollback drops both
    EXPECT_EQ(count("T"), 2);
    EXPECT_EQ(s.db.GetTransactionDepth(), 0);
}

TEST_P(SchemaTest, APartRolledBackKeepsAWholeTransactionFromCommitting) {
    ASSERT_TRUE(s.db.CreateTable(q("T")));
    ASSERT_TRUE(addVarchar("T", "Name", 20));
    // Its parts commit into it.
    ASSERT_TRUE(s.db.BeginWholeTransaction()) << s.lastError();
    insertRow("T");
    ASSERT_TRUE(s.db.BeginTransaction());
    insertRow("T");
    ASSERT_TRUE(s.db.CommitTransaction());
    // The outermost commit succeeds because each part inside ended in a commit.
    ASSERT_TRUE(s.db.CommitTransaction()) << s.lastError();
    EXPECT_EQ(count("T"), 2);

    // A part rolled back: the caller that goes on cannot commit, and the
    // rollback leaves nothing of the whole.
    ASSERT_TRUE(s.db.BeginWholeTransaction());
    insertRow("T");
    ASSERT_TRUE(s.db.BeginTransaction());
    insertRow("T");
    ASSERT_TRUE(s.db.RollbackTransaction());
    // Writing still works after the part was rolled back; it is the commit that is refused.
    insertRow("T");
    EXPECT_FALSE(s.db.CommitTransaction());
    // The refused commit leaves the level open, so the caller still owes a rollback, and only that
    // brings the depth to 0.
    EXPECT_EQ(s.db.GetTransactionDepth(), 1);
    ASSERT_TRUE(s.db.RollbackTransaction()) << s.lastError();
    EXPECT_EQ(s.db.GetTransactionDepth(), 0);
    EXPECT_EQ(count("T"), 2);

    // Inside an ordinary transaction it is undone alone, and the next whole
    // one starts afresh.
    ASSERT_TRUE(s.db.BeginTransaction());
    insertRow("T");
    ASSERT_TRUE(s.db.BeginWholeTransaction());
    insertRow("T");
    ASSERT_TRUE(s.db.BeginTransaction());
    // The part wrote nothing, yet its rollback alone is enough to make the commit of the whole
    // fail.
    ASSERT_TRUE(s.db.RollbackTransaction());
    EXPECT_FALSE(s.db.CommitTransaction());
    ASSERT_TRUE(s.db.RollbackTransaction()) << s.lastError();
    ASSERT_TRUE(s.db.BeginWholeTransaction());
    insertRow("T");
    ASSERT_TRUE(s.db.CommitTransaction()) << s.lastError();
    ASSERT_TRUE(s.db.CommitTransaction()) << s.lastError();
    // Two rows were there before. The row of the ordinary transaction and the one of the second
    // whole transaction are added; the row of the whole one that was rolled back is not.
    EXPECT_EQ(count("T"), 4);
}

TEST_P(SchemaTest, ARollbackThatFailsEndsTheWholeTransaction) {
    ASSERT_TRUE(s.db.CreateTable(q("T")));
    ASSERT_TRUE(addVarchar("T", "Name", 20));
    ASSERT_TRUE(s.db.BeginTransaction());
    insertRow("T");
    ASSERT_TRUE(s.db.BeginTransaction());
    insertRow("T");
    // The database ends the transaction on its own, as a MariaDB deadlock
    // does: the inner level's savepoint is gone with it.
    ASSERT_TRUE(s.db.ExecuteSql(q("ROLLBACK"))) << s.lastError();
    // The savepoint to return to is gone, so the call fails, and the depth falls to 0 at once
    // instead of to 1.
    EXPECT_FALSE(s.db.RollbackTransaction());
    EXPECT_EQ(s.db.GetTransactionDepth(), 0);
    // The outer caller's level still stands: nothing it writes is kept, it
    // begins nothing and its commit fails.
    EXPECT_FALSE(s.db.ExecuteSql(q("INSERT INTO T (Name) VALUES ('alone')")));
    // A transaction begun here would let the outer caller commit the second half of its work
    // without the first, so it is refused until that caller has ended its own level.
    EXPECT_FALSE(s.db.BeginTransaction());
    // This failing commit is the outer caller's end of its level; after it the connection accepts
    // a new transaction.
    EXPECT_FALSE(s.db.CommitTransaction());
    EXPECT_FALSE(s.db.IsInsideTransaction());
    // Then the connection is as new: what the next transaction commits is
    // seen by another connection.
    ASSERT_TRUE(s.db.BeginTransaction()) << s.lastError();
    insertRow("T");
    ASSERT_TRUE(s.db.CommitTransaction()) << s.lastError();
    EXPECT_EQ(s.db.GetTransactionDepth(), 0);
    // The writing connection would see its own rows even if they were uncommitted, so the count is
    // taken from another one. It is 1: the two rows before the ROLLBACK and the one named alone
    // are not there.
    qelDatabase other;
    if (GetParam() == Backend::SQLite) {
        ASSERT_TRUE(other.Connect(q(s.folder.file("test.db")), qelString(), qelString(), 0, qelString(), qelString(), 0));
    } else {
        // The kind of database is set before Connect, as the server's address and login are of use
        // only to that kind.
        other.SetDatabaseType(IDatabase::KindMariaDB);
        ASSERT_TRUE(other.Connect(q(s.name), q("MariaDB Unicode"), q("127.0.0.1"), dbtest::mariadbPort(), q("qeltest"),
                                  q("qeltest"), 0));
    }
    EXPECT_EQ(scalar(other, "SELECT count(*) FROM T"), "1");
}

// Registers every TEST_P above once for each backend, with backendName supplying the ending of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, SchemaTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         dbtest::backendName);

TEST(SqliteDurability, AWriterKilledInItsTransactionLeavesAllOrNothing) {
    dbtest::TempFolder folder;
    std::string path = folder.file("crash.db");
    {
        // This connection goes out of scope before the fork, since an SQLite connection must not
        // be carried into a child process.
        qelDatabase db;
        ASSERT_TRUE(db.Connect(q(path), qelString(), qelString(), 0, qelString(), qelString(), 0));
        ASSERT_TRUE(db.CreateTable(q("Sale")));
        ASSERT_TRUE(db.AddColumn(q("Sale"), q("Amount"), q("varchar"), 80, 20, 0, 0, 0, 0, 0, qelString()));
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child leaves through _exit wherever it ends, so that it never runs on into the test
        // framework's code; the different codes tell which step failed.
        close(ready[0]);
        qelDatabase db;
        if (!db.Connect(q(path), qelString(), qelString(), 0, qelString(), qelString(), 0) || !db.BeginTransaction())
            _exit(2);
        for (int i = 0; i < 10000; ++i) {
            if (!db.ExecuteSql(q("INSERT INTO Sale (qeluid, Amount) VALUES (?, ?)"),
                               {qelSqlValue(q("k" + std::to_string(i))), qelSqlValue(u"1.00")}))
                _exit(3);
            // Sent once 5001 rows are inserted and none is committed. The child goes on inserting
            // while the parent reacts, so the kill falls somewhere in the second half or in the
            // pause.
            if (i == 5000 && write(ready[1], "x", 1) != 1) _exit(4);
        }
        // Halfway through: the parent kills us before the commit.
        pause();
        _exit(0);
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 and the test fail, where it would otherwise block for good.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    // SIGKILL can't be caught, so no destructor or rollback runs in the child, and the file stays
    // as the writer left it.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    qelDatabase db;
    ASSERT_TRUE(db.Connect(q(path), qelString(), qelString(), 0, qelString(), qelString(), 0));
    EXPECT_EQ(scalar(db, "PRAGMA integrity_check"), "ok");
    std::string rows = scalar(db, "SELECT count(*) FROM Sale");
    // Any number between, such as 5001, would mean that part of a transaction had been kept.
    EXPECT_TRUE(rows == "0" || rows == "10000") << rows;
}

namespace {

// Rows of batch b: every fifth batch is large enough to spill from the page
// cache into the write-ahead log before its commit.
int batchSize(int b) { return b % 5 == 4 ? 20000 : 20 + b; }

// Commits batches into Sale until killed; after each commit the batch number
// goes down the pipe (the batch is then acknowledged).
[[noreturn]] void commitBatches(const std::string& path, int round, int ack) {
    qelDatabase db;
    if (!db.Connect(q(path), qelString(), qelString(), 0, qelString(), qelString(), 0)) _exit(2);
    // A thousand characters a row give the batches their weight: batch 4 with its 20000 rows
    // carries about 20 million characters, batch 3 with 23 rows about 23 thousand.
    const qelSqlValue body(std::u16string(1000, u'x'));
    for (int b = 0;; ++b) {
        // Round 2, batch 4 is marked 2_4 and its rows have keys such as 2_4_17. The round keeps
        // them apart from rows of earlier rounds in the same file, and the parent counts a batch
        // by this mark in Amount.
        const std::string batch = std::to_string(round) + "_" + std::to_string(b);
        if (!db.BeginTransaction()) _exit(3);
        for (int i = 0; i < batchSize(b); ++i) {
            if (!db.ExecuteSql(q("INSERT INTO Sale (qeluid, Amount, Body) VALUES (?, ?, ?)"),
                               {qelSqlValue(q(batch + "_" + std::to_string(i))), qelSqlValue(q(batch)), body}))
                _exit(4);
        }
        if (!db.CommitTransaction()) _exit(5);
        // Must come after the commit: the parent takes each number read as a promise that the
        // batch is in the file.
        if (write(ack, &b, sizeof b) != sizeof b) _exit(6);
    }
}

}  // namespace

TEST(SqliteDurability, WritersKilledAtRandomMomentsKeepEveryAcknowledgedBatchWhole) {
    dbtest::TempFolder folder;
    std::string path = folder.file("batches.db");
    {
        qelDatabase db;
        ASSERT_TRUE(db.Connect(q(path), qelString(), qelString(), 0, qelString(), qelString(), 0));
        ASSERT_TRUE(db.CreateTable(q("Sale")));
        ASSERT_TRUE(db.AddColumn(q("Sale"), q("Amount"), q("varchar"), 80, 20, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(db.AddColumn(q("Sale"), q("Body"), q("varchar"), 80, 2000, 0, 0, 0, 0, 0, qelString()));
    }
    // Seeded afresh in each run, so the moments of the kills differ from run to run.
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            commitBatches(path, round, acks[1]);
        }
        // Only the child may hold the write end now; otherwise the reading loop after the kill
        // would never come to the end of the pipe.
        close(acks[1]);
        // Kill after some acknowledged batches, some time into the next one
        // (before, inside or during the commit of a large or a small batch).
        const int waitFor = int(random() % 6);
        // A count, not a batch number: reading b = 2 means that batches 0 to 2 are in, so it
        // becomes 3. With a wait for 4, the kill is aimed at the time of batch 4, the first large
        // one.
        int acknowledged = 0, b = 0;
        while (acknowledged < waitFor && read(acks[0], &b, sizeof b) == sizeof b) acknowledged = b + 1;
        // Up to 0.4 seconds, in which the writer may well acknowledge further batches.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 400000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;
        while (read(acks[0], &b, sizeof b) == sizeof b) acknowledged = b + 1;
        // What the writer sent before it died stays readable in the pipe, and the loop above has
        // counted it. Without that, batches finished during the sleep would be taken for
        // unacknowledged ones.
        close(acks[0]);

        qelDatabase db;
        ASSERT_TRUE(db.Connect(q(path), qelString(), qelString(), 0, qelString(), qelString(), 0));
        ASSERT_EQ(scalar(db, "PRAGMA integrity_check"), "ok");
        // Every acknowledged batch whole; past them at most the one whose
        // commit ended as it was killed, and that one whole too.
        for (int batch = 0; batch <= acknowledged + 1; ++batch) {
            std::string rows = scalar(db, "SELECT count(*) FROM Sale WHERE Amount = ?",
                                      {qelSqlValue(q(std::to_string(round) + "_" + std::to_string(batch)))});
            // With 3 acknowledged, batches 0 to 2 must have 20, 21 and 22 rows. Batch 3 may have
            // none or all 23, since the kill can fall between its commit and its acknowledgement.
            // Batch 4 must have none, as it is begun only after batch 3 was acknowledged.
            if (batch < acknowledged) {
                EXPECT_EQ(rows, std::to_string(batchSize(batch))) << "acknowledged batch " << batch;
            } else if (batch == acknowledged) {
                EXPECT_TRUE(rows == "0" || rows == std::to_string(batchSize(batch))) << "batch " << batch << ": " << rows;
            } else {
                EXPECT_EQ(rows, "0") << "batch " << batch;
            }
        }
        // Closed before the next round forks, so that the child inherits no open connection.
        db.Close();
    }
}

TEST(SqliteConcurrency, ASecondProgramOnTheFileWaitsForTheWriter) {
    dbtest::TempFolder folder;
    std::string path = folder.file("shared.db");
    // Two connections in one process stand for the two programs, as SQLite's write lock holds
    // between connections.
    qelDatabase first, second;
    ASSERT_TRUE(first.Connect(q(path), qelString(), qelString(), 0, qelString(), qelString(), 0));
    ASSERT_TRUE(first.ExecuteSql(q("CREATE TABLE T (v TEXT)")));
    ASSERT_TRUE(second.Connect(q(path), qelString(), qelString(), 0, qelString(), qelString(), 0));
    ASSERT_TRUE(first.BeginTransaction());
    ASSERT_TRUE(first.ExecuteSql(q("INSERT INTO T VALUES ('a')")));
    // The thread uses only the first connection and the main thread meanwhile only the second. The
    // 200 milliseconds have to stay shorter than the time the second is willing to wait, or its
    // begin would fail.
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        first.CommitTransaction();
    });
    // Blocks in the busy handler until the first commits, then succeeds.
    EXPECT_TRUE(second.BeginTransaction());
    EXPECT_TRUE(second.ExecuteSql(q("INSERT INTO T VALUES ('b')")));
    EXPECT_TRUE(second.CommitTransaction());
    writer.join();
    // Both rows are there: the second writer waited its turn and neither write was lost.
    EXPECT_EQ(scalar(second, "SELECT count(*) FROM T"), "2");
}
