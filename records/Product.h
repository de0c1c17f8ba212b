#pragma once
// One item that the business sells, rents or performs as a service.

#include "foundation/qelColor.h"
#include "records/qelRecord.h"

class Product : public qelRecord<Product> {
public:
    Product() { clear(); }
    static const qelRecordTable<Product>& table();

    // The SKU in any letter case; a scanned barcode is looked up here too.
    bool loadBySku(const qelString& sku);
    bool loadByImportedProductId(const qelString& importedId);
    bool loadByName(const qelString& name);
    bool validate(qelString& message);

    // Gives the product the new SKU; fails when oldSku is not its SKU.
    static bool changeSku(const qelString& productKey, const qelString& oldSku, const qelString& newSku,
                          qelString& message);
    // Moves stock by change: the product's part with the serial number when
    // one is given, else the product's count. Fails when no part has the
    // serial number.
    static bool adjustStock(const qelString& productKey, const qelString& serialNumber, double change,
                            qelString& message);
    // Whether the product's order lines leave it in stock (inStock) or out
    // (out); both stay 1 when that cannot be told.
    static void getStockStateFromOrders(const qelString& productKey, int& inStock, int& out, qelString& message);

    // Set from construction; an insert then refuses a second active row of
    // the same SKU and name.
    int checkDuplicateOnInsert = 1;
    qelString Sku;
    qelString SkuType;
    int IsSerialized;
    qelString ImportedProductID;
    qelString CategoryID;
    qelString DepartmentID;
    int BinNumber;
    qelString BinLocation;
    int IsServiceProduct;
    int IsRentalProduct;
    int IsCombo;
    double CommissionRate;
    int IsTaxExempt;
    int VATIncluded;
    double VATAmount;
    int ServiceDuration;
    double ProductCost;
    double Price;
    double WholesalePrice;
    double ReturnPrice;
    double InitialInventory;
    double CurrentInventory;
    double MinimumInventory;
    double MaximumInventory;
    double ReorderLevel;
    qelString Name;
    qelString ManufacturerSku;
    qelString Size;
    qelString Color;
    qelString Make;
    qelString Weight;
    qelString KaratID;
    qelString Style;
    qelString ReleaseDate;
    qelColor BackgroundColor;
    qelColor ForegroundColor;
    qelString ProductAddOn;
    qelString Picture;
    qelString MetalType;
    qelString ElementType;
    qelString Shape;
    qelString StoneWeight;
    qelString StoneColor;
    qelString DiamondColor;
    qelString DiamondQuality;
    qelString DiamondCut;
    qelString Polish;
    qelString Symmetry;
    qelString Girdle;
    qelString Cutlet;
    qelString Flourescence;
    qelString Depth;
    qelString Crown;
    qelString Table;
    qelString Pavilion;
    qelString UnitOfMeasure;
    qelString Grainer;
    qelString CertificateType;
    qelString CertificateNumber;
    double ReplacementCost;
    qelString Length;
    qelString Width;
    qelString Diameter;
    qelString CustomField1Label;
    qelString CustomField1Value;
    qelString CustomField2Label;
    qelString CustomField2Value;
    qelString CustomField3Label;
    qelString CustomField3Value;
    qelString CustomField4Label;
    qelString CustomField4Value;
    int IsConsignment;
    int SortOrder;
    int RentalDurationLength;
    qelString RentalDurationPeriod;
};
