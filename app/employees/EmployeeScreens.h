#pragma once
// The employee screens the administration card and the dashboards open.

#include "app/shell/AdminScreen.h"

class qelComponent;

bool offersEmployeeScreen(AdminScreen screen);
// False when the screen is not one of the employee screens.
bool showEmployeeScreen(qelComponent* parent, AdminScreen screen);
// Clock in (mode 1) or out (0).
void showClockCard(qelComponent* parent, int mode);
