// The clock card: an employee clocks in and out with their own password; a
// period over midnight and over the change to summer time is closed by the
// next day's clock-out and measured exactly; the refusals.

#include "app/employees/App_ClockCardDialog.h"
#include "app/shell/LoginCheck.h"
#include "records/ClockInOutRecord.h"
#include "tests/app/employees/EmployeesTestSupport.h"

using namespace employeestest;

namespace {

class ClockCardTest : public EmployeesTest {
protected:
    void SetUp() override {
        EmployeesTest::SetUp();
        ann = addEmployee("Ann", "Lee");
    }
    // One press of the card's button at that moment; the box it showed and
    // whether the card was still open after it.
    SeenBox punch(int mode, const char* date, const char* time, const char* user = "Ann",
                  const char16_t* password = u"secret-1", const char* picture = nullptr) {
        setNow(date, time);
        boxes.clear();
        bool open = false;
        run([&] {
            App_ClockCardDialog card(mode);
            answer<App_ClockCardDialog>([&](App_ClockCardDialog& c) {
                EXPECT_EQ(str(c.acceptButton.getText()), mode ? u"Clock In" : u"Clock Out");
                retype(c, c.userNameField, str(q(user)));
                retype(c, c.passwordField, password);
                if (picture) saveGalleryPicture(c, picture);
                answerBoxWhenOpen();
                clickOn(c, c.acceptButton);
                open = isOpen(c);
                if (open) c.closeWindow();
            });
            card.showModal(&host);
        });
        stayedOpen = open;
        return boxes.empty() ? SeenBox{} : boxes.back();
    }
    std::vector<ClockInOutRecord> periods() {
        std::vector<ClockInOutRecord> rows;
        EXPECT_TRUE(ClockInOutRecord::loadList(rows, {}, u"ClockInDate", 1));
        return rows;
    }
    NewYorkTime zone;
    qelString ann;
    bool stayedOpen = false;
};

TEST_F(ClockCardTest, APeriodOverMidnightAndTheChangeToSummerTimeIsClosedNextDayAndMeasuredExactly) {
    EXPECT_EQ(punch(1, "20260307", "223015", "Ann", u"secret-1", "employees_clock_card").text,
              u"You are now clocked-in");
    EXPECT_FALSE(stayedOpen);
    const SeenBox out = punch(0, "20260308", "061559");
    EXPECT_EQ(out.text, u"You are now clocked-out");
    EXPECT_EQ(out.title, u"Successful");

    std::vector<ClockInOutRecord> rows = periods();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ClockedInEmployeeID, ann);
    EXPECT_EQ(ascii(rows[0].ClockInDate + u" " + rows[0].ClockInTime), "20260307 2230");
    EXPECT_EQ(ascii(rows[0].ClockOutDate + u" " + rows[0].ClockOutTime), "20260308 0615") << "seconds are dropped";
    int64_t seconds = 0;
    ASSERT_TRUE(WorkPeriod::secondsWorked(rows[0].ClockInDate, rows[0].ClockInTime, rows[0].ClockOutDate,
                                          rows[0].ClockOutTime, seconds));
    // 22:30 standard time to 06:15 summer time: the clock skipped an hour.
    EXPECT_EQ(seconds, 6 * 3600 + 45 * 60);
    EXPECT_EQ(ascii(WorkPeriod::formatHoursMinutes(seconds)), "6h-45m");

    // Over midnight without a change of time: the wall clock's span.
    punch(1, "20260310", "220000");
    punch(0, "20260311", "013000");
    rows = periods();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(WorkPeriod::secondsWorked(rows[1].ClockInDate, rows[1].ClockInTime, rows[1].ClockOutDate,
                                          rows[1].ClockOutTime, seconds));
    EXPECT_EQ(seconds, 3 * 3600 + 30 * 60);

    // Back to standard time on 1 November: the clock repeats an hour.
    ASSERT_TRUE(WorkPeriod::secondsWorked(u"20261031", u"2300", u"20261101", u"0700", seconds));
    EXPECT_EQ(seconds, 9 * 3600);
}

TEST_F(ClockCardTest, ARefusedPressWritesNothingAndSaysWhy) {
    punch(1, "20260310", "080000");
    punch(0, "20260310", "120000");
    const size_t stored = periods().size();
    struct Case {
        int mode;
        const char* date;
        const char* time;
        const char* user;
        const char16_t* password;
        const char16_t* text;
        bool staysOpen;
    };
    const Case cases[] = {
        {0, "20260310", "130000", "Ann", u"secret-1", u"This user is not clocked in.", true},
        {1, "20260310", "110000", "Ann", u"secret-1", u"The period overlaps another work period of the employee",
         true},
        {1, "20260310", "130000", "aDmIn", u"anything", u"The ADMIN user cannot clock in or out", true},
        {1, "20260310", "130000", "Ann", u"wrong", u"Invalid password", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(punch(c.mode, c.date, c.time, c.user, c.password).text, c.text) << ascii(q(c.date)) << c.time;
        EXPECT_EQ(stayedOpen, c.staysOpen) << c.time;
        loginThrottle() = LoginThrottle();
    }
    EXPECT_EQ(periods().size(), stored);

    // An open period stays open, whatever day it is, until clocked out.
    EXPECT_EQ(punch(1, "20260310", "140000").text, u"You are now clocked-in");
    EXPECT_EQ(punch(1, "20260312", "090000").text, u"This user has already clocked in");
    EXPECT_EQ(punch(0, "20260310", "135900").text, u"The clock-out time is earlier than the clock-in time");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(punch(0, "20260312", "091500").text, u"You are now clocked-out");
    std::vector<ClockInOutRecord> rows = periods();
    ASSERT_EQ(rows.size(), stored + 1);
    EXPECT_EQ(ascii(rows.back().ClockOutDate + rows.back().ClockOutTime), "202603120915");
}

}  // namespace
