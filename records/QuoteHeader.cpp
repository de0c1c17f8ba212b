/*
 * Keeps a quote whole across three tables. A save checks the header, then works on a copy:
 * writeRows totals it, writes the header row, and inserts the lines and their add-ons, each child
 * taking the key its parent has just received. Loading follows the same order, header, lines,
 * add-ons, and ends with an empty quote if a part cannot be read. Saving an existing quote
 * replaces its stored lines and add-ons rather than updating them one by one.
 */
#include "records/QuoteHeader.h"

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/LineTaxCalculator.h"
#include "records/RowLock.h"
#include "records/RecordTransaction.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordValues.h"

namespace {

// The record takes its key and number only after the insert succeeded, so a refused row leaves the
// record as it was. Callers read qeluid right afterwards to link the child rows.
template <class T>
bool insertRow(T& record, qelString& message) {
    qelString key, number;
    if (!T::table().insert(record, key, number, message)) return false;
    record.qeluid = key;
    record.NativeID = number;
    return true;
}

}  // namespace

const qelRecordTable<QuoteHeader>& QuoteHeader::table() {
    static const qelRecordTable<QuoteHeader> t = [] {
        using H = QuoteHeader;
        qelRecordTable<H> d(u"QuoteHeader");
        d.text(u"QuoteDate", &H::QuoteDate, 10)
            .text(u"CustomerID", &H::CustomerID, 40)
            .text(u"EmployeeID", &H::EmployeeID, 40)
            .flag(u"IsConverted", &H::IsConverted)
            .text(u"QuoteNote", &H::QuoteNote, 255)
            .amount(u"SurchargeAmount", &H::SurchargeAmount)
            .amount(u"DiscountAmount", &H::DiscountAmount)
            .amount(u"DiscountPercent", &H::DiscountPercent)
            .amount(u"QuoteTotal", &H::QuoteTotal);
        return d;
    }();
    return t;
}

bool QuoteHeader::createSchema(IDatabase* db, qelString& report) {
    // The header's result is joined in last, so the line and add-on tables are still attempted
    // when the header's table fails.
    bool ok = schema().build(db, report);
    return SalesRecordIo::createSchemas<QuoteDetail, QuoteDetailAddOn>(db, report) && ok;
}

bool QuoteHeader::clear() {
    qelRecord::clear();
    getTodayDate(QuoteDate);
    // lines is not a column of the table, so the lines of an earlier quote have to be dropped
    // here.
    lines.clear();
    return true;
}

// Returns the index of the new line, as getLine and getLineTotal take it. The header's discount is
// not applied yet: that happens in setDiscountPercent, which the save calls too.
int QuoteHeader::addLine(const qelString& productId, const qelString& sku, const qelString& categoryId,
                         const qelString& name, double quantity, double unitPrice, const qelString& employeeId) {
    QuoteDetail line;
    line.ProductID = productId;
    line.Sku = sku;
    line.CategoryID = categoryId;
    line.Name = name;
    line.QuoteQuantity = quantity;
    line.UnitPrice = unitPrice;
    line.EmployeeID = employeeId;
    lines.push_back(line);
    return getLineCount() - 1;
}

bool QuoteHeader::getLine(int index, QuoteDetail& line) const {
    if (index < 0 || index >= getLineCount()) return false;
    line = lines[index];
    return true;
}

double QuoteHeader::getLineTotal(int index) const {
    if (index < 0 || index >= getLineCount()) return 0.0;
    return lines[index].getLineTotal(lines[index].DiscountRate);
}

int QuoteHeader::setDiscountPercent(double rate) {
    DiscountPercent = rate;
    for (QuoteDetail& line : lines) line.DiscountRate = rate;
    return getLineCount();
}

// Two units at 10.00 with a 10 percent rate and a surcharge of 5.00 give a subtotal of 20.00, a
// discount of 2.00 and a total of 23.00. Without lines, subtotal, discount and total keep the
// values the caller passed in.
bool QuoteHeader::computeTotals(double& subtotal, double& discount, double& surcharge, double& total) const {
    surcharge = SurchargeAmount;
    if (lines.empty()) return false;
    subtotal = discount = 0.0;
    for (const QuoteDetail& line : lines) {
        double gross = line.grossAmount();
        // Written as a negated comparison so that a gross that is not a number is skipped as well
        // and cannot spoil the sums.
        if (!(gross > 0.0)) continue;
        subtotal += gross;
        discount += line.computeDiscount(line.DiscountRate);
    }
    total = subtotal - discount + surcharge;
    return true;
}

bool QuoteHeader::save(qelString& message) {
    if (!qelRecordValues::isValidDate(QuoteDate)) {
        message = u"Invalid Quote Date";
        return false;
    }
    if (CustomerID.isEmpty()) {
        message = u"CustomerID not set";
        return false;
    }
    if (!isValidDiscount(DiscountPercent, false)) {
        message = discountRangeMessage;
        return false;
    }
    // writeRows sets keys, numbers and totals as it goes. On a copy these vanish when a later step
    // or the commit fails, so a new quote keeps its empty key and the next save inserts it again
    // instead of updating a row that was rolled back.
    QuoteHeader work(*this);
    RecordTransaction transaction;
    if (!transaction.begun(message) || !work.writeRows(message) || !transaction.commit(message)) return false;
    *this = work;
    return true;
}

bool QuoteHeader::writeRows(qelString& message) {
    // The header's rate replaces whatever rate a line held, and it must do so before the totals
    // are computed from the lines.
    setDiscountPercent(DiscountPercent);
    double subtotal = 0.0, surcharge = 0.0;
    // computeTotals leaves both amounts untouched for a quote without lines, so they are zeroed
    // here; otherwise the amounts of lines since removed would be stored.
    if (!computeTotals(subtotal, DiscountAmount, surcharge, QuoteTotal)) DiscountAmount = QuoteTotal = 0.0;
    DiscountAmount = qelMoney::round(DiscountAmount);
    QuoteTotal = qelMoney::round(QuoteTotal);
    if (qeluid.isEmpty()) {
        if (!insertRow(*this, message)) return false;
    } else {
        std::vector<qelString> unused;
        qelString number;
        // The number read here is not used, but the read must succeed before the row is updated.
        if (!RowLock::read(tableName(), qeluid, {qelString(u"NativeID")}, unused, message) ||
            !qelRecordStore::update(tableName(), qeluid, table().values(*this, false), number, message))
            return false;
        if (!number.isEmpty()) NativeID = number;
        // Both tables are emptied by the quote's key, so lines removed in memory disappear from
        // the database and the inserts below do not double the others.
        if (!SalesRecordIo::deleteWhere(QuoteDetail::tableName(), u"QuoteID", qeluid, message) ||
            !SalesRecordIo::deleteWhere(QuoteDetailAddOn::tableName(), u"OrderID", qeluid, message))
            return false;
    }
    for (QuoteDetail& line : lines) {
        line.QuoteID = qeluid;
        line.CustomerID = CustomerID;
        if (line.EmployeeID.isEmpty()) line.EmployeeID = getApplication().getUserId();
        // The line goes in before its add-ons because they store the key this insert gives it.
        if (!insertRow(line, message)) return false;
        for (QuoteDetailAddOn& addOn : line.addOns) {
            addOn.OrderID = qeluid;
            addOn.OrderDetailID = line.qeluid;
            if (!insertRow(addOn, message)) return false;
        }
    }
    return true;
}

bool QuoteHeader::loadByUid(const qelString& key) {
    clear();
    if (key.isEmpty() || !loadWhere({SalesRecordIo::equals(u"qeluid", key)})) return false;
    if (SalesRecordIo::loadChildren(u"QuoteID", qeluid, lines) && loadAddOns()) return true;
    // A quote whose lines or add-ons could not be read is emptied, so that no caller shows or
    // saves it in part.
    clear();
    return false;
}

bool QuoteHeader::loadAddOns() {
    if (!SalesRecordIo::loadAddOnsOf<QuoteDetailAddOn>(qeluid, lines)) return false;
    // A quote's add-ons carry no number of their own.
    for (QuoteDetail& line : lines)
        for (QuoteDetailAddOn& addOn : line.addOns) addOn.NativeID = qelString();
    return true;
}

bool QuoteHeader::loadByNativeId(const qelString& number) {
    clear();
    int handle = 0;
    if (number.isEmpty() ||
        !qelRecordStore::openFirst(tableName(), {SalesRecordIo::equals(u"NativeID", number)}, handle))
        return false;
    qelString key;
    qelRecordStore::get(handle, qelString(u"qeluid"), key);
    qelRecordStore::close(handle);
    // Only the key is looked up by number. If it could not be read, it stays empty and loadByUid
    // refuses it.
    return loadByUid(key);
}

bool QuoteHeader::remove(const qelString& key) {
    if (key.isEmpty()) return false;
    qelString message;
    RecordTransaction transaction;
    // The chain stops at the first failing step, and the transaction's destructor then rolls back
    // the deletes already made.
    return transaction.begun(message) && SalesRecordIo::deleteRow(tableName(), key, message) &&
           SalesRecordIo::deleteWhere(QuoteDetail::tableName(), u"QuoteID", key, message) &&
           SalesRecordIo::deleteWhere(QuoteDetailAddOn::tableName(), u"OrderID", key, message) &&
           transaction.commit(message);
}
