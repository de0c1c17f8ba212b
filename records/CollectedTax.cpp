/*
 * Maps collected tax lines to their table and checks the entry date of a line.
 */
#include "records/CollectedTax.h"

#include "records/RecordChecks.h"

const qelRecordTable<CollectedTax>& CollectedTax::table() {
    // JournalKey is a column with no member of this class behind it; its width is the inherited
    // journalKeyWidth, so the two stay in step.
    static const qelRecordTable<CollectedTax> t = qelRecordTable<CollectedTax>(u"CollectedTax")
        .text(u"TransactionID", &CollectedTax::TransactionID, 40)
        .text(u"CashierID", &CollectedTax::CashierID, 40)
        .text(u"RegisterID", &CollectedTax::RegisterID, 40)
        .text(u"TaxID", &CollectedTax::TaxID, 30)
        .text(u"EntryDate", &CollectedTax::EntryDate, 10)
        .text(u"EventDate", &CollectedTax::EventDate, 10)
        .text(u"EventTime", &CollectedTax::EventTime, 10)
        .amount(u"TaxableAmount", &CollectedTax::TaxableAmount)
        .amount(u"CollectedTaxAmount", &CollectedTax::CollectedTaxAmount)
        .text(u"LineSequence", &CollectedTax::LineSequence, 20)
        .index(u"EntryDate")
        .index(u"TransactionID")
        .unbound(u"JournalKey", CollectedTax::journalKeyWidth)
        .index(u"JournalKey", 1);
    return t;
}

// EntryDate alone is checked: the event date and time, the IDs and the amounts are accepted as
// they are.
bool CollectedTax::validate(qelString& message) { return checkEntryDate(EntryDate, message); }
