// Gift certificates: issued on their screen and stored with only their last
// four characters; what remains on one after payments at two locations and
// after an order it paid is voided; a stored certificate is read-only and
// deleted only while unspent; one sold on a held order has nothing to spend
// until the order is settled.

#include <filesystem>

#include "app/sales/App_GiftCertificate.h"
#include "app/sales/GiftCertificateBalance.h"
#include "foundation/qelDateTime.h"
#include "records/GiftCertificate.h"
#include "records/OrderHeader.h"
#include "print/qelPrintDialog.h"
#include "tests/app/sales/SalesSetUpTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "ui/core/qelDrawnTexts.h"

using namespace setuptest;

namespace {

// Runs each test once per database backend, typing into the certificate screen and reading back
// what it stored. An empty key opens the screen on a new certificate, a native id on a stored one.
// issue() leaves the whole number in saved, and stored() loads the record by it, so stored() needs
// an issue() or a number set by hand before it. Payments are then added with spend(), and the
// balance is read from the screen, from getGiftCertificateBalance() or from the printed PDF.
// issue() also takes its own print question out of boxes, so the tests count only the boxes they
// cause themselves.
class GiftCertificateScreenTest : public SalesSetUpTest {
protected:
    GiftCertificateScreenTest() : SalesSetUpTest(GetParam()) {}

    void SetUp() override {
        SalesSetUpTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only, so this one
        // has to check before it uses the database.
        if (IsSkipped() || HasFatalFailure()) return;
        buyer = addCustomer(u"Dana", u"Buyer");
    }

    // Types the number, the issued-to name and the purchase value.
    static void fill(App_GiftCertificate& d, const std::u16string& number, const std::u16string& issuedTo,
                     const std::u16string& purchase) {
        retype(d, d.numberField, number);
        retype(d, d.issuedToField, issuedTo);
        retype(d, d.purchaseField, purchase);
    }
    // Fills and saves a certificate on the screen; the print question is
    // answered No. The screen's result.
    int issue(const std::u16string& number, const std::u16string& purchase, const std::u16string& value = u"",
              int managementMode = 1) {
        // The empty key makes this a new certificate, and buyer is the customer whose name the
        // screen shows.
        App_GiftCertificate screen(managementMode, qelString(), buyer);
        runScreen<App_GiftCertificate>(screen, [&](App_GiftCertificate& d) {
            EXPECT_EQ(textOf(d.customerField), u"Dana Buyer");
            fill(d, number, u"Robin Receiver", purchase);
            EXPECT_EQ(str(d.valueField.getText()), purchase) << "the render value follows the purchase value";
            // Typed after the purchase value, because the render value follows that field and
            // would be overwritten. An empty argument leaves the value that followed.
            if (!value.empty()) retype(d, d.valueField, value);
            answerBox(noButton);
            clickOn(d, d.saveButton);
        });
        // The whole number has to be taken from the screen here, since the table keeps just its
        // last four characters.
        saved = screen.getSavedCertificateNumber();
        // Removes the print question so that callers see only their own boxes. After a refused
        // save the last box carries another text, and the comparison fails.
        if (!boxes.empty()) {
            EXPECT_EQ(boxes.back().text, u"Would you like to print a copy of the certificate?");
            boxes.pop_back();
        }
        return screen.getResult();
    }
    // There is no WHERE, so the answer is definite only while the table holds a single
    // certificate.
    std::string column(const char* name) {
        return scalar(std::string("SELECT ") + name + " FROM GiftCertificate");
    }
    // Loads by the whole number although the row shows only four characters of it. A failed load
    // is reported without stopping the test, and the caller then gets a blank record.
    GiftCertificate stored() {
        GiftCertificate c;
        EXPECT_TRUE(c.loadByCertificateNumber(saved));
        return c;
    }

    qelString buyer, saved;
};

// The balance is worked out over both locations: 50 - 20 - 10 - 5 = 15. Once the order behind the
// 5 is voided, 50 - 20 - 10 = 20 is left, while the two payments without that order go on
// counting.
TEST_P(GiftCertificateScreenTest, IssuedPartlySpentAtTwoLocationsAndAVoidedOrderGivesItsPaymentBack) {
    ASSERT_EQ(issue(u"GC-5555-1234", u"50.00"), 1);
    EXPECT_EQ(str(saved), u"GC-5555-1234") << "the caller gets the whole number";
    EXPECT_EQ(column("CertificateNumber"), "1234") << "only the last four are kept";
    // No expiration date was typed, so this is the one the screen fills in itself.
    EXPECT_EQ(column("ExpirationDate"), "20991231");
    EXPECT_EQ(column("IssuedToName"), "Robin Receiver");
    EXPECT_EQ(column("IssuedByEmployeeID"), "0");
    qelString today;
    getTodayDate(today);
    EXPECT_EQ(column("IssuedDate"), ascii(today));
    const GiftCertificate certificate = stored();
    EXPECT_DOUBLE_EQ(certificate.Value, 50.0);

    spend(u"GC-5555-1234", 20.00);
    // Books the second payment at location 2 and switches back, so that the order and the screens
    // below run at location 1 and must still count it.
    database.db().useLocation(u"2");
    spend(u"GC-5555-1234", 10.00);
    database.db().useLocation(u"1");
    OrderHeader order;
    order.CustomerID = buyer;
    qelString message;
    ASSERT_TRUE(order.save(std::vector<OrderPayment>(), true, message)) << ascii(message);
    // Tied to the order, unlike the two payments above, so that voiding the order can give it
    // back.
    spend(u"GC-5555-1234", 5.00, order.getUid());

    std::u16string picture, sentence;
    // Opens the stored certificate afresh on each call, so the balance is read again from the
    // database. Each call also tries to save and is refused with one box, which is why two boxes
    // are expected after two calls.
    auto shownBalance = [&] {
        std::u16string balance;
        App_GiftCertificate screen(1, certificate.getNativeId(), qelString());
        runScreen<App_GiftCertificate>(screen, [&](App_GiftCertificate& d) {
            balance = textOf(d.balanceField);
            picture = str(d.preview.getAmountText());
            // The sentence is painted and not held in a field, so it is caught while the screen
            // repaints. The watcher is removed straight after, before the later repaint for the
            // screenshot.
            watchDrawnTexts([&](const qelDrawnText& t) {
                if (str(t.shown).find(u"entitles") != std::u16string::npos) sentence = str(t.shown);
            });
            d.repaint();
            watchDrawnTexts({});
            EXPECT_EQ(textOf(d.numberField), u"1234");
            EXPECT_EQ(textOf(d.customerField), u"Dana Buyer");
            EXPECT_EQ(str(d.expirationField.getValue()), u"12/31/2099");
            EXPECT_FALSE(d.numberField.isEnabled());
            EXPECT_TRUE(d.printButton.isEnabled());
            d.repaint();
            saveScreenshotOf(d, "sales-gift-certificate");
            answerBox();
            clickOn(d, d.saveButton);
        });
        return balance;
    };
    EXPECT_EQ(shownBalance(), u"15.00") << "50 less 20 here, 10 at location 2 and 5 on the open order";
    EXPECT_EQ(picture, u"$15.00") << "the picture shows what the certificate is still good for";
    EXPECT_EQ(sentence, u"This certificate entitles the bearer to $15.00 in complimentary services and purchases.");
    // The order's payments were refunded and the order voided.
    ASSERT_TRUE(qelRecordStore::execute(u"UPDATE OrderHeader SET OrderStatus = 'Voided' WHERE qeluid = ?",
                                        {qelSqlValue(order.getUid())}, message))
        << ascii(message);
    EXPECT_EQ(shownBalance(), u"20.00") << "the voided order's payment no longer counts";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"You may not update existing gift certificates");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GiftCertificate"), "1");
}

// The first certificate, with a typed render value of 0, is stored at its purchase value of 25. It
// also serves as the existing number for the duplicate case below.
TEST_P(GiftCertificateScreenTest, RefusalsStoreNothingAndARenderValueOfZeroIsThePurchaseValue) {
    ASSERT_EQ(issue(u"GC-1", u"25.00", u"0", 0), 1) << "sale mode closes after the save too";
    EXPECT_DOUBLE_EQ(stored().Value, 25.0);
    // Two blanks count as no number, GC-1 was issued just above, and a purchase value of 0 counts
    // as not set.
    const struct {
        std::u16string number, purchase, text, title;
    } cases[] = {
        {u"  ", u"10.00", u"You must enter the gift certificate number", u""},
        {u"GC-1", u"10.00", u"The gift certificate number you have entered is already in use.",
         u"Duplicate certificate number found"},
        {u"GC-2", u"0", u"Purchase Value is not set", u""},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the count of 1 below refers to this case's refusal.
        boxes.clear();
        App_GiftCertificate screen(1, qelString(), buyer);
        runScreen<App_GiftCertificate>(screen, [&](App_GiftCertificate& d) {
            fill(d, c.number, u"Someone", c.purchase);
            answerBox();
            clickOn(d, d.saveButton);
            EXPECT_TRUE(isOpen(d));
        });
        EXPECT_EQ(screen.getResult(), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].title, c.title);
    }
    // The one row is the certificate issued at the start; none of the three refusals added
    // another.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GiftCertificate"), "1");
}

// The order of the cases matters: the first stores the one certificate, and the second must leave
// both the count and its date as they were. The typed 12312027 is stored as 20271231. The six
// digits 123120 could be read as a date with a short year, but they are refused and not completed.
TEST_P(GiftCertificateScreenTest, ATypedExpirationKeepsAllEightDigitsAndAPartOfADateIsRefused) {
    // digits typed after a click into the emptied field, and the box shown
    const struct {
        std::u16string number, digits, box;
    } cases[] = {
        {u"GC-9031", u"12312027", u"Would you like to print a copy of the certificate?"},
        {u"GC-9032", u"123120", u"Please enter the expiration date with all eight digits (MM/DD/YYYY)"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        App_GiftCertificate screen(1, qelString(), buyer);
        runScreen<App_GiftCertificate>(screen, [&](App_GiftCertificate& d) {
            fill(d, c.number, u"Robin Receiver", u"20.00");
            clickOn(d, d.expirationField);
            keyIn(d, win32::VK_DELETE);  // the whole date cleared
            // Clicks again after the clearing, so that typing starts from a click into an empty
            // field.
            clickOn(d, d.expirationField);
            typeIn(d, c.digits);
            // A full date leads to the print question, answered No; a partial one leads to a plain
            // message that just needs closing.
            answerBox(c.digits.size() == 8 ? noButton : 0);
            clickOn(d, d.saveButton);
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.box);
        // The first is stored with its date; the part of a date stores nothing.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM GiftCertificate"), "1");
        EXPECT_EQ(column("ExpirationDate"), "20271231");
    }
}

TEST_P(GiftCertificateScreenTest, OnlyAnUnspentCertificateIsDeleted) {
    ASSERT_EQ(issue(u"GC-SPENT", u"30.00"), 1);
    // Read before the next issue(), which puts another number into saved.
    const qelString spentKey = stored().getNativeId();
    spend(u"GC-SPENT", 1.00);
    ASSERT_EQ(issue(u"GC-FRESH", u"30.00"), 1);
    const qelString freshKey = stored().getNativeId();
    for (const qelString& key : {spentKey, freshKey}) {
        App_GiftCertificate screen(1, key, qelString());
        runScreen<App_GiftCertificate>(screen, [&](App_GiftCertificate& d) {
            // Both deletions ask for confirmation. The spent certificate brings up a second box
            // with the error, which makes three boxes over the two passes.
            answerBox(yesButton);
            if (key == spentKey) answerBox();
            clickOn(d, d.deleteButton);
            EXPECT_EQ(textOf(d.numberField).empty(), key == freshKey) << "a deleted one leaves an empty form";
        });
    }
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Are you sure you want to delete this gift certificate from the system?");
    EXPECT_EQ(boxes[1].text, u"Error deleting this certificate");
    // The last four characters of GC-SPENT: the spent certificate is the one row left, and
    // GC-FRESH is gone.
    EXPECT_EQ(scalar("SELECT CertificateNumber FROM GiftCertificate"), "PENT");
}

// Ties a certificate to the order line that sells it. Its value counts only once that order is
// settled: 0 while the order is held, then the full 40.
TEST_P(GiftCertificateScreenTest, ACertificateSoldOnAHeldOrderHasNothingToSpendUntilTheOrderIsSettled) {
    ASSERT_EQ(issue(u"GC-HELD-9", u"40.00", u"", 0), 1);
    const GiftCertificate certificate = stored();
    OrderHeader order;
    order.CustomerID = buyer;
    const int line = order.addLine(qelString(), u"giftcard", qelString(), qelString(), u"Gift Certificate", 1, 40,
                                   qelString(), 0, 0, 0, 0, true, qelString(), false, false, qelString(), u"SALE",
                                   qelString());
    // The line is linked before the order is saved, so that the link is stored with it.
    ASSERT_TRUE(order.setLineGiftCertificateId(line, certificate.getUid()));
    qelString message;
    ASSERT_TRUE(order.save(std::vector<OrderPayment>(), true, message)) << ascii(message);
    // Starts at a value that no check expects, so the 0.0 below must have been written by the
    // call.
    double balance = -1;
    ASSERT_TRUE(getGiftCertificateBalance(certificate.getNativeId(), balance));
    EXPECT_DOUBLE_EQ(balance, 0.0);
    // Nothing but the order's status changes between the two balance readings.
    ASSERT_TRUE(OrderHeader::setStatus(order.getUid(), u"Settled"));
    ASSERT_TRUE(getGiftCertificateBalance(certificate.getNativeId(), balance));
    EXPECT_DOUBLE_EQ(balance, 40.0);
}

// The issued print carries the whole number and the value; a reprint for a
// customer who lost it the last four characters and the balance left.
TEST_P(GiftCertificateScreenTest, OnlyTheCertificateJustIssuedPrintsItsWholeNumberAndAReprintSaysWhatIsLeft) {
    // tail is what a reprint may show, and head is a piece of the number that must not appear on
    // it. For GC7001 the head "GC7" overlaps the tail by its 7, so printing even one character too
    // many in front of 7001 is noticed only together with the rest of "GC7".
    const struct {
        std::u16string number;
        std::string tail, head;
    } cases[] = {{u"GC-8080-4321", "4321", "GC-8080"}, {u"GC7001", "7001", "GC7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ascii(qelString(c.number.c_str())));
        qelString message;
        // Each pass starts from an empty table, so the first number cannot be mistaken for the
        // second.
        ASSERT_TRUE(qelRecordStore::execute(u"DELETE FROM GiftCertificate", {}, message)) << ascii(message);
        const std::string issued = folders.file("issued-" + c.tail + ".pdf"),
                          reprinted = folders.file("reprinted-" + c.tail + ".pdf");
        // Queues the reply to a print dialog that opens later, so the path is captured by value.
        auto printTo = [this](const std::string& path) {
            answer<qelPrintDialog>([path](qelPrintDialog& p) {
                // A click toggles the box, so it is clicked only when it is not ticked yet.
                if (!p.toFile.isChecked()) clickOn(p, p.toFile);
                retype(p, p.fileName, std::u16string(qelString::fromUtf8(path).view()));
                clickOn(p, p.okButton);
            });
        };
        App_GiftCertificate screen(1, qelString(), buyer);
        runScreen<App_GiftCertificate>(screen, [&](App_GiftCertificate& d) {
            retype(d, d.numberField, c.number);
            retype(d, d.issuedToField, u"Robin Receiver");
            retype(d, d.purchaseField, u"25.00");
            // Replies are queued in the order they are needed: Yes to the print question, then the
            // print dialog that follows from it.
            answerBox(yesButton);
            printTo(issued);
            clickOn(d, d.saveButton);
        });
        ASSERT_EQ(screen.getResult(), 1);
        // issue() is not used here, so the number that stored() looks up is set by hand.
        saved = c.number.c_str();
        spend(c.number.c_str(), 7.71);
        // Opened by its key, the certificate comes from the database, and the screen no longer has
        // the whole number that was typed.
        App_GiftCertificate shown(1, stored().getNativeId(), qelString());
        runScreen<App_GiftCertificate>(shown, [&](App_GiftCertificate& d) {
            printTo(reprinted);
            clickOn(d, d.printButton);
        });
        const std::string first = printTests::pdfText(issued), again = printTests::pdfText(reprinted);
        // The picture of the reprint's first page is made for one backend only, since both would
        // write the same file name.
        if (GetParam() == dbtest::Backend::SQLite) {
            const std::filesystem::path shots = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
            std::filesystem::create_directories(shots);
            printTests::runAndRead({"pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "1", reprinted,
                                    (shots / ("gift-certificate-reprint-" + c.tail)).string()});
        }
        EXPECT_NE(first.find(ascii(qelString(c.number.c_str()))), std::string::npos) << first;
        EXPECT_NE(again.find("No.: \u2026" + c.tail + ", reprint"), std::string::npos) << "the last four, marked\n"
                                                                                       << again;
        EXPECT_EQ(again.find(c.head), std::string::npos) << "the stored certificate knows only its last four";
        // The printed name stands for an issuer that the table holds as an employee id.
        for (const std::string& text : {first, again})
            EXPECT_NE(text.find("ISSUED BY: Administrator"), std::string::npos) << "the issuer by name\n" << text;
        EXPECT_NE(first.find("$25.00"), std::string::npos) << first;
        // 25.00 - 7.71 = 17.29. The original value must not appear on the reprint at all, as the
        // next check makes sure.
        EXPECT_NE(again.find("$17.29"), std::string::npos) << "the balance left\n" << again;
        EXPECT_EQ(again.find("$25.00"), std::string::npos) << again;
        boxes.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, GiftCertificateScreenTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
