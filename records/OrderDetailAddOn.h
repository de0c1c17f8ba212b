#pragma once
// An option chosen for an order line, with its price per unit of the line.

#include "records/qelRecord.h"

class OrderDetailAddOn : public qelRecord<OrderDetailAddOn> {
public:
    qelString OrderID;
    qelString OrderDetailID;
    qelString Description;
    double Price = 0.0;
    // Not stored: whether it went to the kitchen with its item (1), whether
    // it never goes there (1), and a value its caller keeps with it.
    double printedToKitchen = 0.0;
    int noKitchenTicket = 0;
    int reserved = 0;

    OrderDetailAddOn() { clear(); }
    static const qelRecordTable<OrderDetailAddOn>& table();
};
