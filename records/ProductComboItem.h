#pragma once
// One component of a combo product and how many of it one combo holds.

#include "records/qelRecord.h"

class ProductComboItem : public qelRecord<ProductComboItem> {
public:
    ProductComboItem() { clear(); }
    static const qelRecordTable<ProductComboItem>& table();


    qelString ProductID;
    qelString SubProductID;
    double Quantity;
};
