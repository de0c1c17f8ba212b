// The database import screen: a SQLite file the test builds and a MariaDB
// database on the test run's server as sources, each opened only to be
// read; the connection asked again after a failure; the table and its
// columns picked from lists; a filter whose value is bound; the rows
// previewed and imported with the report.

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "app/setup/DatabaseConnectionDialog.h"
#include "app/setup/DatabaseImportDialog.h"
#include "tests/app/setup/SetupTestSupport.h"
#include "ui/widgets/qelListDialog.h"

using namespace setuptest;
namespace fs = std::filesystem;

namespace {

// The mapping grid's column of the Select buttons.
constexpr int kSelectColumn = 3;

class DatabaseImportTest : public SetupHost {
protected:
    // Answers the connection dialog with the type (its index) and values.
    void answerConnection(int typeIndex, const std::u16string& database, const std::u16string& server = u"",
                          const std::u16string& port = u"", const std::u16string& user = u"",
                          const std::u16string& password = u"", std::u16string* prefilled = nullptr) {
        answerInTurn<DatabaseConnectionDialog>([=, this](DatabaseConnectionDialog& c) {
            if (prefilled) *prefilled = u16(c.databaseField.getText());
            choose(c, c.typeSelector, typeIndex);
            retype(c, c.databaseField, database);
            if (!server.empty()) retype(c, c.serverField, server);
            if (!port.empty()) retype(c, c.portField, port);
            if (!user.empty()) retype(c, c.userField, user);
            if (!password.empty()) retype(c, c.passwordField, password);
            if (!user.empty()) screenshot(c, "setup-database-connection");
            clickOn(c, c.okButton);
        });
    }
    // Answers the next list dialog with the item of that text.
    void answerList(const std::u16string& text) {
        answerInTurn<qelListDialog>([text](qelListDialog& l) {
            l.repaint();
            for (int i = 0; i < l.list.getItemCount(); ++i)
                if (u16(l.list.itemAt(i).text) == text && i < int(l.list.getRowRects().size())) {
                    const qelRect r = l.list.getRowRects()[size_t(i)];
                    clickIn(l, r.x + r.width / 2, r.y + r.height / 2);
                    clickOn(l, l.okButton);
                    return;
                }
            ADD_FAILURE() << "the list does not show the item";
            clickOn(l, l.cancelButton);
        });
    }
    // Maps the grid's row to the source column through its Select button.
    void mapColumn(DatabaseImportDialog& d, int64_t row, const std::u16string& column) {
        answerList(column);
        d.repaint();
        for (const GridCellRegion& r : d.mappingGrid.getCellRegions())
            if (r.row == row && r.column == kSelectColumn) {
                clickIn(d, r.rect.x + r.rect.width / 2, r.rect.y + r.rect.height / 2);
                return;
            }
        ADD_FAILURE() << "row " << row << " is not shown";
    }
    void setDefault(DatabaseImportDialog& d, int64_t row, const std::u16string& text) {
        typeIntoCell(d, d.mappingGrid, row, 4, text);
    }
    int indexOf(qelComboBox& box, const std::u16string& text) {
        for (int i = 0; i < box.getItemCount(); ++i) {
            qelString t, k;
            box.getItem(i, t, k);
            if (u16(t) == text) return i;
        }
        return -1;
    }
    // Connects to the SQLite source and maps the names and street of its
    // table, the town given as "-".
    void connectAndMapCustomers(DatabaseImportDialog& d, const fs::path& source,
                                const std::u16string& table = u"Old Customers") {
        answerConnection(2, u16(qelString::fromUtf8(source.string())));
        answerBoxesInTurn({0});
        clickOn(d, d.connectButton);
        answerList(table);
        clickOn(d, d.tableButton);
        choose(d, d.typeSelector, 1);
        mapColumn(d, 1, u"first");
        mapColumn(d, 2, u"last");
        mapColumn(d, 4, u"street");
        setDefault(d, 5, u"-");
    }
    // Imports the 300 customers with the row limit given, "Cancel" pressed
    // while they are read when asked; the last message shown.
    std::u16string importAllRows(int64_t limit, bool cancel) {
        const fs::path source = makeSqliteSource();
        DatabaseImportDialog dialog;
        dialog.rowLimit = limit;
        runDialog<DatabaseImportDialog>(dialog, [&](DatabaseImportDialog& d) {
            connectAndMapCustomers(d, source);
            clickOn(d, d.previewButton);
            if (cancel)
                answerWhen<DatabaseImportDialog>(
                    [](DatabaseImportDialog& r) { return !r.recordLabel.getText().isEmpty(); },
                    [this](DatabaseImportDialog& r) { clickOn(r, r.backButton); });
            answerBoxesInTurn({0, 0});
            clickOn(d, d.importButton);
            clickOn(d, d.backButton);
            clickOn(d, d.cancelButton);
        });
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customer"), "0");
        EXPECT_EQ(boxes.size(), 3u);
        return boxes.empty() ? std::u16string() : boxes.back().text;
    }
    // A SQLite source made by the test: 300 customers of two towns.
    fs::path makeSqliteSource() {
        const fs::path path = fs::path(folders.file("old shop.sqlite"));
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
        std::string sql = "CREATE TABLE \"Old Customers\" (first TEXT, last TEXT, street TEXT, town TEXT);";
        for (int i = 0; i < 300; ++i)
            sql += "INSERT INTO \"Old Customers\" VALUES ('Ann" + std::to_string(i) + "', 'Smith', '" +
                   std::to_string(i) + " Mill Lane', '" + (i % 2 ? "York" : "Leeds") + "');";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return path;
    }
};

TEST_F(DatabaseImportTest, CustomersFromAnotherSqliteFileThatIsOnlyRead) {
    const fs::path source = makeSqliteSource();
    const fs::path missing = fs::path(folders.file("typo.sqlite"));
    const auto before = fs::last_write_time(source);
    std::u16string prefilled;
    DatabaseImportDialog dialog;
    runDialog<DatabaseImportDialog>(dialog, [&](DatabaseImportDialog& d) {
        answerBox();
        clickOn(d, d.previewButton);  // before connecting
        answerConnection(2, u16(qelString::fromUtf8(missing.string())));
        // The refusal; the connection is asked again, then "Connected".
        answerInTurn<qelMessageBox>([&](qelMessageBox& box) {
            boxes.push_back(SeenBox{str(box.getText()), str(box.getTitle()), box.getIcon()});
            answerConnection(2, u16(qelString::fromUtf8(source.string())), u"", u"", u"", u"", &prefilled);
            answerBoxesInTurn({0});
            clickOn(box, box.getButton(0));
        });
        clickOn(d, d.connectButton);
        ASSERT_EQ(d.connected, 1);
        answerList(u"Old Customers");
        clickOn(d, d.tableButton);
        EXPECT_EQ(d.sourceColumnNames, (std::vector<qelString>{u"first", u"last", u"street", u"town"}));
        choose(d, d.typeSelector, 1);
        mapColumn(d, 1, u"first");
        mapColumn(d, 2, u"last");
        mapColumn(d, 4, u"street");
        mapColumn(d, 5, u"town");
        choose(d, d.filterColumn, indexOf(d.filterColumn, u"town"));
        retype(d, d.filterValue, u"Leeds");
        screenshot(d, "setup-database-import");
        clickOn(d, d.previewButton);
        EXPECT_EQ(d.previewGrid.getRowCount(), 51);
        answerBoxesInTurn({0, 0});
        clickOn(d, d.importButton);
    });
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].text, u"You must connect to a database first");
    EXPECT_EQ(boxes[1].text, u"Error connecting to the database, please check the database parameters you provided.");
    EXPECT_EQ(prefilled, u16(qelString::fromUtf8(missing.string()))) << "asked again with what was typed";
    EXPECT_EQ(boxes[2].text, u"Connected");
    EXPECT_NE(boxes[4].text.find(u"Importing of table Old Customers completed\n150 row(s) imported, 0 skipped."),
              std::u16string::npos);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customer WHERE AddressLine2 = 'Leeds'"), "150");
    EXPECT_FALSE(fs::exists(missing)) << "no file is made for a mistyped path";
    EXPECT_EQ(fs::last_write_time(source), before);
    EXPECT_EQ(dialog.source.ListTables(), std::vector<qelString>{u"Old Customers"}) << "no table of ours made there";
    EXPECT_FALSE(dialog.source.ExecuteSql(u"DELETE FROM \"Old Customers\""));
}

// Balances another program kept as text come in whole or skip their row
// with the reason, as from a file.
TEST_F(DatabaseImportTest, BalancesOfAnotherDatabaseAreReadWholeOrTheirRowsSkipped) {
    const fs::path path = fs::path(folders.file("balances.sqlite"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE owed (first TEXT, last TEXT, street TEXT, balance TEXT);"
                           "INSERT INTO owed VALUES ('Ann', 'One', '1 Lane', '1,234.50');"
                           "INSERT INTO owed VALUES ('Bob', 'Two', '2 Lane', '12.50abc');"
                           "INSERT INTO owed VALUES ('Cy', 'Three', '3 Lane', 'n/a');"
                           "INSERT INTO owed VALUES ('Di', 'Four', '4 Lane', '$7.25');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    DatabaseImportDialog dialog;
    runDialog<DatabaseImportDialog>(dialog, [&](DatabaseImportDialog& d) {
        connectAndMapCustomers(d, path, u"owed");
        d.mappingGrid.setSelectedRow(15);
        mapColumn(d, 15, u"balance");
        clickOn(d, d.previewButton);
        answerBoxesInTurn({0, 0});
        clickOn(d, d.importButton);
    });
    ASSERT_FALSE(boxes.empty());
    const std::u16string report = boxes.back().text;
    EXPECT_NE(report.find(u"2 row(s) imported, 2 skipped."), std::u16string::npos) << qelString(report.c_str()).toUtf8();
    EXPECT_NE(report.find(u"Row 2: INITIAL BALANCE: \"12.50abc\" is not an amount: \"abc\" follows the number"),
              std::u16string::npos)
        << qelString(report.c_str()).toUtf8();
    EXPECT_NE(report.find(u"Row 3: INITIAL BALANCE: \"n/a\" is not an amount"), std::u16string::npos);
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT Balance FROM Customer WHERE FirstName = 'Ann'")), 1234.5);
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT Balance FROM Customer WHERE FirstName = 'Di'")), 7.25);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customer"), "2");
}

TEST_F(DatabaseImportTest, AFilterValueIsAValueNotPartOfTheStatement) {
    const fs::path source = makeSqliteSource();
    DatabaseImportDialog dialog;
    runDialog<DatabaseImportDialog>(dialog, [&](DatabaseImportDialog& d) {
        connectAndMapCustomers(d, source);
        for (const std::u16string& hostile : {std::u16string(u"x' OR '1'='1"), std::u16string(u"1; DROP TABLE x")}) {
            choose(d, d.filterColumn, indexOf(d.filterColumn, u"town"));
            retype(d, d.filterValue, hostile);
            clickOn(d, d.previewButton);
            EXPECT_EQ(d.previewGrid.getRowCount(), 0);
            clickOn(d, d.backButton);
        }
        choose(d, d.filterColumn, indexOf(d.filterColumn, u"first"));
        choose(d, d.filterOperator, 6);  // LIKE
        retype(d, d.filterValue, u"Ann1_");
        clickOn(d, d.previewButton);
        EXPECT_EQ(d.previewGrid.getRowCount(), 10) << "Ann10 to Ann19";
        clickOn(d, d.backButton);
        clickOn(d, d.cancelButton);
    });
    EXPECT_EQ(dialog.source.ListTables(), std::vector<qelString>{u"Old Customers"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customer"), "0");
}

// Only real tables are offered: not a view, however endless, whether the
// source is a SQLite file or a server's database.
TEST_F(DatabaseImportTest, OnlyRealTablesAreOffered) {
    const char16_t* endless =
        u"CREATE VIEW endless AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c";
    const fs::path file = makeSqliteSource();
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &writer), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(writer, qelString(endless).toUtf8().c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    dbtest::Scratch server(dbtest::Backend::MariaDB);
    OPEN_SCRATCH(server);
    ASSERT_TRUE(server.db.ExecuteSql(u"CREATE TABLE carriers (name VARCHAR(60))"));
    ASSERT_TRUE(server.db.ExecuteSql(endless));
    qelDatabase sqliteSource;
    sqliteSource.SetDatabaseType(IDatabase::KindSQLite);
    ASSERT_EQ(sqliteSource.ConnectReadOnly(qelString::fromUtf8(file.string()), qelString(), qelString(), 0, qelString(),
                                           qelString(), 0),
              1);
    EXPECT_EQ(sqliteSource.ListTables(), std::vector<qelString>{u"Old Customers"});
    EXPECT_EQ(dbtest::scalar(server.db, "SELECT COUNT(*) FROM information_schema.VIEWS WHERE TABLE_NAME = 'endless'"),
              "1");
    const std::vector<qelString> listed = server.db.ListTables();
    EXPECT_NE(std::find(listed.begin(), listed.end(), qelString(u"carriers")), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), qelString(u"endless")), listed.end());
}

// A long import can be stopped with "Cancel", and one over the row limit is
// refused naming the limit; either way nothing is imported.
TEST_F(DatabaseImportTest, ALongImportIsStoppedByCancel) {
    EXPECT_EQ(importAllRows(DatabaseImportDialog::defaultRowLimit, true),
              u"Nothing was imported. The reading was stopped.");
}

TEST_F(DatabaseImportTest, AnImportOfMoreRowsThanTheLimitIsRefusedNamingIt) {
    EXPECT_EQ(importAllRows(120, false),
              u"Nothing was imported. The table has more than 120 rows, the most one import reads. Narrow the rows "
              u"with the filter and import them in parts.");
}

TEST_F(DatabaseImportTest, SuppliersFromAMariaDbDatabaseOfTheTestServer) {
    dbtest::Scratch server(dbtest::Backend::MariaDB);
    OPEN_SCRATCH(server);
    ASSERT_TRUE(server.db.ExecuteSql(u"CREATE TABLE carriers (name VARCHAR(60), street VARCHAR(60), phone VARCHAR(20))"));
    ASSERT_TRUE(server.db.ExecuteSql(u"INSERT INTO carriers VALUES ('Nordbahn Frachten', 'Hafenstraße 1', '040 1'), "
                                     u"('Łódź Cargo', 'ul. Piotrkowska 2', '042 2'), ('', 'Nowhere 3', '')"));
    DatabaseImportDialog dialog;
    runDialog<DatabaseImportDialog>(dialog, [&](DatabaseImportDialog& d) {
        answerConnection(0, u16(qelString::fromUtf8(server.name)), u"127.0.0.1",
                         u16(qelString::fromInt(dbtest::mariadbPort())), u"qeltest", u"qeltest");
        answerBoxesInTurn({0});
        clickOn(d, d.connectButton);
        ASSERT_EQ(d.connected, 1);
        answerList(u"carriers");
        clickOn(d, d.tableButton);
        choose(d, d.typeSelector, 3);
        mapColumn(d, 0, u"name");
        mapColumn(d, 2, u"street");
        setDefault(d, 3, u"-");
        mapColumn(d, 4, u"phone");
        clickOn(d, d.previewButton);
        EXPECT_EQ(d.previewGrid.getRowCount(), 3);
        answerBoxesInTurn({0, 0});
        clickOn(d, d.importButton);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[2].text.find(u"2 row(s) imported, 1 skipped.\nRow 3: Supplier name is not set"),
              std::u16string::npos);
    EXPECT_EQ(scalar("SELECT ContactTelephone FROM Supplier WHERE Name = 'Łódź Cargo'"), "042 2");
    EXPECT_EQ(scalar("SELECT AddressLine1 FROM Supplier WHERE Name = 'Nordbahn Frachten'"), "Hafenstraße 1");
    EXPECT_FALSE(dialog.source.ExecuteSql(u"DELETE FROM carriers")) << "the source session is read-only";
    EXPECT_EQ(dbtest::scalar(server.db, "SELECT COUNT(*) FROM carriers"), "3");
}

}  // namespace
