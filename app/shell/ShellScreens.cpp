#include "app/shell/ShellScreens.h"

namespace {
ShellScreens* installed = nullptr;
}

void installShellScreens(ShellScreens* screens) { installed = screens; }

ShellScreens* getShellScreens() { return installed; }
