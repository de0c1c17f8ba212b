#pragma once
// The statements of the business reports that are not about one customer:
// sales by product, the collected taxes, payroll totals, the clock records
// and the payments received. Each runs over the current business location;
// an empty date or id adds no condition. Amounts come rounded to cents, half
// away from zero; quantities keep their decimals.

#include <vector>

#include "db/qelSqlStatement.h"
#include "foundation/qelProperty.h"
#include "foundation/qelString.h"

// Per product (every product; those without activity with zeros): sales
// (amount - discount + tax), salesquantity, returns (the same over return
// lines), returnsquantity, cost (sold less returned units at the cost
// stored on the line) and profit = net sales without tax - cost.
qelSqlStatement buildDetailedSalesQuery(const qelString& from, const qelString& to, const qelString& karatId,
                                        const qelString& categoryId);
// One row: the taxes of sale lines less those of return lines.
qelSqlStatement buildTaxSummaryQuery(const qelString& from, const qelString& to);
// The same per day (TaxDate), every day with sales or returns.
qelSqlStatement buildTaxDetailsQuery(const qelString& from, const qelString& to);
// Per employee with payroll rows paid in the period: gross pay, the nine
// deductions together and net pay.
qelSqlStatement buildPayrollSummaryQuery(const qelString& from, const qelString& to, const qelString& employeeId);
// The clock records of the location's employees that touch the period
// (begin in it, end in it or span it; open ones that began before its end),
// with the employee's names, by employee and clock-in.
qelSqlStatement buildLaborRecordsQuery(const qelString& from, const qelString& to);
// The payments of the location paid in the period, newest first, with the
// customer's name (CustomerName) and the order's number (OrderNumber).
qelSqlStatement buildReceivedPaymentsQuery(const qelString& from, const qelString& to, const qelString& customerId);

// Per product (every product, optionally of one karat and category):
// SoldQuantity, ReturnedQuantity, NetSoldQuantity and NetRevenue (sold less
// returned line amounts, before discount and tax, as the orders stored
// them), most sold first.
qelSqlStatement buildProductPopularityQuery(const qelString& from, const qelString& to, const qelString& karatId,
                                            const qelString& categoryId);
// Per customer: TotalPurchases, TotalReturns and NetPurchases (line amounts
// before discount and tax, as the orders stored them), the best customer
// first.
qelSqlStatement buildCustomerRankingQuery(const qelString& from, const qelString& to);
// Per product within its category (a category without products gives one
// row of zeros): SalesAmount, SalesDiscountAmount, SalesCommissionAmount,
// SalesCost and Profit, returns netted out; amounts and discounts as the
// orders stored them.
qelSqlStatement buildProfitByCategoryQuery(const qelString& from, const qelString& to, const qelString& karatId,
                                           const qelString& categoryId);
// One row of the period's money: GrossSales, GrossReturns, Refunds,
// Expenses, PaymentsReceived and ShouldHave (payments less refunds and
// expenses).
qelSqlStatement buildRevenueQuery(const qelString& from, const qelString& to);
// Per employee: the tips of settled orders paid to the employee and the
// cash tips reported for the employee (Amount).
qelSqlStatement buildGratuityQuery(const qelString& from, const qelString& to);
// The commission earned on settled sale lines by the employee on the line
// (the discounted amount at the line's rate) and what was paid out: per
// employee CommissionAmount, PaidCommissionAmount and Balance (summary), or
// one row per commissioned line with OrderQuantity, UnitPrice,
// CommissionRate and CommissionAmount (detail).
qelSqlStatement buildCommissionsQuery(int summary, const qelString& from, const qelString& to,
                                      const qelString& employeeId);

// The payments of the period per payment method: each element's name the
// method's name, its number the total paid with it. Every business location
// counts; an empty customer or employee id adds no condition; an empty list
// when the statement cannot run.
std::vector<qelProperty> computePaymentTotalsByMethod(const qelString& from, const qelString& to,
                                                      const qelString& customerId, const qelString& employeeId);
