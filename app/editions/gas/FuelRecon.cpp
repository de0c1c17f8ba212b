/*
 * Builds the reconciliation by walking the month from its first day and carrying one running
 * volume from day to day. Sales and deliveries are summed per day in two queries before the loop,
 * so inside it only the stick reading is looked up. Because each day's opening volume comes from
 * the day before, the days must be computed in order.
 */
#include "app/editions/gas/FuelRecon.h"

#include <map>

#include "db/ReadOnlyCursor.h"
#include "foundation/App_Software.h"
#include "foundation/qelDateTime.h"
#include "records/FuelStickReading.h"
#include "records/FuelType.h"
#include "records/qelRecordStore.h"

namespace {

// The last stick reading before the month, else the fuel type's stock at
// the start.
double openingVolume(const qelString& fuelTypeId, const qelString& firstDay) {
    ReadOnlyCursor cursor;
    // Newest first, so a single fetch gives the latest reading. The date test is strict: a reading
    // on the 1st belongs to that day's entry and does not open the month.
    if (qelRecordStore::query(cursor,
                              u"SELECT Gallons FROM FuelStickReading WHERE FuelTypeID = ? AND EntryDate < ? "
                              u"AND locationid = ? AND isactive <> 'N' ORDER BY EntryDate DESC",
                              {qelSqlValue(fuelTypeId), qelSqlValue(firstDay), qelSqlValue(qelRecordStore::locationId())}) &&
        cursor.FetchNext())
        return cursor.GetFieldValueAt(0).toDouble();
    // Reached when there is no earlier reading and also when the query fails.
    FuelType type;
    return type.loadByUid(fuelTypeId) ? type.InitialInventory : 0.0;
}

// The month's volumes of the fuel type per day of a table's date column.
std::map<std::u16string, double> volumesByDay(const char16_t* table, const char16_t* dateColumn,
                                              const char16_t* volumeColumn, const qelString& fuelTypeId,
                                              const qelString& firstDay, const qelString& lastDay) {
    std::map<std::u16string, double> out;
    // Placeholders can stand only for values, so the table and column names are joined into the
    // text and must be constants of the code.
    qelString sql = qelString(u"SELECT ") + dateColumn + u", SUM(" + volumeColumn + u") FROM " + table +
                    u" WHERE FuelTypeID = ? AND " + dateColumn + u" >= ? AND " + dateColumn +
                    u" <= ? AND locationid = ? AND isactive <> 'N' GROUP BY " + dateColumn + u" ORDER BY " +
                    dateColumn;
    ReadOnlyCursor cursor;
    // A failed query gives an empty map, which dayValue reads as 0 for every day.
    if (!qelRecordStore::query(cursor, sql,
                               {qelSqlValue(fuelTypeId), qelSqlValue(firstDay), qelSqlValue(lastDay),
                                qelSqlValue(qelRecordStore::locationId())}))
        return out;
    while (cursor.FetchNext()) out[cursor.GetFieldValueAt(0).cStr()] += cursor.GetFieldValueAt(1).toDouble();
    return out;
}

double dayValue(const std::map<std::u16string, double>& byDay, const qelString& date) {
    auto it = byDay.find(date.cStr());
    return it == byDay.end() ? 0.0 : it->second;
}

}  // namespace

void computeFuelRecon(int year, int month, const qelString& fuelTypeId, std::vector<FuelReconEntry>& entries,
                      const qelString& today) {
    entries.clear();
    if (!App_Software::getInstance().isGasStation()) return;
    int days = month >= 1 && month <= 12 ? getDaysInMonth(year, month) : 0;
    if (days <= 0) return;
    qelString firstDay = makeDate(year, month, 1), lastDay = makeDate(year, month, days);
    auto sold = volumesByDay(u"FuelSale", u"EntryDate", u"Gallons", fuelTypeId, firstDay, lastDay);
    auto purchased = volumesByDay(u"FuelPurchase", u"InvoiceDate", u"Volume", fuelTypeId, firstDay, lastDay);
    // Dates are YYYYMMDD text, so comparing them as text orders them by day.
    qelString lastShown = today;
    if (lastShown.isEmpty()) getTodayDate(lastShown);
    double starting = openingVolume(fuelTypeId, firstDay);
    for (int d = 1; d <= days; ++d) {
        FuelReconEntry e;
        e.date = makeDate(year, month, d);
        // Days still to come are not shown.
        if (e.date.compare(lastShown) > 0) break;
        e.starting = starting;
        e.sold = dayValue(sold, e.date);
        e.purchased = dayValue(purchased, e.date);
        // Start 1000, sold 300, purchased 500: ending is 1200. A reading of 1190 gives a
        // difference of -10, and the next day starts at 1190.
        e.ending = e.starting - e.sold + e.purchased;
        FuelStickReading reading;
        e.hasStickReading = reading.loadByEntryDateAndFuelTypeId(e.date, fuelTypeId) ? 1 : 0;
        if (e.hasStickReading) {
            e.stickReading = reading.Gallons;
            e.difference = e.stickReading - e.ending;
        }
        starting = e.hasStickReading ? e.stickReading : e.ending;
        entries.push_back(e);
    }
}
