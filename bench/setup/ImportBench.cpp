// Speed and memory of the file import: 100,000 products read from a
// delimited file and stored through the product record's checks in one
// transaction, against the same rows read and inserted with plain prepared
// sqlite3 statements in one transaction. Besides the two times and their
// ratio the import reports how far its heap (the database's page cache left
// out) grew while it ran, from its first tenth on, for the whole file and
// for a file a tenth as long: the two are alike when the memory does not
// grow with the file.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/setup/FileImportReader.h"
#include "app/setup/ImportRun.h"
#include "bench/BenchFolder.h"
#include "bench/BenchTiming.h"
#include "db/qelDatabase.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "tests/app/setup/ProductImportColumns.h"

namespace {

constexpr int kProducts = 100000;

const BenchFolder& folder() {
    static const BenchFolder f("qelimportbench");
    return f;
}

// "Sku|Name|Price|Quantity" lines; the name carries a few accents.
std::string productFile(int rows) {
    const std::string path = folder().file("products-" + std::to_string(rows) + ".txt");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < rows; ++i)
        out << "SKU-" << i << "|Crème brûlée torch no. " << i << "|" << (i % 500) << ".25|" << (i % 40) << "\n";
    return path;
}

// The heap the program holds besides the database's page cache (which its
// own setting bounds), in kilobytes.
long ownHeapKb() {
    const long heap = long(mallinfo2().uordblks) - long(sqlite3_memory_used());
    return heap / 1024;
}

// The import's rows, with the resident memory sampled as they go: its
// growth is counted from the first tenth of the rows on, when the caches of
// the database and the reader are full.
class SampledRun : public ImportRowSink {
public:
    SampledRun(ImportRun& run, int rows) : run(run), warm(std::max(1, rows / 10)) {}
    bool row(const SourceText& text) override {
        run.addRow(text);
        sample();
        return true;
    }
    bool refused(const qelString& reason) override {
        run.skip(reason);
        return true;
    }
    long growthKb() const { return highest - start; }

private:
    void sample() {
        if (run.rowsRead() == warm) start = highest = ownHeapKb();
        else if (run.rowsRead() > warm && run.rowsRead() % 1000 == 0) highest = std::max(highest, ownHeapKb());
    }
    ImportRun& run;
    int64_t warm;
    long start = 0, highest = 0;
};

// A fresh database with the product table.
std::unique_ptr<qelDatabase> freshDatabase(const std::string& name) {
    const std::string path = folder().file(name);
    std::filesystem::remove(path);
    auto db = std::make_unique<qelDatabase>();
    db->Connect(qelString::fromUtf8(path), qelString(), qelString(), 0, qelString(), qelString(), 0);
    Product::createSchema(db.get());
    return db;
}

// Imports the file, whose rows must all be stored; the resident memory's
// growth in kilobytes.
long importFile(const std::string& file, int n, int rows) {
    auto db = freshDatabase("ours-" + std::to_string(n) + ".db");
    qelRecordStore::useDatabase(db.get());
    std::vector<ImportColumn> columns = setuptest::productImportColumns(true);
    ImportRun run(u"PRODUCTS", columns, 0);
    qelString message;
    run.begin(message);
    SampledRun sampled(run, rows);
    FileImportReader reader;
    reader.path = qelString::fromUtf8(file);
    reader.fieldCount = 4;
    reader.read(sampled, message);
    run.commit(message);
    qelRecordStore::useDatabase(nullptr);
    if (run.imported() != rows) {
        std::fprintf(stderr, "the import stored %d of %d rows: %s\n", int(run.imported()), rows,
                     message.toUtf8().c_str());
        std::abort();
    }
    return sampled.growthKb();
}

// The same rows, read line by line and inserted into the same table with
// one prepared statement: every column the import writes, the bookkeeping
// ones included.
bool insertPlainly(const std::string& file, int n) {
    auto database = freshDatabase("raw-" + std::to_string(n) + ".db");
    sqlite3* db = database->GetNativeConnection()->sqliteHandle;
    Product blank;
    blank.CategoryID = u"1";
    const std::vector<FieldValue> values = Product::table().values(blank, true);
    std::string names = "qeluid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,createddate";
    std::vector<std::string> texts;
    int sku = -1, name = -1, price = -1, quantity = -1, imported = -1;
    for (const FieldValue& v : values) {
        const std::string column = v.name.toUtf8();
        const int at = int(texts.size());
        if (column == "Sku") sku = at;
        if (column == "Name") name = at;
        if (column == "Price") price = at;
        if (column == "InitialInventory") quantity = at;
        if (column == "ImportedProductID") imported = at;
        names += ",\"" + column + "\"";
        texts.push_back(v.value.toUtf8());
    }
    std::string marks;
    for (size_t i = 0; i < texts.size() + 7; ++i) marks += i ? ",?" : "?";
    const std::string sql = "INSERT INTO Product(" + names + ") VALUES(" + marks + ")";
    // Every step is checked: a plain side that fails aborts the benchmark.
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) == SQLITE_OK && ok;
    if (!ok) std::fprintf(stderr, "the plain insert: %s\n", sqlite3_errmsg(db));
    std::ifstream in(file, std::ios::binary);
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
        std::vector<std::string> fields;
        size_t at = 0;
        for (size_t bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1)
            fields.push_back(line.substr(at, bar - at));
        fields.push_back(line.substr(at));
        texts[size_t(sku)] = texts[size_t(imported)] = fields[0];
        texts[size_t(name)] = fields[1];
        texts[size_t(price)] = fields[2];
        texts[size_t(quantity)] = fields[3];
        const std::string key = "K" + std::to_string(row);
        const char* bookkeeping[7] = {key.c_str(), "20240101", "1200", "202401011200", "1", "Y", "20240101"};
        for (int i = 0; i < 7; ++i) sqlite3_bind_text(insert, i + 1, bookkeeping[i], -1, SQLITE_TRANSIENT);
        for (size_t i = 0; i < texts.size(); ++i)
            sqlite3_bind_text(insert, int(i) + 8, texts[i].c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE && ok) {
            std::fprintf(stderr, "row %d: %s\n", row, sqlite3_errmsg(db));
            ok = false;
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
}

void BM_ImportProductsFromText(benchmark::State& state) {
    static const std::string file = productFile(kProducts);
    static const std::string tenth = productFile(kProducts / 10);
    const long tenthGrowth = importFile(tenth, -1, kProducts / 10);
    long growth = 0;
    interleaved(
        state, [&](int n) { growth = std::max(growth, importFile(file, n, kProducts)); }, [&](int n) {
            if (!insertPlainly(file, n)) {
                std::fprintf(stderr, "the plain side failed\n");
                std::abort();
            }
        },
        "plain_ms");
    state.counters["goal_ratio"] = 3;
    state.counters["goal_ms"] = 10000;
    state.counters["heap_growth_mb"] = double(growth) / 1024.0;
    state.counters["heap_growth_tenth_mb"] = double(tenthGrowth) / 1024.0;
}
BENCHMARK(BM_ImportProductsFromText)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
