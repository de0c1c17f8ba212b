/*
 * Turns filters, sort orders and field values into SQL text for one database dialect, with a
 * question mark for each bound value and a list of those values beside it. Values are bound by
 * position, so whatever adds marks and whatever adds values must walk the same input in the same
 * order and skip the same names. That is why the value methods for filters, inserts and updates
 * mirror the text methods, and why both sides consult the same skip lists. The table's column list
 * decides whether a value travels as number or text and how texts compare. Failing methods return
 * false or an empty text and set an error where they take one; what they had already appended to
 * their outputs may remain.
 */
#include "db/qelSqlBuilder.h"

#include <cmath>

#include "foundation/qelAmountText.h"

namespace {

// The operator goes into the statement text itself, so termSql accepts just these, besides the
// pattern operators, after trimming and ignoring case.
const char16_t* const kComparisons[] = {u"=", u"<>", u"!=", u"<", u">", u"<=", u">=", u"LIKE", u"NOT LIKE"};
// A field with one of these names is dropped from an insert. All but NativeID are written by the
// insert itself from the key, the stamp and the location; NativeID is left to the database. The
// list also answers isStandardColumn.
const char16_t* const kInsertSkipped[] = {u"qeluid",     u"NativeID", u"lastupdatedate", u"lastupdatetime",
                                          u"updatedatetime", u"locationid", u"isactive",  u"createddate"};
// Shorter than the insert list: locationid, isactive and createddate are missing here, so an
// update may change them through its fields.
const char16_t* const kUpdateSkipped[] = {u"qeluid", u"NativeID", u"lastupdatetime", u"updatedatetime",
                                          u"lastupdatedate"};

// N is deduced from the array, so a list can grow without a count to keep in step.
template <size_t N>
bool inList(const qelString& name, const char16_t* const (&list)[N]) {
    for (const char16_t* item : list)
        if (name.equalsNoCaseCStr(item)) return true;
    return false;
}

// Expects a trimmed operator. The sign % has no branch of its own in termValue and so works like
// startsWith.
bool isPatternOperator(const qelString& op) {
    return op.equalsNoCaseCStr(u"contains") || op.equalsNoCaseCStr(u"startsWith") ||
           op.equalsNoCaseCStr(u"endsWith") || op.equalsNoCaseCStr(u"%");
}

// An operator of comparison signs only (=, <>, <= ...): its value is bound
// as it stands, without the pattern operators' checks.
bool comparesPlainly(const qelString& op) {
    // An empty operator is left to the slower path. Blanks count as comparison signs below, so "
    // <= " is recognised without a trimmed copy.
    if (op.length() == 0) return false;
    for (char16_t c : op.view())
        if (c != u'=' && c != u'<' && c != u'>' && c != u'!' && c != u' ') return false;
    return true;
}

// The whole text as a decimal integer, or false.
bool parseInteger(const qelString& text, int64_t& value) {
    // Eighteen digits stay below the largest int64_t (about 9.2 times 10 to the 18th), so the
    // multiplication below cannot overflow. A minus counts towards the 18, which leaves 17 digits
    // for a negative number.
    if (text.length() == 0 || text.length() > 18) return false;
    int64_t v = 0;
    int i = 0;
    bool negative = text.charAt(0) == u'-';
    if (negative) i = 1;
    // A minus alone is no number.
    if (i >= text.length()) return false;
    for (; i < text.length(); ++i) {
        char16_t c = text.charAt(i);
        if (c < u'0' || c > u'9') return false;
        // For "-42" v becomes 4, then 42, and the sign is applied at the end.
        v = v * 10 + (c - u'0');
    }
    value = negative ? -v : v;
    return true;
}

// A filter's value as bound: a number where the row number is compared.
void plainValue(const RecordsetFilter& filter, qelSqlParams& params) {
    // A NativeID value that is no integer, such as "12a", is bound as text like the value of any
    // other column.
    int64_t number = 0;
    if (filter.column.equalsNoCaseCStr(u"NativeID") && parseInteger(filter.value, number))
        params.push_back(qelSqlValue::integer(number));
    else
        params.push_back(qelSqlValue(filter.value));
}

// Put around both sides of a comparison, so that the database folds the case of the column and of
// the value by the same rule.
qelString upperOf(const qelString& sql) { return qelString(u"UPPER(") + sql + u")"; }

// An optional minus, digits and at most one point with digits after it.
bool isPlainNumber(const qelString& text) {
    // "-1.5" and "20" pass; ".5" fails because a point needs a digit before it, and "5." fails on
    // the last check. Empty text and a single minus fail for want of digits.
    int i = text.length() > 0 && text.charAt(0) == u'-' ? 1 : 0;
    int digits = 0, points = 0;
    for (; i < text.length(); ++i) {
        char16_t c = text.charAt(i);
        if (c == u'.' && points == 0 && digits > 0) ++points;
        else if (c >= u'0' && c <= u'9') ++digits;
        else return false;
    }
    // The digit count is tested first, so the last character is not asked for when the text is
    // empty.
    return digits > 0 && text.charAt(text.length() - 1) != u'.';
}

}  // namespace

// NativeID counts as standard too, as it is in the insert list.
bool qelSqlBuilder::isStandardColumn(const qelString& name) { return inList(name, kInsertSkipped); }

// True means that a field of this name is ignored by an update. The three last-update stamps are
// in the list and still change, because the update writes them from its own date and time.
bool qelSqlBuilder::isKeptOnUpdate(const qelString& name) { return inList(name, kUpdateSkipped); }

// Has the limits of parseInteger: at most 18 characters, no plus sign and no blanks.
bool qelSqlBuilder::isInteger(const qelString& text) {
    int64_t number = 0;
    return parseInteger(text, number);
}

// The first match wins, ignoring case. The -1 for an unknown name is passed on as a position by
// the value methods, which then treat the value as text.
int qelSqlBuilder::findColumn(const std::vector<ColumnInfo>& columns, const qelString& name) {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    return -1;
}

// qeluid is a key even when the column list lacks it. Any other column must be listed, indexed and
// hold text; a numeric one is not a key here.
bool qelSqlBuilder::isKeyColumn(const qelString& name, const std::vector<ColumnInfo>& columns) const {
    if (name.equalsNoCaseCStr(u"qeluid")) return true;
    int i = findColumn(columns, name);
    return i >= 0 && columns[static_cast<size_t>(i)].indexed && !columns[static_cast<size_t>(i)].numeric;
}

// Adds one value, or none for an expression, to match the marks termSql writes for the same
// filter. termSql calls it as well, so a change here reaches both. It does not judge the operator;
// an unknown one is refused in termSql.
void qelSqlBuilder::termValue(const RecordsetFilter& filter, qelSqlParams& params) const {
    // An expression stands in the statement text itself and has no mark to bind.
    if (filter.isExpression) return;
    if (comparesPlainly(filter.operatorText)) {
        plainValue(filter, params);
        return;
    }
    qelString op = filter.operatorText;
    op.trim();
    if (isPatternOperator(op)) {
        // The value is escaped before the wildcards are added, as escaping afterwards would turn
        // them into plain characters too. For the value abc, contains binds %abc%, endsWith binds
        // %abc, and startsWith binds abc%.
        qelString pattern = dialect.escapeLike(filter.value);
        if (op.equalsNoCaseCStr(u"contains")) pattern = qelString(u"%") + pattern + u"%";
        else if (op.equalsNoCaseCStr(u"endsWith")) pattern = qelString(u"%") + pattern;
        else pattern = pattern + u"%";
        params.push_back(qelSqlValue(pattern));
        return;
    }
    // LIKE and NOT LIKE arrive here: their value is bound unescaped, so the wildcards in it keep
    // their effect.
    plainValue(filter, params);
}

// Appends to params without clearing them, in the order in which filtersToSql places the marks for
// the same filters. Text built earlier can thus be run again with new values, as long as columns,
// operators and flags are unchanged.
void qelSqlBuilder::filterValues(const std::vector<RecordsetFilter>& filters, qelSqlParams& params) const {
    for (const RecordsetFilter& f : filters) termValue(f, params);
}

// Returns the condition for one filter and appends its value to params. An empty result means
// failure, with the reason in error; a valid term always has text, so the two cannot be confused.
qelString qelSqlBuilder::termSql(const RecordsetFilter& filter, const std::vector<ColumnInfo>& columns,
                                 qelSqlParams& params, qelString& error) const {
    qelString column = dialect.quoteIdentifier(filter.column);
    bool nativeId = filter.column.equalsNoCaseCStr(u"NativeID");
    qelString op = filter.operatorText;
    op.trim();
    if (isPatternOperator(op)) {
        // An expression is taken as written: it gets no added wildcards and no escape clause, so
        // the pattern operators all give the same LIKE here.
        if (filter.isExpression)
            return nativeId ? column + u" LIKE " + filter.value : upperOf(column) + u" LIKE " + upperOf(filter.value);
        // For a column Name with contains and the value ab, the term is UPPER of the quoted name,
        // LIKE UPPER(?) and the dialect's escape clause, with %ab% bound. NativeID is compared
        // without UPPER.
        termValue(filter, params);
        return (nativeId ? column : upperOf(column)) + u" LIKE " + (nativeId ? qelString(u"?") : upperOf(qelString(u"?"))) +
               dialect.likeEscapeClause();
    }
    // Checked before termValue is called, so a refused operator leaves params as they were.
    bool known = false;
    for (const char16_t* c : kComparisons)
        if (op.equalsNoCaseCStr(c)) known = true;
    if (!known) {
        error = qelString(u"Invalid filter operator ") + op + u" for column " + filter.column;
        return qelString();
    }
    // The word operators need blanks around them, or they would run into the column name. The sign
    // operators need none, and the later tests for = and <> are not affected.
    if (op.contains(u"LIKE", false)) op = qelString(u" ") + op + u" ";
    qelString term;
    termValue(filter, params);
    if (filter.isExpression) {
        // A numeric column compares as a number; as text "10" sorts before "9".
        const int index = findColumn(columns, filter.column);
        const bool numeric = index >= 0 && columns[static_cast<size_t>(index)].numeric;
        term = nativeId || numeric ? column + op + filter.value : upperOf(column) + op + upperOf(filter.value);
    } else if (nativeId || filter.comparedAsStored) {
        // comparedAsStored asks for an exact comparison: neither UPPER nor a collation is added,
        // so the case of the text counts.
        term = column + op + u"?";
    } else if (op.equalsNoCaseCStr(u"=") && isKeyColumn(filter.column, columns)) {
        // Keys compare as stored, so that their index serves the lookup;
        // other indexed texts ignore case like every filter (SQLite's own
        // comparison is exact, the other databases' collation is not).
        term = column + u"=?";
        // qeluid is left out, so keys match exactly, case included.
        if (dialect.kind() == qelSqlDialect::SQLite && !filter.column.equalsNoCaseCStr(u"qeluid"))
            term.append(qelString(u" COLLATE NOCASE"));
    } else {
        term = upperOf(column) + op + upperOf(qelString(u"?"));
    }
    // In SQL a comparison with NULL is not true, so without the second half a row with no value
    // would be missing from a "not equal" result. The brackets keep this or apart from the and
    // that joins the terms. The operator != is written without this addition.
    if (op.equalsNoCaseCStr(u"<>")) term = qelString(u"(") + term + u" or " + column + u" IS NULL)";
    return term;
}

// Joins the terms with and. No filters give an empty condition, for which fromPart writes no
// WHERE. Values are appended to params, which is not cleared; after a false return both condition
// and params may hold the terms before the refused one and should be dropped.
bool qelSqlBuilder::filtersToSql(const std::vector<RecordsetFilter>& filters, const std::vector<ColumnInfo>& columns,
                                 qelString& condition, qelSqlParams& params, qelString& error) const {
    condition = qelString();
    for (const RecordsetFilter& f : filters) {
        qelString term = termSql(f, columns, params, error);
        if (term.length() == 0) return false;
        if (condition.length() > 0) condition.append(qelString(u" and "));
        condition.append(term);
    }
    return true;
}

// A distinct clause replaces the column list altogether. Without one the columns come in table
// order, and an empty column list gives an empty text.
qelString qelSqlBuilder::selectList(const std::vector<ColumnInfo>& columns, const qelString& distinctClause) const {
    if (distinctClause.length() > 0) return qelString(u"DISTINCT ") + dialect.quoteIdentifierList(distinctClause);
    qelString list;
    for (const ColumnInfo& c : columns) {
        if (list.length() > 0) list.appendChar(u',');
        list.append(dialect.quoteIdentifier(c.name));
    }
    return list;
}

// The condition is used as it stands, so its marks come first among those of any statement that
// continues this text.
qelString qelSqlBuilder::fromPart(const qelString& table, const qelString& condition) const {
    qelString from = qelString(u" FROM ") + dialect.quoteIdentifier(table);
    if (condition.length() > 0) from = from + u" WHERE " + condition;
    return from;
}

// With a distinct clause the repeated rows must be gone before the count, hence the inner select;
// foo is the alias some databases demand for it. The condition appears once in either form, so the
// same bound values serve the count and the select.
qelString qelSqlBuilder::countStatement(const qelString& selectList, const qelString& fromPart,
                                        const qelString& distinctClause) const {
    if (distinctClause.length() > 0)
        return qelString(u"SELECT count(*) as TotalMatchingRecordCount FROM (SELECT ") + selectList + fromPart +
               u") foo";
    return qelString(u"SELECT count(*) as TotalMatchingRecordCount") + fromPart;
}

// Splits the comma-separated sort text into names and completes them to a unique order. orderBy
// and keysetTerms both start from it, so that paging by key follows the same columns as the sort.
// On a table with both id columns, "Name, ,City" gives Name, City, NativeID.
bool qelSqlBuilder::sortNames(const qelString& sortColumn, const qelString& distinctClause,
                              const std::vector<ColumnInfo>& columns, std::vector<qelString>& names,
                              qelString& error) const {
    names.clear();
    std::vector<qelString> parts;
    sortColumn.split(parts, qelString(u","));
    for (qelString part : parts) {
        part.trim();
        if (part.length() == 0) continue;
        // A distinct result may sort by something other than a plain table column, so names are
        // checked against the table just when there is no distinct clause.
        if (distinctClause.length() == 0 && findColumn(columns, part) < 0) {
            error = qelString(u"Unknown sort column ") + part;
            return false;
        }
        names.push_back(part);
    }
    // A unique tie-breaker: the row number, else the key; a distinct result
    // is unique by its own columns.
    if (distinctClause.length() == 0) {
        // Without a unique last column, rows with equal sort values could change places between
        // two reads, and a page could repeat or miss a row. A table with neither column gets no
        // tie-breaker.
        const char16_t* unique = findColumn(columns, qelString(u"NativeID")) >= 0 ? u"NativeID"
                                 : findColumn(columns, qelString(u"qeluid")) >= 0 ? u"qeluid"
                                                                                   : nullptr;
        bool present = false;
        for (const qelString& n : names)
            if (unique && n.equalsNoCaseCStr(unique)) present = true;
        // If the caller already sorts by the unique column it stays where it was, which need not
        // be last; keysetTerms tests for that.
        if (unique && !present) names.push_back(qelString(unique));
    }
    return true;
}

// Gives the sort clause and its exact mirror. The direction applies to every column, the
// tie-breaker included, so reading by reverse returns the same rows from the other end. Sorting by
// Name ascending gives Name ASC,NativeID ASC in order and Name DESC,NativeID DESC in reverse, each
// name quoted.
bool qelSqlBuilder::orderBy(const qelString& sortColumn, int ascending, const qelString& distinctClause,
                            const std::vector<ColumnInfo>& columns, qelString& order, qelString& reverse,
                            qelString& error, bool asStored) const {
    order = qelString();
    reverse = qelString();
    std::vector<qelString> names;
    if (!sortNames(sortColumn, distinctClause, columns, names, error)) return false;
    // Nothing to sort by is no error: both clauses stay empty and can still be appended to a
    // statement.
    if (names.empty()) return true;
    const char16_t* forward = ascending ? u" ASC" : u" DESC";
    const char16_t* backward = ascending ? u" DESC" : u" ASC";
    order = qelString(u" ORDER BY ");
    reverse = qelString(u" ORDER BY ");
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            order.appendChar(u',');
            reverse.appendChar(u',');
        }
        qelString quoted = dialect.quoteIdentifier(names[i]);
        // asStored leaves the collation out, so that texts sort by the column's own rule.
        if (!asStored) quoted.append(textCollation(names[i], columns));
        order = order + quoted + forward;
        reverse = reverse + quoted + backward;
    }
    return true;
}

// Builds the conditions that select the rows on either side of an edge row, which is known by its
// tie-breaker value, so that a page can start there without counting rows from the beginning. On
// false the terms stay empty and the caller has to page in another way.
bool qelSqlBuilder::keysetTerms(const qelString& table, const qelString& sortColumn,
                                const std::vector<ColumnInfo>& columns, qelKeysetTerms& out) const {
    out = qelKeysetTerms();
    // SQL Server cannot compare rows of values, as in (a,b) > (c,d), which the terms below rely
    // on.
    if (dialect.kind() == qelSqlDialect::SqlServer) return false;
    std::vector<qelString> names;
    qelString error;
    if (!sortNames(sortColumn, qelString(), columns, names, error) || names.empty()) return false;
    const qelString& tie = names.back();
    // The last column must be unique: it finds the one edge row, and it decides between rows whose
    // other sort values are equal.
    if (!tie.equalsNoCaseCStr(u"NativeID") && !tie.equalsNoCaseCStr(u"qeluid")) return false;
    qelString ordered, plain, nulls;
    for (size_t i = 0; i < names.size(); ++i) {
        const qelString quoted = dialect.quoteIdentifier(names[i]);
        if (i > 0) {
            ordered.appendChar(u',');
            plain.appendChar(u',');
        }
        // The collation has to be the one orderBy writes; with another, the comparison and the
        // sort would disagree about which rows follow the edge. The terms therefore do not fit an
        // order made with asStored.
        ordered = ordered + quoted + textCollation(names[i], columns);
        plain = plain + quoted;
        // A comparison with NULL is neither true nor false, so a row with a NULL sort value could
        // drop out of both terms. This collects a test for such rows over all sort columns but the
        // tie-breaker.
        if (i + 1 < names.size()) nulls = nulls + (nulls.length() > 0 ? u" OR " : u"") + quoted + u" IS NULL";
    }
    // The sort values of the edge row are read by its key in the statement
    // itself, so they compare exactly as stored.
    const qelString from = qelString(u" FROM ") + dialect.quoteIdentifier(table) + u" WHERE " +
                           dialect.quoteIdentifier(tie) + u" = ?)";
    // The text in from ends with the bracket that closes this select.
    const qelString edge = qelString(u" (SELECT ") + plain + from;
    // Sorted by Name and NativeID, after reads (Name,NativeID) > (SELECT Name,NativeID FROM the
    // table WHERE NativeID = ?), with Name collated on the left. After means greater values: in a
    // descending order the rows that follow the edge are those of before.
    out.after = qelString(u"(") + ordered + u") >" + edge;
    out.before = qelString(u"(") + ordered + u") <" + edge;
    out.edgeParams = 1;
    if (names.size() > 1) {
        // The first sort column alone bounds the index range; the row
        // comparison then places the ties.
        const qelString first = dialect.quoteIdentifier(names[0]) + textCollation(names[0], columns);
        const qelString firstEdge = qelString(u" (SELECT ") + dialect.quoteIdentifier(names[0]) + from;
        out.after = first + u" >=" + firstEdge + u" AND " + out.after;
        out.before = first + u" <=" + firstEdge + u" AND " + out.before;
        // The edge key's mark now stands twice in each term, so the caller binds the same key
        // value twice in a row.
        out.edgeParams = 2;
    }
    // Empty when the tie-breaker is the one sort column.
    out.nullTest = nulls;
    out.tieColumn = tie;
    return true;
}

// Cuts a clause at its last ORDER BY. "Age > 5 ORDER BY Name" gives the condition "Age > 5" and
// the order " ORDER BY Name". Without an ORDER BY the whole clause is the condition and order is
// empty.
void qelSqlBuilder::splitOrderBy(const qelString& clause, qelString& condition, qelString& order) {
    condition = clause;
    order = qelString();
    int at = -1;
    for (int p = clause.indexOfCStr(u"ORDER BY", 0, false); p >= 0; p = clause.indexOfCStr(u"ORDER BY", p + 1, false))
        at = p;
    if (at < 0) return;
    // Only an ORDER BY outside quotes and brackets ends the condition.
    int depth = 0;
    // A quote doubled inside a text flips this twice, so 'it''s' leaves it as it should be.
    // Brackets inside a text are not counted.
    bool quoted = false;
    for (int i = 0; i < at; ++i) {
        char16_t c = clause.charAt(i);
        if (c == u'\'') quoted = !quoted;
        else if (!quoted && c == u'(') ++depth;
        else if (!quoted && c == u')') --depth;
    }
    // The last ORDER BY lies within a text or a subselect, so it belongs to the condition, which
    // keeps the whole clause.
    if (quoted || depth != 0) return;
    condition = clause.left(at);
    condition.trim();
    // The leading blank lets pageStatement append the order directly. The condition is empty if
    // the clause began with ORDER BY.
    order = qelString(u" ") + clause.mid(at, -1);
}

// A negative start or a count below 1 asks for the whole result, and no paging is added.
qelString qelSqlBuilder::pageStatement(const qelString& selectStatement, const qelString& order, int64_t start,
                                       int64_t count) const {
    qelString sql = selectStatement + order;
    if (start >= 0 && count >= 1) sql.append(dialect.paging(start, count));
    return sql;
}

bool qelSqlBuilder::numericValue(const qelString& name, const qelString& text, const std::vector<ColumnInfo>& columns,
                                 qelSqlValue& value, qelString& error) const {
    return numericValue(name, text, columns, findColumn(columns, name), value, error);
}

// i is the column's position in columns, or any negative number for a column not found. Such
// values, and those of text columns, are bound as the text given; for a numeric column the text
// must read as a number, else value is left alone and error is set.
bool qelSqlBuilder::numericValue(const qelString& name, const qelString& text, const std::vector<ColumnInfo>& columns,
                                 int i, qelSqlValue& value, qelString& error) const {
    if (i < 0 || !columns[static_cast<size_t>(i)].numeric) {
        value = qelSqlValue(text);
        return true;
    }
    double number = 0.0;
    if (!numberOf(name, text, number, error)) return false;
    value = qelSqlValue::real(number);
    return true;
}

// A field that already holds a number skips the parsing. It goes as a double into a numeric column
// and as its text into any other.
bool qelSqlBuilder::fieldValue(const FieldValue& field, const std::vector<ColumnInfo>& columns, int i,
                              qelSqlValue& value, qelString& error) const {
    if (!field.isNumber) return numericValue(field.name, field.value, columns, i, value, error);
    value = i >= 0 && columns[static_cast<size_t>(i)].numeric ? qelSqlValue::real(field.number)
                                                               : qelSqlValue(field.text());
    return true;
}

// The error names the column and carries the reader's reason, so the message can tell which field
// was refused.
bool qelSqlBuilder::numberOf(const qelString& name, const qelString& text, double& number, qelString& error) {
    // Empty is 0; anything but a whole number is refused, never cut to the
    // number it starts with.
    qelString trimmed = text;
    // trim works on the copy in place, so the reader below gets the text without its outer blanks.
    if (trimmed.trim().isEmpty()) {
        number = 0.0;
        return true;
    }
    qelString reason;
    if (qelAmountText::readNumber(trimmed, qelAmountText::plainStyle(), number, reason)) return true;
    error = qelString(u"The value of ") + name + u" is not a number: " + reason;
    return false;
}

// Gives the values for the marks of insertText with the same fields. params is replaced; after a
// false return it holds the values before the refused field.
bool qelSqlBuilder::insertValues(const qelString& key, const qelString& date, const qelString& time,
                                 const qelString& locationId, const std::vector<FieldValue>& fields,
                                 const std::vector<ColumnInfo>& columns, qelSqlParams& params,
                                 qelString& error) const {
    std::vector<int> positions;
    insertPositions(fields, columns, positions);
    params.clear();
    params.reserve(7 + fields.size());
    // The order is that of the column names in insertText: key, date, time, both joined, location,
    // active flag and creation date. A date 20240131 and a time 093005123 join to the 17
    // characters that updatedatetime is wide. A new row starts as active, and its creation date is
    // its update date.
    params = {qelSqlValue(key),        qelSqlValue(date),  qelSqlValue(time), qelSqlValue(date + time),
              qelSqlValue(locationId), qelSqlValue(u"Y"), qelSqlValue(date)};
    for (size_t i = 0; i < fields.size(); ++i) {
        // -2 marks a field the insert writes itself or leaves to the database. A field unknown to
        // the table has -1 instead: it is still bound, as text, since insertText names it too.
        if (positions[i] == -2) continue;
        qelSqlValue v;
        if (!fieldValue(fields[i], columns, positions[i], v, error)) return false;
        params.push_back(std::move(v));
    }
    return true;
}

// One position per field, in field order: -2 for a skipped name, else what the finder returns. The
// skip test comes first, so a standard column gets -2 even though the table has it.
void qelSqlBuilder::insertPositions(const std::vector<FieldValue>& fields, const std::vector<ColumnInfo>& columns,
                                   std::vector<int>& positions) {
    positions.clear();
    ColumnFinder index(columns);
    for (const FieldValue& f : fields) positions.push_back(inList(f.name, kInsertSkipped) ? -2 : index.find(f.name));
}

// The text is built after all values are accepted, so a failed call leaves the statement text
// empty.
bool qelSqlBuilder::insertStatement(const qelString& table, const qelString& key, const qelString& date,
                                    const qelString& time, const qelString& locationId,
                                    const std::vector<FieldValue>& fields, const std::vector<ColumnInfo>& columns,
                                    qelSqlStatement& out, qelString& error) const {
    out = qelSqlStatement();
    if (!insertValues(key, date, time, locationId, fields, columns, out.params, error)) return false;
    out.text = insertText(table, fields);
    return true;
}

qelString qelSqlBuilder::insertText(const qelString& table, const std::vector<FieldValue>& fields) const {
    // Built in one buffer: an insert is written for every new row.
    std::u16string text(u"INSERT INTO ");
    // An estimate that saves regrowing the buffer; longer names still fit, as the text grows when
    // needed.
    text.reserve(64 + 24 * (7 + fields.size()));
    dialect.appendQuoted(text, table.view());
    text.push_back(u'(');
    // Counts the columns as they are written, and the VALUES list takes its number of marks from
    // it, so the two lists cannot differ in length.
    size_t names = 0;
    auto addName = [&](std::u16string_view name) {
        if (names++) text.push_back(u',');
        dialect.appendQuoted(text, name);
    };
    for (const char16_t* c : {u"qeluid", u"lastupdatedate", u"lastupdatetime", u"updatedatetime", u"locationid",
                              u"isactive", u"createddate"})
        addName(c);
    // Must skip exactly what insertPositions marks with -2, or the bound values would shift
    // against the columns.
    for (const FieldValue& f : fields)
        if (!inList(f.name, kInsertSkipped)) addName(f.name.view());
    text.append(u") VALUES(");
    for (size_t i = 0; i < names; ++i) text.append(i ? u",?" : u"?");
    text.push_back(u')');
    return qelString(std::u16string_view(text));
}

// Gives the values for the marks of updateText with the same fields: the three stamps, the fields
// not skipped, then the key. params is replaced.
bool qelSqlBuilder::updateValues(const qelString& key, const qelString& date, const qelString& time,
                                 const std::vector<FieldValue>& fields, const std::vector<ColumnInfo>& columns,
                                 qelSqlParams& params, qelString& error) const {
    params = {qelSqlValue(date), qelSqlValue(time), qelSqlValue(date + time)};
    params.reserve(4 + fields.size());
    ColumnFinder index(columns);
    for (const FieldValue& f : fields) {
        if (inList(f.name, kUpdateSkipped)) continue;
        qelSqlValue v;
        if (!fieldValue(f, columns, index.find(f.name), v, error)) return false;
        params.push_back(std::move(v));
    }
    // The key is last because its mark stands in the WHERE part. Values for an extra condition
    // given to updateText have to be appended after it.
    params.push_back(qelSqlValue(key));
    return true;
}

// Updates by key alone, with no extra condition. As for an insert, the text is built once the
// values are accepted.
bool qelSqlBuilder::updateStatement(const qelString& table, const qelString& key, const qelString& date,
                                    const qelString& time, const std::vector<FieldValue>& fields,
                                    const std::vector<ColumnInfo>& columns, qelSqlStatement& out,
                                    qelString& error) const {
    out = qelSqlStatement();
    if (!updateValues(key, date, time, fields, columns, out.params, error)) return false;
    out.text = updateText(table, fields, qelString());
    return true;
}

// The condition narrows the update beyond the key, for instance to a row that still has an
// expected stamp. It is joined with and but not bracketed, so a condition with an or at its top
// level must bring its own brackets.
qelString qelSqlBuilder::updateText(const qelString& table, const std::vector<FieldValue>& fields,
                                    const qelString& condition) const {
    std::u16string text(u"UPDATE ");
    text.reserve(64 + 24 * (3 + fields.size()) + condition.length());
    dialect.appendQuoted(text, table.view());
    text.append(u" SET ");
    bool first = true;
    auto addName = [&](std::u16string_view name) {
        if (!first) text.push_back(u',');
        first = false;
        dialect.appendQuoted(text, name);
        text.append(u"=?");
    };
    for (const char16_t* c : {u"lastupdatedate", u"lastupdatetime", u"updatedatetime"}) addName(c);
    for (const FieldValue& f : fields)
        if (!inList(f.name, kUpdateSkipped)) addName(f.name.view());
    text.append(u" WHERE ");
    dialect.appendQuoted(text, u"qeluid");
    text.append(u"=?");
    if (condition.length() > 0) text.append(u" and ").append(condition.view());
    return qelString(std::u16string_view(text));
}

// Here and in the two selects below, the key is compared without UPPER or a collation, so an index
// on it can serve.
qelSqlStatement qelSqlBuilder::deleteByKey(const qelString& table, const qelString& key) const {
    return {qelString(u"DELETE FROM ") + dialect.quoteIdentifier(table) + u" WHERE " +
                dialect.quoteIdentifier(qelString(u"qeluid")) + u"=?",
            {qelSqlValue(key)}};
}

qelSqlStatement qelSqlBuilder::selectNativeIdByKey(const qelString& table, const qelString& key) const {
    return {qelString(u"SELECT ") + dialect.quoteIdentifier(qelString(u"NativeID")) + u" FROM " +
                dialect.quoteIdentifier(table) + u" WHERE " + dialect.quoteIdentifier(qelString(u"qeluid")) + u"=?",
            {qelSqlValue(key)}};
}

qelSqlStatement qelSqlBuilder::selectRowByKey(const qelString& table, const qelString& key) const {
    return {qelString(u"SELECT * FROM ") + dialect.quoteIdentifier(table) + u" WHERE " +
                dialect.quoteIdentifier(qelString(u"qeluid")) + u"=?",
            {qelSqlValue(key)}};
}

// Deletes the rows that one page of a select would show. The select must return qeluid, and order
// should be the one the page was read with, or the range covers other rows. The inner select named
// foo is needed because MariaDB takes no LIMIT directly inside an IN subselect. The marks all lie
// in the select, so its values serve unchanged.
qelSqlStatement qelSqlBuilder::rangeDelete(const qelString& table, const qelString& selectStatement,
                                           const qelSqlParams& selectParams, const qelString& order, int64_t first,
                                           int64_t count) const {
    qelString key = dialect.quoteIdentifier(qelString(u"qeluid"));
    return {qelString(u"DELETE FROM ") + dialect.quoteIdentifier(table) + u" WHERE " + key + u" IN ( SELECT " + key +
                u" FROM (" + selectStatement + order + dialect.paging(first, count) + u") foo )",
            selectParams};
}

// columnNames and values run in parallel, so there must be a value for each name. At least one
// name is needed, since the terms added after the loop begin with AND.
qelSqlStatement qelSqlBuilder::findActive(const qelString& table, const std::vector<qelString>& columnNames,
                                          const std::vector<qelString>& values, const qelString& locationId) const {
    qelSqlStatement s;
    // Whether a row is there: one column is enough.
    s.text = qelString(u"SELECT ") + dialect.quoteIdentifier(qelString(u"qeluid")) + u" FROM " +
             dialect.quoteIdentifier(table) + u" WHERE ";
    // A caller that names isactive itself decides which rows count; the usual test is then left
    // out.
    bool hasActive = false;
    for (size_t i = 0; i < columnNames.size(); ++i) {
        if (i > 0) s.text.append(qelString(u" AND "));
        s.text = s.text + dialect.quoteIdentifier(columnNames[i]) + u"=?";
        // Texts match ignoring case on every kind of database, as the
        // other databases' collation does.
        if (dialect.kind() == qelSqlDialect::SQLite) s.text.append(qelString(u" COLLATE NOCASE"));
        s.params.push_back(qelSqlValue(values[i]));
        if (columnNames[i].equalsNoCaseCStr(u"isactive")) hasActive = true;
    }
    if (!hasActive) {
        // Any flag other than N counts as active, but a NULL flag does not match, because
        // comparing NULL is not true.
        s.text = s.text + u" AND " + dialect.quoteIdentifier(qelString(u"isactive")) + u"<>?";
        s.params.push_back(qelSqlValue(u"N"));
    }
    s.text = s.text + u" AND " + dialect.quoteIdentifier(qelString(u"locationid")) + u"=?";
    s.params.push_back(qelSqlValue(locationId));
    return s;
}

namespace {

// The digits and the minus of std::to_string are ASCII, so each char widens to one UTF-16 unit.
void appendNumber(std::u16string& out, int value) {
    for (char c : std::to_string(value)) out.push_back(static_cast<char16_t>(c));
}

}  // namespace

namespace {

// The text columns every table is made with after its key, and their widths.
struct StandardColumn {
    // What stands before the name in the statement text; declaredColumns has no use for it.
    const char16_t* separator;
    const char16_t* name;
    int width;
};
// The order is that of the columns in a new table. The 40 of qeluid holds the longest key
// qelRowKey makes, and the 17 of updatedatetime holds its date and time together.
constexpr StandardColumn kStandardColumns[] = {
    {u",", u"qeluid", 40},       {u", ", u"lastupdatedate", 20}, {u", ", u"lastupdatetime", 20},
    {u",", u"updatedatetime", 17}, {u", ", u"locationid", 20},   {u", ", u"isactive", 1},
    {u", ", u"CreatedDate", 10},
};

// The name a definition starts with, enclosed as appendQuoted encloses it,
// and where the rest starts; false for another start.
bool enclosedName(std::u16string_view text, char16_t open, char16_t close, qelString& name, size_t& rest) {
    // For the text "a""b" varchar(5), with its quotes, the name is a"b and rest is 6, the blank
    // after the closing quote. A name without a closing sign gives false.
    if (text.empty() || text[0] != open) return false;
    std::u16string units;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] != close) {
            units.push_back(text[i]);
        } else if (i + 1 < text.size() && text[i + 1] == close) {
            units.push_back(close);
            // Steps over the second sign of the doubled pair, which would otherwise be taken for
            // the closing one.
            ++i;
        } else {
            name = qelString(std::u16string_view(units));
            rest = i + 1;
            return true;
        }
    }
    return false;
}

// A text enclosed as a literal, its quotes doubled, and nothing after it.
bool isOneQuotedText(std::u16string_view text) {
    // The length test keeps a single quote from passing as both the opening and the closing one.
    if (text.size() < 2 || text.front() != u'\'' || text.back() != u'\'') return false;
    // The loop stops before the closing quote. 'it''s' passes; 'a'b' fails on the lone quote, and
    // 'a'' fails because its inner quote has no partner before the closing one.
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != u'\'') continue;
        // A quote inside is doubled by another before the closing one.
        if (i + 2 >= text.size() || text[i + 1] != u'\'') return false;
        ++i;
    }
    return true;
}

}  // namespace

// Columns come in the order row number, standard columns, then moreColumns. Those are complete
// definitions as columnDefinition makes them and go into the text unchanged.
qelString qelSqlBuilder::createTable(const qelString& table, const std::vector<qelString>& moreColumns) const {
    const qelString type = dialect.standardTextType();
    std::u16string sql(u"CREATE TABLE ");
    dialect.appendQuoted(sql, table.view());
    sql.push_back(u'(');
    sql.append(dialect.nativeIdDefinition().view());
    for (const StandardColumn& c : kStandardColumns) {
        sql.append(c.separator);
        dialect.appendQuoted(sql, c.name);
        sql.push_back(u' ');
        sql.append(type.view());
        sql.push_back(u'(');
        appendNumber(sql, c.width);
        sql.push_back(u')');
    }
    for (const qelString& definition : moreColumns) {
        sql.append(u", ");
        sql.append(definition.view());
    }
    sql.push_back(u')');
    // utf8mb4 holds characters of four UTF-8 bytes, which MariaDB's three-byte utf8 set cannot
    // store.
    if (dialect.kind() == qelSqlDialect::MariaDB) sql.append(u" DEFAULT CHARSET=utf8mb4");
    return qelString(std::move(sql));
}

// Lists the columns a table has after createTable with the same definitions, without asking the
// database. It has to follow createTable in order, names and types. It works for SQLite alone;
// after a false return out may already hold the standard columns and should not be used.
bool qelSqlBuilder::declaredColumns(const std::vector<qelString>& moreColumns, std::vector<DeclaredColumn>& out) const {
    out.clear();
    if (dialect.kind() != qelSqlDialect::SQLite) return false;
    // Written out by hand, so it must agree with the dialect's nativeIdDefinition for SQLite.
    out.push_back({qelString(u"NativeID"), qelString(u"INTEGER"), true});
    const qelString type = dialect.standardTextType();
    for (const StandardColumn& c : kStandardColumns)
        out.push_back({qelString(c.name), type + u"(" + qelString::fromInt(c.width) + u")", false});
    std::vector<DeclaredColumn> added;
    if (!addedColumns(moreColumns, added)) return false;
    for (DeclaredColumn& c : added) out.push_back(std::move(c));
    return true;
}

// Reads definitions back into names and types. One that does not have the expected form fails the
// whole call, and out then holds those read before it.
bool qelSqlBuilder::addedColumns(const std::vector<qelString>& moreColumns, std::vector<DeclaredColumn>& out) const {
    out.clear();
    if (dialect.kind() != qelSqlDialect::SQLite) return false;
    out.reserve(moreColumns.size());
    // A definition is its enclosed name, a blank and a type that ends at its
    // first ')', then at most a default: one quoted text to the end.
    for (const qelString& definition : moreColumns) {
        const std::u16string_view text = definition.view();
        DeclaredColumn column;
        size_t rest = 0;
        if (!enclosedName(text, u'"', u'"', column.name, rest) || rest >= text.size() || text[rest] != u' ')
            return false;
        // In "Price" decimal(30,2) DEFAULT '0' the name ends at rest 7, the type runs from 8 to
        // the first closing bracket, and the default remains in after.
        const size_t end = text.find(u')', rest + 1);
        if (end == std::u16string_view::npos) return false;
        const std::u16string_view after = text.substr(end + 1);
        // " DEFAULT " is nine units long. substr(0, 9) copes with a shorter remainder, and
        // substr(9) is reached once those nine have matched.
        if (!after.empty() && (after.substr(0, 9) != u" DEFAULT " || !isOneQuotedText(after.substr(9)))) return false;
        // Starts after the blank; the length end - rest takes in the closing bracket.
        column.type = qelString(text.substr(rest + 1, end - rest));
        out.push_back(std::move(column));
    }
    return true;
}

// Knows two types, varchar and decimal, in any case. out is set on success alone.
bool qelSqlBuilder::columnDefinition(const qelString& column, const qelString& type, int width,
                                     const qelString& defaultValue, qelString& out) const {
    const bool decimal = type.equalsNoCaseCStr(u"decimal");
    // A decimal may have any width but needs a plain number as its default, if it has one. Any
    // other type must be varchar with a width of at least 1; its default may be any text.
    if (decimal ? defaultValue.length() > 0 && !isPlainNumber(defaultValue)
                : !type.equalsNoCaseCStr(u"varchar") || width < 1)
        return false;
    std::u16string sql;
    dialect.appendQuoted(sql, column.view());
    if (decimal) {
        // The width of a decimal column is its decimals: two unless it asks more.
        sql.append(u" decimal(30,");
        // A width of 4 gives decimal(30,4); 0, 1, 2 or 12 give decimal(30,2).
        appendNumber(sql, width > 2 && width <= 10 ? width : 2);
    } else {
        sql.push_back(u' ');
        sql.append(dialect.addedTextType().view());
        sql.push_back(u'(');
        appendNumber(sql, width);
    }
    sql.push_back(u')');
    // The default is written as a quoted text for decimals too, the form addedColumns reads back.
    // An empty default means no DEFAULT part, so an empty text cannot be requested as one.
    if (defaultValue.length() > 0) {
        sql.append(u" DEFAULT ");
        sql.append(dialect.quoteLiteral(defaultValue).view());
    }
    out = qelString(std::move(sql));
    return true;
}

// Uses the same definition text as createTable takes, so a column added later is declared like one
// made with the table.
bool qelSqlBuilder::addColumn(const qelString& table, const qelString& column, const qelString& type, int width,
                              qelString& out, const qelString& defaultValue) const {
    qelString definition;
    if (!columnDefinition(column, type, width, defaultValue, definition)) return false;
    out = qelString(u"ALTER TABLE ") + dialect.quoteIdentifier(table) + u" add " + definition;
    return true;
}

// SQLite has no statement that changes a column's type, so it gets false, as does a width below 1.
// The present width is not looked at: the caller has to know that the new one is larger.
bool qelSqlBuilder::widenTextColumn(const qelString& table, const qelString& column, int width, qelString& out) const {
    if (dialect.kind() == qelSqlDialect::SQLite || width < 1) return false;
    const qelString type = dialect.addedTextType() + u"(" + qelString::fromInt(width) + u")";
    const qelString verb = dialect.kind() == qelSqlDialect::MariaDB ? u" MODIFY " : u" ALTER COLUMN ";
    out = qelString(u"ALTER TABLE ") + dialect.quoteIdentifier(table) + verb + dialect.quoteIdentifier(column) + u" " +
          type;
    return true;
}

namespace {

// The name of the index on the columns, as indexName gives it.
void appendIndexName(std::u16string& out, std::u16string_view table, std::u16string_view columns) {
    // The table name is copied unchanged. In the column list blanks vanish and other signs become
    // underscores, so Sales with "Name, City" gives Sales_Name_City, the same as without the
    // blank.
    out.append(table);
    out.push_back(u'_');
    for (char16_t c : columns) {
        if (c == u' ') continue;
        bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
        out.push_back(plain ? c : u'_');
    }
}

}  // namespace

qelString qelSqlBuilder::indexName(const qelString& table, const qelString& columns) const {
    std::u16string name;
    // Each unit of the inputs gives at most one unit of the name, and the extra one is the
    // underscore between them.
    name.reserve(static_cast<size_t>(table.length() + columns.length()) + 1);
    appendIndexName(name, table.view(), columns.view());
    return qelString(std::move(name));
}

// Steps through a comma-separated list: start with at as 0 and pass it back unchanged until the
// result is false. Blank parts are passed over, so " A, ,B" gives A and then B. column is a view
// into list and is valid as long as the list's text is.
bool qelSqlBuilder::nextListedColumn(std::u16string_view list, size_t& at, std::u16string_view& column) {
    while (at <= list.size()) {
        size_t end = list.find(u',', at);
        if (end == std::u16string_view::npos) end = list.size();
        column = list.substr(at, end - at);
        // After the last part this is one past the size, which ends the loop on the next call.
        at = end + 1;
        const size_t first = column.find_first_not_of(u' ');
        if (first == std::u16string_view::npos) continue;
        column = column.substr(first, column.find_last_not_of(u' ') + 1 - first);
        return true;
    }
    return false;
}

// The one place that decides how a text column is ordered, shared by orderBy, keysetTerms and
// createIndex. SQLite can use an index for a sort only when their collations agree, so all three
// must get the same answer. Standard columns, numeric ones and those the table does not list keep
// their own order.
qelString qelSqlBuilder::textCollation(const qelString& column, const std::vector<ColumnInfo>& tableColumns) const {
    if (dialect.kind() != qelSqlDialect::SQLite || isStandardColumn(column)) return qelString();
    int i = findColumn(tableColumns, column);
    bool text = i >= 0 && !tableColumns[static_cast<size_t>(i)].numeric;
    return text ? qelString(u" COLLATE NOCASE") : qelString();
}

// The name comes from the same helper as indexName, so an index made here can be found again by
// that name. tableColumns serves to choose the collation of each part.
qelString qelSqlBuilder::createIndex(const qelString& table, const qelString& columns, int unique,
                                     const std::vector<ColumnInfo>& tableColumns) const {
    std::u16string sql(unique ? u"CREATE UNIQUE INDEX " : u"CREATE INDEX ");
    sql.reserve(static_cast<size_t>(2 * table.length() + 3 * columns.length()) + 64);
    std::u16string name;
    appendIndexName(name, table.view(), columns.view());
    dialect.appendQuoted(sql, name);
    sql.append(u" ON ");
    dialect.appendQuoted(sql, table.view());
    sql.push_back(u'(');
    bool first = true;
    size_t at = 0;
    std::u16string_view part;
    while (nextListedColumn(columns.view(), at, part)) {
        if (!first) sql.push_back(u',');
        first = false;
        dialect.appendQuoted(sql, part);
        sql.append(textCollation(qelString(part), tableColumns).view());
    }
    sql.push_back(u')');
    return qelString(std::move(sql));
}

// The statements must run in this order on one connection: USE changes the database for what
// follows, and the login has to exist before it gets access, its role and its default database.
// The database name is quoted into the text where SQL Server accepts no bound value; the arguments
// of the procedures are bound.
std::vector<qelSqlStatement> qelSqlBuilder::sqlServerSetup(const qelString& database, const qelString& login,
                                                           const qelString& password) const {
    qelString name = dialect.quoteIdentifier(database);
    return {
        {qelString(u"USE master;"), {}},
        {qelString(u"CREATE DATABASE ") + name, {}},
        {qelString(u"USE ") + name, {}},
        {qelString(u"EXEC sp_addlogin ?, ?;"), {qelSqlValue(login), qelSqlValue(password)}},
        {qelString(u"EXEC sp_grantdbaccess ?, ?;"), {qelSqlValue(login), qelSqlValue(login)}},
        {qelString(u"EXEC sp_addrolemember 'db_owner', ?;"), {qelSqlValue(login)}},
        {qelString(u"EXEC sp_defaultdb ?, ?;"), {qelSqlValue(login), qelSqlValue(database)}},
    };
}

// Braces keep a semicolon inside a value, such as a password, from ending its part of the
// connection string.
qelString qelSqlBuilder::braceValue(const qelString& value) { return qelSqlDialect::enclose(value, u'{', u'}'); }

// Puts together an ODBC connection string, with driver, server, database, user and password in
// braces.
qelString qelSqlBuilder::connectionString(const qelString& driver, const qelString& server, int port,
                                          const qelString& database, const qelString& user,
                                          const qelString& password, int windowsAuthentication) const {
    qelString s = qelString(u"Driver=") + braceValue(driver) + u";Server=" + braceValue(server) + u";";
    // A port of 0 or less is left out, and the driver then uses its own default.
    if (port > 0) s = s + u"Port=" + qelString::fromInt(port) + u";";
    s = s + u"Database=" + braceValue(database) + u";";
    // Windows authentication applies to SQL Server alone; for another database the flag has no
    // effect and the user and password are written.
    if (windowsAuthentication && dialect.kind() == qelSqlDialect::SqlServer)
        s.append(qelString(u"Trusted_Connection=1;"));
    else
        s = s + u"Uid=" + braceValue(user) + u";Pwd=" + braceValue(password) + u";";
    // Matched rather than changed rows, so that an update that writes the
    // stored values still counts its row; texts travel as UTF-8 of every
    // plane.
    if (dialect.kind() == qelSqlDialect::MariaDB) s.append(qelString(u"Option=2;CHARSET=utf8mb4;"));
    return s;
}
