/*
 * Turns the values of one source row into a stored record, driven by a table of targets for each
 * import type. buildImportColumns() copies a type's table into the caller's column list and the
 * mapping grid. Once the columns have their sources, defaults and values, writeImportRow() has
 * gather() convert them to text under record column names and passes them to the type's writer.
 * The writer fills a new record from that text, sets the fields the import decides itself, and
 * leaves it to the record's save() to accept the row or give a reason.
 */
#include "app/setup/ImportColumn.h"

#include "foundation/qelAmountText.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelApplication.h"
#include "records/Category.h"
#include "records/Customer.h"
#include "records/CustomerNote.h"
#include "records/Employee.h"
#include "records/Product.h"
#include "records/InventoryAdjustment.h"
#include "records/ProductPart.h"
#include "records/RecordTransaction.h"
#include "records/StockServices.h"
#include "records/qelRecordStore.h"
#include "ui/tables/qelGrid.h"

namespace {

// How a value becomes the text a record column takes.
enum class Conversion {
    Text,
    Date,       // "YYYYMMDD" by normalizeDate
    Amount,     // an amount read whole; empty gives 0
    Flag,       // "Y" (any case) is yes, anything else no
    Whole,      // a whole number read whole; empty gives 0
    Gender,     // "M" or "F" by the first letter, else empty
    Category,   // empty gives "1"
    Department, // empty gives "--"
    PartProduct,// the product's imported id, looked up by the writer
    Ignored,    // listed, never stored
    CardNumber, // the last four digits
    NotKept,    // a card's expiry or holder: listed, never stored
};

// One row of a type's table: the heading the user sees, the name findTarget() looks up, and how
// the value is converted. The required flag only travels to the ImportColumn and the mapping grid;
// gather() does not test it, so a missing value is for the record's save() to judge.
struct Target {
    const char16_t* display;
    const char16_t* target;
    bool required;
    Conversion conversion;
    // The record column written, when it is not the target's name.
    const char16_t* column = nullptr;
};

using C = Conversion;

// The target Note stands twice, as CUSTOMER NOTE and as NOTE. Both write the same record column,
// and when both take part the later one, NOTE, wins, even with an empty value.
const std::vector<Target> kCustomers = {
    {u"CUSTOMER NAME", u"Name", false, C::Text},
    {u"FIRST NAME", u"FirstName", true, C::Text},
    {u"LAST NAME", u"LastName", true, C::Text},
    {u"MIDDLE NAME", u"MiddleName", false, C::Text},
    {u"ADDRESS LINE 1", u"AddressLine1", true, C::Text},
    {u"ADDRESS LINE 2", u"AddressLine2", true, C::Text},
    {u"SHIP-TO ADDRESS-1", u"ShipToAddressLine1", false, C::Text},
    {u"SHIP-TO ADDRESS-2", u"ShipToAddressLine2", false, C::Text},
    {u"TELEPHONE", u"Telephone", false, C::Text},
    {u"CELLPHONE", u"MobilePhone", false, C::Text},
    {u"SMS NUMBER", u"SMSNumber", false, C::Text},
    {u"DATE OF BIRTH", u"DateOfBirth", false, C::Date},
    {u"ANNIVERSARY DATE", u"AnniversaryDate", false, C::Date},
    {u"EMAIL ADDRESS", u"Email", false, C::Text},
    {u"WEBSITE", u"Website", false, C::Text},
    {u"INITIAL BALANCE", u"Balance", false, C::Amount},
    {u"INCLUDE IN MARKETING BALANCE", u"IncludeInMarketing", false, C::Flag},
    {u"MARKETING METHOD", u"MarketingMethod", false, C::Text},
    {u"CUSTOMER SINCE", u"EstablishedDate", false, C::Date},
    {u"CUSTOMER NOTE", u"Note", false, C::Text},
    {u"CREDIT LIMIT", u"CreditLimit", false, C::Amount},
    // The record keeps the card's last four digits only, and neither its
    // expiry nor its holder.
    {u"CREDIT CARD#", u"CreditCardNumber", false, C::CardNumber},
    {u"CREDIT CARD TYPE", u"CreditCardType", false, C::Text},
    {u"CC EXPIRATION DATE", u"CreditCardExpiration", false, C::NotKept},
    {u"CREDIT CARD OWNER", u"CreditCardOwnerName", false, C::NotKept},
    {u"NOTE", u"Note", false, C::Text},
};

// IS ADMINISTRATOR can be listed and mapped like the others, but gather() drops its value and
// writeEmployee() sets the field to 0 besides.
const std::vector<Target> kEmployees = {
    {u"FIRST NAME", u"FirstName", true, C::Text},
    {u"LAST NAME", u"LastName", true, C::Text},
    {u"MIDDLE NAME", u"MiddleName", false, C::Text},
    {u"ADDRESS LINE 1", u"AddressLine1", true, C::Text},
    {u"ADDRESS LINE 2", u"AddressLine2", true, C::Text},
    {u"TELEPHONE", u"Telephone", false, C::Text},
    {u"CELLPHONE", u"MobilePhone", false, C::Text},
    {u"DATE OF BIRTH", u"DateOfBirth", false, C::Date},
    {u"ANNIVERSARY DATE", u"AnniversaryDate", false, C::Date},
    {u"EMAIL ADDRESS", u"Email", false, C::Text},
    {u"WEBSITE", u"Website", false, C::Text},
    {u"HIRE DATE", u"HireDate", false, C::Date},
    {u"TERMINATION DATE", u"TerminationDate", false, C::Date},
    {u"GENDER", u"Gender", false, C::Gender},
    {u"MANAGER", u"ManagerID", false, C::Text},
    {u"DEPARTMENT", u"DepartmentID", false, C::Text},
    {u"USERNAME", u"UserName", false, C::Text},
    // An imported employee never becomes an administrator.
    {u"IS ADMINISTRATOR", u"IsAdministrator", false, C::Ignored},
    {u"TAX ID", u"TaxID", false, C::Text},
    {u"SALARY", u"Salary", false, C::Amount},
    {u"SALARY BASIS", u"SalaryBasis", false, C::Text},
    {u"COMMISSION RATE", u"CommissionRate", false, C::Amount},
    {u"IS SERVICE STAFF", u"IsServiceStaff", false, C::Flag},
};

// TELEPHONE and EMAIL ADDRESS go to ContactTelephone and ContactEmail here, not to the Telephone
// and Email columns of the customer and employee tables.
const std::vector<Target> kSuppliers = {
    {u"SUPPLIER NAME", u"Name", true, C::Text},
    {u"CONTACT NAME", u"ContactName", false, C::Text},
    {u"ADDRESS LINE 1", u"AddressLine1", true, C::Text},
    {u"ADDRESS LINE 2", u"AddressLine2", true, C::Text},
    {u"TELEPHONE", u"ContactTelephone", false, C::Text},
    {u"EMAIL ADDRESS", u"ContactEmail", false, C::Text},
    {u"WEBSITE", u"Website", false, C::Text},
    {u"ACCOUNT NUMBER", u"AccountNumber", false, C::Text},
    {u"PAYMENT TERM", u"PaymentTerm", false, C::Text},
};

// QUANTITY fills InitialInventory, which storeOpeningStock() later turns into a stock adjustment.
// MAXIMUM INVENTORY is the one entry whose record column differs from its target name:
// findTarget() matches the first, fill() asks for the second.
const std::vector<Target> kProducts = {
    {u"PRODUCT ID", u"ImportedProductID", true, C::Text},
    {u"SKU", u"Sku", true, C::Text},
    {u"IS SERIALIZED", u"IsSerialized", false, C::Flag},
    {u"IS SERVICE PRODUCT", u"IsServiceProduct", false, C::Flag},
    {u"IS RENTAL PRODUCT", u"IsRentalProduct", false, C::Flag},
    {u"CATEGORY ID", u"CategoryID", true, C::Category},
    {u"DEPARTMENT ID", u"DepartmentID", false, C::Department},
    {u"MANUFACTURER SKU", u"ManufacturerSku", false, C::Text},
    {u"PRODUCT NAME", u"Name", true, C::Text},
    {u"MAKE", u"Make", false, C::Text},
    {u"STYLE", u"Style", false, C::Text},
    {u"WEIGHT", u"Weight", false, C::Text},
    {u"COLOR", u"Color", false, C::Text},
    {u"SIZE", u"Size", false, C::Text},
    {u"PRICE", u"Price", false, C::Amount},
    {u"WHOLESALE PRICE", u"WholesalePrice", false, C::Amount},
    {u"RETURN PRICE", u"ReturnPrice", false, C::Amount},
    {u"PRODDUCT COST", u"ProductCost", false, C::Amount},
    {u"QUANTITY", u"InitialInventory", false, C::Amount},
    {u"MINIMUM INVENTORY", u"MinimumInventory", false, C::Amount},
    {u"MAXIMUM INVENTORY", u"MaximumIventory", false, C::Amount, u"MaximumInventory"},
    {u"REORDER LEVEL", u"ReorderLevel", false, C::Amount},
    {u"IS COMBO PRODUCT", u"IsCombo", false, C::Flag},
    {u"IS CONSIGNMENT", u"IsConsignment", false, C::Flag},
    {u"IS TAX EXEMPT", u"IsTaxExempt", false, C::Flag},
    {u"VAT INCLUDED", u"VATIncluded", false, C::Flag},
    {u"VAT AMOUNT", u"VATAmount", false, C::Amount},
    {u"RELEASE DATE", u"ReleaseDate", false, C::Text},
    {u"COMMISSION RATE", u"CommissionRate", false, C::Amount},
    {u"RENTAL DURATION LENGTH", u"RentalDurationLength", false, C::Whole},
    {u"RENTAL DURATION PERIOD", u"RentalDurationPeriod", false, C::Text},
};

// PRODUCT ID is the id the product had in the imported data, not the key of its record here.
// writeProductPart() exchanges one for the other, so the products have to be imported before their
// parts.
const std::vector<Target> kProductParts = {
    {u"PRODUCT ID", u"ProductID", true, C::PartProduct},
    {u"SERIAL NUMBER", u"SerialNumber", true, C::Text},
    {u"AVAILABLE", u"IsInStock", false, C::Flag},
    {u"IS CONSIGNMENT", u"IsConsignment", false, C::Flag},
    {u"RENTAL START DATE/TIME", u"RentalStartDateTime", false, C::Text},
    {u"RENTAL LAST RETURN DATE/TIME", u"RentalLastReturnDateTime", false, C::Text},
    {u"RENTED BY CUSTOMER ID", u"RentedByCustomerID", false, C::Text},
};

struct ImportType {
    const char16_t* key;
    const char16_t* title;
    const std::vector<Target>* targets;
};

// importTypes() lists the keys in this order. writeImportRow() picks the writer by key and treats
// whatever is left as product parts, so a type added here needs its own branch there or its rows
// are written as parts.
const ImportType kTypes[] = {
    {u"CUSTOMERS", u"Import Customers", &kCustomers},
    {u"EMPLOYEES", u"Import Employees", &kEmployees},
    {u"SUPPLIERS", u"Import Suppliers", &kSuppliers},
    {u"PRODUCTS", u"Import Products", &kProducts},
    {u"PRODUCTPARTS", u"Import Product Parts", &kProductParts},
};

// Letter case is ignored, so "customers" finds CUSTOMERS. The pointer leads into the constant
// table and is null for an unknown key.
const ImportType* findType(const qelString& key) {
    for (const ImportType& t : kTypes)
        if (key.equalsNoCaseCStr(t.key)) return &t;
    return nullptr;
}

// The first match counts, so both Note columns of a customer resolve to the CUSTOMER NOTE entry;
// this changes nothing as long as the two entries share conversion and record column.
const Target* findTarget(const ImportType& type, const qelString& target) {
    for (const Target& t : *type.targets)
        if (target.equalsNoCaseCStr(t.target)) return &t;
    return nullptr;
}

// The text the record column takes for the value.
qelString converted(Conversion conversion, const qelString& value) {
    // The trimmed copy only decides whether a category or department is empty; a value with text
    // in it is passed on as it came.
    qelString trimmed = value;
    trimmed.trim();
    switch (conversion) {
        case C::Date: return normalizeDate(value);
        // Only the single letter counts: "y" gives "Y", while "Yes", "1" and an empty value all
        // give "N".
        case C::Flag: return value.equalsNoCaseCStr(u"Y") ? u"Y" : u"N";
        case C::Gender:
            // "Male" gives "M" and "Female" gives "F"; a text that starts with neither letter
            // becomes empty and is not refused.
            if (value.startsWith(u"M", false)) return u"M";
            return value.startsWith(u"F", false) ? u"F" : u"";
        case C::Category: return trimmed.isEmpty() ? qelString(u"1") : value;
        case C::Department: return trimmed.isEmpty() ? qelString(u"--") : value;
        case C::CardNumber: return Customer::lastFourDigits(value);
        case C::NotKept: return qelString();
        default: return value;
    }
}

// The number of an amount or whole column as the record column takes it;
// false with the reason when the value is not one, whole.
bool numberText(Conversion conversion, const qelString& value, qelString& text, qelString& reason) {
    qelString trimmed = value;
    // An empty cell is a valid zero and no reason to refuse the row, so a column that takes part
    // always hands the record a number.
    if (trimmed.trim().isEmpty()) {
        text = u"0";
        return true;
    }
    if (conversion == C::Whole) {
        int64_t whole = 0;
        if (!qelAmountText::readWhole(trimmed, whole, reason)) return false;
        text = qelString::fromInt64(whole);
        return true;
    }
    double amount = 0.0;
    if (!qelAmountText::read(trimmed, amount, reason)) return false;
    text = qelString::fromDouble(amount, -1);
    return true;
}

// The column texts of the row, by record column (a later column of the
// same record column wins), and the product part's imported product id.
struct RowValues {
    // Kept in the order of the import columns, which get() relies on to let the later one win.
    std::vector<std::pair<qelString, qelString>> columns;
    qelString partProduct;

    // Answers false when no import column wrote this record column, which is different from an
    // empty text that was imported. The loop does not stop at the first match: with Note given as
    // "A" and then "B", the text ends as "B".
    bool get(const qelString& column, qelString& text) const {
        bool found = false;
        for (const auto& c : columns)
            if (c.first.equalsNoCase(column)) {
                text = c.second;
                found = true;
            }
        return found;
    }
};

// False with the column and the reason when a value is refused.
bool gather(const ImportType& type, const std::vector<ImportColumn>& columns, RowValues& row, qelString& reason) {
    for (const ImportColumn& column : columns) {
        // A column with neither a source nor a default adds nothing to the row, so it cannot
        // overwrite a field with empty text.
        if (!column.takesPart()) continue;
        const Target* t = findTarget(type, column.targetColumnName);
        // Values of these kinds end here and reach no record.
        if (!t || t->conversion == C::Ignored || t->conversion == C::NotKept) continue;
        // Kept apart from the record columns because it first has to be looked up as a product; as
        // a ProductID column it would put a foreign id into the part.
        if (t->conversion == C::PartProduct) {
            row.partProduct = column.value;
            continue;
        }
        qelString text;
        // Only amounts and whole numbers can be refused at this stage; the other conversions
        // always yield some text.
        if (t->conversion != C::Amount && t->conversion != C::Whole) {
            text = converted(t->conversion, column.value);
        } else if (!numberText(t->conversion, column.value, text, reason)) {
            // Puts the user's heading before the reason, as in "PRICE: " followed by what the
            // number reader said.
            reason = column.displayName + u": " + reason;
            return false;
        }
        row.columns.emplace_back(t->column ? t->column : t->target, text);
    }
    return true;
}

// The record's table description asks for its columns by name and the row answers, letter case
// aside. Values a writer sets before this call serve as defaults; values set after it override the
// row.
template <class R>
void fill(R& record, const RowValues& row) {
    R::table().read(record, [&row](const qelString& column, qelString& text) { return row.get(column, text); });
}

// The letters and digits of the text, in their order.
qelString lettersAndDigits(const qelString& text) {
    // "Blue Mug (L)" becomes "BlueMugL"; a text without letters or digits gives an empty result.
    qelString out;
    for (int i = 0; i < text.length(); ++i)
        if (text.isLetterOrDigitAt(i)) out.appendChar(text.charAt(i));
    return out;
}

// The duplicate setting of the import is handed to the record, whose save() makes the check and
// fills in the reason, as in the other writers.
bool writeCustomer(const RowValues& row, int checkDuplicates, qelString& reason) {
    Customer c;
    fill(c, row);
    c.checkForDuplicates = checkDuplicates;
    return c.save(reason);
}

bool writeEmployee(const RowValues& row, int checkDuplicates, qelString& reason) {
    Employee e;
    fill(e, row);
    // This and the next lines follow fill() so that they hold whatever the row supplied: no
    // administrator, no login, and the current location.
    e.IsAdministrator = 0;
    e.withoutLogin = 1;
    e.LocationNumber = qelRecordStore::locationId();
    e.checkForDuplicates = checkDuplicates;
    return e.save(reason);
}

bool writeSupplier(const RowValues& row, int checkDuplicates, qelString& reason) {
    Supplier s;
    fill(s, row);
    s.checkForDuplicates = checkDuplicates;
    return s.save(reason);
}

// The key of the stock category the text names: its key, or its name
// (letter case aside); a name that no category has becomes a new category.
// (The text is a copy: the caller may hand in the key it fills.)
bool resolveCategory(qelString text, qelString& key, ImportRowNotes& notes, qelString& reason) {
    key = text;
    if (text == u"1") return true;  // the default of an empty cell
    Category category;
    // The key is tried before the name, so a text that is the key of one category and the name of
    // another means the first. The name is looked up among STOCK categories only.
    if (category.loadByUid(text) || category.loadByNameAndCategoryType(text, u"STOCK")) {
        key = category.getUid();
        return true;
    }
    category.Name = text;
    category.CategoryType = u"STOCK";
    if (!category.save(reason)) return false;
    key = category.getUid();
    // Noted after the save has succeeded. A later row with the same name finds this category by
    // name and creates no second one.
    notes.createdCategories.push_back(text);
    return true;
}

// The imported quantity as the product's opening stock: a stock adjustment
// that moves the stock by it.
bool storeOpeningStock(const Product& p, qelString& reason) {
    // The rounded quantity only decides whether there is anything to record: 0.004 rounds to 0.00
    // and makes no adjustment. Otherwise the adjustment takes the quantity as it was read, and a
    // negative one is recorded too.
    if (roundToDecimals(p.InitialInventory, 2) == 0.0) return true;
    InventoryAdjustment opening;
    opening.ProductID = p.getUid();
    opening.AdjustmentReason = u"Opening stock (import)";
    opening.AdjustmentQuantity = p.InitialInventory;
    opening.EnteredBy = getApplication().getUserId();
    return recordStockAdjustment(opening, 0.0, reason);
}

bool writeProduct(const RowValues& row, int checkDuplicates, ImportRowNotes& notes, qelString& reason) {
    Product p;
    // Set before fill() so that it stands when CATEGORY ID takes no part in the import. A mapped
    // but empty cell arrives at the same "1" through converted().
    p.CategoryID = u"1";
    fill(p, row);
    // Works on a copy because trim() changes the string itself; a SKU that is not blank is stored
    // as given. A blank one is built from the product's name.
    qelString sku = p.Sku;
    if (sku.trim().isEmpty()) p.Sku = lettersAndDigits(p.Name);
    p.checkDuplicateOnInsert = checkDuplicates;
    // Collected apart from the caller's notes, since a category made for this row counts only if
    // the whole row is committed.
    ImportRowNotes made;
    RecordTransaction whole;
    // The order matters: the category must have its key before the product is saved with it, and
    // the opening stock needs the key of the saved product. The first step that fails ends the
    // chain with its reason, before the commit, so category, product and stock are stored together
    // or not at all.
    if (!whole.begun(reason) || !resolveCategory(p.CategoryID, p.CategoryID, made, reason) || !p.save(reason) ||
        !storeOpeningStock(p, reason) || !whole.commit(reason))
        return false;
    // Reached only after the commit, so the caller never hears of a category whose row was
    // refused.
    notes.createdCategories.insert(notes.createdCategories.end(), made.createdCategories.begin(),
                                   made.createdCategories.end());
    return true;
}

bool writeProductPart(const RowValues& row, int checkDuplicates, qelString& reason) {
    Product product;
    // An empty id is refused without a lookup, so a part cannot attach itself to some product that
    // has no imported id.
    if (row.partProduct.isEmpty() || !product.loadByImportedProductId(row.partProduct)) {
        reason = u"No product was imported with the PRODUCT ID \"" + row.partProduct + u"\"";
        return false;
    }
    ProductPart part;
    fill(part, row);
    // The part is tied to the product by the key of its record, not by the imported id the row
    // carried.
    part.ProductID = product.getUid();
    part.checkDuplicateOnInsert = checkDuplicates;
    return part.save(reason);
}

}  // namespace

const std::vector<qelString>& importTypes() {
    // Built once, on the first call, and kept for the life of the program, so callers may hold on
    // to the reference.
    static const std::vector<qelString> keys = [] {
        std::vector<qelString> out;
        for (const ImportType& t : kTypes) out.push_back(t.key);
        return out;
    }();
    return keys;
}

bool isImportType(const qelString& type) { return findType(type) != nullptr; }

// The new column starts without source or default, so takesPart() is false for it until the user
// maps it or gives it a default.
void addImportColumn(std::vector<ImportColumn>& columns, const qelString& displayName,
                     const qelString& targetColumnName, int required) {
    ImportColumn c;
    c.displayName = displayName;
    c.targetColumnName = targetColumnName;
    c.required = required;
    columns.push_back(c);
}

bool buildImportColumns(const qelString& importType, std::vector<ImportColumn>& columns, qelGrid& mappingGrid) {
    const ImportType* type = findType(importType);
    // Leaves before the grid or the list is touched, so an unknown type keeps the mapping that was
    // there.
    if (!type) return false;
    mappingGrid.setTitle(type->title);
    // Earlier mappings and defaults go with the old columns, even when the same type is chosen
    // again.
    columns.clear();
    for (const Target& t : *type->targets) {
        addImportColumn(columns, t.display, t.target, t.required ? 1 : 0);
        // The preview sees the ImportColumn and not its Conversion, so the mark is what tells
        // importPreviewText() to hide card data.
        if (t.conversion == C::CardNumber) columns.back().secret = ImportColumn::CardNumber;
        if (t.conversion == C::NotKept) columns.back().secret = ImportColumn::NotKept;
    }
    // Painting stays off while the rows are replaced and has to be switched on again below.
    mappingGrid.setPaintEnabled(0);
    mappingGrid.clearRows();
    // Rows are added in the order of the column list, after the old ones were cleared, so a grid
    // row and the column of the same index belong together.
    for (const ImportColumn& c : columns) {
        const int64_t row = mappingGrid.addRow(1);
        mappingGrid.setCellValue(row, u"Required", c.required ? u"Yes" : u"");
        mappingGrid.setCellValue(row, u"TargetColumnName", c.displayName);
        mappingGrid.saveChanges();
    }
    mappingGrid.setSelectedRow(0);
    mappingGrid.setPaintEnabled(1);
    return true;
}

qelString resolveImportValue(const ImportColumn& column, const qelString& sourceText) {
    qelString value = sourceText;
    value.trim();
    // The default also fills the gaps of a mapped column: a cell of blanks with the default "N"
    // gives "N". The default itself is not trimmed.
    if (value.isEmpty()) value = column.defaultValue;
    return value;
}

qelString importPreviewText(const ImportColumn& column, const qelString& value) {
    switch (column.secret) {
        // Uses the conversion the writer uses, so the preview shows the same digits that gather()
        // hands to the record.
        case ImportColumn::CardNumber: return converted(C::CardNumber, value);
        case ImportColumn::NotKept: return qelString();
        default: return value;
    }
}

bool writeImportRow(const qelString& importType, const std::vector<ImportColumn>& columns, int checkDuplicates,
                    ImportRowNotes& notes, qelString& reason) {
    const ImportType* type = findType(importType);
    // An empty column list is refused along with an unknown type, before a record without any
    // values could be saved.
    if (!type || columns.empty()) {
        reason = u"Unknown import type";
        return false;
    }
    RowValues row;
    // Every value is converted before a record is made, so a bad number refuses the row with
    // nothing stored.
    if (!gather(*type, columns, row, reason)) return false;
    // Takes the table's own spelling of the key, so the exact comparisons below also hold when the
    // caller passed "customers".
    const qelString key = type->key;
    if (key == u"CUSTOMERS") return writeCustomer(row, checkDuplicates, reason);
    if (key == u"EMPLOYEES") return writeEmployee(row, checkDuplicates, reason);
    if (key == u"SUPPLIERS") return writeSupplier(row, checkDuplicates, reason);
    // Products are the only type that can create something besides their own record, so only this
    // writer gets the notes.
    if (key == u"PRODUCTS") return writeProduct(row, checkDuplicates, notes, reason);
    return writeProductPart(row, checkDuplicates, reason);
}
