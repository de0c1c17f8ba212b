/*
 * Declares the tables of three small record types. Two are written out column by column; the
 * denominations are generated in a loop from two parallel arrays, and the same array of member
 * pointers lets denomination() reach a field by number.
 */
#include "records/GenericType.h"

const qelRecordTable<GenericType>& GenericType::table() {
    static const qelRecordTable<GenericType> t = qelRecordTable<GenericType>(u"GenericType")
                                                     .text(u"TypeName", &GenericType::TypeName, 40)
                                                     .text(u"TypeText", &GenericType::TypeText, 255)
                                                     .index(u"TypeName");
    return t;
}

const qelRecordTable<CurrencyType>& CurrencyType::table() {
    static const qelRecordTable<CurrencyType> t = qelRecordTable<CurrencyType>(u"CurrencyType")
                                                      .text(u"Name", &CurrencyType::Name, 40)
                                                      .text(u"Description", &CurrencyType::Description, 80);
    return t;
}

namespace {

using D = CurrencyDenominations;

// Entry i is denomination i + 1, and the order must match kDefaults. An entry left out would be a
// null member pointer.
qelString D::*const kDenominations[D::count] = {
    &D::Denomination1, &D::Denomination2, &D::Denomination3,  &D::Denomination4,  &D::Denomination5,  &D::Denomination6,
    &D::Denomination7, &D::Denomination8, &D::Denomination9, &D::Denomination10, &D::Denomination11, &D::Denomination12};
const char16_t* const kDefaults[D::count] = {u"0.01", u"0.05", u"0.10", u"0.25",  u"0.50",  u"1.00",
                                             u"2.00", u"5.00", u"10.00", u"20.0", u"50.00", u"100.00"};

qelRecordTable<D> declareDenominations() {
    qelRecordTable<D> t(u"CurrencyDenominations");
    // For i = 3 this declares denomination4, bound to Denomination4, with the default 0.25.
    for (int i = 0; i < D::count; ++i)
        t.text((qelString(u"denomination") + qelString::fromInt(i + 1)).cStr(), kDenominations[i], 10, kDefaults[i]);
    return t;
}

}  // namespace

const qelRecordTable<D>& CurrencyDenominations::table() {
    static const qelRecordTable<D> t = declareDenominations();
    return t;
}

// The caller must pass 1 to 12, since number - 1 indexes the array directly.
qelString& CurrencyDenominations::denomination(int number) { return this->*kDenominations[number - 1]; }
