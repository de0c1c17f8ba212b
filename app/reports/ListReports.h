#pragma once
// The reports that list or sum the rows of one table of the location over
// a period: paid-outs and expenses, airtime payments and repairs of the
// cellphone store, and the gas station's fuel sales and purchases, price
// adjustments, collected taxes and tenders. An empty date or id adds no
// condition.

#include "foundation/qelString.h"

class qelReportViewer;

void buildExpensesReport(qelReportViewer& report, const qelString& from, const qelString& to,
                         const qelString& paidToId);
void buildAirtimePaymentsReport(qelReportViewer& report, const qelString& from, const qelString& to,
                                const qelString& customerId);
void buildRepairsReport(qelReportViewer& report, const qelString& from, const qelString& to,
                        const qelString& customerId);
void buildFuelSalesReport(qelReportViewer& report, const qelString& from, const qelString& to);
void buildFuelPurchasesReport(qelReportViewer& report, const qelString& from, const qelString& to,
                              const qelString& supplierId);
void buildPriceAdjustmentsReport(qelReportViewer& report, const qelString& from, const qelString& to);
void buildCollectedTaxReport(qelReportViewer& report, const qelString& from, const qelString& to);
void buildTenderInformationReport(qelReportViewer& report, const qelString& from, const qelString& to);
