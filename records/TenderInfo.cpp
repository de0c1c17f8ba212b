/*
 * Maps a tender line to its columns and reduces its card data as part of the check. validate
 * therefore changes the record and is not const, and a caller that wants the reduced values stored
 * has to run it before writing. The reduction itself is in lastFourDigits, which needs no record
 * and can be used on any number text.
 */
#include "records/TenderInfo.h"

#include "records/RecordChecks.h"

const qelRecordTable<TenderInfo>& TenderInfo::table() {
    static const qelRecordTable<TenderInfo> t = qelRecordTable<TenderInfo>(u"TenderInfo")
        .text(u"EntryDate", &TenderInfo::EntryDate, 10)
        .text(u"EventDate", &TenderInfo::EventDate, 10)
        .text(u"EventTime", &TenderInfo::EventTime, 10)
        .text(u"TransactionID", &TenderInfo::TransactionID, 40)
        .text(u"CashierID", &TenderInfo::CashierID, 40)
        .text(u"RegisterID", &TenderInfo::RegisterID, 40)
        .text(u"TenderName", &TenderInfo::TenderName, 30)
        .amount(u"Amount", &TenderInfo::Amount)
        .text(u"CardType", &TenderInfo::CardType, 30)
        .text(u"AuthorizationResponseCode", &TenderInfo::AuthorizationResponseCode, 30)
        .text(u"ApprovalReferenceCode", &TenderInfo::ApprovalReferenceCode, 30)
        .text(u"ApprovalDate", &TenderInfo::ApprovalDate, 10)
        .text(u"ApprovalTime", &TenderInfo::ApprovalTime, 10)
        .text(u"AccountNumber", &TenderInfo::AccountNumber, 30)
        .text(u"AccountFirstName", &TenderInfo::AccountFirstName, 30)
        .text(u"AccountLastName", &TenderInfo::AccountLastName, 30)
        .text(u"LineSequence", &TenderInfo::LineSequence, 20)
        .index(u"TenderName")
        .index(u"EntryDate")
        .index(u"TransactionID")
        .unbound(u"JournalKey", TenderInfo::journalKeyWidth)
        .index(u"JournalKey", 1);
    return t;
}

bool TenderInfo::validate(qelString& message) {
    if (TenderName.length() == 0) return refuse(message, u"Tender Name is not set");
    if (!checkEntryDate(EntryDate, message)) return false;
    // Reached only when both checks pass, so a refused record still has its account fields as they
    // were typed.
    AccountNumber = lastFourDigits(AccountNumber);
    AccountFirstName = qelString();
    AccountLastName = qelString();
    return true;
}

// Digits are gathered first and cut afterwards, so separators do not count: "4000-1234 5678" gives
// "5678". Its own result comes back unchanged, so a record can be validated twice.
qelString TenderInfo::lastFourDigits(const qelString& number) {
    qelString digits;
    for (int i = 0; i < number.length(); ++i)
        if (number.isDigitAt(i)) digits.appendChar(number.charAt(i));
    return digits.right(4);
}
