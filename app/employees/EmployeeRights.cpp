/*
 * Maps a right's index, 0 to 21, to its column, its label and its flag in an EmployeePermissions
 * record, and decides whether one set of rights may replace another. The flag functions add 1 to
 * the index because the administrator flag comes first. mayChange compares the stored and wanted
 * sets flag by flag and stops at the first change it refuses.
 */
#include "app/employees/EmployeeRights.h"

namespace {

// The order must match that of the record's flags: one index picks both the label here and the
// flag index + 1 there.
const char16_t* const labels[EmployeeRights::count] = {
    u"Edit Business Settings", u"Edit Email Setup",       u"Edit Payment Gateway",
    u"Edit SMS Carriers",      u"Edit Tax Rates",         u"Edit Payment Methods",
    u"Edit Labor Hours",       u"Edit Payroll Entries",   u"Edit Employees",
    u"Edit Suppliers",         u"Edit Refunds",           u"Edit Payments",
    u"Delete Customers",       u"Edit Gift Cards",        u"Discount Orders",
    u"Ship Orders",            u"Create Purchase Orders", u"Receive Inventory",
    u"Send Marketing Notifications", u"Edit Sales Cost Base", u"Edit Products",
    u"Make Inventory Adjustments",
};

}  // namespace

namespace EmployeeRights {

const char16_t* key(int index) { return EmployeePermissions::rightName(index + 1); }

const char16_t* label(int index) { return labels[index]; }

// The record's flags count IsAdministrator first.
int& flag(EmployeePermissions& rights, int index) { return rights.right(index + 1); }

int held(const EmployeePermissions& rights, int index) { return rights.right(index + 1) ? 1 : 0; }

// Flags are integers and any non-zero value counts as held, so 1 and 2 compare as equal.
static bool sameRights(const EmployeePermissions& a, const EmployeePermissions& b) {
    if ((a.IsAdministrator ? 1 : 0) != (b.IsAdministrator ? 1 : 0)) return false;
    for (int i = 0; i < EmployeeRights::count; ++i)
        if (EmployeeRights::held(a, i) != EmployeeRights::held(b, i)) return false;
    return true;
}

bool mayChange(const EmployeePermissions& user, const qelString& userId, const qelString& employeeId,
               const EmployeePermissions& stored, const EmployeePermissions& wanted, qelString& message) {
    // This comes first so that employees can still save their own record while its rights stay as
    // they were.
    if (sameRights(stored, wanted)) return true;
    if (!employeeId.isEmpty() && employeeId.equalsNoCase(userId)) {
        message = u"You cannot change your own rights";
        return false;
    }
    // Granting and withdrawing the administrator flag are both refused.
    if ((stored.IsAdministrator ? 1 : 0) != (wanted.IsAdministrator ? 1 : 0) && !user.IsAdministrator) {
        message = u"Only an administrator may change \"Is Administrator\"";
        return false;
    }
    // Only newly granted rights are checked; withdrawing one passes even if the user does not hold
    // it.
    for (int i = 0; i < count; ++i)
        if (held(wanted, i) && !held(stored, i) && !held(user, i)) {
            message = qelString(u"You cannot grant the right \"") + labels[i] + u"\", which you do not hold";
            return false;
        }
    return true;
}

}  // namespace EmployeeRights
