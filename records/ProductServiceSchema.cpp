/*
 * Brings a group of tables up to date on one database. The list of schemas drives the build; after
 * it the record store is pointed at the same database, because the floor plan seeding and the
 * masking of tender card numbers work on rows and need their tables in place. A failing step turns
 * the result false, but the later steps still run.
 */
#include "records/ProductServiceSchema.h"

#include "records/AirtimePayment.h"
#include "records/Appointment.h"
#include "records/AppointmentRequest.h"
#include "records/Category.h"
#include "records/CollectedTax.h"
#include "records/Consignment.h"
#include "records/Department.h"
#include "records/FloorLayoutItem.h"
#include "records/FuelPump.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/FuelStickReading.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/GasStationPollingSettings.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/InventoryAdjustment.h"
#include "records/Karat.h"
#include "records/Modifier.h"
#include "records/Product.h"
#include "records/ProductAddOn.h"
#include "records/ProductComboItem.h"
#include "records/ProductCosting.h"
#include "records/ProductInventory.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"
#include "records/Promotion.h"
#include "records/PurchaseOrderDetail.h"
#include "records/PurchaseOrderHeader.h"
#include "records/RepairOrder.h"
#include "records/Reservation.h"
#include "records/StoredDataUpgrade.h"
#include "records/TenderInfo.h"

namespace {

// Puts the newline in front of a line rather than behind it, so the first line has none before it
// and the last none after.
void addLine(qelString& report, const qelString& line) {
    if (report.length() > 0) report.appendChar(u'\n');
    report.append(line);
}

}  // namespace

// The pointers refer to schemas that the record classes hold; the caller must not delete them. A
// further record class needs an entry here for createProductServiceSchema to build its table.
std::vector<const qelTableSchema*> productServiceTables() {
    return {
        &Category::schema(),         &Department::schema(),          &Karat::schema(),
        &Product::schema(),          &ProductPart::schema(),         &Consignment::schema(),
        &ProductInventory::schema(), &InventoryAdjustment::schema(), &ProductRentalHistory::schema(),
        &ProductComboItem::schema(), &ProductCosting::schema(),      &ProductAddOn::schema(),
        &Modifier::schema(),         &Promotion::schema(),           &PurchaseOrderHeader::schema(),
        &PurchaseOrderDetail::schema(), &Appointment::schema(),      &AppointmentRequest::schema(),
        &Reservation::schema(),      &FloorLayoutItem::schema(),     &RepairOrder::schema(),
        &AirtimePayment::schema(),   &FuelType::schema(),            &FuelTank::schema(),
        &FuelPump::schema(),         &GasStationPollingSettings::schema(), &FuelSale::schema(),
        &FuelStickReading::schema(), &FuelPurchase::schema(),        &GasStationStoreSale::schema(),
        &GasStationStorePurchase::schema(), &TenderInfo::schema(),   &CollectedTax::schema(),
    };
}

bool createProductServiceSchema(IDatabase* db, qelString& report, bool seed) {
    bool ok = qelTableSchema::buildAll(db, productServiceTables(), report);
    // Has to come before the seeding and the masking, which are handed no database and use the
    // record store's current one.
    qelRecordStore::On records(db);
    qelString message;
    if (seed && !FloorLayoutItem::seedFloorPlan(message)) {
        addLine(report, qelString(u"The floor plan could not be seeded: ") + message);
        ok = false;
    }
    // The call stands left of && so that it runs even when ok is already false.
    ok = StoredDataUpgrade::maskTenderJournal(report) && ok;
    return ok;
}
