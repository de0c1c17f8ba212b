/*
 * Holds the single installed set-up; installing another replaces the pointer without deleting the
 * old object.
 */
#include "app/shell/LoginSetup.h"

namespace {
LoginSetup* installed = nullptr;
}

void installLoginSetup(LoginSetup* setup) { installed = setup; }

LoginSetup* getLoginSetup() { return installed; }
