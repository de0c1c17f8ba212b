#include "app/payments/App_CommissionsPaymentsPanel.h"

#include "app/payments/MoneyRecords.h"

namespace {

const MoneyListPanel::Messages entryMessages = {
    u"Please select the entry you wish to modify", u"Please select the entry you wish to delete",
    u"Are you sure you want to delete the selected entry?",
    u"Error retrieving the selected entry record from the database", u"Error updating the entry: ",
    u"Error adding entry to the database: "};

const MoneyListPanel::Config commissionsList = {u"C O M M I S S I O N   P A Y M E N T S",
                                                u"CommissionsPayment",
                                                u"PaymentDate",
                                                u"PaidByEmployeeID",
                                                0,
                                                false,
                                                false,
                                                {u"Add Entry", u"Edit Entry", u"Delete Entry"},
                                                entryMessages,
                                                &EmployeePermissions::EditPayments};

const MoneyListPanel::Config taxList = {u"T A X   P A Y M E N T S",
                                        u"TaxPayment",
                                        u"PaymentDate",
                                        u"PaidByEmployeeID",
                                        0,
                                        false,
                                        false,
                                        {u"Add Entry", u"Edit Entry", u"Delete Entry"},
                                        entryMessages,
                                        &EmployeePermissions::EditPayments};

}  // namespace

App_CommissionsPaymentsPanel::App_CommissionsPaymentsPanel(const qelString& date, const qelString& employee)
    : EmployeePaymentsPanel(commissionsList, false) {
    build();
    setInitialFilter(date, employee);
}

bool App_CommissionsPaymentsPanel::editEntry(const qelString& key, bool& found) {
    return editEmployeePayment<CommissionsPayment, App_CommissionsPaymentFormDialog>(this, key,
                                                                                   config.messages.updatePrefix, found);
}

bool App_CommissionsPaymentsPanel::removeEntry(const qelString& key, qelString& error) {
    return removeMoneyRecord<CommissionsPayment>(key, error);
}

App_TaxPaymentsPanel::App_TaxPaymentsPanel(const qelString& date, const qelString& employee)
    : EmployeePaymentsPanel(taxList, true) {
    build();
    setInitialFilter(date, employee);
}

bool App_TaxPaymentsPanel::editEntry(const qelString& key, bool& found) {
    return editEmployeePayment<TaxPayment, App_TaxPaymentFormDialog>(this, key, config.messages.updatePrefix, found);
}

bool App_TaxPaymentsPanel::removeEntry(const qelString& key, qelString& error) {
    return removeMoneyRecord<TaxPayment>(key, error);
}
