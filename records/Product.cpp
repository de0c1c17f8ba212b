/*
 * Holds the products, guards their SKUs and tracks their stock. Validation and SKU changes both
 * look the SKU up first and accept a taken one only when its holder is the product itself. Stock
 * moves along one of two paths: a serial number leads to the matching ProductPart rows and sets
 * their in-stock flag, while without one the product's CurrentInventory count is adjusted. Whether
 * a product is in or out can also be worked out from its order lines, which reads neither the flag
 * nor the count.
 */
#include "records/Product.h"

#include "foundation/App_Software.h"
#include "records/LineKind.h"
#include "records/RecordChecks.h"

namespace {

// Marks the product's part with the serial number in or out of stock.
// found is false when no part has it; false on a database failure.
bool markPart(const qelString& productKey, const qelString& serialNumber, bool inStock, bool& found,
              qelString& message) {
    // The count and the update share this text and its two parameters, so both look for the same
    // rows. UPPER on both sides lets "ab12" match a stored "AB12".
    qelString where = qelString(u" WHERE ProductID = ? AND UPPER(SerialNumber) = UPPER(?)");
    qelSqlParams params{qelSqlValue(productKey), qelSqlValue(serialNumber)};
    ReadOnlyCursor cursor;
    // An UPDATE that matches no row is not an error in SQL, so the count comes first to tell a
    // missing serial number from a database failure.
    if (!qelRecordStore::query(cursor, qelString(u"SELECT COUNT(*) FROM ProductPart") + where, params) ||
        !cursor.FetchNext()) {
        message = cursor.GetLastError();
        return false;
    }
    found = cursor.GetFieldValueAt(0).toInt64() > 0;
    cursor.Close();
    if (!found) return true;
    // The flag goes to the front because the placeholder in SET comes before the two in WHERE.
    params.insert(params.begin(), qelSqlValue(inStock ? u"Y" : u"N"));
    return qelRecordStore::execute(qelString(u"UPDATE ProductPart SET IsInStock = ?") + where, params,
                                   message);
}

}  // namespace

const qelRecordTable<Product>& Product::table() {
    // Built on the first call and shared by later ones. CurrentInventory is the one column marked
    // InsertOnly; stock moves go through adjustStock, which passes on a difference rather than a
    // count read earlier.
    static const qelRecordTable<Product> t = qelRecordTable<Product>(u"Product")
        .text(u"Sku", &Product::Sku, 40)
        .text(u"SkuType", &Product::SkuType, 40)
        .flag(u"IsSerialized", &Product::IsSerialized)
        .text(u"ImportedProductID", &Product::ImportedProductID, 40)
        .text(u"CategoryID", &Product::CategoryID, 40)
        .text(u"DepartmentID", &Product::DepartmentID, 40)
        .whole(u"BinNumber", &Product::BinNumber)
        .text(u"BinLocation", &Product::BinLocation, 40)
        .flag(u"IsServiceProduct", &Product::IsServiceProduct)
        .flag(u"IsRentalProduct", &Product::IsRentalProduct)
        .flag(u"IsCombo", &Product::IsCombo)
        .amount(u"CommissionRate", &Product::CommissionRate)
        .flag(u"IsTaxExempt", &Product::IsTaxExempt)
        .flag(u"VATIncluded", &Product::VATIncluded)
        .amount(u"VATAmount", &Product::VATAmount)
        .whole(u"ServiceDuration", &Product::ServiceDuration)
        .amount(u"ProductCost", &Product::ProductCost)
        .amount(u"Price", &Product::Price)
        .amount(u"WholesalePrice", &Product::WholesalePrice)
        .amount(u"ReturnPrice", &Product::ReturnPrice)
        .amount(u"InitialInventory", &Product::InitialInventory)
        .amount(u"CurrentInventory", &Product::CurrentInventory, 0.0, qelColumnSpec::InsertOnly)
        .amount(u"MinimumInventory", &Product::MinimumInventory)
        .amount(u"MaximumInventory", &Product::MaximumInventory)
        .amount(u"ReorderLevel", &Product::ReorderLevel)
        .text(u"Name", &Product::Name, 50)
        .text(u"ManufacturerSku", &Product::ManufacturerSku, 30)
        .text(u"Size", &Product::Size, 10)
        .text(u"Color", &Product::Color, 20)
        .text(u"Make", &Product::Make, 20)
        .text(u"Weight", &Product::Weight, 20)
        .text(u"KaratID", &Product::KaratID, 40)
        .text(u"Style", &Product::Style, 20)
        .text(u"ReleaseDate", &Product::ReleaseDate, 10)
        .colour(u"BackgroundColor", &Product::BackgroundColor, qelColor(255, 255, 255))
        .colour(u"ForegroundColor", &Product::ForegroundColor, qelColor(0, 0, 0))
        .text(u"ProductAddOn", &Product::ProductAddOn, 40)
        .text(u"Picture", &Product::Picture, 40)
        .text(u"MetalType", &Product::MetalType, 30)
        .text(u"ElementType", &Product::ElementType, 30)
        .text(u"Shape", &Product::Shape, 20)
        .text(u"StoneWeight", &Product::StoneWeight, 20)
        .text(u"StoneColor", &Product::StoneColor, 20)
        .text(u"DiamondColor", &Product::DiamondColor, 20)
        .text(u"DiamondQuality", &Product::DiamondQuality, 20)
        .text(u"DiamondCut", &Product::DiamondCut, 30)
        .text(u"Polish", &Product::Polish, 30)
        .text(u"Symmetry", &Product::Symmetry, 30)
        .text(u"Girdle", &Product::Girdle, 30)
        .text(u"Cutlet", &Product::Cutlet, 30)
        .text(u"Flourescence", &Product::Flourescence, 30)
        .text(u"Depth", &Product::Depth, 20)
        .text(u"Crown", &Product::Crown, 20)
        .text(u"Table", &Product::Table, 20)
        .text(u"Pavilion", &Product::Pavilion, 20)
        .text(u"UnitOfMeasure", &Product::UnitOfMeasure, 20)
        .text(u"Grainer", &Product::Grainer, 30)
        .text(u"CertificateType", &Product::CertificateType, 30)
        .text(u"CertificateNumber", &Product::CertificateNumber, 40)
        .amount(u"ReplacementCost", &Product::ReplacementCost)
        .text(u"Length", &Product::Length, 15)
        .text(u"Width", &Product::Width, 15)
        .text(u"Diameter", &Product::Diameter, 15)
        .text(u"CustomField1Label", &Product::CustomField1Label, 40)
        .text(u"CustomField1Value", &Product::CustomField1Value, 80)
        .text(u"CustomField2Label", &Product::CustomField2Label, 40)
        .text(u"CustomField2Value", &Product::CustomField2Value, 80)
        .text(u"CustomField3Label", &Product::CustomField3Label, 40)
        .text(u"CustomField3Value", &Product::CustomField3Value, 80)
        .text(u"CustomField4Label", &Product::CustomField4Label, 40)
        .text(u"CustomField4Value", &Product::CustomField4Value, 80)
        .flag(u"IsConsignment", &Product::IsConsignment)
        .whole(u"SortOrder", &Product::SortOrder)
        .whole(u"RentalDurationLength", &Product::RentalDurationLength)
        .text(u"RentalDurationPeriod", &Product::RentalDurationPeriod, 10)
        .index(u"Name")
        .index(u"Sku")
        .index(u"ImportedProductID")
        .index(u"CategoryID")
        .index(u"DepartmentID")
        .index(u"SortOrder");
    return t;
}

bool Product::loadBySku(const qelString& sku) { return loadWhere({{u"Sku", u"=", sku}}); }

bool Product::loadByImportedProductId(const qelString& importedId) {
    return loadWhere({{u"ImportedProductID", u"=", importedId}});
}

bool Product::loadByName(const qelString& name) { return loadWhere({{u"Name", u"=", name}}); }

// The blank checks come before any query, and the first rule broken supplies the message.
bool Product::validate(qelString& message) {
    if (Sku.length() == 0) return refuse(message, u"Sku is not set");
    if (Name.length() == 0) return refuse(message, u"Product name is not set");
    if (CategoryID.length() == 0) return refuse(message, u"Category is not set");
    // A new product only asks whether the SKU is taken, without reading the row.
    const bool taken = qeluid.length() == 0 ? qelRecordStore::activeRowExists(tableName(), {u"Sku"}, {Sku}) : [&] {
        // The product's own row holds this SKU too, so a stored product is refused only when the
        // row found has another key.
        Product other;
        return other.loadBySku(Sku) && !other.qeluid.equalsNoCase(qeluid);
    }();
    if (taken) return refuse(message, u"This sku is already assigned to another product");
    // Applies to new products only. Setting checkDuplicateOnInsert to 0 skips this check but not
    // the SKU check above.
    if (qeluid.length() == 0 && checkDuplicateOnInsert)
        return refuseDuplicate({u"Sku", u"Name"}, {Sku, Name}, message);
    return true;
}

// Blank arguments are refused before the database is asked. The write is a direct UPDATE of one
// column, so validate does not run and this method makes its own checks: the width, who holds the
// new SKU, and that the product still has the old one.
bool Product::changeSku(const qelString& productKey, const qelString& oldSku, const qelString& newSku,
                        qelString& message) {
    if (productKey.length() == 0) return refuse(message, u"Product ID cannot be blank");
    if (oldSku.length() == 0) return refuse(message, u"Old Sku cannot be blank");
    if (newSku.length() == 0) return refuse(message, u"New Sku cannot be blank");
    if (!schema().checkWidths({{u"Sku", newSku}}, message)) return false;
    Product other;
    // SKUs are looked up in any letter case, so changing "ab1" to "AB1" finds the product's own
    // row; the key test lets that through.
    if (other.loadBySku(newSku) && !other.qeluid.equalsNoCase(productKey))
        return refuse(message, u"This new sku is already assigned to another product");
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, u"SELECT Sku FROM Product WHERE qeluid = ?", {qelSqlValue(productKey)})) {
        message = cursor.GetLastError();
        return false;
    }
    if (!cursor.FetchNext()) return refuse(message, qelRecordStore::vanished);
    // A caller holding an out-of-date SKU stops here instead of replacing a newer one. A
    // difference in letter case alone is accepted.
    if (!cursor.GetFieldValueAt(0).equalsNoCase(oldSku))
        return refuse(message, u"The old sku is not the sku of this product");
    cursor.Close();
    return qelRecordStore::execute(u"UPDATE Product SET Sku = ? WHERE qeluid = ?",
                                   {qelSqlValue(newSku), qelSqlValue(productKey)}, message);
}

bool Product::adjustStock(const qelString& productKey, const qelString& serialNumber, double change,
                          qelString& message) {
    // Rounding comes first so that a tiny change, such as 0.004, becomes 0 and ends the call as a
    // success without touching stock.
    change = roundToDecimals(change, 2);
    if (change == 0.0) return true;
    if (serialNumber.length() > 0) {
        bool found = false;
        // Only the sign counts for a part: 1 and 3 both mark it in stock, -1 marks it out. A part
        // found ends the call, so CurrentInventory is left alone for it.
        if (markPart(productKey, serialNumber, change > 0, found, message)) {
            if (found) return true;
            message = qelString(u"No part of this product has the serial number ") + serialNumber;
            return false;
        }
    }
    static const qelString stockCount(u"CurrentInventory");
    return adjust(productKey, stockCount, change, message);
}

// The answers start as 1 and 1 and are replaced together only after the lines have been read. A
// product that is not found or is a service, or a query that fails, therefore leaves both open.
void Product::getStockStateFromOrders(const qelString& productKey, int& inStock, int& out, qelString& message) {
    message = qelString();
    inStock = 1;
    out = 1;
    // The title-rental stock rule leaves both answers open.
    if (App_Software::getInstance().isOptionEnabled()) return;
    Product product;
    if (!product.loadByUid(productKey) || product.IsServiceProduct) return;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, u"SELECT OrderQuantity, ItemType FROM OrderDetail WHERE ProductID = ?",
                               {qelSqlValue(productKey)}))
        return;
    double ordered = 0.0, returned = 0.0;
    while (cursor.FetchNext()) {
        double quantity = cursor.GetFieldValueAt(0).toDouble();
        // Whatever is not a return counts as ordered, and quantities are summed rather than lines.
        if (lineKindOf(cursor.GetFieldValueAt(1)) == LineKind::Return) returned += quantity;
        else ordered += quantity;
    }
    // Ordered 3 and returned 2 gives inStock 0 and out 1; ordered 3 and returned 3, or no lines at
    // all, gives inStock 1 and out 0. From here exactly one of the two is 1.
    inStock = ordered > returned ? 0 : 1;
    out = ordered > returned ? 1 : 0;
}
