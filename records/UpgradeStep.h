#pragma once
// The upgrade steps of stored data that ran to their end on this database:
// a step that must run once over all the rows (however many a shop holds)
// runs at the start until its row is here, then never again. One row per
// step for the whole database, whatever the location.

#include "records/qelRecord.h"

class UpgradeStep : public qelRecord<UpgradeStep> {
public:
    UpgradeStep() { clear(); }
    static const qelRecordTable<UpgradeStep>& table();

    // Whether the step's row is here; false too when the table cannot be
    // read (a database that an older build made: the table is made then).
    static bool ran(const qelString& step);
    // Records that the step ran; false with the reason.
    static bool record(const qelString& step, qelString& message);

    qelString StepName;
};
