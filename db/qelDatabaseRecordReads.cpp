// Reads of record classes: the rows a recordset with the same filters would
// hold, in its order, with only the columns the class reads. The statement of
// each shape (table, condition, order, limit, columns) is built once and kept
// until the schema changes or the connection closes.

#include "db/NativeConnection.h"
#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"

void qelDatabase::appendShapePart(std::u16string& key, std::u16string_view part) {
    key.append(part);
    key.push_back(u'\x1');
}

void qelDatabase::appendFilterShape(std::u16string& key, const std::vector<RecordsetFilter>& filters) {
    for (const RecordsetFilter& f : filters) {
        appendShapePart(key, f.column.view());
        appendShapePart(key, f.operatorText.view());
        key.push_back(f.comparedAsStored ? u'S' : u's');
        if (f.isExpression) appendShapePart(key, f.value.view());
        else if (f.column.equalsNoCaseCStr(u"NativeID")) appendShapePart(key, qelSqlBuilder::isInteger(f.value) ? u"i" : u"t");
        key.push_back(u'\x2');
    }
}

namespace {

// One of the program's own terms, compared as stored.
RecordsetFilter ownTerm(const char16_t* column, const char16_t* op, const char16_t* value) {
    RecordsetFilter term{qelString(column), qelString(op), qelString(value)};
    term.comparedAsStored = 1;
    return term;
}

}  // namespace

void qelDatabase::locationTerms(const std::vector<RecordsetFilter>& filters, bool activeLast,
                                std::vector<RecordsetFilter>& room) const {
    static const RecordsetFilter location = ownTerm(u"locationid", u"=", u"");
    static const RecordsetFilter active = ownTerm(u"isActive", u"<>", u"N");
    size_t n = 0;
    // Each term is written over the one the last read left there.
    auto put = [&](const RecordsetFilter& term) {
        if (n < room.size()) room[n] = term;
        else room.push_back(term);
        ++n;
    };
    put(location);
    room[0].value = locationId;
    bool namesActive = false;
    for (const RecordsetFilter& f : filters) {
        if (f.column.equalsNoCaseCStr(u"isActive")) namesActive = true;
        if (!f.column.equalsNoCaseCStr(u"locationid")) put(f);
    }
    if (activeLast && !namesActive) put(active);
    room.resize(n);
}

int qelDatabase::OpenRecordRead(ReadOnlyCursor& cursor, const RecordRead& read, const std::vector<int>*& columnAt) {
    if (!connected) {
        lastError = qelString(u"The database is not connected");
        return 0;
    }
    const bool byKey = readsRecordByKey(read);
    if (byKey) {
        if (const KeptRecordRead* kept = keptReadByKey(read)) return openKeptRead(cursor, *kept, columnAt);
    }
    // The terms a recordset adds: this location first, the active rows last.
    std::vector<RecordsetFilter>& working = readTerms;
    locationTerms(read.filters, true, working);
    // The shape: what the statement's text depends on; values are bound.
    std::u16string key;
    key.reserve(160);
    appendShapePart(key, read.table.view());
    appendFilterShape(key, working);
    appendShapePart(key, read.sortColumn.view());
    key.push_back(read.ascending ? u'A' : u'D');
    appendShapePart(key, qelString::fromInt64(read.limit).view());
    appendShapePart(key, qelString::fromInt64(static_cast<int64_t>(reinterpret_cast<uintptr_t>(read.reader))).view());
    qelSqlBuilder builder = GetSqlBuilder();
    qelSqlParams params;
    params.reserve(working.size());
    auto found = recordReads.find(key);
    if (found != recordReads.end()) {
        builder.filterValues(working, params);
    } else {
        const std::vector<ColumnInfo>& columns = tableColumns(read.table);
        if (columns.empty()) {
            lastError = qelString(u"Table ") + read.table + u" does not contain any columns - Invalid table";
            return 0;
        }
        qelString condition, error;
        if (!builder.filtersToSql(working, columns, condition, params, error)) {
            lastError = error;
            return 0;
        }
        KeptRecordRead plan;
        qelSqlDialect dialect = builder.getDialect();
        qelString list;
        int position = 0;
        for (const qelString& name : read.columns) {
            if (qelSqlBuilder::findColumn(columns, name) < 0) {
                plan.columnAt.push_back(-1);
                continue;
            }
            if (position > 0) list.appendChar(u',');
            list.append(dialect.quoteIdentifier(name));
            plan.columnAt.push_back(position++);
        }
        if (position == 0) list = dialect.quoteIdentifier(qelString(u"qeluid"));
        // The order of a recordset: the newest update first unless a column is given.
        qelString sort = read.sortColumn;
        int ascending = read.ascending;
        if (sort.length() == 0) {
            sort = qelString(u"updatedatetime");
            ascending = 0;
        }
        qelString order, reverse;
        if (!builder.orderBy(sort, ascending, qelString(), columns, order, reverse, error)) {
            lastError = error;
            return 0;
        }
        plan.sql = qelString(u"SELECT ") + list + builder.fromPart(read.table, condition) + order;
        if (read.limit > 0) plan.sql.append(dialect.paging(0, read.limit));
        plan.statement = std::make_shared<qelStatementSlot>();
        if (recordReads.size() >= 256) recordReads.clear();
        found = recordReads.emplace(std::move(key), std::move(plan)).first;
    }
    found->second.params = std::move(params);
    if (byKey) keepReadByKey(read, found->second);
    return openKeptRead(cursor, found->second, columnAt);
}

int qelDatabase::openKeptRead(ReadOnlyCursor& cursor, const KeptRecordRead& kept, const std::vector<int>*& columnAt) {
    if (!cursor.Open(&native, databaseKind, kept.sql, kept.params, kept.statement)) {
        lastError = cursor.GetLastError();
        return 0;
    }
    columnAt = &kept.columnAt;
    return 1;
}

bool qelDatabase::readsRecordByKey(const RecordRead& read) {
    if (read.filters.size() != 1 || read.sortColumn.length() > 0) return false;
    const RecordsetFilter& f = read.filters.front();
    // The statement of such a read is the same whatever the value, but for
    // the row number, bound as a number or as text by what it holds.
    return !f.isExpression && !f.comparedAsStored && f.operatorText.view() == u"=" &&
           !f.column.equalsNoCaseCStr(u"NativeID");
}

bool qelDatabase::RecordKeyRead::serves(const RecordRead& read) const {
    return reader == read.reader && limit == read.limit && ascending == read.ascending && table == read.table &&
           column.view() == read.filters.front().column.view();
}

bool qelDatabase::bindsLocationAndValue(const qelSqlParams& values, const qelString& value) const {
    return values.size() == 3 && values[0].kind() == qelSqlValue::Text && values[1].kind() == qelSqlValue::Text &&
           values[0].text() == locationId.view() && values[1].text() == value.view();
}

void qelDatabase::rebindLocationAndValue(qelSqlParams& values, const qelString& value) const {
    // The location of the last read stands mostly: only the value is new.
    if (values[0].text() != locationId.view()) values[0].setText(locationId.view());
    values[1].setText(value.view());
}

void qelDatabase::keepReadByKey(const RecordRead& read, const KeptRecordRead& kept) {
    if (!bindsLocationAndValue(kept.params, read.filters.front().value)) return;
    if (recordKeyReads.size() >= 64) recordKeyReads.clear();
    recordKeyReads.push_back({read.reader, read.table, read.filters.front().column, read.limit, read.ascending, kept});
}

const qelDatabase::KeptRecordRead* qelDatabase::keptReadByKey(const RecordRead& read) {
    for (RecordKeyRead& k : recordKeyReads) {
        if (!k.serves(read)) continue;
        rebindLocationAndValue(k.read.params, read.filters.front().value);
        return &k.read;
    }
    return nullptr;
}
