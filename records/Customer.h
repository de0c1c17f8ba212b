#pragma once
// One customer, a person or a company. The balance is a running total: it
// is written when the customer is inserted and afterwards moves only by
// addToBalance inside the database. A card on file keeps its last four
// digits only.

#include "records/qelRecord.h"

class Customer : public qelRecord<Customer> {
public:
    Customer() { clear(); }
    static const qelRecordTable<Customer>& table();

    bool save(qelString& message);
    // The first customer of the trimmed name; count gets how many share it.
    bool loadByName(const qelString& name, int64_t& count);

    // Moves the balance of the customer with the key by amount, inside the
    // caller's transaction when one is open.
    static bool addToBalance(const qelString& customerId, double amount, qelString& message);
    // The card on file as shown: its last four digits after stars.
    qelString maskedCardNumber() const;
    // The last four digits of a card number, or "" when it has fewer.
    static qelString lastFourDigits(const qelString& cardNumber);

    int checkForDuplicates = 1;
    qelString Name, FirstName, LastName, MiddleName, DateOfBirth, AnniversaryDate, AddressLine1, AddressLine2,
        ShipToAddressLine1, ShipToAddressLine2, Telephone, MobilePhone, SMSNumber, SMSCarrierID, Email, Website,
        PaymentTerm;
    double CreditLimit = 0;
    qelString CreditCardNumber, CreditCardType, CreditCardExpiration, CreditCardOwnerName;
    double Balance = 0;
    int IncludeInMarketing = 0, ChargeWholesalePrices = 0;
    qelString MarketingMethod, Note, EstablishedDate, LastActivityDate, Picture, DriverLicenseNumber,
        DriverLicenseState, Gender, RingSize, CustomerAcquireType, SpokenLanguage, SalesPersonID, LastSalesPersonID,
        Active;

private:
    bool applyNameRules(qelString& message);
};
