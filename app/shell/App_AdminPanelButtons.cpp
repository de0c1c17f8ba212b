// The administration card's table: every button's place, the editions that
// place it, the right it needs, its colours and what it opens; and the items
// of its three menus.

#include "app/shell/App_AdminPanel.h"
#include "foundation/App_Software.h"
#include "records/EmployeePermissions.h"

namespace {

using P = EmployeePermissions;
using A = App_AdminPanel::Action;
using S = AdminScreen;

// The conditions below ask the edition at each call. The card calls them while it is being built,
// so a later change of edition does not move its buttons.
const App_Software& edition() { return App_Software::getInstance(); }
// For buttons of every edition. The table needs a real function here, because buildButtons calls
// the condition without testing for null.
bool all() { return true; }
// Splits column 9 into two sets: the fuel screens, a Product Setup in row 11 and an exit in row 19
// for gas stations, the notGas rows for the rest.
bool gas() { return edition().isGasStation(); }
// The exact opposite of gas, which lets a row of each kind share a place, such as Category Setup
// and Fuel Tank Setup at column 9, row 3.
bool notGas() { return !gas(); }
// Depends on the fulfilment flag alone, not on the type of business, so the picklist buttons can
// appear in any edition.
bool fulfilment() { return edition().isFulfillmentEnabled() != 0; }
// Excludes fulfilment because the picklist buttons take the same two places, column 7, rows 1 and
// 3. A restaurant with fulfilment gets the picklists and neither Floor Layout nor Restaurant
// Setup.
bool restaurantWithoutFulfilment() { return edition().isRestaurant() && !fulfilment(); }
// Comes before jewelry in rank: both want column 9, row 1, and an edition that is both gets
// Department Setup.
bool wholesale() { return notGas() && edition().isWholesale(); }
// Rules out wholesale and gas because their buttons use the same place; at most one of the three
// may hold there.
bool jewelry() { return notGas() && !edition().isWholesale() && edition().isJewelry(); }
// For Service Setup, which a salon keeps and a restaurant does not get.
bool notGasNotRestaurant() { return notGas() && !edition().isRestaurant(); }
// For Rental Setup. A salon that is no restaurant therefore has Service Setup in row 7 and nothing
// in row 9.
bool notGasNotRestaurantNotSalon() { return notGasNotRestaurant() && !edition().isSalon(); }
// For Product Add-ons. Restaurants keep this button, unlike the service and rental ones; gas
// stations have Product Setup in its place.
bool notGasNotSalon() { return notGas() && !edition().isSalon(); }
// Tests for gas as well, unlike restaurantWithoutFulfilment, so Product Modifiers stays out of the
// gas station's column.
bool restaurant() { return notGas() && edition().isRestaurant(); }

// Only the red of the background is tested, but it is repeated in all six numbers of a row to show
// that none of them is a colour.
constexpr int T = -1;  // the theme's colours

}  // namespace

// Returns the one shared table. The panel keeps pointers to its rows for as long as it lives, so
// the rows must not move or be rebuilt.
const std::vector<App_AdminPanel::ButtonSpec>& App_AdminPanel::buttonTable() {
    // Buttons go in odd columns 1 to 9 and odd rows 1 to 23; the even ones are gaps. Rows may
    // share a place or a label only if their conditions can't hold together: Product Setup stands
    // twice, under notGas and under gas, so findButton meets one at most. The order of the rows is
    // the order of placedLabels. The last value, the screen, counts only with A::Screen; a menu
    // row takes its screens from menuItems, and the exit and restaurant rows open none.
    static const std::vector<ButtonSpec> table = {
        {u"Company Profile", u"companyprofile.gif", 1, 1, all, nullptr, {198, 229, 217}, {0, 0, 0}, A::Screen, S::CompanyProfile},
        {u"General Settings", u"businesssettings.gif", 1, 3, all, &P::EditBusinessSettings, {252, 235, 182}, {0, 0, 0}, A::Screen, S::BusinessSettings},
        {u"Sales Tax Setup", u"taxsetup.gif", 1, 5, all, &P::EditTaxRates, {188, 189, 172}, {0, 0, 0}, A::Screen, S::TaxRates},
        {u"Email Server Setup", u"emailsetup.gif", 1, 7, all, &P::EditEmailSetup, {246, 247, 189}, {0, 0, 0}, A::Screen, S::EmailSettings},
        {u"Currency Setup", u"currencydenominations.gif", 1, 9, all, nullptr, {204, 198, 141}, {0, 0, 0}, A::Screen, S::CurrencyDenominations},
        {u"Payment Methods", u"paymentmethods.gif", 1, 13, all, &P::EditPaymentMethods, {239, 255, 205}, {0, 0, 0}, A::Screen, S::PaymentMethods},
        {u"Printer Settings", u"printersetup.gif", 1, 15, all, nullptr, {240, 240, 216}, {0, 0, 0}, A::Screen, S::Printers},
        {u"Cash Drawer Setup", u"cashdrawersetup.gif", 1, 17, all, nullptr, {96, 72, 72}, {255, 255, 255}, A::Screen, S::CashDrawer},
        {u"SMS Carriers Setup", u"smssetup.gif", 1, 19, all, &P::EditSMSCarriers, {235, 235, 188}, {0, 0, 0}, A::Screen, S::SmsCarriers},
        {u"Customer Terms", u"consenttermssetup.gif", 3, 1, all, nullptr, {235, 239, 201}, {0, 0, 0}, A::Screen, S::CustomerTerms},
        {u"Customers", u"customersetup.gif", 3, 3, all, nullptr, {255, 254, 223}, {0, 0, 0}, A::Screen, S::Customers},
        {u"Job Titles", u"jobtitlesetup.gif", 3, 5, all, nullptr, {225, 245, 196}, {0, 0, 0}, A::Screen, S::JobTitles},
        {u"Employees", u"employeesetup.gif", 3, 7, all, &P::EditEmployees, {2, 143, 118}, {255, 255, 255}, A::EmployeesMenu, S::EmployeeSetup},
        {u"Labor Hours", u"laborhours.gif", 3, 9, all, &P::EditLaborHours, {167, 197, 189}, {0, 0, 0}, A::Screen, S::LaborHours},
        {u"Payroll Entries", u"payrollentries.gif", 3, 11, all, &P::EditPayrollEntries, {218, 214, 202}, {0, 0, 0}, A::Screen, S::PayrollEntries},
        {u"Suppliers", u"suppliersetup.gif", 3, 15, all, &P::EditSuppliers, {249, 242, 231}, {0, 0, 0}, A::Screen, S::Suppliers},
        {u"Marketing Campaign", u"marketing.gif", 3, 19, all, &P::SendMarketingMaterial, {244, 234, 213}, {0, 0, 0}, A::Screen, S::Marketing},
        {u"Payment Gateway", u"paymentgateway.gif", 5, 1, all, &P::EditPaymentGateway, {250, 202, 102}, {0, 0, 0}, A::Screen, S::PaymentGateway},
        {u"Gift Certificates", u"giftcards.gif", 5, 3, all, &P::EditGiftCards, {161, 219, 178}, {0, 0, 0}, A::Screen, S::GiftCertificates},
        {u"Promotions", u"pricechange.gif", 5, 5, all, nullptr, {239, 255, 205}, {0, 0, 0}, A::Screen, S::Promotions},
        {u"Cash Tips", u"cashtips.gif", 5, 7, all, nullptr, {156, 196, 228}, {0, 0, 0}, A::Screen, S::CashTips},
        {u"Expense History", u"expenseshistory.gif", 5, 9, notGas, nullptr, {217, 206, 178}, {0, 0, 0}, A::Screen, S::ExpenseHistory},
        {u"Refund History", u"refundhistory.gif", 5, 11, all, &P::EditRefunds, {148, 140, 117}, {255, 255, 255}, A::Screen, S::RefundHistory},
        {u"Payment History", u"paymenthistory.gif", 5, 13, all, &P::EditPayments, {203, 232, 107}, {0, 0, 0}, A::Screen, S::PaymentHistory},
        {u"Returns History", u"returnshistory.gif", 5, 15, all, nullptr, {213, 222, 217}, {0, 0, 0}, A::Screen, S::ReturnsHistory},
        {u"Sales Cost Base", u"edit.gif", 5, 17, all, &P::EditSalesCostBase, {200, 200, 169}, {0, 0, 0}, A::Screen, S::SalesCostBase},
        {u"Reports", u"reports.gif", 5, 19, all, nullptr, {131, 175, 155}, {0, 0, 0}, A::ReportsMenu, S::ReportViewer},
        {u"Print Picklist", u"shiporder.gif", 7, 1, fulfilment, &P::ShipOrders, {T, T, T}, {T, T, T}, A::Screen, S::PrintPicklist},
        {u"Enter Picklist", u"shiporder.gif", 7, 3, fulfilment, &P::ShipOrders, {T, T, T}, {T, T, T}, A::Screen, S::EnterPicklist},
        {u"Floor Layout", u"floorlayout.gif", 7, 1, restaurantWithoutFulfilment, nullptr, {T, T, T}, {T, T, T}, A::Screen, S::FloorLayout},
        {u"Restaurant Setup", u"barorder.gif", 7, 3, restaurantWithoutFulfilment, nullptr, {T, T, T}, {T, T, T}, A::RestaurantSetup, S::FloorLayout},
        {u"Tax Payments", u"cash.gif", 7, 11, all, nullptr, {153, 178, 183}, {0, 0, 0}, A::Screen, S::TaxPayments},
        {u"Paid Commissions", u"cash.gif", 7, 13, all, nullptr, {239, 255, 205}, {0, 0, 0}, A::Screen, S::PaidCommissions},
        {u"Import Database", u"importdata.gif", 7, 15, notGas, nullptr, {148, 140, 117}, {255, 255, 255}, A::Screen, S::DatabaseImport},
        {u"Import Excel or Text", u"importdata.gif", 7, 17, notGas, nullptr, {247, 228, 190}, {0, 0, 0}, A::Screen, S::DataImport},
        {u"Utilities", u"utilities.gif", 7, 19, all, nullptr, {T, T, T}, {T, T, T}, A::UtilitiesMenu, S::LoanCalculator},
        {u"Department Setup", u"departmentsetup.gif", 9, 1, wholesale, nullptr, {T, T, T}, {T, T, T}, A::Screen, S::Departments},
        {u"Karat Setup", u"karatsetup.gif", 9, 1, jewelry, nullptr, {229, 252, 194}, {0, 0, 0}, A::Screen, S::Karats},
        {u"Category Setup", u"categorysetup.gif", 9, 3, notGas, nullptr, {188, 189, 172}, {0, 0, 0}, A::Screen, S::Categories},
        {u"Product Setup", u"productsetup.gif", 9, 5, notGas, &P::EditProducts, {84, 121, 128}, {255, 255, 255}, A::Screen, S::ProductEditor},
        {u"Service Setup", u"productsetup.gif", 9, 7, notGasNotRestaurant, &P::EditProducts, {69, 173, 168}, {255, 255, 255}, A::Screen, S::ServiceEditor},
        {u"Rental Setup", u"productsetup.gif", 9, 9, notGasNotRestaurantNotSalon, &P::EditProducts, {157, 224, 173}, {255, 255, 255}, A::Screen, S::RentalEditor},
        {u"Product Add-ons", u"productoptionssetup.gif", 9, 11, notGasNotSalon, &P::EditProducts, {197, 188, 142}, {0, 0, 0}, A::Screen, S::ProductAddOns},
        {u"Product Modifiers", u"productmodifiers.gif", 9, 13, restaurant, &P::EditProducts, {T, T, T}, {T, T, T}, A::Screen, S::ProductModifiers},
        {u"Stock Adjustment(s)", u"inventoryadjustments.gif", 9, 15, notGas, &P::MakeInventoryAdjustments, {170, 179, 171}, {0, 0, 0}, A::Screen, S::InventoryAdjustments},
        {u"Purchase Orders", u"purchaseorders.gif", 9, 17, notGas, &P::CreatePurchaseOrders, {196, 203, 183}, {0, 0, 0}, A::Screen, S::PurchaseOrders},
        {u"Receive Inventory", u"receiveinventory.gif", 9, 19, notGas, &P::ReceiveInventory, {235, 239, 201}, {0, 0, 0}, A::Screen, S::ReceiveInventory},
        {u"Received Inventory", u"receivedinventoryhistory.gif", 9, 21, notGas, &P::ReceiveInventory, {238, 224, 183}, {0, 0, 0}, A::Screen, S::ReceivedInventoryHistory},
        {u"Exit Administration", u"exit.gif", 9, 23, notGas, nullptr, {242, 29, 65}, {255, 255, 255}, A::Exit, S::CompanyProfile},
        {u"Fuel Type Setup", u"fueltypesetup.gif", 9, 1, gas, nullptr, {T, T, T}, {T, T, T}, A::Screen, S::FuelTypes},
        {u"Fuel Tank Setup", u"fueltanksetup.gif", 9, 3, gas, nullptr, {T, T, T}, {T, T, T}, A::Screen, S::FuelTanks},
        {u"Fuel Pump Setup", u"fuelpumpsetup.gif", 9, 5, gas, nullptr, {T, T, T}, {T, T, T}, A::Screen, S::FuelPumps},
        {u"Gas Station Settings", u"businesssettings.gif", 9, 7, gas, nullptr, {T, T, T}, {T, T, T}, A::Screen, S::GasStationSettings},
        {u"Product Setup", u"productsetup.gif", 9, 11, gas, &P::EditProducts, {84, 121, 128}, {255, 255, 255}, A::Screen, S::ProductEditor},
        {u"Exit Administration", u"exit.gif", 9, 19, gas, nullptr, {242, 29, 65}, {255, 255, 255}, A::Exit, S::CompanyProfile},
    };
    return table;
}

// Holds the items of all three menus in one list; offeredItems picks those of one menu and keeps
// pointers to them, so this list has to stay in place too.
const std::vector<App_AdminPanel::MenuItem>& App_AdminPanel::menuItems() {
    // The order here is the order in the menu, whatever the ids: Reports shows ids 2, 3, 1. An id
    // has to be unique within its menu, since showMenu finds the chosen item by it, but it may
    // recur in another: 3 is used in all three. The calculator's screen is a filler that is not
    // opened, because showMenu starts a program for that item.
    static const std::vector<MenuItem> items = {
        {A::EmployeesMenu, u"Setup", 1, false, S::EmployeeSetup},
        {A::EmployeesMenu, u"Schedule", 2, true, S::EmployeeSchedule},
        {A::EmployeesMenu, u"Vacations/Time-off", 3, true, S::EmployeeTimeOff},
        {A::UtilitiesMenu, u"Loan Payment Calculator", 3, false, S::LoanCalculator},
        {A::UtilitiesMenu, u"Standard Calculator", calculatorItem, false, S::LoanCalculator},
        {A::ReportsMenu, u"Reports", 2, false, S::ReportViewer},
        {A::ReportsMenu, u"Customer Activity Report", 3, true, S::CustomerActivityReport},
        {A::ReportsMenu, u"Export Tables", 1, true, S::ExportTables},
    };
    return items;
}
