#pragma once
// The set-up and import screens that the administration card opens, for the
// program's ShellScreens to hand out.

#include "app/shell/AdminScreen.h"

class qelComponent;

// Whether the screen is one of the store set-up's.
bool offersSetupScreen(AdminScreen screen);
// Runs the screen modally over parent; false when it is not one of these.
bool showSetupScreen(qelComponent* parent, AdminScreen screen);
