// The program's entry: the screens of every part are installed for the
// shell, then everything from the settings file to the main frame's loop is
// the shell's start-up.

#include "app/ProgramScreens.h"
#include "app/shell/App_Startup.h"

int main() {
    installProgramScreens();
    return runProgram();
}
