#pragma once
// The month's fuel reconciliation of one fuel type: per day the volume at
// the start, sold, delivered, the book volume at the end and the stick
// reading measured against it. Volumes keep their fractions; screens round
// them once, for display.

#include <vector>

#include "foundation/qelString.h"

struct FuelReconEntry {
    virtual ~FuelReconEntry() = default;
    qelString date;
    double starting = 0;
    double sold = 0;
    double purchased = 0;
    // starting - sold + purchased
    double ending = 0;
    // The day's measured volume, when it was measured.
    int hasStickReading = 0;
    double stickReading = 0;
    // stickReading - ending: negative when the tank holds less than the
    // books say, 0 on a day without a reading.
    double difference = 0;
};

// Empties entries and fills one entry per day of the month up to today
// (none for a month after today's, for a month outside 1..12 or outside the
// gas station edition), for the rows of the current business location. A
// measured day starts the next at what was measured, any other at its book
// volume. today is YYYYMMDD; empty, the clock's day.
void computeFuelRecon(int year, int month, const qelString& fuelTypeId, std::vector<FuelReconEntry>& entries,
                      const qelString& today = qelString());
