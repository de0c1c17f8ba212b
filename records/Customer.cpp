/*
 * Stores customers, completing their names and cutting card data down on the way to the table.
 * save first runs applyNameRules, then the required-name and duplicate checks, and only then
 * strips the card fields and writes. The balance takes a separate path: addToBalance changes it in
 * the database, apart from save. Card numbers pass through lastFourDigits both when saved and when
 * shown.
 */
#include "records/Customer.h"

const qelRecordTable<Customer>& Customer::table() {
    using C = Customer;
    // Balance is InsertOnly, so saving an existing customer leaves the stored amount alone. A copy
    // loaded at 50.00 and saved after addToBalance has added 20.00 therefore does not put 50.00
    // back over the 70.00.
    static const qelRecordTable<C> t = qelRecordTable<C>(u"Customer")
                                           .text(u"Name", &C::Name, 80)
                                           .text(u"FirstName", &C::FirstName, 40)
                                           .text(u"LastName", &C::LastName, 40)
                                           .text(u"MiddleName", &C::MiddleName, 30)
                                           .text(u"DateOfBirth", &C::DateOfBirth, 10)
                                           .text(u"AnniversaryDate", &C::AnniversaryDate, 10)
                                           .text(u"AddressLine1", &C::AddressLine1, 70)
                                           .text(u"AddressLine2", &C::AddressLine2, 70)
                                           .text(u"ShipToAddressLine1", &C::ShipToAddressLine1, 70)
                                           .text(u"ShipToAddressLine2", &C::ShipToAddressLine2, 70)
                                           .text(u"Telephone", &C::Telephone, 20)
                                           .text(u"MobilePhone", &C::MobilePhone, 20)
                                           .text(u"SMSNumber", &C::SMSNumber, 20)
                                           .text(u"SMSCarrierID", &C::SMSCarrierID, 40)
                                           .text(u"Email", &C::Email, 60)
                                           .text(u"Website", &C::Website, 100)
                                           .text(u"PaymentTerm", &C::PaymentTerm, 10)
                                           .amount(u"Balance", &C::Balance, 0.0, qelColumnSpec::InsertOnly)
                                           .amount(u"CreditLimit", &C::CreditLimit)
                                           .text(u"CreditCardNumber", &C::CreditCardNumber, 30)
                                           .text(u"CreditCardType", &C::CreditCardType, 20)
                                           .text(u"CreditCardExpiration", &C::CreditCardExpiration, 10)
                                           .text(u"CreditCardOwnerName", &C::CreditCardOwnerName, 40)
                                           .text(u"Note", &C::Note, 1024)
                                           .flag(u"IncludeInMarketing", &C::IncludeInMarketing)
                                           .flag(u"ChargeWholesalePrices", &C::ChargeWholesalePrices)
                                           .text(u"MarketingMethod", &C::MarketingMethod, 20)
                                           .text(u"EstablishedDate", &C::EstablishedDate, 10)
                                           .text(u"LastActivityDate", &C::LastActivityDate, 10)
                                           .text(u"Picture", &C::Picture, 40)
                                           .text(u"DriverLicenseNumber", &C::DriverLicenseNumber, 40)
                                           .text(u"DriverLicenseState", &C::DriverLicenseState, 30)
                                           .text(u"Gender", &C::Gender, 20)
                                           .text(u"RingSize", &C::RingSize, 20)
                                           .text(u"CustomerAcquireType", &C::CustomerAcquireType, 20)
                                           .text(u"SpokenLanguage", &C::SpokenLanguage, 40)
                                           .text(u"SalesPersonID", &C::SalesPersonID, 40)
                                           .text(u"LastSalesPersonID", &C::LastSalesPersonID, 40)
                                           .text(u"Active", &C::Active, 1)
                                           .index(u"Name")
                                           .index(u"FirstName")
                                           .index(u"LastName")
                                           .index(u"DateOfBirth")
                                           .index(u"Telephone")
                                           .index(u"Email");
    return t;
}

// Fills whichever of the full name and its two parts is missing from the other. Parts that are
// already set are not overwritten, and a Name that was typed in is kept, apart from the trimming.
bool Customer::applyNameRules(qelString& message) {
    Name.trim();
    if (Name.length() == 0) {
        // Empty parts are not refused here; save checks both of them right after this method.
        Name = FirstName + u" " + LastName;
        return true;
    }
    if (FirstName.length() > 0 && LastName.length() > 0) return true;
    std::vector<qelString> words;
    Name.tokenize(words, qelString(u" "));
    if (words.empty()) {
        message = u"Name and/or First and Last Name must be populated";
        return false;
    }
    // The words go by position: with both parts empty, "Anna Maria Lopez" gives the first name
    // "Anna" and the last name "Maria Lopez". A single word fills the first name at most, so
    // without a last name save refuses the customer.
    if (FirstName.length() == 0) FirstName = words[0];
    if (LastName.length() == 0 && words.size() > 1) {
        qelString rest = words[1];
        for (size_t i = 2; i < words.size(); ++i) rest = rest + u" " + words[i];
        LastName = rest;
    }
    return true;
}

bool Customer::save(qelString& message) {
    // The names must be completed before these checks, and before the duplicate search below,
    // which compares the first and last name rather than Name.
    if (!applyNameRules(message) || !require(FirstName, u"First name is not set", message) ||
        !require(LastName, u"Last name is not set", message))
        return false;
    // Only a customer without a qeluid, one not stored yet, is searched for duplicates, and
    // callers can switch that off with checkForDuplicates. The address line is part of the
    // comparison, so namesakes at different addresses can both be entered.
    if (qeluid.length() < 1 && checkForDuplicates &&
        !refuseDuplicate({u"FirstName", u"LastName", u"AddressLine1"}, {FirstName, LastName, AddressLine1}, message))
        return false;
    // No full card number, expiry or holder name is kept.
    CreditCardNumber = lastFourDigits(CreditCardNumber);
    // These fields are emptied in the record itself, so after this point the caller's object no
    // longer holds them, even if the write fails. A save refused by the checks above leaves them
    // as typed.
    CreditCardExpiration = qelString();
    CreditCardOwnerName = qelString();
    return write(message);
}

bool Customer::loadByName(const qelString& name, int64_t& count) {
    // The count and the record are reset before the lookup, so a false return leaves 0 and a
    // cleared customer instead of the previous one.
    count = 0;
    qelString trimmed = name;
    trimmed.trim();
    clear();
    int handle = 0;
    if (!qelRecordStore::openFirst(tableName(), {{u"Name", u"=", trimmed}}, handle)) return false;
    loadFromCursor(handle);
    // The count is taken from the open handle, so it has to be read before the close.
    count = qelRecordStore::count(handle);
    qelRecordStore::close(handle);
    return true;
}

bool Customer::addToBalance(const qelString& customerId, double amount, qelString& message) {
    return adjust(customerId, u"Balance", amount, message);
}

qelString Customer::lastFourDigits(const qelString& cardNumber) {
    // Only the characters 0 to 9 are collected, so spaces, dashes and stars do not count: "12-34
    // 56" gives "3456" and "12-3" gives "". A number already cut to four digits comes back
    // unchanged, which lets save run repeatedly on the same customer.
    qelString digits;
    for (int i = 0; i < cardNumber.length(); ++i)
        if (cardNumber.charAt(i) >= u'0' && cardNumber.charAt(i) <= u'9') digits.appendChar(cardNumber.charAt(i));
    return digits.length() >= 4 ? digits.right(4) : qelString();
}

qelString Customer::maskedCardNumber() const {
    // The number is cut again here because a record not yet saved may still hold all its digits.
    // The twelve stars are fixed and do not tell the length of the card number.
    qelString last = lastFourDigits(CreditCardNumber);
    return last.length() > 0 ? qelString(u"************") + last : qelString();
}
