#pragma once
// The program's schema: every record class creates or upgrades its tables,
// then the default floor layout is seeded into a table that never held a row.

#include "foundation/qelString.h"

class IDatabase;
class qelComponent;

// Every record class creates or upgrades its tables; with seed, the floor
// layout of a location that never had one is stored too. False with the
// reasons when a step failed (the other steps still run).
bool createProgramTables(IDatabase& database, qelString& error, bool seed = true);
// The tables (with the seed unless told otherwise), then older sensitive rows
// turned into today's stored forms and the database's cipher key checked (a
// database under the built-in key moved to a key of its own); in one
// transaction on SQLite.
bool buildSchema(IDatabase& database, qelString& error, bool seed = true);
// The tables alone, as for a copy of another database: its rows and its key
// come with the copy.
bool buildTables(IDatabase& database, qelString& error, bool seed = true);
// Before a rebuild of a SQLite database that holds tables, a copy of it is
// made beside the file, named with the time and private from its first byte;
// false with the reason when the copy failed (other kinds need none).
bool backupBeforeRebuild(IDatabase& database, qelString& error);
// Every rebuild of the program: the copy, the build, then the version row;
// false with the reason at the first step that failed.
bool rebuildWithBackup(IDatabase& database, const qelString& version, qelString& error);
// At a start: texts that an older build's MariaDB driver stored with NULs
// added at their end are mended, and the log says which tables held some
// (or why they could not be mended).
void mendStoredTexts(IDatabase& database);
// At a start: the columns this build's records need that an older build's
// tables lack are added once (the log says why, when they could not be).
void addNewColumns(IDatabase& database);
// Writes the SQL schema script into the private temporary folder and says where.
void exportSchemaScript(qelComponent* owner);
