#pragma once
// The program from start to end: the product identity and edition, the
// application folder and settings file, the database object of the
// configured kind, the colour theme, a rebuild when the settings ask for one,
// the connection, the main frame and its loop, then the disconnection.

#include "foundation/qelString.h"

// Fixes the edition this run is: the one QOPOS_EDITION names, the title
// rental one without it. A value that names no edition gives the text that
// stops the start, with the names it takes; else empty.
qelString configureEdition();
// The rebuild the settings file asks for ("RebuildDatabase"): through a
// database object of its own, connected, with the version row written. The
// request is cleared only when the rebuild worked; a failure is shown.
bool rebuildFromSettings(const qelString& settingsPath);
// The process's exit code: 0 after the frame closed, non-zero when the
// database could not be connected or no window could be opened.
int runProgram();
