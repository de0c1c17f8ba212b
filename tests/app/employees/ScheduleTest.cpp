// The work schedule: a time set in the grid is stored at once, one row per
// employee and day; one employee's week shows Sunday to Saturday.

#include "app/employees/EmployeeScheduleDialog.h"
#include "app/products/GridColumns.h"
#include "records/EmployeeService.h"
#include "tests/app/employees/EmployeesTestSupport.h"
#include "ui/widgets/qelGetTimeDialog.h"

using namespace employeestest;

namespace {

// Sets times by clicking cells of the schedule grid and answering the time dialog, then reads the
// stored rows back per employee. No save button is pressed before the window closes, so what is
// found in the store was written by the cell edits themselves. Ann starts without a schedule and
// Bo with one Monday row, which covers both adding a row and updating one.
class ScheduleTest : public EmployeesTest {
protected:
    // Call this before the click that opens the time dialog. The handler keeps only the pointer,
    // so pass text that outlives the call, such as a literal.
    void answerTime(const char16_t* hhmm) {
        answer<qelGetTimeDialog>([hhmm](qelGetTimeDialog& t) {
            t.selector.setTimeText(hhmm);
            clickOn(t, t.okButton);
        });
    }
    std::vector<EmployeeSchedule> rowsOf(const qelString& id) {
        std::vector<EmployeeSchedule> rows;
        EXPECT_TRUE(EmployeeSchedule::loadList(rows, {{u"EmployeeID", u"=", id}}, u"DayNumber", 1));
        return rows;
    }
};

TEST_F(ScheduleTest, ATimeSetInTheGridIsStoredAtOnceInOneRowPerEmployeeAndDay) {
    const qelString ann = addEmployee("Ann", "Lee");
    const qelString bo = addEmployee("Bo", "Ray");
    // Bo has a Monday row stored in lower case.
    EmployeeSchedule monday;
    monday.EmployeeID = bo;
    monday.DayName = q("monday");
    monday.DayNumber = 2;
    monday.StartTime = q("0800");
    monday.EndTime = q("1600");
    qelString message;
    ASSERT_TRUE(monday.save(message)) << ascii(message);

    run([&] {
        EmployeeScheduleDialog dialog;
        answer<EmployeeScheduleDialog>([&](EmployeeScheduleDialog& d) {
            // Ann has no stored schedule yet but still gets a grid row; she is row 0 and Bo is row
            // 1.
            ASSERT_EQ(d.grid.getRowCount(), 2);
            EXPECT_EQ(ascii(cellOf(d.grid, 0, u"EmployeeName")), "Ann Lee");
            answerTime(u"0930");
            // No day is chosen first: the test expects the dialog to open on Sunday, DayNumber 1.
            clickCell(d, d.grid, 0, u"StartTime");
            answerTime(u"1715");
            clickCell(d, d.grid, 0, u"EndTime");
            saveGalleryPicture(d, "employees_work_schedule");
            // Monday: Bo's stored row, matched in any letter case.
            d.repaint();
            // Selector items count from 0 and DayNumber from 1, so item 1 is Monday, day 2. The
            // click goes to the middle of its rectangle.
            const qelButtonSelector::SelectorItem& item = d.daySelector.itemAt(1);
            clickIn(d, item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2);
            EXPECT_EQ(ascii(cellOf(d.grid, 1, u"StartTime")), "0800");
            answerTime(u"0700");
            clickCell(d, d.grid, 1, u"StartTime");
            d.closeWindow();
        });
        dialog.showModal(&host);
    });
    EXPECT_TRUE(boxes.empty());
    std::vector<EmployeeSchedule> rows = rowsOf(ann);
    ASSERT_EQ(rows.size(), 1u) << "the end time updated the row the start time made";
    EXPECT_EQ(ascii(rows[0].DayName + u" " + rows[0].StartTime + u"-" + rows[0].EndTime), "Sunday 0930-1715");
    EXPECT_EQ(rows[0].DayNumber, 1);
    rows = rowsOf(bo);
    // One row means "monday" was matched and updated, not joined by a second Monday; its end time
    // 1600 is untouched.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ascii(rows[0].StartTime + u"-" + rows[0].EndTime), "0700-1600");
}

}  // namespace
