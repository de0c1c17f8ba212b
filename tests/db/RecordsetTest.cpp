// The recordset API on a real SQLite file and on the MariaDB server.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

#include "DbTestSupport.h"
#include "foundation/qelServices.h"

using dbtest::ascii;
using dbtest::Backend;
using dbtest::q;
using dbtest::scalar;

namespace {

// Runs each test once per backend on a scratch database of its own with one table, Customer. The
// helpers go through the recordset API, while rowCount and the plain SQL in the tests look past
// it, so that what the API hides or leaves behind can be checked.
class RecordsetTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        OPEN_SCRATCH(s);
        IDatabase& db = s.db;
        ASSERT_TRUE(db.CreateTable(q("Customer"))) << s.lastError();
        ASSERT_TRUE(db.AddColumn(q("Customer"), q("LastName"), q("varchar"), 80, 60, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(db.AddColumn(q("Customer"), q("City"), q("varchar"), 80, 60, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(db.AddColumn(q("Customer"), q("Notes"), q("varchar"), 80, 400, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(db.AddColumn(q("Customer"), q("Price"), q("decimal"), 80, 0, 0, 0, 0, 0, 0, qelString()));
    }

    // Inserts one row through the recordset API; returns its key.
    qelString add(const std::vector<std::pair<const char*, qelString>>& values) {
        // A handle of its own is opened and closed for each row, so a recordset the test holds
        // open is not disturbed. The helper returns a value, where the ASSERT macros cannot be
        // used, so a failed step is recorded with EXPECT and the remaining steps still run.
        int h = 0;
        EXPECT_TRUE(s.db.RecordsetCreate(h));
        EXPECT_TRUE(s.db.RecordsetOpenNew(h, q("Customer"))) << s.lastError();
        EXPECT_TRUE(s.db.RecordsetAddNew(h));
        for (const auto& v : values) EXPECT_TRUE(s.db.RecordsetSetFieldValue(h, q(v.first), v.second)) << v.first;
        // The update is what inserts the row. It comes before the close because closing drops an
        // added row that was not updated.
        qelString key, nativeId;
        EXPECT_TRUE(s.db.RecordsetUpdate(h, key, nativeId)) << s.lastError();
        EXPECT_TRUE(s.db.RecordsetClose(h));
        return key;
    }

    // Rows numbered in Notes whose LastName ties in case and value and whose
    // City is NULL in some rows, which row comparisons cannot place.
    void addTiedRows(int n) {
        // The names repeat every 5 rows and the missing City every 7, so NULLs fall on different
        // names: row 0 is "Same", row 7 "Other" and row 14 "Zed", none with a City. Three of the
        // five spellings differ in letter case alone and tie when case is ignored. Notes holds the
        // row's number and is what identifies it.
        const char* names[] = {"Same", "same", "Other", "SAME", "Zed"};
        // One transaction around the loop spares a commit for each inserted row.
        ASSERT_TRUE(s.db.BeginTransaction());
        for (int i = 0; i < n; ++i) {
            if (i % 7 == 0)
                add({{"LastName", q(names[i % 5])}, {"Notes", q(std::to_string(i))}});
            else
                add({{"LastName", q(names[i % 5])}, {"Notes", q(std::to_string(i))}, {"City", q(i % 2 ? "b" : "a")}});
        }
        ASSERT_TRUE(s.db.CommitTransaction());
    }

    // Opens a filtered recordset; the caller closes it.
    int openWith(const std::vector<RecordsetFilter>& filters, const char* sort = "", int ascending = 1) {
        // Filters have to be added between creating and opening; once the recordset is open they
        // are refused. With no sort given, the newest rows come first whatever ascending says.
        int h = 0;
        EXPECT_TRUE(s.db.RecordsetCreate(h));
        for (const RecordsetFilter& f : filters)
            EXPECT_TRUE(s.db.RecordsetAddFilterColumn(h, f.column, f.operatorText, f.value, 0, f.isExpression));
        EXPECT_TRUE(s.db.RecordsetOpen(h, q("Customer"), q(sort), ascending)) << s.lastError();
        return h;
    }

    int64_t countOf(const std::vector<RecordsetFilter>& filters) {
        int h = openWith(filters);
        // Starts at -1, so a count that could not be read does not pass for an empty result.
        int64_t n = -1;
        s.db.RecordsetGetRecordCount(h, n);
        s.db.RecordsetClose(h);
        return n;
    }

    // "<false>" stands for a value that could not be read, such as when there is no current row. A
    // NULL is read successfully and gives an empty text, so the two stay apart.
    std::string field(int h, const char* column) {
        qelString v;
        if (!s.db.RecordsetGetFieldValue(h, q(column), v)) return "<false>";
        return ascii(v);
    }

    // Counts in plain SQL, without the location and active terms that a recordset adds, so
    // soft-deleted rows and those of other locations are included.
    std::string rowCount() { return scalar(s.db, "SELECT count(*) FROM Customer"); }

    // Rows for the reads by key: one with a value in every column (the Memo
    // column's too when one is given), one with NULLs, an inactive one and
    // one of another location.
    struct KeyedRows {
        // The qeluid of each of the four rows; tests look the rows up by these.
        qelString full, bare, inactive, elsewhere;
    };
    KeyedRows addKeyedRows(const qelString& memo = qelString()) {
        KeyedRows rows;
        std::vector<std::pair<const char*, qelString>> values = {
            {"LastName", q("Full")}, {"City", q("Town")}, {"Notes", q("  padded  ")}, {"Price", q("12.25")}};
        // The Memo column is not made by SetUp, so a test that passes a memo must add the column
        // first.
        if (memo.length() > 0) values.emplace_back("Memo", memo);
        rows.full = add(values);
        rows.bare = add({{"LastName", q("Bare")}});
        rows.inactive = add({{"LastName", q("Inactive")}});
        // The row is inserted active like the others and switched off by plain SQL.
        EXPECT_TRUE(
            s.db.ExecuteSql(q("UPDATE Customer SET isactive = 'N' WHERE qeluid = ?"), {qelSqlValue(rows.inactive)}));
        // A new row gets the location in use at the time. Switching back afterwards matters:
        // otherwise the caller's reads would look in location 2 and miss the first three rows.
        s.db.useLocation(q("2"));
        rows.elsewhere = add({{"LastName", q("Elsewhere")}});
        s.db.useLocation(q("1"));
        return rows;
    }

    // Built from the backend parameter anew for each test, so rows and kept statements do not
    // carry over from one test to the next.
    dbtest::Scratch s{GetParam()};
};

}  // namespace

TEST_P(RecordsetTest, HostileTextRoundTripsUnchangedAndLeavesTablesInPlace) {
    // Quotes, backslashes, a statement separator and characters outside ASCII: each would change
    // or break the SQL if the value were pasted into it unescaped.
    const char16_t* values[] = {u"O'Brien", u"ends with a backslash\\", u"x'); DROP TABLE Customer; --",
                                u"say \"hi\" \\' \\\"", u"Zo\u00eb \u2713 \U0001F600"};
    for (const char16_t* v : values) {
        qelString key = add({{"LastName", qelString(v)}, {"City", qelString(v)}});
        // The caller names the columns and leaves the values empty; the read fills them in place,
        // in the same order.
        std::vector<FieldValue> fields = {{q("LastName"), qelString()}, {q("City"), qelString()}};
        ASSERT_TRUE(s.db.ReadRecordByQeluid(q("Customer"), key, fields)) << s.lastError();
        EXPECT_EQ(std::u16string(fields[0].value.cStr()), std::u16string(v));
        EXPECT_EQ(std::u16string(fields[1].value.cStr()), std::u16string(v));
        // The value has to work as a filter too. Exactly one row matches, so the text neither ends
        // the comparison early nor widens it to other rows.
        EXPECT_EQ(countOf({RecordsetFilter(q("LastName"), q("="), qelString(v))}), 1);
    }
    EXPECT_EQ(rowCount(), "5");
    bool found = false;
    // Table names are compared ignoring case, since a server may list them in lower case.
    for (const qelString& t : s.db.ListTables()) found = found || t.equalsNoCaseCStr(u"Customer");
    EXPECT_TRUE(found);
}

TEST_P(RecordsetTest, NulAndUnpairedSurrogatesAreNeitherCutNorSwallowing) {
    // A NUL is carried by length; an unpaired surrogate is stored as U+FFFD
    // and the character after it stays.
    struct Case {
        // The NUL case gives its length, 7, because a string made from the literal alone would
        // stop at the NUL. The literal with \xD800 is split before "bc", as b and c are hex digits
        // and would be taken into the escape. In the last case the lone \xDC00 is replaced, while
        // the pair \xD83D\xDE00 is a valid character and stays.
        std::u16string stored;
        std::u16string read;
    } cases[] = {
        {std::u16string(u"abc\0def", 7), std::u16string(u"abc\0def", 7)},
        {u"a\xD800" u"bc", u"a\uFFFD" u"bc"},
        {u"\xDC00x\xD83D\xDE00", u"\uFFFDx\U0001F600"},
    };
    for (const Case& c : cases) {
        if (GetParam() == Backend::MariaDB && c.stored.find(u'\0') != std::u16string::npos) {
            // That driver cuts a text it reads at a NUL, so the write is refused with a message.
            int h = 0;
            ASSERT_TRUE(s.db.RecordsetCreate(h));
            ASSERT_TRUE(s.db.RecordsetOpenNew(h, q("Customer")));
            ASSERT_TRUE(s.db.RecordsetAddNew(h));
            ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("LastName"), qelString(std::u16string_view(c.stored))));
            qelString key, nativeId;
            EXPECT_FALSE(s.db.RecordsetUpdate(h, key, nativeId));
            EXPECT_EQ(s.lastError(), "A text holding a NUL character cannot be stored in this database.");
            s.db.RecordsetClose(h);
            // The NUL case is the first in the table, so no row has been inserted yet and a
            // refused write must leave the count at 0.
            EXPECT_EQ(rowCount(), "0");
            continue;
        }
        qelString key = add({{"LastName", qelString(std::u16string_view(c.stored))}});
        std::vector<FieldValue> fields = {{q("LastName"), qelString()}};
        ASSERT_TRUE(s.db.ReadRecordByQeluid(q("Customer"), key, fields)) << s.lastError();
        EXPECT_EQ(std::u16string(fields[0].value.view()), c.read);
        // The same row is read a second way, through a recordset, because the read by key above
        // does not go through a recordset handle.
        int h = openWith({RecordsetFilter(q("qeluid"), q("="), key)});
        qelString value;
        EXPECT_TRUE(s.db.RecordsetGetFieldValue(h, q("LastName"), value));
        EXPECT_EQ(std::u16string(value.view()), c.read);
        s.db.RecordsetClose(h);
    }
}

TEST_P(RecordsetTest, FilterOperatorsCompareValuesLiterallyIgnoringCase) {
    add({{"LastName", q("Smith")}});
    add({{"LastName", q("smythe")}});
    add({{"LastName", q("O'Neil")}});
    add({{"LastName", q("100%_off")}});
    add({{"LastName", q("1000 off")}});
    // This row counts for "<>": of the six rows all but Smith are expected, 5, although plain SQL
    // would leave a NULL out of such a comparison.
    add({{"City", q("nowhere")}});  // LastName stays NULL
    // The counts show that % and _ in a value are plain characters. As a wildcard "%" would match
    // all five names instead of one, "100%" would also find "1000 off", and "_off" would match "
    // off" with its space. The last value is one long name that nobody has, so it finds 0 rows.
    struct Case {
        const char* op;
        const char* value;
        int64_t count;
    } cases[] = {{"startsWith", "sm", 2}, {"contains", "%", 1}, {"%", "100%", 1},  {"endsWith", "_off", 1},
                 {"=", "o'neil", 1},      {"<>", "Smith", 5},   {"contains", "'", 1}, {"=", "' OR '1'='1", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(countOf({RecordsetFilter(q("LastName"), q(c.op), q(c.value))}), c.count) << c.op << " " << c.value;
}

TEST_P(RecordsetTest, ANumericColumnComparedWithAnExpressionComparesAsANumber) {
    // Of the prices 10 and 2 one is above 9. Compared as texts neither would be, since "10" and
    // "2" both sort before "9", and the count would be 0.
    add({{"LastName", q("ten")}, {"Price", q("10")}});
    add({{"LastName", q("two")}, {"Price", q("2")}});
    // As texts "10" would sort before "9".
    RecordsetFilter above(q("Price"), q(">"), q("9"), 0, 1);
    EXPECT_EQ(countOf({above}), 1);
    // The last argument, 1, marks the value as an expression, so "Price" means the column and not
    // the word. No number is below itself, which gives 0; an equal comparison of a column with
    // itself matches both rows.
    RecordsetFilter belowItself(q("Price"), q("<"), q("Price"), 0, 1);
    EXPECT_EQ(countOf({belowItself}), 0);
    RecordsetFilter textColumn(q("LastName"), q("="), q("LastName"), 0, 1);
    EXPECT_EQ(countOf({textColumn}), 2) << "text columns still compare ignoring case";
}

TEST_P(RecordsetTest, TheProgramsOwnTermsCompareAsStored) {
    // The location and active terms hold the program's own values: no UPPER()
    // around them, so the count and the pages can use an index.
    add({{"LastName", q("Here")}});
    int h = openWith({RecordsetFilter(q("City"), q("="), q("x"))});
    // The entry gives access to the SQL built at opening, which is what this test is about; the
    // rows would be the same with or without UPPER().
    const RecordsetEntry* e = s.db.entry(h);
    ASSERT_NE(e, nullptr);
    for (const qelString* sql : {&e->countStatement, &e->selectStatement}) {
        std::string text = ascii(*sql);
        // Both quoting styles are looked for on both backends, double quotes and backticks, so the
        // same checks serve whichever style the statement uses.
        EXPECT_EQ(text.find("UPPER(\"locationid\")"), std::string::npos) << text;
        EXPECT_EQ(text.find("UPPER(`locationid`)"), std::string::npos) << text;
        EXPECT_EQ(text.find("UPPER(\"isActive\")"), std::string::npos) << text;
        EXPECT_EQ(text.find("UPPER(`isActive`)"), std::string::npos) << text;
        // Without this check the ones above would also pass on a statement that held no UPPER() at
        // all.
        EXPECT_NE(text.find("UPPER("), std::string::npos) << text;  // the caller's own term still ignores case
    }
    s.db.RecordsetClose(h);
    EXPECT_EQ(countOf({}), 1);
}

TEST_P(RecordsetTest, SoftDeletedRowsAndOtherLocationsStayHidden) {
    qelString gone = add({{"LastName", q("Gone")}});
    add({{"LastName", q("Here")}});
    s.db.useLocation(q("2"));
    add({{"LastName", q("Elsewhere")}});
    s.db.useLocation(q("1"));
    ASSERT_TRUE(s.db.ExecuteSql(q("UPDATE Customer SET isactive = ? WHERE qeluid = ?"), {qelSqlValue(u"N"), qelSqlValue(gone)}));
    EXPECT_EQ(countOf({}), 1);
    // A term on isactive given by the caller takes the place of the usual active term, so the
    // soft-deleted row is found, and "n" matches the stored "N".
    EXPECT_EQ(countOf({RecordsetFilter(q("ISACTIVE"), q("="), q("n"))}), 1);
    // A caller's location term is replaced by the current location.
    EXPECT_EQ(countOf({RecordsetFilter(q("locationid"), q("="), q("2"))}), 1);
    int h = 0;
    ASSERT_TRUE(s.db.RecordsetCreate(h));
    // A raw clause is used as it stands, without location or active terms. All three rows
    // therefore count: the soft-deleted one, the visible one and the one of location 2.
    ASSERT_TRUE(s.db.RecordsetSetWhereGroupByAndOrderByClause(h, q("LastName <> ?"), {qelSqlValue(u"x")}));
    ASSERT_TRUE(s.db.RecordsetOpen(h, q("Customer"), qelString(), 1)) << s.lastError();
    int64_t n = 0;
    s.db.RecordsetGetRecordCount(h, n);
    EXPECT_EQ(n, 3);
    s.db.RecordsetClose(h);
}

TEST_P(RecordsetTest, PagesNeverRepeatOrSkipRowsWithTiedSortValues) {
    ASSERT_TRUE(s.db.BeginTransaction());
    // Two names with 65 rows each, so a sort by LastName leaves long runs of ties that are wider
    // than a single row at any page edge. City holds the row's number and tells the tied rows
    // apart.
    for (int i = 0; i < 130; ++i) add({{"LastName", q(i % 2 ? "Same" : "Also")}, {"City", q(std::to_string(i))}});
    ASSERT_TRUE(s.db.CommitTransaction());
    for (const char* sort : {"", "LastName"}) {
        int h = openWith({}, sort);
        std::vector<std::string> forward;
        ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
        do forward.push_back(field(h, "City"));
        while (s.db.RecordsetMoveNext(h));
        EXPECT_EQ(forward.size(), 130u);
        // The size shows that no row was skipped, the set that none came twice; one check alone
        // would miss a skip and a repeat that cancel out.
        EXPECT_EQ(std::set<std::string>(forward.begin(), forward.end()).size(), 130u);
        int64_t row = -1;
        // The move past the end failed and left the last row, 129, current.
        s.db.RecordsetGetCurrentRow(h, row);
        EXPECT_EQ(row, 129);
        s.db.RecordsetClose(h);
        // Jumps read the same rows at the same positions, near the end too.
        h = openWith({}, sort);
        // The jumps go back and forth so that a page seldom follows from the one before. Sorted by
        // LastName, "Also" fills rows 0 to 64 and "Same" 65 to 129, so 64 and 65 lie on both sides
        // of the change of value.
        for (int64_t r : {120, 3, 99, 129, 64, 65, 80, 0}) {
            ASSERT_TRUE(s.db.RecordsetMoveTo(h, r));
            EXPECT_EQ(field(h, "City"), forward[static_cast<size_t>(r)]) << "row " << r << " sort " << sort;
        }
        EXPECT_FALSE(s.db.RecordsetMoveTo(h, 130));
        s.db.RecordsetClose(h);
    }
}

TEST_P(RecordsetTest, KeysetPagesShowEveryRowOnceForwardsAndBackwardsWithTiesAndNulls) {
    addTiedRows(237);
    // keyset tells whether pages are expected to be found from the edge row of the page before.
    // The cases by City expect it not to be so, as City is NULL in some rows.
    struct Case {
        const char* sort;
        int ascending;
        bool keyset;
    };
    for (const Case& c : {Case{"LastName", 1, true}, Case{"LastName", 0, true}, Case{"", 1, true},
                          Case{"City", 1, false}, Case{"City", 0, false}}) {
        // The order every page must follow: the rows read by one plain query.
        int h = openWith({}, c.sort, c.ascending);
        std::vector<std::string> walked;
        for (bool ok = s.db.RecordsetMoveFirst(h); ok; ok = s.db.RecordsetMoveNext(h)) walked.push_back(field(h, "Notes"));
        // Read after the walk, while the recordset is open: a text in keyset.after means the pages
        // used row comparisons. The check ties each case to its paging method, because both
        // methods have to give the same rows.
        EXPECT_EQ(s.db.entry(h)->keyset.after.length() > 0, c.keyset) << c.sort;
        std::vector<std::string> backwards;
        for (int64_t r = static_cast<int64_t>(walked.size()) - 1; r >= 0; --r) {
            // Going down by row number also crosses the page edges from the other side, where the
            // rows before an edge have to be read.
            ASSERT_TRUE(s.db.RecordsetMoveTo(h, r));
            backwards.push_back(field(h, "Notes"));
        }
        s.db.RecordsetClose(h);
        ASSERT_EQ(walked.size(), 237u) << c.sort;
        EXPECT_EQ(std::set<std::string>(walked.begin(), walked.end()).size(), 237u) << c.sort;
        std::reverse(backwards.begin(), backwards.end());
        EXPECT_EQ(backwards, walked) << c.sort << " " << c.ascending;
        // Against the database's own order of the whole result.
        std::vector<std::string> plain;
        // This cursor runs plain SQL on the native connection and so is independent of the paging.
        // It can leave out the location and active terms because all the rows here are active and
        // of the current location.
        ReadOnlyCursor all;
        // No sort column is the newest first.
        const bool named = *c.sort != 0;
        // An unnamed sort is descending even when ascending is 1. For LastName descending on
        // SQLite the text becomes ORDER BY LastName COLLATE NOCASE DESC, NativeID DESC. NativeID
        // runs in the same direction as the sort column and settles the ties; without it the order
        // of equal names would be open and the comparison could fail by chance.
        const std::string direction = c.ascending && named ? " ASC" : " DESC";
        const std::string collate = GetParam() == Backend::SQLite && named ? " COLLATE NOCASE" : "";
        const std::string sql = "SELECT Notes FROM Customer ORDER BY " + std::string(named ? c.sort : "updatedatetime") +
                                collate + direction + ", NativeID" + direction;
        ASSERT_TRUE(all.Open(s.db.GetNativeConnection(), s.db.GetDatabaseType(), q(sql)));
        while (all.FetchNext()) plain.push_back(ascii(all.GetFieldValueAt(0)));
        EXPECT_EQ(plain, walked) << sql;
    }
}

TEST_P(RecordsetTest, TheLastPageIsReadFromTheEndWithoutACountAndNumberedWhenAskedFor) {
    addTiedRows(137);
    // Not a multiple of ten or of the name cycle, so the last rows read from the end do not
    // coincide with a round block counted from the start.
    const int64_t total = 137;
    const int64_t page = IDatabase::PageSize;
    for (const auto& [sort, ascending] : {std::pair{"LastName", 1}, std::pair{"LastName", 0}, std::pair{"", 1},
                                          std::pair{"City", 1}, std::pair{"City", 0}}) {
        const std::string label = std::string(sort) + (ascending ? " ascending" : " descending");
        // The order of the whole result, walked from the start.
        int h = openWith({}, sort, ascending);
        std::vector<std::string> order;
        for (bool ok = s.db.RecordsetMoveFirst(h); ok; ok = s.db.RecordsetMoveNext(h)) order.push_back(field(h, "Notes"));
        s.db.RecordsetClose(h);
        ASSERT_EQ(static_cast<int64_t>(order.size()), total) << label;

        // End: the last page, in its order, read with no count taken.
        h = openWith({}, sort, ascending);
        // The argument is the distance from the last row, so page - 1 lands on the first row of
        // the last page, and the loop below walks from there to the end.
        ASSERT_TRUE(s.db.RecordsetMoveFromEnd(h, page - 1)) << label << " " << s.lastError();
        std::vector<std::string> lastPage;
        do lastPage.push_back(field(h, "Notes"));
        while (s.db.RecordsetMoveNext(h));
        EXPECT_EQ(lastPage, std::vector<std::string>(order.end() - page, order.end())) << label;
        // Has to be checked before the row number or the count is asked for, since those calls
        // make the count known.
        EXPECT_FALSE(s.db.entry(h)->countKnown) << label;
        // Asked for, the row numbers are those of the rows shown.
        int64_t row = -1, count = -1;
        ASSERT_TRUE(s.db.RecordsetGetCurrentRow(h, row));
        // Until now the position was known only as a distance from the end. With the count of 137
        // it becomes row 136.
        EXPECT_EQ(row, total - 1) << label;
        ASSERT_TRUE(s.db.RecordsetGetRecordCount(h, count));
        EXPECT_EQ(count, total) << label;
        // Page up from there and every row before, by number.
        for (int64_t r = total - 1; r >= 0; --r) {
            ASSERT_TRUE(s.db.RecordsetMoveTo(h, r)) << label << " row " << r;
            EXPECT_EQ(field(h, "Notes"), order[static_cast<size_t>(r)]) << label << " row " << r;
        }
        s.db.RecordsetClose(h);

        // Home after End, with no count between them, then End again.
        h = openWith({}, sort, ascending);
        // A distance of 0 is the last row itself. The moves that follow change direction with no
        // count in between, so the first page must not be numbered from what was read at the end.
        ASSERT_TRUE(s.db.RecordsetMoveFromEnd(h, 0));
        EXPECT_EQ(field(h, "Notes"), order.back()) << label;
        ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
        EXPECT_EQ(field(h, "Notes"), order.front()) << label;
        ASSERT_TRUE(s.db.RecordsetMoveNext(h));
        EXPECT_EQ(field(h, "Notes"), order[1]) << label;
        ASSERT_TRUE(s.db.RecordsetMoveFromEnd(h, 2));
        // Two back from the last row: 137 - 3 = 134 counting from 0.
        EXPECT_EQ(field(h, "Notes"), order[static_cast<size_t>(total - 3)]) << label;
        // Further back than the page read from the end: found by number.
        ASSERT_TRUE(s.db.RecordsetMoveFromEnd(h, page + 10));
        EXPECT_EQ(field(h, "Notes"), order[static_cast<size_t>(total - 1 - page - 10)]) << label;
        // The furthest distance that has a row is 136, the first row; 137 lies before the start
        // and is refused.
        EXPECT_FALSE(s.db.RecordsetMoveFromEnd(h, total));
        s.db.RecordsetClose(h);
    }
    // Fewer rows than a page: the one read tells the count.
    int h = openWith({RecordsetFilter(q("Notes"), q("<"), q("2"))}, "Notes", 1);
    ASSERT_TRUE(s.db.RecordsetMoveFromEnd(h, 0));
    EXPECT_EQ(field(h, "Notes"), "19");
    EXPECT_TRUE(s.db.entry(h)->countKnown);
    int64_t row = -1;
    ASSERT_TRUE(s.db.RecordsetGetCurrentRow(h, row));
    EXPECT_EQ(row, 48);
    s.db.RecordsetClose(h);
}

TEST_P(RecordsetTest, ACappedCountPagesItsLastRowsFromTheStartNotFromTheTrueEnd) {
    ASSERT_TRUE(s.db.BeginTransaction());
    // The names N1000 to N1299 have equal length, so their order as text is the order of
    // insertion, and row r holds r in Notes.
    for (int i = 0; i < 300; ++i) add({{"LastName", q("N" + std::to_string(1000 + i))}, {"Notes", q(std::to_string(i))}});
    ASSERT_TRUE(s.db.CommitTransaction());
    // The count stops at 101 of the 300 rows; the rows near it are still the
    // ones at those places in the order, not the last rows of all.
    int h = 0;
    ASSERT_TRUE(s.db.RecordsetCreate(h));
    // The limit belongs between creating and opening, so that the recordset is opened with it.
    ASSERT_TRUE(s.db.RecordsetSetCountLimit(h, 101));
    ASSERT_TRUE(s.db.RecordsetOpen(h, q("Customer"), q("LastName"), 1)) << s.lastError();
    int64_t n = -1;
    ASSERT_TRUE(s.db.RecordsetGetRecordCount(h, n));
    EXPECT_EQ(n, 101);
    // Rows 100 and 99 are close to the end of the capped count, where reading backwards would be
    // shorter. Read from the true end, row 100 would show Notes 299 instead of 100.
    for (int64_t r : {100, 60, 99, 51, 0, 100}) {
        ASSERT_TRUE(s.db.RecordsetMoveTo(h, r)) << r;
        EXPECT_EQ(field(h, "Notes"), std::to_string(r)) << "row " << r;
    }
    // The last row is the one at the limit.
    ASSERT_TRUE(s.db.RecordsetMoveFromEnd(h, 0));
    EXPECT_EQ(field(h, "Notes"), "100");
    s.db.RecordsetClose(h);
}

TEST_P(RecordsetTest, UpdateWritesOnlyTheChangedColumnsOfTheRow) {
    qelString key = add({{"LastName", q("Keep")}, {"Notes", q("  padded  ")}, {"City", q("Old")}});
    int h = openWith({RecordsetFilter(q("qeluid"), q("="), key)});
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    // Changes one column of three and leaves the others as read, which makes a rewrite of the
    // whole row visible below.
    ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("City"), q("New")));
    qelString outKey, nativeId;
    ASSERT_TRUE(s.db.RecordsetUpdate(h, outKey, nativeId)) << s.lastError();
    EXPECT_EQ(ascii(outKey), ascii(key));
    EXPECT_FALSE(nativeId.length() == 0);
    // Nothing changed since: nothing is written, outputs stay empty.
    ASSERT_TRUE(s.db.RecordsetUpdate(h, outKey, nativeId));
    EXPECT_EQ(outKey.length(), 0);
    s.db.RecordsetClose(h);
    std::string len = ascii(s.db.GetLengthFunctionName());
    EXPECT_EQ(scalar(s.db, "SELECT City FROM Customer"), "New");
    // Two blanks, six letters and two blanks make 10. A recordset hands the text out trimmed, so
    // an update that wrote all columns back would have left 6.
    EXPECT_EQ(scalar(s.db, "SELECT " + len + "(Notes) FROM Customer"), "10");
}

TEST_P(RecordsetTest, PendingChangesAreWrittenByMoveAndCloseButAbandonedAddsAreDropped) {
    add({{"LastName", q("A")}, {"City", q("1")}});
    add({{"LastName", q("B")}, {"City", q("2")}});
    int h = openWith({}, "LastName");
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("City"), q("moved")));
    // The move itself writes the pending City of row A before it leaves the row; no update is
    // called. The close below does the same for row B.
    ASSERT_TRUE(s.db.RecordsetMoveNext(h));
    ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("City"), q("closed")));
    ASSERT_TRUE(s.db.RecordsetClose(h));
    EXPECT_EQ(scalar(s.db, "SELECT City FROM Customer WHERE LastName = ?", {qelSqlValue(u"A")}), "moved");
    EXPECT_EQ(scalar(s.db, "SELECT City FROM Customer WHERE LastName = ?", {qelSqlValue(u"B")}), "closed");

    h = 0;
    ASSERT_TRUE(s.db.RecordsetCreate(h));
    ASSERT_TRUE(s.db.RecordsetOpenNew(h, q("Customer")));
    ASSERT_TRUE(s.db.RecordsetAddNew(h));
    // An added row is different: it is inserted by an update and by nothing else, so the close
    // further down drops it and reports success.
    ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("LastName"), q("half")));
    EXPECT_EQ(field(h, "LastName"), "half");
    // A column that was not set on the new row has no value yet and cannot be read, while LastName
    // gives back what was just set.
    EXPECT_EQ(field(h, "City"), "<false>");
    EXPECT_FALSE(s.db.RecordsetSetFieldValue(h, q("NoSuchColumn"), q("x")));
    ASSERT_TRUE(s.db.RecordsetClose(h));
    EXPECT_EQ(rowCount(), "2");
}

TEST_P(RecordsetTest, UpdateOfARowDeletedMeanwhileFailsAndSoDoesTheMove) {
    qelString key = add({{"LastName", q("A")}});
    add({{"LastName", q("B")}});
    int h = openWith({}, "LastName");
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    ASSERT_EQ(field(h, "LastName"), "A");
    // Deletes the row behind the recordset's back, after its page was read, so the change below is
    // set on a row that is no longer in the table.
    ASSERT_TRUE(s.db.DeleteRecord(q("Customer"), key));
    ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("City"), q("x")));
    qelString outKey, nativeId;
    EXPECT_FALSE(s.db.RecordsetUpdate(h, outKey, nativeId));
    EXPECT_NE(s.lastError(), "");
    // The refused change is still pending, so the move tries to write it, fails and reports that.
    // The close returns false for the same reason instead of losing the change silently.
    EXPECT_FALSE(s.db.RecordsetMoveNext(h));
    EXPECT_FALSE(s.db.RecordsetClose(h));
}

TEST_P(RecordsetTest, DeletesKeepTheCountRightAndDeleteAllRemovesOnlyItsRows) {
    for (const char* city : {"Oslo", "Oslo", "Oslo", "Rome"}) add({{"City", q(city)}});
    s.db.useLocation(q("2"));
    add({{"City", q("Oslo")}});
    s.db.useLocation(q("1"));
    // A sixth row, of the current location but soft-deleted next: it matches the filter on City
    // and must be kept out by the active term alone.
    qelString hidden = add({{"City", q("Oslo")}});
    ASSERT_TRUE(s.db.ExecuteSql(q("UPDATE Customer SET isactive = 'N' WHERE qeluid = ?"), {qelSqlValue(hidden)}));

    int h = openWith({RecordsetFilter(q("City"), q("="), q("oslo"))});
    int64_t n = 0;
    s.db.RecordsetGetRecordCount(h, n);
    ASSERT_EQ(n, 3);
    ASSERT_TRUE(s.db.RecordsetMoveTo(h, 1));
    // Deleting row 1 of the three leaves two and makes the row before it, 0, the current one.
    ASSERT_TRUE(s.db.RecordsetDelete(h));
    s.db.RecordsetGetRecordCount(h, n);
    EXPECT_EQ(n, 2);
    int64_t row = -1;
    s.db.RecordsetGetCurrentRow(h, row);
    EXPECT_EQ(row, 0);
    // Removes the two rows left in the recordset. The statement has to carry the location and
    // active terms along with the filter, or the two hidden Oslo rows would go too.
    ASSERT_TRUE(s.db.RecordsetDeleteAll(h)) << s.lastError();
    s.db.RecordsetGetRecordCount(h, n);
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(s.db.RecordsetMoveFirst(h));
    s.db.RecordsetClose(h);
    // Rome, the other location's Oslo and the soft-deleted Oslo remain.
    EXPECT_EQ(rowCount(), "3");
}

TEST_P(RecordsetTest, DistinctRecordsetsListEachValueOnceAndRefuseChanges) {
    for (const char* city : {"Oslo", "Rome", "Oslo", "Bern"}) add({{"City", q(city)}, {"LastName", q("x")}});
    int h = 0;
    ASSERT_TRUE(s.db.RecordsetCreate(h));
    // The blanks around the names are ignored. Four rows with two equal pairs of City and LastName
    // make three distinct ones.
    ASSERT_TRUE(s.db.RecordsetSetDistinctClause(h, q("  City , LastName ")));
    ASSERT_TRUE(s.db.RecordsetOpen(h, q("Customer"), qelString(), 1)) << s.lastError();
    int64_t n = 0;
    s.db.RecordsetGetRecordCount(h, n);
    EXPECT_EQ(n, 3);
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    // With no sort column the distinct rows do not start with the newest, Bern, but with the
    // greatest City.
    EXPECT_EQ(field(h, "City"), "Rome");
    // A distinct row may stand for several rows of the table, as Oslo does here, so there is no
    // single row a change could be written to.
    EXPECT_FALSE(s.db.RecordsetSetFieldValue(h, q("City"), q("x")));
    EXPECT_EQ(s.lastError(), "Read-only recordsets cannot be modified");
    EXPECT_FALSE(s.db.RecordsetAddNew(h));
    EXPECT_FALSE(s.db.RecordsetDeleteAll(h));
    s.db.RecordsetClose(h);

    ASSERT_TRUE(s.db.RecordsetCreate(h));
    // A clause of blanks counts as none: the recordset is an ordinary one and can be changed. The
    // close that follows writes the pending City.
    ASSERT_TRUE(s.db.RecordsetSetDistinctClause(h, q("   ")));
    ASSERT_TRUE(s.db.RecordsetOpen(h, q("Customer"), qelString(), 1));
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    EXPECT_TRUE(s.db.RecordsetSetFieldValue(h, q("City"), q("Lima")));
    s.db.RecordsetClose(h);
}

TEST_P(RecordsetTest, KeyColumnsCannotBeSetAndMisuseAfterOpeningIsReported) {
    add({{"LastName", q("A")}});
    std::vector<std::string> boxes;
    // The lambda holds a reference to the local boxes, so it has to be taken out of the shared
    // services before the test returns; a later message would otherwise write to a vector that is
    // gone.
    messageServices().messageBox = [&](qelComponent*, const qelString& text, const qelString& title, int) {
        boxes.push_back(ascii(title) + ": " + ascii(text));
        return 0;
    };
    int h = openWith({});
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    for (const char* column : {"qeluid", "QELUID", "NativeID", "nativeid"})
        EXPECT_FALSE(s.db.RecordsetSetFieldValue(h, q(column), q("9"))) << column;
    EXPECT_FALSE(s.db.RecordsetAddFilterColumn(h, q("City"), q("="), q("x"), 0, 0));
    EXPECT_FALSE(s.db.RecordsetSetWhereGroupByAndOrderByClause(h, q("1=1")));
    EXPECT_FALSE(s.db.RecordsetSetDistinctClause(h, q("City")));
    s.db.RecordsetClose(h);
    messageServices().messageBox = nullptr;
    // The three calls made after opening give one box each. The refused key columns give none;
    // they fail by their return value.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "Invalid call: RecordsetAddFilterColumn cannot be called after opening the recordset");
    EXPECT_EQ(boxes[2], "Invalid function: RecordsetSetDistinctClause cannot be called after opening the recordset");
    EXPECT_FALSE(s.db.RecordsetMoveFirst(h));  // closed handles are unknown
    // Filled beforehand so that the failing update can be seen to clear both outputs.
    qelString key = q("x"), nativeId = q("y");
    EXPECT_FALSE(s.db.RecordsetUpdate(h, key, nativeId));
    EXPECT_EQ(s.lastError(), "Invalid recordset index");
    EXPECT_EQ(key.length(), 0);
    EXPECT_EQ(nativeId.length(), 0);
}

TEST_P(RecordsetTest, InsertOrUpdateInsertsOnceAndUpdatesTheOneMatch) {
    int existed = -1;
    qelString key, nativeId;
    // The keys are searched for and the values are written. The first call names LastName in both
    // lists.
    std::vector<FieldValue> keys = {{q("LastName"), q("K")}};
    ASSERT_TRUE(s.db.RecordsetInsertOrUpdate(q("Customer"), {{q("LastName"), q("K")}, {q("City"), q("a")}}, keys, 0,
                                             existed, key, nativeId));
    EXPECT_EQ(existed, 0);
    EXPECT_GT(key.length(), 0);
    // With the flag at 0 a match is reported in existed but left alone, so City is still "a". The
    // call below with the flag at 1 is the one that writes.
    ASSERT_TRUE(s.db.RecordsetInsertOrUpdate(q("Customer"), {{q("City"), q("b")}}, keys, 0, existed, key, nativeId));
    EXPECT_EQ(existed, 1);
    EXPECT_EQ(scalar(s.db, "SELECT City FROM Customer"), "a");
    ASSERT_TRUE(s.db.RecordsetInsertOrUpdate(q("Customer"), {{q("City"), q("c")}}, keys, 1, existed, key, nativeId));
    EXPECT_EQ(existed, 1);
    EXPECT_EQ(scalar(s.db, "SELECT City FROM Customer"), "c");
    // Refused without a value or a key, though the flag asks for an update; the row count below
    // shows that nothing was inserted.
    EXPECT_FALSE(s.db.RecordsetInsertOrUpdate(q("Customer"), {}, {}, 1, existed, key, nativeId));
    EXPECT_EQ(rowCount(), "1");
}

TEST_P(RecordsetTest, RawClauseBindsValuesAndMayCarryItsOwnOrder) {
    for (const char* n : {"b", "c", "a"}) add({{"LastName", q(n)}, {"City", q("x'y")}});
    add({{"LastName", q("z")}, {"City", q("other")}});
    int h = 0;
    ASSERT_TRUE(s.db.RecordsetCreate(h));
    // The clause brings its own ORDER BY and the open gets no sort column. The rows were added as
    // b, c, a, so "abc" is neither their order of insertion nor the newest first, and can come
    // only from the clause. The quote in x'y is carried by the bound value.
    ASSERT_TRUE(s.db.RecordsetSetWhereGroupByAndOrderByClause(h, q("City = ? ORDER BY LastName ASC"),
                                                              {qelSqlValue(u"x'y")}));
    ASSERT_TRUE(s.db.RecordsetOpen(h, q("Customer"), qelString(), 1)) << s.lastError();
    std::string names;
    for (bool ok = s.db.RecordsetMoveFirst(h); ok; ok = s.db.RecordsetMoveNext(h)) names += field(h, "LastName");
    EXPECT_EQ(names, "abc");
    s.db.RecordsetClose(h);
}

TEST_P(RecordsetTest, SortOrderAndNumbersAndUnknownTables) {
    add({{"LastName", q("b")}, {"Price", q("12.5")}});
    add({{"LastName", q("a")}, {"Price", q("")}});
    int h = openWith({}, "LastName", 0);
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    EXPECT_EQ(field(h, "LastName"), "b");
    // Changing the order reads the rows anew, so the recordset has to be moved to a row again
    // before a field is read.
    ASSERT_TRUE(s.db.RecordsetSetSortOrder(h, q("LastName"), 1));
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    EXPECT_EQ(field(h, "LastName"), "a");
    // Starts at -1 to show that the call really stored the 0.0, which is what a price set from an
    // empty text reads as.
    double price = -1;
    ASSERT_TRUE(s.db.RecordsetGetFieldDouble(h, q("Price"), price));
    EXPECT_EQ(price, 0.0);
    s.db.RecordsetClose(h);
    // 12.5 * 2 is 25, and a price kept as text by mistake would not show it after a decimal
    // rounding. Just two characters are compared, because the backends may print a different
    // number of decimals.
    EXPECT_EQ(scalar(s.db, "SELECT Price * 2 FROM Customer WHERE LastName = 'b'").substr(0, 2), "25");

    ASSERT_TRUE(s.db.RecordsetCreate(h));
    // A failed open leaves the handle usable: the same h is refused twice, for an unknown table
    // and an unknown sort column, and then opened.
    EXPECT_FALSE(s.db.RecordsetOpen(h, q("Nope"), qelString(), 1));
    EXPECT_EQ(s.lastError(), "Table Nope does not contain any columns - Invalid table");
    EXPECT_FALSE(s.db.RecordsetOpen(h, q("Customer"), q("NoSuchColumn"), 1));
    EXPECT_TRUE(s.db.RecordsetOpen(h, q("Customer"), q("City"), 1)) << s.lastError();
    s.db.RecordsetClose(h);
}

// Texts sort ignoring letter case on every kind of database, forwards and
// from the end (the last page is read in reverse order).
TEST_P(RecordsetTest, TextsSortIgnoringLetterCase) {
    // Compared byte by byte the capitals would come first and the initials would read A, B, a, b,
    // c. Ignoring case they are a, a, b, b, c in whatever letter case, which is why they are
    // lowered before the comparison.
    for (const char* name : {"banana", "Apple", "cherry", "apple", "Banana"}) add({{"LastName", q(name)}});
    int h = openWith({}, "LastName", 1);
    int64_t count = 0;
    ASSERT_TRUE(s.db.RecordsetGetRecordCount(h, count));
    std::string forwards, fromTheEnd;
    for (int64_t r = 0; r < count; ++r) {
        ASSERT_TRUE(s.db.RecordsetMoveTo(h, r));
        forwards += field(h, "LastName").substr(0, 1);
    }
    // The last row is asked for again by number, so it is checked in full and not just by its
    // initial.
    ASSERT_TRUE(s.db.RecordsetMoveTo(h, count - 1));
    fromTheEnd = field(h, "LastName");
    std::transform(forwards.begin(), forwards.end(), forwards.begin(), ::tolower);
    EXPECT_EQ(forwards, "aabbc");
    EXPECT_EQ(fromTheEnd, "cherry");
    s.db.RecordsetClose(h);
}

TEST_P(RecordsetTest, KeysAreUniqueHandlesAreNeverReusedAndLookupsWork) {
    std::set<std::string> keys;
    ASSERT_TRUE(s.db.BeginTransaction());
    for (int i = 0; i < 200; ++i) {
        // The bounds hold for the text of the key, and the set below finds a repeat among keys
        // made in quick succession inside one transaction.
        std::string k = ascii(add({{"City", q("c" + std::to_string(i))}}));
        EXPECT_LE(k.size(), 40u);
        EXPECT_GE(k.size(), 30u);
        keys.insert(k);
    }
    ASSERT_TRUE(s.db.CommitTransaction());
    EXPECT_EQ(keys.size(), 200u);
    int a = 0, b = 0;
    ASSERT_TRUE(s.db.RecordsetCreate(a));
    s.db.RecordsetClose(a);
    ASSERT_TRUE(s.db.RecordsetCreate(b));
    // The closed handle's number is not given out again, so a caller that kept it gets an error
    // and not somebody else's recordset.
    EXPECT_EQ(b, a + 1);
    s.db.RecordsetClose(b);

    EXPECT_TRUE(s.db.FindActiveRecord(q("Customer"), {q("City")}, {q("c7")}));
    // The value is compared as a whole; as SQL text its OR would have matched all rows.
    EXPECT_FALSE(s.db.FindActiveRecord(q("Customer"), {q("City")}, {q("c7' OR '1'='1")}));
    // One column and no value: lists of different length are refused.
    EXPECT_FALSE(s.db.FindActiveRecord(q("Customer"), {q("City")}, {}));
    std::vector<FieldValue> f = {{q("City"), qelString()}};
    EXPECT_TRUE(s.db.ReadRecordByQeluid(q("Customer"), q(*keys.begin()), f));
    EXPECT_FALSE(s.db.ReadRecordByQeluid(q("Customer"), q("missing"), f));
}

TEST_P(RecordsetTest, CountStaysTheCountAtOpeningThroughWritesBeforeAndAfterItsFirstUse) {
    // Each write runs twice, once before the count is first asked for and once after, and is
    // chosen to change what a fresh count would give.
    struct Case {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"insert", [this] { add({{"City", q("new")}}); }},
        {"delete",
         [this] {
             // Removes the oldest row. The inner SELECT is wrapped as a derived table, foo, since
             // servers of the MySQL family can refuse a DELETE whose subquery reads the same table
             // directly.
             ASSERT_TRUE(s.db.ExecuteSql(q("DELETE FROM Customer WHERE NativeID = (SELECT min(NativeID) FROM "
                                           "(SELECT NativeID FROM Customer) foo)")));
         }},
        {"soft delete", [this] { ASSERT_TRUE(s.db.ExecuteSql(q("UPDATE Customer SET isactive = 'N'"))); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(s.db.ExecuteSql(q("DELETE FROM Customer")));
        for (const char* city : {"a", "b", "c"}) add({{"City", q(city)}});
        int h = openWith({});
        // The count has not been taken yet, so it must either be taken before the write goes
        // through or be worked out as it was. After the insert the table holds 4 rows, after the
        // delete 2, and 3 is expected both times.
        c.write();  // before the count was needed
        int64_t n = -1;
        ASSERT_TRUE(s.db.RecordsetGetRecordCount(h, n)) << c.name;
        EXPECT_EQ(n, 3) << c.name;
        c.write();  // after
        s.db.RecordsetGetRecordCount(h, n);
        EXPECT_EQ(n, 3) << c.name;
        // In the insert case there are five rows by now, but row 3 lies outside the count at
        // opening and cannot be reached.
        EXPECT_FALSE(s.db.RecordsetMoveTo(h, 3)) << c.name;
        s.db.RecordsetClose(h);
    }
    // After a requery the count is the one at the requery.
    int h = openWith({});
    // The last case left three rows, all soft-deleted, so the requery counts 0. The row added
    // after it must not show.
    ASSERT_TRUE(s.db.RecordsetSetSortOrder(h, q("City"), 1));
    add({{"City", q("after requery")}});
    int64_t n = -1;
    s.db.RecordsetGetRecordCount(h, n);
    EXPECT_EQ(n, 0);
    s.db.RecordsetClose(h);
}

TEST_P(RecordsetTest, CountOfRowsAddedInARolledBackTransactionIsTheCountAtOpening) {
    add({{"City", q("kept")}});
    ASSERT_TRUE(s.db.BeginTransaction());
    add({{"City", q("dropped")}});
    int h = openWith({});
    // The recordset was opened while two rows were visible and is counted after one of them is
    // gone. The answer is still 2, though a plain count gives 1.
    ASSERT_TRUE(s.db.RollbackTransaction());
    int64_t n = -1;
    ASSERT_TRUE(s.db.RecordsetGetRecordCount(h, n));
    EXPECT_EQ(n, 2);
    s.db.RecordsetClose(h);
    EXPECT_EQ(rowCount(), "1");
}

TEST_P(RecordsetTest, WalksAndJumpsFindExactlyTheRowsAroundThePageEdges) {
    int added = 0;
    // added carries over from one size to the next, so the table grows and is not filled anew:
    // from 1 to 50 it gets 49 rows. Sorting by NativeID keeps the order of insertion, which makes
    // City equal to the row number.
    for (int size : {0, 1, 50, 51, 101}) {
        ASSERT_TRUE(s.db.BeginTransaction());
        for (; added < size; ++added) add({{"City", q(std::to_string(added))}});
        ASSERT_TRUE(s.db.CommitTransaction());
        // Walking from the first row, with the count taken only past the first page.
        int h = openWith({}, "NativeID");
        int walked = 0;
        for (bool ok = s.db.RecordsetMoveFirst(h); ok; ok = s.db.RecordsetMoveNext(h)) {
            EXPECT_EQ(field(h, "City"), std::to_string(walked)) << "size " << size;
            ++walked;
        }
        EXPECT_EQ(walked, size);
        // The move that failed at the end leaves the last row current. With no rows at all there
        // is none, and the read is refused.
        EXPECT_EQ(field(h, "City"), size ? std::to_string(size - 1) : "<false>");
        int64_t n = -1;
        s.db.RecordsetGetRecordCount(h, n);
        EXPECT_EQ(n, size);
        s.db.RecordsetClose(h);
        // Jumping straight to the last row of a fresh recordset.
        h = openWith({}, "NativeID");
        // The first request on this handle is already one past the end. It has to fail without
        // spoiling the moves that come after it.
        EXPECT_FALSE(s.db.RecordsetMoveTo(h, size));
        if (size > 0) {
            ASSERT_TRUE(s.db.RecordsetMoveTo(h, size - 1));
            EXPECT_EQ(field(h, "City"), std::to_string(size - 1));
            EXPECT_FALSE(s.db.RecordsetMoveNext(h));
            // Back to the middle from the last row, for instance to row 50 of 101.
            ASSERT_TRUE(s.db.RecordsetMoveTo(h, size / 2));
            EXPECT_EQ(field(h, "City"), std::to_string(size / 2));
        }
        s.db.RecordsetClose(h);
    }
}

TEST_P(RecordsetTest, InsertsHandBackTheNativeIdOfTheNewRow) {
    for (const char* city : {"x", "y"}) {
        // The helper does not pass on the native id, so a second row with the same City is
        // inserted by hand. It also shows that equal values still get different keys.
        qelString key = add({{"City", q(city)}});
        int h = 0;
        ASSERT_TRUE(s.db.RecordsetCreate(h));
        ASSERT_TRUE(s.db.RecordsetOpenNew(h, q("Customer")));
        ASSERT_TRUE(s.db.RecordsetAddNew(h));
        ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("City"), q(city)));
        qelString newKey, nativeId;
        ASSERT_TRUE(s.db.RecordsetUpdate(h, newKey, nativeId)) << s.lastError();
        s.db.RecordsetClose(h);
        // Looks the row up by the id that was handed back; finding the new key there proves that
        // both belong to the same row.
        EXPECT_EQ(scalar(s.db, "SELECT qeluid FROM Customer WHERE NativeID = ?", {qelSqlValue(nativeId)}),
                  ascii(newKey));
        EXPECT_NE(ascii(key), ascii(newKey));
    }
}

// A new sort order pages by its own column: the pages after the first are
// read from the edge of the page before in the new order.
TEST_P(RecordsetTest, AfterASortOrderChangeEveryPageFollowsTheNewOrder) {
    ASSERT_TRUE(s.db.BeginTransaction());
    for (int i = 0; i < 160; ++i) {
        char name[8], city[8];
        std::snprintf(name, sizeof name, "n%03d", i);
        // 37 and 160 have no common factor, so each City from c000 to c159 occurs once, in an
        // order unlike that of the names: row 1 gets c037 and row 5 gets c025, as 185 - 160 = 25.
        std::snprintf(city, sizeof city, "c%03d", (i * 37) % 160);
        add({{"LastName", q(name)}, {"City", q(city)}});
    }
    ASSERT_TRUE(s.db.CommitTransaction());
    int h = openWith({}, "LastName", 1);
    // Walk the first pages, which leaves the edges of the last page read.
    for (int r : {0, 60, 110}) {
        char name[8];
        std::snprintf(name, sizeof name, "n%03d", r);
        ASSERT_TRUE(s.db.RecordsetMoveTo(h, r));
        EXPECT_EQ(field(h, "LastName"), name);
    }
    for (const char* sort : {"City", "LastName"}) {
        // If the edges left from the old order were used again, the pages after the first would
        // start at the wrong place. The second round goes back to LastName, whose earlier edges
        // are outdated as well.
        ASSERT_TRUE(s.db.RecordsetSetSortOrder(h, q(sort), 1));
        std::vector<std::string> walked;
        for (bool ok = s.db.RecordsetMoveFirst(h); ok; ok = s.db.RecordsetMoveNext(h)) walked.push_back(field(h, sort));
        std::vector<std::string> sorted = walked;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(walked.size(), 160u) << sort;
        EXPECT_EQ(walked, sorted) << sort;
        // And backwards, page by page from the end.
        for (int64_t r = 159; r >= 0; r -= 7) {
            ASSERT_TRUE(s.db.RecordsetMoveTo(h, r));
            EXPECT_EQ(field(h, sort), sorted[static_cast<size_t>(r)]) << sort << " row " << r;
        }
    }
    s.db.RecordsetClose(h);
}

// Opens of one shape share their statements: each reads its own values, a
// count and a jump to the end read the right rows without the first page, so
// does a read from the end, and a column added since is there.
TEST_P(RecordsetTest, OpensOfOneShapeReadTheirOwnRowsAndTheColumnsOfNow) {
    ASSERT_TRUE(s.db.BeginTransaction());
    for (int i = 0; i < 130; ++i)
        add({{"LastName", q(i % 2 ? "odd" : "even")}, {"City", q(std::to_string(1000 + i))}});
    ASSERT_TRUE(s.db.CommitTransaction());
    // The first pass ends by adding a column, so the second one opens the same shapes after the
    // table has changed, when statements shared so far no longer fit.
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* name : {"odd", "even", "none"}) {
            const bool any = std::string(name) != "none";
            int h = openWith({{q("LastName"), q("="), q(name)}}, "City", 1);
            int64_t n = -1;
            ASSERT_TRUE(s.db.RecordsetGetRecordCount(h, n));
            EXPECT_EQ(n, any ? 65 : 0) << name;
            // The even rows have the cities 1000 to 1128 and the odd ones 1001 to 1129, 65 each.
            // For "none" the value is not used, as no row is compared.
            const int last = std::string(name) == "odd" ? 1129 : 1128;
            if (any) {
                // The count is known and no page has been read yet, so this jump is the first read
                // of rows.
                ASSERT_TRUE(s.db.RecordsetMoveTo(h, n - 1));
                EXPECT_EQ(field(h, "City"), std::to_string(last));
                ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
                // 65 rows two apart span 64 * 2 = 128, so the first odd city is 1129 - 128 = 1001.
                EXPECT_EQ(field(h, "City"), std::to_string(last - 128));
                EXPECT_EQ(field(h, "LastName"), name);
            } else {
                EXPECT_FALSE(s.db.RecordsetMoveFirst(h));
            }
            s.db.RecordsetClose(h);
            // Opened again and walked from the first row, without a count.
            h = openWith({{q("LastName"), q("="), q(name)}}, "City", 1);
            int walked = 0;
            for (bool ok = s.db.RecordsetMoveFirst(h); ok; ok = s.db.RecordsetMoveNext(h)) {
                EXPECT_EQ(field(h, "City"), std::to_string(last - 128 + 2 * walked)) << name;
                ++walked;
            }
            EXPECT_EQ(walked, any ? 65 : 0);
            s.db.RecordsetClose(h);
            // And read from the end, without a count.
            h = openWith({{q("LastName"), q("="), q(name)}}, "City", 1);
            EXPECT_EQ(s.db.RecordsetMoveFromEnd(h, 0), any ? 1 : 0) << name;
            if (any) {
                EXPECT_EQ(field(h, "City"), std::to_string(last)) << name;
            }
            s.db.RecordsetClose(h);
        }
        if (pass == 0) {
            ASSERT_TRUE(s.db.AddColumn(q("Customer"), q("Phone"), q("varchar"), 80, 20, 0, 0, 0, 0, 0, qelString()));
        }
    }
    int h = openWith({{q("LastName"), q("="), q("odd")}}, "City", 1);
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    // The rows are older than the column, so it reads as empty, yet it can be set at once. The
    // close writes the 555.
    EXPECT_EQ(field(h, "Phone"), "");
    ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("Phone"), q("555")));
    s.db.RecordsetClose(h);
    EXPECT_EQ(scalar(s.db, "SELECT Phone FROM Customer WHERE City = '1001'"), "555");
}

TEST_P(RecordsetTest, EveryPageHoldsItsOwnValuesWhateverThePageBeforeItHeld) {
    // Texts long and short and missing from row to row, so that a page read
    // where another one stood must show each value as stored and nothing of
    // the values before it.
    const int rows = 160;
    // Each value follows from i alone, so it can be worked out again when the row is read.
    // LastName has four digits throughout and sorts by i. Row 1 has 37 + 1 = 38 times "b" in Notes
    // and row 10 has 370 % 300 + 1 = 71 times "k"; the longest possible is 300, within the
    // column's 400.
    auto name = [](int i) { return std::to_string(1000 + i); };
    auto notes = [](int i) {
        return i % 3 == 0 ? std::string() : std::string(static_cast<size_t>(i * 37 % 300 + 1), char('a' + i % 26));
    };
    auto city = [](int i) { return i % 4 == 0 ? std::string() : std::string(static_cast<size_t>(i % 9 + 1), 'c'); };
    ASSERT_TRUE(s.db.BeginTransaction());
    for (int i = 0; i < rows; ++i) {
        std::vector<std::pair<const char*, qelString>> values = {{"LastName", q(name(i))}};
        // Empty values are not set at all, so the column stays NULL. Rows without Notes and rows
        // without City come at steps of 3 and 4, so that a missing value often follows a present
        // one, where a leftover would show.
        if (!notes(i).empty()) values.emplace_back("Notes", q(notes(i)));
        if (!city(i).empty()) values.emplace_back("City", q(city(i)));
        add(values);
    }
    ASSERT_TRUE(s.db.CommitTransaction());
    auto expectRow = [&](int h, int i, const char* how) {
        EXPECT_EQ(field(h, "LastName"), name(i)) << how;
        EXPECT_EQ(field(h, "Notes"), notes(i)) << how << " " << i;
        EXPECT_EQ(field(h, "City"), city(i)) << how << " " << i;
    };
    int h = openWith({}, "LastName", 1);
    int walked = 0;
    for (bool ok = s.db.RecordsetMoveFirst(h); ok; ok = s.db.RecordsetMoveNext(h)) expectRow(h, walked++, "forward");
    EXPECT_EQ(walked, rows);
    s.db.RecordsetClose(h);
    // From the end, on a recordset opened anew, the first page read backwards.
    h = openWith({}, "LastName", 1);
    // Steps of 7 rows from 0 to 154 back, so the first page is read from the end and the ones
    // before it are reached by moving on.
    for (int back = 0; back < rows; back += 7) {
        ASSERT_TRUE(s.db.RecordsetMoveFromEnd(h, back)) << back;
        expectRow(h, rows - 1 - back, "from the end");
    }
    s.db.RecordsetClose(h);
    // The other order, with one row changed on the way: only that value is written.
    h = openWith({}, "LastName", 0);
    walked = 0;
    for (bool ok = s.db.RecordsetMoveFirst(h); ok; ok = s.db.RecordsetMoveNext(h)) {
        // In descending order the first row read is 159, so i counts down while walked counts up.
        const int i = rows - 1 - walked++;
        expectRow(h, i, "backward");
        // Row 100 is compared before it is edited, and the next move writes the change. It had no
        // City, as 100 divides by 4, and has 101 times "w" in Notes, which must be the same after
        // the write.
        if (i == 100) {
            ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("City"), q("edited")));
        }
    }
    EXPECT_EQ(walked, rows);
    s.db.RecordsetClose(h);
    EXPECT_EQ(scalar(s.db, "SELECT COUNT(*) FROM Customer WHERE City = 'edited'"), "1");
    EXPECT_EQ(scalar(s.db, "SELECT Notes FROM Customer WHERE City = 'edited'"), notes(100));
}

namespace {

// What a recordset on one key shows: whether it opened and moved to a row,
// its count, every column of the table by name, and whether a second row
// follows; and whether the kept statement of the table's read by key served.
struct ByKey {
    int opened = 0, onRow = 0, next = 0;
    int64_t count = -1;
    std::vector<std::string> names, values;
    bool kept = false;
    // Finds a column by its exact name. A column that is not there gives "<no column>", so it is
    // not mistaken for an empty value.
    std::string value(const char* name) const {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return values[i];
        return "<no column>";
    }
    // kept is left out on purpose: the tests compare a read through the kept statement with a
    // general one, and those two differ in nothing else.
    bool operator==(const ByKey& o) const {
        return opened == o.opened && onRow == o.onRow && next == o.next && count == o.count && values == o.values;
    }
};

// Lets the test framework print both sides when a comparison fails. Values are cut at 40
// characters, since a memo can run to thousands.
std::ostream& operator<<(std::ostream& out, const ByKey& r) {
    out << "opened " << r.opened << " row " << r.onRow << " count " << r.count << " next " << r.next << ":";
    for (const std::string& v : r.values) out << " [" << v.substr(0, 40) << (v.size() > 40 ? "..." : "") << "]";
    return out;
}

// Opens the row of key; a sort column makes the general open read it.
ByKey readByKey(dbtest::TestDatabase& db, const qelString& key, const char* sort = "", int ascending = 1) {
    ByKey r;
    int h = 0;
    // Results are stored or passed over and not checked, so that the function also runs to its end
    // on a closed connection and the outcome can be compared.
    db.RecordsetCreate(h);
    db.RecordsetAddFilterColumn(h, q("qeluid"), q("="), key, 0, 0);
    r.opened = db.RecordsetOpen(h, q("Customer"), q(sort), ascending);
    // Noted right after the open, as a later sort or requery could lead to other statements.
    r.kept = db.entry(h) && db.entry(h)->keyRead;
    r.onRow = db.RecordsetMoveFirst(h);
    std::vector<qelString> names{q("qeluid"), q("NativeID")};
    for (const ColumnInfo& c : db.ListColumns(q("Customer"))) names.push_back(c.name);
    for (const qelString& name : names) {
        qelString value;
        r.names.push_back(ascii(name));
        r.values.push_back(db.RecordsetGetFieldValue(h, name, value) ? ascii(value) : "<none>");
    }
    db.RecordsetGetRecordCount(h, r.count);
    // A key belongs to one row at most, so this is expected to fail; it is compared all the same.
    r.next = db.RecordsetMoveNext(h);
    db.RecordsetClose(h);
    return r;
}

}  // namespace

TEST_P(RecordsetTest, AReadByKeyThroughItsKeptStatementHoldsWhatTheGeneralOpenHolds) {
    ASSERT_TRUE(s.db.AddColumn(q("Customer"), q("Memo"), q("varchar"), 80, 4000, 0, 0, 0, 0, 0, qelString()));
    std::u16string memo;
    for (int i = 0; i < 300; ++i) memo += u"Ünïcode ✓ ";
    // Ten characters 300 times make 3000, and without the last blank 2999, which the column's 4000
    // can hold. The blank has to go because a read trims the ends of a text, and the comparison
    // would fail on it.
    memo.pop_back();
    const KeyedRows rows = addKeyedRows(qelString(std::u16string_view(memo)));
    const qelString &full = rows.full, &bare = rows.bare, &inactive = rows.inactive, &elsewhere = rows.elsewhere;
    // The first read of the table by key is the general open, which keeps it.
    EXPECT_FALSE(readByKey(s.db, full).kept);
    const struct {
        const char* what;
        qelString key;
        int64_t rows;
    } cases[] = {{"every kind of value", full, 1}, {"NULLs", bare, 1},         {"a missing key", q("nokey"), 0},
                 {"an inactive row", inactive, 0}, {"another location", elsewhere, 0}, {"an empty key", qelString(), 0}};
    for (const auto& c : cases) {
        // Newest first is the order used when no sort is given. Naming it changes the way the row
        // is read and not the result that is expected.
        const ByKey general = readByKey(s.db, c.key, "updatedatetime", 0);
        const ByKey kept = readByKey(s.db, c.key);
        EXPECT_FALSE(general.kept) << c.what;
        // The kept statement serves even where it finds nothing, including for an empty key, so
        // those cases test its terms and not a way around it.
        EXPECT_TRUE(kept.kept) << c.what;
        EXPECT_EQ(kept, general) << c.what;
        EXPECT_EQ(kept.count, c.rows) << c.what;
    }
    // In its own location the row of another one is found, and back here not.
    s.db.useLocation(q("2"));
    // One kept statement is used under two locations, so the location has to be the one at the
    // time of the read and not the one in use when the statement was made.
    EXPECT_EQ(readByKey(s.db, elsewhere).value("LastName"), "Elsewhere");
    s.db.useLocation(q("1"));
    EXPECT_EQ(readByKey(s.db, elsewhere).count, 0);
    const ByKey read = readByKey(s.db, full);
    EXPECT_EQ(read.value("LastName"), "Full");
    // Stored with two blanks on either side and read trimmed.
    EXPECT_EQ(read.value("Notes"), "padded");
    EXPECT_EQ(read.value("Price"), "12.25");
    EXPECT_TRUE(read.value("Memo") == ascii(qelString(std::u16string_view(memo)))) << read.value("Memo").size();
    EXPECT_EQ(readByKey(s.db, bare).value("City"), "");
}

TEST_P(RecordsetTest, ARecordsetReadByKeyWritesPagesCountsAndDeletesAsAnyOther) {
    const qelString key = add({{"LastName", q("Kept")}, {"City", q("Old")}});
    add({{"LastName", q("Other")}});
    // Read once for its side effect: it makes the table's kept statement, without which the open
    // below would be a general one and keyRead would be false.
    readByKey(s.db, key);
    int h = 0;
    ASSERT_TRUE(s.db.RecordsetCreate(h));
    ASSERT_TRUE(s.db.RecordsetAddFilterColumn(h, q("qeluid"), q("="), key, 0, 0));
    ASSERT_TRUE(s.db.RecordsetOpen(h, q("Customer"), qelString(), 1)) << s.lastError();
    ASSERT_TRUE(s.db.entry(h)->keyRead);
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    ASSERT_TRUE(s.db.RecordsetSetFieldValue(h, q("City"), q("New")));
    qelString written, number;
    ASSERT_TRUE(s.db.RecordsetUpdate(h, written, number)) << s.lastError();
    EXPECT_EQ(ascii(written), ascii(key));
    // Read again, counted again and sorted anew: the statements of a page.
    ASSERT_TRUE(s.db.RecordsetRequery(h)) << s.lastError();
    ASSERT_TRUE(s.db.RecountRecordset(h)) << s.lastError();
    int64_t n = 0;
    ASSERT_TRUE(s.db.RecordsetGetRecordCount(h, n));
    EXPECT_EQ(n, 1);
    // A sort by another column no longer fits the read by key, so the recordset has to go over to
    // the statements of an ordinary page and still hold to its one row.
    ASSERT_TRUE(s.db.RecordsetSetSortOrder(h, q("LastName"), 1));
    ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
    EXPECT_EQ(field(h, "City"), "New");
    // The filter on the key has to reach this statement too. If it were lost on the way, the row
    // "Other" would be deleted as well.
    ASSERT_TRUE(s.db.RecordsetDeleteAll(h)) << s.lastError();
    s.db.RecordsetClose(h);
    EXPECT_EQ(rowCount(), "1");
    EXPECT_EQ(scalar(s.db, "SELECT LastName FROM Customer"), "Other");
}

// Recordsets read by key that are open at once each read, count and page
// their own row, whichever of them opened last.
TEST_P(RecordsetTest, RecordsetsReadByKeyOpenAtOnceEachKeepTheirOwnKey) {
    const char* names[] = {"First", "Second", "Third"};
    std::vector<qelString> keys;
    for (const char* name : names) keys.push_back(add({{"LastName", q(name)}}));
    // Makes the kept statement before the three recordsets are opened, so that all of them use it.
    readByKey(s.db, keys[0]);
    auto openByKey = [&](const qelString& key) {
        int h = 0;
        EXPECT_TRUE(s.db.RecordsetCreate(h));
        EXPECT_TRUE(s.db.RecordsetAddFilterColumn(h, q("qeluid"), q("="), key, 0, 0));
        EXPECT_TRUE(s.db.RecordsetOpen(h, q("Customer"), qelString(), 1)) << s.lastError();
        EXPECT_TRUE(s.db.entry(h) && s.db.entry(h)->keyRead);
        return h;
    };
    auto expectOwnRow = [&](int h, const char* name) {
        // Requery and recount force new reads through the statement. If the key bound last were
        // simply used again, the first recordset would show the row of the second one.
        ASSERT_TRUE(s.db.RecordsetRequery(h)) << s.lastError();
        ASSERT_TRUE(s.db.RecountRecordset(h)) << s.lastError();
        int64_t n = 0;
        ASSERT_TRUE(s.db.RecordsetGetRecordCount(h, n));
        EXPECT_EQ(n, 1) << name;
        ASSERT_TRUE(s.db.RecordsetMoveFirst(h));
        EXPECT_EQ(field(h, "LastName"), name);
    };
    const int first = openByKey(keys[0]);
    const int second = openByKey(keys[1]);
    expectOwnRow(first, names[0]);
    // Closing one recordset must not take the statement away from the others: the second is still
    // open and the third is opened right after.
    s.db.RecordsetClose(first);
    const int third = openByKey(keys[2]);
    expectOwnRow(second, names[1]);
    expectOwnRow(third, names[2]);
    s.db.RecordsetClose(second);
    s.db.RecordsetClose(third);
    // With all three closed, the statement still serves a further read.
    EXPECT_EQ(readByKey(s.db, keys[1]).value("LastName"), "Second");
}

TEST_P(RecordsetTest, AReadByKeyFollowsTheTableAndTheConnection) {
    const qelString key = add({{"LastName", q("Kept")}});
    readByKey(s.db, key);
    ASSERT_TRUE(readByKey(s.db, key).kept);
    // A column added after the table was read by key is read with the row.
    ASSERT_TRUE(s.db.AddColumn(q("Customer"), q("Phone"), q("varchar"), 80, 20, 0, 0, 0, 0, 0, qelString()));
    ASSERT_TRUE(s.db.ExecuteSql(q("UPDATE Customer SET Phone = '555' WHERE qeluid = ?"), {qelSqlValue(key)}));
    for (int pass = 0; pass < 2; ++pass) {
        const ByKey read = readByKey(s.db, key);
        // The new column makes the kept statement outdated. The first pass is a general open,
        // which keeps a new one, and the second pass uses it, so Phone is checked on both ways.
        EXPECT_EQ(read.kept, pass == 1);
        EXPECT_EQ(read.value("Phone"), "555") << pass;
    }
    // Closed, it reads nothing, as the general open does; opened again, the
    // row is read anew.
    s.db.Close();
    const ByKey closed = readByKey(s.db, key);
    EXPECT_FALSE(closed.kept);
    // Both reads fail to open and agree in all their values, so a caller sees the same failure
    // whichever way the row would have been read.
    EXPECT_EQ(closed, readByKey(s.db, key, "updatedatetime", 0));
    EXPECT_EQ(closed.opened, 0);
    if (GetParam() == Backend::SQLite)
        ASSERT_TRUE(s.db.Connect(q(s.folder.file("test.db")), qelString(), qelString(), 0, qelString(), qelString(), 0));
    else
        ASSERT_TRUE(s.db.Connect(q(s.name), q("MariaDB Unicode"), q("127.0.0.1"), s.port, q("qeltest"), q("qeltest"), 0));
    // A new value, written on the new connection: a row remembered from before the close would
    // still show 555.
    ASSERT_TRUE(s.db.ExecuteSql(q("UPDATE Customer SET Phone = '556' WHERE qeluid = ?"), {qelSqlValue(key)}));
    for (int pass = 0; pass < 2; ++pass) {
        const ByKey read = readByKey(s.db, key);
        EXPECT_EQ(read.kept, pass == 1);
        EXPECT_EQ(read.onRow, 1);
        EXPECT_EQ(read.value("Phone"), "556") << pass;
    }
}

// What a record class reads of the row of one key: each wanted column's
// value, "-" for one the table lacks, or how the read failed.
std::string recordRead(dbtest::TestDatabase& db, const qelString& key, const char* sort = "",
                       const char* keyColumn = "qeluid") {
    // Being static, the address of reader is the same on each call, and so is the list of columns.
    // A local variable would pass a different identity from call to call.
    static const char reader = 0;
    static const std::vector<qelString> columns{q("qeluid"), q("NativeID"), q("LastName"), q("City"),
                                                q("Notes"),  q("Price"),    q("Phone")};
    const std::vector<RecordsetFilter> filters{{q(keyColumn), q("="), key}};
    const qelString sortColumn = q(sort);
    ReadOnlyCursor cursor;
    // Set by the open: for each wanted column, in the order asked for, its place in the cursor's
    // row, or a negative number if the table lacks it.
    const std::vector<int>* at = nullptr;
    if (!db.OpenRecordRead(cursor, {q("Customer"), filters, sortColumn, 0, 1, columns, &reader}, at)) {
        qelString error;
        db.GetLastError(error);
        return "<failed: " + ascii(error) + ">";
    }
    // A row is its values with a bar after each and a semicolon at the end. For the bare row the
    // part from the name on is Bare||||-|; with City, Notes and Price empty and Phone missing. No
    // row gives an empty text.
    std::string out;
    while (cursor.FetchNext()) {
        for (int index : *at) out += (index < 0 ? std::string("-") : ascii(cursor.ValueAt(index))) + "|";
        out += ";";
    }
    return out;
}

TEST_P(RecordsetTest, ARecordReadByKeyThroughItsKeptStatementReadsWhatTheGeneralReadReads) {
    const KeyedRows rows = addKeyedRows();
    const qelString &full = rows.full, &bare = rows.bare, &inactive = rows.inactive, &elsewhere = rows.elsewhere;
    EXPECT_NE(recordRead(s.db, full).find("|Full|Town|padded|12.25|-|"), std::string::npos) << recordRead(s.db, full);
    // Counts the reads that are kept. It is taken after two calls with the same column, which
    // share one.
    EXPECT_EQ(s.db.recordReadsByKey(), 1u);
    // Naming a sort column makes the general read answer, so each key is read both ways. The keys
    // include three that must find nothing in this location and an empty one.
    for (const qelString& key : {full, bare, q("nokey"), inactive, elsewhere, qelString()})
        EXPECT_EQ(recordRead(s.db, key), recordRead(s.db, key, "updatedatetime")) << ascii(key);
    EXPECT_EQ(recordRead(s.db, bare).substr(recordRead(s.db, bare).find("|Bare|")), "|Bare||||-|;");
    EXPECT_EQ(recordRead(s.db, inactive), "");
    EXPECT_EQ(recordRead(s.db, elsewhere), "");
    s.db.useLocation(q("2"));
    EXPECT_NE(recordRead(s.db, elsewhere).find("|Elsewhere|"), std::string::npos);
    s.db.useLocation(q("1"));
    EXPECT_EQ(recordRead(s.db, elsewhere), "");
    // Still one after other keys, sorted reads and another location: the key and the location do
    // not lead to statements of their own, and sorted reads are not kept.
    EXPECT_EQ(s.db.recordReadsByKey(), 1u);
    // A column added meanwhile is read; the read kept before it is not used.
    ASSERT_TRUE(s.db.AddColumn(q("Customer"), q("Phone"), q("varchar"), 80, 20, 0, 0, 0, 0, 0, qelString()));
    // The new column drops the kept read at once, not at the next read. It matters because that
    // read still takes Phone for missing and would go on giving "-".
    EXPECT_EQ(s.db.recordReadsByKey(), 0u);
    ASSERT_TRUE(s.db.ExecuteSql(q("UPDATE Customer SET Phone = '555' WHERE qeluid = ?"), {qelSqlValue(full)}));
    // The first pass makes the read anew and the second goes through the kept one; both have to
    // show the new column.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_NE(recordRead(s.db, full).find("|Full|Town|padded|12.25|555|"), std::string::npos) << pass;
    EXPECT_EQ(s.db.recordReadsByKey(), 1u);
}

TEST_P(RecordsetTest, ARecordReadByAnotherColumnKeepsAStatementOfItsOwn) {
    const KeyedRows rows = addKeyedRows();
    // The same reader and columns, with LastName in the place of the key column.
    auto byName = [&](const qelString& name, const char* sort = "") {
        return recordRead(s.db, name, sort, "LastName");
    };
    EXPECT_NE(byName(q("Full")).find("|Full|Town|padded|12.25|-|"), std::string::npos) << byName(q("Full"));
    EXPECT_NE(recordRead(s.db, rows.full).find("|Full|"), std::string::npos);
    // One read is kept for LastName and one for qeluid, though table, columns and reader are the
    // same; the column filtered on sets them apart.
    EXPECT_EQ(s.db.recordReadsByKey(), 2u);
    // Each read keeps to its own column: a name is no key, a key no name.
    EXPECT_EQ(recordRead(s.db, q("Full")), "");
    EXPECT_EQ(byName(rows.full), "");
    // "fULL" has to find the row "Full" in both ways of reading, as a filter on a text column
    // ignores letter case. The kept statement must not lose that.
    for (const char* name : {"Full", "fULL", "Bare", "Inactive", "Elsewhere", "nobody", ""})
        EXPECT_EQ(byName(q(name)), byName(q(name), "updatedatetime")) << name;
    EXPECT_EQ(byName(q("Inactive")), "");
    EXPECT_EQ(byName(q("Elsewhere")), "");
    s.db.useLocation(q("2"));
    EXPECT_NE(byName(q("Elsewhere")).find("|Elsewhere|"), std::string::npos);
    s.db.useLocation(q("1"));
    EXPECT_EQ(s.db.recordReadsByKey(), 2u);
}

// Creates the two runs of each test above, one for every backend listed; backendName supplies the
// suffix by which they are told apart in the results. A further backend would have to be added to
// this list.
INSTANTIATE_TEST_SUITE_P(Backends, RecordsetTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         dbtest::backendName);
