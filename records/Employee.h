#pragma once
// One person who works for the business, with the login user name. The
// password is never held after a load: Password is the new password a save
// sets (empty keeps the stored one), kept as a hash that only
// verifyPassword reads.

#include "records/qelPasswordHash.h"
#include "records/qelRecord.h"

class Employee : public qelRecord<Employee> {
public:
    Employee() { clear(); }
    static const qelRecordTable<Employee>& table();

    bool clear();
    bool save(qelString& message);
    bool loadByUserName(const qelString& name);
    void afterLoad();
    void extraValues(std::vector<FieldValue>& values, bool inserting);

    // Whether the pair is an active employee's of the current location, the
    // password taken in any letter case. A stored password of the old
    // reversible kind is replaced by its hash at this successful check.
    // employee (when given) receives the record on success. A user name
    // that matches nobody costs as much as a wrong password.
    static bool verifyPassword(const qelString& userName, const qelString& typed, Employee* employee = nullptr);
    // The cost most stored password hashes were made at (the setting's when
    // none is stored): an unknown user's check costs what a known user's
    // does, also while hashes of an earlier cost setting remain.
    static qelPasswordHash::Cost typicalHashCost();
    // Whether another employee of the location (not the one with
    // ownKey) has the user name in any letter case; false when the look-up
    // failed, with the database's reason.
    static bool findUserName(const qelString& userName, const qelString& ownKey, bool& taken, qelString& message);
    // The user name of the built-in administrator, which no employee may take.
    static const char16_t* const administratorName;

    int checkForDuplicates = 1;
    // A new employee saved without a password gets no usable login (rather
    // than the default employee password) until a password is set.
    int withoutLogin = 0;
    qelString FirstName, LastName, MiddleName, DateOfBirth, AddressLine1, AddressLine2, Telephone, MobilePhone,
        Email, Website, HireDate, TerminationDate, AnniversaryDate, Gender, ManagerID, DepartmentID, LocationNumber,
        UserName, Password;
    int IsAdministrator = 0;
    qelString TaxID, TitleID;
    double CommissionRate = 0, Salary = 0;
    qelString SalaryBasis, Picture;
    int IsServiceStaff = 0;
    qelColor BackgroundColor, ForegroundColor;
    qelString Active;

private:
    bool checkUserName(qelString& message);
    bool hashPassword(qelString& message);
    qelString newHash;
};
