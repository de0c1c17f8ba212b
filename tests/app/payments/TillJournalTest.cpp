// The till's journal: what is put in it is read back after the file is
// opened again, a change leaves no file of a fresh till behind, and a
// journal that cannot be read whole is kept aside byte for byte and said.
// Tills in processes of their own: two writing at once lose nothing, one
// frozen while it holds the journal stops no other for long, and a write
// reaches the disk (the new file flushed before it is renamed, the folder
// after) without ever writing through a name that stood there.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>
#include <thread>

#include "records/TillJournal.h"
#include "tests/app/payments/GatewayTestServer.h"
#include "tests/app/payments/PaymentsTestSupport.h"

namespace {

using dbtest::ascii;
using dbtest::q;
using paymentstest::Folders;

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TillJournalTest : public ::testing::Test {
protected:
    std::filesystem::path journal() const { return std::filesystem::path(folders.file("TillJournal.txt")); }
    std::vector<std::filesystem::path> keptAside() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& e : std::filesystem::directory_iterator(folders.folder.path))
            if (e.path().filename().string().rfind("TillJournal.txt.unreadable-", 0) == 0) kept.push_back(e.path());
        return kept;
    }
    Folders folders;
};

TEST_F(TillJournalTest, EntriesAreKeptWholeAndAnEmptyJournalLeavesNoFile) {
    EXPECT_FALSE(std::filesystem::exists(journal())) << "a fresh till starts with none";
    EXPECT_TRUE(TillJournal::entries(u"given back").empty());
    EXPECT_FALSE(std::filesystem::exists(folders.file("TillJournal.txt.lock"))) << "a look makes no file";
    qelString message;
    const qelString odd = u"tab\there, line\nthere, back\\slash, \u00e9";
    ASSERT_TRUE(TillJournal::put(TillJournalEntry{u"given back", {u"K1", odd}}, message)) << ascii(message);
    ASSERT_TRUE(TillJournal::put(TillJournalEntry{u"given back", {u"K2"}}, message));
    ASSERT_TRUE(TillJournal::put(TillJournalEntry{u"card charge", {u"K1", u"x"}}, message));
    // Put again under its key: in place of the first.
    ASSERT_TRUE(TillJournal::put(TillJournalEntry{u"given back", {u"K1", odd + u"!"}}, message));
    EXPECT_EQ((std::filesystem::status(journal()).permissions() & std::filesystem::perms::all),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const std::vector<TillJournalEntry> given = TillJournal::entries(u"given back");
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0].fields, (std::vector<qelString>{u"K1", odd + u"!"}));
    EXPECT_EQ(given[1].fields, std::vector<qelString>{u"K2"});
    EXPECT_EQ(TillJournal::entries(u"card charge").size(), 1u);

    for (const char16_t* kind : {u"given back", u"card charge"})
        for (const qelString& key : {qelString(u"K1"), qelString(u"K2")})
            EXPECT_TRUE(TillJournal::take(kind, key, message));
    EXPECT_FALSE(std::filesystem::exists(journal()));
    EXPECT_EQ(ascii(TillJournal::takeProblems()), "");
}

TEST_F(TillJournalTest, AJournalThatCannotBeReadWholeIsKeptAsideAndSaid) {
    const std::string good = "QoPOS till journal 1\ngiven back\tK1\nend 1\n";
    const char* const broken[] = {
        "QoPOS till journal 1\ngiven back\tK1\n",           // cut short before its end
        "QoPOS till journal 1\ngiven back\tK1\nend 1",      // its last line cut
        "QoPOS till journal 1\ngiven back\tK1\nend 2\n",    // an entry missing
        "QoPOS till journal 1\ngiven back\tK\\q1\nend 1\n", // an escape it never writes
        "QoPOS till journal 1\ngiven back\nend 1\n",        // an entry without its key
        "QoPOS till journal 9\ngiven back\tK1\nend 1\n",    // another version
    };
    {
        std::ofstream(journal(), std::ios::binary) << good;
        EXPECT_EQ(TillJournal::entries(u"given back").size(), 1u);
        EXPECT_EQ(ascii(TillJournal::takeProblems()), "");
    }
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        for (const auto& old : keptAside()) std::filesystem::remove(old);
        std::ofstream(journal(), std::ios::binary | std::ios::trunc) << text;

        const std::string said = ascii(TillJournal::takeProblems());

        const std::vector<std::filesystem::path> kept = keptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(contents(kept[0]), text) << "kept as it was";
        EXPECT_NE(said.find("could not be read whole; it was kept as " + kept[0].string()), std::string::npos)
            << said;
        EXPECT_FALSE(std::filesystem::exists(journal()));
        EXPECT_TRUE(TillJournal::entries(u"given back").empty());
    }
}

// Each process puts its own 200 entries once both are told to go.
TEST_F(TillJournalTest, TwoTillsPuttingEntriesAtOnceLoseNone) {
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> tills;
    for (const char* name : {"A", "B"}) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            char c = 0;
            if (read(go[0], &c, 1) != 0) _exit(3);
            for (int i = 0; i < 200; ++i) {
                qelString message;
                if (!TillJournal::put(TillJournalEntry{u"given back", {q(name + std::to_string(i))}}, message))
                    _exit(1);
            }
            _exit(0);
        }
        tills.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    for (pid_t pid : tills) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a till's put failed";
    }
    EXPECT_EQ(TillJournal::entries(u"given back").size(), 400u);
}

// Another till stopped (SIGSTOP) while it holds the journal's lock: a put
// fails after a short wait, saying so, and works once that till is gone.
TEST_F(TillJournalTest, ATillFrozenWhileItHoldsTheJournalStopsNoOtherForLong) {
    qelString message;
    ASSERT_TRUE(TillJournal::put(TillJournalEntry{u"given back", {u"K1"}}, message)) << ascii(message);
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const std::string lockFile = journal().string() + ".lock";
    const pid_t frozen = fork();
    if (frozen == 0) {
        const int fd = ::open(lockFile.c_str(), O_RDWR);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || write(held[1], "x", 1) != 1) _exit(1);
        raise(SIGSTOP);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(held[0], &c, 1), 1);
    close(held[0]);
    close(held[1]);

    auto put = std::async(std::launch::async, [] {
        qelString said;
        const bool done = TillJournal::put(TillJournalEntry{u"given back", {u"K2"}}, said);
        return std::make_pair(done, ascii(said));
    });
    const bool returned = put.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    kill(frozen, SIGKILL);
    waitpid(frozen, nullptr, 0);
    ASSERT_TRUE(returned) << "the put waits on for the frozen till";
    const auto [done, said] = put.get();
    EXPECT_FALSE(done);
    EXPECT_EQ(said, "another till on this data folder holds the till's journal and has not let it go");
    EXPECT_EQ(TillJournal::entries(u"given back").size(), 1u) << "nothing written meanwhile";

    ASSERT_TRUE(TillJournal::put(TillJournalEntry{u"given back", {u"K2"}}, message)) << ascii(message);
    EXPECT_EQ(TillJournal::entries(u"given back").size(), 2u);
}

// A name standing where the journal writes its new file, linking to the
// database file: the database keeps every byte and the journal is written.
TEST_F(TillJournalTest, TheNewFileIsMadeNewNeverWrittenThroughANameStandingThere) {
    const std::string database = folders.file("test.db");
    ASSERT_TRUE(paymentstest::runQuietly({"sqlite3", database, "CREATE TABLE t(x); INSERT INTO t VALUES (1)"}));
    const std::string before = contents(database);
    ASSERT_GT(before.size(), 0u);
    const std::filesystem::path part = journal().string() + ".new";
    for (const bool hard : {true, false}) {
        SCOPED_TRACE(hard ? "a hard link" : "a symbolic link");
        std::filesystem::remove(part);
        if (hard) std::filesystem::create_hard_link(database, part);
        else std::filesystem::create_symlink(database, part);
        qelString message;

        EXPECT_TRUE(TillJournal::put(TillJournalEntry{u"given back", {hard ? u"K1" : u"K2"}}, message))
            << ascii(message);

        const std::string after = contents(database);
        EXPECT_TRUE(after == before) << "the database was written through the journal's name: " << before.size()
                                     << " bytes before, " << after.size() << " after";
        EXPECT_EQ(TillJournal::entries(u"given back").size(), hard ? 1u : 2u);
        EXPECT_FALSE(std::filesystem::exists(part));
    }
}

// The system calls of one put, traced in a process of its own: the new
// file is flushed before it is renamed over the journal, and the folder
// after the rename.
TEST_F(TillJournalTest, APutFlushesTheNewFileBeforeTheRenameAndTheFolderAfter) {
    if (!paymentstest::runQuietly({"strace", "-V"})) GTEST_SKIP() << "strace is not installed";
    const std::string log = folders.file("calls.txt");
    const pid_t till = fork();
    if (till == 0) {
        raise(SIGSTOP);
        qelString message;
        _exit(TillJournal::put(TillJournalEntry{u"given back", {u"K1"}}, message) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(till, &status, WUNTRACED), till);
    const std::string pid = std::to_string(till);
    pid_t tracer = fork();
    if (tracer == 0) {
        execlp("strace", "strace", "-qq", "-o", log.c_str(), "-e",
               "trace=openat,open,fsync,fdatasync,rename,renameat,renameat2", "-p", pid.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // Once strace holds it, the till goes on.
    bool traced = false;
    for (int i = 0; i < 500 && !traced; ++i) {
        std::ifstream state("/proc/" + pid + "/status");
        std::string line;
        while (std::getline(state, line))
            if (line.rfind("TracerPid:", 0) == 0) traced = std::stoi(line.substr(10)) != 0;
        if (!traced) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(till, SIGCONT);
    ASSERT_TRUE(traced) << "strace did not attach";
    ASSERT_EQ(waitpid(till, &status, 0), till);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    waitpid(tracer, nullptr, 0);

    // Each call in turn: which file descriptor a name was opened as, which
    // were flushed, when the rename came.
    std::ifstream in(log);
    std::string line;
    const std::regex opened(R"re(open(?:at)?\(.*"([^"]*)".*\)\s+= (\d+))re");
    const std::regex flushed(R"re(f(?:data)?sync\((\d+)\)\s+= 0)re");
    std::map<std::string, std::string> nameOf;
    std::vector<std::string> steps;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, opened)) {
            std::string name = m[1].str();
            while (name.size() > 1 && name.back() == '/') name.pop_back();
            nameOf[m[2]] = std::filesystem::path(name).filename().string();
        }
        else if (std::regex_search(line, m, flushed)) steps.push_back("flush " + nameOf[m[1]]);
        else if (line.find("rename") != std::string::npos && line.find("TillJournal.txt.new") != std::string::npos)
            steps.push_back("rename");
    }
    const std::string folderName = std::filesystem::path(folders.folder.path).filename().string();
    EXPECT_EQ(steps, (std::vector<std::string>{"flush TillJournal.txt.new", "rename", "flush " + folderName}))
        << contents(log);
}

}  // namespace
