/*
 * Remembers finished upgrade steps as rows by name, so that ran can answer for a step and record
 * can add it once, building the schema first if the table cannot be read.
 */
#include "records/UpgradeStep.h"

namespace {

// The return value tells whether the question could be asked, ran holds the answer; record needs
// the two apart to know when to build the table.
bool readRan(const qelString& step, bool& ran) {
    ReadOnlyCursor cursor;
    const qelString sql = u"SELECT COUNT(*) FROM " + qelRecordStore::quoted(UpgradeStep::tableName()) + u" WHERE " +
                          qelRecordStore::quoted(u"StepName") + u" = ?";
    if (!qelRecordStore::query(cursor, sql, {step}) || !cursor.FetchNext()) return false;
    ran = cursor.GetFieldValueAt(0).toInt() > 0;
    return true;
}

}  // namespace

const qelRecordTable<UpgradeStep>& UpgradeStep::table() {
    static const qelRecordTable<UpgradeStep> t =
        qelRecordTable<UpgradeStep>(u"UpgradeStep").text(u"StepName", &UpgradeStep::StepName, 60);
    return t;
}

bool UpgradeStep::ran(const qelString& step) {
    bool done = false;
    return readRan(step, done) && done;
}

bool UpgradeStep::record(const qelString& step, qelString& message) {
    bool done = false;
    if (!readRan(step, done)) {
        // Made by an older build: the table comes first.
        qelString report;
        if (!createSchema(qelRecordStore::database(), report) || !readRan(step, done)) {
            message = report.isEmpty() ? qelString(u"The upgrade steps cannot be read") : report;
            return false;
        }
    }
    // A step already recorded gets no second row, so record may be called again.
    if (done) return true;
    UpgradeStep row;
    row.StepName = step;
    return row.save(message);
}
