#pragma once
// What the schema build does to rows older builds left behind: sensitive
// values turned into the stored forms of today, and, for a database still
// under the built-in cipher key, every protected value moved to a key of its
// own. Each step works on the records' database, inside the caller's
// transaction; report gets one line per failed step.

#include <vector>

#include "foundation/qelString.h"

struct qelCipherKey;
class qelTableSchema;

class StoredDataUpgrade {
public:
    // Customers' card columns to the last four digits (expiry and holder
    // emptied), payments' card numbers to their last four digits, full gift
    // certificate numbers (and the references of gift-card payments) to their
    // hash and last four characters, reversible employee and administrator
    // passwords to their hashes.
    static bool convertOldRows(qelString& report);
    // The tender journal's card numbers to their last four digits, without
    // holder names.
    static bool maskTenderJournal(qelString& report);
    // Every protected column of every record table and of the company
    // tables, from the built-in key to the new one, and every lookup hash
    // into the layered form under the new key.
    static bool rekeyFromBuiltIn(const qelCipherKey& newKey, qelString& report);

    // On MariaDB, the NULs that the driver added to the end of texts bound
    // as UTF-16 (after characters such as Ø or Ú) are taken off every text
    // column of the record and company tables (a NUL inside a text stays);
    // mended gets "Table: rows" for each table that held some. Texts are no
    // longer bound so: the step runs once, until it is recorded as ran
    // (UpgradeStep, under nulsMendedStep), and costs nothing at the starts
    // after.
    static bool mendTextsEndedByNuls(qelString& mended, qelString& report);
    static const char16_t* const nulsMendedStep;

    // An order keeps its table and guests in columns an older build's
    // OrderHeader lacks: they are added (empty) once, until the step is
    // recorded as ran (under orderTablesStep), so that the orders of an
    // older file read as they did. A database without the table (a new
    // one, not built yet) is left to the schema build.
    static bool addOrderTableColumns(qelString& report);
    static const char16_t* const orderTablesStep;

    // Every record table of the program.
    static std::vector<const qelTableSchema*> recordTables();

private:
    // The mend itself, whether it ran before or not.
    static bool mendEveryTextEndedByNuls(qelString& mended, qelString& report);
};
