#pragma once
// A dated note an employee writes about a customer; and a supplier.

#include "records/qelRecord.h"

class CustomerNote : public qelRecord<CustomerNote> {
public:
    CustomerNote() { clear(); }
    static const qelRecordTable<CustomerNote>& table();
    // A new note is signed with the logged-in user.
    bool clear();
    bool validate(qelString& message);
    // Deletes the note, when it belongs to the current location.
    static bool remove(const qelString& key);

    qelString CustomerID, EmployeeID, Note;
};

class Supplier : public qelRecord<Supplier> {
public:
    Supplier() { clear(); }
    static const qelRecordTable<Supplier>& table();
    bool validate(qelString& message);
    bool loadByName(const qelString& name) { return loadWhere({{u"Name", u"=", name}}); }

    int checkForDuplicates = 1;
    qelString Name, ContactName, ContactTelephone, ContactEmail, AddressLine1, AddressLine2, Website, AccountNumber,
        PaymentTerm;
};
