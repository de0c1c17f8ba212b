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
