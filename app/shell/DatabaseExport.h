#pragma once
// Copies the whole database into another one: the target gets the program's
// schema (and any further table of the source), then every table's rows in one
// transaction each, counted afterwards. The source is read as one snapshot.

#include "foundation/qelString.h"

class IDatabase;

// False with the reason when a table could not be copied completely; the
// tables copied before it stay in the target.
bool exportDatabase(IDatabase& source, IDatabase& target, qelString& error);
