// Repair orders and airtime payments: checks that trim in place, the device
// secret stored under the program's cipher, lookups by number.

#include "records/AirtimePayment.h"
#include "records/RepairOrder.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Both tables are built before each test, on a scratch database of each backend. The tests drive
// save through its checks one missing value at a time, then read the rows back through the records
// and by plain SQL to compare what is held with what is stored.
class RepairOrderTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // A skip or a fatal failure in the base returns only from the base's SetUp, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(RepairOrder::createSchema(&db()));
        ASSERT_TRUE(AirtimePayment::createSchema(&db()));
    }
};

TEST_P(RepairOrderTest, OutsideTheCellphoneEditionCarrierAndImeiAreFree) {
    RepairOrder r;
    qelString message;
    // The checks run in the order customer, employee, telephone, and each save below gets one step
    // further. Trimming changes the member even if the save fails: the blank becomes empty and "
    // C1 " becomes C1.
    r.CustomerID = u" ";
    EXPECT_FALSE(r.save(message));
    EXPECT_EQ(ascii(message), "Customer ID is not set");
    EXPECT_EQ(r.CustomerID.length(), 0);
    r.CustomerID = u" C1 ";
    EXPECT_FALSE(r.save(message));
    EXPECT_EQ(ascii(message), "Employee ID is not set");
    // An ID of 0 counts as set; only an empty one is refused.
    r.EmployeeID = u"0";
    EXPECT_FALSE(r.save(message));
    EXPECT_EQ(ascii(message), "Telephone number is not set");
    r.Telephone = u"555-0101";
    r.Password = u"1234-unlock";
    r.ReturnedToOwner = 1;
    r.EstimatedRepairAmount = 12.3;
    ASSERT_TRUE(r.save(message)) << ascii(message);
    EXPECT_EQ(ascii(r.CustomerID), "C1");
    EXPECT_EQ(one("SELECT ReturnedToOwner FROM RepairOrder"), "Y");
    // Read by plain SQL because a load through the record gives the password back in clear, as the
    // check further down shows.
    std::string stored = one("SELECT Password FROM RepairOrder");
    EXPECT_NE(stored, "1234-unlock");
    EXPECT_FALSE(stored.empty());

    RepairOrder back;
    ASSERT_TRUE(back.loadByNativeId(r.NativeID));
    EXPECT_EQ(ascii(back.Password), "1234-unlock");
    EXPECT_DOUBLE_EQ(back.EstimatedRepairAmount, 12.3);
    db().ExecuteSql(q("UPDATE RepairOrder SET ReturnedToOwner = 'y'"));
    ASSERT_TRUE(back.loadByUid(r.qeluid));
    EXPECT_EQ(back.ReturnedToOwner, 1);
}

TEST_P(RepairOrderTest, ASecretTooLongForItsColumnIsRefused) {
    RepairOrder r;
    r.CustomerID = u"C1";
    r.EmployeeID = u"0";
    r.Telephone = u"555";
    // Seventeen characters are one more than fit once enciphered; the sixteen tried next are the
    // longest accepted.
    r.Password = u"0123456789abcdefg";
    qelString message;
    EXPECT_FALSE(r.save(message));
    EXPECT_EQ(ascii(message), "Password is too long to be stored");
    r.Password = u"0123456789abcdef";
    EXPECT_TRUE(r.save(message)) << ascii(message);
}

TEST_P(RepairOrderTest, AirtimePaymentChecks) {
    // Each row is the complete payment with something missing. The fifth lacks both telephone and
    // amount, which shows that the telephone is checked first. The smallest amount accepted is
    // 1.0, as 0.99 is refused.
    struct Case {
        const char16_t *carrier, *customer, *employee, *imei, *telephone;
        double amount;
        const char* result;
    } cases[] = {
        {u"", u"C1", u"0", u"I1", u"555", 5, "Carrier ID is not set"},
        {u"S1", u" ", u"0", u"I1", u"555", 5, "Customer ID is not set"},
        {u"S1", u"C1", u"", u"I1", u"555", 5, "Employee ID is not set"},
        {u"S1", u"C1", u"0", u" ", u"555", 5, "IMEI is not set"},
        {u"S1", u"C1", u"0", u"I1", u"", 0, "Telephone number is not set"},
        {u"S1", u"C1", u"0", u"I1", u"555", 0, "Invalid payment amount"},
        {u"S1", u"C1", u"0", u"I1", u"555", 0.99, "Invalid payment amount"},
        {u"S1", u"C1", u"0", u"I1", u"555", 1.0, "saved"},
        {u"S1", u"C1", u"0", u"I1", u"555", 12.3, "saved"},
    };
    for (const Case& c : cases) {
        AirtimePayment p;
        p.CarrierID = c.carrier;
        p.CustomerID = c.customer;
        p.EmployeeID = c.employee;
        p.IMEI = c.imei;
        p.Telephone = c.telephone;
        p.PaymentAmount = c.amount;
        qelString message;
        EXPECT_EQ(p.save(message) ? std::string("saved") : ascii(message), c.result);
    }
    AirtimePayment back;
    // Only the last two cases were saved, and the refused ones used up no number, so the payment
    // of 12.3 is number 2 and there is no 3.
    ASSERT_TRUE(back.loadByNativeId(u"2"));
    EXPECT_DOUBLE_EQ(back.PaymentAmount, 12.3);
    EXPECT_FALSE(back.loadByNativeId(u"3"));
}

RECORDS_TEST_BACKENDS(RepairOrderTest);

}  // namespace
