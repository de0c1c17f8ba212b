/*
 * Turns one of eight fixed table descriptions plus a user's column, operator and value into a
 * bound SQL condition, and works out what an order line earned. condition() looks up the column in
 * the view's filter list and the operator in operators(), writes the location and active tests,
 * then lets term() add the comparison that suits the column's Compare kind. Column names and
 * operator symbols enter the SQL text from the tables here, while typed values travel in the
 * parameter list. The tables are built once and not changed, so the pointers returned by the find
 * functions can be kept.
 */
#include "app/reports/FilteredViews.h"

#include "db/IDatabase.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelDateTime.h"
#include "records/qelRecordStore.h"

namespace FilteredViews {

namespace {

// Alignment codes for the Column entries in views().
constexpr int left = 0;
constexpr int right = 2;
constexpr int centred = 4;

using S = Shown;
using C = Compare;

// These three keys are words, not SQL operators, so term() has to turn them into LIKE before it
// pastes an operator key into the statement.
bool isPattern(const qelString& op) {
    return op.equalsNoCaseCStr(u"contains") || op.equalsNoCaseCStr(u"startsWith") ||
           op.equalsNoCaseCStr(u"endsWith");
}

// The typed text as a number: digits with an optional sign and point.
bool readNumber(qelString text, double& number) {
    text.trim();
    // The loop starts after a leading sign, so a sign further on, as in "5-3", is refused like a
    // letter.
    int i = text.length() > 0 && (text.charAt(0) == u'-' || text.charAt(0) == u'+') ? 1 : 0;
    int digits = 0, points = 0;
    for (; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'.') ++points;
        else if (c >= u'0' && c <= u'9') ++digits;
        else return false;
    }
    // The character check comes before the amount reader, so "1,000", "1e5" and "$5" are refused
    // whatever that reader would accept. "-.5" passes with one digit and one point; "." fails for
    // want of a digit and "1.2.3" for its two points.
    qelString refused;
    return digits > 0 && points <= 1 && qelAmountText::read(text, qelAmountText::plainStyle(), number, refused);
}

// The typed text as a stored day "YYYYMMDD": as stored, or as displayed.
bool readDay(qelString text, qelString& day) {
    text.trim();
    // Ten characters are taken as the displayed form and converted; any other length has to be the
    // stored form already and faces the checks below.
    day = text.length() == 10 ? parseDisplayDate(text) : text;
    if (day.length() != 8) return false;
    // The digits are checked before toInt() splits the text into year, month and day, so the
    // calendar test below gets real numbers. "20240231" passes this loop but fails that test, as
    // February has no day 31.
    for (int i = 0; i < 8; ++i)
        if (day.charAt(i) < u'0' || day.charAt(i) > u'9') return false;
    return isValidDate(day.left(4).toInt(), day.mid(4, 2).toInt(), day.right(2).toInt());
}

// The value is escaped before the wildcards are added; the other way round, the added % signs
// would be escaped too and match literally. For "ring" the result is "%ring%" for contains,
// "%ring" for endsWith and "ring%" otherwise.
qelString likePattern(const qelString& op, const qelString& value) {
    qelString escaped = value;
    if (IDatabase* db = qelRecordStore::database()) escaped = db->GetSqlBuilder().getDialect().escapeLike(value);
    if (op.equalsNoCaseCStr(u"contains")) return qelString(u"%") + escaped + u"%";
    if (op.equalsNoCaseCStr(u"endsWith")) return qelString(u"%") + escaped;
    return escaped + u"%";
}

// The clause has to name the same escape character that likePattern() used, which is why both ask
// the same dialect.
qelString likeEscape() {
    IDatabase* db = qelRecordStore::database();
    return db ? db->GetSqlBuilder().getDialect().likeEscapeClause() : qelString(u" ESCAPE '\\'");
}

// The term on the column, or false with the message.
bool term(const FilterChoice& choice, const qelString& op, const qelString& value, qelString& text,
          qelSqlParams& params, qelString& message) {
    // The column name is joined into the SQL as it stands, since names cannot be bound. It has to
    // come from a FilterChoice of the view tables, never from typed text.
    const qelString column = choice.column;
    // Stored days; a stamp's day is its first eight characters.
    const qelString day = qelString(u"SUBSTR(COALESCE(") + column + u",''),1,8)";
    // Patterns are handled before the switch, because the comparisons below paste op directly
    // between the column and the placeholder.
    if (isPattern(op)) {
        if (choice.compare == C::Number) {
            message = qelString(u"The ") + choice.caption +
                      u" filter compares numbers: choose EXACT MATCH, <=, >=, < or >.";
            return false;
        }
        // A date pattern works on the stored digits and does not go through readDay(), so a part
        // of a day is enough: startsWith "202403" finds the days of March 2024.
        text = (choice.compare == C::Date ? day : qelString(u"UPPER(") + column + u")") + u" LIKE UPPER(?)" +
               likeEscape();
        params.push_back(qelSqlValue(likePattern(op, value)));
        return true;
    }
    switch (choice.compare) {
        case C::Number: {
            double number = 0;
            if (!readNumber(value, number)) {
                message = qelString(u"The filter value for ") + choice.caption + u" must be a number.";
                return false;
            }
            // The number is bound as a real and the column is left bare, so 9 sorts below 10,
            // which it would not do as text.
            text = column + op + u"?";
            params.push_back(qelSqlValue::real(number));
            return true;
        }
        case C::Date: {
            qelString stored;
            if (!readDay(value, stored)) {
                message = qelString(u"The filter value for ") + choice.caption + u" must be a date, as " +
                          getTodayDisplayDate() + u".";
                return false;
            }
            // Eight-digit days sort as text in calendar order, "20240229" before "20240301", so <,
            // >, <= and >= work without conversion. Cutting the column to its day also lets EXACT
            // MATCH on "20240301" find a stamp made at any time of that day.
            text = day + op + u"?";
            params.push_back(qelSqlValue(stored));
            return true;
        }
        case C::Text: break;
    }
    // Both sides are put in upper case, so "Smith" and "SMITH" are equal; < and > then order the
    // texts by their upper-case forms.
    text = qelString(u"UPPER(") + column + u")" + op + u"UPPER(?)";
    params.push_back(qelSqlValue(value));
    return true;
}

}  // namespace

// The static table is built on the first call and lives until the program ends, so a View pointer
// held by a screen stays valid. Column names and table names must match the database, because
// filter columns go into the SQL unchanged. Entries that leave off the last members get no lookup
// table and are not limited to jewelry. Computed columns carry names that the grid's listener has
// to recognise, so renaming one means changing both.
const std::vector<View>& views() {
    static const std::vector<View> table = {
        {u"Customers", u"Customer",
         {{u"FirstName", u"First Name", 100, left, S::Text},
          {u"LastName", u"Last Name", 100, left, S::Text},
          {u"AddressLine1", u"Address", 200, left, S::Text},
          {u"Telephone", u"Telephone", 100, centred, S::Text}},
         {{u"Date Of Birth", u"DateOfBirth", C::Date}, {u"Telephone", u"Telephone", C::Text},
          {u"Balance", u"Balance", C::Number}}},
        {u"Suppliers", u"Supplier",
         {{u"Name", u"Name", 100, left, S::Text},
          {u"ContactName", u"Contact Name", 100, left, S::Text},
          {u"ContactTelephone", u"Contact Telephone", 100, centred, S::Text},
          {u"ContactEmail", u"Contact Email", 200, left, S::Text}},
         {{u"Name", u"Name", C::Text}, {u"ContactTelephone", u"ContactTelephone", C::Text},
          {u"ContactName", u"ContactName", C::Text}}},
        {u"Employees", u"Employee",
         {{u"FirstName", u"First Name", 100, left, S::Text},
          {u"LastName", u"Last Name", 100, left, S::Text},
          {u"AddressLine1", u"Address", 200, left, S::Text},
          {u"Telephone", u"Telephone", 100, centred, S::Text}},
         {{u"Date Of Birth", u"DateOfBirth", C::Date}, {u"Telephone", u"Telephone", C::Text},
          {u"Manager ID", u"ManagerID", C::Text}, {u"Hire Date", u"HireDate", C::Date},
          {u"Termination Date", u"TerminationDate", C::Date}}},
        {u"Products", u"Product",
         {{u"Name", u"Name", 200, left, S::Text},
          {u"Sku", u"Sku", 100, left, S::Text},
          {u"CategoryID", u"Category ID", 100, centred, S::Lookup, u"Category"},
          {u"KaratID", u"Karat", 100, centred, S::Lookup, u"Karat", true},
          {u"Weight", u"Weight", 100, left, S::Text, nullptr, true},
          {u"CurrentInventory", u"Current Inventory", 100, right, S::Text}},
         {{u"Name", u"Name", C::Text}, {u"Sku", u"Sku", C::Text}, {u"Category ID", u"CategoryID", C::Text},
          {u"Current Inventory", u"CurrentInventory", C::Number}}},
        {u"Product Parts", u"ProductPart",
         {{u"ProductID", u"Product", 200, left, S::Lookup, u"Product"},
          {u"SerialNumber", u"Serial Number", 200, left, S::Text},
          {u"IsInStock", u"In Stock", 100, centred, S::Text}},
         {{u"ProductID", u"ProductID", C::Text}, {u"SerialNumber", u"SerialNumber", C::Text},
          {u"In Stock", u"IsInStock", C::Text}}},
        {u"Sales and Profit", u"OrderDetail",
         {{u"LastUpdateDate", u"Date", 100, centred, S::Date},
          {u"Name", u"Name", 200, left, S::Text},
          {u"ProductCategory", u"Category", 100, centred, S::Computed, nullptr, true},
          {u"ProductWeight", u"Weight", 100, centred, S::Computed, nullptr, true},
          {u"ProductKarat", u"Karat", 100, centred, S::Computed, nullptr, true},
          {u"OrderQuantity", u"Quantity", 100, centred, S::Text},
          {u"ProductCost", u"Cost", 100, right, S::Amount},
          {u"UnitPrice", u"Unit Price", 100, right, S::Amount},
          {u"Profit", u"Profit", 100, right, S::Computed}},
         {{u"Date", u"LastUpdateDate", C::Date}, {u"Name", u"Name", C::Text}}},
        {u"Payments", u"OrderPayment",
         {{u"LastUpdateDate", u"Date", 100, centred, S::Date},
          {u"CustomerID", u"Customer", 100, left, S::Lookup, u"Customer"},
          {u"PaymentMethodName", u"Payment Method", 100, centred, S::Text},
          {u"PaymentAmount", u"Payment Amount", 100, right, S::Amount}},
         {{u"Customer ID", u"CustomerID", C::Text}, {u"Payment Method", u"PaymentType", C::Text},
          {u"Date", u"LastUpdateDate", C::Date}}},
        {u"Refunds", u"Refund",
         {{u"LastUpdateDate", u"Date", 100, centred, S::Date},
          {u"CustomerID", u"Customer ID", 100, left, S::Lookup, u"Customer"},
          {u"PaymentType", u"Refund Method", 100, centred, S::Text},
          {u"RefundAmount", u"Refund Amount", 100, right, S::Amount}},
         {{u"Customer ID", u"CustomerID", C::Text}, {u"Refund Method", u"PaymentType", C::Text},
          {u"Date", u"LastUpdateDate", C::Date}}},
    };
    return table;
}

// The result points into the static table and is not the caller's to delete.
const View* findView(const qelString& name) {
    for (const View& v : views())
        if (name.equalsNoCase(v.name)) return &v;
    return nullptr;
}

// The search is by column name, not by caption: "DateOfBirth" is found, "Date Of Birth" is not.
// The pointer is valid as long as the view is.
const FilterChoice* findFilter(const View& view, const qelString& column) {
    for (const FilterChoice& f : view.filters)
        if (column.equalsNoCase(f.column)) return &f;
    return nullptr;
}

// The first five keys are SQL operators that term() places in the statement as written; the last
// three are the words isPattern() knows. A new key must be one or the other, or the statement will
// not parse.
const std::vector<Operator>& operators() {
    static const std::vector<Operator> list = {
        {u"EXACT MATCH", u"="}, {u"<=", u"<="}, {u">=", u">="}, {u"<", u"<"}, {u">", u">"},
        {u"CONTAINS (LIKE %-%)", u"contains"}, {u"ENDS WITH", u"endsWith"}, {u"STARTS WITH", u"startsWith"}};
    return list;
}

bool condition(const View& view, const qelString& column, const qelString& op, const qelString& value,
               qelString& clause, qelSqlParams& params, qelString& message) {
    // Both outputs are emptied first, so a refused condition leaves nothing from an earlier call
    // behind.
    clause = qelString();
    params.clear();
    const FilterChoice* choice = findFilter(view, column);
    const Operator* known = nullptr;
    for (const Operator& o : operators())
        if (op == o.key) known = &o;
    if (!choice || !known) {
        message = qelString(u"The ") + view.name + u" view cannot be filtered so.";
        return false;
    }
    // The location's placeholder comes first in the text, so its value is pushed first; term()
    // then adds its own. A Balance filter of >= 100 gives "locationid=? and isActive<>'N' and
    // Balance>=?" with the location and 100 as its parameters.
    clause = u"locationid=? and isActive<>'N' and ";
    params.push_back(qelSqlValue(qelRecordStore::locationId()));
    qelString text;
    // The key from the fixed list is passed on rather than the caller's op. On failure the
    // location part already written is removed, so the caller does not get a half-built clause.
    if (!term(*choice, known->key, value, text, params, message)) {
        clause = qelString();
        params.clear();
        return false;
    }
    clause += text;
    return true;
}

// An amount discount is taken once for the whole line, not per unit; a rate is a percentage of the
// line amount. Quantity 2 at price 50 and cost 30 with a 10 percent rate gives 100 - 10 - 60 = 30,
// and -30 when the line is a return.
double lineProfit(double quantity, double unitPrice, double unitCost, double discountRate, bool discountIsAmount,
                  bool isReturn) {
    const double amount = quantity * unitPrice;
    const double discount = discountIsAmount ? discountRate : amount * discountRate / 100.0;
    const double profit = amount - discount - quantity * unitCost;
    return isReturn ? -profit : profit;
}

}  // namespace FilteredViews
