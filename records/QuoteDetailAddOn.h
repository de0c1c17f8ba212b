#pragma once
// An option chosen for a quote line.

#include "records/qelRecord.h"

class QuoteDetailAddOn : public qelRecord<QuoteDetailAddOn> {
public:
    qelString OrderID;
    qelString OrderDetailID;
    qelString Description;
    double Price = 0.0;

    QuoteDetailAddOn() { clear(); }
    static const qelRecordTable<QuoteDetailAddOn>& table();
};
