#pragma once
// The rights of one employee: 23 yes/no flags keyed by the employee's key.

#include "records/qelRecord.h"

class EmployeePermissions : public qelRecord<EmployeePermissions> {
public:
    static const int rightCount = 23;

    EmployeePermissions() { clear(); }
    static const qelRecordTable<EmployeePermissions>& table();

    bool validate(qelString& message);
    // Rights saved for the logged-in user are read afresh at the next check.
    bool save(qelString& message);
    bool loadByEmployeeId(const qelString& employeeId);

    // Every right on or off.
    void setAll(int granted);
    // The rights in column order (0 is IsAdministrator).
    int& right(int index);
    int right(int index) const;
    // The column names of the rights, in order.
    static const char16_t* rightName(int index);

    qelString EmployeeID;
    int IsAdministrator = 0, EditBusinessSettings = 0, EditEmailSetup = 0, EditPaymentGateway = 0,
        EditSMSCarriers = 0, EditTaxRates = 0, EditPaymentMethods = 0, EditLaborHours = 0, EditPayrollEntries = 0,
        EditEmployees = 0, EditSuppliers = 0, EditRefunds = 0, EditPayments = 0, DeleteCustomers = 0,
        EditGiftCards = 0, DiscountOrders = 0, ShipOrders = 0, CreatePurchaseOrders = 0, ReceiveInventory = 0,
        SendMarketingMaterial = 0, EditSalesCostBase = 0, EditProducts = 0, MakeInventoryAdjustments = 0;
};

// The rights of the logged-in user, as every access check reads them: all
// of them for the built-in administrator (user id "0", name "ADMIN"),
// otherwise the user's row, read again after every login.
class CurrentUserRights {
public:
    static EmployeePermissions& get();
    // Called at every login, so that the rights are read afresh.
    static void forget();
};
