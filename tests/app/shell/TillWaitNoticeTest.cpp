// A till that waits for another till's hold on the database (the SQLite
// file's write lock, a row lock on the MariaDB server): after a second its
// screen says "Waiting for another till…" while it keeps waiting, the word
// goes when the wait is over, and a close asked for meanwhile ends the wait
// and then closes the screen; a till that is shutting down waits for nobody.

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/shell/TillWaitNotice.h"
#include "db/qelDatabase.h"
#include "foundation/qelApplication.h"
#include "tests/db/DbTestSupport.h"
#include "tests/ui/core/ComponentTestSupport.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelDialog.h"

namespace {

using componentTests::Log;
using componentTests::ScriptDialog;

// The notice's own listener, watched: once the wait has lasted watchAtMs,
// what the screen shows is noted (and saved as a picture) and, when asked,
// the user closes the screen.
class WatchedNotice : public qelDatabaseWait::Listener {
public:
    WatchedNotice(ScriptDialog& screen, const Log& log, bool closeIt) : screen(screen), log(log), closeIt(closeIt) {}
    bool waiting(int waitedMs) override {
        const bool goOn = notice.waiting(waitedMs);
        if (waitedMs < watchAtMs || watched) return goOn;
        watched = true;
        shownOnScreen = notice.shownOn() == &screen;
        noticePixels = yellowPixels();
        closedMeanwhile = !log.empty() && log.back() == "closed";
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        screen.getModalState()->backBuffer.savePng(
            qelString::fromUtf8((folder / "till_waiting_for_another.png").string()));
        if (closeIt) Win32Dispatcher::get().deliver(screen.getPeer(), Win32Message::make(win32::WM_CLOSE));
        return goOn;
    }
    void waitEnded() override {
        notice.waitEnded();
        noticePixelsAfter = yellowPixels();
    }
    // The pixels of the notice's pale yellow.
    int yellowPixels() const {
        int count = 0;
        qelGraphics& back = screen.getModalState()->backBuffer.back;
        for (int y = 0; y < screen.getHeight(); ++y)
            for (int x = 0; x < screen.getWidth(); ++x) {
                const qelColor p = back.getPixel(x, y);
                if (p.red == 255 && p.green == 248 && p.blue == 196) ++count;
            }
        return count;
    }

    static constexpr int watchAtMs = 1300;
    TillWaitNotice notice;
    ScriptDialog& screen;
    const Log& log;
    bool closeIt;
    bool watched = false, shownOnScreen = false, closedMeanwhile = false;
    int noticePixels = 0, noticePixelsAfter = 0;
};

class TillWaitNoticeTest : public componentTests::DialogFixture,
                           public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        std::string skip;
        if (!scratch.open(skip)) {
            if (!skip.empty()) GTEST_SKIP() << skip;
            FAIL() << scratch.lastError();
        }
        if (!mariaDb()) {
            ASSERT_TRUE(other.Connect(dbtest::q(scratch.folder.file("test.db")), qelString(), qelString(), 0,
                                      qelString(), qelString(), 0));
            return;
        }
        // The tills share one product row there.
        ASSERT_TRUE(scratch.db.CreateTable(dbtest::q("Stock")));
        ASSERT_TRUE(scratch.db.ExecuteSql(dbtest::q("INSERT INTO Stock (qeluid, locationid) VALUES ('A', '1')")));
        ASSERT_TRUE(scratch.db.SetRowLockWait(10));
        other.SetDatabaseType(IDatabase::KindMariaDB);
        ASSERT_TRUE(other.Connect(dbtest::q(scratch.name), dbtest::q("MariaDB Unicode"), dbtest::q("127.0.0.1"),
                                  dbtest::mariadbPort(), dbtest::q("qeltest"), dbtest::q("qeltest"), 0));
    }
    bool mariaDb() const { return GetParam() == dbtest::Backend::MariaDB; }
    // The other till's hold: the write lock, or the row's lock.
    void hold() {
        EXPECT_TRUE(other.BeginTransaction());
        if (mariaDb()) {
            EXPECT_TRUE(other.ExecuteSql(dbtest::q("UPDATE Stock SET locationid = '1' WHERE qeluid = 'A'")));
        }
    }
    // This till's save begins: a transaction, and on MariaDB its write of the row.
    bool beginSave() {
        if (!scratch.db.BeginTransaction()) return false;
        if (!mariaDb() || scratch.db.ExecuteSql(dbtest::q("UPDATE Stock SET locationid = '1' WHERE qeluid = 'A'")))
            return true;
        scratch.db.RollbackTransaction();
        return false;
    }
    void TearDown() override {
        getApplication().setShuttingDown(false);
        qelDatabaseWait::setListener(nullptr);
        other.Close();
        DialogFixture::TearDown();
    }

    // The other till holds the database from now on for holdMs (0: to the
    // end of the test); this till's screen then begins a save of its own.
    // Answers whether the save began, and how long it waited.
    bool saveWhileHeld(WatchedNotice& watched, int holdMs, std::chrono::milliseconds& waited) {
        hold();
        std::thread release;
        if (holdMs > 0)
            release = std::thread([this, holdMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                other.CommitTransaction();
            });
        qelDatabaseWait::setListener(&watched);
        bool begun = false;
        run(screen, owner, [&] {
            const auto start = std::chrono::steady_clock::now();
            begun = beginSave();
            triedAgainLater = scratch.db.MetContention();
            waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            if (begun) scratch.db.RollbackTransaction();
            if (!watched.closeIt) screen.closeWindow();
        });
        if (release.joinable()) release.join();
        other.RollbackTransaction();
        return begun;
    }

    dbtest::Scratch scratch{GetParam()};
    qelDatabase other;
    Log log;
    ScriptDialog screen{&log, 500, 300};
    // Whether the save that did not begin is one to try again.
    bool triedAgainLater = false;
};

TEST_P(TillWaitNoticeTest, AWaitLongerThanASecondIsShownOnTheScreenUntilItEnds) {
    WatchedNotice watched(screen, log, false);
    std::chrono::milliseconds waited{};
    EXPECT_TRUE(saveWhileHeld(watched, 2500, waited));
    ASSERT_TRUE(watched.watched) << "the wait was never told of";
    EXPECT_TRUE(watched.shownOnScreen);
    EXPECT_GT(watched.noticePixels, 2000);
    EXPECT_EQ(watched.noticePixelsAfter, 0) << "the notice stays after the wait";
    EXPECT_GE(waited.count(), 1900);
}

TEST_P(TillWaitNoticeTest, AScreenClosedWhileItWaitsStopsWaitingAndThenCloses) {
    WatchedNotice watched(screen, log, true);
    std::chrono::milliseconds waited{};
    EXPECT_FALSE(saveWhileHeld(watched, 0, waited));
    ASSERT_TRUE(watched.watched);
    EXPECT_FALSE(watched.closedMeanwhile) << "nothing of the screen runs inside the wait";
    // Well before the 10 s that a wait lasts at the most.
    EXPECT_LT(waited.count(), qelDatabase::writerWaitMs / 2);
    EXPECT_FALSE(triedAgainLater) << "a closing till tries its save again";
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "closed");
}

TEST_P(TillWaitNoticeTest, ATillThatIsShuttingDownWaitsForNobody) {
    // The server's first second of a row lock's wait is not the till's to cut short.
    if (mariaDb()) GTEST_SKIP() << "a row lock is waited for a second before the till is asked";
    getApplication().setShuttingDown(true);
    WatchedNotice watched(screen, log, false);
    std::chrono::milliseconds waited{};
    EXPECT_FALSE(saveWhileHeld(watched, 0, waited));
    EXPECT_FALSE(triedAgainLater);
    EXPECT_LT(waited.count(), TillWaitNotice::showAfterMs);
}

INSTANTIATE_TEST_SUITE_P(Backends, TillWaitNoticeTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
