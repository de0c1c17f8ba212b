// A card charged on a till whose disk is full: the till's data folder and
// its database on a small file system of their own (a tmpfs the test
// mounts, so it needs root), filled to the last byte. Nothing is sent that
// neither the database nor the till's journal can record, the cashier is
// told why, and the next charge goes through once room is made.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "app/payments/CardAuthorization.h"
#include "records/TillJournal.h"
#include "tests/app/payments/GatewayTestSupport.h"

namespace {

using namespace paymentstest;

class FullDiskTest : public DialogHostTest {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        ASSERT_TRUE(servers().ready) << "the gateway stand-in did not start";
        if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system for a full disk needs root";
        disk = outer.file("disk");
        ASSERT_EQ(mkdir(disk.c_str(), 0700), 0);
        if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16m,mode=0700") != 0)
            GTEST_SKIP() << "a tmpfs could not be mounted for a full disk: " << std::strerror(errno);
        mounted = true;
        // The application's folders and database file made on the small disk.
        const char* before = std::getenv("TMPDIR");
        const std::string kept = before ? before : "";
        setenv("TMPDIR", disk.c_str(), 1);
        folders = std::make_unique<Folders>();
        database = std::make_unique<shelltest::AppDatabase>(dbtest::Backend::SQLite);
        std::string skip;
        const bool opened = database->openBuilt(skip);
        if (before) setenv("TMPDIR", kept.c_str(), 1);
        else unsetenv("TMPDIR");
        ASSERT_TRUE(opened) << database->lastError();
        qelRecordStore::useDatabase(&database->db());
        getApplication().setCurrentUser(q("0"), q("admin"), qelString());
        servers().production.reset();
        writeGatewaySettings(folders->file("QoRental.ini"), hostOf(servers().production), hostOf(servers().test));
        useTestAccount(qelPaymentGatewayHelper::ofApplication());
    }
    void TearDown() override {
        getApplication().setPaymentGatewayHelper(nullptr);
        getApplication().setCurrentUser(qelString(), qelString(), qelString());
        qelRecordStore::useDatabase(nullptr);
        database.reset();
        folders.reset();
        if (mounted) umount2(disk.c_str(), MNT_DETACH);
        DialogHostTest::TearDown();
    }
    static GatewayServers& servers() { return GatewayServers::get(); }

    // The database's log emptied into its file, then every block of the
    // disk taken by a file of its own.
    void fillTheDisk() {
        ASSERT_TRUE(database->db().ExecuteSql(q("PRAGMA wal_checkpoint(TRUNCATE)")));
        const int fd = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        const std::string byte(1, 'x');
        while (::write(fd, byte.data(), 1) > 0) {
        }
        EXPECT_EQ(errno, ENOSPC);
        ::close(fd);
    }
    void makeRoom() { ASSERT_EQ(::unlink((disk + "/filler").c_str()), 0); }

    // The card charged with amount through the payment screen's call;
    // whether it was, and what the boxes said.
    bool charge(PaymentEntry& card, double amount) {
        card.PaymentType = q("CreditCard");
        card.PaymentReferenceNo = q(approvedCard);
        card.CardExpirationDate = q("1230");
        bool charged = false;
        run([&] {
            answerBoxIfAsked();
            charged = chargeCard(&host, card, amount, newInvoiceNumber());
        });
        return charged;
    }
    std::string rows() {
        return dbtest::scalar(database->db(), "SELECT COUNT(*) || ' ' || IFNULL(GROUP_CONCAT(Status || ' ' || "
                                              "printf('%.2f', PaymentAmount)), '') FROM PaymentAuthorization");
    }
    std::string sent() {
        std::string text;
        for (const GatewayRequest& r : servers().production.requests())
            text += r.pairs.at("x_type") + " " + r.pairs.at("x_amount") + ";";
        return text;
    }

    dbtest::TempFolder outer;
    std::string disk;
    bool mounted = false;
    std::unique_ptr<Folders> folders;
    std::unique_ptr<shelltest::AppDatabase> database;
};

TEST_F(FullDiskTest, NoCardIsChargedThatNothingOnTheTillCanRecord) {
    fillTheDisk();
    PaymentEntry card;

    EXPECT_FALSE(charge(card, 12.34));

    EXPECT_EQ(sent(), "") << "the card was charged";
    EXPECT_EQ(servers().production.charges(), 0);
    EXPECT_EQ(rows(), "0");
    EXPECT_TRUE(TillJournal::entries(u"card charge").empty());
    EXPECT_TRUE(card.GatewayTransactionID.isEmpty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"the card cannot be charged: this till cannot record the charge \u2014 the disk is full");

    makeRoom();
    boxes.clear();
    EXPECT_TRUE(charge(card, 12.34));
    const std::string transaction = ascii(card.GatewayTransactionID);
    EXPECT_EQ(sent(), "AUTH_CAPTURE 12.34;");
    EXPECT_DOUBLE_EQ(servers().production.money(transaction).charged, 12.34);
    EXPECT_EQ(rows(), "1 Pending 12.34");
}

}  // namespace
