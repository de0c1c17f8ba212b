#pragma once
// A tender the store accepts: a display name for one of six payment types.
// At most one active method per type, except credit cards.

#include "records/qelRecord.h"

class PaymentMethod : public qelRecord<PaymentMethod> {
public:
    PaymentMethod() { clear(); }
    static const qelRecordTable<PaymentMethod>& table();

    bool save(qelString& message);
    bool loadByPaymentType(const qelString& type) { return loadWhere({{u"PaymentType", u"=", type}}); }
    // Marks the method inactive.
    static bool remove(const qelString& key) { return removeRow(key, true); }

    static bool loadAll(std::vector<PaymentMethod>& out);
    // The first active method of the type (a credit card one named
    // "Credit Card"); false leaves out as it was.
    static bool findByType(const qelString& type, PaymentMethod& out);
    static bool findCash(PaymentMethod& out) { return findByType(typeCash(), out); }
    static bool findGiftCard(PaymentMethod& out) { return findByType(typeGiftCard(), out); }
    static qelString nameForType(const qelString& type);
    static bool listPaymentTypes(std::vector<qelString>& out);

    static qelString typeCash() { return u"Cash"; }
    static qelString typeCreditCard() { return u"CreditCard"; }
    static qelString typeCheck() { return u"Check"; }
    static qelString typeGiftCard() { return u"GiftCard"; }
    static qelString typeTransfer() { return u"Transfer"; }
    static qelString typeOther() { return u"Other"; }
    static qelString creditCardName() { return u"Credit Card"; }

    // The method's picture: a GIF named after its key in a folder of its own
    // under the images folder, so that no name can reach another file.
    // Empty for a method not stored yet.
    qelString picturePath() const;
    static qelString pictureFolder();

    qelString Code, Name, PaymentType;
};

// The card payment gateway of this location and its merchant account. The
// two credentials are stored under the program's cipher and are plain in
// the record.
class PaymentGateway : public qelRecord<PaymentGateway> {
public:
    PaymentGateway() { clear(); }
    static const qelRecordTable<PaymentGateway>& table();
    bool validate(qelString& message) { return require(Code, u"Payment gateway code is not set", message); }
    // The row of this location. False when there is none: the record is
    // then cleared, which is "no gateway", never an earlier location's.
    bool load() { return loadSingleRow(false); }

    qelString Code, AccessTokenId, AccessPassword;
    int IsDefault = 0, IsTestAccount = 0;
};
