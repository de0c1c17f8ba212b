// Row writes: inserts with a new key and the bookkeeping columns, updates,
// deletes and the range delete of a recordset.

#include <sqlite3.h>

#include <utility>

#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"
#include "db/qelRowKey.h"
#include "db/qelSqliteStatement.h"
#include "db/qelValueTag.h"

namespace {

bool isRowKey(const qelString& name) { return name.equalsNoCaseCStr(u"qeluid") || name.equalsNoCaseCStr(u"NativeID"); }

}  // namespace

bool qelDatabase::WritePlan::fits(const RowSource& row, bool onlyTableColumns) const {
    if (text.length() == 0 || tableColumnsOnly != onlyTableColumns) return false;
    if (shape && row.shape() == shape) return true;
    if (names.size() != row.size()) return false;
    for (size_t i = 0; i < names.size(); ++i)
        if (!(names[i] == row.name(i))) return false;
    return true;
}

namespace {

// The terms that keep an update to an active row of this location, as a
// record's read finds its row.
std::vector<RecordsetFilter> activeHereTerms(const qelString& locationId) {
    std::vector<RecordsetFilter> terms;
    terms.emplace_back(qelString(u"locationid"), qelString(u"="), locationId, 0, 0);
    terms.back().comparedAsStored = 1;
    terms.emplace_back(qelString(u"isActive"), qelString(u"<>"), qelString(u"N"), 0, 0);
    terms.back().comparedAsStored = 1;
    return terms;
}

}  // namespace

void qelDatabase::beforeWrite() {
    settleDeferredCounts();
    for (auto& r : recordsets) forgetPageEdges(*r);
}

qelDatabase::WritePlan* qelDatabase::insertPlan(const qelString& table, const RowSource& values,
                                                bool tableColumnsOnly) {
    WritePlan& plan = keptInserts.of(table);
    if (plan.fits(values, tableColumnsOnly)) return &plan;
    const std::vector<ColumnInfo>& columns = tableColumns(table);
    if (tableColumnsOnly && columns.empty()) {
        lastError = qelString(u"Table ") + table + u" does not contain any columns - Invalid table";
        return nullptr;
    }
    // As a new row of a recordset takes them: the table's columns only, in
    // the order first given, a later value of a column replacing an earlier
    // one; the key and the bookkeeping columns are the insert's own.
    WritePlan fresh;
    fresh.tableColumnsOnly = tableColumnsOnly;
    fresh.shape = values.shape();
    ColumnFinder finder(columns);
    std::vector<int> placed(columns.size(), -1);
    std::vector<FieldValue> written;
    bool any = false;
    for (size_t i = 0; i < values.size(); ++i) {
        const qelString& name = values.name(i);
        const int cell = finder.find(name);
        int slot = -1;
        if (!(tableColumnsOnly && (isRowKey(name) || cell < 0))) {
            any = true;
            int* at = tableColumnsOnly ? &placed[static_cast<size_t>(cell)] : nullptr;
            if (qelSqlBuilder::isStandardColumn(name)) {
                slot = -1;
            } else if (at && *at >= 0) {
                slot = *at;
            } else {
                slot = 7 + static_cast<int>(written.size());
                written.emplace_back(name, qelString());
                if (at) *at = slot;
            }
        }
        fresh.names.push_back(name);
        fresh.slot.push_back(slot);
        fresh.numeric.push_back(slot >= 0 && cell >= 0 && columns[static_cast<size_t>(cell)].numeric ? 1 : 0);
    }
    fresh.writesNothing = tableColumnsOnly && !any;
    fresh.bound = 7 + written.size();
    fresh.text = GetSqlBuilder().insertText(table, written);
    fresh.returnsId = databaseKind == KindMariaDB && qelSqlBuilder::findColumn(columns, qelString(u"NativeID")) >= 0;
    plan = std::move(fresh);
    return &plan;
}

qelDatabase::WritePlan* qelDatabase::updatePlan(const qelString& table, const RowSource& values,
                                                bool tableColumnsOnly, bool activeHereOnly) {
    UpdatePlans& plans = keptUpdates.of(table);
    WritePlan& plan = activeHereOnly ? plans.activeHere : plans.byKey;
    if (plan.fits(values, tableColumnsOnly)) return &plan;
    const std::vector<ColumnInfo>& columns = tableColumns(table);
    WritePlan fresh;
    fresh.tableColumnsOnly = tableColumnsOnly;
    fresh.shape = values.shape();
    std::vector<int> cellOf(values.size(), -1);
    std::vector<FieldValue> written;
    bool any = false;
    if (tableColumnsOnly) {
        // As a recordset's row writes them: the table's columns only, in the
        // table's order and spelling, a later value of a column replacing an
        // earlier one.
        ColumnFinder finder(columns);
        std::vector<int> slotOfCell(columns.size(), -1);
        for (size_t i = 0; i < values.size(); ++i) {
            if (isRowKey(values.name(i))) continue;
            cellOf[i] = finder.find(values.name(i));
            if (cellOf[i] >= 0) slotOfCell[static_cast<size_t>(cellOf[i])] = 0;
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            if (slotOfCell[c] < 0) continue;
            any = true;
            if (qelSqlBuilder::isKeptOnUpdate(columns[c].name)) {
                slotOfCell[c] = -1;
                continue;
            }
            slotOfCell[c] = 3 + static_cast<int>(written.size());
            written.emplace_back(columns[c].name, qelString());
        }
        for (size_t i = 0; i < values.size(); ++i) {
            const int cell = cellOf[i];
            fresh.slot.push_back(cell >= 0 ? slotOfCell[static_cast<size_t>(cell)] : -1);
        }
    } else {
        ColumnFinder finder(columns);
        for (size_t i = 0; i < values.size(); ++i) {
            cellOf[i] = finder.find(values.name(i));
            any = true;
            if (qelSqlBuilder::isKeptOnUpdate(values.name(i))) {
                fresh.slot.push_back(-1);
                continue;
            }
            fresh.slot.push_back(3 + static_cast<int>(written.size()));
            written.emplace_back(values.name(i), qelString());
        }
    }
    for (size_t i = 0; i < values.size(); ++i) {
        const int cell = cellOf[i];
        fresh.names.push_back(values.name(i));
        fresh.numeric.push_back(fresh.slot[i] >= 0 && cell >= 0 && columns[static_cast<size_t>(cell)].numeric ? 1 : 0);
    }
    fresh.writesNothing = tableColumnsOnly && !any;
    fresh.bound = 3 + written.size();
    qelSqlBuilder builder = GetSqlBuilder();
    qelString condition, error;
    qelSqlParams ignored;
    if (activeHereOnly && !builder.filtersToSql(activeHereTerms(locationId), columns, condition, ignored, error)) {
        lastError = error;
        return nullptr;
    }
    fresh.text = builder.updateText(table, written, condition);
    plan = std::move(fresh);
    return &plan;
}

bool qelDatabase::numberOf(const qelString& name, const RowCell& value, double& number) {
    if (!value.isNumber) return qelSqlBuilder::numberOf(name, qelString(value.text), number, lastError);
    number = value.number;
    return true;
}

namespace {

// The value becomes text unless it holds it already: the rows written in one
// millisecond share their stamp.
void keepText(qelSqlValue& value, std::u16string_view text) {
    if (value.kind() != qelSqlValue::Text || value.text() != text) value.setText(text);
}

}  // namespace

const qelSqlParams& qelDatabase::stampValues(const qelRowKey::Stamp& stamp, const std::u16string_view* key) {
    // Made in the room of the last row's, as they are made for every row.
    qelSqlParams& values = key ? insertStamp : updateStamp;
    values.resize(key ? 7 : 3);
    qelSqlValue* next = values.data();
    if (key) (next++)->setText(*key);
    keepText(*next++, stamp.date());
    keepText(*next++, stamp.time());
    keepText(*next++, stamp.dateAndTime());
    if (key) {
        keepText(*next++, locationId.view());
        keepText(*next++, u"Y");
        keepText(*next, stamp.date());
    }
    return values;
}

bool qelDatabase::bindStamp(qelSqliteStatement& s, const qelRowKey::Stamp& stamp, const std::u16string_view* key) {
    // The values stampValues gives, in its order. Those the statement holds
    // already (a stamp stands for the rows of its millisecond, the location
    // and the active flag for every row) stay bound unread.
    static const uint64_t activeTag = newValueTag();
    if (!(locationId.view() == taggedLocation.view())) {
        taggedLocation = locationId;
        locationTag = newValueTag();
    }
    int at = 1;
    if (key && !s.bindText(at++, *key)) return false;
    if (!s.bindText(at++, stamp.date(), stamp.tag) || !s.bindText(at++, stamp.time(), stamp.tag) ||
        !s.bindText(at++, stamp.dateAndTime(), stamp.tag))
        return false;
    return !key || (s.bindText(at++, locationId.view(), locationTag) && s.bindText(at++, u"Y", activeTag) &&
                    s.bindText(at, stamp.date(), stamp.tag));
}

bool qelDatabase::planParams(WritePlan& plan, const qelSqlParams& leading, const RowSource& values,
                             const qelSqlParams& trailing) {
    // Made in the room of the last run's values: a text takes its place's room.
    qelSqlParams& params = plan.params;
    params.resize(plan.bound + trailing.size());
    for (size_t i = 0; i < leading.size(); ++i) params[i] = leading[i];
    RowCell cell;
    const size_t count = values.size();
    for (size_t i = 0; i < count; ++i) {
        const int slot = plan.slot[i];
        if (slot < 0) continue;
        values.cell(i, cell);
        double number = 0.0;
        qelSqlValue& param = params[static_cast<size_t>(slot)];
        if (!plan.numeric[i]) {
            if (cell.isNumber) param.setText(cell.asText().view());
            else param.setText(cell.text);
        } else if (cell.isNumber) {
            // The column's name is read only to say why a text is no number.
            param = qelSqlValue::real(cell.number);
        } else if (numberOf(values.name(i), cell, number)) {
            param = qelSqlValue::real(number);
        } else {
            return false;
        }
    }
    for (size_t i = 0; i < trailing.size(); ++i) params[plan.bound + i] = trailing[i];
    return true;
}

int qelDatabase::runPlan(WritePlan& plan, const qelRowKey::Stamp& stamp, const std::u16string_view* key,
                         const RowSource& values, const qelSqlParams& trailing, int64_t* changes) {
    if (changes) *changes = 0;
    if (databaseKind != KindSQLite || !connected) {
        return planParams(plan, stampValues(stamp, key), values, trailing) &&
               runStatement(plan.text, plan.params, changes);
    }
    beforeWrite();
    if (!plan.statement) {
        // Prepared once; the values are bound by position at every run.
        auto fresh = std::make_unique<qelSqliteStatement>();
        if (!fresh->prepare(native.sqliteHandle, std::u16string(plan.text.view()),
                            qelSqlParams(plan.bound + trailing.size()))) {
            lastError = qelString(fresh->errorText().c_str());
            return 0;
        }
        plan.statement = std::move(fresh);
    }
    // Every run leaves the statement reset, done or failed.
    qelSqliteStatement& s = *plan.statement;
    bool ok = bindStamp(s, stamp, key);
    auto bindValue = [&s](int index, const qelSqlValue& v) {
        return v.kind() == qelSqlValue::Real ? s.bindReal(index, v.realValue()) : s.bindText(index, v.text());
    };
    RowCell read;
    const RowCell* kept = values.readCells();
    const size_t count = values.size();
    // The plan's places, read where they stand: the binds leave them be.
    const int* slots = plan.slot.data();
    const char* numeric = plan.numeric.data();
    for (size_t i = 0; ok && i < count; ++i) {
        const int slot = slots[i];
        if (slot < 0) continue;
        if (!kept) values.cell(i, read);
        const RowCell& cell = kept ? kept[i] : read;
        double number = 0.0;
        if (!numeric[i]) {
            ok = cell.isNumber ? s.bindText(slot + 1, cell.asText().view()) : s.bindText(slot + 1, cell.text);
        } else if (cell.isNumber) {
            ok = s.bindReal(slot + 1, cell.number);
        } else if (numberOf(values.name(i), cell, number)) {
            ok = s.bindReal(slot + 1, number);
        } else {
            return 0;
        }
    }
    for (size_t i = 0; ok && i < trailing.size(); ++i)
        ok = bindValue(static_cast<int>(plan.bound + i) + 1, trailing[i]);
    qelSqliteStatement::StepResult r = ok ? s.step() : qelSqliteStatement::Error;
    while (r == qelSqliteStatement::Row) r = s.step();
    if (r != qelSqliteStatement::Done) {
        lastError = qelString(s.errorText().c_str());
        s.rewind();
        return 0;
    }
    if (changes) *changes = sqlite3_changes64(native.sqliteHandle);
    s.rewind();
    return 1;
}

int qelDatabase::InsertRecord(int handle, const qelString& table, const std::vector<FieldValue>& fields,
                              qelString& qeluid, qelString& nativeId) {
    if (!findEntry(handle)) return 0;
    return insertRow(table, FieldValueRow(fields), false, qeluid, nativeId);
}

int qelDatabase::InsertValues(const qelString& table, const std::vector<FieldValue>& values, qelString& qeluid,
                              qelString& nativeId) {
    return InsertValues(table, FieldValueRow(values), qeluid, nativeId);
}

int qelDatabase::InsertValues(const qelString& table, const RowSource& row, qelString& qeluid, qelString& nativeId) {
    qeluid = qelString();
    nativeId = qelString();
    return insertRow(table, row, true, qeluid, nativeId);
}

int qelDatabase::insertRow(const qelString& table, const RowSource& values, bool tableColumnsOnly,
                           qelString& qeluid, qelString& nativeId) {
    WritePlan* plan = insertPlan(table, values, tableColumnsOnly);
    if (!plan || plan->writesNothing) return 0;
    ++insertCounter;
    const qelRowKey::Stamp& stamp = qelRowKey::stampNow();
    qelString key = qelRowKey::make(stamp.date(), stamp.time(), insertCounter);
    const std::u16string_view keyText = key.view();
    if (plan->returnsId) {
        if (!planParams(*plan, stampValues(stamp, &keyText), values, {})) return 0;
        return insertReturningId(*plan, key, qeluid, nativeId);
    }
    if (!runPlan(*plan, stamp, &keyText, values, {}, nullptr)) return 0;
    if (databaseKind == KindSQLite) {
        qeluid = std::move(key);
        nativeId = qelString::fromInt64(sqlite3_last_insert_rowid(native.sqliteHandle));
        return 1;
    }
    qeluid = key;
    ReadOnlyCursor cursor;
    qelSqlStatement read = GetSqlBuilder().selectNativeIdByKey(table, key);
    if (cursor.Open(&native, databaseKind, read.text, read.params) && cursor.FetchNext())
        nativeId = cursor.GetFieldValueAt(0);
    return 1;
}

int qelDatabase::insertReturningId(WritePlan& plan, const qelString& key, qelString& qeluid, qelString& nativeId) {
    // One round trip: the server hands back the row number it gave.
    settleDeferredCounts();
    if (plan.returning.isEmpty())
        plan.returning =
            plan.text + u" RETURNING " + GetSqlBuilder().getDialect().quoteIdentifier(qelString(u"NativeID"));
    ReadOnlyCursor cursor;
    if (!OpenCursor(cursor, plan.returning, plan.params)) return 0;
    if (cursor.FetchNext()) nativeId = cursor.GetFieldValueAt(0);
    qeluid = key;
    return 1;
}

int qelDatabase::UpdateRecord(int handle, const qelString& table, const qelString& qeluid,
                              const std::vector<FieldValue>& fields) {
    if (!findEntry(handle)) return 0;
    bool found = true;
    return updateRow(table, qeluid, FieldValueRow(fields), false, false, found);
}

int qelDatabase::UpdateValues(const qelString& table, const qelString& qeluid, const std::vector<FieldValue>& values) {
    bool found = true;
    return updateRow(table, qeluid, FieldValueRow(values), true, false, found);
}

int qelDatabase::UpdateActiveValues(const qelString& table, const qelString& qeluid,
                                    const std::vector<FieldValue>& values, bool& found) {
    return updateRow(table, qeluid, FieldValueRow(values), true, true, found);
}

int qelDatabase::updateRow(const qelString& table, const qelString& qeluid, const RowSource& values,
                           bool tableColumnsOnly, bool activeHereOnly, bool& found) {
    found = true;
    WritePlan* plan = updatePlan(table, values, tableColumnsOnly, activeHereOnly);
    if (!plan || plan->writesNothing) return 0;
    qelSqlParams trailing{qelSqlValue(qeluid)};
    if (activeHereOnly) GetSqlBuilder().filterValues(activeHereTerms(locationId), trailing);
    int64_t changed = 0;
    if (!runPlan(*plan, qelRowKey::stampNow(), nullptr, values, trailing, &changed)) return 0;
    if (changed < 1) {
        found = false;
        lastError = qelString(u"The record was not found; it may have been deleted");
        return 0;
    }
    return 1;
}

int qelDatabase::DeleteRecord(const qelString& table, const qelString& qeluid) {
    qelSqlStatement s = GetSqlBuilder().deleteByKey(table, qeluid);
    return runStatement(s.text, s.params, nullptr);
}

int qelDatabase::DeleteRecordRange(int handle, int64_t firstRow, int64_t rowCount) {
    if (firstRow < 0) return 0;
    if (rowCount <= 0) return 1;
    RecordsetEntry* e = entryWithStatements(handle);
    if (!e) return 0;
    if (e->selectStatement.equalsNoCaseCStr(u"NEWRECORDSET")) return 1;
    qelSqlStatement s =
        GetSqlBuilder().rangeDelete(e->table, e->selectStatement, e->selectParams, e->orderText, firstRow, rowCount);
    return runStatement(s.text, s.params, nullptr);
}
