/*
 * Stores an employee's rights and keeps those of the logged-in user in one shared object. kRights
 * ties a column name to its member, and the column declaration, setAll and the access by index all
 * work from it. CurrentUserRights::get() refills the shared object when the key it holds is not
 * the logged-in user's; save() and forget() empty it so that the next get() reads again.
 */
#include "records/EmployeePermissions.h"

#include "foundation/qelApplication.h"
#include "foundation/qelGlobals.h"

namespace {

using P = EmployeePermissions;

struct Right {
    const char16_t* name;
    int P::*member;
};

// The position is the index that right() and rightName() take. A list shorter than rightCount
// would still compile and leave null entries, which declare() and setAll() would then use; a
// longer one would not compile.
const Right kRights[P::rightCount] = {
    {u"IsAdministrator", &P::IsAdministrator},
    {u"EditBusinessSettings", &P::EditBusinessSettings},
    {u"EditEmailSetup", &P::EditEmailSetup},
    {u"EditPaymentGateway", &P::EditPaymentGateway},
    {u"EditSMSCarriers", &P::EditSMSCarriers},
    {u"EditTaxRates", &P::EditTaxRates},
    {u"EditPaymentMethods", &P::EditPaymentMethods},
    {u"EditLaborHours", &P::EditLaborHours},
    {u"EditPayrollEntries", &P::EditPayrollEntries},
    {u"EditEmployees", &P::EditEmployees},
    {u"EditSuppliers", &P::EditSuppliers},
    {u"EditRefunds", &P::EditRefunds},
    {u"EditPayments", &P::EditPayments},
    {u"DeleteCustomers", &P::DeleteCustomers},
    {u"EditGiftCards", &P::EditGiftCards},
    {u"DiscountOrders", &P::DiscountOrders},
    {u"ShipOrders", &P::ShipOrders},
    {u"CreatePurchaseOrders", &P::CreatePurchaseOrders},
    {u"ReceiveInventory", &P::ReceiveInventory},
    {u"SendMarketingMaterial", &P::SendMarketingMaterial},
    {u"EditSalesCostBase", &P::EditSalesCostBase},
    {u"EditProducts", &P::EditProducts},
    {u"MakeInventoryAdjustments", &P::MakeInventoryAdjustments},
};

qelRecordTable<P> declare() {
    qelRecordTable<P> t(u"EmployeePermissions");
    t.text(u"EmployeeID", &P::EmployeeID, 40);
    for (const Right& r : kRights) t.flag(r.name, r.member);
    t.index(u"EmployeeID");
    return t;
}

}  // namespace

const qelRecordTable<P>& EmployeePermissions::table() {
    static const qelRecordTable<P> t = declare();
    return t;
}

bool EmployeePermissions::validate(qelString& message) {
    if (EmployeeID.length() > 0) return true;
    message = u"Employee ID not set";
    return false;
}

bool EmployeePermissions::save(qelString& message) {
    if (!qelRecord::save(message)) return false;
    // The shared object holds the logged-in user's rights alone, so saving another employee's
    // leaves it as it is.
    if (EmployeeID.equalsNoCase(getApplication().getUserId())) CurrentUserRights::forget();
    return true;
}

bool EmployeePermissions::loadByEmployeeId(const qelString& employeeId) {
    return loadWhereEquals(u"EmployeeID", employeeId);
}

void EmployeePermissions::setAll(int granted) {
    for (const Right& r : kRights) this->*r.member = granted ? 1 : 0;
}

// index must be from 0 to rightCount - 1, that is 0 to 22.
int& EmployeePermissions::right(int index) { return this->*kRights[index].member; }

int EmployeePermissions::right(int index) const { return this->*kRights[index].member; }

const char16_t* EmployeePermissions::rightName(int index) { return kRights[index].name; }

EmployeePermissions& CurrentUserRights::get() {
    if (!currentUserPermissions.isInstalled()) currentUserPermissions.install(std::make_unique<EmployeePermissions>());
    EmployeePermissions& held = *currentUserPermissions.get<EmployeePermissions>();
    qelString userId = getApplication().getUserId();
    // The built-in administrator's rights are set in memory, without reading a row; both id and
    // name must match. They are filled in once, and again after forget() has emptied the key.
    if (userId.equalsNoCaseCStr(u"0") && getApplication().getUserName().equalsNoCaseCStr(u"ADMIN")) {
        if (!held.EmployeeID.equalsNoCase(userId)) {
            held.clear();
            held.EmployeeID = userId;
            held.setAll(1);
        }
        return held;
    }
    if (held.EmployeeID.length() == 0 || !held.EmployeeID.equalsNoCase(userId)) {
        // A miss leaves no right at all; the next call tries again.
        if (!held.loadByEmployeeId(userId)) held.clear();
    }
    return held;
}

void CurrentUserRights::forget() {
    if (currentUserPermissions.isInstalled()) currentUserPermissions.get<EmployeePermissions>()->clear();
}
