// A till waiting on another till's row lock on the MariaDB server: after a
// second its wait listener hears of it (the till's screen says so) and may
// end the wait (a till being closed); the statement that waited runs again
// inside its transaction once the lock is free, so the transaction keeps
// what it did before and the locks it took.

#include <functional>
#include <vector>

#include "db/qelDatabaseWait.h"
#include "tests/db/DbTestSupport.h"

using namespace dbtest;

namespace {

struct WaitRecorder : qelDatabaseWait::Listener {
    bool waiting(int waitedMs) override {
        waits.push_back(waitedMs);
        return answer(waitedMs);
    }
    void waitEnded() override { ++ended; }
    std::function<bool(int)> answer;
    std::vector<int> waits;
    int ended = 0;
};

class RowLockWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        OPEN_SCRATCH(s);
        ASSERT_TRUE(s.db.CreateTable(q("Stock")));
        for (const char* c : {"Item", "Qty"})
            ASSERT_TRUE(s.db.AddColumn(q("Stock"), q(c), q("varchar"), 80, 20, 0, 0, 0, 0, 0, qelString()));
        for (const char* item : {"A", "B"}) {
            int handle = 0;
            qelString key, nativeId;
            ASSERT_TRUE(s.db.RecordsetCreate(handle));
            ASSERT_TRUE(s.db.InsertRecord(handle, q("Stock"), {{q("Item"), q(item)}, {q("Qty"), q("10")}}, key, nativeId));
            s.db.RecordsetClose(handle);
        }
        holder.SetDatabaseType(IDatabase::KindMariaDB);
        ASSERT_TRUE(holder.Connect(q(s.name), q("MariaDB Unicode"), q("127.0.0.1"), mariadbPort(), q("qeltest"),
                                   q("qeltest"), 0));
        // Another till holds item A.
        ASSERT_TRUE(holder.BeginTransaction());
        ASSERT_TRUE(holder.ExecuteSql(q("UPDATE Stock SET Qty = '20' WHERE Item = 'A'")));
        ASSERT_TRUE(s.db.SetRowLockWait(10));
        qelDatabaseWait::setListener(&recorder);
    }
    void TearDown() override {
        qelDatabaseWait::setListener(nullptr);
        if (holder.IsInsideTransaction()) holder.RollbackTransaction();
        holder.Close();
    }
    // This till's save: item B, then item A, which the other till holds.
    int save() {
        if (!s.db.BeginTransaction() || !s.db.ExecuteSql(q("UPDATE Stock SET Qty = '5' WHERE Item = 'B'"))) return 0;
        if (s.db.ExecuteSql(q("UPDATE Stock SET Qty = Qty + 1 WHERE Item = 'A'")) && s.db.CommitTransaction()) return 1;
        s.db.RollbackTransaction();
        return 0;
    }
    std::string qty(const char* item) { return scalar(s.db, "SELECT Qty FROM Stock WHERE Item = ?", {qelSqlValue(q(item))}); }

    Scratch s{Backend::MariaDB};
    qelDatabase holder;
    WaitRecorder recorder;
};

TEST_F(RowLockWaitTest, TheWaitIsToldAfterASecondAndTheStatementRunsAgainOnceTheLockIsFree) {
    // The other till lets go once this one has said it waits.
    recorder.answer = [&](int waitedMs) {
        if (waitedMs >= 1000 && holder.IsInsideTransaction()) {
            EXPECT_TRUE(holder.CommitTransaction());
        }
        return true;
    };
    ASSERT_EQ(save(), 1) << s.lastError();
    ASSERT_FALSE(recorder.waits.empty()) << "the wait was never told";
    EXPECT_GE(recorder.waits.front(), 1000);
    EXPECT_EQ(recorder.ended, 1);
    EXPECT_FALSE(s.db.MetContention());
    EXPECT_EQ(qty("A"), "21") << "the waited statement ran once, after the other till's commit";
    EXPECT_EQ(qty("B"), "5") << "what the save did before the wait was kept";
}

TEST_F(RowLockWaitTest, AClosingTillEndsTheWaitAndItsSaveIsNotTriedAgain) {
    recorder.answer = [](int waitedMs) { return waitedMs < 1000; };
    EXPECT_EQ(save(), 0);
    EXPECT_EQ(recorder.waits.size(), 1u) << "the wait ended at the close, not at the server's end of it";
    EXPECT_EQ(recorder.ended, 1);
    EXPECT_TRUE(qelDatabaseWait::endedByListener());
    EXPECT_FALSE(s.db.MetContention()) << "a save the close ended is not tried again";
    ASSERT_TRUE(holder.RollbackTransaction());
    EXPECT_EQ(qty("A"), "10");
    EXPECT_EQ(qty("B"), "10") << "nothing of the save was kept";
}

}  // namespace
