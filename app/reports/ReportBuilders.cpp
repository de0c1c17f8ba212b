#include "app/reports/ReportBuilders.h"

#include "app/reports/CustomerBalance.h"
#include "app/reports/ReportFrame.h"
#include "app/reports/ReportQueries.h"
#include "print/qelReportViewer.h"

using namespace ReportFrame;

namespace {

constexpr int left = 0;
constexpr int right = 2;
constexpr int centre = 4;

}  // namespace

void buildCustomerSummaryReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    layOut(report, {u"CUSTOMER SUMMARY REPORT"}, true, from, to,
           {{u"Customer ID", 2, left, u"CustomerID", text, Style::Plain},
            {u"Customer Name", 2, left, u"CustomerName", text, Style::Plain},
            {u"Sales", 1, right, u"Sales", amount, Style::Plain},
            {u"Returns", 1, right, u"Returns", amount, Style::Plain},
            {u"Payments", 1, right, u"Payments", amount, Style::Plain},
            {u"Refunds", 1, right, u"Refunds", amount, Style::Plain},
            {u"Balance", 1, right, u"Balance", amount, Style::Emphasised}},
           buildCustomerBalanceQuery(qelString(), from, to));
}

void buildTaxSummaryReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    layOut(report, {u"TAX SUMMARY REPORT"}, true, from, to,
           {{u"Tax 1 Amount", 2, centre, u"Tax1Amount", amount, Style::Plain},
            {u"Tax 2 Amount", 2, centre, u"Tax2Amount", amount, Style::Plain},
            {u"Tax 3 Amount", 2, centre, u"Tax3Amount", amount, Style::Plain}},
           buildTaxSummaryQuery(from, to));
}

void buildTaxDetailsReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    layOut(report, {u"TAX DETAILS REPORT"}, true, from, to,
           {{u"Date", 2, centre, u"TaxDate", date, Style::Plain},
            {u"Tax 1 Amount", 2, centre, u"Tax1Amount", amount, Style::Summed},
            {u"Tax 2 Amount", 2, centre, u"Tax2Amount", amount, Style::Summed},
            {u"Tax 3 Amount", 2, centre, u"Tax3Amount", amount, Style::Summed}},
           buildTaxDetailsQuery(from, to));
}

void buildDetailedSalesReport(qelReportViewer& report, const qelString& from, const qelString& to,
                              const qelString& karatId, const qelString& categoryId) {
    layOut(report, {u"DETAILED SALES REPORT"}, true, from, to,
           {{u"Product", 2, left, u"ProductName", text, Style::Plain},
            {u"Sku", 1, left, u"Sku", text, Style::Plain},
            {u"Weight", 1, left, u"Weight", text, Style::Plain},
            {u"Sales", 1, right, u"salesamount", amount, Style::Summed},
            {u"Qty", 1, right, u"salesquantity", text, Style::Plain},
            {u"Returns", 1, right, u"returnsamount", amount, Style::Summed},
            {u"Qty", 1, right, u"returnsquantity", text, Style::Plain},
            {u"Cost", 1, right, u"cost", amount, Style::Summed},
            {u"Profit", 1, right, u"profit", amount, Style::Summed}},
           buildDetailedSalesQuery(from, to, karatId, categoryId));
}

void buildPayrollReport(qelReportViewer& report, const qelString& from, const qelString& to,
                        const qelString& employeeId) {
    layOut(report, {u"PAYROLL REPORT", 14}, true, from, to,
           {{u"Employee ID", 2, left, u"EmployeeID", text, Style::Plain},
            {u"First Name", 2, left, u"FirstName", text, Style::Plain},
            {u"Last Name", 2, left, u"LastName", text, Style::Plain},
            {u"Gross Pay", 1, right, u"PayrollGrossPay", amount, Style::Emphasised},
            {u"Deductions", 1, right, u"PayrollDeductionsAmount", amount, Style::Emphasised},
            {u"Net Pay", 1, right, u"PayrollNetPay", amount, Style::Emphasised}},
           buildPayrollSummaryQuery(from, to, employeeId));
}

void buildReceivedPaymentsReport(qelReportViewer& report, const qelString& from, const qelString& to,
                                 const qelString& customerId) {
    layOut(report, {u"RECEIVED PAYMENTS REPORT"}, true, from, to,
           {{u"Date", 1, centre, u"PaymentDate", date, Style::Plain},
            {u"Customer", 3, left, u"CustomerName", text, Style::Plain},
            {u"Order", 3, left, u"OrderNumber", text, Style::Plain},
            {u"Method", 2, left, u"PaymentMethodName", text, Style::Plain},
            {u"LayawayItemID", 3, left, u"LayawayItemID", text, Style::Plain},
            {u"Amount", 1, right, u"PaymentAmount", amount, Style::Summed}},
           buildReceivedPaymentsQuery(from, to, customerId));
    report.setDefaultValue(u"CustomerName", u"Walk-in Customer");
}
