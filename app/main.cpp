// The program's entry: everything from the settings file to the main frame's
// loop is the shell's start-up.

#include "app/shell/App_Startup.h"

int main() { return runProgram(); }
