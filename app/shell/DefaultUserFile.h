#pragma once
// "defaultuser.dat" in the application folder: the last user name as UTF-16
// code units (little-endian, no byte-order mark, no terminator).

#include "foundation/qelString.h"

qelString defaultUserFilePath();
// The stored name (at most 255 characters); empty when missing or empty.
qelString readDefaultUserName();
// Replaces the file with the name; an empty name writes nothing.
void writeDefaultUserName(const qelString& name);
