#pragma once
// The version row of table DatabaseVersion against the program's version:
// an older database is rebuilt, a newer one is run with a warning.

#include "foundation/qelString.h"

class IDatabase;
class qelComponent;

// The program's version, stored in the version row after a build.
extern const char16_t* const kProgramVersion;

// Compares two versions as dot-separated integers ("2.100" is newer than
// "2.68"); a missing or non-numeric part counts as 0. Negative, 0 or positive.
int compareVersions(const qelString& a, const qelString& b);
// The first active row's version text; empty without table or row.
qelString readDatabaseVersion(IDatabase& database);
// Writes the version into the first active row, adding it when there is none.
bool writeDatabaseVersion(IDatabase& database, const qelString& version);
// True when the database holds none of the program's tables yet (a first start).
bool isEmptyDatabase(IDatabase& database);
// False when the database is older than the program and must be rebuilt
// (after telling the user); a newer database is only warned about.
bool checkDatabaseVersion(IDatabase& database, const qelString& programVersion, qelComponent* owner);
