/*
 * Holds the volumes, costs and taxes of one purchased fuel type as plain values, and computes none
 * of them.
 */
#pragma once
// One fuel type's line of a fuel purchase invoice.

#include "records/qelRecord.h"

class FuelPurchase : public qelRecord<FuelPurchase> {
public:
    // The double members have no initializers, so clear() has to run here.
    FuelPurchase() { clear(); }
    static const qelRecordTable<FuelPurchase>& table();


    qelString SupplierID;
    qelString InvoiceNo;
    qelString InvoiceDate;
    qelString FuelTypeID;
    double GrossVolume;
    double Volume;
    double CostPerGallon;
    double FederalExciseTax;
    double StateExciseTax;
    double OtherStateTax;
    double SalesTax;
    double TaxAmount;
    double TotalCostPerGallon;
};
