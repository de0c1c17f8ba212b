/*
 * Declares how a purchase line is stored, with indexes on supplier, invoice number, invoice date
 * and fuel type.
 */
#include "records/FuelPurchase.h"

const qelRecordTable<FuelPurchase>& FuelPurchase::table() {
    // The cost and tax rates ask for six decimals, since a rounding error is multiplied by the
    // whole delivery: a tax of 0.184 cut to 0.18 would be 32.00 short on 8000 gallons.
    static const qelRecordTable<FuelPurchase> t = qelRecordTable<FuelPurchase>(u"FuelPurchase")
        .text(u"SupplierID", &FuelPurchase::SupplierID, 40)
        .text(u"InvoiceNo", &FuelPurchase::InvoiceNo, 20)
        .text(u"InvoiceDate", &FuelPurchase::InvoiceDate, 10)
        .text(u"FuelTypeID", &FuelPurchase::FuelTypeID, 40)
        .amount(u"GrossVolume", &FuelPurchase::GrossVolume)
        .amount(u"Volume", &FuelPurchase::Volume)
        .amount(u"CostPerGallon", &FuelPurchase::CostPerGallon, 0.0, 0, 6)
        .amount(u"FederalExciseTax", &FuelPurchase::FederalExciseTax, 0.0, 0, 6)
        .amount(u"StateExciseTax", &FuelPurchase::StateExciseTax, 0.0, 0, 6)
        .amount(u"OtherStateTax", &FuelPurchase::OtherStateTax, 0.0, 0, 6)
        .amount(u"SalesTax", &FuelPurchase::SalesTax, 0.0, 0, 6)
        .amount(u"TaxAmount", &FuelPurchase::TaxAmount)
        .amount(u"TotalCostPerGallon", &FuelPurchase::TotalCostPerGallon, 0.0, 0, 6)
        .index(u"SupplierID")
        .index(u"InvoiceNo")
        .index(u"InvoiceDate")
        .index(u"FuelTypeID");
    return t;
}
