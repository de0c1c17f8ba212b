#pragma once
// The program's schema: every record class creates or upgrades its tables,
// then the default floor layout is seeded into a table that never held a row.

#include "foundation/qelString.h"

class IDatabase;
class qelComponent;

// Every record class creates or upgrades its tables. False with the reason
// when a step failed.
bool createProgramTables(IDatabase& database, qelString& error);
// The tables, then the floor layout seed; one transaction on SQLite.
bool buildSchema(IDatabase& database, qelString& error);
// Seeds the 100 floor layout items of a 10 x 10 grid when the table has
// never held a row.
bool seedFloorLayout(IDatabase& database, qelString& error);
// Before a rebuild of a SQLite database that holds tables, a copy of it is
// made beside the file, named with the time; false with the reason when the
// copy failed (other kinds need none).
bool backupBeforeRebuild(IDatabase& database, qelString& error);
// Writes the SQL schema script into the private temporary folder and says where.
void exportSchemaScript(qelComponent* owner);
