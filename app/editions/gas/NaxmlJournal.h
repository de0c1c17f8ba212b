#pragma once
// One NAXML file of the forecourt system read into memory: the fuel, item,
// tax and tender lines of its sales journal, and the fuel lines of its fuel
// grade movement report. Each journal line carries its sale event and its
// position in it; cancelled lines are left out.

#include <vector>

#include "foundation/qelString.h"

struct NaxmlEvent {
    qelString cashierId, registerId, transactionId, eventDate, eventTime;
    // The line's position in its sale event (1, 2, ...), or "M" and its
    // place in the movement report.
    qelString lineSequence;
};

struct NaxmlFuelLine : NaxmlEvent {
    qelString fuelPositionId, fuelGradeId;
    double volume = 0, amount = 0;
    // Set when the line came from the movement report.
    int fromMovement = 0;
    int alreadyStored = 0;
};

struct NaxmlItemLine : NaxmlEvent {
    qelString posCode, posCodeFormat, description;
    double regularSellPrice = 0, actualSalesPrice = 0, sellingUnits = 0, salesAmount = 0, adjustmentAmount = 0;
    int alreadyStored = 0;
};

struct NaxmlTaxLine : NaxmlEvent {
    qelString taxLevelId;
    double taxableSalesAmount = 0, taxCollectedAmount = 0;
    int alreadyStored = 0;
};

struct NaxmlTenderLine : NaxmlEvent {
    qelString tenderCode;
    double tenderAmount = 0;
    int alreadyStored = 0;
};

struct NaxmlJournal {
    std::vector<NaxmlFuelLine> fuelLines;
    std::vector<NaxmlItemLine> itemLines;
    std::vector<NaxmlTaxLine> taxLines;
    std::vector<NaxmlTenderLine> tenderLines;
    // Whether the file held a sales journal or a movement report at all.
    int hasJournal = 0, hasMovement = 0;
    // Lines left out because their status was "cancel".
    int cancelledLines = 0;

    void clear() { *this = NaxmlJournal(); }
    size_t lineCount() const { return fuelLines.size() + itemLines.size() + taxLines.size() + tenderLines.size(); }
};

// Reads the file at path into journal (emptied first). False with the
// reason in message when the file cannot be read, is not well formed, holds
// neither a sales journal nor a movement report, or holds a number that is
// not finite or a date or time that is not real; journal is then not to be
// used.
bool parseNaxmlJournal(const qelString& path, NaxmlJournal& journal, qelString& message);

// The journal's reading of a date ("2024-03-05", "20240305") as YYYYMMDD
// and of a time ("9:5:0", "13:45", "134500") as HHMMSS; false when the text
// is no real date or time. An empty text stays empty.
bool readJournalDate(const qelString& text, qelString& out);
bool readJournalTime(const qelString& text, qelString& out);
// A number of the file: empty text is 0; false for text that is no finite
// number.
bool readJournalNumber(const qelString& text, double& out);
