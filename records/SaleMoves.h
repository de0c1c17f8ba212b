#pragma once
// What a sale moves outside its own tables: a customer's balance, a
// product's stock count and a serial-numbered part's state. Each move runs
// inside the caller's transaction and reports its result.

#include "foundation/qelString.h"

class SaleMoves {
public:
    // The walk-in customer's balance never moves: its row is neither moved
    // nor locked, or every walk-in sale would wait for the one before.
    static bool balanceNeverMoves(const qelString& customerId);
    // Adds amount (rounded to cents) to what the customer owes; a save moves
    // it through its lock order (OrderSave::lockInOrder). Nothing for
    // an empty key, the walk-in customer or a zero amount.
    static bool moveBalance(const qelString& customerId, double amount, qelString& message);
    // Moves the product's count by change; nothing for an empty key or a
    // zero change.
    static bool moveStock(const qelString& productId, double change, qelString& message);
    // Marks the part of the product with that serial number in or out of
    // stock. found tells whether there is such a part; with a renter (out of
    // stock only) the part also takes the rental start and the customer.
    static bool markPart(const qelString& productId, const qelString& serialNumber, bool inStock,
                         const qelString& rentalStart, const qelString& renterId, bool& found, qelString& message);
};
