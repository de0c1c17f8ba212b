// The SQL text of the database layer, per dialect.

#include <gtest/gtest.h>

#include "DbTestSupport.h"
#include "db/qelSqlBuilder.h"

using dbtest::ascii;
using dbtest::q;

namespace {

// Checks the SQL text the builder makes for SQLite, MariaDB and SQL Server, word for word and
// without opening a connection. Dialects holds one builder for each, and of() numbers them 0, 1
// and 2, the order in which the arrays of expected texts below list them. Any other index gives
// SQL Server too, so a loop over the dialects has to stop at 3. Most tests build their own set,
// feed it the columns of customerColumns() where column facts matter, and compare the text first
// and then the bound values.
struct Dialects {
    qelSqlBuilder sqlite{qelSqlDialect(qelSqlDialect::SQLite)};
    qelSqlBuilder maria{qelSqlDialect(qelSqlDialect::MariaDB)};
    qelSqlBuilder server{qelSqlDialect(qelSqlDialect::SqlServer)};
    const qelSqlBuilder& of(int i) const { return i == 0 ? sqlite : i == 1 ? maria : server; }
};

// The first two entries are also what the page test selects, so NativeID and qeluid have to stay
// in front.
std::vector<ColumnInfo> customerColumns() {
    std::vector<ColumnInfo> cols;
    for (const char* n : {"NativeID", "qeluid", "updatedatetime", "LastName", "Sku", "Price"}) {
        ColumnInfo c;
        c.name = q(n);
        cols.push_back(c);
    }
    // Flags are set by position, counted from zero: 4 is Sku and 5 is Price. A name put in before
    // them would move the flags to another column. The indexed Sku is compared bare, where
    // LastName gets UPPER() on both sides, since a function around a column keeps a plain index on
    // it from being used.
    cols[4].indexed = 1;
    cols[5].numeric = 1;
    return cols;
}

// One filter and what it becomes. An empty bound value only skips the check of the parameter: the
// NativeID row leaves it empty although its text has a "?", because that value is bound as an
// integer and has a test of its own.
struct FilterCase {
    const char* column;
    const char* op;
    const char* value;
    int expression;
    // A nullptr leaves that dialect out of the row.
    const char* sql[3];  // SQLite, MariaDB, SQL Server
    const char* bound;   // the bound value, "" when none
};

}  // namespace

TEST(SqlBuilder, FilterTermsPerDialect) {
    // The rows show the special cases. "<>" also takes rows where the column is NULL, which a
    // plain comparison would drop. For LIKE the value is escaped before the wildcard is added:
    // "s%m_" becomes "s\%m\_" and startsWith then appends its own "%". The "a[b" row leaves SQL
    // Server out because "[" is escaped there as well, so its bound value would differ from the
    // one the row can hold.
    const FilterCase cases[] = {
        {"isActive", "<>", "N", 0,
         {"(UPPER(\"isActive\")<>UPPER(?) or \"isActive\" IS NULL)", "(UPPER(`isActive`)<>UPPER(?) or `isActive` IS NULL)",
          "(UPPER([isActive])<>UPPER(?) or [isActive] IS NULL)"},
         "N"},
        {"LastName", "startsWith", "s%m_", 0,
         {"UPPER(\"LastName\") LIKE UPPER(?) ESCAPE '\\'", "UPPER(`LastName`) LIKE UPPER(?) ESCAPE '\\'",
          "UPPER([LastName]) LIKE UPPER(?) ESCAPE '\\'"},
         "s\\%m\\_%"},
        {"LastName", "contains", "a[b", 0,
         {"UPPER(\"LastName\") LIKE UPPER(?) ESCAPE '\\'", "UPPER(`LastName`) LIKE UPPER(?) ESCAPE '\\'", nullptr},
         "%a[b%"},
        {"LastName", "endsWith", "x", 0, {"UPPER(\"LastName\") LIKE UPPER(?) ESCAPE '\\'", nullptr, nullptr}, "%x"},
        {"NativeID", "=", "17", 0, {"\"NativeID\"=?", "`NativeID`=?", "[NativeID]=?"}, ""},
        {"qeluid", "=", "2024", 0, {"\"qeluid\"=?", "`qeluid`=?", "[qeluid]=?"}, "2024"},
        {"Sku", "=", "ab1", 0, {"\"Sku\"=? COLLATE NOCASE", "`Sku`=?", "[Sku]=?"}, "ab1"},
        {"LastName", ">=", "O'Brien", 0, {"UPPER(\"LastName\")>=UPPER(?)", nullptr, nullptr}, "O'Brien"},
        // A numeric column compares with an expression as a number.
        {"Price", "=", "CAST(1 AS INT)", 1, {"\"Price\"=CAST(1 AS INT)", nullptr, nullptr}, ""},
    };
    Dialects d;
    for (const FilterCase& c : cases) {
        for (int i = 0; i < 3; ++i) {
            if (!c.sql[i]) continue;
            qelString condition, error;
            qelSqlParams params;
            ASSERT_TRUE(d.of(i).filtersToSql({RecordsetFilter(q(c.column), q(c.op), q(c.value), 0, c.expression)},
                                             customerColumns(), condition, params, error));
            EXPECT_EQ(ascii(condition), c.sql[i]) << c.column << " " << c.op << " dialect " << i;
            // The size is asserted first, as params[0] does not exist when nothing was bound.
            if (*c.bound) {
                ASSERT_EQ(params.size(), 1u);
                // Widens each char to one UTF-16 unit, which is right only while the expected
                // values are ASCII.
                std::u16string b(c.bound, c.bound + strlen(c.bound));
                EXPECT_EQ(params[0].text(), b) << c.column << " " << c.op;
            }
        }
    }
}

// The filter value arrives as the text "17" and has to be bound as the integer 17. The parameters
// stand in the order of the question marks, so the NativeID term given first is params[0].
TEST(SqlBuilder, NativeIdBindsAnIntegerAndTermsJoinWithAnd) {
    Dialects d;
    qelString condition, error;
    qelSqlParams params;
    ASSERT_TRUE(d.sqlite.filtersToSql({RecordsetFilter(q("NativeID"), q("="), q("17")),
                                       RecordsetFilter(q("LastName"), q("="), q("x"))},
                                      customerColumns(), condition, params, error));
    EXPECT_EQ(ascii(condition), "\"NativeID\"=? and UPPER(\"LastName\")=UPPER(?)");
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].kind(), qelSqlValue::Integer);
    EXPECT_EQ(params[0].integerValue(), 17);
}

TEST(SqlBuilder, RefusesAnOperatorThatIsNotAComparison) {
    Dialects d;
    qelString condition, error;
    qelSqlParams params;
    // An operator becomes part of the SQL text and cannot be bound like a value, so one that is no
    // comparison has to fail the whole call and say why in error.
    EXPECT_FALSE(d.sqlite.filtersToSql({RecordsetFilter(q("LastName"), q("= 1; DROP TABLE x; --"), q("a"))},
                                       customerColumns(), condition, params, error));
    EXPECT_NE(ascii(error).find("Invalid filter operator"), std::string::npos);
}

TEST(SqlBuilder, CountPageOrderAndRangeDeletePerDialect) {
    Dialects d;
    std::vector<ColumnInfo> cols = customerColumns();
    // Offset 100 with 50 rows is the third page of 50. NativeID follows the sort column to break
    // ties: without it, rows with the same LastName could change places between two queries and
    // show up on two pages or on none.
    const char* expectedPage[3] = {
        "SELECT \"NativeID\",\"qeluid\" FROM \"Customer\" WHERE c ORDER BY \"LastName\" COLLATE NOCASE ASC,\"NativeID\" ASC "
        "LIMIT 50 OFFSET 100",
        "SELECT `NativeID`,`qeluid` FROM `Customer` WHERE c ORDER BY `LastName` ASC,`NativeID` ASC LIMIT 50 OFFSET 100",
        "SELECT [NativeID],[qeluid] FROM [Customer] WHERE c ORDER BY [LastName] ASC,[NativeID] ASC OFFSET 100 ROWS FETCH "
        "NEXT 50 ROWS ONLY"};
    const char* expectedCount[3] = {"SELECT count(*) as TotalMatchingRecordCount FROM \"Customer\" WHERE c",
                                    "SELECT count(*) as TotalMatchingRecordCount FROM `Customer` WHERE c",
                                    "SELECT count(*) as TotalMatchingRecordCount FROM [Customer] WHERE c"};
    // The range is offset 0 with 5 rows, picked by an inner select that carries the same order as
    // the page. The nullptr leaves MariaDB unchecked here.
    const char* expectedRange[3] = {
        "DELETE FROM \"Customer\" WHERE \"qeluid\" IN ( SELECT \"qeluid\" FROM (SELECT x ORDER BY \"LastName\" COLLATE NOCASE "
        "ASC,\"NativeID\" ASC LIMIT 5 OFFSET 0) foo )",
        nullptr,
        "DELETE FROM [Customer] WHERE [qeluid] IN ( SELECT [qeluid] FROM (SELECT x ORDER BY [LastName] ASC,[NativeID] ASC "
        "OFFSET 0 ROWS FETCH NEXT 5 ROWS ONLY) foo )"};
    for (int i = 0; i < 3; ++i) {
        const qelSqlBuilder& b = d.of(i);
        std::vector<ColumnInfo> two(cols.begin(), cols.begin() + 2);
        qelString list = b.selectList(two, qelString());
        qelString from = b.fromPart(q("Customer"), q("c"));
        qelString order, reverse, error;
        // Direction 1 sorts ascending, and 0 descending as in the DISTINCT test. The call also
        // fills the reverse order, where LastName has to turn to DESC with a further term after
        // it; the search for "DESC," below looks for that.
        ASSERT_TRUE(b.orderBy(q("LastName"), 1, qelString(), cols, order, reverse, error));
        EXPECT_EQ(ascii(b.pageStatement(qelString(u"SELECT ") + list + from, order, 100, 50)), expectedPage[i]);
        EXPECT_EQ(ascii(b.countStatement(list, from, qelString())), expectedCount[i]);
        if (expectedRange[i]) {
            EXPECT_EQ(ascii(b.rangeDelete(q("Customer"), q("SELECT x"), {}, order, 0, 5).text), expectedRange[i]);
        }
        EXPECT_NE(ascii(reverse).find("DESC,"), std::string::npos);
    }
}

// Counting has to wrap the DISTINCT select: three rows of which two share Category and Brand count
// as 2, where count(*) on the table itself would give 3. The order gets no NativeID at its end, as
// that column is not in the DISTINCT list and SQL Server refuses to sort such a select by it.
TEST(SqlBuilder, DistinctCountsRowsOfTheDistinctSelect) {
    Dialects d;
    qelString list = d.sqlite.selectList({}, q("Category, Brand"));
    EXPECT_EQ(ascii(list), "DISTINCT \"Category\",\"Brand\"");
    EXPECT_EQ(ascii(d.sqlite.countStatement(list, q(" FROM \"P\""), q("Category, Brand"))),
              "SELECT count(*) as TotalMatchingRecordCount FROM (SELECT DISTINCT \"Category\",\"Brand\" FROM \"P\") foo");
    qelString order, reverse, error;
    ASSERT_TRUE(d.sqlite.orderBy(q("Category, Brand"), 0, q("Category, Brand"), {}, order, reverse, error));
    EXPECT_EQ(ascii(order), " ORDER BY \"Category\" DESC,\"Brand\" DESC");
}

TEST(SqlBuilder, UnknownSortColumnIsRefused) {
    Dialects d;
    qelString order, reverse, error;
    // A sort column is written into the statement as a name, which no parameter can stand for, so
    // a name that is not among the given columns is refused.
    EXPECT_FALSE(d.sqlite.orderBy(q("Name; DROP TABLE x"), 1, qelString(), customerColumns(), order, reverse, error));
}

TEST(SqlBuilder, InsertAndUpdateBindEveryValueAndDropBookkeepingFields) {
    Dialects d;
    // Three of these fields belong to the bookkeeping. On insert the caller's isactive, qeluid and
    // updatedatetime give way to the builder's own values: the key is K1 and not "mine", and the
    // row starts as "Y" and not "N".
    std::vector<FieldValue> fields = {{q("isactive"), q("N")}, {q("qeluid"), q("mine")}, {q("LastName"), q("O'Brien")},
                                      {q("Price"), q("12.5")}, {q("updatedatetime"), q("x")}};
    qelSqlStatement s;
    qelString error;
    ASSERT_TRUE(d.maria.insertStatement(q("Customer"), q("K1"), q("20240102"), q("101112123"), q("1"), fields,
                                        customerColumns(), s, error));
    EXPECT_EQ(ascii(s.text),
              "INSERT INTO `Customer`(`qeluid`,`lastupdatedate`,`lastupdatetime`,`updatedatetime`,`locationid`,"
              "`isactive`,`createddate`,`LastName`,`Price`) VALUES(?,?,?,?,?,?,?,?,?)");
    ASSERT_EQ(s.params.size(), 9u);
    EXPECT_EQ(s.params[0].text(), u"K1");
    // Date and time joined: 8 digits and 9 digits make the 17 characters that the updatedatetime
    // column has room for.
    EXPECT_EQ(s.params[3].text(), u"20240102101112123");
    EXPECT_EQ(s.params[5].text(), u"Y");
    EXPECT_EQ(s.params[7].text(), u"O'Brien");
    // Price is flagged numeric, so its text "12.5" is bound as a real number.
    EXPECT_EQ(s.params[8].kind(), qelSqlValue::Real);
    EXPECT_DOUBLE_EQ(s.params[8].realValue(), 12.5);

    // An update leaves qeluid out of the SET list but keeps isactive, so that column can be
    // written this way. The key is bound last because the WHERE comes last.
    ASSERT_TRUE(d.server.updateStatement(q("Customer"), q("K1"), q("20240102"), q("101112123"), fields,
                                         customerColumns(), s, error));
    EXPECT_EQ(ascii(s.text),
              "UPDATE [Customer] SET [lastupdatedate]=?,[lastupdatetime]=?,[updatedatetime]=?,[isactive]=?,"
              "[LastName]=?,[Price]=? WHERE [qeluid]=?");
    EXPECT_EQ(s.params.back().text(), u"K1");

    // Number parsers such as strtod read "inf" as a number, yet no finite value comes of it; the
    // statement is refused as a whole.
    EXPECT_FALSE(d.sqlite.insertStatement(q("Customer"), q("K"), q("d"), q("t"), q("1"), {{q("Price"), q("inf")}},
                                          customerColumns(), s, error));
}

TEST(SqlBuilder, DdlPerDialect) {
    Dialects d;
    EXPECT_EQ(ascii(d.sqlite.createTable(q("Customer"))),
              "CREATE TABLE \"Customer\"(\"NativeID\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\"qeluid\" VARCHAR(40), "
              "\"lastupdatedate\" VARCHAR(20), \"lastupdatetime\" VARCHAR(20),\"updatedatetime\" VARCHAR(17), "
              "\"locationid\" VARCHAR(20), \"isactive\" VARCHAR(1), \"CreatedDate\" VARCHAR(10))");
    EXPECT_EQ(ascii(d.maria.createTable(q("T"))),
              "CREATE TABLE `T`(`NativeID` INT AUTO_INCREMENT PRIMARY KEY,`qeluid` VARCHAR(40), `lastupdatedate` "
              "VARCHAR(20), `lastupdatetime` VARCHAR(20),`updatedatetime` VARCHAR(17), `locationid` VARCHAR(20), "
              "`isactive` VARCHAR(1), `CreatedDate` VARCHAR(10)) DEFAULT CHARSET=utf8mb4");
    EXPECT_EQ(ascii(d.server.createTable(q("T"))),
              "CREATE TABLE [T]([NativeID] INT IDENTITY(1,1) NOT NULL,[qeluid] NCHAR(40), [lastupdatedate] NCHAR(20), "
              "[lastupdatetime] NCHAR(20),[updatedatetime] NCHAR(17), [locationid] NCHAR(20), [isactive] NCHAR(1), "
              "[CreatedDate] NCHAR(10))");
    qelString sql;
    // The number means something else for each type: the length of a varchar, but the decimals of
    // a decimal, where 0 falls back to 2. A varchar of length 0 and an unlisted type such as blob
    // are refused below.
    ASSERT_TRUE(d.server.addColumn(q("T"), q("Name"), q("varchar"), 80, sql));
    EXPECT_EQ(ascii(sql), "ALTER TABLE [T] add [Name] NVARCHAR(80)");
    ASSERT_TRUE(d.sqlite.addColumn(q("T"), q("Price"), q("DECIMAL"), 0, sql));
    EXPECT_EQ(ascii(sql), "ALTER TABLE \"T\" add \"Price\" decimal(30,2)");
    // A decimal column that asks more decimals (a cost a gallon) keeps them.
    ASSERT_TRUE(d.maria.addColumn(q("T"), q("Cost"), q("decimal"), 6, sql));
    EXPECT_EQ(ascii(sql), "ALTER TABLE `T` add `Cost` decimal(30,6)");
    EXPECT_FALSE(d.sqlite.addColumn(q("T"), q("Name"), q("varchar"), 0, sql));
    EXPECT_FALSE(d.sqlite.addColumn(q("T"), q("Name"), q("blob"), 10, sql));
    EXPECT_EQ(ascii(d.sqlite.createIndex(q("Login"), q("UserName"), 0)),
              "CREATE INDEX \"Login_UserName\" ON \"Login\"(\"UserName\")");
    // A list of columns is split at the commas and its blanks dropped, both for the index name and
    // for the quoted columns; the last argument 1 makes the index unique.
    EXPECT_EQ(ascii(d.maria.createIndex(q("T"), q("a, b"), 1)), "CREATE UNIQUE INDEX `T_a_b` ON `T`(`a`,`b`)");
}

// The columns a SQLite CREATE declares: the key, the standard columns, then
// each definition's name and type as written; a definition of another form,
// or another dialect, tells none.
TEST(SqlBuilder, TheColumnsACreateDeclaresAreListedFromItsDefinitions) {
    Dialects d;
    std::vector<qelString> definitions(3);
    // The name holds quotes and a closing parenthesis, and the default holds a parenthesis and a
    // quote, so a reader that looks for these characters without following the quoting would cut
    // the definition in the wrong place.
    ASSERT_TRUE(d.sqlite.columnDefinition(q("Odd \"name\")"), q("varchar"), 5, q("a)b'c"), definitions[0]));
    ASSERT_TRUE(d.sqlite.columnDefinition(q("Price"), q("decimal"), 4, q("1.5"), definitions[1]));
    ASSERT_TRUE(d.sqlite.columnDefinition(q("Name"), q("varchar"), 60, qelString(), definitions[2]));
    std::vector<qelSqlBuilder::DeclaredColumn> declared;
    ASSERT_TRUE(d.sqlite.declaredColumns(definitions, declared));
    std::vector<std::string> listed;
    for (const auto& c : declared) listed.push_back(ascii(c.name) + " " + ascii(c.type) + (c.key ? " key" : ""));
    EXPECT_EQ(listed, (std::vector<std::string>{"NativeID INTEGER key", "qeluid VARCHAR(40)",
                                                "lastupdatedate VARCHAR(20)", "lastupdatetime VARCHAR(20)",
                                                "updatedatetime VARCHAR(17)", "locationid VARCHAR(20)",
                                                "isactive VARCHAR(1)", "CreatedDate VARCHAR(10)",
                                                "Odd \"name\") varchar(5)", "Price decimal(30,4)",
                                                "Name varchar(60)"}));
    // Each form departs in one way from what columnDefinition() writes: an unquoted name, a type
    // without its length, words after the type or the default, a name or literal that is never
    // closed, an unquoted default. In 'a'' the last two quotes are one escaped quote, so that
    // literal has no end.
    for (const char* other : {"Name TEXT", "\"Name\" TEXT", "\"Name\" varchar(5) NOT NULL", "\"Name",
                              "\"Name\" varchar(5) DEFAULT 'a' UNIQUE", "\"Name\" varchar(5) DEFAULT 'a''",
                              "\"Name\" varchar(5) DEFAULT a"})
        EXPECT_FALSE(d.sqlite.declaredColumns({q(other)}, declared)) << other;
    EXPECT_FALSE(d.maria.declaredColumns({}, declared));
}

TEST(SqlBuilder, IdentifiersAndLiteralsAreQuotedPerDialect) {
    Dialects d;
    // Only the character that closes the quoting is doubled: in SQL Server "a]b" becomes [a]]b].
    // Left single, it would end the name early.
    EXPECT_EQ(ascii(d.sqlite.getDialect().quoteIdentifier(q("a\"b"))), "\"a\"\"b\"");
    EXPECT_EQ(ascii(d.maria.getDialect().quoteIdentifier(q("a`b"))), "`a``b`");
    EXPECT_EQ(ascii(d.server.getDialect().quoteIdentifier(q("a]b"))), "[a]]b]");
    EXPECT_EQ(ascii(d.sqlite.getDialect().quoteLiteral(q("O'Brien"))), "'O''Brien'");
    EXPECT_EQ(ascii(d.server.getDialect().quoteLiteral(q("x'"))), "N'x'''");
    // "[" opens a character set in a LIKE pattern of SQL Server only, so SQLite leaves it alone.
    // The backslash is the escape character itself and has to be doubled, or it would swallow the
    // character after it.
    EXPECT_EQ(ascii(d.server.getDialect().escapeLike(q("a[b%"))), "a\\[b\\%");
    EXPECT_EQ(ascii(d.sqlite.getDialect().escapeLike(q("a[b\\"))), "a[b\\\\");
    EXPECT_EQ(ascii(d.sqlite.getDialect().lengthFunction()), "LENGTH");
    // LENGTH counts bytes in MariaDB, so an accented letter in UTF-8 would count as two.
    EXPECT_EQ(ascii(d.maria.getDialect().lengthFunction()), "CHAR_LENGTH");
    EXPECT_EQ(ascii(d.server.getDialect().lengthFunction()), "LEN");
}

TEST(SqlBuilder, ConnectionStringsBraceEveryValue) {
    Dialects d;
    // Inside braces a ";" no longer ends the value, and a "}" is doubled: p}w;x is written
    // {p}}w;x}. Port 0 leaves the port out. The last argument 1 replaces user and password with a
    // trusted connection on SQL Server, while the MariaDB string keeps both.
    EXPECT_EQ(ascii(d.server.connectionString(q("FreeTDS"), q("db;host"), 1433, q("Shop"), q("sa"), q("p}w;x"), 0)),
              "Driver={FreeTDS};Server={db;host};Port=1433;Database={Shop};Uid={sa};Pwd={p}}w;x};");
    EXPECT_EQ(ascii(d.server.connectionString(q("FreeTDS"), q("h"), 0, q("Shop"), q("sa"), q("pw"), 1)),
              "Driver={FreeTDS};Server={h};Database={Shop};Trusted_Connection=1;");
    EXPECT_EQ(ascii(d.maria.connectionString(q("MariaDB Unicode"), q("127.0.0.1"), 3306, q("Shop"), q("u"), q("p"), 1)),
              "Driver={MariaDB Unicode};Server={127.0.0.1};Port=3306;Database={Shop};Uid={u};Pwd={p};Option=2;CHARSET=utf8mb4;");
}

TEST(SqlBuilder, SqlServerSetupBindsLoginAndPassword) {
    Dialects d;
    std::vector<qelSqlStatement> script = d.server.sqlServerSetup(q("Shop]1"), q("qeluser"), q("lomtrubevyk"));
    // The order matters: the database has to exist before USE, and the role is given in the
    // database in use at that moment. A database name cannot be a parameter, so it is quoted into
    // the text, while login and password are bound.
    ASSERT_EQ(script.size(), 7u);
    EXPECT_EQ(ascii(script[0].text), "USE master;");
    EXPECT_EQ(ascii(script[1].text), "CREATE DATABASE [Shop]]1]");
    EXPECT_EQ(ascii(script[2].text), "USE [Shop]]1]");
    EXPECT_EQ(ascii(script[3].text), "EXEC sp_addlogin ?, ?;");
    EXPECT_EQ(script[3].params[1].text(), u"lomtrubevyk");
    EXPECT_EQ(ascii(script[5].text), "EXEC sp_addrolemember 'db_owner', ?;");
    EXPECT_EQ(ascii(script[6].text), "EXEC sp_defaultdb ?, ?;");
}

TEST(SqlBuilder, RawClauseOrderBySplitsOffOnlyOutsideQuotes) {
    qelString condition, order;
    qelSqlBuilder::splitOrderBy(q("a = ? ORDER BY Name DESC"), condition, order);
    EXPECT_EQ(ascii(condition), "a = ?");
    EXPECT_EQ(ascii(order), " ORDER BY Name DESC");
    // The words inside the literal are no clause, so the text stays whole. The same two strings
    // are used again, which also shows that the order left by the first call is cleared.
    qelSqlBuilder::splitOrderBy(q("a = 'x ORDER BY y'"), condition, order);
    EXPECT_EQ(ascii(condition), "a = 'x ORDER BY y'");
    EXPECT_EQ(order.length(), 0);
}

TEST(SqlBuilder, TransactionStatementsPerDialect) {
    Dialects d;
    // IMMEDIATE takes SQLite's write lock at the start; a plain BEGIN takes it at the first write,
    // which can then fail with the transaction half done.
    EXPECT_EQ(ascii(d.sqlite.getDialect().beginTransaction()), "BEGIN IMMEDIATE TRANSACTION");
    EXPECT_EQ(ascii(d.maria.getDialect().savepoint(q("s1"))), "SAVEPOINT `s1`");
    EXPECT_EQ(ascii(d.server.getDialect().savepoint(q("s1"))), "SAVE TRANSACTION [s1]");
    EXPECT_EQ(ascii(d.server.getDialect().rollbackToSavepoint(q("s1"))), "ROLLBACK TRANSACTION [s1]");
    // SQL Server has no statement to release a savepoint, and the empty text stands for nothing to
    // run.
    EXPECT_EQ(d.server.getDialect().releaseSavepoint(q("s1")).length(), 0);
}
