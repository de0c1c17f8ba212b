#include "records/FuelPurchase.h"

const qelRecordTable<FuelPurchase>& FuelPurchase::table() {
    static const qelRecordTable<FuelPurchase> t = qelRecordTable<FuelPurchase>(u"FuelPurchase")
        .text(u"SupplierID", &FuelPurchase::SupplierID, 40)
        .text(u"InvoiceNo", &FuelPurchase::InvoiceNo, 20)
        .text(u"InvoiceDate", &FuelPurchase::InvoiceDate, 10)
        .text(u"FuelTypeID", &FuelPurchase::FuelTypeID, 40)
        .amount(u"GrossVolume", &FuelPurchase::GrossVolume)
        .amount(u"Volume", &FuelPurchase::Volume)
        .amount(u"CostPerGallon", &FuelPurchase::CostPerGallon)
        .amount(u"FederalExciseTax", &FuelPurchase::FederalExciseTax)
        .amount(u"StateExciseTax", &FuelPurchase::StateExciseTax)
        .amount(u"OtherStateTax", &FuelPurchase::OtherStateTax)
        .amount(u"SalesTax", &FuelPurchase::SalesTax)
        .amount(u"TaxAmount", &FuelPurchase::TaxAmount)
        .amount(u"TotalCostPerGallon", &FuelPurchase::TotalCostPerGallon)
        .index(u"SupplierID")
        .index(u"InvoiceNo")
        .index(u"InvoiceDate")
        .index(u"FuelTypeID");
    return t;
}
