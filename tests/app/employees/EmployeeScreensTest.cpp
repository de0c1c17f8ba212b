// The program opens the employee screens the administration card and the
// dashboards ask for.

#include "app/ProgramScreens.h"
#include "app/employees/App_ClockCardDialog.h"
#include "app/employees/App_TimeoffDialog.h"
#include "app/employees/ClockInOutDialog.h"
#include "app/employees/EmployeeDialog.h"
#include "app/employees/EmployeeScheduleDialog.h"
#include "app/employees/PayrollDialog.h"
#include "tests/app/employees/EmployeesTestSupport.h"

using namespace employeestest;

namespace {

using EmployeeScreensTest = EmployeesTest;

// Opens each screen through ProgramScreens and looks at the window that results. The callback is
// queued before the call, because the call returns only after the window has closed; while it
// waits, the callback checks the newest window's type and closes it. The clock card is opened the
// same way, with its mode read as well.
template <class Dialog>
bool opens(ProgramScreens& screens, qelComponent* parent, AdminScreen screen) {
    bool seen = false;
    Win32Dispatcher::get().postCall([&seen] {
        if (auto* d = dynamic_cast<Dialog*>(newestWindow())) {
            seen = true;
            d->closeWindow();
        }
    });
    // The screen has to be opened first, as seen is set by the callback only while that call runs.
    return screens.showAdminScreen(parent, screen) && seen;
}

TEST_F(EmployeeScreensTest, TheAdministrationCardAndTheDashboardsReachTheEmployeeScreens) {
    ProgramScreens screens;
    // JobTitles is checked only for being offered; the other five are opened below too.
    for (AdminScreen s : {AdminScreen::EmployeeSetup, AdminScreen::EmployeeSchedule, AdminScreen::EmployeeTimeOff,
                          AdminScreen::LaborHours, AdminScreen::PayrollEntries, AdminScreen::JobTitles})
        EXPECT_TRUE(screens.offersAdminScreen(s)) << static_cast<int>(s);
    run([&] {
        EXPECT_TRUE(opens<EmployeeDialog>(screens, &host, AdminScreen::EmployeeSetup));
        EXPECT_TRUE(opens<EmployeeScheduleDialog>(screens, &host, AdminScreen::EmployeeSchedule));
        EXPECT_TRUE(opens<App_TimeoffDialog>(screens, &host, AdminScreen::EmployeeTimeOff));
        EXPECT_TRUE(opens<ClockInOutDialog>(screens, &host, AdminScreen::LaborHours));
        EXPECT_TRUE(opens<PayrollDialog>(screens, &host, AdminScreen::PayrollEntries));
        // Starts at -1, which is no mode the card is given, so the comparison with 0 also fails
        // when no card was opened.
        int mode = -1;
        Win32Dispatcher::get().postCall([&mode] {
            if (auto* card = dynamic_cast<App_ClockCardDialog*>(newestWindow())) {
                mode = card->clockInMode;
                card->closeWindow();
            }
        });
        EXPECT_TRUE(screens.showClockCard(&host, 0));
        EXPECT_EQ(mode, 0);
    });
}

}  // namespace
