/*
 * Stores notes about customers and the supplier list. A note is signed as soon as it is cleared or
 * constructed, must have a customer and a text to pass validate, and is deleted by a statement of
 * its own that is tied to the current location. Suppliers need a name and are compared with the
 * stored ones when they are new.
 */
#include "records/CustomerNote.h"

#include "db/IDatabase.h"
#include "foundation/qelApplication.h"

const qelRecordTable<CustomerNote>& CustomerNote::table() {
    using N = CustomerNote;
    static const qelRecordTable<N> t = qelRecordTable<N>(u"CustomerNote")
                                           .text(u"EmployeeID", &N::EmployeeID, 40)
                                           .text(u"CustomerID", &N::CustomerID, 40)
                                           .text(u"Note", &N::Note, 255)
                                           .index(u"CustomerID");
    return t;
}

bool CustomerNote::clear() {
    // The base clear has to come first: it resets the record's fields and would wipe the signature
    // set after it.
    qelRecord::clear();
    EmployeeID = getApplication().getUserId();
    return true;
}

bool CustomerNote::validate(qelString& message) {
    // Trimming comes before each check, so an ID or a note made of blanks is refused as empty.
    CustomerID.trim();
    if (!require(CustomerID, u"CustomerID cannot be null", message)) return false;
    Note.trim();
    return require(Note, u"Note cannot be null", message);
}

bool CustomerNote::remove(const qelString& key) {
    IDatabase* db = qelRecordStore::database();
    // Without a database there is no location to compare with, so the call fails before db is
    // used.
    if (key.length() < 1 || !db) return false;
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(name); };
    qelString message;
    // The key and the location are bound as parameters in the order of the two question marks. The
    // location condition keeps a key from another location from deleting that location's note.
    return qelRecordStore::execute(qelString(u"DELETE FROM ") + q(u"CustomerNote") + u" WHERE " + q(u"qeluid") +
                                       u" = ? AND " + q(u"locationid") + u" = ?",
                                   {qelSqlValue(key), qelSqlValue(db->GetLocationId())}, message);
}

const qelRecordTable<Supplier>& Supplier::table() {
    using S = Supplier;
    static const qelRecordTable<S> t = qelRecordTable<S>(u"Supplier")
                                           .text(u"Name", &S::Name, 40)
                                           .text(u"ContactName", &S::ContactName, 40)
                                           .text(u"ContactTelephone", &S::ContactTelephone, 20)
                                           .text(u"ContactEmail", &S::ContactEmail, 60)
                                           .text(u"AddressLine1", &S::AddressLine1, 70)
                                           .text(u"AddressLine2", &S::AddressLine2, 70)
                                           .text(u"Website", &S::Website, 100)
                                           .text(u"AccountNumber", &S::AccountNumber, 40)
                                           .text(u"PaymentTerm", &S::PaymentTerm, 10)
                                           .index(u"Name")
                                           .index(u"AccountNumber");
    return t;
}

bool Supplier::validate(qelString& message) {
    if (!require(Name, u"Supplier name is not set", message)) return false;
    // A supplier that already has a qeluid passes with its name alone; the duplicate search is for
    // new ones, while checkForDuplicates is on.
    if (qeluid.length() > 0 || !checkForDuplicates) return true;
    // The address line is compared along with the name, so two branches of one supplier can be
    // entered separately.
    return refuseDuplicate({u"Name", u"AddressLine1"}, {Name, AddressLine1}, message);
}
