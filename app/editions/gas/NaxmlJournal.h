#pragma once
// One NAXML file of the forecourt system, read piece by piece: each sale
// event of its sales journal (its fuel, item, tax and tender lines) is
// handed on as it closes, then the fuel lines of its fuel grade movement
// report. Each journal line carries its position in its sale event;
// cancelled lines are left out. Memory stays bounded by one sale event.

#include <vector>

#include "foundation/qelString.h"

struct NaxmlEvent {
    qelString cashierId, registerId, transactionId, eventDate, eventTime;
};

// lineSequence: the line's position in its sale event (1, 2, ...), or "M"
// and its place in the movement report.
struct NaxmlFuelLine {
    qelString lineSequence, fuelPositionId, fuelGradeId;
    double volume = 0, amount = 0;
};

struct NaxmlItemLine {
    qelString lineSequence, posCode, posCodeFormat, description;
    double regularSellPrice = 0, actualSalesPrice = 0, sellingUnits = 0, salesAmount = 0, adjustmentAmount = 0;
};

struct NaxmlTaxLine {
    qelString lineSequence, taxLevelId;
    double taxableSalesAmount = 0, taxCollectedAmount = 0;
};

// change: the line is money handed back (ChangeFlag yes), by the tender
// of its code.
struct NaxmlTenderLine {
    qelString lineSequence, tenderCode;
    double tenderAmount = 0;
    bool change = false;
};

struct NaxmlSaleEvent {
    NaxmlEvent head;
    std::vector<NaxmlFuelLine> fuelLines;
    std::vector<NaxmlItemLine> itemLines;
    std::vector<NaxmlTaxLine> taxLines;
    std::vector<NaxmlTenderLine> tenderLines;
};

// The movement report's totals, one line a grade and position.
struct NaxmlMovement {
    NaxmlEvent head;
    std::vector<NaxmlFuelLine> fuelLines;
};

// Takes what the reading hands on; false, with the reason in message, ends
// the reading.
class NaxmlLineSink {
public:
    virtual ~NaxmlLineSink() = default;
    virtual bool saleEvent(NaxmlSaleEvent& event, qelString& message) = 0;
    virtual bool movement(NaxmlMovement& movement, qelString& message) = 0;
};

struct NaxmlReadSummary {
    // Whether the file held a sales journal or a movement report at all.
    int hasJournal = 0, hasMovement = 0;
    // Lines left out because their status was "cancel".
    int cancelledLines = 0;
};

// Reads the file at path and hands its sale events and its movement report
// to sink. False with the reason in message when the file cannot be read,
// is not well formed, holds neither a sales journal nor a movement report,
// holds a number that is not finite or a date or time that is not real, or
// when sink refused; what sink took is then not to be kept.
bool parseNaxmlJournal(const qelString& path, NaxmlLineSink& sink, NaxmlReadSummary& summary, qelString& message);

// The journal's reading of a date ("2024-03-05", "20240305") as YYYYMMDD
// and of a time ("9:5:0", "13:45", "134500") as HHMMSS; false when the text
// is no real date or time. An empty text stays empty.
bool readJournalDate(const qelString& text, qelString& out);
bool readJournalTime(const qelString& text, qelString& out);
// A number of the file: empty text is 0; false for text that is no finite
// number.
bool readJournalNumber(const qelString& text, double& out);
