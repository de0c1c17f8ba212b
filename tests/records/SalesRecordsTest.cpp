// The sales records that stand alone: their checks, what their saves and
// removes move, and how they keep card and certificate numbers.

#include "records/CashierShift.h"
#include "records/Expense.h"
#include "records/GiftCertificate.h"
#include "records/Layaway.h"
#include "records/OrderPayment.h"
#include "records/Refund.h"
#include "records/TaxPayment.h"
#include "tests/records/SalesTestSupport.h"

namespace {

using rectest::ascii;
using rectest::q;
using salestest::SalesTest;

class SalesRecordsTest : public SalesTest {
protected:
    // Takes the record by value, so whatever a refused save changes stays in the copy. The caller
    // can then correct one field of its own record and go on to the next check.
    template <class R>
    std::string refusal(R record) {
        qelString message;
        EXPECT_FALSE(record.save(message));
        return ascii(message);
    }
};

TEST_P(SalesRecordsTest, ExpenseAndTaxPaymentChecksInTheirOrder) {
    Expense e;
    EXPECT_EQ(refusal(e), "Payment type is not set");
    e.PaymentType = q("Cash");
    // Less than half a cent counts as no amount, while the single cent set below is enough.
    for (double bad : {0.0, -5.0, 0.004}) {
        e.PaymentAmount = bad;
        EXPECT_EQ(refusal(e), "Payment amount is not set") << bad;
    }
    e.PaymentAmount = 0.01;
    qelString message;
    ASSERT_TRUE(e.save(message)) << ascii(message);
    qelString key = e.getUid();
    // The second save must find the row by the key the first one gave the record: the key stays
    // the same and the table still holds one row.
    e.PaymentAmount = 12.5;
    ASSERT_TRUE(e.save(message));
    EXPECT_EQ(e.getUid(), key);
    EXPECT_EQ(count("Expense"), 1);
    EXPECT_FALSE(Expense::remove(qelString()));
    EXPECT_TRUE(Expense::remove(key));
    EXPECT_FALSE(e.loadByUid(key));

    TaxPayment t;
    // The tax type is wrong from the start, but the message is about the date, which shows that
    // the date is checked first.
    t.TaxType_1_2_or3 = q("4");
    EXPECT_EQ(refusal(t), "Payment Date is not set");
    // Eight digits are not enough: February has no 30th, so the date is refused like a missing
    // one.
    t.PaymentDate = q("20250230");
    EXPECT_EQ(refusal(t), "Payment Date is not set");
    t.PaymentDate = q("20250228");
    for (const char* bad : {"", "0", "4"}) {
        t.TaxType_1_2_or3 = q(bad);
        EXPECT_EQ(refusal(t), "Tax Type must be set to a value of 1, 2, or 3") << bad;
    }
    t.TaxType_1_2_or3 = q("3");
    // One cent is refused here although an Expense accepts it; two cents pass.
    t.PaymentAmount = 0.01;
    EXPECT_EQ(refusal(t), "Payment Amount must be greater than zero");
    t.PaymentAmount = 0.02;
    ASSERT_TRUE(t.save(message)) << ascii(message);
}

// A refund adds to the customer's balance: 10 + 5 = 15. Saving it again for another customer with
// 7.5 first undoes the old move, so A is back at 10 and B goes from 0 to 7.5. Removing it takes
// the 7.5 off again.
TEST_P(SalesRecordsTest, RefundsMoveTheBalanceAndTakeItBackOnRemove) {
    qelString a = customer("A", "10"), b = customer("B", "0");
    Refund r;
    r.RefundDate = q("2025011");
    EXPECT_EQ(refusal(r), "Refund date is invalid");
    r.RefundDate = q("20250115");
    r.RefundAmount = 0.01;
    EXPECT_EQ(refusal(r), "Refund amount cannot be zero");
    r.RefundAmount = 5;
    r.CustomerID = a;
    r.ReturnsBatchID = q("BATCH");
    qelString message;
    ASSERT_TRUE(r.save(message)) << ascii(message);
    EXPECT_DOUBLE_EQ(balance(a), 15);
    r.RefundAmount = 7.5;
    r.CustomerID = b;
    r.ReturnsBatchID = qelString();
    ASSERT_TRUE(r.save(message)) << ascii(message);
    EXPECT_DOUBLE_EQ(balance(a), 10);
    EXPECT_DOUBLE_EQ(balance(b), 7.5);
    // The record's batch id was blank at the second save, and the stored one is kept instead of
    // being overwritten.
    EXPECT_EQ(one("SELECT ReturnsBatchID FROM Refund"), "BATCH");
    EXPECT_FALSE(Refund::remove(qelString()));
    ASSERT_TRUE(Refund::remove(r.getUid()));
    EXPECT_DOUBLE_EQ(balance(b), 0);
    // Without a customer nothing moves.
    Refund walkIn;
    walkIn.RefundAmount = 3;
    ASSERT_TRUE(walkIn.save(message));
    // The first refund has been removed, so the one row left is the refund without a customer.
    EXPECT_EQ(count("Refund"), 1);
    // Change handed back on a sale may be a single cent, never nothing.
    Refund change;
    change.RefundAmount = 0.004;
    EXPECT_FALSE(change.saveChange(message));
    EXPECT_EQ(ascii(message), "Refund amount cannot be zero");
    // save refused this same amount above; saveChange has the lower limit.
    change.RefundAmount = 0.01;
    ASSERT_TRUE(change.saveChange(message)) << ascii(message);
    EXPECT_EQ(count("Refund"), 2);
}

// A payment lowers the balance, the opposite of a refund: 100 - 25 = 75. When the saved payment
// goes to B with an amount of 20, A gets its 25 back and B falls to -20. Removing the payment
// brings B back to 0.
TEST_P(SalesRecordsTest, PaymentsMoveTheBalanceAndKeepNoCardNumber) {
    qelString a = customer("A", "100"), b = customer("B", "0");
    OrderPayment p;
    // This text is eight characters long too, so a check of the length alone would let it through.
    p.PaymentDate = q("2025-1-1");
    EXPECT_EQ(refusal(p), "Payment date is invalid");
    p.PaymentDate = q("20250101");
    p.PaymentAmount = 0.01;
    EXPECT_EQ(refusal(p), "Payment amount cannot be zero");
    p.PaymentAmount = 25;
    EXPECT_EQ(refusal(p), "Payment Method is not set");
    p.PaymentType = q("CreditCard");
    p.PaymentReferenceNo = q("5500-0000-0000-0004");
    p.CardExpirationDate = q("1229");
    p.CardSecurityCode = q("123");
    p.CardholderName = q("A Person");
    p.GatewayTransactionID = q("T-77");
    p.CustomerID = a;
    // The record's own employee is overruled: the stored row names the user signed in by SetUp,
    // "7".
    p.EmployeeID = q("someone else");
    qelString message;
    ASSERT_TRUE(p.save(message)) << ascii(message);
    EXPECT_DOUBLE_EQ(balance(a), 75);
    EXPECT_EQ(one("SELECT EmployeeID FROM OrderPayment"), "7");
    EXPECT_EQ(one("SELECT PaymentMethodName FROM OrderPayment"), "Credit Card");
    // The gateway's id is not stored as plain text, but loading turns it back into the original,
    // as the check on the loaded record shows.
    EXPECT_NE(one("SELECT GatewayTransactionID FROM OrderPayment"), "T-77");
    // save empties the security code in the caller's record as well, so it does not linger in
    // memory after the payment is stored.
    EXPECT_TRUE(p.CardSecurityCode.isEmpty());
    OrderPayment loaded;
    ASSERT_TRUE(loaded.loadByUid(p.getUid()));
    // Just the last four digits come back, so the full number cannot be had from a loaded payment.
    // The brand was never set by the test; it is worked out from the number.
    EXPECT_EQ(loaded.PaymentReferenceNo, q("0004"));
    EXPECT_EQ(loaded.CardBrand, q("MasterCard"));
    EXPECT_EQ(loaded.GatewayTransactionID, q("T-77"));
    loaded.PaymentAmount = 20;
    loaded.CustomerID = b;
    ASSERT_TRUE(loaded.save(message)) << ascii(message);
    EXPECT_DOUBLE_EQ(balance(a), 100);
    EXPECT_DOUBLE_EQ(balance(b), -20);
    EXPECT_EQ(one("SELECT PaymentReferenceNo FROM OrderPayment") == ascii(p.PaymentReferenceNo), false);
    EXPECT_FALSE(OrderPayment::remove(qelString()));
    ASSERT_TRUE(OrderPayment::remove(loaded.getUid()));
    EXPECT_DOUBLE_EQ(balance(b), 0);
    // The list starts with an entry in it to show that loading clears it. An order without
    // payments is a success with an empty list, not a failure.
    std::vector<OrderPayment> none{loaded};
    EXPECT_TRUE(OrderPayment::loadAllForOrder(q("no such order"), none));
    EXPECT_TRUE(none.empty());
}

// The readable column holds the last four characters, "0123", which many certificates could share.
// Lookup therefore has to match on the whole number: the one ending in 124 is not found.
TEST_P(SalesRecordsTest, GiftCertificatesAreFoundByTheirNumberWhichTheyKeepOnlyHashed) {
    qelString a = customer("A");
    GiftCertificate g;
    g.CertificateNumber = q("   ");
    EXPECT_EQ(refusal(g), "Certificate Number cannot be null or blank");
    g.CertificateNumber = q("  GC-2025-000123 ");
    EXPECT_EQ(refusal(g), "Customer ID is not set");
    g.CustomerID = a;
    EXPECT_EQ(refusal(g), "Issued-To Name is not set");
    g.IssuedToName = q("Bea");
    EXPECT_EQ(refusal(g), "Purchase Value is not set");
    g.PurchaseValue = 50;
    qelString message;
    ASSERT_TRUE(g.save(message)) << ascii(message);
    // Surrounding blanks are cut from the caller's record by save and from the search text by the
    // lookup, so both spellings lead to the same certificate.
    EXPECT_EQ(g.CertificateNumber, q("GC-2025-000123"));
    // Value was not set by the test; a new certificate starts with what was paid for it.
    EXPECT_DOUBLE_EQ(g.Value, 50);
    EXPECT_EQ(one("SELECT CertificateNumber FROM GiftCertificate"), "0123");
    GiftCertificate found;
    ASSERT_TRUE(found.loadByCertificateNumber(q(" GC-2025-000123")));
    EXPECT_EQ(found.getUid(), g.getUid());
    EXPECT_FALSE(found.loadByCertificateNumber(q("GC-2025-000124")));
    // A failed lookup empties the record, so the certificate found just before cannot be mistaken
    // for the result.
    EXPECT_TRUE(found.getUid().isEmpty());
    // A loaded certificate saves again under its own number.
    ASSERT_TRUE(found.loadByNativeId(g.getNativeId()));
    found.Value = 75;
    ASSERT_TRUE(found.save(message)) << ascii(message);
    // Finding it by the full number again proves that saving a loaded record did not replace what
    // the lookup matches on with the short form.
    ASSERT_TRUE(found.loadByCertificateNumber(q("GC-2025-000123")));
    EXPECT_DOUBLE_EQ(found.Value, 75);
    // The number is unique across the business.
    GiftCertificate twin = g;
    // Without this the copy would carry g's key, and the number would simply be its own.
    twin.qeluid = qelString();
    twin.CertificateNumber = q("GC-2025-000123");
    EXPECT_EQ(refusal(twin), "A gift certificate with this number already exists");
}

TEST_P(SalesRecordsTest, ACertificateSpentInAnyLocationIsNotRemoved) {
    qelString a = customer("A");
    GiftCertificate spent, unused;
    for (GiftCertificate* g : {&spent, &unused}) {
        g->CertificateNumber = q(g == &spent ? "SPENT-0001" : "UNUSED-0002");
        g->CustomerID = a;
        g->IssuedToName = q("Bea");
        g->PurchaseValue = 20;
        qelString message;
        ASSERT_TRUE(g->save(message)) << ascii(message);
    }
    // Paid with at another location; a cash payment quoting the other
    // number does not count.
    scratch.db.useLocation(q("2"));
    OrderPayment giftCard, cash;
    giftCard.PaymentType = q("GiftCard");
    giftCard.PaymentReferenceNo = q("SPENT-0001");
    giftCard.PaymentAmount = 12;
    cash.PaymentType = q("Cash");
    cash.PaymentReferenceNo = q("UNUSED-0002");
    cash.PaymentAmount = 5;
    qelString message;
    ASSERT_TRUE(giftCard.save(message)) << ascii(message);
    ASSERT_TRUE(cash.save(message)) << ascii(message);
    // The certificates were saved at location 1 and the payments at location 2. Switching back
    // means that the 12 spent must be found from a location where it was not paid.
    scratch.db.useLocation(q("1"));
    double used = 0;
    ASSERT_TRUE(spent.getAmountUsed(used));
    EXPECT_DOUBLE_EQ(used, 12);
    // The order matters: the spent certificate is refused, the unused one goes, and a second try
    // at it fails because it is no longer there. The one row left is the spent certificate.
    EXPECT_FALSE(GiftCertificate::removeIfUnused(spent.getUid()));
    EXPECT_TRUE(GiftCertificate::removeIfUnused(unused.getUid()));
    EXPECT_FALSE(GiftCertificate::removeIfUnused(unused.getUid()));
    EXPECT_FALSE(GiftCertificate::removeIfUnused(qelString()));
    EXPECT_EQ(count("GiftCertificate"), 1);
}

TEST_P(SalesRecordsTest, AnEmployeeHasOneOpenShift) {
    CashierShift shift;
    EXPECT_FALSE(shift.IsCheckedOut);
    EXPECT_EQ(shift.InDenomination10, q("20.0"));
    EXPECT_EQ(shift.OutDenomination10, q("20.0"));
    EXPECT_FALSE(shift.loadOpenShift());
    shift.EmployeeID = q("7");
    shift.InDenomination3Count = q("3");
    qelString message;
    // The second save of the same shift must pass: the open shift it finds is this one, and
    // counting it as another would block each later update.
    ASSERT_TRUE(shift.save(message)) << ascii(message);
    ASSERT_TRUE(shift.save(message)) << ascii(message);
    EXPECT_EQ(count("CashierShift"), 1);
    CashierShift second;
    second.EmployeeID = q("7");
    EXPECT_EQ(refusal(second), "This employee already has an open shift");
    CashierShift open;
    ASSERT_TRUE(open.loadOpenShift());
    EXPECT_EQ(open.getUid(), shift.getUid());
    EXPECT_EQ(open.InDenomination3Count, q("3"));
    // A count that was never entered comes back empty and not as zero.
    EXPECT_TRUE(open.InDenomination4Count.isEmpty());
    // What the shift took so far, by type.
    OrderPayment cash, more;
    cash.PaymentType = more.PaymentType = q("Cash");
    cash.PaymentAmount = 20;
    more.PaymentAmount = 5.5;
    // The test links neither payment to the shift, yet sumPayments finds them both and adds those
    // of one type into a single total: 20 + 5.5 = 25.5.
    ASSERT_TRUE(cash.save(message) && more.save(message)) << ascii(message);
    std::vector<CashierShift::PaymentTotal> totals;
    ASSERT_TRUE(open.sumPayments(totals));
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].paymentType, q("Cash"));
    EXPECT_DOUBLE_EQ(totals[0].amount, 25.5);
    // Checking out is what closes a shift. From then on loadOpenShift finds none for this
    // employee, and the second shift, refused above, can be saved.
    open.IsCheckedOut = 1;
    open.OutCashPayments = 120.5;
    ASSERT_TRUE(open.save(message)) << ascii(message);
    EXPECT_FALSE(open.loadOpenShift());
    ASSERT_TRUE(second.save(message)) << ascii(message);
    EXPECT_EQ(count("CashierShift"), 2);
    // Another employee's open shift is not ours.
    getApplication().setCurrentUser(q("8"), q("other"), qelString());
    // The second shift is still open, but it belongs to employee 7. The search goes by the
    // signed-in user, now 8, and not by the EmployeeID left in the record.
    EXPECT_FALSE(open.loadOpenShift());
}

TEST_P(SalesRecordsTest, LayawayChecksAndItsTotal) {
    Layaway item;
    EXPECT_EQ(refusal(item), "Sku is invalid");
    item.Sku = q("W1");
    EXPECT_EQ(refusal(item), "Product ID is ivalid");
    item.ProductID = q("P1");
    item.OrderQuantity = -1;
    EXPECT_EQ(refusal(item), "Quantity cannot be zero");
    item.OrderQuantity = 3;
    item.UnitPrice = 19.99;
    item.DiscountRate = 10;
    qelString message;
    ASSERT_TRUE(item.save(message)) << ascii(message);
    // The signed-in employee is written to the row while the caller's record keeps its blank, so
    // the two differ until the record is loaded again.
    EXPECT_TRUE(item.EmployeeID.isEmpty());
    EXPECT_EQ(one("SELECT EmployeeID FROM Layaway"), "7");
    Layaway loaded;
    ASSERT_TRUE(loaded.loadByUid(item.getUid()));
    // Three at 19.99 less 10 % is 53.973; the stored total is rounded to the cent.
    EXPECT_DOUBLE_EQ(loaded.ItemTotal, 53.97);
    loaded.PaymentsTotal = 20;
    ASSERT_TRUE(loaded.save(message));
    EXPECT_EQ(loaded.getNativeId(), item.getNativeId());
    EXPECT_EQ(count("Layaway"), 1);
    // A discount above 100 percent is refused on a record that has been saved before, too.
    loaded.DiscountRate = 101;
    EXPECT_FALSE(loaded.save(message));
}

RECORDS_TEST_BACKENDS(SalesRecordsTest);

}  // namespace
