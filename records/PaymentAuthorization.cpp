/*
 * Carries a card charge through its states as a database row and, when the database cannot take
 * it, as an entry in the till's journal. A charge that has a gateway transaction is found by a
 * keyed hash of gateway and transaction id, which is both the indexed column of the row and the
 * first field of its journal entry. A charge still being sent has no transaction id yet, so it is
 * found by its row key or by a journal key made for it. Rows are built by describing and written
 * in short transactions of their own, except the status updates, which run as single statements.
 * writeKept later moves the journal's entries into the table, and recordOnce keeps an approved
 * charge from getting a second row on the way.
 */
#include "records/PaymentAuthorization.h"

#include <random>
#include <utility>

#include "db/ReadOnlyCursor.h"
#include "foundation/qelApplication.h"
#include "foundation/qelCipher.h"
#include "foundation/qelDateTime.h"
#include "records/CardNumber.h"
#include "records/KeyedLookupHash.h"
#include "records/RecordTransaction.h"
#include "records/SalesRecordIo.h"
#include "records/TillJournal.h"
#include "records/qelRecordValues.h"

namespace {

// Quotes a column or table name for SQL text. Values are not put through this: they go in as ?
// parameters.
qelString q(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }

}  // namespace

// The table description is built once, at the first call, and shared afterwards. The indexes
// follow the lookups below: TransactionHash finds the row of one charge, Status lists the open
// ones.
const qelRecordTable<PaymentAuthorization>& PaymentAuthorization::table() {
    static const qelRecordTable<PaymentAuthorization> t = [] {
        using A = PaymentAuthorization;
        const int P = qelColumnSpec::Protected;
        qelRecordTable<A> d(u"PaymentAuthorization");
        d.text(u"GatewayID", &A::GatewayID, 40)
            .text(u"GatewayTransactionID", &A::GatewayTransactionID, 100, u"", P)
            .text(u"GatewayAuthorizationCode", &A::GatewayAuthorizationCode, 100, u"", P)
            .text(u"GatewayCancelAuthorizationCode", &A::GatewayCancelAuthorizationCode, 100, u"", P)
            .text(u"GatewayAuthorizationType", &A::GatewayAuthorizationType, 50)
            .text(u"GatewayStatusCode", &A::GatewayStatusCode, 50)
            .text(u"CardBrand", &A::CardBrand, 20)
            .text(u"CardLastFour", &A::CardLastFour, 4)
            .amount(u"PaymentAmount", &A::PaymentAmount)
            .text(u"CustomerID", &A::CustomerID, 40)
            .text(u"EmployeeID", &A::EmployeeID, 40)
            .text(u"AuthorizedDateTime", &A::AuthorizedDateTime, 20)
            .text(u"OrderID", &A::OrderID, 40)
            .text(u"OrderPaymentID", &A::OrderPaymentID, 40)
            .text(u"Status", &A::Status, 12)
            .text(u"TransactionHash", &A::TransactionHash, 64)
            .text(u"InvoiceNumber", &A::InvoiceNumber, 20)
            .index(u"TransactionHash")
            .index(u"Status")
            .index(u"OrderID");
        return d;
    }();
    return t;
}

// Empty when the entry has no gateway transaction, which the callers take as nothing to do. The
// separator keeps the two ids apart: without it, gateway "A1" with transaction "23" and gateway
// "A" with transaction "123" would give the same hash.
qelString PaymentAuthorization::hashOf(const PaymentEntry& entry) {
    if (entry.GatewayTransactionID.isEmpty()) return qelString();
    return KeyedLookupHash::of(entry.GatewayID + u"\x1f" + entry.GatewayTransactionID);
}

bool PaymentAuthorization::recordPending(const PaymentEntry& entry, const qelString& customerId,
                                         qelString& message, const qelString& status) {
    // A payment without a gateway charge (cash, a check) has none to
    // record: its row is not made.
    qelString hash = hashOf(entry);
    if (hash.isEmpty()) return true;
    // The row has no key yet, so recordOnce adds it as a new row rather than looking for one
    // written before the call.
    PaymentAuthorization row = describing(entry, status);
    row.CustomerID = customerId;
    row.TransactionHash = std::move(hash);
    return recordOnce(row, message);
}

// The lookup by hash and the write share one transaction. This is what makes it harmless to call
// again for the same charge, as writeKept does when an entry is still in the journal after its row
// was committed. A row found by its hash is left as it is, its status included.
bool PaymentAuthorization::recordOnce(const PaymentAuthorization& row, qelString& message) {
    // Rows of unknown charges carry no hash, so a lookup without one could take such a row for
    // this charge.
    if (row.TransactionHash.isEmpty()) return true;
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT ") + q(u"qeluid") + u" FROM " +
                                   qelRecordStore::quoted(tableName()) + u" WHERE " +
                                   SalesRecordIo::matches(u"TransactionHash"),
                               {qelSqlValue(row.TransactionHash)})) {
        message = cursor.GetLastError();
        return false;
    }
    bool known = cursor.FetchNext();
    cursor.Close();
    // Kept already (the payment screen keeps it when the gateway approves):
    // nothing to write, and nothing to roll back in a save around this one.
    if (known) return transaction.commit(message);
    // row is const and its key may be outdated, so the key is settled on a copy. call receives the
    // row written before the gateway was asked, if it can still be loaded.
    PaymentAuthorization written = row, call;
    // The row written before the call, when there is one, takes the answer.
    if (written.qeluid.isEmpty() || !call.loadByUid(written.qeluid)) {
        // That row is gone or was never there. The key is cleared so that the charge is written as
        // a new row.
        written.qeluid = qelString();
    } else {
        // The charge entry in the journal holds neither of these two, so they are taken from the
        // loaded row. Otherwise the write would replace the invoice number the gateway was given
        // with a blank.
        written.NativeID = call.NativeID;
        written.InvoiceNumber = call.InvoiceNumber;
    }
    return written.write(message) && transaction.commit(message);
}

namespace {

// The columns of a charge a journal entry keeps, in their order, the
// amount written at amountAt among them.
struct JournalColumns {
    std::vector<qelString PaymentAuthorization::*> texts;
    size_t amountAt;
};

// Writes the amount just before the text column of index amountAt. The loop runs one step past the
// last text so that an amountAt equal to the number of texts puts the amount at the end. For a
// charge, fields 0 to 8 are texts, field 9 is the amount with two decimals and fields 10 to 13 are
// the remaining texts.
void appendFields(const PaymentAuthorization& a, const JournalColumns& columns, std::vector<qelString>& fields) {
    for (size_t i = 0; i <= columns.texts.size(); ++i) {
        if (i == columns.amountAt) fields.push_back(qelString::fromDouble(a.PaymentAmount, 2));
        if (i < columns.texts.size()) fields.push_back(a.*columns.texts[i]);
    }
}

// The columns from fields[from], when there are as many.
bool readFields(const std::vector<qelString>& fields, size_t from, const JournalColumns& columns,
                PaymentAuthorization& a) {
    // One more than the texts, for the amount. Longer lists pass here, so the callers check the
    // exact count themselves. The check comes before any assignment, so a short entry leaves the
    // row untouched.
    if (fields.size() < from + columns.texts.size() + 1) return false;
    size_t at = from;
    // Must walk in the same steps as appendFields, or each value after the amount would land in
    // the wrong column.
    for (size_t i = 0; i <= columns.texts.size(); ++i) {
        if (i == columns.amountAt) a.PaymentAmount = qelRecordValues::readAmount(fields[at++]);
        if (i < columns.texts.size()) a.*columns.texts[i] = fields[at++];
    }
    return true;
}

// An approved charge: these, and last the key of the row written before the
// call when there is one.
constexpr const char16_t* journalCharge = u"card charge";
// TransactionHash has to stay first: isKept, keptVoided and writeKept use the first field as the
// entry's key. Entries already in a journal are read back by position, so a change to the order or
// number of columns here would misread them, and the counts in fromJournal depend on it too.
const JournalColumns& chargeColumns() {
    using A = PaymentAuthorization;
    static const JournalColumns columns{{&A::TransactionHash, &A::GatewayID, &A::GatewayTransactionID,
                                         &A::GatewayAuthorizationCode, &A::GatewayCancelAuthorizationCode,
                                         &A::GatewayAuthorizationType, &A::GatewayStatusCode, &A::CardBrand,
                                         &A::CardLastFour, &A::EmployeeID, &A::AuthorizedDateTime, &A::Status,
                                         &A::CustomerID},
                                        9};
    return columns;
}
// A charge being sent that no row records: its key, then these.
constexpr const char16_t* journalSending = u"card charge sent";
// No hash, transaction id or answer codes, since the gateway has not answered yet. The invoice
// number is kept instead, as the trace of what was sent. Eight texts, the amount and the key in
// front make the ten fields that fromSending expects.
const JournalColumns& sendingColumns() {
    using A = PaymentAuthorization;
    static const JournalColumns columns{{&A::GatewayID, &A::GatewayAuthorizationType, &A::CardBrand,
                                         &A::CardLastFour, &A::EmployeeID, &A::AuthorizedDateTime,
                                         &A::InvoiceNumber, &A::CustomerID},
                                        4};
    return columns;
}

// Gives 14 fields, or 15 when the row has a key. The key is left out rather than written empty,
// and fromJournal tells the two cases apart by the count.
std::vector<qelString> journalFields(const PaymentAuthorization& a) {
    std::vector<qelString> fields;
    appendFields(a, chargeColumns(), fields);
    if (!a.getUid().isEmpty()) fields.push_back(a.getUid());
    return fields;
}

// 13 texts and the amount make 14 fields, and a 15th is the key of the row written before the
// call. With 14 the key is set empty, which makes recordOnce write a new row.
bool fromJournal(const TillJournalEntry& e, PaymentAuthorization& a) {
    if ((e.fields.size() != 14 && e.fields.size() != 15) || !readFields(e.fields, 0, chargeColumns(), a)) return false;
    a.qeluid = e.fields.size() > 14 ? e.fields[14] : qelString();
    return true;
}

// The journal key goes first, where writeKept takes it from to remove the entry. The columns
// therefore start at field 1.
std::vector<qelString> sendingFields(const qelString& key, const PaymentAuthorization& a) {
    std::vector<qelString> fields{key};
    appendFields(a, sendingColumns(), fields);
    return fields;
}

bool fromSending(const TillJournalEntry& e, PaymentAuthorization& a) {
    if (e.fields.size() != 10 || !readFields(e.fields, 1, sendingColumns(), a)) return false;
    // The status is not among the journal's fields: an entry of this kind always stands for a
    // charge whose answer was not recorded.
    a.Status = PaymentAuthorization::statusUnknown;
    return true;
}

}  // namespace

// Opens no database transaction, so it works while the database is busy. An entry without a
// gateway transaction counts as done and leaves nothing in the journal.
bool PaymentAuthorization::keepPending(const PaymentEntry& entry, const qelString& status, qelString& message,
                                       const qelString& callRow) {
    PaymentAuthorization row = describing(entry, status);
    row.TransactionHash = hashOf(entry);
    row.qeluid = callRow;
    if (row.TransactionHash.isEmpty()) return true;
    return TillJournal::put(TillJournalEntry{qelString(journalCharge), journalFields(row)}, message);
}

// Compares only the first field, the hash, so an entry whose other fields cannot be read still
// counts as kept. A payment without a gateway transaction is never kept.
bool PaymentAuthorization::isKept(const PaymentEntry& entry) {
    const qelString hash = hashOf(entry);
    for (const TillJournalEntry& e : TillJournal::entries(qelString(journalCharge)))
        if (!hash.isEmpty() && e.fields.front() == hash) return true;
    return false;
}

// Rewrites the entry under the same first field with the new status, keeping the row key if it had
// one. The entry is not dropped after a void: writeKept still has to record the charge, then with
// the status set here. True as well when no entry matches, as there is nothing to change.
bool PaymentAuthorization::keptVoided(const PaymentEntry& entry, bool voided, qelString& message) {
    const qelString hash = hashOf(entry);
    for (const TillJournalEntry& e : TillJournal::entries(qelString(journalCharge))) {
        PaymentAuthorization row;
        if (hash.isEmpty() || e.fields.front() != hash || !fromJournal(e, row)) continue;
        row.Status = voided ? statusVoided : statusVoidFailed;
        return TillJournal::put(TillJournalEntry{qelString(journalCharge), journalFields(row)}, message);
    }
    return true;
}

bool PaymentAuthorization::keepSending(const PaymentEntry& entry, const qelString& invoiceNumber, qelString& key,
                                       qelString& message) {
    PaymentAuthorization row = describing(entry, statusUnknown);
    row.InvoiceNumber = invoiceNumber;
    // An invoice number serves as the journal key because the charge has no transaction id to be
    // hashed. It is made separately from the invoiceNumber sent to the gateway, which is kept as a
    // field of the entry.
    const qelString made = newInvoiceNumber();
    if (!TillJournal::put(TillJournalEntry{qelString(journalSending), sendingFields(made, row)}, message)) return false;
    // Set only after the journal has taken the entry, so on failure the caller's key stays as it
    // was.
    key = made;
    return true;
}

bool PaymentAuthorization::doneSending(const qelString& key, qelString& message) {
    return TillJournal::take(qelString(journalSending), key, message);
}

// Each entry leaves the journal only after its row is committed, so a stop in between leaves it
// there for the next run rather than losing the charge. Charges of unknown outcome go first. The
// first database failure ends the whole run, the approved charges included, and what is left stays
// in the journal.
void PaymentAuthorization::writeKept() {
    for (const TillJournalEntry& e : TillJournal::entries(qelString(journalSending))) {
        PaymentAuthorization row;
        qelString message;
        // An entry with the wrong number of fields is passed over and stays in the journal without
        // holding up those after it.
        if (!fromSending(e, row)) continue;
        RecordTransaction transaction;
        if (!transaction.begun(message) || !row.write(message) || !transaction.commit(message)) return;
        getApplication().appendLog(u"Card gateway: the charge of " + row.CardBrand + u" ending " + row.CardLastFour +
                                   u", " + qelString::fromDouble(row.PaymentAmount, 2) +
                                   u" sent without a record is recorded now, its outcome unknown");
        TillJournal::take(qelString(journalSending), e.fields.front(), message);
    }
    for (const TillJournalEntry& e : TillJournal::entries(qelString(journalCharge))) {
        PaymentAuthorization row;
        qelString message;
        // One that cannot be read stays in the journal, for a person to read.
        if (!fromJournal(e, row)) continue;
        // Still busy: the rest waits for the next try.
        if (!recordOnce(row, message)) return;
        getApplication().appendLog(u"Card gateway: the charge of " + row.CardBrand + u" ending " + row.CardLastFour +
                                   u", " + qelString::fromDouble(row.PaymentAmount, 2) + u" is recorded now");
        // The first field is the hash. Should the entry stay behind, the next run finds the row by
        // that hash, writes nothing more and tries again to take the entry out.
        TillJournal::take(qelString(journalCharge), e.fields.front(), message);
    }
}

// Of the card number only the brand and the last four digits reach the row. The hash, invoice
// number, customer and row key are left blank for the caller to fill in as its case needs.
// Employee and time are those of this call, not of the entry.
PaymentAuthorization PaymentAuthorization::describing(const PaymentEntry& entry, const qelString& status) {
    PaymentAuthorization row;
    row.GatewayID = entry.GatewayID;
    row.GatewayTransactionID = entry.GatewayTransactionID;
    row.GatewayAuthorizationCode = entry.GatewayAuthorizationCode;
    row.GatewayCancelAuthorizationCode = entry.GatewayCancelAuthorizationCode;
    row.GatewayAuthorizationType = entry.GatewayAuthorizationType;
    row.GatewayStatusCode = entry.GatewayStatusCode;
    row.CardBrand = CardNumber::brandOf(entry.PaymentReferenceNo);
    row.CardLastFour = CardNumber::lastFour(entry.PaymentReferenceNo);
    row.PaymentAmount = entry.PaymentAmount;
    row.EmployeeID = getApplication().getUserId();
    getNowStamp(row.AuthorizedDateTime);
    row.Status = status;
    return row;
}

bool PaymentAuthorization::recordUnknown(const PaymentEntry& entry, const qelString& invoiceNumber,
                                         qelString& message, PaymentAuthorization* written) {
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    // Gets no hash: before the answer there is no transaction to hash. Until approved fills it in,
    // the row is found by its key only.
    PaymentAuthorization row = describing(entry, statusUnknown);
    row.InvoiceNumber = invoiceNumber;
    if (!row.write(message) || !transaction.commit(message)) return false;
    // Copied only after the commit, so on failure the caller's row is unchanged. The caller needs
    // this copy to call approved or refused on it later.
    if (written) *written = row;
    return true;
}

// Builds a fresh row from the answer and gives it this row's key, so the write replaces the
// unknown row instead of adding a second one. The invoice number is carried over because the entry
// is not asked for it. The object itself changes only after the commit, so after a failure it
// still describes the unknown charge and its key can be handed to keepPending.
bool PaymentAuthorization::approved(const PaymentEntry& entry, qelString& message) {
    PaymentAuthorization row = describing(entry, statusPending);
    row.TransactionHash = hashOf(entry);
    row.qeluid = qeluid;
    row.NativeID = NativeID;
    row.InvoiceNumber = InvoiceNumber;
    RecordTransaction transaction;
    if (!transaction.begun(message) || !row.write(message) || !transaction.commit(message)) return false;
    *this = row;
    return true;
}

// Deletes the row by its key, since a refused charge took no money and leaves nothing to capture
// or void.
bool PaymentAuthorization::refused(qelString& message) {
    return SalesRecordIo::deleteRow(tableName(), qeluid, message);
}

// A successful void is written whatever state the row is in. A refused one changes only a pending
// row, so a charge already "Recorded" with an order keeps that state.
bool PaymentAuthorization::markVoided(const PaymentEntry& entry, bool voided, qelString& message) {
    qelString hash = hashOf(entry);
    if (hash.isEmpty()) return true;
    // A refused void matters only for a charge that no saved order holds.
    qelSqlParams params{qelSqlValue(qelString(voided ? statusVoided : statusVoidFailed)), qelSqlValue(hash)};
    // The parameters follow the placeholders of the statement below: new status, hash and, only
    // for a refused void, the status the row must still have. Both conditions on voided must stay
    // in step.
    if (!voided) params.emplace_back(qelString(statusPending));
    return qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(tableName()) + u" SET " +
                                       q(u"Status") + u" = ? WHERE " + SalesRecordIo::matches(u"TransactionHash") +
                                       (voided ? qelString() : qelString(u" AND ") + q(u"Status") + u" = ?"),
                                   params, message);
}

// Opens no transaction of its own, so if the order's save is rolled back, the row goes back to its
// earlier state with it.
bool PaymentAuthorization::markRecorded(const PaymentEntry& entry, const qelString& orderId,
                                        const qelString& paymentId, qelString& message) {
    qelString hash = hashOf(entry);
    if (hash.isEmpty()) return true;
    return qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(tableName()) + u" SET " +
                                       q(u"Status") + u" = ?, " + q(u"OrderID") + u" = ?, " +
                                       q(u"OrderPaymentID") + u" = ? WHERE " +
                                       SalesRecordIo::matches(u"TransactionHash"),
                                   {qelSqlValue(qelString(statusRecorded)), qelSqlValue(orderId),
                                    qelSqlValue(paymentId), qelSqlValue(hash)},
                                   message);
}

// False also when the rows cannot be loaded, so a false answer does not prove that an order holds
// the charge.
bool PaymentAuthorization::isPending(const PaymentEntry& entry) {
    qelString hash = hashOf(entry);
    if (hash.isEmpty()) return false;
    std::vector<PaymentAuthorization> rows;
    return loadList(rows, {SalesRecordIo::equals(u"TransactionHash", hash)}) && !rows.empty() &&
           rows.front().Status == statusPending;
}

bool PaymentAuthorization::loadPending(std::vector<PaymentAuthorization>& list) {
    return loadList(list, {SalesRecordIo::equals(u"Status", qelString(statusPending))}, qelString(u"NativeID"), 1);
}

bool PaymentAuthorization::loadUnsettled(std::vector<PaymentAuthorization>& list) {
    list.clear();
    // One load for each state, so the list is ordered by state first and by age only within it: an
    // old unknown charge comes after a newer pending one. If one load fails, the result is false
    // and the list may hold only the earlier states.
    for (const char16_t* status : {statusPending, statusUnknown, statusVoidFailed}) {
        std::vector<PaymentAuthorization> some;
        if (!loadList(some, {SalesRecordIo::equals(u"Status", qelString(status))}, qelString(u"NativeID"), 1))
            return false;
        // Only pending rows are checked against the stored payments. Unknown charges and refused
        // voids are listed in any case.
        for (const PaymentAuthorization& a : some)
            if (a.Status != statusPending || !heldByStoredPayment(a)) list.push_back(a);
    }
    return true;
}

bool PaymentAuthorization::heldByStoredPayment(const PaymentAuthorization& a) {
    if (a.GatewayTransactionID.isEmpty()) return false;
    qelString stored = a.GatewayTransactionID;
    // The id is encrypted before the compare because the payment's column holds it in that form.
    // The match relies on the same text encrypting to the same result each time.
    encryptText(stored);
    ReadOnlyCursor cursor;
    // A failed query counts as not held, so the charge is listed for the manager rather than left
    // out.
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT ") + q(u"qeluid") + u" FROM " + q(u"OrderPayment") + u" WHERE " +
                                   q(u"GatewayTransactionID") + u" = ? AND " + q(u"GatewayID") + u" = ?",
                               {qelSqlValue(stored), qelSqlValue(a.GatewayID)}))
        return false;
    const bool held = cursor.FetchNext();
    cursor.Close();
    return held;
}

// Finds the row by its key, not by hash, so it also reaches unknown charges, which have none. An
// empty key is turned away before any statement runs.
bool PaymentAuthorization::setStatus(const qelString& key, const qelString& status, qelString& message) {
    if (key.isEmpty()) return false;
    return qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(tableName()) + u" SET " +
                                       q(u"Status") + u" = ? WHERE " + q(u"qeluid") + u" = ?",
                                   {qelSqlValue(status), qelSqlValue(key)}, message);
}

qelString PaymentAuthorization::newInvoiceNumber() {
    qelString stamp;
    getNowStamp(stamp);
    // Two tills charging in the same second never share one, so neither is
    // refused as the other's duplicate.
    std::random_device random;
    // Both ends are included, so a draw has at most six digits. Shorter ones are filled with zeros
    // in front: 42 becomes 000042.
    std::uniform_int_distribution<int> digits(0, 999999);
    qelString part = qelString::fromInt(digits(random));
    while (part.length() < 6) part = u"0" + part;
    // 14 characters of the stamp and 6 digits make 20, which is also the width of the
    // InvoiceNumber column.
    return stamp.left(14) + part;
}
