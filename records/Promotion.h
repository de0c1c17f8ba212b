#pragma once
// A discount that a cashier applies to a cart line by its number.

#include "records/qelRecord.h"

class Promotion : public qelRecord<Promotion> {
public:
    Promotion() { clear(); }
    static const qelRecordTable<Promotion>& table();

    bool loadByNativeId(const qelString& number);
    bool loadByPromotionNumber(const qelString& number);
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString ProductID;
    qelString PromotionNumber;
    qelString PromotionName;
    qelString EffectiveDate;
    qelString ExpirationDate;
    double DiscountRate;
    int DiscountRateIsPercentagePoint;
};
