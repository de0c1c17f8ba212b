/*
 * Keeps the tax rates as dated rows and changes them by closing the row in force and opening
 * another. save passes today's date to saveOn, which leaves closed or unchanged rows alone and
 * otherwise finds the row in force through loadCurrent. The new row and the old row's end date are
 * written in one transaction, so neither is committed without the other.
 */
#include "records/TaxRate.h"

#include <cmath>

#include "foundation/qelDateTime.h"
#include "records/RecordTransaction.h"

const qelRecordTable<TaxRate>& TaxRate::table() {
    static const qelRecordTable<TaxRate> t = qelRecordTable<TaxRate>(u"TaxRate")
                                                 .text(u"TaxEffectiveDate", &TaxRate::TaxEffectiveDate, 10)
                                                 .text(u"TaxEndDate", &TaxRate::TaxEndDate, 10)
                                                 .decimalText(u"Tax1Rate", &TaxRate::Tax1Rate)
                                                 .decimalText(u"Tax2Rate", &TaxRate::Tax2Rate)
                                                 .decimalText(u"Tax3Rate", &TaxRate::Tax3Rate);
    return t;
}

namespace {

bool isOpenEnded(const TaxRate& rate) {
    qelString end = rate.TaxEndDate;
    end.trim();
    return end.length() == 0;
}

}  // namespace

bool TaxRate::loadCurrent() {
    clear();
    std::vector<TaxRate> rows;
    if (!loadList(rows)) return false;
    const TaxRate* best = nullptr;
    for (const TaxRate& r : rows) {
        if (!isOpenEnded(r)) continue;
        // Dates as YYYYMMDD text sort in time order: of open rows from 20240101 and 20240701 the
        // second wins. On equal dates the row read first stays.
        if (r.TaxEffectiveDate.compareNoCase(best ? best->TaxEffectiveDate : qelString()) > 0) best = &r;
    }
    if (best) *this = *best;
    return best != nullptr;
}

// A change of a hundredth counts; a float's error does not hide it.
bool TaxRate::changedFrom(const TaxRate& stored) const {
    // The texts are compared as numbers: 8.25 against 8.250 is no change, 8.25 against 8.26 is
    // one.
    const qelString* mine[] = {&Tax1Rate, &Tax2Rate, &Tax3Rate};
    const qelString* theirs[] = {&stored.Tax1Rate, &stored.Tax2Rate, &stored.Tax3Rate};
    for (int i = 0; i < 3; ++i)
        if (std::fabs(mine[i]->toDouble() - theirs[i]->toDouble()) >= 0.01 - 1e-9) return true;
    return false;
}

bool TaxRate::save(qelString& message) {
    qelString today;
    getTodayDate(today);
    return saveOn(message, today);
}

bool TaxRate::saveOn(qelString& message, const qelString& today) {
    if (qeluid.length() > 0) {
        TaxRate stored;
        if (!stored.loadByUid(qeluid)) {
            message = qelRecordStore::vanished;
            return false;
        }
        // A closed row is history: it stays as stored, and success is returned with nothing
        // written.
        if (!isOpenEnded(stored) || !changedFrom(stored)) return true;
    }
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    TaxRate previous;
    bool hasPrevious = previous.loadCurrent();
    // The work is done on a copy, so a failed write or commit leaves this object as it was.
    TaxRate next = *this;
    next.TaxEffectiveDate = today;
    next.TaxEndDate = qelString();
    if (hasPrevious && previous.TaxEffectiveDate == today) {
        // A second change on one day replaces that day's rates.
        next.qeluid = previous.qeluid;
        if (!next.write(message)) return false;
    } else {
        next.qeluid = qelString();
        if (!next.write(message)) return false;
        if (hasPrevious) {
            // The old row ends the day before the new one starts: a change on 20240301 closes it
            // at 20240229.
            previous.TaxEndDate = getPreviousDate(today);
            if (!previous.write(message)) return false;
        }
    }
    if (!transaction.commit(message)) return false;
    *this = next;
    return true;
}
