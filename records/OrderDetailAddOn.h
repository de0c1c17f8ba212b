#pragma once
// An option chosen for an order line, with its price per unit of the line.

#include "records/qelRecord.h"

class OrderDetailAddOn : public qelRecord<OrderDetailAddOn> {
public:
    qelString OrderID;
    qelString OrderDetailID;
    qelString Description;
    double Price = 0.0;

    OrderDetailAddOn() { clear(); }
    static const qelRecordTable<OrderDetailAddOn>& table();
};
