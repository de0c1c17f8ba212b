/*
 * Sets up a database with the sales tables for each test and gives the tests short ways to fill it
 * and read it back. SetUp has the tables built or copied by SchemaTemplate, signs in employee "7"
 * and adds two payment methods. Rows go in through the record store and are read back with plain
 * SQL, so a check does not depend on the record class it tests. The helpers work on the scratch
 * database that the base fixture opens, so its SetUp has to run first.
 */
#pragma once
// The sales records' tests: a scratch database of each backend with every
// sales table, the customer, product, part and payment-method tables they
// move, and readers that check the outcome in the database itself.

#include <map>
#include <string>
#include <vector>

#include "db/ReadOnlyCursor.h"
#include "foundation/qelApplication.h"
#include "records/SaleMoves.h"
#include "records/SalesSchema.h"
#include "records/SaveFaults.h"
#include "tests/records/NeighbourTables.h"
#include "tests/records/RecordTestSupport.h"

namespace salestest {

using rectest::ascii;
using rectest::q;

// Values are given as UTF-8 text whatever the column's type. A failed insert is reported without
// stopping the test and the key is returned all the same, so look for the first failure when later
// checks go wrong too.
inline qelString insertRow(const char* table, const std::vector<std::pair<const char*, std::string>>& values) {
    std::vector<FieldValue> fields;
    for (const auto& v : values) fields.emplace_back(q(v.first), qelString::fromUtf8(v.second));
    qelString key, number, message;
    if (!qelRecordStore::insert(q(table), fields, key, number, message)) ADD_FAILURE() << ascii(message);
    return key;
}

// Every table the tests need. On MariaDB, where each schema step is slow,
// the tables are built once into a template database named after their
// declarations and copied from there into each test's scratch database.
class SchemaTemplate {
public:
    // SQLite builds its tables straight into the scratch database. For MariaDB the template must
    // be ready before anything is copied; if either step fails the result is false.
    static bool copyInto(dbtest::Scratch& target, std::string& report) {
        if (target.backend == dbtest::Backend::SQLite) return build(target.db, report);
        std::string name = templateName();
        return ensureTemplate(target, name, report) && dbtest::copyMariaTables(target.db, name, target.name, false, report);
    }

private:
    // On SQLite the whole build runs in one transaction, because otherwise each statement would be
    // committed by itself, which is slow. The neighbour tables are made before the sales schema.
    static bool build(qelDatabase& db, std::string& report) {
        bool sqlite = db.GetDatabaseType() == IDatabase::KindSQLite;
        if (sqlite) db.BeginTransaction();
        buildNeighbourTables(db);
        qelString text;
        bool ok = SalesSchema::build(&db, text);
        if (sqlite) db.CommitTransaction();
        report = ascii(text);
        return ok;
    }

    // Named after a hash of what a scratch SQLite build declares.
    static std::string templateName() {
        // Worked out once per test process, as it costs a complete SQLite build.
        static std::string name = [] {
            dbtest::Scratch probe(dbtest::Backend::SQLite);
            std::string skip, report, text;
            if (!probe.open(skip)) return std::string("qeltmpl_unknown");
            build(probe.db, report);
            ReadOnlyCursor c;
            // Sorting by name keeps the text, and so the hash, the same from run to run. Entries
            // without SQL, such as the indexes SQLite makes by itself, are left out.
            c.Open(probe.db.GetNativeConnection(), probe.db.GetDatabaseType(),
                   q("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY name"));
            while (c.FetchNext()) text += ascii(c.GetFieldValueAt(0));
            uint64_t h = 1469598103934665603ull;
            for (unsigned char ch : text) h = (h ^ ch) * 1099511628211ull;
            // The remainder has at most twelve digits, which keeps the name within twenty
            // characters. Changed declarations give another hash and with it a fresh template, so
            // an outdated one is not picked up.
            return "qeltmpl_" + std::to_string(h % 1000000000000ull);
        }();
        return name;
    }

    // Several test processes may want the template at the same time. Each looks for it first
    // without a lock, then takes the lock and looks again, and builds it if it is still not there.
    static bool ensureTemplate(dbtest::Scratch& target, const std::string& name, std::string& report) {
        qelDatabase& db = target.db;
        // The marker table is created as the last step of a build, so finding it means that the
        // tables before it are complete.
        auto ready = [&] {
            return dbtest::scalar(db, "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND "
                                      "TABLE_NAME = 'TemplateReady'",
                                  {qelSqlValue(q(name))}) == "1";
        };
        if (ready()) return true;
        dbtest::scalar(db, "SELECT GET_LOCK('qel_sales_template', 600)");
        // Another process may have finished the template while this one waited for the lock.
        bool ok = ready();
        if (!ok) {
            // A database of this name without the marker is left from a build that broke off, and
            // has to go before the name can be used again.
            db.ExecuteSql(q("DROP DATABASE IF EXISTS `" + name + "`"));
            std::string skip;
            // The build gets a connection of its own. The lock belongs to the connection in db,
            // which stays on the test's scratch database and holds the lock until the build is
            // over.
            qelDatabase maker;
            maker.SetDatabaseType(IDatabase::KindMariaDB);
            ok = maker.CreateDatabase(q(name), q("MariaDB Unicode"), q("127.0.0.1"), target.port, q("qeltest"),
                                      q("qeltest"), 0) &&
                 build(maker, report) && maker.ExecuteSql(q("CREATE TABLE TemplateReady (v INT)"));
            maker.Close();
        }
        dbtest::scalar(db, "SELECT RELEASE_LOCK('qel_sales_template')");
        return ok;
    }
};

class SalesTest : public rectest::RecordsTest {
protected:
    bool buildTables() { return SchemaTemplate::copyInto(scratch, lastReport); }
    std::string lastReport;

    void SetUp() override {
        rectest::RecordsTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends just that function, not this one, so it
        // has to be asked for here before a database that may not be open is used.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(buildTables()) << lastReport;
        getApplication().setCurrentUser(q("7"), q("clerk"), qelString());
        insertRow("PaymentMethod", {{"Name", "Cash"}, {"PaymentType", "Cash"}});
        insertRow("PaymentMethod", {{"Name", "Gift Certificate"}, {"PaymentType", "GiftCard"}});
    }
    void TearDown() override {
        // A fault armed by one test would otherwise still be waiting when the next one saves.
        SaveFaults::disarm();
        rectest::RecordsTest::TearDown();
    }

    qelString customer(const std::string& name, const std::string& balance = "0") {
        return insertRow("Customer", {{"Name", name}, {"AddressLine1", "1 Main St"}, {"Telephone", "555-0100"},
                                      {"Balance", balance}});
    }
    qelString product(const std::string& sku, const std::string& stock, bool serialized = false,
                      bool rental = false, const std::string& cost = "4.00",
                      const std::string& commission = "2.5") {
        return insertRow("Product", {{"Sku", sku}, {"Name", sku}, {"IsSerialized", serialized ? "Y" : "N"},
                                     {"IsRentalProduct", rental ? "Y" : "N"}, {"ProductCost", cost},
                                     {"CommissionRate", commission}, {"CurrentInventory", stock}, {"Price", "10"}});
    }
    qelString part(const qelString& productId, const std::string& serial) {
        return insertRow("ProductPart", {{"ProductID", ascii(productId)}, {"SerialNumber", serial},
                                         {"IsInStock", "Y"}});
    }

    // A second connection to the test's database, as another till or
    // program has it.
    bool connectAgain(qelDatabase& other) {
        // SQLite opens the same file a second time; MariaDB opens the same database by its name.
        // Either way the two connections see each other's committed changes.
        if (GetParam() == rectest::Backend::SQLite)
            return other.Connect(q(scratch.folder.file("test.db")), qelString(), qelString(), 0, qelString(),
                                 qelString(), 0);
        other.SetDatabaseType(IDatabase::KindMariaDB);
        return other.Connect(q(scratch.name), q("MariaDB Unicode"), q("127.0.0.1"), scratch.port, q("qeltest"),
                             q("qeltest"), 0);
    }

    double number(const std::string& sql, const qelString& key) {
        return qelString::fromUtf8(one(sql, {qelSqlValue(key)})).toDouble();
    }
    double balance(const qelString& customerId) {
        return number("SELECT Balance FROM Customer WHERE qeluid = ?", customerId);
    }
    double stock(const qelString& productId) {
        return number("SELECT CurrentInventory FROM Product WHERE qeluid = ?", productId);
    }
    std::string partState(const qelString& partId) {
        return one("SELECT IsInStock FROM ProductPart WHERE qeluid = ?", {qelSqlValue(partId)});
    }
    // The table and condition are pasted into the SQL as they are, and values for its question
    // marks go in params. If the query gives no number, std::stoi throws and the test fails
    // instead of counting zero.
    int count(const std::string& table, const std::string& where = "1 = 1", const qelSqlParams& params = {}) {
        return std::stoi(one("SELECT COUNT(*) FROM " + table + " WHERE " + where, params));
    }

    // Every row of the tables a sale writes, column by column, in key order.
    std::string snapshot() {
        std::string out;
        for (const char* t : {"OrderHeader", "OrderDetail", "OrderDetailAddOn", "OrderPayment", "Customer", "Product",
                              "ProductPart", "GiftCertificate", "Refund", "OrderFullfilment"}) {
            ReadOnlyCursor c;
            if (!c.Open(db().GetNativeConnection(), db().GetDatabaseType(),
                        q(std::string("SELECT * FROM ") + t + " ORDER BY qeluid"))) {
                // An unreadable table leaves a mark in the text, so it is not taken for an empty
                // one.
                out += std::string("<cannot read ") + t + ">";
                continue;
            }
            out += t;
            out += ":\n";
            while (c.FetchNext()) {
                for (int i = 0; i < c.GetColumnCount(); ++i) out += ascii(c.GetFieldValueAt(i)) + "|";
                out += "\n";
            }
        }
        return out;
    }
};

}  // namespace salestest
