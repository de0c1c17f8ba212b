/*
 * Gives card money back through the gateway and keeps a row of each attempt, so that neither a
 * crash nor a database failure loses track of it. begin() commits a row in status GivingBack
 * first; ask() then notes it in the till's journal, calls the gateway and records the outcome
 * through given(), givenToReturn(), refused() or unanswered(). What the gateway gave but the
 * database could not take stays in the journal until writeKept() records it. A row in GivingBack
 * blocks another give-back of the same payment.
 */
#include "records/CardGiveBack.h"

#include "db/ReadOnlyCursor.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/CardNumber.h"
#include "records/OrderSave.h"
#include "records/PaymentAuthorization.h"
#include "records/PaymentMethod.h"
#include "records/RecordTransaction.h"
#include "records/Refund.h"
#include "records/SharedClock.h"
#include "records/SaleStatus.h"
#include "records/SalesRecordIo.h"
#include "records/TillJournal.h"

namespace {

qelString q(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }

// A status that cannot be read counts as not voided, so loadUnsettled() lists such a row rather
// than hiding it.
bool orderIsVoided(const qelString& orderId) {
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT ") + q(u"OrderStatus") + u" FROM " + q(u"OrderHeader") +
                                   u" WHERE " + q(u"qeluid") + u" = ?",
                               {qelSqlValue(orderId)}))
        return false;
    qelString status;
    if (cursor.FetchNext()) status = cursor.GetFieldValueAt(0);
    cursor.Close();
    return hasSaleStatus(status, SaleStatus::Voided);
}

}  // namespace

const qelRecordTable<CardGiveBack>& CardGiveBack::table() {
    static const qelRecordTable<CardGiveBack> t = [] {
        using G = CardGiveBack;
        qelRecordTable<G> d(u"CardGiveBack");
        d.text(u"OrderID", &G::OrderID, 40)
            .text(u"OrderPaymentID", &G::OrderPaymentID, 40)
            .text(u"CustomerID", &G::CustomerID, 40)
            .text(u"EmployeeID", &G::EmployeeID, 40)
            .text(u"GatewayID", &G::GatewayID, 40)
            .text(u"GatewayTransactionID", &G::GatewayTransactionID, 100, u"", qelColumnSpec::Protected)
            .text(u"CardBrand", &G::CardBrand, 20)
            .text(u"CardLastFour", &G::CardLastFour, 4)
            .amount(u"ChargedAmount", &G::ChargedAmount)
            .amount(u"PaymentAmount", &G::PaymentAmount)
            .text(u"GivenDateTime", &G::GivenDateTime, 20)
            .text(u"Status", &G::Status, 16)
            .text(u"Reason", &G::Reason, 150)
            .text(u"RefundID", &G::RefundID, 40)
            .text(u"InvoiceNumber", &G::InvoiceNumber, 20)
            .text(u"RequestedUtc", &G::RequestedUtc, 14)
            .text(u"SettledByEmployeeID", &G::SettledByEmployeeID, 40)
            .index(u"OrderID")
            .index(u"Status");
        return d;
    }();
    return t;
}

// The row must be committed before ask() is called: its key is what the journal entries hold, and
// the row is what other tills see while the gateway is busy.
bool CardGiveBack::begin(const OrderPayment& payment, double amount, const qelString& customerId,
                         CardGiveBack& row, qelString& message) {
    RecordTransaction transaction;
    // Under the order's lock, so that two tills never both find the payment free.
    OrderSave::StoredHeader header;
    std::vector<CardGiveBack> stored;
    if (!transaction.begun(message) || !OrderSave::lockInOrder(payment.OrderID, header, message)) return false;
    if (!loadForOrder(payment.OrderID, stored)) {
        message = u"the card's give-backs could not be read";
        return false;
    }
    return beginLocked(payment, amount, customerId, stored, row, message) && transaction.commit(message);
}

// For a caller that already has a transaction open and holds the order's lock. stored must have
// been read under that lock, or another till's row could be missed. The commit is left to the
// caller.
bool CardGiveBack::beginLocked(const OrderPayment& payment, double amount, const qelString& customerId,
                               const std::vector<CardGiveBack>& stored, CardGiveBack& row, qelString& message) {
    row = CardGiveBack();
    row.OrderID = payment.OrderID;
    row.OrderPaymentID = payment.getUid();
    row.CustomerID = customerId;
    row.EmployeeID = getApplication().getUserId();
    row.GatewayID = payment.GatewayID;
    row.GatewayTransactionID = payment.GatewayTransactionID;
    row.CardBrand = payment.cardBrand();
    row.CardLastFour = CardNumber::lastFour(payment.PaymentReferenceNo);
    row.ChargedAmount = payment.PaymentAmount;
    row.PaymentAmount = amount;
    getNowStamp(row.GivenDateTime);
    // age() later measures from this stamp by the same SharedClock; GivenDateTime plays no part in
    // that.
    if (!SharedClock::utcStamp(row.RequestedUtc, message)) return false;
    row.Status = statusGivingBack;
    row.InvoiceNumber = PaymentAuthorization::newInvoiceNumber();
    // Only a row still in GivingBack stands in the way. One that failed or was released leaves the
    // payment free for a new attempt.
    for (const CardGiveBack& g : stored)
        if (g.OrderPaymentID == payment.getUid() && g.Status == statusGivingBack) {
            message = givingBackElsewhere;
            return false;
        }
    if (!row.write(message)) return false;
    // Set only once the row is written, so a row that was turned down does not carry it.
    row.begunHere = true;
    return true;
}

// Records that the money went back for a voided order. The refund and the new status are saved in
// one transaction, so neither can exist without the other. The work is done on a copy, and this
// object changes only after the commit, so that after a failure it can still be kept in the
// journal as it was.
bool CardGiveBack::given(qelString& message, bool byRecords) {
    CardGiveBack row(*this);
    RecordTransaction transaction;
    OrderSave::StoredHeader header;
    CardGiveBack stored;
    if (!transaction.begun(message) || !OrderSave::lockInOrder(OrderID, header, message)) return false;
    if (!stored.loadByUid(getUid())) {
        message = u"the card's give-back could not be read";
        return false;
    }
    // Already recorded, so no second refund is written. writeKept() relies on this when an entry
    // was recorded but could not be taken out of the journal.
    if (stored.Status == statusGivenBack) {
        *this = stored;
        return true;
    }
    Refund refund;
    refund.CustomerID = CustomerID;
    refund.EmployeeID = EmployeeID;
    refund.OrderID = OrderID;
    refund.PaymentType = PaymentMethod::typeCreditCard();
    refund.RefundAmount = PaymentAmount;
    refund.Note = u"Order Voided";
    if (byRecords) {
        // The person's word, not the gateway's.
        const qelString who = byRecordsOf + getApplication().getUserName();
        row.SettledByEmployeeID = getApplication().getUserId();
        // Cut to the width of the Reason column.
        row.Reason = (u"given back " + who).left(150);
        refund.EmployeeID = row.SettledByEmployeeID;
        refund.Note = (u"Order Voided, " + who).left(80);
    }
    if (!refund.saveChange(message)) return false;
    row.RefundID = refund.getUid();
    row.Status = statusGivenBack;
    if (!row.write(message) || !transaction.commit(message)) return false;
    *this = row;
    return true;
}

// The counterpart of given() for a return: it writes no refund, since the return brings its own
// and reports it through returned().
bool CardGiveBack::givenToReturn(qelString& message) {
    CardGiveBack stored;
    if (!stored.loadByUid(getUid())) {
        message = u"the card's give-back could not be read";
        return false;
    }
    // Any status but GivingBack means this step is past. A journal entry that comes late, after
    // returned() has released the row, must not set it back to GivenBack.
    if (stored.Status != statusGivingBack) {
        *this = stored;
        return true;
    }
    CardGiveBack row(*this);
    row.Status = statusGivenBack;
    return row.writeAs(*this, message);
}

// Opens no transaction itself, so a caller that saves the refund in one gets both or neither. Once
// released, the row is no longer listed by loadUnsettled().
bool CardGiveBack::returned(const qelString& key, const qelString& refundId, qelString& message) {
    CardGiveBack row;
    if (!row.loadByUid(key)) {
        message = u"the card's give-back could not be read";
        return false;
    }
    row.Status = statusReleased;
    row.RefundID = refundId;
    return row.write(message);
}

// Chooses the wording by comparing the text, so message must be passed on exactly as begin() or
// beginLocked() left it.
qelString CardGiveBack::notSentBecause(const qelString& message) {
    return message == givingBackElsewhere ? message + u", so it was not sent"
                                          : u"it could not be recorded (" + message + u"), so it was not sent";
}

bool CardGiveBack::refused(const qelString& reason, qelString& message) {
    CardGiveBack row(*this);
    row.Status = statusFailed;
    row.Reason = reason.left(150);
    return row.writeAs(*this, message);
}

// Only Reason changes. The status stays GivingBack, so the payment remains blocked, while
// mayBeUnderWay() turns false because a reason is now set.
bool CardGiveBack::unanswered(qelString& message) {
    CardGiveBack row(*this);
    row.Reason = sentWithoutAnswer;
    return row.writeAs(*this, message);
}

// Seconds since the request, or -1 when they cannot be told: a stamp of the wrong length, no
// reading of the clock, or a clock behind the stamp. Stamps are eight digits of date and six of
// time, so comparing them as text also orders them in time. On the same day, 093000 and 093130
// give 90.
int64_t CardGiveBack::age() const {
    qelString now, message;
    if (RequestedUtc.length() != 14 || !SharedClock::utcStamp(now, message) || now.view() < RequestedUtc.view())
        return -1;
    return getSecondsBetween(RequestedUtc.left(8), RequestedUtc.mid(8, 6), now.left(8), now.mid(8, 6));
}

// Compared in cents, so that rounding in the doubles does not matter: 50.00 of a 50.00 charge is
// whole, 20.00 of it is a part.
bool CardGiveBack::isWhole() const {
    return qelMoney::cents(PaymentAmount) >= qelMoney::cents(ChargedAmount);
}

// A whole give-back leaves nothing of the charge for a second one to take, so it may be asked
// again at any time. A part may only while its request is recent and has an invoice number; an
// unknown age of -1 rules it out.
bool CardGiveBack::canBeAskedAgain() const {
    if (isWhole()) return true;
    const int64_t seconds = age();
    return !InvoiceNumber.isEmpty() && seconds >= 0 && seconds < askAgainSeconds;
}

// An empty Reason means that no outcome has been noted yet. An unknown age counts as not under
// way.
bool CardGiveBack::mayBeUnderWay() const {
    const int64_t seconds = age();
    return Reason.isEmpty() && seconds >= 0 && seconds < underWaySeconds;
}

namespace {

qelString amountText(const CardGiveBack& row) { return qelString::fromDouble(row.PaymentAmount, 2); }

// The gateway gave it back and the database could not take it: the till's
// journal keeps it, before the cashier is told, until it is written.
void keepGivenBack(const CardGiveBack& row, bool forReturn, const qelString& why) {
    qelString kept;
    const qelString what = u"Card gateway: " + row.cardText() + u", " + amountText(row) + u", transaction " +
                           row.GatewayTransactionID + u" was given back, but that could not be recorded (" + why +
                           u")";
    if (row.keepGiven(forReturn, kept)) getApplication().appendLog(what + u"; the till keeps it and records it later");
    else getApplication().appendLog(what + u" nor kept by the till: " + kept);
}

}  // namespace

// True means that the gateway gave the money back, even when the database could not record it;
// reason is handed to the gateway call to fill. A journal that cannot be written is logged but
// does not stop the give-back.
bool CardGiveBack::ask(const OrderPayment& payment, const PaymentGiveBack& giveBack, qelString& reason,
                       bool forReturn) {
    CardGiveBack& row = *this;
    qelString written;
    // A till that dies during the call says at its next start that it did.
    if (!row.keepSending(written))
        getApplication().appendLog(u"Card gateway: the give-back of " + row.cardText() +
                                   u" is not in the till's journal: " + written);
    int answer = giveBack(payment, row, reason);
    // Nobody was there to read the gateway's records: it stays unknown.
    if (answer == cardOnlyRecordsTell) answer = cardUnanswered;
    const bool byRecords = answer == cardGivenByRecords;
    // The note of sending is removed for every outcome except money given but not recorded. There
    // keepGivenBack() replaces it with an entry that writeKept() works off; if that cannot be
    // written either, the note of sending stays.
    if (isGivenBack(answer) &&
        !(forReturn ? row.givenToReturn(written) : row.given(written, byRecords)))
        keepGivenBack(row, forReturn, written);
    else row.doneSending();
    // Without an answer the row stays "GivingBack", listed until it is asked again.
    if (answer == cardUnanswered && !row.unanswered(written))
        getApplication().appendLog(u"Card gateway: the give-back of " + row.cardText() + u", " + amountText(row) +
                                   u" without an answer could not be marked: " + written);
    if (answer == cardRefused && !row.refused(reason, written))
        getApplication().appendLog(u"Card gateway: the refused give-back of " + row.cardText() + u", " +
                                   amountText(row) + u" could not be recorded: " + written);
    return isGivenBack(answer);
}


// The entry holds just the key; whatever else is needed is read from the row when the entry is
// worked off.
bool CardGiveBack::keepSending(qelString& message) const {
    return TillJournal::put(TillJournalEntry{qelString(journalSending), {getUid()}}, message);
}

void CardGiveBack::doneSending() const {
    qelString message;
    if (!TillJournal::take(qelString(journalSending), getUid(), message))
        getApplication().appendLog(u"Card gateway: the give-back " + getUid() + u" stays in the till's journal: " +
                                   message);
}

// The new entry is put before the old one is taken, so a stop in between leaves two entries and
// not none. writeKept() copes with both.
bool CardGiveBack::keepGiven(bool forReturn, qelString& message) const {
    if (!TillJournal::put(TillJournalEntry{qelString(forReturn ? journalReturned : journalGiven), {getUid()}},
                          message))
        return false;
    doneSending();
    return true;
}

namespace {

// The give-back of a journal entry: 1 when its row was read, 0 when the
// database holds no such row, -1 when the database could not say.
int keptRow(const TillJournalEntry& e, CardGiveBack& row) {
    // A failed load does not tell a missing row from a busy database, so the key alone is looked
    // up as well. A row that is there but would not load gives -1, and its entry waits.
    if (row.loadByUid(e.fields.front())) return 1;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT ") + q(u"qeluid") + u" FROM " +
                                   qelRecordStore::quoted(CardGiveBack::tableName()) + u" WHERE " + q(u"qeluid") +
                                   u" = ?",
                               {qelSqlValue(e.fields.front())}))
        return -1;
    const bool found = cursor.FetchNext();
    cursor.Close();
    return found ? -1 : 0;
}

// An entry for a give-back the database does not hold: moved aside in the
// journal, where the next login lists it, so that the others go on.
void keepAside(const qelString& kind, const TillJournalEntry& e) {
    qelString message;
    // Put first and taken second, so the entry is never in neither place. The kind goes in the
    // second field, where keptAsideText() looks for it.
    if (!TillJournal::put(TillJournalEntry{qelString(CardGiveBack::journalKeptAside), {e.fields.front(), kind}},
                          message) ||
        !TillJournal::take(kind, e.fields.front(), message)) {
        getApplication().appendLog(u"Card gateway: the till's journal entry " + kind + u" " + e.fields.front() +
                                   u" names no give-back and could not be kept aside: " + message);
        return;
    }
    getApplication().appendLog(u"Card gateway: the till's journal entry " + kind + u" " + e.fields.front() +
                               u" names no give-back of the database; it is kept aside");
}

}  // namespace

void CardGiveBack::writeKept(bool atStart) {
    qelString message;
    // Entries of money given come before those of sending. A row brought to GivenBack here is then
    // no longer in GivingBack when its sending entry is reached, and is not marked as stopped.
    for (const bool forReturn : {false, true}) {
        const qelString kind(forReturn ? journalReturned : journalGiven);
        for (const TillJournalEntry& e : TillJournal::entries(kind)) {
            CardGiveBack row;
            const int found = keptRow(e, row);
            if (found == 0) {
                keepAside(kind, e);
                continue;
            }
            // Still busy: the rest waits for the next try.
            if (found < 0 || !(forReturn ? row.givenToReturn(message) : row.given(message))) return;
            getApplication().appendLog(u"Card gateway: " + row.cardText() + u", " +
                                       qelString::fromDouble(row.PaymentAmount, 2) + u" given back is recorded now");
            // Taken out only after the row is recorded. If this fails, the next run finds the
            // status already set and just tries to take the entry out again.
            TillJournal::take(kind, e.fields.front(), message);
        }
    }
    // While the till runs, an entry of sending may belong to a call still waiting for its answer.
    // Only at the start is it certain that the call was cut off.
    if (!atStart) return;
    const qelString sending(journalSending);
    for (const TillJournalEntry& e : TillJournal::entries(sending)) {
        CardGiveBack row, stopped;
        const int found = keptRow(e, row);
        if (found == 0) {
            keepAside(sending, e);
            continue;
        }
        if (found < 0) return;
        stopped = row;
        stopped.Reason = tillStopped;
        // Marks only a row that still has no outcome; one that was answered or marked before the
        // stop keeps what it says, and just its entry goes.
        if (row.Status == statusGivingBack && row.Reason.isEmpty() && !stopped.writeAs(row, message)) return;
        TillJournal::take(sending, e.fields.front(), message);
    }
}

qelString CardGiveBack::keptAsideText() {
    qelString text;
    for (const TillJournalEntry& e : TillJournal::entries(qelString(journalKeptAside))) {
        // An entry with a single field is still listed, with its kind left blank.
        const qelString kind = e.fields.size() > 1 ? e.fields[1] : qelString();
        text = text + u"The till's journal holds a card give-back (" + kind + u", " + e.fields.front() +
               u") that the database has no record of; it was kept aside. Look it up in the gateway's records.\n";
    }
    return text;
}

// Closes the row without a refund; the payment is then free for another give-back and the row is
// no longer listed as unsettled.
bool CardGiveBack::released(qelString& message) {
    CardGiveBack row(*this);
    row.Status = statusReleased;
    return row.writeAs(*this, message);
}

// Called on a changed copy, with the caller's row as original. That row takes the new values only
// after the commit, so a failed write leaves it as it was.
bool CardGiveBack::writeAs(CardGiveBack& original, qelString& message) {
    RecordTransaction transaction;
    if (!transaction.begun(message) || !write(message) || !transaction.commit(message)) return false;
    original = *this;
    return true;
}

bool CardGiveBack::loadForOrder(const qelString& orderId, std::vector<CardGiveBack>& list) {
    return loadList(list, {SalesRecordIo::equals(u"OrderID", orderId)}, qelString(u"NativeID"), 1);
}

// Lists what still needs someone's attention: each row in GivingBack, and those in GivenBack whose
// order is not voided, where the money went back but the sale still stands. On false the list may
// already hold the rows of the first status.
bool CardGiveBack::loadUnsettled(std::vector<CardGiveBack>& list) {
    list.clear();
    for (const char16_t* status : {statusGivingBack, statusGivenBack}) {
        std::vector<CardGiveBack> some;
        if (!loadList(some, {SalesRecordIo::equals(u"Status", qelString(status))}, qelString(u"NativeID"), 1))
            return false;
        for (const CardGiveBack& g : some)
            if (g.Status == statusGivingBack || !orderIsVoided(g.OrderID)) list.push_back(g);
    }
    return true;
}

qelString CardGiveBack::cardText() const {
    // Without a brand it reads like "Card ending 1234".
    return (CardBrand.isEmpty() ? qelString(u"Card") : CardBrand) + u" ending " + CardLastFour;
}
