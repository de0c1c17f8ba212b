// What the employee screens rely on of each database: a user name is taken
// in any letter case, and the time clock opens one period at a time and
// closes it the next day.

#include "app/employees/TimeClock.h"
#include "app/employees/WorkPeriod.h"
#include "records/ClockInOutRecord.h"
#include "records/Employee.h"
#include "tests/app/shell/ShellTestSupport.h"

using namespace shelltest;

namespace {

// Runs one scenario against both SQLite and MariaDB, as the instantiation at the end supplies the
// two backends. The steps build on each other: the saved employee's id is needed for the name
// check and for the clock, and the second clock-in is refused only because the first period is
// still open.
class EmployeesBackendsTest : public BuiltDatabaseTest {
protected:
    EmployeesBackendsTest() : BuiltDatabaseTest(true) {}
};

TEST_P(EmployeesBackendsTest, UserNamesAreTakenInAnyLetterCaseAndOnePeriodIsOpenAtATime) {
    Employee ann;
    ann.FirstName = q("Ann");
    ann.LastName = q("Lee");
    ann.LocationNumber = q("1");
    ann.UserName = q("ann.lee");
    ann.Password = q("secret-1");
    qelString message;
    ASSERT_TRUE(ann.save(message)) << ascii(message);
    bool taken = false;
    ASSERT_TRUE(Employee::findUserName(q("ANN.Lee"), qelString(), taken, message)) << ascii(message);
    EXPECT_TRUE(taken);
    // With the employee's own id given, the same name counts as free; the empty id above left
    // nobody out.
    ASSERT_TRUE(Employee::findUserName(q("ANN.Lee"), ann.getUid(), taken, message));
    EXPECT_FALSE(taken) << "the employee's own name";

    EXPECT_TRUE(TimeClock::clockIn(ann.getUid(), q("20260310"), q("221500")).written);
    const ClockResult again = TimeClock::clockIn(ann.getUid(), q("20260311"), q("060000"));
    EXPECT_FALSE(again.written);
    EXPECT_EQ(again.message, q("This user has already clocked in"));
    EXPECT_TRUE(TimeClock::clockOut(ann.getUid(), q("20260311"), q("061500")).written);
    // No filter is given, so a single row also shows that the refused clock-in stored nothing.
    std::vector<ClockInOutRecord> periods;
    ASSERT_TRUE(ClockInOutRecord::loadList(periods));
    ASSERT_EQ(periods.size(), 1u);
    int64_t seconds = 0;
    ASSERT_TRUE(WorkPeriod::secondsWorked(periods[0].ClockInDate, periods[0].ClockInTime, periods[0].ClockOutDate,
                                          periods[0].ClockOutTime, seconds));
    // 22:15 to 06:15 the next day is 8 hours, 28800 seconds; the times without their dates would
    // give minus 16 hours.
    EXPECT_EQ(seconds, 8 * 3600);
}

INSTANTIATE_TEST_SUITE_P(Backends, EmployeesBackendsTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
