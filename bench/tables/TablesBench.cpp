// Speed of the grids, each side by side with the plainest use of the layer
// beneath, interleaved in every iteration, figures and ratio as counters:
// - a database grid over 1,000,000 rows: open and paint the first page and
//   jump to the last page, against the database layer's own open, count and
//   reads of the same rows (the raw sqlite3 figure of the first page printed
//   too); page down against the page statement prepared once on a raw
//   sqlite3 connection;
// - a memory grid of 100,000 rows: a sort by a text column against sorting
//   the same texts with the same comparison; a page painted against drawing
//   the same texts into the same drawable;
// - the product picker over 1,000,000 products: the last key of a search
//   text against the LIKE count and first page it ran before; on MariaDB,
//   Show All and End, shown, against the plain keyset queries of the same
//   pages drawn and shown;
// - an export of 100,000 rows to workbooks against writing the same cells
//   straight into workbooks, with the memory the export leaves grown.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/BenchTiming.h"
#include "bench/RawOdbc.h"
#include "db/qelDatabase.h"
#include "foundation/qelApplication.h"
#include "foundation/qelExcel.h"
#include "foundation/qelServices.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelFrame.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/tables/qelGridDatabase.h"
#include "db/qelTrigramIndex.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/tables/qelRowExport.h"
#include "ui/widgets/qelLabel.h"

namespace {

const int kDatabaseRows = 1000000;
const int kMemoryRows = 100000;

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string privateFolder() {
    static const BenchFolder folder("qeltablesbench");
    return folder.path;
}

// A frame that runs a body inside its loop, as the program's screens run.
class BenchFrame : public qelFrame {
public:
    BenchFrame() {
        maximized = 0;
        setSize(1000, 700);
    }
    void windowOpened(WindowEvent*) override {
        if (body) body();
        Win32Dispatcher::get().postMessage(getPeer(), Win32Message::make(win32::WM_CLOSE));
    }
    std::function<void()> body;
};

void runInFrame(qelComponent& c, const std::function<void(BenchFrame&)>& body) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Win32Dispatcher& d = Win32Dispatcher::get();
    d.reset();
    d.setManualClock(1);
    BenchFrame frame;
    qelTablePanel* pane = frame.getContentPane();
    pane->setInsets(10, 10, 10, 10);
    pane->addColumn(960);
    pane->addRow(640);
    pane->add(&c, 0, 0);
    frame.body = [&] {
        frame.setFocus(&c);
        body(frame);
    };
    frame.run();
    d.reset();
}

// Makes db the application's database, as the program's screens find it.
void installDatabase(IDatabase* db) {
    databaseServices().create = [db](int) { return db; };
    databaseServices().destroy = [](IDatabase*) {};
    getApplication().createDatabase(qelString(u"/nonexistent/bench.ini"));
}

// --- the database of 1,000,000 customers ---

// The raw side: the same count and page statements prepared once.
class RawPages {
public:
    explicit RawPages(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_prepare_v2(db, "SELECT count(*) FROM Customer WHERE locationid = '1'", -1, &count, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT * FROM Customer WHERE locationid = '1' ORDER BY LastName COLLATE NOCASE ASC, "
                           "NativeID ASC LIMIT 50 OFFSET ?",
                           -1, &page, nullptr);
    }
    ~RawPages() {
        sqlite3_finalize(count);
        sqlite3_finalize(page);
        sqlite3_close_v2(db);
    }
    int64_t rowCount() {
        sqlite3_reset(count);
        sqlite3_step(count);
        return sqlite3_column_int64(count, 0);
    }
    // Reads the page's rows; the sum of their text lengths.
    size_t readPage(int64_t offset) {
        sqlite3_reset(page);
        sqlite3_bind_int64(page, 1, offset);
        size_t bytes = 0;
        while (sqlite3_step(page) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(page); ++c) {
                sqlite3_column_text16(page, c);
                bytes += static_cast<size_t>(sqlite3_column_bytes16(page, c));
            }
        return bytes;
    }

private:
    sqlite3* db = nullptr;
    sqlite3_stmt* count = nullptr;
    sqlite3_stmt* page = nullptr;
};

// A table of the program's shape with its text (and amount) columns in a
// new file, then rows of it through one prepared INSERT of the bookkeeping
// values and three more (bound by values(i, first, second, third)) in one
// transaction, then the index made; the file is closed again.
struct BenchColumn {
    const char16_t* name;
    const char16_t* type;
    int width;
};

void makeBenchTable(const std::string& path, const char16_t* table, const std::vector<BenchColumn>& columns, int rows,
                    const std::function<void(int, std::string&, std::string&, std::string&)>& values,
                    const char* index) {
    qelDatabase db;
    db.SetDatabaseType(IDatabase::KindSQLite);
    db.Connect(qelString::fromUtf8(path), qelString(), qelString(), 0, qelString(), qelString(), 0);
    db.CreateTable(qelString(table));
    std::string names;
    for (const BenchColumn& c : columns) {
        db.AddColumn(qelString(table), qelString(c.name), qelString(c.type), 80, c.width, 0, 0, 0, 0, 0, qelString());
        names.append(", ").append(qelString(c.name).toUtf8());
    }
    db.Close();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    std::string sql("INSERT INTO ");
    sql.append(qelString(table).toUtf8())
        .append(" (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, CreatedDate")
        .append(names)
        .append(") VALUES (?, '20261226', '120000000', '20261226120000000', '1', 'Y', '20261226', ?, ?, ?)");
    sqlite3_prepare_v2(raw, sql.c_str(), -1, &insert, nullptr);
    std::string first, second, third;
    for (int i = 0; i < rows; ++i) {
        values(i, first, second, third);
        std::string key = std::to_string(i);
        key.insert(0, 1, 'K');
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, first.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, second.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, third.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE) std::abort();
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    // A text column's index ignores letter case, as the program's own are.
    sqlite3_exec(raw, index, nullptr, nullptr, nullptr);
    sqlite3_exec(raw, "ANALYZE", nullptr, nullptr, nullptr);
    sqlite3_close_v2(raw);
}

struct CustomerBase {
    qelDatabase db;
    std::string path;
    std::unique_ptr<RawPages> raw;
};

// The database of rows customers, made once; the latest one asked for is the
// application's.
CustomerBase& customers(int rows = kDatabaseRows) {
    static std::map<int, std::unique_ptr<CustomerBase>> bases;
    std::unique_ptr<CustomerBase>& base = bases[rows];
    if (!base) base = [rows] {
        auto b = std::make_unique<CustomerBase>();
        b->path = privateFolder() + "/customers-" + std::to_string(rows) + ".db";
        std::mt19937 random(7);
        makeBenchTable(b->path, u"Customer",
                       {{u"FirstName", u"varchar", 40}, {u"LastName", u"varchar", 40}, {u"City", u"varchar", 40}}, rows,
                       [&](int, std::string& first, std::string& last, std::string& city) {
                           first = "First" + std::to_string(random() % 100000);
                           last = "Last" + std::to_string(random() % 1000000);
                           city = "Springfield";
                       },
                       "CREATE INDEX CustomerByName ON Customer (LastName COLLATE NOCASE, NativeID)");
        b->db.SetDatabaseType(IDatabase::KindSQLite);
        b->db.Connect(qelString::fromUtf8(b->path), qelString(), qelString(), 0, qelString(), qelString(), 0);
        b->raw = std::make_unique<RawPages>(b->path);
        return b;
    }();
    installDatabase(&base->db);
    return *base;
}

// The database layer's own open, its count and the reads of rows from first
// (from the end when first is negative).
void layerPage(IDatabase& db, int64_t first, int rows) {
    int handle = 0;
    db.RecordsetCreate(handle);
    db.RecordsetOpen(handle, qelString(u"Customer"), qelString(u"LastName"), 1);
    int64_t count = 0;
    db.RecordsetGetRecordCount(handle, count);
    if (first < 0) first = std::max<int64_t>(0, count - rows);
    for (int64_t r = first; r < count && r < first + rows; ++r) {
        qelString value;
        db.RecordsetMoveTo(handle, r);
        for (const char16_t* c : {u"FirstName", u"LastName", u"City"}) db.RecordsetGetFieldValue(handle, qelString(c), value);
    }
    db.RecordsetClose(handle);
}

void addCustomerColumns(qelGrid& grid) {
    grid.setTitle(qelString(u"Customers"));
    grid.addColumn(qelString(u"FirstName"), qelString(u"First Name"), 30, 0, 0, qelGridText);
    grid.addColumn(qelString(u"LastName"), qelString(u"Last Name"), 30, 0, 0, qelGridText);
    grid.addColumn(qelString(u"City"), qelString(u"City"), 20, 0, 0, qelGridText);
}

void BM_DatabaseGridOpenAndFirstPage(benchmark::State& state) {
    CustomerBase& base = customers();
    qelGridDatabase grid;
    addCustomerColumns(grid);
    runInFrame(grid, [&](BenchFrame&) {
        interleaved(
            state,
            [&](int) {
                grid.open(qelString(u"Customer"), qelString(u"LastName"), 1);
                grid.repaint();
            },
            [&](int) { layerPage(base.db, 0, static_cast<int>(grid.getLastVisibleRow() + 1)); }, "base_ms");
        // The same work on a raw connection, for the record.
        double rawUs = 0;
        for (int i = 0; i < 5; ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(base.raw->rowCount());
            benchmark::DoNotOptimize(base.raw->readPage(0));
            rawUs += microsSince(start);
        }
        state.counters["sqlite_ms"] = rawUs / 5 / 1000.0;
    });
}

void BM_DatabaseGridPageDown(benchmark::State& state) {
    CustomerBase& base = customers();
    qelGridDatabase grid;
    addCustomerColumns(grid);
    runInFrame(grid, [&](BenchFrame& frame) {
        grid.open(qelString(u"Customer"), qelString(u"LastName"), 1);
        grid.repaint();
        Win32Dispatcher& d = Win32Dispatcher::get();
        d.deliver(frame.getPeer(), Win32Message::keyDown(win32::VK_NEXT));
        interleaved(
            state, [&](int) { d.deliver(frame.getPeer(), Win32Message::keyDown(win32::VK_NEXT)); },
            [&](int n) { benchmark::DoNotOptimize(base.raw->readPage(int64_t(n + 2) * 25)); }, "base_ms");
    });
    state.counters["goal_ms"] = 5;
}

// Page down from row 49,000 of 100,000 (and from the same share of
// 1,000,000), where a page read by offset skips the most rows; against the
// page statement of the raw side with its offset. The goal holds for the
// page down itself: under 5 ms anywhere.
void BM_DatabaseGridPageDownInTheMiddle(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    CustomerBase& base = customers(rows);
    qelGridDatabase grid;
    addCustomerColumns(grid);
    const int64_t middle = int64_t(rows) * 49 / 100;
    runInFrame(grid, [&](BenchFrame& frame) {
        grid.open(qelString(u"Customer"), qelString(u"LastName"), 1);
        grid.setSelectedRow(middle);
        grid.repaint();
        Win32Dispatcher& d = Win32Dispatcher::get();
        interleaved(
            state, [&](int) { d.deliver(frame.getPeer(), Win32Message::keyDown(win32::VK_NEXT)); },
            [&](int n) { benchmark::DoNotOptimize(base.raw->readPage(middle + int64_t(n + 1) * 25)); }, "offset_ms");
        state.counters["first_row"] = static_cast<double>(grid.getFirstVisibleRow());
    });
    state.counters["goal_ms"] = 5;
}

void BM_DatabaseGridLastPage(benchmark::State& state) {
    CustomerBase& base = customers();
    qelGridDatabase grid;
    addCustomerColumns(grid);
    runInFrame(grid, [&](BenchFrame& frame) {
        Win32Dispatcher& d = Win32Dispatcher::get();
        interleaved(
            state,
            [&](int) {
                grid.open(qelString(u"Customer"), qelString(u"LastName"), 1);
                grid.repaint();
                d.deliver(frame.getPeer(), Win32Message::keyDown(win32::VK_END, 1, 0));
            },
            [&](int) { layerPage(base.db, -1, static_cast<int>(grid.getLastVisibleRow() - grid.getFirstVisibleRow() + 1)); }, "base_ms");
    });
}

// --- the product picker over 1,000,000 products ---

const int kProducts = 1000000;

// The raw side: what the picker ran before, an exact count and the first
// page of the rows whose name or SKU is LIKE the pattern, prepared once.
class RawLikeSearch {
public:
    explicit RawLikeSearch(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        const char* where = " FROM Product WHERE (Name LIKE ?1 ESCAPE '!' OR Sku LIKE ?1 ESCAPE '!') "
                            "AND locationid = '1' AND isactive <> 'N'";
        sqlite3_prepare_v2(db, (std::string("SELECT count(*)") + where).c_str(), -1, &count, nullptr);
        sqlite3_prepare_v2(db, (std::string("SELECT *") + where + " ORDER BY Name COLLATE NOCASE, NativeID LIMIT 50").c_str(),
                           -1, &page, nullptr);
    }
    ~RawLikeSearch() {
        sqlite3_finalize(count);
        sqlite3_finalize(page);
        sqlite3_close_v2(db);
    }
    int64_t run(const std::string& text) {
        const std::string pattern = "%" + text + "%";
        int64_t n = 0;
        for (sqlite3_stmt* s : {count, page}) {
            sqlite3_reset(s);
            sqlite3_bind_text(s, 1, pattern.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(s) == SQLITE_ROW) n += sqlite3_column_int64(s, 0);
        }
        return n;
    }

private:
    sqlite3* db = nullptr;
    sqlite3_stmt* count = nullptr;
    sqlite3_stmt* page = nullptr;
};

// Shows the picker over a frame and runs body inside its loop.
void runPicker(qelIncrementalSearchDialog& picker, const std::function<void()>& body) {
    qelLabel behind;
    runInFrame(behind, [&](BenchFrame& frame) {
        Win32Dispatcher::get().postCall(body);
        picker.showModal(&frame);
    });
}

struct ProductBase {
    qelDatabase db;
    std::string path;
    std::unique_ptr<RawLikeSearch> raw;
};

// Names of three words of random syllables and a number, SKUs by number.
ProductBase& products() {
    static std::unique_ptr<ProductBase> base;
    if (!base) {
        base = std::make_unique<ProductBase>();
        ProductBase& b = *base;
        b.path = privateFolder() + "/products.db";
        std::mt19937 random(5);
        const char* syllables[] = {"ka", "lo", "mi", "re", "su", "to", "ve", "ni", "pa", "qu", "bar", "den",
                                   "fol", "gri", "hun", "jas", "wex", "yor", "zan", "cri"};
        makeBenchTable(b.path, u"Product",
                       {{u"Name", u"varchar", 80}, {u"Sku", u"varchar", 40}, {u"Price", u"decimal", 0}}, kProducts,
                       [&](int i, std::string& name, std::string& sku, std::string& price) {
                           name.clear();
                           for (int w = 0; w < 3; ++w) {
                               std::string word;
                               for (int k = 0; k < 2 + static_cast<int>(random() % 2); ++k)
                                   word += syllables[random() % 20];
                               word[0] = static_cast<char>(word[0] - 'a' + 'A');
                               name += word + " ";
                           }
                           name += std::to_string(random() % 10000);
                           sku = "SKU-" + std::to_string(1000000 + i);
                           price = "9.5";
                       },
                       "CREATE INDEX ProductByName ON Product (Name COLLATE NOCASE)");
        b.db.SetDatabaseType(IDatabase::KindSQLite);
        b.db.Connect(qelString::fromUtf8(b.path), qelString(), qelString(), 0, qelString(), qelString(), 0);
        const auto start = std::chrono::steady_clock::now();
        qelString error;
        if (!qelTrigramIndex::build(b.db, qelString(u"Product"), {qelString(u"Name"), qelString(u"Sku")}, error))
            std::abort();
        b.raw = std::make_unique<RawLikeSearch>(b.path);
        std::fprintf(stderr, "trigram index of %d products made in %.1f s\n", kProducts, microsSince(start) / 1e6);
    }
    installDatabase(&base->db);
    return *base;
}

// The picker as the product selection sets it up.
void setUpPicker(qelIncrementalSearchDialog& d) {
    d.setTitle(qelString(u"Product Selection"));
    d.setSource(qelString(u"Product"), qelString(u"Name"), 1);
    d.addColumn(qelString(u"Name"), qelString(u"Product<br>Name"), 250, qelGridText, 0);
    d.addColumn(qelString(u"Sku"), qelString(u"Sku"), 150, qelGridText, 0);
    d.addColumn(qelString(u"Price"), qelString(u"Price"), 100, qelGridAmount, 2);
    d.addSearchField(qelString(u"name"), qelString(u"Name"));
    d.addSearchField(qelString(u"sku"), qelString(u"Sku"));
    d.setBaseFilter(qelString(u"IsActive<>'N'"));
    d.setResultColumns(qelString(u"qeluid"), qelString(u"name"));
}

// The last key of a text typed into the picker (the search it starts, its
// count and its drawn page), against the LIKE count and page of the same
// text. Goal: under 30 ms for three or more characters; for shorter texts
// the count stops at 1000 and a key typed meanwhile stops the search
// (stop_ms: the search of the text with a key waiting).
void BM_ProductPickerKeystroke(benchmark::State& state, const char16_t* text) {
    ProductBase& base = products();
    qelIncrementalSearchDialog picker;
    setUpPicker(picker);
    Win32Dispatcher& d = Win32Dispatcher::get();
    const std::u16string typed(text);
    const std::u16string prefix = typed.substr(0, typed.size() - 1);
    double oursUs = 0, likeUs = 0, stopUs = 0;
    int n = 0;
    std::string shown;
    auto body = [&] {
        for (char16_t c : prefix) d.deliver(picker.getPeer(), Win32Message::character(c));
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            d.deliver(picker.getPeer(), Win32Message::character(typed.back()));
            oursUs += microsSince(start);
            shown = picker.countLabel.getText().toUtf8();
            start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(base.raw->run(qelString(typed.c_str()).toUtf8()));
            likeUs += microsSince(start);
            d.deliver(picker.getPeer(), Win32Message::keyDown(win32::VK_BACK));
            ++n;
        }
        // The same key with another one waiting.
        d.postMessage(picker.getPeer(), Win32Message::character(u'q'));
        const auto start = std::chrono::steady_clock::now();
        d.deliver(picker.getPeer(), Win32Message::character(typed.back()));
        stopUs = microsSince(start);
        picker.cancelPressed();
    };
    runPicker(picker, body);
    state.counters["ours_ms"] = oursUs / n / 1000.0;
    state.counters["like_ms"] = likeUs / n / 1000.0;
    state.counters["ratio"] = oursUs / likeUs;
    state.counters["stop_ms"] = stopUs / 1000.0;
    state.counters["goal_ms"] = 30;
    state.SetLabel(qelString(typed.c_str()).toUtf8() + ": " + shown);
}

// --- the product picker over 1,000,000 products on MariaDB ---

// The products on the server named by QEL_MARIADB_PORT (null when none is
// named or it cannot be reached), indexed by name as the program's table is;
// the plain side's own ODBC connection beside them.
struct MariaProducts {
    qelDatabase db;
    std::unique_ptr<RawOdbc> raw;
};

MariaProducts* mariaProducts(benchmark::State& state) {
    static std::unique_ptr<MariaProducts> base;
    static bool tried = false;
    const char* port = getenv("QEL_MARIADB_PORT");
    if (!tried && port) {
        tried = true;
        auto b = std::make_unique<MariaProducts>();
        b->db.SetDatabaseType(1002);
        const qelString name(u"qeltablesbench");
        if (b->db.CreateDatabase(name, qelString(u"MariaDB Unicode"), qelString(u"127.0.0.1"), atoi(port),
                                 qelString(u"qeltest"), qelString(u"qeltest"), 0)) {
            const qelString table(u"Product");
            b->db.ExecuteSql(qelString(u"DROP TABLE IF EXISTS Product"));
            b->db.CreateTable(table);
            b->db.AddColumn(table, qelString(u"Name"), qelString(u"varchar"), 80, 80, 0, 0, 0, 0, 0, qelString());
            b->db.AddColumn(table, qelString(u"Sku"), qelString(u"varchar"), 80, 40, 0, 0, 0, 0, 0, qelString());
            b->db.AddColumn(table, qelString(u"Price"), qelString(u"decimal"), 80, 0, 0, 0, 0, 0, 0, qelString());
            b->db.ExecuteSql(qelString(
                u"INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
                u"CreatedDate, Name, Sku, Price) SELECT CONCAT('K', seq), '20240101', LPAD(seq, 9, '0'), "
                u"CONCAT('20240101', LPAD(seq, 9, '0')), '1', 'Y', '20240101', "
                u"CONCAT('Product ', LPAD((seq * 7919) % 1000003, 7, '0')), CONCAT('SKU-', seq), 9.5 "
                u"FROM seq_1_to_1000000"));
            b->db.CreateIndex(table, qelString(u"Name"), 0);
            b->raw = std::make_unique<RawOdbc>(atoi(port), "qeltablesbench");
            if (b->raw->ready()) base = std::move(b);
        }
    }
    if (!base) state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT) or it cannot be reached");
    return base.get();
}

// Show All and End (Ctrl+End in the grid) in the product picker over
// 1,000,000 products on MariaDB, both pages drawn and shown, against the
// plain keyset queries of the same pages (the first page in the picker's
// order, the last one from the end) with the grid's fills and lines drawn
// once, the texts of the rows the grid shows drawn into the same cells and
// the page shown. end_ratio sets End alone beside the query from the end.
// Both sides read the same last product.
void BM_MariaProductPickerOpenAndEnd(benchmark::State& state) {
    MariaProducts* base = mariaProducts(state);
    if (!base) return;
    const std::string where = " FROM Product WHERE (IsActive<>'N' and locationid = ?) ORDER BY Name ";
    RawOdbcStatement* first = base->raw->prepared("SELECT *" + where + "ASC, NativeID ASC LIMIT 50");
    RawOdbcStatement* last = base->raw->prepared("SELECT *" + where + "DESC, NativeID DESC LIMIT 50");
    if (!first || !last) {
        state.SkipWithError(base->raw->error().c_str());
        return;
    }
    installDatabase(&base->db);
    qelIncrementalSearchDialog picker;
    setUpPicker(picker);
    Win32Dispatcher& d = Win32Dispatcher::get();
    double oursUs = 0, endUs = 0, plainUs = 0, plainEndUs = 0, oursCpu = 0, plainCpu = 0;
    int n = 0;
    std::string label;
    // The cells of the grid's page, as its first paint laid them out.
    std::vector<GridCellRegion> cells;
    const char* const columns[] = {"Name", "Sku", "Price"};
    qelRect gridArea, header;
    // The grid's fills and lines drawn once: its ground, the headings, the
    // row-number margins, a line under each row and one down each column,
    // the selected row (the last one after End) and the borders.
    auto plainGround = [&](qelDrawable* g, bool lastSelected) {
        g->fillRectWithColor(gridArea, defaultWindowBackgroundColor());
        for (size_t c = 0; c < 3 && c < cells.size(); ++c)
            g->fillHeaderRect(qelRect(cells[c].rect.x, header.y, cells[c].rect.width, header.height));
        for (size_t cell = 0; cell < cells.size(); cell += 3) {
            const qelRect& r = cells[cell].rect;
            g->fillHeaderRect(qelRect(gridArea.x, r.y, r.x - gridArea.x, r.height));
            g->drawLineWithColor(gridArea.x, r.y, gridArea.getRight(), r.y, qelColor(128, 128, 128));
        }
        for (size_t c = 0; c < 3 && c < cells.size(); ++c)
            g->drawLineWithColor(cells[c].rect.x, header.y, cells[c].rect.x, gridArea.getBottom(),
                                 qelColor(128, 128, 128));
        if (lastSelected && cells.size() >= 3)
            for (size_t cell = cells.size() - 3; cell < cells.size(); ++cell)
                g->fillRectWithColor(cells[cell].rect, defaultSelectionBackgroundColor());
        g->drawGreyBorder(header);
        g->drawGreyBorder(gridArea);
    };
    // One plain page: its rows read, the grid's fills and lines drawn, the
    // cells of the rows the grid shows drawn with their texts, the name of
    // the first kept in name, and the page shown. A page drawn into a back
    // buffer is not yet on the screen: a program that shows its pages
    // copies each to its window, so the plain side copies the grid's area
    // once per page into the window's screen image, through the call the
    // window's paints use, as the window does when a message's handling
    // ends (the program's side does the same for what each of its messages
    // painted). It draws and shows in the window under the picker: drawn
    // over the picker's own back buffer, it would make the grid draw and
    // show its whole page again, as a grid does when something else was
    // shown over it.
    auto plainPage = [&](RawOdbcStatement& page, std::u16string& name, bool lastSelected) {
        qelWindow* const window = picker.getOwnerWindow();
        qelDrawable* g = window->getGraphics(nullptr);
        g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        int rows = 0;
        if (!page.run({"1"})) return -1;
        int at[3];
        for (int c = 0; c < 3; ++c) at[c] = page.column(columns[c]);
        plainGround(g, lastSelected);
        size_t cell = 0;
        while (page.fetch()) {
            if (rows++ == 0) name = page.text(at[0]);
            for (int c = 0; c < 3 && cell < cells.size(); ++c, ++cell)
                g->drawTextInRect(qelString(page.text(at[c])), cells[cell].rect, c == 2 ? 2 : 0, 1, 1);
        }
        page.close();
        window->present(gridArea.x, gridArea.y, gridArea.width, gridArea.height);
        window->getPeer()->copyWaiting();
        return rows;
    };
    auto body = [&] {
        picker.grid.repaint();
        cells = picker.grid.getCellRegions();
        gridArea = qelRect(picker.grid.getX(), picker.grid.getY(), picker.grid.getWidth(), picker.grid.getHeight());
        header = picker.grid.getHeaderRect();
        std::u16string plainFirst, plainLast;
        qelString shown;
        auto ours = [&] {
            double cpu = threadCpuMicros();
            auto start = std::chrono::steady_clock::now();
            const qelButton& all = picker.showAllButton;
            const int x = all.getX() + all.getWidth() / 2, y = all.getY() + all.getHeight() / 2;
            d.deliver(picker.getPeer(), Win32Message::mouse(win32::WM_LBUTTONDOWN, x, y));
            d.deliver(picker.getPeer(), Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
            oursUs += microsSince(start);
            oursCpu += threadCpuMicros() - cpu;
            // The keys go to the grid, as after a click into it; that
            // click's handling would have shown the focus moved when it ended.
            picker.grid.requestFocus();
            picker.getPeer()->copyWaiting();
            cpu = threadCpuMicros();
            start = std::chrono::steady_clock::now();
            d.deliver(picker.getPeer(), Win32Message::keyDown(win32::VK_END, 1, 0));
            const double end = microsSince(start);
            endUs += end;
            oursUs += end;
            oursCpu += threadCpuMicros() - cpu;
            picker.grid.getSelectedRowCellValue(qelString(u"Name"), shown);
        };
        auto plain = [&] {
            const double cpu = threadCpuMicros();
            const auto start = std::chrono::steady_clock::now();
            const int firstRows = plainPage(*first, plainFirst, false);
            const auto end = std::chrono::steady_clock::now();
            const int lastRows = plainPage(*last, plainLast, true);
            plainEndUs += microsSince(end);
            plainUs += microsSince(start);
            plainCpu += threadCpuMicros() - cpu;
            if (firstRows != 50 || lastRows != 50) state.SkipWithError("the plain side read short pages");
        };
        // One turn of each side before the timing: the program prepares its
        // statement from the end at its first End, where the plain side has
        // both of its statements prepared above.
        ours();
        plain();
        oursUs = endUs = plainUs = plainEndUs = oursCpu = plainCpu = 0;
        for (auto _ : state) {
            inTurn(n++, ours, plain);
            if (std::u16string(shown.view()) != plainLast) {
                state.SkipWithError("the two sides end on different products");
                break;
            }
            label = picker.countLabel.getText().toUtf8();
        }
        picker.cancelPressed();
    };
    runPicker(picker, body);
    state.counters["ours_ms"] = oursUs / n / 1000.0;
    state.counters["plain_ms"] = plainUs / n / 1000.0;
    state.counters["ratio"] = oursUs / plainUs;
    state.counters["end_ms"] = endUs / n / 1000.0;
    state.counters["plain_end_ms"] = plainEndUs / n / 1000.0;
    state.counters["end_ratio"] = endUs / plainEndUs;
    // The client's processor time of both sides (the server's work is the
    // same for both), which the load of other jobs moves less.
    state.counters["cpu_ratio"] = oursCpu / plainCpu;
    state.counters["target_ratio"] = 1.10;
    state.SetLabel(label);
}

// --- the memory grid of 100,000 rows ---

std::vector<qelString> randomNames(int n) {
    std::mt19937 random(11);
    std::vector<qelString> names;
    const char* syllables[] = {"ka", "Lo", "mi", "Re", "su", "To", "ve", "Ni", "pa", "Qu"};
    for (int i = 0; i < n; ++i) {
        std::string s;
        for (int k = 0; k < 4; ++k) s += syllables[random() % 10];
        names.push_back(qelString::fromUtf8(s + std::to_string(random() % 1000)));
    }
    return names;
}

void fillMemory(qelGridMemory& grid, const std::vector<qelString>& names) {
    grid.setPaintEnabled(0);
    grid.addColumn(qelString(u"Code"), qelString(u"Code"), 10, 0, 1, qelGridText);
    grid.addColumn(qelString(u"Name"), qelString(u"Name"), 30, 0, 1, qelGridText);
    grid.addColumn(qelString(u"Price"), qelString(u"Price"), 10, 2, 1, qelGridAmount);
    grid.addColumn(qelString(u"Note"), qelString(u"Note"), 30, 0, 1, qelGridText);
    grid.addColumn(qelString(u"Qty"), qelString(u"Qty"), 10, 2, 1, qelGridDecimal);
    for (size_t i = 0; i < names.size(); ++i) {
        grid.addRow(1);
        grid.setCellValue(static_cast<int64_t>(i), qelString(u"Code"), qelString::fromInt(static_cast<int>(i)));
        grid.setCellValue(static_cast<int64_t>(i), qelString(u"Name"), names[i]);
        grid.setCellValue(static_cast<int64_t>(i), qelString(u"Price"), qelString(u"12.5"));
        grid.setCellValue(static_cast<int64_t>(i), qelString(u"Note"), qelString(u"A note of some length"));
        grid.setCellValue(static_cast<int64_t>(i), qelString(u"Qty"), qelString(u"3"));
    }
    grid.setPaintEnabled(1);
}

void BM_MemoryGridTextSort(benchmark::State& state) {
    const std::vector<qelString> names = randomNames(kMemoryRows);
    qelGridMemory grid;
    fillMemory(grid, names);
    grid.setPaintEnabled(0);
    std::vector<qelString> plain = names;
    interleaved(
        state, [&](int n) { grid.sortByColumn(qelString(u"Name"), n % 2 == 0); },
        [&](int n) {
            const bool ascending = n % 2 == 0;
            std::stable_sort(plain.begin(), plain.end(), [ascending](const qelString& a, const qelString& b) {
                const int order = a.compareNoCase(b);
                return ascending ? order < 0 : order > 0;
            });
        }, "base_ms");
}

void BM_MemoryGridPagePaint(benchmark::State& state) {
    const std::vector<qelString> names = randomNames(kMemoryRows);
    qelGridMemory grid;
    fillMemory(grid, names);
    runInFrame(grid, [&](BenchFrame& frame) {
        grid.setSelectedRow(kMemoryRows / 2);
        grid.repaint();
        qelDrawable* g = frame.getGraphics(nullptr);
        const std::vector<GridCellRegion> regions = grid.getCellRegions();
        interleaved(
            state, [&](int) { grid.repaint(); },
            [&](int) {
                // The same texts drawn into the same cells.
                g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
                for (const GridCellRegion& r : regions) {
                    qelString text;
                    grid.fetchCellValue(r.row, grid.getColumn(r.column).name, text);
                    g->drawTextInRect(text, r.rect, grid.getColumn(r.column).alignment, 1, 1);
                }
            }, "base_ms");
    });
}

// --- the export of 100,000 rows ---

void BM_MemoryGridExportToWorkbooks(benchmark::State& state) {
    const std::vector<qelString> names = randomNames(kMemoryRows);
    qelGridMemory grid;
    fillMemory(grid, names);
    const std::string ours = privateFolder() + "/ours";
    const std::string plain = privateFolder() + "/plain";
    std::filesystem::create_directories(ours);
    std::filesystem::create_directories(plain);
    qelRowExport::setFolderChooser([&](qelComponent*, qelString& folder) {
        folder = qelString::fromUtf8(ours);
        return 1;
    });
    qelRowExport::setFileOpener([](const qelString&) {});
    long grownKb = 0;
    interleaved(
        state,
        [&](int) {
            const long before = residentKb();
            grid.exportToExcel();
            grownKb = std::max(grownKb, residentKb() - before);
        },
        [&](int) {
            const int columns = grid.getColumnCount();
            int64_t row = 0;
            for (int book = 1; row < kMemoryRows; ++book) {
                qelExcel excel;
                excel.newWorkbook();
                const qelString sheet = excel.getSheetName(0);
                for (int c = 0; c < columns; ++c) excel.setCellText(sheet, 0, c, grid.getColumn(c).caption);
                for (int r = 1; r <= qelGrid::WorkbookRows && row < kMemoryRows; ++r, ++row)
                    for (int c = 0; c < columns; ++c) {
                        qelString text;
                        grid.fetchCellValue(row, grid.getColumn(c).name, text);
                        if (c == 4)
                            excel.setCellNumber(sheet, r, c, text.toDouble(-1));
                        else
                            excel.setCellText(sheet, r, c, text);
                    }
                excel.saveAs(qelString::fromUtf8(plain + "/output_" + std::to_string(book) + ".xls"));
            }
        }, "base_ms");
    state.counters["grown_kb"] = static_cast<double>(grownKb);
    qelRowExport::setFolderChooser(nullptr);
    qelRowExport::setFileOpener(nullptr);
}

}  // namespace

BENCHMARK(BM_DatabaseGridOpenAndFirstPage)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DatabaseGridPageDown)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_DatabaseGridPageDownInTheMiddle)->Arg(100000)->Arg(kDatabaseRows)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_DatabaseGridLastPage)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_ProductPickerKeystroke, one_character, u"k")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_ProductPickerKeystroke, two_characters, u"ka")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_ProductPickerKeystroke, three_common, u"kal")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_ProductPickerKeystroke, three_rare, u"wxz")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_ProductPickerKeystroke, a_sku, u"SKU-1049")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_ProductPickerKeystroke, a_word, u"Wexgri")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MariaProductPickerOpenAndEnd)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_MemoryGridTextSort)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MemoryGridPagePaint)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_MemoryGridExportToWorkbooks)->Unit(benchmark::kMillisecond)->Iterations(3);
