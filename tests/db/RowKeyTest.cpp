// The stamps and keys of written rows: the local date and time of now, and
// keys of the stamp, twelve random digits and the insert counter's low half.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "db/qelRowKey.h"
#include "tests/db/DbTestSupport.h"

namespace {

bool digitsOnly(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

std::string localDate(time_t when) {
    struct tm local;
    localtime_r(&when, &local);
    char text[16];
    strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

TEST(RowKey, StampsAreTheLocalDateAndTimeOfNow) {
    time_t before = ::time(nullptr);
    qelString date, time;
    qelRowKey::now(date, time);
    time_t after = ::time(nullptr);
    std::string d = date.toUtf8(), t = time.toUtf8();
    ASSERT_EQ(d.size(), 8u);
    ASSERT_EQ(t.size(), 9u);
    EXPECT_TRUE(digitsOnly(d) && digitsOnly(t)) << d << " " << t;
    EXPECT_TRUE(d == localDate(before) || d == localDate(after)) << d;
    EXPECT_LE(std::stoi(t.substr(0, 2)), 23);
    EXPECT_LE(std::stoi(t.substr(2, 2)), 59);
    EXPECT_LE(std::stoi(t.substr(4, 2)), 60);
    // Stamps read one after another never go back.
    qelString later, laterTime;
    qelRowKey::now(later, laterTime);
    EXPECT_GE((later + laterTime).toUtf8(), d + t);
}

TEST(RowKey, KeysEndInTheCountersLowHalfAsASignedNumber) {
    struct Case {
        int64_t counter;
        const char* tail;
    } cases[] = {{7, "7"}, {0, "0"}, {0x1FFFFFFFFLL, "-1"}, {0x80000000LL, "-2147483648"}, {0x7FFFFFFFLL, "2147483647"}};
    for (const Case& c : cases) {
        std::string key = qelRowKey::make(qelString(u"20240610"), qelString(u"101500123"), c.counter).toUtf8();
        ASSERT_EQ(key.substr(0, 17), "20240610101500123");
        std::string random = key.substr(17, 12);
        EXPECT_TRUE(digitsOnly(random)) << key;
        EXPECT_EQ(key.substr(29), c.tail) << key;
        EXPECT_LE(key.size(), 40u);
    }
    EXPECT_NE(qelRowKey::make(qelString(u"d"), qelString(u"t"), 1), qelRowKey::make(qelString(u"d"), qelString(u"t"), 1));
}

TEST(RowKey, AForkedProcessMakesKeysOfItsOwn) {
    const qelString date(u"20240101"), time(u"120000000");
    qelRowKey::make(date, time, 1);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string key = qelRowKey::make(date, time, 2).toUtf8();
        _exit(write(ends[1], key.data(), key.size()) == static_cast<ssize_t>(key.size()) ? 0 : 1);
    }
    close(ends[1]);
    const std::string mine = qelRowKey::make(date, time, 2).toUtf8();
    char buffer[64] = {};
    const ssize_t n = read(ends[0], buffer, sizeof buffer - 1);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_GT(n, 0);
    EXPECT_NE(std::string(buffer, static_cast<size_t>(n)), mine);
}

// One save's rows on this thread, another thread's row between them in the
// next second: each row is stamped with the moment it is written, so the
// keys keep the order in which the rows were written.
TEST(RowKey, TheRowsOfASaveOnOneThreadAndAnotherThreadsRowAreStampedWhenWritten) {
    dbtest::Scratch s(dbtest::Backend::SQLite);
    std::string skip;
    ASSERT_TRUE(s.open(skip)) << s.lastError();
    ASSERT_TRUE(s.db.CreateTable(dbtest::q("Row")));
    ASSERT_TRUE(s.db.AddColumn(dbtest::q("Row"), dbtest::q("Name"), dbtest::q("varchar"), 20, 20, 0, 0, 0, 0, 0,
                               qelString()));
    auto insert = [](qelDatabase& db, const char* name) {
        qelString key, nativeId;
        EXPECT_TRUE(db.InsertValues(dbtest::q("Row"), {{dbtest::q("Name"), dbtest::q(name)}}, key, nativeId));
    };
    insert(s.db, "first of the save");
    // The other thread writes in the next second, on a connection of its own.
    const time_t second = ::time(nullptr);
    while (::time(nullptr) == second) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::thread other([&] {
        qelDatabase own;
        ASSERT_TRUE(own.Connect(dbtest::q(s.folder.file("test.db")), qelString(), qelString(), 0, qelString(),
                                qelString(), 0));
        insert(own, "other thread's");
    });
    other.join();
    insert(s.db, "second of the save");
    std::vector<std::string> order;
    ReadOnlyCursor c;
    ASSERT_TRUE(c.Open(s.db.GetNativeConnection(), s.db.GetDatabaseType(),
                       dbtest::q("SELECT Name, lastupdatedate || lastupdatetime FROM Row ORDER BY qeluid")));
    std::string stamps;
    while (c.FetchNext()) {
        order.push_back(dbtest::ascii(c.GetFieldValueAt(0)));
        stamps += dbtest::ascii(c.GetFieldValueAt(1)) + " ";
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first of the save", "other thread's", "second of the save"}))
        << stamps;
}

}  // namespace
