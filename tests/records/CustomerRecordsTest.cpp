// Customers, their notes, suppliers and the tax-rate history.

#include "foundation/qelMoney.h"
#include "records/Customer.h"
#include "records/CustomerNote.h"
#include "records/TaxRate.h"
#include "records/RecordTransaction.h"
#include "foundation/qelApplication.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Covers customers, customer notes, suppliers and tax rates on tables built from their schemas in
// SetUp. Customer saves derive missing name parts, look for duplicates and reduce card data, while
// balances move through addToBalance inside a RecordTransaction. Tax rates form a history in which
// a change ends the open row and starts a new one, with the day passed to saveOn so that the tests
// do not depend on the clock. Most results are checked twice, in the record and by SQL.
class CustomerRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        build({&Customer::schema(), &CustomerNote::schema(), &Supplier::schema(), &TaxRate::schema()});
    }
};

TEST_P(CustomerRecordsTest, NameRules) {
    // The last three fields are the names after the save, and they hold for refused saves too,
    // because the parts are filled in before the check. An outer-trimmed name is split at its
    // first space: Acme, then Hardware Supply. Parts already given are kept, so Bob   Stone with
    // first name Robert takes just Stone. A blank name is joined from the parts, and Ann without a
    // last name leaves "Ann " with its space.
    struct Case {
        const char16_t *name, *first, *last;
        std::string result, nameAfter, firstAfter, lastAfter;
    } cases[] = {
        {u"  Acme Hardware Supply  ", u"", u"", "ok", "Acme Hardware Supply", "Acme", "Hardware Supply"},
        {u"Acme", u"", u"", "Last name is not set", "Acme", "Acme", ""},
        {u"", u"Ann", u"Lee", "ok", "Ann Lee", "Ann", "Lee"},
        {u"", u"Ann", u"", "Last name is not set", "Ann ", "Ann", ""},
        {u"Bob   Stone", u"Robert", u"", "ok", "Bob   Stone", "Robert", "Stone"},
        {u"Shop", u"X", u"Y", "ok", "Shop", "X", "Y"},
        {u"   ", u"Q", u"", "Last name is not set", "Q ", "Q", ""},
    };
    for (const Case& c : cases) {
        Customer r;
        r.Name = c.name;
        r.FirstName = c.first;
        r.LastName = c.last;
        // Switched off so that a refusal can come from the name rules alone.
        r.checkForDuplicates = 0;
        EXPECT_EQ(save(r), c.result) << ascii(qelString(c.name));
        EXPECT_EQ(ascii(r.Name), c.nameAfter);
        EXPECT_EQ(ascii(r.FirstName), c.firstAfter);
        EXPECT_EQ(ascii(r.LastName), c.lastAfter);
    }
}

TEST_P(CustomerRecordsTest, DuplicatesLookupsAndValues) {
    Customer a;
    // A quote and a trailing backslash can end or escape an SQL text, so they show whether values
    // reach the database unchanged.
    a.FirstName = u"O'Brien";
    a.LastName = u"back\\";
    a.AddressLine1 = u"1 Main";
    a.Balance = -3.5;
    a.CreditLimit = 2;
    ASSERT_EQ(save(a), "ok");
    // Four characters are compared because the column may be returned with trailing zeros, as in
    // -3.50.
    EXPECT_EQ(one("SELECT Balance FROM Customer").substr(0, 4), "-3.5");
    Customer twin = a;
    // With its key cleared the copy is a new record with the same values; with the key kept, the
    // save would be an update of a.
    twin.qeluid = qelString();
    EXPECT_EQ(save(twin), "Record Already Exists");
    twin.checkForDuplicates = 0;
    EXPECT_EQ(save(twin), "ok");
    Customer third = twin;
    third.qeluid = qelString();
    third.checkForDuplicates = 0;
    ASSERT_EQ(save(third), "ok");
    int64_t count = 0;
    Customer found;
    // The lookup trims the text and ignores letter case. count reports all matches, here a, twin
    // and third, while found holds one of them.
    ASSERT_TRUE(found.loadByName(u"  o'brien BACK\\ ", count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(found.LastName, qelString(u"back\\"));
    // The flag is written in lower case behind the record's back; loading must still read it as 1.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE Customer SET IncludeInMarketing='y'")));
    ASSERT_TRUE(found.loadByUid(a.getUid()));
    EXPECT_EQ(found.IncludeInMarketing, 1);
    EXPECT_EQ(found.CreditLimit, 2.0);
    EXPECT_FALSE(found.loadByUid(u"unknown"));
    // A failed load empties the record, so no values of the previous customer remain.
    EXPECT_TRUE(found.FirstName.isEmpty());
    Customer longName;
    // Joined with the last name, this gives 500 + 1 + 1 = 502 characters, well above the limit of
    // 80.
    longName.FirstName = qelString(std::u16string(500, u'z'));
    longName.LastName = u"x";
    EXPECT_EQ(save(longName), "Name is too long: at most 80 characters");
}

TEST_P(CustomerRecordsTest, BalanceMovesOnlyInTheDatabase) {
    Customer c;
    c.FirstName = u"Bal";
    c.LastName = u"Ance";
    c.Balance = 10;
    ASSERT_EQ(save(c), "ok");
    // Loaded while the balance is still 10. If save() wrote the balance of an existing customer,
    // this copy would undo the sale below.
    Customer editor;
    ASSERT_TRUE(editor.loadByUid(c.getUid()));
    qelString message;
    {
        RecordTransaction sale;
        ASSERT_TRUE(sale.begun(message));
        ASSERT_TRUE(Customer::addToBalance(c.getUid(), 25.125, message)) << ascii(message);
        ASSERT_TRUE(sale.commit(message));
    }
    {
        // Leaves its scope without a commit, so the 100 is rolled back although addToBalance
        // itself succeeded.
        RecordTransaction abandoned;
        ASSERT_TRUE(Customer::addToBalance(c.getUid(), 100, message));
    }
    // The editor saves what it loaded earlier: the balance stays.
    editor.Note = u"edited";
    ASSERT_EQ(save(editor), "ok");
    Customer back;
    ASSERT_TRUE(back.loadByUid(c.getUid()));
    // 10 + 25.125 is 35.125, and the half cent rounds up to 3513 cents. Comparing cents avoids
    // comparing doubles.
    EXPECT_EQ(qelMoney::cents(back.Balance), 3513);
    EXPECT_EQ(ascii(back.Note), "edited");
    EXPECT_FALSE(Customer::addToBalance(u"gone", 1, message));
    EXPECT_EQ(ascii(message), "The record no longer exists");
}

TEST_P(CustomerRecordsTest, CardOnFileKeepsTheLastFourDigits) {
    Customer c;
    c.FirstName = u"Card";
    c.LastName = u"Holder";
    c.CreditCardNumber = u"4111 1111 1111 1234";
    c.CreditCardExpiration = u"12/29";
    c.CreditCardOwnerName = u"CARD HOLDER";
    ASSERT_EQ(save(c), "ok");
    // The save cuts the number down to its last four digits; expiry and owner are not stored at
    // all. COALESCE lets both NULL and an empty text pass for them.
    EXPECT_EQ(one("SELECT CreditCardNumber FROM Customer"), "1234");
    EXPECT_EQ(one("SELECT COALESCE(CreditCardExpiration, '') FROM Customer"), "");
    EXPECT_EQ(one("SELECT COALESCE(CreditCardOwnerName, '') FROM Customer"), "");
    EXPECT_EQ(ascii(c.maskedCardNumber()), "************1234");
    // Fewer than four digits are not kept as a partial number: the column ends up empty.
    c.CreditCardNumber = u"12";
    ASSERT_EQ(save(c), "ok");
    EXPECT_EQ(one("SELECT CreditCardNumber FROM Customer"), "");
}

TEST_P(CustomerRecordsTest, NotesAndSuppliers) {
    // Has to come before the note is constructed, because a new note takes its EmployeeID from the
    // current user.
    getApplication().setCurrentUser(u"0", u"ADMIN", u"");
    CustomerNote n;
    EXPECT_EQ(ascii(n.EmployeeID), "0");
    n.CustomerID = u"   ";
    n.Note = u"   ";
    // Both fields hold spaces, which count as missing, and the customer is reported first.
    EXPECT_EQ(save(n), "CustomerID cannot be null");
    n.CustomerID = u"c1";
    EXPECT_EQ(save(n), "Note cannot be null");
    n.Note = u"  call back  ";
    ASSERT_EQ(save(n), "ok");
    EXPECT_EQ(ascii(n.Note), "call back");
    // Another location cannot delete it.
    scratch.db.useLocation(u"2");
    // true means that the statement ran, not that a row was deleted. The count taken back at
    // location 1 shows that the note is still there.
    EXPECT_TRUE(CustomerNote::remove(n.getUid()));
    scratch.db.useLocation(u"1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM CustomerNote"), "1");
    EXPECT_FALSE(CustomerNote::remove(qelString()));
    EXPECT_TRUE(CustomerNote::remove(n.getUid()));
    EXPECT_EQ(one("SELECT COUNT(*) FROM CustomerNote"), "0");
    // The current user belongs to the application object and would otherwise carry over into later
    // tests.
    getApplication().setCurrentUser(u"", u"", u"");

    Supplier s;
    EXPECT_EQ(save(s), "Supplier name is not set");
    // A name of spaces passes for a supplier; the check refuses an empty one.
    s.Name = u"  ";
    ASSERT_EQ(save(s), "ok");
    Supplier t;
    t.Name = u"Acme";
    t.AddressLine1 = u"Road 1";
    ASSERT_EQ(save(t), "ok");
    // Name and first address line match the stored supplier apart from letter case, which is
    // enough for a duplicate. Saving t again is allowed, since a record is not its own duplicate.
    Supplier twin;
    twin.Name = u"ACME";
    twin.AddressLine1 = u"road 1";
    EXPECT_EQ(save(twin), "Record Already Exists");
    EXPECT_EQ(save(t), "ok");
    Supplier found;
    // Unlike the customer lookup, this one does not trim: the leading space prevents a match,
    // while letter case is ignored.
    EXPECT_FALSE(found.loadByName(u" Acme"));
    EXPECT_TRUE(found.loadByName(u"acme"));
}

TEST_P(CustomerRecordsTest, TaxRateHistoryAcrossMonthAndYearEnds) {
    TaxRate r;
    EXPECT_FALSE(r.loadCurrent());
    r.Tax1Rate = u"8.25";
    r.Tax2Rate = u"0";
    r.Tax3Rate = u"0";
    qelString message;
    ASSERT_TRUE(r.saveOn(message, u"20231215")) << ascii(message);
    // endOfPrevious is the day before today, worked out over the calendar: a change on 20240301
    // ends the old row on 20240229. The step from 1.5 to 1.505 writes nothing new, and the next
    // step to 1.51 counts as a full hundredth because the stored rate is still 1.5.
    struct Step {
        const char16_t* today;
        const char16_t* rate2;
        std::string endOfPrevious;      // "" when nothing new is written
        const char16_t* rate1 = nullptr;  // null: as it is
    } steps[] = {
        {u"20240301", u"1.5", "20240229"},  // leap year
        {u"20240302", u"1.505", ""},        // below a hundredth
        {u"20240303", u"1.51", "20240302"}, // one hundredth is a change
        // 8.26 - 8.25 is a little less than 0.01 as doubles: a change all the same.
        {u"20240304", u"1.51", "20240303", u"8.26"},
        {u"20250101", u"2", "20241231"},    // year end
        {u"20250101", u"3", ""},            // same day: that day's row changes
    };
    size_t rows = 1;
    for (const Step& s : steps) {
        TaxRate current;
        ASSERT_TRUE(current.loadCurrent());
        // Taken before the save, because a new row brings a new key and the old row has to be
        // found again afterwards.
        qelString previousKey = current.getUid();
        current.Tax2Rate = s.rate2;
        if (s.rate1) current.Tax1Rate = s.rate1;
        ASSERT_TRUE(current.saveOn(message, s.today)) << ascii(message);
        if (!s.endOfPrevious.empty()) {
            ++rows;
            EXPECT_EQ(one("SELECT TaxEndDate FROM TaxRate WHERE qeluid=?", {qelSqlValue(previousKey)}),
                      s.endOfPrevious);
        }
        // Four of the six steps add a row, so the count goes from 1 to 5. A step that should write
        // nothing fails here if it does.
        EXPECT_EQ(one("SELECT COUNT(*) FROM TaxRate"), std::to_string(rows)) << ascii(qelString(s.today));
    }
    TaxRate now;
    ASSERT_TRUE(now.loadCurrent());
    EXPECT_EQ(ascii(now.TaxEffectiveDate), "20250101");
    // The second change on 20250101 went into that day's row. Ending the row on the day before
    // would have put its end before its start.
    EXPECT_EQ(now.Tax2Rate.toDouble(), 3.0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM TaxRate WHERE TaxEndDate IS NULL OR TaxEndDate=''"), "1");
    // An ended row saves nothing; a vanished one says so.
    TaxRate old;
    // Loaded while the row is open and then ended by SQL, so the record in memory is out of date.
    // saveOn has to look at the stored row; it returns true and leaves the count alone.
    ASSERT_TRUE(old.loadByUid(now.getUid()));
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE TaxRate SET TaxEndDate='20250102' WHERE qeluid=?"), {qelSqlValue(old.getUid())}));
    old.Tax1Rate = u"9";
    EXPECT_TRUE(old.saveOn(message, u"20250105"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM TaxRate"), std::to_string(rows));
    ASSERT_TRUE(db().ExecuteSql(q("DELETE FROM TaxRate WHERE qeluid=?"), {qelSqlValue(old.getUid())}));
    EXPECT_FALSE(old.saveOn(message, u"20250105"));
    EXPECT_EQ(ascii(message), "The record no longer exists");
}

TEST_P(CustomerRecordsTest, CurrentRatesAreTheLatestOpenEndedRow) {
    const char* rows[][3] = {{"a", "20240105", ""}, {"b", "20231201", ""}, {"c", "", ""}, {"d", "20250101", "  x"}};
    // The update times run from 2024a to 2024d, so row a is the oldest by writing and has to win
    // by its effective date. Row d starts later, but its end date is not blank, and c has no start
    // date.
    for (auto& r : rows)
        ASSERT_TRUE(db().ExecuteSql(q("INSERT INTO TaxRate (qeluid, TaxEffectiveDate, TaxEndDate, Tax1Rate, locationid, "
                                      "isactive, updatedatetime) VALUES (?, ?, ?, 1, '1', 'Y', ?)"),
                                    {qelSqlValue(q(r[0])), qelSqlValue(q(r[1])), qelSqlValue(q(r[2])),
                                     qelSqlValue(q(std::string("2024") + r[0]))}));
    // An end date made of spaces counts as open, just like an empty one.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE TaxRate SET TaxEndDate='   ' WHERE qeluid='a'")));
    TaxRate now;
    ASSERT_TRUE(now.loadCurrent());
    EXPECT_EQ(ascii(now.getUid()), "a");
}

RECORDS_TEST_BACKENDS(CustomerRecordsTest);

}  // namespace
