#pragma once
// One pay given to an employee, with up to nine named deductions; and the
// cash tips and commission payments of employees.

#include "records/qelRecord.h"

struct PayrollDeduction {
    qelString name;
    double amount = 0;
};

class PayrollRecord : public qelRecord<PayrollRecord> {
public:
    static const int deductionCount = 9;
    PayrollRecord() { clear(); }
    static const qelRecordTable<PayrollRecord>& table();
    bool validate(qelString& message) { return require(EmployeeID, u"EmployeeID is not set", message); }
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString EmployeeID, PaymentDate, ReferenceNumber;
    double GrossPay = 0;
    qelString Deduction1Name, Deduction2Name, Deduction3Name, Deduction4Name, Deduction5Name, Deduction6Name,
        Deduction7Name, Deduction8Name, Deduction9Name;
    double Deduction1Amount = 0, Deduction2Amount = 0, Deduction3Amount = 0, Deduction4Amount = 0,
           Deduction5Amount = 0, Deduction6Amount = 0, Deduction7Amount = 0, Deduction8Amount = 0,
           Deduction9Amount = 0;
    double NetPay = 0;

    // Deduction 1 to 9 as a pair.
    PayrollDeduction deduction(int number) const;
    void setDeduction(int number, const PayrollDeduction& value);
};

class CashTip : public qelRecord<CashTip> {
public:
    CashTip() { clear(); }
    static const qelRecordTable<CashTip>& table();
    bool validate(qelString& message);
    // The reporter is who is logged in when the tip is first saved.
    bool save(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString ReportedDate, ReportedByID, TippedEmployeeID;
    double Amount = 0;
};

class CommissionsPayment : public qelRecord<CommissionsPayment> {
public:
    CommissionsPayment() { clear(); }
    static const qelRecordTable<CommissionsPayment>& table();
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString PaymentDate;
    double PaymentAmount = 0;
    qelString PaidByEmployeeID, ReferenceNumber, Note;
};
