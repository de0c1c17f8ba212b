#pragma once
// What the commission and the tax payment lists share: their record's
// values to and from the form, its add function and its edit.

#include "app/payments/App_CommissionsPaymentFormDialog.h"
#include "app/payments/MoneyListPanel.h"
#include "records/PayrollRecord.h"
#include "records/TaxPayment.h"

inline void toForm(const CommissionsPayment&, App_CommissionsPaymentFormDialog&) {}
inline void toForm(const TaxPayment& r, App_TaxPaymentFormDialog& f) { f.resultTaxType = r.TaxType_1_2_or3; }
inline void fromForm(const App_CommissionsPaymentFormDialog&, CommissionsPayment&) {}
inline void fromForm(const App_TaxPaymentFormDialog& f, TaxPayment& r) { r.TaxType_1_2_or3 = f.resultTaxType; }

template <class Record, class Form>
void recordToForm(const Record& r, Form& f) {
    f.resultDate = r.PaymentDate;
    f.resultAmount = r.PaymentAmount;
    f.resultEmployee = r.PaidByEmployeeID;
    f.resultReference = r.ReferenceNumber;
    f.resultNote = r.Note;
    toForm(r, f);
}

template <class Record, class Form>
void formToRecord(const Form& f, Record& r) {
    r.PaymentDate = f.resultDate;
    r.PaymentAmount = f.resultAmount;
    r.PaidByEmployeeID = f.resultEmployee;
    r.ReferenceNumber = f.resultReference;
    r.Note = f.resultNote;
    fromForm(f, r);
}

template <class Record, class Form>
bool addEmployeePayment(qelComponent* parent, qelString& paymentDate, qelString& error) {
    error = qelString();
    Form form;
    Record record;
    const bool saved = runEntryForm(parent, form, u"Error adding entry to the database: ", [&](Form& f, qelString& message) {
        record.clear();
        formToRecord(f, record);
        return record.save(message);
    });
    if (saved) paymentDate = record.PaymentDate;
    return saved;
}

template <class Record, class Form>
bool editEmployeePayment(qelComponent* parent, const qelString& key, const char16_t* updatePrefix, bool& found) {
    Record record;
    found = record.loadByUid(key);
    if (!found) return false;
    Form form;
    recordToForm(record, form);
    return runEntryForm(parent, form, updatePrefix, [&](Form& f, qelString& message) {
        formToRecord(f, record);
        return record.save(message);
    });
}

// The list of the commission or the tax payments: the frame's date bar, the
// menu on the right and the payments, newest first.
class EmployeePaymentsPanel : public MoneyListPanel {
public:
    EmployeePaymentsPanel(const Config& config, bool withTaxType);

protected:
    void addColumns() override;
    void layOutPanel() override;

private:
    bool withTaxType;
};
