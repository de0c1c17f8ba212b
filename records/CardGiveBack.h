#pragma once
// Money a void or a return gives back to a card at its gateway. The row is
// written and committed before the call ("GivingBack") and again after it
// ("GivenBack", together with the card's refund of a void, or
// "GiveBackFailed"), so that the database says what the gateway did
// whatever becomes of the void or the return. A row left "GivingBack" is a
// call whose outcome is not known; one "GivenBack" of an order that is not
// voided is money gone back from a sale still standing (a return not yet
// saved): both are listed for the manager at the next start. A return's
// save stores its refund and marks the row "Released".

#include <functional>
#include <vector>

#include "records/OrderPayment.h"
#include "records/qelRecord.h"

class CardGiveBack;

// What the gateway answered to a give-back: given back, refused, no
// answer; an answer that does not say what became of it (only the
// gateway's records, read by a person, can); given back on the word of
// the person who read those records.
enum GiveBackAnswer { cardGivenBack, cardRefused, cardUnanswered, cardOnlyRecordsTell, cardGivenByRecords };
// Whether the card got the money back.
inline bool isGivenBack(int answer) { return answer == cardGivenBack || answer == cardGivenByRecords; }
// Gives the give-back's amount of one card payment's money back at its
// gateway (all of it, or the part the sale kept), under its invoice number;
// the reason in message when it did not. A give-back whose till never
// learnt its outcome comes again, to be asked of the gateway (or, once the
// gateway can no longer say, of the manager).
using PaymentGiveBack =
    std::function<int(const OrderPayment& payment, const CardGiveBack& giveBack, qelString& message)>;

class CardGiveBack : public qelRecord<CardGiveBack> {
public:
    qelString OrderID;
    qelString OrderPaymentID;
    qelString CustomerID;
    qelString EmployeeID;
    qelString GatewayID;
    qelString GatewayTransactionID;
    qelString CardBrand;
    qelString CardLastFour;
    // What the card was charged, and what goes back of it.
    double ChargedAmount = 0.0;
    double PaymentAmount = 0.0;
    qelString GivenDateTime;
    qelString Status;
    qelString Reason;
    qelString RefundID;
    // The invoice number its request carries: asked again within the
    // gateway's duplicate window, it is refused as a duplicate when the
    // first went through.
    qelString InvoiceNumber;
    // Its request's time on the clock every till shares (UTC), its age is
    // measured on; empty for a give-back written before it was kept.
    qelString RequestedUtc;
    // Who settled it by the gateway's own records, when someone did.
    qelString SettledByEmployeeID;
    // Not stored: begun by this till now, so never sent before.
    bool begunHere = false;

    CardGiveBack() { clear(); }
    static const qelRecordTable<CardGiveBack>& table();

    // Writes and commits the row of a give-back about to be asked of the
    // gateway: amount of the order's card payment. Under the order's lock,
    // and only while no other give-back of the payment is under way (then
    // message is givingBackElsewhere); inside a caller's transaction that
    // holds the lock already, it is a step of that one.
    static bool begin(const OrderPayment& payment, double amount, const qelString& customerId,
                      CardGiveBack& row, qelString& message);
    // begin's steps inside a caller's transaction that locked the order and
    // then read its give-backs as stored.
    static bool beginLocked(const OrderPayment& payment, double amount, const qelString& customerId,
                            const std::vector<CardGiveBack>& stored, CardGiveBack& row, qelString& message);
    // Sends the give-back whose row begin wrote (or one of unknown outcome
    // again) through giveBack and records the answer: given, refused, or
    // marked unanswered; the till's journal holds it while it is sent, and
    // keeps the gateway's grant when the database cannot take it. True when
    // the card got the money back; reason says why not.
    // A return's give-back (forReturn) records no refund: the return's save
    // stores it (returned).
    bool ask(const OrderPayment& payment, const PaymentGiveBack& giveBack, qelString& reason,
             bool forReturn = false);
    // The gateway gave it back: the card's refund to the order's customer
    // and the row's new state, committed together, under the order's lock;
    // a row another till recorded given back already gets no second refund.
    // byRecords: on the word of the current user, who read the gateway's
    // records; the row and the refund say so and name them.
    bool given(qelString& message, bool byRecords = false);
    // A return's give-back went through: committed, its refund left to the
    // return's save; nothing changes once that save has marked it.
    bool givenToReturn(qelString& message);
    // Inside the return's save: the give-back whose refund it stores.
    static bool returned(const qelString& key, const qelString& refundId, qelString& message);
    // Why a give-back was not sent when begin refused it for message.
    static qelString notSentBecause(const qelString& message);
    // Sent, and no answer came: committed, so that the list says so.
    bool unanswered(qelString& message);
    // Whether the gateway can still be asked what became of it: a void of
    // the whole charge always (a second one is refused for good), a credit
    // only as the same request again, well inside its duplicate window.
    bool canBeAskedAgain() const;
    // Whether it gives the whole charge back (a void).
    bool isWhole() const;
    // Whether its till may still be waiting for the gateway's answer.
    bool mayBeUnderWay() const;
    // Whether it is known to have been sent (a till that died before it
    // knew leaves that open).
    bool wasSent() const { return Reason == sentWithoutAnswer; }
    // The gateway refused it, for the reason given: committed.
    bool refused(const qelString& reason, qelString& message);
    // Given back with its payment gone from the order in a saved change:
    // nothing more to refund.
    bool released(qelString& message);
    // The order's give-backs.
    static bool loadForOrder(const qelString& orderId, std::vector<CardGiveBack>& list);
    // Give-backs of unknown outcome, and those of orders that were not
    // voided after all, oldest first.
    static bool loadUnsettled(std::vector<CardGiveBack>& list);
    // "Visa ending 1111".
    qelString cardText() const;

    // The till's journal: this give-back is being sent (taken out once its
    // answer is recorded), or was given back and waits to be recorded.
    bool keepSending(qelString& message) const;
    void doneSending() const;
    bool keepGiven(bool forReturn, qelString& message) const;
    // Records what the journal keeps of give-backs: those given back, and,
    // at the till's start, those it was sending when it stopped.
    // An entry that names no give-back the database holds is kept aside,
    // and the others are written.
    static void writeKept(bool atStart);
    // The entries kept aside, as lines for the manager; empty when none.
    static qelString keptAsideText();

private:
    // Seconds since its request, on the shared clock; -1 when that is not known.
    int64_t age() const;
    // Commits this row, which becomes original's state.
    bool writeAs(CardGiveBack& original, qelString& message);

public:
    static constexpr const char16_t* statusGivingBack = u"GivingBack";
    static constexpr const char16_t* statusGivenBack = u"GivenBack";
    static constexpr const char16_t* statusFailed = u"GiveBackFailed";
    static constexpr const char16_t* statusReleased = u"Released";
    static constexpr const char16_t* givingBackElsewhere = u"another till is giving it back";
    static constexpr const char16_t* sentWithoutAnswer = u"sent, no answer came";
    static constexpr const char16_t* tillStopped = u"its till stopped before it knew";
    // The note of a give-back, and of its refund, settled by a person.
    static constexpr const char16_t* byRecordsOf = u"by the gateway's records as read by ";
    static constexpr const char16_t* journalSending = u"giving back";
    static constexpr const char16_t* journalGiven = u"given back";
    static constexpr const char16_t* journalReturned = u"given back to a return";
    static constexpr const char16_t* journalKeptAside = u"give-back without a record";
    // Seconds after its request in which a give-back is asked again: the
    // gateway's duplicate window of eight hours, an hour short for clocks.
    static constexpr int64_t askAgainSeconds = 7 * 3600;
    // Seconds after its request in which its till may still wait for the
    // answer: more than a till waits for the gateway.
    static constexpr int64_t underWaySeconds = 120;
};
