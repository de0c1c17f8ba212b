#pragma once
// A mobile carrier's e-mail-to-text gateway; and how the restaurant works.

#include "records/qelRecord.h"

class SMSCarrier : public qelRecord<SMSCarrier> {
public:
    SMSCarrier() { clear(); }
    static const qelRecordTable<SMSCarrier>& table();
    bool validate(qelString& message);
    // Marks the carrier inactive.
    static bool remove(const qelString& key) { return removeRow(key, true); }

    // The gateway address of a number: the prefix, the number's digits,
    // "@" and the domain. Empty when the number has no digit or the
    // carrier's prefix or domain could add anything to the address.
    qelString textMessageAddress(const qelString& smsNumber) const;
    // A host name: dot-separated labels of letters, digits and inner hyphens.
    static bool isHostName(const qelString& domain);

    qelString CarrierName, Prefix, EmailDomain;
};

class RestaurantType : public qelRecord<RestaurantType> {
public:
    // Holds the stored setting, storing the default when there is none.
    RestaurantType() { load(); }
    static const qelRecordTable<RestaurantType>& table();

    bool clear();
    bool load() { return loadSingleRow(true); }
    void afterLoad();

    void setDeliveryOnly() { set(1, 0, 0); }
    void setDinerOnly() { set(0, 1, 0); }
    void setDinerAndDelivery() { set(0, 0, 1); }
    int isDeliveryOnly() const { return DeliveryOnly; }
    int isDinerOnly() const { return DinerOnly; }

    int DeliveryOnly = 0, DinerOnly = 0, DinerAndDelivery = 1;

private:
    void set(int delivery, int diner, int both);
};
