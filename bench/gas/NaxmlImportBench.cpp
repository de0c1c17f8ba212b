// The forecourt import of a 10 MB journal (100,000 lines) on SQLite: read
// and stored by the import against the same rows inserted with plain
// statements prepared once, in one transaction; and the program's heap at
// its peak while it imports, against the file's size.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/editions/gas/NaxmlImport.h"
#include "bench/BenchFolder.h"
#include "bench/BenchTiming.h"
#include "db/qelDatabase.h"
#include "records/CollectedTax.h"
#include "records/FuelSale.h"
#include "records/FuelType.h"
#include "records/GasStationStoreSale.h"
#include "records/TenderInfo.h"
#include "records/qelRecordStore.h"

// The heap that the program's own allocations hold, and its peak.
namespace {
// Atomic because the allocation operators below can be called from several threads at once.
std::atomic<size_t> heapNow{0}, heapPeak{0};
// Adds a block to the running total and raises the peak if the new total exceeds it. A failed
// exchange reloads peak, so the loop ends either when this total is stored or when another thread
// has stored one at least as high: with now at 500 and a peak just raised to 600, nothing is
// written.
void counted(void* p) {
    // Counts the usable size of the block, which can be more than was asked for. release()
    // subtracts the same measure, so the total balances without storing a size beside each block.
    size_t now = heapNow += malloc_usable_size(p);
    for (size_t peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
}
void* allocate(size_t n) {
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a pointer even for size zero. One byte is asked for instead.
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    counted(p);
    return p;
}
void release(void* p) {
    // Deleting a null pointer is legal and must leave the total alone.
    if (!p) return;
    // The size has to be read before the block is freed; afterwards the pointer may not be used.
    heapNow -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

// These replace the global operators for the whole program, so allocations made inside the import
// and the standard containers are counted too. Memory taken by direct malloc calls does not pass
// through here and is not in the figures. The forms for new and delete must stay paired, since
// release() expects blocks that were added by counted().
void* operator new(size_t n) { return allocate(n); }
void* operator new[](size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }

namespace {

// Must stay a multiple of kLinesPerEvent: 100,000 / 8 gives 12,500 events with no remainder, and
// the checks below compare the stored rows with exactly this number.
constexpr int kLines = 100000;
// Two rounds of the four line kinds, so each kind gets 25,000 lines in the file.
constexpr int kLinesPerEvent = 8;

std::string folder() {
    // Static, so that the journal and the databases of all repetitions share one folder.
    static const BenchFolder f("qelgasbench");
    return f.path;
}

// Line i of event e: a fuel, an item, a tender and a tax line in turn.
std::string line(int e, int i) {
    // Varies the values from event to event within 0 to 96: event 100 gives 3, hence a quantity of
    // 10.3 and the code 00013.
    std::string n = std::to_string(e % 97);
    switch (i % 4) {
    case 0:
        // Grade 001 is the one that Store saves as a fuel type. Fuel lines have i = 0 and 4, so
        // the positions are 1 and 5.
        return "<TransactionLine status=\"normal\"><FuelLine><FuelGradeID>001</FuelGradeID><FuelPositionID>" +
               std::to_string(i % 6 + 1) + "</FuelPositionID><SalesQuantity>10." + n +
               "</SalesQuantity><SalesAmount>36.75</SalesAmount></FuelLine></TransactionLine>\n";
    case 1:
        return "<TransactionLine status=\"normal\"><ItemLine><ItemCode><POSCode>0001" + n +
               "</POSCode></ItemCode><Description>Soda</Description><RegularSellPrice>3.00</RegularSellPrice>"
               "<ActualSalesPrice>2.50</ActualSalesPrice><SellingUnits>4</SellingUnits><SalesAmount>10.00"
               "</SalesAmount></ItemLine></TransactionLine>\n";
    case 2:
        return "<TransactionLine status=\"normal\"><TenderInfo><Tender><TenderCode>cash</TenderCode></Tender>"
               "<TenderAmount>10.70</TenderAmount></TenderInfo></TransactionLine>\n";
    default:
        return "<TransactionLine status=\"normal\"><TransactionTax><TaxLevelID>101</TaxLevelID><TaxableSalesAmount>"
               "10.00</TaxableSalesAmount><TaxCollectedAmount>0.70</TaxCollectedAmount></TransactionTax>"
               "</TransactionLine>\n";
    }
}

// The journal file; its size in bytes.
size_t writeJournal(const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    out << "<?xml version=\"1.0\"?>\n<NAXML-POSJournal><JournalReport>\n";
    for (int e = 0; e < kLines / kLinesPerEvent; ++e) {
        // Cashier, register, date and time are the same in each event; the transaction number
        // alone tells the events apart, and with them their journal keys.
        out << "<SaleEvent><CashierID>7</CashierID><RegisterID>1</RegisterID><TransactionID>" << e
            << "</TransactionID><EventStartDate>2024-06-10</EventStartDate><EventStartTime>10:15:00"
            << "</EventStartTime><TransactionDetailGroup>\n";
        for (int i = 0; i < kLinesPerEvent; ++i) out << line(e, i);
        out << "</TransactionDetailGroup></SaleEvent>\n";
    }
    out << "</JournalReport></NAXML-POSJournal>\n";
    out.flush();
    // After the last write the stream position equals the number of bytes in the file.
    return static_cast<size_t>(out.tellp());
}

// A fresh database for one side of the comparison: connects, makes it the record store's database,
// builds the five tables and saves the fuel type that the journal refers to. Callers must check
// built before use. Only one Store should live at a time, because the record store's database is a
// single shared setting that the destructor clears.
struct Store {
    explicit Store(const std::string& name) : db(new qelDatabase) {
        db->Connect(qelString::fromUtf8(folder() + "/" + name), qelString(), qelString(), 0, qelString(), qelString(),
                    0);
        // Comes before regular.save() below, which is given no database of its own.
        qelRecordStore::useDatabase(db.get());
        // The braces run the five createSchema calls in order before the loop body starts; a
        // single failure leaves built false.
        for (bool ok : {FuelType::createSchema(db.get()), FuelSale::createSchema(db.get()),
                        GasStationStoreSale::createSchema(db.get()), TenderInfo::createSchema(db.get()),
                        CollectedTax::createSchema(db.get())})
            built = built && ok;
        FuelType regular;
        regular.Name = u"Regular";
        regular.MappedFuelGradeID = u"001";
        qelString message;
        // The save is skipped when a table is missing, and its own failure also clears built.
        built = built && regular.save(message);
        // The key of the saved fuel type, which plainInsert() writes as FuelTypeID.
        gradeKey = regular.qeluid.toUtf8();
    }
    // The body runs before the members are destroyed, so the record store lets go of the pointer
    // while the database still exists.
    ~Store() { qelRecordStore::useDatabase(nullptr); }
    // Borrowed from the connection: valid only while this Store lives, and not to be closed by the
    // caller.
    sqlite3* raw() const { return db->GetNativeConnection()->sqliteHandle; }
    std::unique_ptr<qelDatabase> db;
    std::string gradeKey;
    bool built = true;
};

// The file's lines held in memory for the plain side, each with its sale
// event.
struct Collected : NaxmlLineSink {
    template <class Line>
    using Lines = std::vector<std::pair<NaxmlEvent, Line>>;
    Lines<NaxmlFuelLine> fuelLines;
    Lines<NaxmlItemLine> itemLines;
    Lines<NaxmlTenderLine> tenderLines;
    Lines<NaxmlTaxLine> taxLines;
    template <class Line>
    static void add(Lines<Line>& to, const NaxmlEvent& e, const std::vector<Line>& lines) {
        // Copies the event head beside each line, so that the lines can be used after the parser's
        // event is gone.
        for (const Line& l : lines) to.emplace_back(e, l);
    }
    bool saleEvent(NaxmlSaleEvent& event, qelString&) override {
        add(fuelLines, event.head, event.fuelLines);
        add(itemLines, event.head, event.itemLines);
        add(tenderLines, event.head, event.tenderLines);
        add(taxLines, event.head, event.taxLines);
        return true;
    }
    // Movements are accepted and dropped; the generated journal holds sale events only.
    bool movement(NaxmlMovement&, qelString&) override { return true; }
};

// The same rows on plain statements: the read lines inserted with their
// journal keys and every column the records write, every step checked; -1
// when one failed.
int plainInsert(sqlite3* db, const Collected& j, const std::string& grade) {
    // Returns null when the SQL does not compile, for instance because a column is missing. The
    // check before BEGIN picks that up.
    auto prepare = [db](const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        return s;
    };
    // head names 13 columns and stamp gives their 13 values, seven of them parameters. The columns
    // of each table therefore start at parameter 8; a parameter added to stamp shifts the numbers
    // in the four loops below.
    const std::string head = "(qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
                             "CreatedDate, EntryDate, EventDate, EventTime, TransactionID, LineSequence, JournalKey, ";
    const std::string stamp = "?, '20240610', '101010', '20240610101010', '1', 'Y', '20240610', ?, ?, ?, ?, ?, ?, ";
    // A row that clashes with an existing one is skipped without an error, so a clash shows up as
    // a total below kLines rather than as a failed step.
    sqlite3_stmt* fuel = prepare("INSERT INTO FuelSale " + head + "PositionID, FuelTypeID, Amount, Gallons) VALUES (" +
                                 stamp + "?, ?, ?, ?) ON CONFLICT DO NOTHING");
    sqlite3_stmt* item = prepare("INSERT INTO GasStationStoreSale " + head +
                                 "CashierID, RegisterID, POSCode, Description, RegularPrice, SalePrice, Quantity, "
                                 "Amount, AdjustmentAmount, POSCodeFormat) VALUES (" + stamp +
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING");
    // The tender's card columns, which the record writes empty.
    sqlite3_stmt* tender = prepare("INSERT INTO TenderInfo " + head +
                                   "CashierID, RegisterID, TenderName, Amount, CardType, AuthorizationResponseCode, "
                                   "ApprovalReferenceCode, ApprovalDate, ApprovalTime, AccountNumber, AccountFirstName, "
                                   "AccountLastName) VALUES (" + stamp +
                                   "?, ?, ?, ?, '', '', '', '', '', '', '', '') ON CONFLICT DO NOTHING");
    sqlite3_stmt* tax = prepare("INSERT INTO CollectedTax " + head +
                                "CashierID, RegisterID, TaxID, TaxableAmount, CollectedTaxAmount) VALUES (" + stamp +
                                "?, ?, ?, ?, ?) ON CONFLICT DO NOTHING");
    int added = 0, n = 0;
    // The transaction starts only if the four statements compiled. IMMEDIATE takes the write lock
    // here instead of at the first insert, and the single transaction spares a commit for each
    // row.
    bool ok = fuel && item && tender && tax && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Binds the seven shared parameters. n runs on across the four tables, so the keys go from P1
    // to P100000.
    auto event = [&](sqlite3_stmt* s, const NaxmlEvent& e, const qelString& sequence) {
        // A statement that has been stepped must be reset before SQLite accepts new bindings for
        // it.
        sqlite3_reset(s);
        std::string key = "P" + std::to_string(++n);
        // The location, date, time, cashier, register, transaction and line sequence joined by
        // bars; the sequence separates the lines of one sale.
        std::string journalKey = "1|" + e.eventDate.toUtf8() + "|" + e.eventTime.toUtf8() + "|" + e.cashierId.toUtf8() +
                                 "|" + e.registerId.toUtf8() + "|" + e.transactionId.toUtf8() + "|" +
                                 sequence.toUtf8();
        // The event date appears twice, once for EntryDate and once for EventDate.
        const std::string values[] = {key, e.eventDate.toUtf8(), e.eventDate.toUtf8(), e.eventTime.toUtf8(),
                                      e.transactionId.toUtf8(), sequence.toUtf8(), journalKey};
        // SQLite numbers parameters from 1. It must copy the texts, since values is gone by the
        // time the statement is stepped.
        for (int i = 0; i < 7; ++i) sqlite3_bind_text(s, i + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
    };
    auto text = [](sqlite3_stmt* s, int at, const qelString& v) {
        sqlite3_bind_text(s, at, v.toUtf8().c_str(), -1, SQLITE_TRANSIENT);
    };
    auto step = [&](sqlite3_stmt* s) {
        // After the first failure no further statement is stepped, and the loops stop at their
        // next check.
        ok = ok && sqlite3_step(s) == SQLITE_DONE;
        added += sqlite3_changes(db);
    };
    for (const auto& [e, l] : j.fuelLines) {
        if (!ok) break;
        event(fuel, e, l.lineSequence);
        text(fuel, 8, l.fuelPositionId);
        sqlite3_bind_text(fuel, 9, grade.c_str(), -1, SQLITE_TRANSIENT);
        // The order follows the column list: Amount is parameter 10 and Gallons is 11.
        sqlite3_bind_double(fuel, 10, l.amount);
        sqlite3_bind_double(fuel, 11, l.volume);
        step(fuel);
    }
    for (const auto& [e, l] : j.itemLines) {
        if (!ok) break;
        event(item, e, l.lineSequence);
        text(item, 8, e.cashierId);
        text(item, 9, e.registerId);
        text(item, 10, l.posCode);
        text(item, 11, l.description);
        double numbers[] = {l.regularSellPrice, l.actualSalesPrice, l.sellingUnits, l.salesAmount, l.adjustmentAmount};
        // Fills parameters 12 to 16, from RegularPrice to AdjustmentAmount, so the order in
        // numbers must match the column list.
        for (int i = 0; i < 5; ++i) sqlite3_bind_double(item, 12 + i, numbers[i]);
        text(item, 17, l.posCodeFormat);
        step(item);
    }
    for (const auto& [e, l] : j.tenderLines) {
        if (!ok) break;
        event(tender, e, l.lineSequence);
        text(tender, 8, e.cashierId);
        text(tender, 9, e.registerId);
        text(tender, 10, l.tenderCode);
        sqlite3_bind_double(tender, 11, l.tenderAmount);
        step(tender);
    }
    for (const auto& [e, l] : j.taxLines) {
        if (!ok) break;
        event(tax, e, l.lineSequence);
        text(tax, 8, e.cashierId);
        text(tax, 9, e.registerId);
        text(tax, 10, l.taxLevelId);
        sqlite3_bind_double(tax, 11, l.taxableSalesAmount);
        sqlite3_bind_double(tax, 12, l.taxCollectedAmount);
        step(tax);
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Finalizing a null statement does nothing, so this also serves the case where one did not
    // compile.
    for (sqlite3_stmt* s : {fuel, item, tender, tax}) sqlite3_finalize(s);
    return ok ? added : -1;
}

void BM_NaxmlImport10MB(benchmark::State& state) {
    // Lives across repetitions, so that each gets new database files: ours-0.db and plain-0.db,
    // then ours-1.db and plain-1.db. A reused file would already hold the rows, and the import
    // would store none.
    static int run = 0;
    std::string path = folder() + "/journal.xml";
    size_t fileBytes = writeJournal(path);
    double ours = 0, plain = 0, again = 0, peakRatio = 0, parse = 0;
    int n = 0;
    for (auto _ : state) {
        int records = 0, added = 0, stored = 0;
        qelString message;
        {
            // Built before the clock starts, so creating the tables is not measured. The block
            // ends before the plain side opens its own Store.
            Store s("ours-" + std::to_string(run) + ".db");
            if (!s.built) return state.SkipWithError("the tables were not built");
            GasStationPollingSettings settings;
            NaxmlImport import(settings);
            size_t before = heapNow;
            // The peak restarts from the present level, so that the difference below holds only
            // what the import added, not the memory of earlier steps.
            heapPeak = before;
            auto t = std::chrono::steady_clock::now();
            bool ok = import.importFile(path, records, message);
            ours += microsSince(t);
            peakRatio += static_cast<double>(heapPeak - before) / static_cast<double>(fileBytes);
            // Timings count only if each line of the journal became a record.
            if (!ok || records != kLines) return state.SkipWithError("the import went wrong");
            t = std::chrono::steady_clock::now();
            // Imports the same file into the same database: the lines are already there, so not
            // one may be stored again. Its time shows what recognizing them costs.
            ok = import.importFile(path, stored, message);
            again += microsSince(t);
            if (!ok || stored != 0) return state.SkipWithError("the second import stored lines");
        }
        {
            Store s("plain-" + std::to_string(run++) + ".db");
            Collected journal;
            NaxmlReadSummary summary;
            auto t = std::chrono::steady_clock::now();
            if (!parseNaxmlJournal(qelString::fromUtf8(path), journal, summary, message))
                return state.SkipWithError("the file was not read");
            // Parsing is kept out of the plain time. The import's time covers reading and storing,
            // while the plain side is charged for the inserts alone.
            parse += microsSince(t);
            t = std::chrono::steady_clock::now();
            added = plainInsert(s.raw(), journal, s.gradeKey);
            plain += microsSince(t);
            if (added != kLines) return state.SkipWithError("the plain insert went wrong");
        }
        ++n;
    }
    state.counters["file_mb"] = static_cast<double>(fileBytes) / (1 << 20);
    // Microseconds per pass turned into seconds: 3,000,000 over one pass gives 3.
    state.counters["import_s"] = ours / n / 1e6;
    state.counters["import_s_goal"] = 5;
    state.counters["again_s"] = again / n / 1e6;
    state.counters["plain_insert_s"] = plain / n / 1e6;
    // The share of the reading of the file in the import.
    state.counters["parse_s"] = parse / n / 1e6;
    // Both sums cover the same passes, so n cancels out.
    state.counters["ratio"] = ours / plain;
    state.counters["ratio_goal"] = 2;
    state.counters["heap_peak_per_file_byte"] = peakRatio / n;
    state.counters["heap_peak_goal"] = 4;
}

}  // namespace

// One import per repetition is long enough to time; the second repetition shows how far the
// figures spread.
BENCHMARK(BM_NaxmlImport10MB)->Iterations(1)->Repetitions(2)->Unit(benchmark::kSecond);
