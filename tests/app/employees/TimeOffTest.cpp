// Employees' time off: an absence is entered with its checks in turn, half
// days are kept, and the list shows one employee's absences once chosen.

#include "app/employees/App_TimeoffDialog.h"
#include "app/employees/App_TimeoffEntryDialog.h"
#include "foundation/qelDateTime.h"
#include "records/ClockInOutRecord.h"
#include "tests/app/employees/EmployeesTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/widgets/qelCalendarDialog.h"

using namespace employeestest;

namespace {

// Enters one absence through the time off list and its entry form, running into two of the form's
// checks on the way, then filters the list by employee and reads the stored row back. The pickers
// for employee and date are answered by helpers that must be called before the button that opens
// them. Both employees and both dates are set up afresh for each test.
class TimeOffTest : public EmployeesTest {
protected:
    // The base set-up runs first, since the employees are added on top of it. The dates follow
    // from today: start is today + 10 days, back is start + 3, so today + 13.
    void SetUp() override {
        EmployeesTest::SetUp();
        ann = addEmployee("Ann", "Lee");
        bo = addEmployee("Bo", "Ray");
        getTodayDate(start);
        addDaysToDate(start, 10);
        back = start;
        addDaysToDate(back, 3);
    }
    // The date is captured by value because the handler runs after this call has returned.
    void answerCalendar(const qelString& date) {
        answer<qelCalendarDialog>([date](qelCalendarDialog& c) {
            c.calendar.setDateText(date);
            clickOn(c, c.okButton);
        });
    }
    void answerEmployee(const char* firstName) {
        answer<qelIncrementalSearchDialog>([firstName](qelIncrementalSearchDialog& picker) {
            for (int64_t r = 0; r < picker.grid.getRowCount(); ++r) {
                qelString name;
                picker.grid.getCellValue(r, u"FirstName", name);
                // The loop does not stop at a match: with two equal first names the later row
                // would stay selected, so tests need distinct ones.
                if (ascii(name) == firstName) picker.grid.setSelectedRow(r);
            }
            clickOn(picker, picker.selectButton);
        });
    }
    qelString ann, bo, start, back;
};

TEST_F(TimeOffTest, AnAbsenceIsCheckedInTurnAndKeepsItsHalfDay) {
    run([&] {
        App_TimeoffDialog dialog;
        answer<App_TimeoffDialog>([&](App_TimeoffDialog& d) {
            answer<App_TimeoffEntryDialog>([&](App_TimeoffEntryDialog& f) {
                EXPECT_FALSE(f.takenBox.isChecked());
                answerBox();
                // The form is still empty, yet only one box is expected: the missing employee is
                // reported and the other checks wait.
                clickOn(f, f.okButton);
                answerEmployee("Ann");
                clickOn(f, f.employeeButton);
                EXPECT_EQ(ascii(f.employeeField.getText()), "Ann Lee");
                answerCalendar(start);
                clickOn(f, f.dateButton);
                // A return on the start day itself is refused; the date must be strictly later.
                answerCalendar(start);
                clickOn(f, f.returnButton);
                retype(f, f.amountField, u"2.5");
                answerBox();
                clickOn(f, f.okButton);
                answerCalendar(back);
                clickOn(f, f.returnButton);
                // The box was seen unchecked above, so one click sets it and IsTaken is stored as
                // 1.
                clickOn(f, f.takenBox);
                clickOn(f, f.okButton);
                EXPECT_FALSE(isOpen(f));
            });
            pressMenuItem(d, d.timeOff.actionMenu, "1001");
            EXPECT_EQ(d.timeOff.grid.getRowCount(), 1) << "an absence ten days ahead is in the default range";
            answerEmployee("Bo");
            clickOn(d, d.timeOff.selectEmployeeButton);
            EXPECT_EQ(ascii(d.timeOff.employeeNameLabel.getText()), "Bo Ray");
            // Bo has no absences, so the list empties. Ann's is only filtered out, as the stored
            // row below shows.
            EXPECT_EQ(d.timeOff.grid.getRowCount(), 0);
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Employee not selected");
    EXPECT_EQ(boxes[1].text, u"Return date must be later than the Start date");
    std::vector<EmployeeTimeOff> rows;
    ASSERT_TRUE(EmployeeTimeOff::loadList(rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].EmployeeID, ann);
    EXPECT_EQ(rows[0].StartDate, start);
    EXPECT_EQ(rows[0].ReturnDate, back);
    EXPECT_DOUBLE_EQ(rows[0].VacationDays, 2.5) << "half days are kept";
    EXPECT_EQ(rows[0].IsTaken, 1);
}

}  // namespace
