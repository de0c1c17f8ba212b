/*
 * Opens the employee dialogs by AdminScreen value through one table, which answers both whether a
 * screen is offered and how to show it. The clock card stands apart because it needs a mode.
 */
#include "app/employees/EmployeeScreens.h"

#include <functional>
#include <map>

#include "app/employees/App_ClockCardDialog.h"
#include "app/employees/App_TimeoffDialog.h"
#include "app/employees/ClockInOutDialog.h"
#include "app/employees/EmployeeDialog.h"
#include "app/employees/EmployeeScheduleDialog.h"
#include "app/employees/PayrollDialog.h"

namespace {

// For dialogs that need no constructor arguments. The dialog is a local object, so it is destroyed
// as soon as showModal returns.
template <class Dialog>
void runModal(qelComponent* parent) {
    Dialog dialog;
    dialog.showModal(parent);
}

const std::map<AdminScreen, std::function<void(qelComponent*)>>& screens() {
    // Built on the first call and kept. A screen added here is at once both offered and shown.
    static const std::map<AdminScreen, std::function<void(qelComponent*)>> list = {
        {AdminScreen::EmployeeSetup,
         [](qelComponent* parent) {
             // The constructor argument rules out runModal, hence the separate lambda.
             EmployeeDialog dialog(0);
             dialog.showModal(parent);
         }},
        {AdminScreen::EmployeeSchedule, runModal<EmployeeScheduleDialog>},
        {AdminScreen::PayrollEntries, runModal<PayrollDialog>},
        {AdminScreen::LaborHours, runModal<ClockInOutDialog>},
        {AdminScreen::EmployeeTimeOff, runModal<App_TimeoffDialog>},
    };
    return list;
}

}  // namespace

bool offersEmployeeScreen(AdminScreen screen) { return screens().count(screen) > 0; }

bool showEmployeeScreen(qelComponent* parent, AdminScreen screen) {
    const auto found = screens().find(screen);
    if (found == screens().end()) return false;
    found->second(parent);
    return true;
}

void showClockCard(qelComponent* parent, int mode) {
    App_ClockCardDialog card(mode);
    card.showModal(parent);
}
