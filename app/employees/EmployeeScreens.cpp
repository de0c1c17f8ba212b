#include "app/employees/EmployeeScreens.h"

#include "app/employees/App_ClockCardDialog.h"

bool offersEmployeeScreen(AdminScreen screen) {
    switch (screen) {
        default: return false;
    }
}

bool showEmployeeScreen(qelComponent*, AdminScreen screen) {
    switch (screen) {
        default: return false;
    }
}

void showClockCard(qelComponent* parent, int mode) {
    App_ClockCardDialog card(mode);
    card.showModal(parent);
}
