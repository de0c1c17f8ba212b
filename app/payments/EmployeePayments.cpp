#include "app/payments/EmployeePayments.h"

#include "app/payments/MoneyRecords.h"
#include "ui/core/qelDrawable.h"

EmployeePaymentsPanel::EmployeePaymentsPanel(const Config& config, bool tax) : MoneyListPanel(config), withTaxType(tax) {}

void EmployeePaymentsPanel::addColumns() {
    addMoneyColumn(grid, u"PaymentDate", u"Payment Date", 15, qelAlignCenter, qelGridDate);
    addMoneyColumn(grid, u"PaymentAmount", u"Amount", 15, qelAlignLeft, qelGridText);
    if (withTaxType) addMoneyColumn(grid, u"TaxType_1_2_or3", u"Tax Type", 15, qelAlignLeft, qelGridText);
    addMoneyColumn(grid, u"PaidByEmployeeID", u"Paid By", 25, qelAlignLeft, qelGridLookup);
    grid.fillLookupColumn(u"PaidByEmployeeID", u"Employee", u"qeluid", u"FirstName+LastName");
    addMoneyColumn(grid, u"ReferenceNumber", u"Reference No.", 15, qelAlignLeft, qelGridText);
    addMoneyColumn(grid, u"Note", u"Note", 30, qelAlignLeft, qelGridText);
}

void EmployeePaymentsPanel::layOutPanel() {
    layOutWithMenu();
}
