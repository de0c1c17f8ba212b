/*
 * Names the tables of the settings and people records once, as a list of pointers to the schemas
 * their classes declare, and hands that list to qelTableSchema::buildAll. A record class whose
 * table this build should make must be entered in the list.
 */
#include "records/qelSettingsAndPeopleTables.h"

#include "records/AdminLogin.h"
#include "records/BusinessSettings.h"
#include "records/CipherKeyCheck.h"
#include "records/ClockInOutRecord.h"
#include "records/Customer.h"
#include "records/CustomerNote.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/EmployeeService.h"
#include "records/GenericType.h"
#include "records/LanguageLabel.h"
#include "records/PaymentMethod.h"
#include "records/PayrollRecord.h"
#include "records/SMSCarrier.h"
#include "records/TaxRate.h"
#include "records/UpgradeStep.h"

// The order here is the order of building. The vector holds bare pointers and owns nothing, so
// each schema() must refer to an object that outlives the list.
std::vector<const qelTableSchema*> settingsAndPeopleTables() {
    return {
        &BusinessSettings::schema(), &AdminLogin::schema(),       &DatabaseVersion::schema(),
        &GenericType::schema(),      &CurrencyType::schema(),     &CurrencyDenominations::schema(),
        &Employee::schema(),         &EmployeePermissions::schema(), &EmployeeService::schema(),
        &EmployeeSchedule::schema(), &Customer::schema(),         &TaxRate::schema(),
        &CustomerNote::schema(),     &Supplier::schema(),         &SMSCarrier::schema(),
        &RestaurantType::schema(),   &PaymentMethod::schema(),    &PaymentGateway::schema(),
        &ClockInOutRecord::schema(), &EmployeeTimeOff::schema(),  &PayrollRecord::schema(),
        &CashTip::schema(),          &CommissionsPayment::schema(), &CipherKeyCheck::schema(),
        &LanguageLabel::schema(),
        &LanguageSettings::schema(),
        &UpgradeStep::schema(),
    };
}

// A failed table does not stop the ones after it: with a null db all 27 are tried, and report gets
// 27 lines.
bool createSettingsAndPeopleSchema(IDatabase* db, qelString& report) {
    return qelTableSchema::buildAll(db, settingsAndPeopleTables(), report);
}
