#pragma once
// The steps of an order save, run inside one transaction: first the order's
// own rows, the header (its row locked first when it exists), the lines, the
// add-ons and the new payments that spend no gift certificate; then the rows
// that other orders move too, in the lock order (lockInOrder), the parts,
// the other payment rows and the payments total.

#include <utility>
#include <vector>

#include "records/OrderHeader.h"
#include "records/RowLock.h"
#include "records/SaleLookups.h"

class OrderSave {
public:
    OrderSave(OrderHeader& order, const std::vector<OrderPayment>& payments, bool replacePayments);
    // Runs every step; false with a message at the first failure (the caller
    // rolls back).
    bool run(qelString& message);

    // Puts back the stock and the parts that the order's stored lines moved
    // and marks the lines as having moved nothing (or, unless keepLines,
    // deletes them with their add-ons).
    static bool takeBackLines(const qelString& orderKey, bool keepLines, qelString& message);
    // The stored header of an existing order, read as it is locked.
    struct StoredHeader {
        qelString status, customerId, deliveryStatus, deliveredBy, deliveryDateTime, nativeId;
        double total = 0.0;
    };
    using KeyedMove = RowLock::KeyedMove;
    // What a save, a void or a payment locks beyond the rows it writes: order
    // headers, and the rows that other tills' sales move too, each with how
    // much the save moves it (a row that nothing moves is locked all the
    // same). storedLinesOf adds the products of that order's stored lines.
    struct Locks {
        std::vector<qelString> headers{};
        std::vector<KeyedMove> stock{}, balances{};
        std::vector<qelString> certificates{};
        qelString storedLinesOf{};
    };
    // The one lock order of every save, so that two tills never each hold a
    // row the other waits for: the order headers by key, then the products
    // by key, the customers by key (the walk-in's balance never moves) and
    // the gift certificates by key. stored, when given, gets the headers'
    // stored values in the order of locks.headers. A save that locks its
    // header before it writes and the shared rows at its end calls it twice,
    // in that order.
    static bool lockInOrder(Locks locks, qelString& message, std::vector<StoredHeader>* stored = nullptr);
    // The lock order for one order's header alone.
    static bool lockInOrder(const qelString& headerKey, StoredHeader& stored, qelString& message);

private:
    // What a stored line of the order moved.
    struct StoredLine {
        qelString productId, serialNumber;
        double stockMoved = 0.0;
        int partMoved = 0;
    };
    static bool readStoredLines(const qelString& orderKey, std::vector<StoredLine>& out, qelString& message);
    // Puts back the parts the stored lines moved, and their stock too.
    static bool moveBack(const std::vector<StoredLine>& storedLines, bool stock, qelString& message);
    static bool dropLines(const qelString& orderKey, bool keepLines, qelString& message);
    // Moves the stock of the stored and the new lines and the balances of
    // the orders' totals, and locks the certificates that new payments
    // spend, in the lock order.
    bool lockMovedRows(const std::vector<StoredLine>& storedLines, qelString& message);
    static bool readHeader(const qelString& key, StoredHeader& stored, qelString& message);
    // lockInOrder on locks in place: their moves are put in key order where
    // they stand.
    static bool lockInPlace(Locks& locks, qelString& message, std::vector<StoredHeader>* stored);
    // Runs the moves in the order of the rows' keys, sorting them in place.
    static bool moveByKey(const qelString& table, std::vector<KeyedMove>& moves,
                          bool (*move)(const qelString&, double, qelString&), qelString& message);
    bool writeHeader(qelString& message);
    bool writeLines(qelString& message);
    bool writeLine(OrderDetail& line, const SaleLookups::ProductFacts& facts, qelString& message);
    bool markLineParts(qelString& message);
    bool markLinePart(OrderDetail& line, bool rental, qelString& message);
    bool writeAddOns(qelString& message);
    // The new payments that spend no gift certificate are written with the
    // order's own rows; the balance moves by them with the order's total.
    bool writeEarlyPayments(qelString& message);
    // The stored payments kept, removed or moved to the new customer, and
    // the new payments not written yet.
    bool writePayments(qelString& message);
    static bool spendsCertificate(const OrderPayment& payment);
    // Writes row, a copy of a new payment of the order, as the order's (a
    // gift certificate's spend checked under its lock), its balance move
    // made or left to the save.
    bool writeNewPayment(OrderPayment& row, bool moveBalance, qelString& message);
    // A payment left on the customer's account (a repair's deposit), or one
    // of the layaway item the order hands over, becomes the order's; its
    // amount moved the balance when it was taken. False when it is no longer
    // open.
    bool takeOpenPayment(const OrderPayment& entry, OrderPayment& row, qelString& message);
    bool storePaymentsTotal(qelString& message);
    void fillShipTo();

    OrderHeader& order;
    const std::vector<OrderPayment>& payments;
    bool replacePayments;
    bool inserting = false;
    StoredHeader stored;
    // Whether payment i was written with the order's own rows: its row
    // there has its key.
    bool writtenEarly(size_t i) const { return i < earlyRows.size() && !earlyRows[i].qeluid.isEmpty(); }
    // The rows of the payments written with the order's own rows, each where
    // its payment stands (an empty one for the others), and their sum.
    std::vector<OrderPayment> earlyRows;
    double paidEarly = 0.0;
    // The payments total that the new order's header was written with.
    double insertedPaymentsTotal = 0.0;
    // Whether the product of each line is one that is rented out.
    std::vector<bool> rentalByLine;
};
