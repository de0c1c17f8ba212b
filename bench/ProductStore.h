#pragma once
// The stock of a hardware and household store of 1,000,000 products in the
// program's own SQLite schema, for the benchmarks that look products up.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/shell/SchemaBuild.h"
#include "bench/BenchFolder.h"
#include "db/qelDatabase.h"
#include "db/qelRowKey.h"
#include "foundation/qelApplication.h"
#include "records/Category.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelProgramImages.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/widgets/qelWidgetServices.h"

namespace benchstore {

constexpr int kProductCount = 1000000;

// The stock of a hardware and household store: departments with their SKU
// prefixes, makers with their part number prefixes, and the words of names.
struct StoreDepartment {
    const char* name;
    const char* skuPrefix;
};
const StoreDepartment kDepartments[] = {{"Hardware", "HW"}, {"Kitchen", "KT"}, {"Electrical", "EL"},
                                   {"Plumbing", "PL"}, {"Garden", "GD"},  {"Paint", "PT"}};
const char* const kMakers[] = {"Acme", "Norden", "Kestrel", "Summit", "Harbor",
                               "Vela", "Orion",  "Birch",   "Falcon", "Granite"};
const char* const kMakerCodes[] = {"ACM", "NRD", "KST", "SMT", "HBR", "VLA", "ORN", "BRC", "FLC", "GRN"};
const char* const kKinds[] = {"Steel",   "Brass", "Oak",     "Blue",   "Red",       "Compact",
                              "Heavy Duty", "Cordless", "Classic", "Deluxe", "Stainless", "Yellow"};
const char* const kThings[] = {"Widget", "Washer", "Hinge",  "Bracket",      "Lamp",        "Kettle",     "Wrench",
                               "Drill",  "Cable",  "Hose",   "Valve",        "Gasket",      "Window Latch", "Shelf",
                               "Towel Rail", "Hammer", "Screwdriver", "Padlock", "Paint Roller", "Extension Lead"};
const char* const kSizes[] = {"6 mm", "10 mm", "1/2 in", "3/4 in", "Small", "Medium",
                              "Large", "500 ml", "1 l",   "2 m",    "5 m",   "Pack of 10"};

template <class T, std::size_t N>
const T& pick(const T (&list)[N], std::mt19937& random) {
    return list[random() % N];
}

// The departments as the program's own categories, with the internal
// "System" category the pickers leave out; answers the departments' keys.
inline std::vector<std::string> saveCategories(bool& saved) {
    std::vector<std::string> keys;
    saved = true;
    auto add = [&](const char* name) {
        Category category;
        category.Name = qelString::fromUtf8(name);
        category.CategoryType = u"STOCK";
        qelString message;
        saved = category.save(message) && saved;
        return category.getUid().toUtf8();
    };
    for (const StoreDepartment& d : kDepartments) keys.push_back(add(d.name));
    add("System");
    return keys;
}

inline void bindText(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// One product of the store: a name of maker, kind, thing and size, a SKU of
// its department's prefix and its number, the maker's part number; one in a
// hundred is inactive, one a service and one a rental.
struct StoreProduct {
    std::string name;
    std::string sku;
    std::string makerSku;
    std::size_t department = 0;
    unsigned roll = 0;
    double price = 0;
    double stock = 0;
};

inline StoreProduct makeProduct(int number, std::mt19937& random) {
    StoreProduct p;
    p.department = random() % std::size(kDepartments);
    const std::size_t maker = random() % std::size(kMakers);
    p.name = std::string(kMakers[maker]) + " " + pick(kKinds, random) + " " + pick(kThings, random) + " " +
             pick(kSizes, random);
    char code[32];
    std::snprintf(code, sizeof code, "%s-%06d", kDepartments[p.department].skuPrefix, number);
    p.sku = code;
    std::snprintf(code, sizeof code, "%s-%05u", kMakerCodes[maker], static_cast<unsigned>(random() % 100000));
    p.makerSku = code;
    p.roll = random() % 100;
    p.price = static_cast<double>(50 + random() % 50000) / 100.0;
    p.stock = static_cast<double>(random() % 200);
    return p;
}

// The stamps and keys every row of the program carries.
struct RowStamps {
    qelString date, time;
    std::string location;
};

const char* const kInsertProduct =
    "INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
    "CreatedDate, Sku, Name, ManufacturerSku, CategoryID, Price, ProductCost, CurrentInventory, "
    "IsServiceProduct, IsRentalProduct, IsSerialized) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N')";

inline bool insertProduct(sqlite3_stmt* insert, const StoreProduct& p, int64_t counter, const RowStamps& stamps,
                   const std::vector<std::string>& categories) {
    const std::string day = stamps.date.toUtf8(), time = stamps.time.toUtf8();
    sqlite3_reset(insert);
    bindText(insert, 1, qelRowKey::make(stamps.date, stamps.time, counter).toUtf8());
    bindText(insert, 2, day);
    bindText(insert, 3, time);
    bindText(insert, 4, day + time);
    bindText(insert, 5, stamps.location);
    bindText(insert, 6, p.roll == 0 ? "N" : "Y");
    bindText(insert, 7, day);
    bindText(insert, 8, p.sku);
    bindText(insert, 9, p.name);
    bindText(insert, 10, p.makerSku);
    bindText(insert, 11, categories[p.department]);
    sqlite3_bind_double(insert, 12, p.price);
    sqlite3_bind_double(insert, 13, p.price * 0.6);
    sqlite3_bind_double(insert, 14, p.stock);
    bindText(insert, 15, p.roll == 1 ? "Y" : "N");
    bindText(insert, 16, p.roll == 2 ? "Y" : "N");
    return sqlite3_step(insert) == SQLITE_DONE;
}

// The products in one transaction through one prepared INSERT.
inline bool fillProducts(const std::string& path, const std::string& location, const std::vector<std::string>& categories) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, kInsertProduct, -1, &insert, nullptr);
    RowStamps stamps;
    qelRowKey::now(stamps.date, stamps.time);
    stamps.location = location;
    std::mt19937 random(15);
    bool ok = insert != nullptr;
    for (int i = 0; ok && i < kProductCount; ++i) ok = insertProduct(insert, makeProduct(i + 1, random), i, stamps, categories);
    sqlite3_finalize(insert);
    ok = sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    sqlite3_close(db);
    return ok;
}

// The application's folders in a benchmark folder of their own and a SQLite
// database there with the program's schema, as the application's database;
// built tells whether the schema stands.
struct BenchDatabase {
    BenchDatabase(const char* folderPrefix, const char* fileName) : folder(folderPrefix), file(fileName) {
        getApplication().setFolders(qelString::fromUtf8(folder.path), qelString::fromUtf8(folder.file("images")),
                                    qelString::fromUtf8(folder.file("QoRental.ini")));
        installProgramImages(qelString::fromUtf8(folder.file("images")));
        db.SetDatabaseType(IDatabase::KindSQLite);
        if (!db.Connect(qelString::fromUtf8(path()), qelString(), qelString(), 0, qelString(), qelString(), 0)) return;
        getApplication().useDatabase(&db);
        qelRecordStore::useDatabase(&db);
        qelString error;
        built = buildSchema(db, error);
    }
    ~BenchDatabase() {
        qelRecordStore::useDatabase(nullptr);
        getApplication().useDatabase(nullptr);
        db.Close();
        getApplication().setFolders(qelString(), qelString(), qelString());
    }
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;
    std::string path() const { return folder.file(file); }

    BenchFolder folder;
    std::string file;
    qelDatabase db;
    bool built = false;
};

// The application's database of 1,000,000 products.
struct ProductStore : BenchDatabase {
    ProductStore() : BenchDatabase("qelproductstore", "products.db") {
        bool saved = built;
        const std::vector<std::string> categories = saveCategories(saved);
        ready = saved && fillProducts(path(), db.GetLocationId().toUtf8(), categories);
    }
    bool ready = false;
};

// The store filled and a display to show screens on, the widgets' services
// installed; false after telling the benchmark why not.
inline bool readyToRun(benchmark::State& state, const ProductStore& store) {
    if (!store.ready) {
        state.SkipWithError("the products could not be stored");
        return false;
    }
    if (!Win32Dispatcher::get().initialize()) {
        state.SkipWithError("no display could be opened");
        return false;
    }
    installWidgetServices();
    return true;
}

}  // namespace benchstore
