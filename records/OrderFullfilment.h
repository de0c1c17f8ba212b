#pragma once
// One shipment of an order: a quantity of one product (and its serial
// number) sent to the customer. The row only records the shipment: the
// order save, in the same transaction, is what moves the stock.

#include "records/qelRecord.h"

class OrderFullfilment : public qelRecord<OrderFullfilment> {
public:
    qelString CustomerID;
    qelString EmployeeID;
    qelString OrderID;
    qelString ProductID;
    qelString SerialNumber;
    double Quantity = 0.0;

    OrderFullfilment() { clear(); }
    static const qelRecordTable<OrderFullfilment>& table();

    bool save(qelString& message);
};
