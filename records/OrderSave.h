#pragma once
// The steps of an order save, run inside one transaction: the header (its
// row locked first when it exists), the lines and the add-ons; then the
// rows that other orders move too, locked in one order: the take-back of
// what the stored lines and the stored total had moved, the lines' stock
// and part moves, the balance move of the order's total, the payment rows
// and the payments total.

#include <vector>

#include "records/OrderHeader.h"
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
    // Reads the stored header of an existing order and locks it.
    struct StoredHeader {
        qelString status, customerId, deliveryStatus, deliveredBy, deliveryDateTime, nativeId;
        double total = 0.0;
    };
    static bool lockHeader(const qelString& key, StoredHeader& stored, qelString& message);
    // Locks what a save or a void of the order moves, in the one order every
    // such save keeps after its header: the products (those of the stored
    // lines of orderKey, when given, and productIds) by key, then the
    // customers by key.
    static bool lockRows(const qelString& orderKey, std::vector<qelString> productIds,
                         std::vector<qelString> customerIds, qelString& message);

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
    // Moves the stock of the stored and the new lines, then locks the
    // customers and the certificates: the rows lockRows would lock, in its order.
    bool lockMovedRows(const std::vector<StoredLine>& storedLines, qelString& message);
    bool moveStockByKey(const std::vector<StoredLine>& storedLines, qelString& message);
    bool writeHeader(qelString& message);
    bool writeLines(qelString& message);
    bool writeLine(OrderDetail& line, const SaleLookups::ProductFacts& facts, qelString& message);
    bool markLineParts(qelString& message);
    bool markLinePart(OrderDetail& line, bool rental, qelString& message);
    bool writeAddOns(qelString& message);
    bool writePayments(qelString& message);
    bool storePaymentsTotal(qelString& message);
    void fillShipTo();

    OrderHeader& order;
    const std::vector<OrderPayment>& payments;
    bool replacePayments;
    bool inserting = false;
    StoredHeader stored;
    // Whether the product of each line is one that is rented out.
    std::vector<bool> rentalByLine;
    // The column texts of the line being written, their room kept from line to line.
    std::vector<FieldValue> lineValues;
};
