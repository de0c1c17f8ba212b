/*
 * Offers one search dialog for many tables. Each select method fills a Selection with the table,
 * columns, search fields and filter, and run() turns it into a dialog and brings back the key and
 * display text. Customer and supplier selections can also carry extra buttons; when one of those
 * closes the dialog, run() returns 0 with the button's command, and the method carries on from
 * there, for instance by creating the record. No state is kept between calls.
 */
#include "app/shell/RecordSelector.h"

#include "app/shell/NewSupplierForm.h"
#include "app/shell/ShellScreens.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "records/Category.h"
#include "records/Customer.h"
#include "records/CustomerNote.h"
#include "records/Employee.h"
#include "records/GiftCertificate.h"
#include "records/Karat.h"
#include "records/OrderHeader.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/Promotion.h"
#include "records/SaleStatus.h"
#include "ui/core/qelDrawable.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "foundation/qelUtilities.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelGeneralInputDialog.h"

namespace {

constexpr int text = 1;
constexpr int date = 7;
constexpr int amount = 18;
constexpr int left = qelAlignLeft;
constexpr int right = qelAlignRight;
constexpr int centre = qelAlignCenter;

// The filter a Selection starts with. Further tests are appended to it as text, so each must begin
// with a space and "and". By SQL's rules a row whose IsActive is NULL does not pass.
const char16_t* const kActive = u"IsActive<>'N'";

// Holds bare pointers, so the texts must outlive the Selection; the string literals used here do.
struct Column {
    const char16_t* field;
    const char16_t* caption;
    int width;
    int type;
    int alignment;
};

struct SearchField {
    const char16_t* column;
    const char16_t* label;
};

// One configured run of the search dialog.
struct Selection {
    qelString title;
    qelString table;
    qelString order;
    int ascending = 1;
    std::vector<Column> columns;
    std::vector<SearchField> fields;
    // Assigning a new filter drops the active test, so a selection that does so has to repeat it;
    // one that appends with += keeps it.
    qelString filter = kActive;
    // One value for each '?' in the filter, in the same order.
    qelSqlParams values;
    // The column handed back as the key, and below it the one handed back as display text.
    // Selections whose table is picked by something else override them.
    qelString keyColumn = u"qeluid";
    qelString textColumn = u"name";
    // Label and command of each extra button; the command is what run() reports as pressed.
    std::vector<std::pair<qelString, qelString>> buttons;
};

// Runs it; 1 with the choice, else 0 and the button that closed it (if any).
int run(qelComponent* parent, const Selection& s, qelString& key, qelString& shown, qelString& pressed) {
    qelIncrementalSearchDialog dialog;
    for (const auto& [label, command] : s.buttons) dialog.addButton(label, command);
    dialog.setTitle(s.title);
    dialog.setSource(s.table, s.order, s.ascending);
    for (const Column& c : s.columns) dialog.addColumn(c.field, c.caption, c.width, c.type, c.alignment);
    for (const SearchField& f : s.fields) dialog.addSearchField(f.column, f.label);
    dialog.setBaseFilter(s.filter, s.values);
    dialog.setResultColumns(s.keyColumn, s.textColumn);
    dialog.showModal(parent);
    // The results must be copied out here, since the dialog ends with this function. The command
    // is asked for only when no row was chosen, so a choice leaves pressed as the caller passed
    // it.
    if (dialog.getSelection(key, shown)) return 1;
    dialog.getCommand(pressed);
    return 0;
}

// For selections without extra buttons: the command is dropped, and a 0 simply means that nothing
// was chosen.
int run(qelComponent* parent, const Selection& s, qelString& key, qelString& shown) {
    qelString pressed;
    return run(parent, s, key, shown, pressed);
}

// Shared by the employee and customer selections, so a change here shows in both, and both tables
// need these columns.
const std::vector<Column> kPersonColumns = {{u"FirstName", u"First<br>Name", 150, text, left},
                                            {u"LastName", u"Last<br>Name", 150, text, left},
                                            {u"AddressLine1", u"Address", 200, text, left},
                                            {u"Telephone", u"Telephone", 100, telephoneDisplay, centre}};
const std::vector<SearchField> kPersonFields = {{u"firstname", u"First Name"},
                                                {u"lastname", u"Last Name"},
                                                {u"AddressLine1", u"Address"},
                                                {u"Telephone", u"Telephone"},
                                                {u"email", u"Email Address"}};

// The common part of the product, service and rental selections. The filter is still the plain
// active test on return; each caller narrows it before running.
Selection productSelection(const char16_t* title, const char16_t* nameCaption) {
    Selection s;
    s.title = title;
    s.table = Product::tableName();
    s.order = u"Name";
    s.columns = {{u"Name", nameCaption, 250, text, left}, {u"Sku", u"Sku", 150, text, left},
                 {u"Price", u"Price", 100, amount, right}};
    s.fields = {{u"name", u"Name"}, {u"sku", u"Sku"}};
    return s;
}

// For tables picked by name: sorted by Name and searched by that one field, with the default
// filter, key and text columns left for the caller to change.
Selection simpleSelection(const char16_t* title, const qelString& table, std::vector<Column> columns,
                          const char16_t* searchLabel) {
    Selection s;
    s.title = title;
    s.table = table;
    s.order = u"Name";
    s.columns = std::move(columns);
    s.fields = {{u"name", searchLabel}};
    return s;
}

}  // namespace

int RecordSelector::selectEmployee(qelComponent* parent, qelString& id, qelString& name) {
    Selection s;
    s.title = u"Employee Selection";
    s.table = Employee::tableName();
    s.order = u"LastName";
    s.columns = kPersonColumns;
    s.fields = kPersonFields;
    // The display text is asked for as first and last name together, in place of the default name
    // column.
    s.textColumn = u"firstname+lastname";
    return run(parent, s, id, name);
}

namespace {

// A new customer: the customer editor in picking mode, or the quick form
// when a quick flag asks for it (or the editor is not part of this build).
int addNewCustomer(qelComponent* parent, qelString& id, qelString& name, int quickForm) {
    ShellScreens* screens = getShellScreens();
    int saved = 0;
    qelString savedId;
    // A true return means the editor was shown, so an edit that ends unsaved returns 0 here and
    // does not go on to the quick form. Only when it returns false, or when there are no screens
    // or quickForm is set, does the code below run. The editor hands back just the key, so the
    // record is loaded again to get the name.
    if (!quickForm && screens && screens->showCustomerEditor(parent, qelString(), saved, savedId)) {
        Customer customer;
        if (!saved || !customer.loadByUid(savedId)) return 0;
        id = savedId;
        name = customer.FirstName + u" " + customer.LastName;
        return 1;
    }
    Customer customer;
    if (!RecordSelector::quickAddCustomer(parent, customer)) return 0;
    id = customer.getUid();
    name = customer.Name;
    return 1;
}

}  // namespace

int RecordSelector::selectCustomer(qelComponent* parent, qelString& id, qelString& name, int showNewCustomerButton,
                                   int showWalkInButton, int quickFormA, int quickFormB) {
    Selection s;
    // These commands must match the ones compared after the dialog has closed.
    if (showNewCustomerButton) s.buttons.emplace_back(u"New Customer", u"NewCustomer");
    if (showWalkInButton) s.buttons.emplace_back(u"Walk-in Customer", u"WalkinCustomer");
    s.title = u"Customer Selection";
    s.table = Customer::tableName();
    s.order = u"Name";
    s.columns = kPersonColumns;
    s.fields = kPersonFields;
    // The dialog writes to locals, so the caller's id and name change only once a customer is
    // settled.
    qelString key, shown, pressed;
    if (run(parent, s, key, shown, pressed)) {
        id = key;
        name = shown;
        return 1;
    }
    // Either quick flag is enough: 0 and 1 open the quick form, 0 and 0 try the editor first.
    if (pressed.equalsNoCaseCStr(u"NewCustomer")) return addNewCustomer(parent, id, name, quickFormA || quickFormB);
    if (pressed.equalsNoCaseCStr(u"WalkinCustomer")) {
        // The walk-in customer's id comes from the application and its name is fixed text, so no
        // record is read here.
        getApplication().getWalkInCustomerId(id);
        name = u"Walk-in Customer";
        return 1;
    }
    return 0;
}

int RecordSelector::selectService(qelComponent* parent, qelString& id, qelString& name) {
    Selection s = productSelection(u"Service Selection", u"Service<br>Name");
    // Replaces the default filter, hence the repeated active test.
    s.filter = u"IsServiceProduct='Y' and IsActive<>'N'";
    return run(parent, s, id, name);
}

int RecordSelector::selectRentalProduct(qelComponent* parent, qelString& id, qelString& name) {
    Selection s = productSelection(u"Rental Product Selection", u"Product<br>Name");
    // As for services, the active test is repeated because the default filter is replaced.
    s.filter = u"IsRentalProduct='Y' and IsActive<>'N'";
    return run(parent, s, id, name);
}

int RecordSelector::selectProduct(qelComponent* parent, qelString& id, qelString& name, int includeServices,
                                  int includeRentals) {
    Selection s = productSelection(u"Product Selection", u"Product<br>Name");
    s.fields.push_back({u"ManufacturerSku", u"Manufacturer Sku"});
    // Each flag that is 0 adds an exclusion. With both at 0 the filter reads IsActive<>'N' and
    // IsServiceProduct<>'Y' and IsRentalProduct<>'Y'; with both at 1 only the active test remains.
    if (!includeServices) s.filter += u" and IsServiceProduct<>'Y'";
    if (!includeRentals) s.filter += u" and IsRentalProduct<>'Y'";
    Category system;
    // Hides the products of the STOCK category named System. The placeholder and its value are
    // added together, and without such a category neither is.
    if (system.loadByNameAndCategoryType(u"System", u"STOCK")) {
        s.filter += u" and CategoryID<>?";
        s.values.emplace_back(system.getUid());
    }
    return run(parent, s, id, name);
}

int RecordSelector::selectSupplier(qelComponent* parent, qelString& id, qelString& name, int showNewSupplierButton) {
    // Changes the wording only; the table and filter stay the same.
    const bool carrier = App_Software::getInstance().isCellular();
    // Null when the caller wants no button or no form is installed. That one pointer decides both
    // whether the button appears and whether its command is acted on.
    NewSupplierForm* form = showNewSupplierButton ? getNewSupplierForm() : nullptr;
    Selection s;
    if (form) s.buttons.emplace_back(u"New Supplier", u"NewSupplier");
    s.title = carrier ? u"Supplier/Carrier Selection" : u"Supplier Selection";
    s.table = Supplier::tableName();
    s.order = u"Name";
    s.columns = {{u"name", carrier ? u"Supplier/Carrier<br>Name" : u"Supplier<br>Name", 200, text, left},
                 {u"addressline1", u"Address", 300, text, left}};
    s.fields = {{u"name", u"Supplier Name"}, {u"addressline1", u"Address"}, {u"contacttelephone", u"Telephone"}};
    qelString key, shown, pressed;
    if (run(parent, s, key, shown, pressed)) {
        id = key;
        name = shown;
        return 1;
    }
    // The order of the tests matters: form is checked before it is used, and the supplier form
    // opens only for its own command. It writes to the locals, so an unsaved supplier leaves id
    // and name alone.
    if (!form || !pressed.equalsNoCaseCStr(u"NewSupplier") || !form->createSupplier(parent, key, shown)) return 0;
    id = key;
    name = shown;
    return 1;
}

int RecordSelector::selectSale(qelComponent* parent, qelString& id, qelString& shown, int anyStatus, int openOnly) {
    Selection s;
    s.title = u"Find Sale";
    s.table = OrderHeader::tableName();
    s.order = u"updatedatetime";
    // Descending by update time, so the latest changed sales come first.
    s.ascending = 0;
    s.columns = {{u"NativeID", u"Order<br>Number", 100, text, centre},
                 {u"ShipToName", u"Customer", 300, text, left},
                 {u"ShipToTelephone", u"Telephone", 200, text, left},
                 {u"LastUpdateDate", u"Order<br>Date", 150, date, centre},
                 {u"OrderStatus", u"Order<br>Status", 100, text, centre}};
    s.fields = {{u"NativeID", u"Order Number"}, {u"CustomerID", u"Customer ID"}, {u"ShipToName", u"Name"},
                {u"ShipToTelephone", u"Telephone"}, {u"OrderStatus", u"Order Status"}};
    // Adds a test and its value in one step, which keeps the placeholders and the values in line.
    const auto status = [&s](const char16_t* test, SaleStatus value) {
        s.filter += test;
        s.values.emplace_back(qelString(saleStatusText(value)));
    };
    // The flags give four cases. anyStatus and openOnly: all but Settled. openOnly alone: New
    // only. Neither: all but Voided. anyStatus alone: no status test, so voided and settled sales
    // are listed too.
    if (anyStatus && openOnly) status(u" AND OrderStatus<>?", SaleStatus::Settled);
    if (!anyStatus && openOnly) status(u" AND OrderStatus=?", SaleStatus::New);
    if (!anyStatus && !openOnly) status(u" AND OrderStatus<>?", SaleStatus::Voided);
    // The key serves as the display text as well, so id and shown both receive it.
    s.textColumn = u"qeluid";
    return run(parent, s, id, shown);
}

int RecordSelector::selectGiftCertificate(qelComponent* parent, qelString& id, qelString& shown) {
    Selection s;
    s.title = u"Find Gift Certificate";
    s.table = GiftCertificate::tableName();
    s.order = u"CertificateNumber";
    s.columns = {{u"CertificateNumber", u"Certificate<br>Number", 100, text, centre},
                 {u"CustomerID", u"Customer ID", 200, text, left},
                 {u"IssuedToName", u"Issued-To Name", 300, text, left}};
    s.fields = {{u"CertificateNumber", u"Certificate Number"}, {u"CustomerID", u"Customer ID"},
                {u"IssuedToName", u"Name"}};
    // As with sales, both results carry the certificate's key, not its printed number.
    s.textColumn = u"qeluid";
    return run(parent, s, id, shown);
}

int RecordSelector::selectPromotion(qelComponent* parent, qelString& number, qelString& name,
                                    const qelString& productId) {
    Selection s;
    s.title = u"Promotion Selection";
    s.table = Promotion::tableName();
    s.order = u"PromotionNumber";
    s.columns = {{u"PromotionNumber", u"Promotion Number", 150, text, left},
                 {u"PromotionName", u"Promotion Name", 300, text, left},
                 {u"EffectiveDate", u"Effective Date", 100, text, centre},
                 {u"ExpirationDate", u"Expiration Date", 100, text, centre},
                 {u"DiscountRate", u"Discount Rate", 100, text, right}};
    s.fields = {{u"PromotionNumber", u"Promotion Number"}, {u"PromotionName", u"Promotion Name"}};
    if (!productId.isEmpty()) {
        // The parentheses keep the OR tests under the active test; without them an inactive
        // promotion with an empty ProductID would pass. A promotion without a product counts as
        // valid for any product. With an empty productId this test is left out, and the active
        // promotions of all products are listed.
        s.filter += u" AND (ProductID is NULL or ProductID='' or ProductID=?)";
        s.values.emplace_back(productId);
    }
    // The key handed back is the promotion's number, not its qeluid.
    s.keyColumn = u"PromotionNumber";
    s.textColumn = u"PromotionName";
    return run(parent, s, number, name);
}

// The last argument has no effect on the list.
int RecordSelector::selectCategory(qelComponent* parent, qelString& id, qelString& name, const qelString&) {
    Selection s = simpleSelection(u"Category Selection", Category::tableName(),
                                  {{u"Name", u"Category Name", 200, text, left},
                                   {u"CategoryType", u"Category Type", 100, text, left}},
                                  u"Category Name");
    // Keeps the System category, in either spelling, out of the user's choice.
    s.filter += u" AND Name<>'System' AND Name<>'system'";
    return run(parent, s, id, name);
}

int RecordSelector::selectKarat(qelComponent* parent, qelString& id, qelString& name) {
    Selection s = simpleSelection(u"Karat Selection", Karat::tableName(),
                                  {{u"Name", u"Karat", 200, text, left}, {u"KaratType", u"Karat Type", 100, text, left}},
                                  u"Karat Name");
    return run(parent, s, id, name);
}

int RecordSelector::selectPaymentMethod(qelComponent* parent, qelString& type, qelString& name) {
    Selection s = simpleSelection(u"Payment Method Selection", PaymentMethod::tableName(),
                                  {{u"Name", u"Method Name", 200, text, left}}, u"Method Name");
    // The caller gets the payment type in place of the row's qeluid.
    s.keyColumn = u"PaymentType";
    return run(parent, s, type, name);
}

bool RecordSelector::quickAddCustomer(qelComponent* parent, Customer& customer) {
    qelGeneralInputDialog form;
    form.setTitle(u"Create a New Customer");
    form.setDialogWidth(400);
    const struct {
        const char16_t* key;
        const char16_t* label;
        int hint;
        int required;
    } fields[] = {{u"firstname", u"First Name: (*)", 150, 1},  {u"lastname", u"Last Name: (*)", 150, 1},
                  {u"telephone", u"Telephone: (*)", 150, 1},   {u"address1", u"Street Address:", -1, 0},
                  {u"address2", u"City/State/Zipcode:", -1, 0}, {u"email", u"Email Address:", -1, 0},
                  {u"website", u"Website:", -1, 0}};
    // Fields appear in the order of the table above. The last number marks the required ones,
    // which are those with (*) in their label, so label and flag must be changed together.
    for (const auto& f : fields) form.addTextField(f.key, f.label, 0, qelString(), 1, f.hint, f.required);
    form.showModal(parent);
    // Any other result leaves the customer object untouched.
    if (form.getResult() != 1) return false;
    customer.FirstName = form.getValue(u"firstname");
    customer.LastName = form.getValue(u"lastname");
    customer.AddressLine1 = form.getValue(u"address1");
    customer.AddressLine2 = form.getValue(u"address2");
    customer.Telephone = form.getValue(u"telephone");
    customer.Email = form.getValue(u"email");
    customer.Website = form.getValue(u"website");
    qelString message;
    // The object is filled before the save, so after a failed save it still holds the typed values
    // although false is returned; callers must go by the result.
    if (customer.save(message)) return true;
    showErrorMessage(parent, message, u"Error adding the new customer");
    return false;
}
