#pragma once
// The business reports laid out on the report component: each takes the
// component first and the period and filters it is run for, lays out its
// title, period, headings and columns and gives it the statement; the
// component runs it when the report is previewed.

#include "foundation/qelString.h"

class qelReportViewer;

void buildCustomerSummaryReport(qelReportViewer& report, const qelString& from, const qelString& to);
void buildTaxSummaryReport(qelReportViewer& report, const qelString& from, const qelString& to);
void buildTaxDetailsReport(qelReportViewer& report, const qelString& from, const qelString& to);
void buildDetailedSalesReport(qelReportViewer& report, const qelString& from, const qelString& to,
                              const qelString& karatId, const qelString& categoryId);
void buildPayrollReport(qelReportViewer& report, const qelString& from, const qelString& to,
                        const qelString& employeeId);
void buildReceivedPaymentsReport(qelReportViewer& report, const qelString& from, const qelString& to,
                                 const qelString& customerId);
void buildProductPopularityReport(qelReportViewer& report, const qelString& from, const qelString& to,
                                  const qelString& karatId, const qelString& categoryId);
void buildCustomerRankingReport(qelReportViewer& report, const qelString& from, const qelString& to);
void buildProfitReport(qelReportViewer& report, const qelString& from, const qelString& to, const qelString& karatId,
                       const qelString& categoryId);
// The karat and category do not narrow the period's money.
void buildRevenueReport(qelReportViewer& report, const qelString& from, const qelString& to);

// The reports without a period line: every customer's balance, the tips of
// the period, the sale lines still to ship, the costing of products and the
// parts rented out now.
void buildBillingSummaryReport(qelReportViewer& report);
void buildGratuityReport(qelReportViewer& report, const qelString& from, const qelString& to);
void buildUnshippedOrdersReport(qelReportViewer& report);
void buildProductCostingReport(qelReportViewer& report, const qelString& karatId, const qelString& categoryId);
void buildRentedOutProductsReport(qelReportViewer& report);

// The stock of every counted product of the location, optionally of one
// category; the value report lists those with stock, at their price. The
// karat does not narrow them. The jewelry store gets its own count of
// pieces (JewelryInventory.h) from both.
void buildInventoryCountReport(qelReportViewer& report, const qelString& karatId, const qelString& categoryId);
void buildInventoryValueReport(qelReportViewer& report, const qelString& karatId, const qelString& categoryId);

// The fulfilments of one customer (every customer for an empty id) of the
// location in the period.
void buildFulfillmentByCustomerReport(qelReportViewer& report, const qelString& from, const qelString& to,
                                      const qelString& customerId);
// The returned rentals of the location, of one customer or begun in the
// period, oldest first.
void buildRentalHistoryReport(qelReportViewer& report, const qelString& customerId, const qelString& from,
                              const qelString& to);

// Commission earned and paid per employee (summary not 0), or the
// commissioned lines of one employee under the employee's key and name.
void buildCommissionsReport(qelReportViewer& report, int summary, const qelString& from, const qelString& to);
void buildCommissionsDetailReport(qelReportViewer& report, int summary, const qelString& from, const qelString& to,
                                  const qelString& employeeId);
