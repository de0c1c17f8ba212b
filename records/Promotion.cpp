/*
 * Maps promotions to their table, finds them by record number or by promotion number, and checks
 * them. DiscountRateIsPercentagePoint decides how DiscountRate is read: as a percentage when set,
 * which is the only case with an upper limit.
 */
#include "records/Promotion.h"

#include "records/RecordChecks.h"

const qelRecordTable<Promotion>& Promotion::table() {
    static const qelRecordTable<Promotion> t = qelRecordTable<Promotion>(u"Promotion")
        .text(u"ProductID", &Promotion::ProductID, 40)
        .text(u"PromotionNumber", &Promotion::PromotionNumber, 40)
        .text(u"PromotionName", &Promotion::PromotionName, 40)
        .text(u"EffectiveDate", &Promotion::EffectiveDate, 10)
        .text(u"ExpirationDate", &Promotion::ExpirationDate, 10)
        .amount(u"DiscountRate", &Promotion::DiscountRate)
        .flag(u"DiscountRateIsPercentagePoint", &Promotion::DiscountRateIsPercentagePoint, true)
        .index(u"PromotionNumber", 1);
    return t;
}

bool Promotion::loadByNativeId(const qelString& number) { return loadWhere({{u"NativeID", u"=", number}}); }

bool Promotion::loadByPromotionNumber(const qelString& number) {
    return loadWhere({{u"PromotionNumber", u"=", number}});
}

// The first failing check decides the message. A percentage of 100 passes and 100.5 is refused,
// while a rate of 150 passes with the percentage flag off.
bool Promotion::validate(qelString& message) {
    // Trimmed first, so a number of nothing but spaces counts as blank.
    if (PromotionNumber.trim().length() == 0) return refuse(message, u"Promotion number cannot be null or blank");
    if (PromotionName.trim().length() == 0) return refuse(message, u"Promotion name cannot be null or blank");
    if (DiscountRate < 0.01) return refuse(message, u"Discount rate cannot be zero or less");
    // More than the whole price off would make the line negative.
    if (DiscountRateIsPercentagePoint && DiscountRate > 100.0)
        return refuse(message, u"A percentage discount rate cannot be more than 100");
    return true;
}
