// The labor records: each period's length is measured between its
// instants (exact over the change to summer time); a period that overlaps
// another of the employee, or ends before it starts, is refused; an open
// period corrected in the form stays open.

#include "app/employees/ClockInOutDialog.h"
#include "app/employees/ClockInOutEntryDialog.h"
#include "app/employees/TimeClock.h"
#include "records/ClockInOutRecord.h"
#include "tests/app/employees/EmployeesTestSupport.h"

using namespace employeestest;

namespace {

// Checks the list of labor records and its entry form on periods made with the time clock. onList
// opens the list for one day and hands it to the test, which opens the form from there, and
// setPeriod fills that form. Afterwards the stored rows and the boxes shown are compared, so a
// refusal must both say why and write nothing.
class LaborRecordsTest : public EmployeesTest {
protected:
    void SetUp() override {
        EmployeesTest::SetUp();
        ann = addEmployee("Ann", "Lee");
    }
    // Runs the list on the periods clocked in on that day.
    void onList(const char* day, const std::function<void(ClockInOutDialog&)>& act) {
        run([&] {
            ClockInOutDialog dialog;
            answer<ClockInOutDialog>([&](ClockInOutDialog& d) {
                // Filtered before act runs, so the row numbers and counts in the tests cover that
                // day alone.
                d.labor.setInitialFilter(q(day), qelString());
                act(d);
                clickOn(d, d.closeButton);
            });
            dialog.showModal(&host);
        });
    }
    static void setPeriod(ClockInOutEntryDialog& f, const char16_t* inDate, const char16_t* inTime,
                          const char16_t* outDate, const char16_t* outTime) {
        f.inDate.setDate(inDate);
        f.inTime.setTimeText(inTime);
        if (outDate) {
            // A click toggles the box, so it is clicked only when unticked: a form opened again
            // after a refusal already has it ticked. With a null outDate the clock-out is left as
            // it is.
            if (!f.clockedOutBox.isChecked()) clickOn(f, f.clockedOutBox);
            f.outDate.setDate(outDate);
            f.outTime.setTimeText(outTime);
        }
    }
    // Must live as long as the test, since the length of the period over 8 March depends on this
    // zone.
    NewYorkTime zone;
    qelString ann;
};

TEST_F(LaborRecordsTest, PeriodsAreMeasuredExactlyAndOverlapsAndBackwardPeriodsAreRefused) {
    ASSERT_TRUE(TimeClock::clockIn(ann, u"20260307", u"223000").written);
    ASSERT_TRUE(TimeClock::clockOut(ann, u"20260308", u"061500").written);
    onList("20260307", [&](ClockInOutDialog& d) {
        ASSERT_EQ(d.labor.grid.getRowCount(), 1);
        // The wall clock runs 7h45 from 22:30 to 06:15, but the hour from 2 to 3 a.m. was skipped,
        // leaving 6h45.
        EXPECT_EQ(ascii(d.labor.getComputedValue(d.labor.grid.getId(), 0, u"TotalMinutes")), "6h-45m");
        // Each refusal opens the form again with what was typed.
        const std::function<void(ClockInOutEntryDialog&)> third = [&](ClockInOutEntryDialog& f) {
            // Noon to 16:30 ends well before the other period begins at 22:30, so this one is
            // accepted.
            setPeriod(f, u"20260307", u"1200", u"20260307", u"1630");
            clickOn(f, f.okButton);
        };
        // The handlers are written last to first because each one names the next. The box and the
        // next form must both have their answers waiting before OK is pressed.
        const std::function<void(ClockInOutEntryDialog&)> second = [&](ClockInOutEntryDialog& f) {
            setPeriod(f, u"20260307", u"1200", u"20260307", u"1100");
            answerBoxWhenOpen();
            answerWhenOpen<ClockInOutEntryDialog>(third);
            clickOn(f, f.okButton);
        };
        answer<ClockInOutEntryDialog>([&](ClockInOutEntryDialog& f) {
            ASSERT_TRUE(f.employeeCombo.selectByKey(ann));
            // 23:00 to 23:45 lies wholly inside the period from 22:30 to 06:15.
            setPeriod(f, u"20260307", u"2300", u"20260307", u"2345");
            answerBoxWhenOpen();
            answerWhenOpen<ClockInOutEntryDialog>(second);
            clickOn(f, f.okButton);
        });
        // The three forms and the two boxes are all worked through within this call.
        pressMenuItem(d, d.labor.actionMenu, "1001");
        EXPECT_EQ(d.labor.grid.getRowCount(), 2);
    });
    ASSERT_EQ(boxes.size(), 2u);
    const std::u16string prefix = u"Error adding entry to the database: ";
    EXPECT_EQ(boxes[0].text, prefix + u"The period overlaps another work period of the employee");
    EXPECT_EQ(boxes[1].text, prefix + u"The clock-out time is earlier than the clock-in time");
    std::vector<ClockInOutRecord> rows;
    // Sorted by clock-in time without the date, so the new 1200 comes before the 2230 made by the
    // time clock.
    ASSERT_TRUE(ClockInOutRecord::loadList(rows, {}, u"ClockInTime", 1));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ascii(rows[0].ClockInTime + u"-" + rows[0].ClockOutTime), "1200-1630");
    EXPECT_EQ(rows[0].ClockedOutEmployeeID, q("0")) << "entered by the administrator";
}

TEST_F(LaborRecordsTest, AnOpenPeriodCorrectedInTheFormStaysOpen) {
    ASSERT_TRUE(TimeClock::clockIn(ann, u"20260310", u"080000").written);
    onList("20260310", [&](ClockInOutDialog& d) {
        ASSERT_EQ(d.labor.grid.getRowCount(), 1);
        // An open period has no end to measure to, so its length is blank and not zero.
        EXPECT_TRUE(d.labor.getComputedValue(d.labor.grid.getId(), 0, u"TotalMinutes").isEmpty());
        answer<ClockInOutEntryDialog>([&](ClockInOutEntryDialog& f) {
            EXPECT_FALSE(f.clockedOutBox.isChecked());
            f.inTime.setTimeText(u"0745");
            clickOn(f, f.okButton);
        });
        clickRow(d, d.labor.grid, 0, true);
    });
    EXPECT_TRUE(boxes.empty());
    ClockInOutRecord period;
    ASSERT_TRUE(period.loadTodayClockIn(ann));
    EXPECT_EQ(ascii(period.ClockInTime), "0745");
    EXPECT_TRUE(period.ClockOutTime.isEmpty() && period.ClockOutDate.isEmpty());
    // The clock card still closes it.
    EXPECT_TRUE(TimeClock::clockOut(ann, u"20260310", u"163000").written);
}

}  // namespace
