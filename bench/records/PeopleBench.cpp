// Speed of the people records on SQLite: an employee with the rights, and a
// customer, loaded by key from tables of 100,000 rows, against the plain
// sqlite3 calls that read the same rows and columns with statements prepared
// once, each text widened to UTF-16 as the records hold it; and
// the password check at the default cost, for a right and a wrong password
// and for a user name that matches nobody, against libsodium's own verify.
//
// Each comparison runs both sides in turn in the same loop, the order
// swapping every iteration, and reports the figures and their ratio as
// counters.

#include <benchmark/benchmark.h>
#include <sodium.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/PlainSqliteText.h"
#include "db/qelDatabase.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/qelSecuritySettings.h"

namespace {

constexpr int kRows = 100000;

// The columns a record reads from table by the key column, as the layer's
// own statement for that read (prepared on db by a first load) names them.
std::string recordColumns(sqlite3* db, const std::string& table, const std::string& keyColumn) {
    const std::string from = " FROM \"" + table + "\" WHERE \"locationid\"=? and \"" + keyColumn + "\"=?";
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s)) {
        const std::string sql = sqlite3_sql(s);
        const size_t at = sql.find(from);
        if (sql.rfind("SELECT ", 0) == 0 && at != std::string::npos) return sql.substr(7, at - 7);
    }
    return "*";
}

// The plain side: statements prepared once on the layer's own connection,
// reading the columns the record reads.
class PlainQuery {
public:
    // The row of the key in keyColumn (with the given collation) in this
    // location unless it is inactive, the newest one.
    PlainQuery(sqlite3* db, const std::string& table, const std::string& keyColumn, const char* collation = "") {
        const std::string sql = "SELECT " + recordColumns(db, table, keyColumn) + " FROM " + table + " WHERE " +
                                keyColumn + " = ?" + collation +
                                " AND locationid = '1' AND (isactive <> 'N' OR isactive IS NULL) "
                                "ORDER BY updatedatetime DESC, NativeID DESC LIMIT 1";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    }
    ~PlainQuery() { sqlite3_finalize(statement); }
    PlainQuery(const PlainQuery&) = delete;
    PlainQuery& operator=(const PlainQuery&) = delete;
    // Every column of the first row for the key, as UTF-16 text like the
    // records hold it, into the statement's own row, whose texts keep their
    // room from one read to the next. The statement is reset at once, as the
    // records close their reads: a statement left running would keep the
    // connection's read transaction open, and the other side's reads would
    // find it open.
    bool read(const std::string& key) {
        sqlite3_bind_text(statement, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(statement) == SQLITE_ROW;
        if (found) {
            int n = sqlite3_column_count(statement);
            row.resize(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) readPlainText(statement, i, row[static_cast<size_t>(i)]);
        }
        sqlite3_reset(statement);
        return found;
    }

private:
    sqlite3_stmt* statement = nullptr;
    std::vector<std::u16string> row;
};

class PeopleDatabase {
public:
    PeopleDatabase() : db(new qelDatabase) {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelpeoplebench-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        db->Connect(qelString::fromUtf8(folder + "/people.db"), qelString(), qelString(), 0, qelString(), qelString(),
                    0);
        qelRecordStore::useDatabase(db.get());
        Employee::createSchema(db.get());
        EmployeePermissions::createSchema(db.get());
        Customer::createSchema(db.get());
        fill();
    }
    ~PeopleDatabase() {
        qelRecordStore::useDatabase(nullptr);
        db.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    sqlite3* raw() const { return db->GetNativeConnection()->sqliteHandle; }

private:
    // Rows E<n>, its rights row and C<n>, as the records would store them.
    void fill() {
        const char16_t* head = u"lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, CreatedDate";
        const char16_t* stamps = u"'20240101', printf('%09d', x), '20240101' || printf('%09d', x), '1', 'Y', '20240101'";
        const char16_t* rows = u" FROM c";
        qelString numbers = u"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 100000) ";
        db->BeginTransaction();
        db->ExecuteSql(qelString(u"INSERT INTO Employee (qeluid, ") + head +
                       u", FirstName, LastName, LocationNumber, UserName, CommissionRate, BackgroundColor) " + numbers +
                       u"SELECT 'E' || x, " + stamps + u", 'First' || x, 'Last' || x, '1', 'user' || x, 5, "
                       u"'255,255,255'" + rows);
        db->ExecuteSql(qelString(u"INSERT INTO EmployeePermissions (qeluid, ") + head +
                       u", EmployeeID, IsAdministrator, EditProducts) " + numbers + u"SELECT 'R' || x, " + stamps +
                       u", 'E' || x, 'N', 'Y'" + rows);
        db->ExecuteSql(qelString(u"INSERT INTO Customer (qeluid, ") + head +
                       u", Name, FirstName, LastName, Balance, Telephone) " + numbers + u"SELECT 'C' || x, " + stamps +
                       u", 'Customer ' || x, 'Cust', 'Omer' || x, x / 100.0, '555' || x" + rows);
        db->CommitTransaction();
        db->ExecuteSql(qelString(u"ANALYZE"));
    }

    std::string folder;
    std::unique_ptr<qelDatabase> db;
};

PeopleDatabase& people() {
    static PeopleDatabase d;
    return d;
}

std::vector<int> keys() {
    std::mt19937 r(11);
    std::vector<int> out(4096);
    for (int& k : out) k = static_cast<int>(r() % kRows) + 1;
    return out;
}

// Loads by key with the records and with the plain statements in turn.
template <class RecordSide, class PlainSide>
void byKey(benchmark::State& state, const char* prefix, RecordSide recordSide, PlainSide plainSide) {
    std::vector<int> sample = keys();
    // Both connections read the file through its memory map, which maps a
    // page when it is first touched: every key is read once on both sides
    // before the timing, so that neither side pays for the faults.
    for (int k : sample) {
        const std::string key = prefix + std::to_string(k);
        recordSide(qelString::fromUtf8(key));
        plainSide(key);
    }
    double record = 0, plain = 0, recordCpu = 0, plainCpu = 0;
    int64_t n = 0;
    for (auto _ : state) {
        std::string key = prefix + std::to_string(sample[static_cast<size_t>(n) % sample.size()]);
        bool found = false, plainFound = false;
        auto recordRun = [&] {
            const double cpu = threadCpuMicros();
            auto t = std::chrono::steady_clock::now();
            found = recordSide(qelString::fromUtf8(key));
            record += microsSince(t);
            recordCpu += threadCpuMicros() - cpu;
        };
        auto plainRun = [&] {
            const double cpu = threadCpuMicros();
            auto t = std::chrono::steady_clock::now();
            plainFound = plainSide(key);
            plain += microsSince(t);
            plainCpu += threadCpuMicros() - cpu;
        };
        inTurn(n, recordRun, plainRun);
        if (!found || !plainFound) state.SkipWithError("a row was not found");
        ++n;
    }
    state.counters["record_us"] = record / n;
    state.counters["sqlite_us"] = plain / n;
    state.counters["ratio"] = record / plain;
    state.counters["record_cpu_us"] = recordCpu / n;
    state.counters["sqlite_cpu_us"] = plainCpu / n;
    state.counters["cpu_ratio"] = recordCpu / plainCpu;
    state.counters["goal_ratio"] = 1.10;
}

void BM_EmployeeWithPermissionsByKey(benchmark::State& state) {
    PeopleDatabase& d = people();
    auto record = [](const qelString& key) {
        Employee e;
        EmployeePermissions p;
        return e.loadByUid(key) && p.loadByEmployeeId(e.getUid()) && p.EditProducts;
    };
    record(u"E1");
    PlainQuery employee(d.raw(), "Employee", "qeluid");
    PlainQuery rights(d.raw(), "EmployeePermissions", "EmployeeID", " COLLATE NOCASE");
    byKey(state, "E", record, [&](const std::string& key) { return employee.read(key) && rights.read(key); });
}

void BM_CustomerByKey(benchmark::State& state) {
    PeopleDatabase& d = people();
    auto record = [](const qelString& key) { return Customer().loadByUid(key); };
    record(u"C1");
    PlainQuery customer(d.raw(), "Customer", "qeluid");
    byKey(state, "C", record, [&](const std::string& key) { return customer.read(key); });
}

// One employee with a password, at the default cost.
const qelString& loginUser() {
    static const qelString name = [] {
        people();
        qelSecuritySettings::reset();
        Employee e;
        e.FirstName = u"Bench";
        e.LastName = u"Mark";
        e.LocationNumber = u"1";
        e.UserName = u"benchmark";
        e.Password = u"Correct Horse 9";
        qelString message;
        e.save(message);
        return e.UserName;
    }();
    return name;
}

// typed and userName as the login gets them; the plain side verifies the
// same password against a hash made at the same cost.
void verifyBenchmark(benchmark::State& state, const qelString& userName, const char* typed) {
    loginUser();
    char hash[crypto_pwhash_STRBYTES];
    const char plainPassword[] = "correct horse 9";
    if (crypto_pwhash_str(hash, plainPassword, sizeof plainPassword - 1, qelSecuritySettings::hashOpsLimit(),
                          qelSecuritySettings::hashMemLimit()) != 0)
        state.SkipWithError("no hash");
    std::string folded = typed;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    double record = 0, plain = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Employee::verifyPassword(userName, qelString::fromUtf8(typed)));
        record += microsSince(t);
        t = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(crypto_pwhash_str_verify(hash, folded.data(), folded.size()));
        plain += microsSince(t);
        ++n;
    }
    state.counters["record_ms"] = record / n / 1000;
    state.counters["sodium_ms"] = plain / n / 1000;
    state.counters["ratio"] = record / plain;
}

void BM_VerifyPasswordRight(benchmark::State& state) { verifyBenchmark(state, loginUser(), "CORRECT horse 9"); }
void BM_VerifyPasswordWrong(benchmark::State& state) { verifyBenchmark(state, loginUser(), "wrong horse 9"); }
void BM_VerifyPasswordUnknownUser(benchmark::State& state) {
    verifyBenchmark(state, u"nobody-at-all", "correct horse 9");
}

}  // namespace

BENCHMARK(BM_EmployeeWithPermissionsByKey)->Iterations(4000)->Repetitions(3);
BENCHMARK(BM_CustomerByKey)->Iterations(4000)->Repetitions(3);
BENCHMARK(BM_VerifyPasswordRight)->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyPasswordWrong)->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyPasswordUnknownUser)->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);
