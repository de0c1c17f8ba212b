// Speed of the shell on SQLite:
// - the schema build of a new database against replaying the same statements
//   (the catalogue's own CREATE texts and the floor plan's 100 rows) through
//   plain sqlite3 in one transaction, with the disk flushes of each;
// - a login at the default password cost (the check, the current user and
//   the rights) against libsodium's own verify of the same hash;
// - the program's start on an existing database, from the process start to
//   its first presented frame (the Login card), against a plain SDL2 program
//   that presents one cleared window of the same size;
// - each keystroke in the product picker over 1,000,000 products, until the
//   grid holds its new page, against plain sqlite3 running the same count and
//   page statements, prepared once.
//
// Both sides run in turn in the same loop; the figures and their ratio are
// reported as counters.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/BenchTiming.h"
#include "bench/ProductStore.h"
#include "bench/SyncCount.h"
#include "app/shell/App_Startup.h"
#include "app/shell/DatabaseVersion.h"
#include "app/shell/LoginCheck.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/SchemaBuild.h"
#include "db/qelDatabase.h"
#include "db/qelRowKey.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "records/Category.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/qelSecuritySettings.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelProgramImages.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/widgets/qelWidgetServices.h"

extern char** environ;

namespace {

double elapsedMillis(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The benchmark's own folder.
struct Folder : BenchFolder {
    Folder() : BenchFolder("qelshellbench") {}
};

bool openSqlite(qelDatabase& db, const std::string& path) {
    db.SetDatabaseType(IDatabase::KindSQLite);
    return db.Connect(qelString::fromUtf8(path), qelString(), qelString(), 0, qelString(), qelString(), 0);
}

// The CREATE statements of a built database, tables first; the tables a
// virtual table keeps for itself come with its own statement.
std::vector<std::string> catalogueStatements(const std::string& path) {
    std::vector<std::string> sql;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                       "AND name NOT IN (SELECT name FROM pragma_table_list WHERE type = 'shadow') "
                       "ORDER BY type = 'index', rowid",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) sql.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return sql;
}

// The plain side: the same statements and the 100 floor plan rows in one transaction.
// False when a statement failed.
bool replaySchema(const std::string& path, const std::vector<std::string>& statements) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    bool ok = sqlite3_exec(db, "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const std::string& s : statements) ok = sqlite3_exec(db, s.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO FloorLayoutItem (qeluid, Name, ActionName, StartRow, StartColumn) "
                           "VALUES (?, ?, ?, ?, ?)", -1, &insert, nullptr);
    for (int i = 0; i < 100; ++i) {
        const std::string name = std::to_string(i + 1);
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, ("k" + name).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 4, i / 10);
        sqlite3_bind_int(insert, 5, i % 10);
        ok = sqlite3_step(insert) == SQLITE_DONE && ok;
    }
    sqlite3_finalize(insert);
    ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    sqlite3_close(db);
    return ok;
}

void BM_SchemaBuildOfANewDatabase(benchmark::State& state) {
    Folder folder;
    getApplication().setFolders(qelString::fromUtf8(folder.path), qelString(), qelString());
    std::vector<std::string> statements;
    {
        qelDatabase first;
        openSqlite(first, folder.file("template.db"));
        qelRecordStore::useDatabase(&first);
        qelString error;
        buildSchema(first, error);
        qelRecordStore::useDatabase(nullptr);
        first.Close();
        statements = catalogueStatements(folder.file("template.db"));
    }
    double ours = 0, plain = 0, low = 0, high = 0;
    long oursFlushes = 0, plainFlushes = 0;
    int n = 0;
    SyncCount syncs;
    for (auto _ : state) {
        const std::string stamp = std::to_string(n);
        double oursMs = 0, plainMs = 0;
        inTurn(n++, [&] {
            syncs.reset();
            auto start = std::chrono::steady_clock::now();
            {
                qelDatabase db;
                openSqlite(db, folder.file("ours" + stamp + ".db"));
                qelRecordStore::useDatabase(&db);
                qelString error;
                if (!buildSchema(db, error)) state.SkipWithError("the schema build failed");
                qelRecordStore::useDatabase(nullptr);
                db.Close();
            }
            oursMs = elapsedMillis(start);
            oursFlushes = syncs.flushes();
        }, [&] {
            syncs.reset();
            auto start = std::chrono::steady_clock::now();
            const bool replayed = replaySchema(folder.file("plain" + stamp + ".db"), statements);
            plainMs = elapsedMillis(start);
            plainFlushes = syncs.flushes();
            if (!replayed) state.SkipWithError("the plain side failed");
        });
        ours += oursMs;
        plain += plainMs;
        const double ratio = oursMs / plainMs;
        low = n == 1 ? ratio : std::min(low, ratio);
        high = std::max(high, ratio);
    }
    state.counters["ours_ms"] = ours / n;
    state.counters["plain_ms"] = plain / n;
    state.counters["ratio"] = ours / plain;
    state.counters["ratio_lowest"] = low;
    state.counters["ratio_highest"] = high;
    state.counters["ours_flushes"] = static_cast<double>(oursFlushes);
    state.counters["plain_flushes"] = static_cast<double>(plainFlushes);
    state.counters["goal_ratio"] = 1.1;
    getApplication().setFolders(qelString(), qelString(), qelString());
}
BENCHMARK(BM_SchemaBuildOfANewDatabase)->Iterations(10)->Unit(benchmark::kMillisecond);

// The employee whose logins the benchmarks time.
Employee benchClerk() {
    Employee clerk;
    clerk.FirstName = u"Pat";
    clerk.LastName = u"Clerk";
    clerk.UserName = u"clerk";
    clerk.Password = u"Pa55word";
    clerk.LocationNumber = u"1";
    return clerk;
}

void BM_LoginAtTheDefaultCost(benchmark::State& state) {
    Folder folder;
    getApplication().setFolders(qelString::fromUtf8(folder.path), qelString(), qelString());
    qelDatabase db;
    openSqlite(db, folder.file("login.db"));
    getApplication().useDatabase(&db);
    qelRecordStore::useDatabase(&db);
    qelString error;
    buildSchema(db, error);
    Employee clerk = benchClerk();
    if (!clerk.save(error)) state.SkipWithError("no employee");
    std::string hash;
    {
        char out[crypto_pwhash_STRBYTES] = {};
        if (crypto_pwhash_str(out, "pa55word", 8, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
            state.SkipWithError("libsodium could not hash");
        hash = out;
    }
    double ours = 0, plain = 0;
    int n = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bool mustChange = false;
        if (!checkLogin(nullptr, u"clerk", u"Pa55word", mustChange)) state.SkipWithError("the login failed");
        CurrentUserRights::get();
        ours += elapsedMillis(start);
        start = std::chrono::steady_clock::now();
        if (crypto_pwhash_str_verify(hash.c_str(), "pa55word", 8) != 0) state.SkipWithError("libsodium refused");
        plain += elapsedMillis(start);
        ++n;
    }
    state.counters["ours_ms"] = ours / n;
    state.counters["plain_ms"] = plain / n;
    state.counters["ratio"] = ours / plain;
    qelRecordStore::useDatabase(nullptr);
    getApplication().useDatabase(nullptr);
    db.Close();
    getApplication().setFolders(qelString(), qelString(), qelString());
}
BENCHMARK(BM_LoginAtTheDefaultCost)->Iterations(5)->Unit(benchmark::kMillisecond);

// A user name that matches nobody against a known user with a wrong password,
// each time right after the cost changed (the decoy hash is made anew then):
// the ratio stays near 1, so the time does not tell whether a user exists.
void BM_UnknownUserAgainstAKnownOne(benchmark::State& state) {
    Folder folder;
    getApplication().setFolders(qelString::fromUtf8(folder.path), qelString(), qelString());
    qelDatabase db;
    openSqlite(db, folder.file("login.db"));
    qelRecordStore::useDatabase(&db);
    qelString error;
    buildSchema(db, error);
    Employee clerk = benchClerk();
    double unknown = 0, known = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        qelSecuritySettings::setHashCost(crypto_pwhash_OPSLIMIT_INTERACTIVE + n % 2, crypto_pwhash_MEMLIMIT_INTERACTIVE);
        clerk.Password = u"Pa55word";
        if (!clerk.save(error)) state.SkipWithError("no employee");
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        if (Employee::verifyPassword(u"nobody", u"Pa55word")) state.SkipWithError("a stranger got in");
        unknown += elapsedMillis(start);
        start = std::chrono::steady_clock::now();
        if (Employee::verifyPassword(u"clerk", u"wrong")) state.SkipWithError("a wrong password got in");
        known += elapsedMillis(start);
        ++n;
    }
    state.counters["unknown_ms"] = unknown / n;
    state.counters["known_ms"] = known / n;
    state.counters["ratio"] = unknown / known;
    qelSecuritySettings::reset();
    qelRecordStore::useDatabase(nullptr);
    db.Close();
    getApplication().setFolders(qelString(), qelString(), qelString());
}
BENCHMARK(BM_UnknownUserAgainstAKnownOne)->Iterations(4)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- start-up

qelString text(const std::string& utf8) { return qelString::fromUtf8(utf8); }

// The application folder of a program that ran before: the schema of this
// version built into its SQLite database. The settings file is the one the
// program writes on its first start.
bool prepareExistingDatabase(const Folder& folder) {
    configureEdition();
    const std::string edition = App_Software::getInstance().getEditionName().toUtf8();
    getApplication().setFolders(text(folder.path), text(folder.file("images")), text(folder.file(edition + ".ini")));
    bool built = false;
    {
        qelDatabase db;
        built = openSqlite(db, folder.file(edition + ".db"));
        qelRecordStore::useDatabase(&db);
        qelString error;
        built = built && buildSchema(db, error) && writeDatabaseVersion(db, kProgramVersion);
        qelRecordStore::useDatabase(nullptr);
        db.Close();
    }
    getApplication().setFolders(qelString(), qelString(), qelString());
    return built;
}

// The environment of a started program: this one's, headless, with the
// application folder given. SDL's offscreen driver then saves every frame
// presented as SDL_window<id>-<n>.bmp in the working folder.
std::vector<std::string> childEnvironment(const std::string& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.starts_with("SDL_VIDEODRIVER=") || v.starts_with("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES=") ||
            v.starts_with("QOPOS_HOME="))
            continue;
        env.emplace_back(v);
    }
    env.emplace_back("SDL_VIDEODRIVER=offscreen");
    env.emplace_back("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES=1");
    env.emplace_back("QOPOS_HOME=" + home);
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

bool isFrameFile(std::string_view name) { return name.starts_with("SDL_window") && name.ends_with(".bmp"); }

// The size in a saved frame's header.
void readFrameSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[26] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto int32 = [&](int at) {
        return static_cast<int>(static_cast<std::uint32_t>(header[at]) | (static_cast<std::uint32_t>(header[at + 1]) << 8) |
                                (static_cast<std::uint32_t>(header[at + 2]) << 16) |
                                (static_cast<std::uint32_t>(header[at + 3]) << 24));
    };
    width = int32(18);
    height = std::abs(int32(22));
}

struct FirstFrame {
    double millis = -1;  // from just before the spawn to the first frame's file
    int width = 0;
    int height = 0;
};

// Waits for the events of the watch; false when the deadline passed or the
// child ended.
bool awaitEvents(int watch, pid_t child, std::chrono::steady_clock::time_point deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{watch, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) return true;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return false;
    }
    return false;
}

// Starts the program with its working folder; 0 when it could not be started.
pid_t spawnIn(const std::string& folder, std::vector<std::string> argv, std::vector<std::string> env) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> args = pointers(argv);
    std::vector<char*> envp = pointers(env);
    pid_t child = 0;
    if (posix_spawn(&child, args[0], &actions, nullptr, args.data(), envp.data()) != 0) child = 0;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Reads the watch until the first frame file is complete; its creation, the
// moment the frame was presented, gives the time since start.
bool awaitFirstFrame(int watch, pid_t child, std::chrono::steady_clock::time_point start, FirstFrame& result,
                     std::string& frame) {
    const auto deadline = start + std::chrono::seconds(10);
    alignas(inotify_event) char buffer[4096];
    while (awaitEvents(watch, child, deadline)) {
        const ssize_t got = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const std::string_view name = event->len ? std::string_view(event->name) : std::string_view();
            if ((event->mask & IN_CREATE) && frame.empty() && isFrameFile(name)) {
                result.millis = elapsedMillis(start);
                frame = name;
            }
            if ((event->mask & IN_CLOSE_WRITE) && !frame.empty() && name == frame) return true;
        }
    }
    return false;
}

// Asks the program to end as a service manager would, then waits for it;
// one that does not end within five seconds is killed.
void endChild(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    for (int i = 0; i < 500; ++i) {
        if (waitpid(child, &status, WNOHANG) == child) return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
}

void removeFrameFiles(const std::string& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (isFrameFile(entry.path().filename().string())) std::filesystem::remove(entry.path(), ignored);
}

// Starts the program in the folder and times it to its first presented
// frame; the program is ended once the frame file is complete.
FirstFrame timeFirstFrame(const std::vector<std::string>& argv, const std::string& folder,
                          const std::vector<std::string>& env) {
    FirstFrame result;
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0) return result;
    std::string frame;
    bool complete = false;
    if (inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_CLOSE_WRITE) >= 0) {
        const auto start = std::chrono::steady_clock::now();
        if (const pid_t child = spawnIn(folder, argv, env)) {
            complete = awaitFirstFrame(watch, child, start, result, frame);
            endChild(child);
        }
    }
    close(watch);
    if (complete) readFrameSize(folder + "/" + frame, result.width, result.height);
    else result.millis = -1;
    removeFrameFiles(folder);
    return result;
}

void BM_StartToTheDrawnLoginCard(benchmark::State& state) {
    Folder folder;
    if (!prepareExistingDatabase(folder)) {
        state.SkipWithError("the existing database could not be prepared");
        return;
    }
    const std::vector<std::string> env = childEnvironment(folder.path);
    const std::vector<std::string> program{QEL_PROGRAM_PATH};
    // The first start writes the default settings file and the pictures; it is not timed.
    const FirstFrame first = timeFirstFrame(program, folder.path, env);
    if (first.millis < 0) {
        state.SkipWithError("the program presented no frame");
        return;
    }
    const std::vector<std::string> plainWindow{QEL_PLAIN_WINDOW_PATH, std::to_string(first.width),
                                               std::to_string(first.height)};
    timeFirstFrame(plainWindow, folder.path, env);
    double ours = 0, plain = 0, slowest = 0;
    int n = 0;
    for (auto _ : state) {
        const FirstFrame measured = timeFirstFrame(program, folder.path, env);
        const FirstFrame baseline = timeFirstFrame(plainWindow, folder.path, env);
        if (measured.millis < 0 || baseline.millis < 0) {
            state.SkipWithError("a start presented no frame");
            break;
        }
        ours += measured.millis;
        plain += baseline.millis;
        slowest = std::max(slowest, measured.millis);
        ++n;
    }
    if (n == 0) return;
    state.counters["ours_ms"] = ours / n;
    state.counters["slowest_ms"] = slowest;
    state.counters["plain_ms"] = plain / n;
    state.counters["ratio"] = ours / plain;
    state.counters["target_ms"] = 300;
    state.counters["goal_ratio"] = 4;
    state.SetLabel(std::to_string(first.width) + "x" + std::to_string(first.height) +
                   (ours / n < 300 ? ", under the 300 ms target" : ", over the 300 ms target"));
}
BENCHMARK(BM_StartToTheDrawnLoginCard)->Iterations(10)->Unit(benchmark::kMillisecond);


// ---------------------------------------------------------------- product search

using benchstore::ProductStore;


// The plain side: the count and page statements the dialog ran, prepared
// once on a connection of the same settings; each answer binds the same
// values, counts and reads every column of the page's rows.
class PlainSearch {
public:
    PlainSearch(const std::string& path, const std::string& countSql, const std::string& pageSql) {
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(db, "PRAGMA cache_size = -16384; PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, countSql.c_str(), -1, &count, nullptr);
        sqlite3_prepare_v2(db, pageSql.c_str(), -1, &page, nullptr);
    }
    ~PlainSearch() {
        sqlite3_finalize(count);
        sqlite3_finalize(page);
        sqlite3_close(db);
    }
    bool ready() const { return count && page; }
    // The number of matching rows (the count bound to its own values: it may
    // be written for another plan than the page); rows receives the page's
    // row count, and the two statements' times are added up.
    int64_t answer(const qelSqlParams& countParams, const qelSqlParams& params, int& rows) {
        auto start = std::chrono::steady_clock::now();
        bind(count, countParams);
        const int64_t matching = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
        sqlite3_reset(count);
        countMillis += elapsedMillis(start);
        start = std::chrono::steady_clock::now();
        bind(page, params);
        rows = 0;
        const int columns = sqlite3_column_count(page);
        std::size_t bytes = 0;
        while (sqlite3_step(page) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                sqlite3_column_text(page, c);
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(page, c));
            }
            ++rows;
        }
        benchmark::DoNotOptimize(bytes);
        sqlite3_reset(page);
        pageMillis += elapsedMillis(start);
        return matching;
    }

    double countMillis = 0;
    double pageMillis = 0;

private:
    static void bind(sqlite3_stmt* statement, const qelSqlParams& params) {
        for (std::size_t i = 0; i < params.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            const qelSqlValue& v = params[i];
            switch (v.kind()) {
                case qelSqlValue::Text:
                    sqlite3_bind_text16(statement, at, v.text().data(), static_cast<int>(v.text().size() * 2),
                                        SQLITE_STATIC);
                    break;
                case qelSqlValue::Real: sqlite3_bind_double(statement, at, v.realValue()); break;
                case qelSqlValue::Integer: sqlite3_bind_int64(statement, at, v.integerValue()); break;
                case qelSqlValue::Null: sqlite3_bind_null(statement, at); break;
            }
        }
    }

    sqlite3* db = nullptr;
    sqlite3_stmt* count = nullptr;
    sqlite3_stmt* page = nullptr;
};

int recordStatement(unsigned type, void* context, void*, void* sql) {
    if (type == SQLITE_TRACE_STMT) static_cast<std::vector<std::string>*>(context)->emplace_back(static_cast<const char*>(sql));
    return 0;
}

qelIncrementalSearchDialog* openSearchDialog() {
    const std::vector<Win32Window*> windows = Win32Dispatcher::get().getWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* dialog = dynamic_cast<qelIncrementalSearchDialog*>((*it)->getUserData())) return dialog;
    return nullptr;
}

// One keystroke through the window's entry point and the work it leaves
// queued (the screens flushed).
void typeKey(qelIncrementalSearchDialog& dialog, char16_t ch) {
    Win32Dispatcher& dispatcher = Win32Dispatcher::get();
    dispatcher.deliver(dialog.getPeer(), Win32Message::character(ch));
    dispatcher.pumpPending();
}

// What a cashier types: part of a name, then a SKU prefix.
const std::u16string kTypedWords[] = {u"widg", u"HW-104"};

struct SearchFigures {
    double ours = 0;
    double plain = 0;
    double slowest = 0;
    double slowestIndexed = 0;
    int keys = 0;
};

// The count and page statements of the product table among those run.
bool searchStatements(const std::vector<std::string>& statements, std::string& countSql, std::string& pageSql) {
    countSql.clear();
    pageSql.clear();
    for (const std::string& sql : statements) {
        if (sql.find("FROM Product") == std::string::npos && sql.find("FROM \"Product\"") == std::string::npos) continue;
        (sql.starts_with("SELECT count(*)") ? countSql : pageSql) = sql;
    }
    return !countSql.empty() && !pageSql.empty();
}

// The plain sides by the statements they run: a search through the index
// runs other statements than one by LIKE alone.
struct PlainSides {
    explicit PlainSides(std::string file) : path(std::move(file)) {}
    PlainSearch* forStatements(const std::vector<std::string>& statements) {
        std::string countSql, pageSql;
        if (!searchStatements(statements, countSql, pageSql)) return nullptr;
        std::unique_ptr<PlainSearch>& side = sides[countSql + "\n" + pageSql];
        if (!side) side = std::make_unique<PlainSearch>(path, countSql, pageSql);
        return side->ready() ? side.get() : nullptr;
    }
    double countMillis() const {
        double sum = 0;
        for (const auto& [sql, side] : sides) sum += side->countMillis;
        return sum;
    }
    double pageMillis() const {
        double sum = 0;
        for (const auto& [sql, side] : sides) sum += side->pageMillis;
        return sum;
    }
    std::string path;
    std::map<std::string, std::unique_ptr<PlainSearch>> sides;
};

// Types the words into the dialog, each keystroke followed by the plain
// side's answer for the same statements and values; both must agree on the
// count. The statements a key runs are seen by tracing the connection.
void typeWords(benchmark::State& state, qelIncrementalSearchDialog& dialog, sqlite3* handle, PlainSides& sides,
               SearchFigures& f) {
    for (const std::u16string& word : kTypedWords) {
        dialog.searchText.setText(qelString());
        for (std::size_t typed = 1; typed <= word.size(); ++typed) {
            const char16_t ch = word[typed - 1];
            std::vector<std::string> statements;
            sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, recordStatement, &statements);
            auto start = std::chrono::steady_clock::now();
            typeKey(dialog, ch);
            const double took = elapsedMillis(start);
            sqlite3_trace_v2(handle, 0, nullptr, nullptr);
            PlainSearch* plain = sides.forStatements(statements);
            if (!plain) {
                state.SkipWithError("the dialog's statements were not seen");
                return;
            }
            int rows = 0;
            start = std::chrono::steady_clock::now();
            const int64_t matching = plain->answer(dialog.getLastCountParams(), dialog.getLastParams(), rows);
            f.plain += elapsedMillis(start);
            f.ours += took;
            // Each text's time and count, once.
            if (f.keys < static_cast<int>(kTypedWords[0].size() + kTypedWords[1].size()))
                std::fprintf(stderr, "  %s: %.1f ms, %s\n", dialog.searchText.getText().toUtf8().c_str(), took,
                             dialog.countLabel.getText().toUtf8().c_str());
            f.slowest = std::max(f.slowest, took);
            if (typed >= 3) f.slowestIndexed = std::max(f.slowestIndexed, took);
            ++f.keys;
            if (matching != dialog.grid.getRowCount() || rows != std::min<int64_t>(matching, IDatabase::PageSize))
                state.SkipWithError("the dialog and plain sqlite3 disagree");
        }
    }
}

void searchInDialog(benchmark::State& state, ProductStore& store) {
    qelIncrementalSearchDialog* dialog = openSearchDialog();
    if (!dialog) {
        state.SkipWithError("the product picker did not open");
        return;
    }
    sqlite3* handle = store.db.GetNativeConnection()->sqliteHandle;
    PlainSides sides(store.path());
    SearchFigures f;
    for (auto _ : state) typeWords(state, *dialog, handle, sides, f);
    if (f.keys > 0) {
        state.counters["ours_ms_per_key"] = f.ours / f.keys;
        state.counters["slowest_ms"] = f.slowest;
        state.counters["slowest_3_or_more_ms"] = f.slowestIndexed;
        state.counters["plain_ms_per_key"] = f.plain / f.keys;
        state.counters["plain_count_ms"] = sides.countMillis() / f.keys;
        state.counters["plain_page_ms"] = sides.pageMillis() / f.keys;
        state.counters["ratio"] = f.ours / f.plain;
        state.counters["goal_ms"] = 30;
        state.SetLabel(f.slowestIndexed < 30 ? "every key of 3 or more characters under the 30 ms goal"
                                             : "over the 30 ms goal");
    }
    dialog->cancelPressed();
}

void BM_ProductSearchPerKeystroke(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ProductStore store;
    if (!benchstore::readyToRun(state, store)) return;
    Win32Dispatcher& dispatcher = Win32Dispatcher::get();
    qelDialog owner;
    bool searched = false;
    dispatcher.postCall([&] {
        searched = true;
        searchInDialog(state, store);
    });
    RecordSelector selector;
    qelString key, shown;
    selector.selectProduct(&owner, key, shown, 0, 0);
    if (!searched) state.SkipWithError("the product picker did not run");
    // Nothing queued outlives this run.
    dispatcher.reset();
}
BENCHMARK(BM_ProductSearchPerKeystroke)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
