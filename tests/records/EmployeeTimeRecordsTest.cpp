// Services and schedules, the time clock, time off, payroll, tips and
// commission payments.

#include "foundation/qelApplication.h"
#include "foundation/qelMoney.h"
#include "records/ClockInOutRecord.h"
#include "records/EmployeeService.h"
#include "records/PayrollRecord.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Exercises the records around an employee's working time and pay: services, weekly schedules,
// clock entries, time off, payroll, tips and commissions. Most tests save a table of inputs and
// compare the result text, then read the stored column to see trimming and rounding. entry()
// supplies the shifts from which loadClockInOn has to choose. The tip test sets the current user
// of the application, so TearDown clears it.
class EmployeeTimeRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        build({&EmployeeService::schema(), &EmployeeSchedule::schema(), &ClockInOutRecord::schema(),
               &EmployeeTimeOff::schema(), &PayrollRecord::schema(), &CashTip::schema(),
               &CommissionsPayment::schema()});
    }
    void TearDown() override {
        // Done here because TearDown also runs when an ASSERT has ended the test early.
        getApplication().setCurrentUser(u"", u"", u"");
        RecordsTest::TearDown();
    }
    // An empty out leaves the shift open, with no clock-out date. A closed entry ends on the day
    // it began, so a shift over midnight has to be closed by hand, as the clock-out test does.
    ClockInOutRecord entry(const char16_t* date, const char16_t* in, const char16_t* out) {
        ClockInOutRecord r;
        r.ClockedInEmployeeID = u"e1";
        r.ClockInDate = date;
        r.ClockInTime = in;
        r.ClockOutTime = out;
        if (*out) r.ClockOutDate = date;
        EXPECT_EQ(save(r), "ok");
        return r;
    }
};

TEST_P(EmployeeTimeRecordsTest, ServicesAndSchedules) {
    EmployeeService s;
    EXPECT_EQ(save(s), "Employee ID not set");
    s.EmployeeID = u"e1";
    EXPECT_EQ(save(s), "Product ID not set");
    s.ProductID = u"p1";
    s.Duration = 45;
    s.Price = 2.125;
    ASSERT_EQ(save(s), "ok");
    // 2.125 is stored as 2.13: half a cent rounds up. The comparison stops after four characters
    // in case more zeros follow.
    EXPECT_EQ(one("SELECT Price FROM EmployeeService").substr(0, 4), "2.13");
    // Fractional minutes are cut off on loading, so 30.75 gives 30 and not 31.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE EmployeeService SET Duration=30.75")));
    EmployeeService back;
    ASSERT_TRUE(back.loadByUid(s.getUid()));
    EXPECT_EQ(back.Duration, 30);
    EXPECT_FALSE(EmployeeService::remove(qelString()));
    EXPECT_TRUE(EmployeeService::remove(s.getUid()));
    EXPECT_EQ(one("SELECT COUNT(*) FROM EmployeeService"), "0");

    EmployeeSchedule d;
    // The day is checked before the employee; both are missing here.
    EXPECT_EQ(save(d), "Invalid Day Name");
    d.DayName = u"Tuesday";
    EXPECT_EQ(save(d), "Invalid Employee ID");
    d.EmployeeID = u"e1";
    // The number is looked up without regard to letter case and assigned by the caller. Tuesday is
    // 3, so the week starts with Sunday as 1; an unknown name gives 0.
    d.DayNumber = EmployeeSchedule::dayNumberOf(u"TUESDAY");
    d.StartTime = u"0900";
    ASSERT_EQ(save(d), "ok");
    EXPECT_EQ(d.DayNumber, 3);
    EXPECT_EQ(EmployeeSchedule::dayNumberOf(u"Someday"), 0);
    EmployeeSchedule found;
    ASSERT_TRUE(found.loadByEmployeeAndDay(u"e1", u"tuesday"));
    EXPECT_EQ(found.DayNumber, 3);
    EXPECT_FALSE(found.loadByEmployeeAndDay(u"e1", u"Monday"));
}

TEST_P(EmployeeTimeRecordsTest, ClockEntriesAreRealDatesAndTimes) {
    // 20240230 has the right form but does not exist, while 20240229 does, as 2024 is a leap year.
    // The row with spaces around 20240105 fails on its time, which shows that the date was trimmed
    // and accepted first.
    struct Case {
        const char16_t *employee, *date, *time;
        std::string result;
    } cases[] = {
        {u"   ", u"20240105", u"0900", "Employee ID is not set"},
        {u"e1", u"2024010", u"0900", "Invalid Clock-In date"},
        {u"e1", u"20240230", u"0900", "Invalid Clock-In date"},
        {u"e1", u"abcdefgh", u"0900", "Invalid Clock-In date"},
        {u"e1", u" 20240105 ", u"900", "Invalid Clock-In time"},
        {u"e1", u"20240105", u"2460", "Invalid Clock-In time"},
        {u"e1", u" 20240229 ", u"2359", "ok"},
    };
    for (const Case& c : cases) {
        ClockInOutRecord r;
        r.ClockedInEmployeeID = c.employee;
        r.ClockInDate = c.date;
        r.ClockInTime = c.time;
        EXPECT_EQ(save(r), c.result) << ascii(qelString(c.date)) << " " << ascii(qelString(c.time));
        if (c.result == "Employee ID is not set") {
            // The trimmed value is written back to the record even when the save is refused.
            EXPECT_TRUE(r.ClockedInEmployeeID.isEmpty());
        }
    }
    // One row of the table was saved, and its date is stored without the spaces.
    EXPECT_EQ(one("SELECT ClockInDate FROM ClockInOutRecord"), "20240229");
}

TEST_P(EmployeeTimeRecordsTest, ClockOutFindsTheOpenShiftOverMidnight) {
    entry(u"20240104", u"0800", u"1600");
    // Still open at midnight. The search on the 5th must return this entry from the 4th, not the
    // closed one of the same day.
    ClockInOutRecord night = entry(u"20240104", u"2200", u"");
    ClockInOutRecord found;
    ASSERT_TRUE(found.loadClockInOn(u"e1", u"20240105"));
    EXPECT_EQ(ascii(found.getUid()), ascii(night.getUid()));
    // Closed: today's latest entry, or nothing before the first clock-in.
    found.ClockOutDate = u"20240105";
    found.ClockOutTime = u"0600";
    ASSERT_EQ(save(found), "ok");
    // With the night shift closed there is no open entry and none that began on the 5th, so the
    // clock-out finds nothing.
    EXPECT_FALSE(found.loadClockInOn(u"e1", u"20240105"));
    ClockInOutRecord morning = entry(u"20240105", u"0900", u"1200");
    ClockInOutRecord later = entry(u"20240105", u"1300", u"1700");
    // Both entries of the day are closed, so the one with the later clock-in, 13:00, is returned.
    ASSERT_TRUE(found.loadClockInOn(u"e1", u"20240105"));
    EXPECT_EQ(ascii(found.getUid()), ascii(later.getUid()));
    EXPECT_FALSE(found.loadClockInOn(u"e2", u"20240105"));
    EXPECT_TRUE(ClockInOutRecord::remove(morning.getUid()));
    EXPECT_FALSE(ClockInOutRecord().loadByUid(morning.getUid()));
    // Two open periods (a clock-out forgotten days ago): the clock-out takes
    // the latest one, even when the older one was written last.
    ClockInOutRecord forgotten = entry(u"20240102", u"0700", u"");
    ClockInOutRecord current = entry(u"20240106", u"0800", u"");
    // The change gives the older entry a fresh save, which makes it the last one written.
    forgotten.ClockedOutEmployeeID = u"e1";
    ASSERT_EQ(save(forgotten), "ok");
    ASSERT_TRUE(found.loadClockInOn(u"e1", u"20240106"));
    EXPECT_EQ(ascii(found.getUid()), ascii(current.getUid()));
}

TEST_P(EmployeeTimeRecordsTest, TimeOffDates) {
    // The return date is the first day back, so equal dates are refused and the start must be
    // strictly earlier. The last row crosses the year end, where 20241231 is still before
    // 20250101. 20240132 has eight digits but no such day.
    struct Case {
        const char16_t *start, *back;
        std::string result;
    } cases[] = {
        {u"2024010", u"20240110", "Start Date must be in the format YYYYMMDD"},
        {u"20240132", u"20240210", "Start Date must be in the format YYYYMMDD"},
        {u"20240101", u"2024011x", "Return Date must be in the format YYYYMMDD"},
        {u"20240110", u"20240110", "Start Date must be earlier than the Return Date"},
        {u"20241231", u"20240101", "Start Date must be earlier than the Return Date"},
        {u" 20241231 ", u"20250101", "ok"},
    };
    EmployeeTimeOff none;
    EXPECT_EQ(save(none), "Employee ID is not set");
    for (const Case& c : cases) {
        EmployeeTimeOff t;
        t.EmployeeID = u"e1";
        t.StartDate = c.start;
        t.ReturnDate = c.back;
        t.VacationDays = 3;
        EXPECT_EQ(save(t), c.result) << ascii(qelString(c.start));
    }
    EXPECT_EQ(one("SELECT StartDate FROM EmployeeTimeOff"), "20241231");
    // A lower-case y must be read as 1, as with the customer flags.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE EmployeeTimeOff SET IsTaken='y'")));
    std::vector<EmployeeTimeOff> all;
    ASSERT_TRUE(EmployeeTimeOff::loadList(all));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].VacationDays, 3);
    EXPECT_EQ(all[0].IsTaken, 1);
}

TEST_P(EmployeeTimeRecordsTest, PayrollKeepsDeductionsInPlace) {
    PayrollRecord p;
    EXPECT_EQ(save(p), "EmployeeID is not set");
    // Two spaces pass the check, unlike in a clock entry, and are not trimmed before they are
    // stored.
    p.EmployeeID = u"  ";
    p.GrossPay = 1000.005;
    p.NetPay = 1.0;
    // Numbers 2 and 5 are used with gaps between them. The deductions must come back under the
    // same numbers, and number 1 must stay empty instead of taking the first one.
    p.setDeduction(2, {u"Tax", 120.125});
    p.setDeduction(5, {u"Union", 10});
    ASSERT_EQ(save(p), "ok");
    PayrollRecord back;
    ASSERT_TRUE(back.loadByUid(p.getUid()));
    // Stored as given (the database layer hands texts out trimmed).
    EXPECT_EQ(one(std::string("SELECT ") + (GetParam() == Backend::SQLite ? "LENGTH" : "CHAR_LENGTH") +
                  "(EmployeeID) FROM PayrollRecord"),
              "2");
    // Half cents round up: 1000.005 becomes 100001 cents, and the deduction of 120.125 becomes
    // 12013.
    EXPECT_EQ(qelMoney::cents(back.GrossPay), 100001);
    EXPECT_EQ(ascii(back.deduction(2).name), "Tax");
    EXPECT_EQ(qelMoney::cents(back.deduction(2).amount), 12013);
    EXPECT_EQ(ascii(back.deduction(5).name), "Union");
    EXPECT_TRUE(back.deduction(1).name.isEmpty());
    // Asking for a deduction that was not set gives an amount of 0.
    EXPECT_EQ(back.deduction(9).amount, 0.0);
    EXPECT_EQ(back.NetPay, 1.0);
    EXPECT_TRUE(PayrollRecord::remove(p.getUid()));
    EXPECT_FALSE(back.loadByUid(p.getUid()));
}

TEST_P(EmployeeTimeRecordsTest, TipsAndCommissionThresholds) {
    // The amount is judged in whole cents: 0.004 rounds to 0 and counts as not set, while 0.01 is
    // the smallest amount that passes.
    struct TipCase {
        double amount;
        std::string result;
    } tips[] = {{0, "Amount is not set"}, {-1, "Amount is not set"}, {0.004, "Amount is not set"}, {0.01, "ok"}};
    // Set before the tips are created, so that the first save records reporter as the one who
    // reported them.
    getApplication().setCurrentUser(u"reporter", u"Rep", u"");
    CashTip kept;
    for (const TipCase& c : tips) {
        CashTip t;
        t.TippedEmployeeID = u"e1";
        t.Amount = c.amount;
        EXPECT_EQ(save(t), c.result) << c.amount;
        // Copied after the save so that it carries the key; saving it later updates the same row.
        if (c.result == "ok") kept = t;
    }
    CashTip nobody;
    nobody.Amount = 5;
    EXPECT_EQ(save(nobody), "Tipped Employee ID is not set");
    // Another user editing the tip does not become its reporter.
    getApplication().setCurrentUser(u"editor", u"Ed", u"");
    kept.Amount = 2;
    ASSERT_EQ(save(kept), "ok");
    EXPECT_EQ(one("SELECT ReportedByID FROM CashTip"), "reporter");
    EXPECT_TRUE(CashTip::remove(kept.getUid()));
    // Removing the same tip twice gives true both times, so the result does not tell whether a row
    // was there.
    EXPECT_TRUE(CashTip::remove(kept.getUid()));
    EXPECT_EQ(one("SELECT COUNT(*) FROM CashTip"), "0");

    // The date is checked for being empty, not for its form, so "any text" is accepted. 0.014
    // comes to one cent and is refused like 0.01; 0.02 is the lowest amount here that passes.
    struct PayCase {
        const char16_t *date, *paidBy;
        double amount;
        std::string result;
    } pays[] = {
        {u"", u"e1", 5, "Payment Date is not set"},
        {u"x", u"e1", 0.01, "Payment Amount must be greater than zero"},
        {u"x", u"e1", 0.014, "Payment Amount must be greater than zero"},
        {u"x", u"", 0.02, "Paid By Employee is not set"},
        {u"any text", u"e1", 0.02, "ok"},
    };
    for (const PayCase& c : pays) {
        CommissionsPayment m;
        m.PaymentDate = c.date;
        m.PaidByEmployeeID = c.paidBy;
        m.PaymentAmount = c.amount;
        EXPECT_EQ(save(m), c.result) << c.amount;
    }
}

RECORDS_TEST_BACKENDS(EmployeeTimeRecordsTest);

}  // namespace
