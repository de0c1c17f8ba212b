/*
 * Turns a report name picked on the screen into a finished preview or a maintenance run, driven by
 * two static tables. The first gives each name its condition for being offered, its choice, its
 * right and a builder name with an argument recipe; the second maps builder names to callable
 * wrappers. A caller plans first, which fills a ReportCall from the filters and the user's choice,
 * and then runs that call. The refusal check is separate: neither planning nor running looks at
 * rights, so the caller has to ask for it beforehand.
 */
#include "app/reports/ReportDispatch.h"

#include <functional>
#include <map>

#include "app/reports/CustomerBalance.h"
#include "app/reports/IngredientsReport.h"
#include "app/reports/LaborReport.h"
#include "app/reports/ListReports.h"
#include "app/reports/ReportBuilders.h"
#include "app/products/ProductStockCount.h"
#include "foundation/App_Software.h"
#include "print/qelReportViewer.h"
#include "records/EmployeePermissions.h"

namespace {

// What an argument of a builder is filled from.
enum class Arg { From, To, Karat, Category, Chosen, Empty, One, Zero };

// The condition under which a row is offered, decided by isListed. Every value but Administrator
// depends on the edition at most; Administrator depends on the user's rights. A new value needs
// its own case there, otherwise its rows fall through to the final false and are not listed.
enum class Listed { Always, GasStation, NotGasStation, Fulfilment, Cellular, Restaurant, Rental, Administrator };

// One row of the report table. The rows are aggregate-initialised, so the order of these fields is
// the order of the values in each row, and a field inserted in the middle shifts all that follow.
struct Entry {
    // Both the text shown in the list and the key find looks up, so changing it also changes which
    // names planReport accepts.
    const char16_t* name;
    Listed listed;
    // None skips the chooser. Customer, Employee and Supplier yield one id, which reaches the
    // builder only where the arguments hold Chosen; ProductQuantities fills the call's quantities
    // instead.
    ReportChoice choice;
    // Joined to its code by text alone: it must match a key in builders(), a name tested in
    // runMaintenance, or the ingredients name tested in runReport. A misspelling compiles and
    // shows up only as a "not part of this build" message when the report is run.
    const char16_t* builder;
    // Order and count matter, because the wrapper in builders() reads the resulting strings by
    // position. Extra ones are harmless: the Revenue Report row passes four and its wrapper reads
    // the first two.
    std::vector<Arg> arguments;
    ReportOutput output;
    // The right it needs besides the administrator's one of the screen.
    int EmployeePermissions::*right;
};

using A = Arg;
using L = Listed;
using C = ReportChoice;
using O = ReportOutput;
using P = EmployeePermissions;

// Row order is the order of the list on the screen. "Expenses Report" has two rows so that it can
// stand at a different place for gas stations and for other editions; find returns the first for
// both, which works because the two agree in builder, arguments, choice and right. Keep them equal
// when changing either.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> table = {
        {u"Inventory Count Report", L::Always, C::None, u"buildInventoryCountReport", {A::Karat, A::Category}, O::Preview, nullptr},
        {u"Inventory Value Report", L::Always, C::None, u"buildInventoryValueReport", {A::Karat, A::Category}, O::Preview, nullptr},
        {u"Product Popularity Report", L::Always, C::None, u"buildProductPopularityReport", {A::From, A::To, A::Karat, A::Category}, O::Preview, nullptr},
        {u"Commissions Report", L::Always, C::None, u"buildCommissionsReport", {A::One, A::From, A::To}, O::Preview, nullptr},
        {u"Commissions Detailed Report By Employee", L::Always, C::Employee, u"buildCommissionsDetailReport", {A::Zero, A::From, A::To, A::Chosen}, O::Preview, nullptr},
        {u"Billing Statements Report", L::Always, C::None, u"buildBillingSummaryReport", {}, O::Preview, nullptr},
        {u"Customer Balance Sheet Report", L::Always, C::None, u"buildCustomerSummaryReport", {A::From, A::To}, O::Preview, nullptr},
        {u"Customer Ranking Report", L::Always, C::None, u"buildCustomerRankingReport", {A::From, A::To}, O::Preview, nullptr},
        {u"Fuel Sales Report", L::GasStation, C::None, u"buildFuelSalesReport", {A::From, A::To}, O::Preview, nullptr},
        {u"Fuel Purchases Report", L::GasStation, C::None, u"buildFuelPurchasesReport", {A::From, A::To, A::Empty}, O::Preview, nullptr},
        {u"Fuel Purchases By Vendor Report", L::GasStation, C::Supplier, u"buildFuelPurchasesReport", {A::From, A::To, A::Chosen}, O::Preview, nullptr},
        {u"Price Adjustments Report", L::GasStation, C::None, u"buildPriceAdjustmentsReport", {A::From, A::To}, O::Preview, nullptr},
        {u"Collected Taxes Report", L::GasStation, C::None, u"buildCollectedTaxReport", {A::From, A::To}, O::Preview, nullptr},
        {u"Tender Information Report", L::GasStation, C::None, u"buildTenderInformationReport", {A::From, A::To}, O::Preview, nullptr},
        {u"Expenses Report", L::GasStation, C::None, u"buildExpensesReport", {A::From, A::To, A::Empty}, O::Preview, nullptr},
        {u"Tax Report Totals", L::NotGasStation, C::None, u"buildTaxSummaryReport", {A::From, A::To}, O::Preview, nullptr},
        {u"Tax Report - Detailed", L::NotGasStation, C::None, u"buildTaxDetailsReport", {A::From, A::To}, O::Preview, nullptr},
        {u"Sales Report", L::NotGasStation, C::None, u"buildDetailedSalesReport", {A::From, A::To, A::Karat, A::Category}, O::Preview, nullptr},
        {u"Revenue Report", L::NotGasStation, C::None, u"buildRevenueReport", {A::From, A::To, A::Karat, A::Category}, O::Preview, nullptr},
        {u"Profit Report", L::NotGasStation, C::None, u"buildProfitReport", {A::From, A::To, A::Karat, A::Category}, O::Preview, nullptr},
        // Every customer's fulfilments: the by-customer report without a customer.
        {u"Fullfillment Report - All Customers", L::Fulfilment, C::None, u"buildFulfillmentByCustomerReport", {A::From, A::To, A::Empty}, O::Preview, nullptr},
        {u"Fullfillment Report - By Customer", L::Fulfilment, C::Customer, u"buildFulfillmentByCustomerReport", {A::From, A::To, A::Chosen}, O::Preview, nullptr},
        {u"Fullfillment Report - Unshipped Orders", L::Fulfilment, C::None, u"buildUnshippedOrdersReport", {A::Empty}, O::Preview, nullptr},
        {u"Received Payments Report", L::Always, C::None, u"buildReceivedPaymentsReport", {A::From, A::To, A::Empty}, O::Preview, nullptr},
        {u"Cellular Payments Report", L::Cellular, C::None, u"buildAirtimePaymentsReport", {A::From, A::To, A::Empty}, O::Preview, nullptr},
        {u"Cellular Repairs Report", L::Cellular, C::None, u"buildRepairsReport", {A::From, A::To, A::Empty}, O::Preview, nullptr},
        {u"Expenses Report", L::NotGasStation, C::None, u"buildExpensesReport", {A::From, A::To, A::Empty}, O::Preview, nullptr},
        {u"Product Costing Report", L::NotGasStation, C::None, u"buildProductCostingReport", {A::Karat, A::Category}, O::Preview, nullptr},
        {u"Ingredients Estimation Report", L::Restaurant, C::ProductQuantities, u"buildIngredientsEstimationReport", {}, O::Preview, nullptr},
        {u"Gratuity Report", L::Always, C::None, u"buildGratuityReport", {A::From, A::To}, O::Preview, nullptr},
        {u"Labor Report", L::Always, C::None, u"printLaborReport", {A::From, A::To}, O::Preview, &P::EditLaborHours},
        {u"Products Rented Out", L::Rental, C::None, u"buildRentedOutProductsReport", {}, O::Preview, nullptr},
        {u"Rental History By Customer", L::Rental, C::Customer, u"buildRentalHistoryReport", {A::Chosen, A::Empty, A::Empty}, O::Preview, nullptr},
        {u"Rental History By Date", L::Rental, C::None, u"buildRentalHistoryReport", {A::Empty, A::From, A::To}, O::Preview, nullptr},
        {u"Payroll Report", L::Always, C::None, u"buildPayrollReport", {A::From, A::To, A::Empty}, O::Preview, &P::EditPayrollEntries},
        {u"Rebuild Inventory", L::Administrator, C::None, u"rebuildInventoryCounts", {}, O::Maintenance, &P::IsAdministrator},
        {u"Rebuild Customers Balance", L::Administrator, C::None, u"rebuildCustomerBalances", {}, O::Maintenance, &P::IsAdministrator},
    };
    return table;
}

// Rights may be null, which simply hides the Administrator rows. The other rows ignore rights, so
// a report can be listed and still be refused by reportRefusal.
bool isListed(Listed listed, const App_Software& edition, const EmployeePermissions* rights) {
    const bool gas = edition.isGasStation();
    switch (listed) {
        case Listed::Always: return true;
        case Listed::GasStation: return gas;
        case Listed::NotGasStation: return !gas;
        // A gas station does not get the fulfilment reports even with fulfilment enabled.
        case Listed::Fulfilment: return !gas && edition.isFulfillmentEnabled();
        case Listed::Cellular: return edition.isCellular();
        case Listed::Restaurant: return edition.isRestaurant();
        case Listed::Rental: return edition.isRental();
        case Listed::Administrator: return rights && rights->IsAdministrator;
    }
    // Reached only for a value without a case above; such a row stays hidden.
    return false;
}

// Returns a pointer into the static table, valid for the rest of the program, or null for an
// unknown name. The listing condition is not consulted, so a name is found whether or not this
// edition offers it.
const Entry* find(const qelString& name) {
    for (const Entry& e : entries())
        if (name.equalsNoCase(e.name)) return &e;
    return nullptr;
}

// Resolves one slot of a row's recipe to a string. For "Fuel Purchases By Vendor Report" the slots
// From, To, Chosen with dates 20240101 and 20240131 and supplier id 7 become "20240101",
// "20240131", "7".
qelString argument(Arg a, const ReportFilters& f, const qelString& chosen) {
    switch (a) {
        case Arg::From: return f.from;
        case Arg::To: return f.to;
        case Arg::Karat: return f.karatId;
        case Arg::Category: return f.categoryId;
        case Arg::Chosen: return chosen;
        case Arg::Empty: return qelString();
        // Numbers travel as text because all arguments share one vector of strings; the commission
        // wrappers turn them back with toInt, so One arrives as summary 1 and Zero as summary 0.
        case Arg::One: return u"1";
        case Arg::Zero: return u"0";
    }
    return qelString();
}

// A builder of a report on the component; false with a message when the
// report could not be laid out.
using Builder = std::function<bool(qelReportViewer&, const std::vector<qelString>&, qelString&)>;
using V = const std::vector<qelString>&;

// A builder that lays out a statement and cannot fail.
template <typename F>
Builder statement(F lay) {
    // The callable is captured by copy because the returned Builder is kept in the static table
    // long after this function's parameter is gone. The message parameter is left unnamed, as a
    // void builder has nothing to report.
    return [lay](qelReportViewer& r, V a, qelString&) {
        lay(r, a);
        return true;
    };
}

// The builders of this build, by name.
const std::map<std::u16string, Builder>& builders() {
    // Each wrapper indexes its arguments without a bounds check, so every table row naming a
    // builder must supply at least as many as the wrapper reads; a shorter row would read past the
    // vector. printLaborReport is entered without statement() because it returns its own success
    // and message. The ingredients report is absent since it takes quantities rather than strings,
    // and runReport handles it directly.
    static const std::map<std::u16string, Builder> table = {
        {u"buildCustomerSummaryReport",
         statement([](qelReportViewer& r, V a) { buildCustomerSummaryReport(r, a[0], a[1]); })},
        {u"buildTaxSummaryReport", statement([](qelReportViewer& r, V a) { buildTaxSummaryReport(r, a[0], a[1]); })},
        {u"buildTaxDetailsReport", statement([](qelReportViewer& r, V a) { buildTaxDetailsReport(r, a[0], a[1]); })},
        {u"buildDetailedSalesReport",
         statement([](qelReportViewer& r, V a) { buildDetailedSalesReport(r, a[0], a[1], a[2], a[3]); })},
        {u"buildReceivedPaymentsReport",
         statement([](qelReportViewer& r, V a) { buildReceivedPaymentsReport(r, a[0], a[1], a[2]); })},
        {u"buildPayrollReport", statement([](qelReportViewer& r, V a) { buildPayrollReport(r, a[0], a[1], a[2]); })},
        {u"buildExpensesReport", statement([](qelReportViewer& r, V a) { buildExpensesReport(r, a[0], a[1], a[2]); })},
        {u"buildAirtimePaymentsReport",
         statement([](qelReportViewer& r, V a) { buildAirtimePaymentsReport(r, a[0], a[1], a[2]); })},
        {u"buildRepairsReport", statement([](qelReportViewer& r, V a) { buildRepairsReport(r, a[0], a[1], a[2]); })},
        {u"buildFuelSalesReport", statement([](qelReportViewer& r, V a) { buildFuelSalesReport(r, a[0], a[1]); })},
        {u"buildFuelPurchasesReport",
         statement([](qelReportViewer& r, V a) { buildFuelPurchasesReport(r, a[0], a[1], a[2]); })},
        {u"buildPriceAdjustmentsReport",
         statement([](qelReportViewer& r, V a) { buildPriceAdjustmentsReport(r, a[0], a[1]); })},
        {u"buildCollectedTaxReport", statement([](qelReportViewer& r, V a) { buildCollectedTaxReport(r, a[0], a[1]); })},
        {u"buildTenderInformationReport",
         statement([](qelReportViewer& r, V a) { buildTenderInformationReport(r, a[0], a[1]); })},
        {u"buildProductPopularityReport",
         statement([](qelReportViewer& r, V a) { buildProductPopularityReport(r, a[0], a[1], a[2], a[3]); })},
        {u"buildCustomerRankingReport",
         statement([](qelReportViewer& r, V a) { buildCustomerRankingReport(r, a[0], a[1]); })},
        {u"buildProfitReport", statement([](qelReportViewer& r, V a) { buildProfitReport(r, a[0], a[1], a[2], a[3]); })},
        {u"buildRevenueReport", statement([](qelReportViewer& r, V a) { buildRevenueReport(r, a[0], a[1]); })},
        {u"buildBillingSummaryReport", statement([](qelReportViewer& r, V) { buildBillingSummaryReport(r); })},
        {u"buildGratuityReport", statement([](qelReportViewer& r, V a) { buildGratuityReport(r, a[0], a[1]); })},
        {u"buildUnshippedOrdersReport", statement([](qelReportViewer& r, V) { buildUnshippedOrdersReport(r); })},
        {u"buildProductCostingReport",
         statement([](qelReportViewer& r, V a) { buildProductCostingReport(r, a[0], a[1]); })},
        {u"buildRentedOutProductsReport", statement([](qelReportViewer& r, V) { buildRentedOutProductsReport(r); })},
        {u"buildInventoryCountReport",
         statement([](qelReportViewer& r, V a) { buildInventoryCountReport(r, a[0], a[1]); })},
        {u"buildInventoryValueReport",
         statement([](qelReportViewer& r, V a) { buildInventoryValueReport(r, a[0], a[1]); })},
        {u"buildFulfillmentByCustomerReport",
         statement([](qelReportViewer& r, V a) { buildFulfillmentByCustomerReport(r, a[0], a[1], a[2]); })},
        {u"buildRentalHistoryReport",
         statement([](qelReportViewer& r, V a) { buildRentalHistoryReport(r, a[0], a[1], a[2]); })},
        {u"buildCommissionsReport",
         statement([](qelReportViewer& r, V a) { buildCommissionsReport(r, a[0].toInt(), a[1], a[2]); })},
        {u"buildCommissionsDetailReport",
         statement([](qelReportViewer& r, V a) { buildCommissionsDetailReport(r, a[0].toInt(), a[1], a[2], a[3]); })},
        {u"printLaborReport", [](qelReportViewer& r, V a, qelString& m) { return printLaborReport(r, a[0], a[1], m); }},
    };
    return table;
}

// Message is filled on success as well as on failure, so the caller must use the return value to
// tell a result text from an error.
bool runMaintenance(const ReportCall& call, qelString& message) {
    if (call.builder == u"rebuildCustomerBalances") {
        int64_t count = 0;
        if (!rebuildCustomerBalances(count, message)) return false;
        // A count of 12 gives "Finished rebuilding the balances of 12 customers."
        message = qelString(u"Finished rebuilding the balances of ") + qelString::fromInt64(count) + u" customers.";
        return true;
    }
    if (call.builder == u"rebuildInventoryCounts") {
        if (!recalculateProductInventory(qelString(), message)) return false;
        message = u"Finished rebuilding the inventory counts";
        return true;
    }
    message = u"This maintenance is not part of this build.";
    return false;
}

}  // namespace

// Keeps the table's order and leaves out rows that do not apply, so a position in this list is not
// a row number in the table; go back to a report by its name.
std::vector<qelString> reportNames(const App_Software& edition, const EmployeePermissions* rights) {
    std::vector<qelString> names;
    for (const Entry& e : entries())
        if (isListed(e.listed, edition, rights)) names.emplace_back(e.name);
    return names;
}

bool isReportName(const qelString& name) { return find(name) != nullptr; }

qelString reportRefusal(const qelString& name, const EmployeePermissions* rights) {
    const Entry* e = find(name);
    if (!e) return qelString(u"There is no report named ") + name + u".";
    // Null rights count as no permission. This test must come before the next one, which
    // dereferences rights.
    if (!rights || !rights->IsAdministrator) return u"You do not have the proper permissions to view reports.";
    // The row's right is a pointer to a member, read from this user's rights. The Labor Report
    // therefore needs both IsAdministrator and EditLaborHours, while a row with a null right needs
    // only the former.
    if (e->right && !(rights->*(e->right))) return u"You do not have the proper permissions to view this report.";
    return qelString();
}

bool planReport(const qelString& name, const ReportFilters& filters, ReportChooser& chooser, ReportCall& call) {
    // Cleared first so that nothing from an earlier plan survives. Its output is then Nothing, and
    // it stays so on both failure paths, which makes runReport do nothing and return true if it is
    // handed such a call.
    call = ReportCall();
    const Entry* e = find(name);
    if (!e) return false;
    qelString chosen;
    // Quantities need the chooser's other method, so this case is split off before the general one
    // that asks for a single id.
    if (e->choice == ReportChoice::ProductQuantities) {
        if (!chooser.chooseQuantities(call.quantities)) return false;
    } else if (e->choice != ReportChoice::None && !chooser.choose(e->choice, chosen)) {
        return false;
    }
    // The call is completed only after the choice has succeeded, so a cancelled choice leaves no
    // builder or output behind.
    call.builder = e->builder;
    call.output = e->output;
    // One string is appended per slot, in the row's order, since the position is all the wrapper
    // has to go by.
    for (Arg a : e->arguments) call.arguments.push_back(argument(a, filters, chosen));
    return true;
}

// Shown starts false and becomes true only when showPreview fails. On a false return, a caller
// should display message itself only while shown is still false, or the user would see the same
// error twice.
bool runReport(qelReportViewer& report, const ReportCall& call, qelString& message, bool& shown) {
    shown = false;
    switch (call.output) {
        case ReportOutput::Nothing: return true;
        case ReportOutput::Maintenance: return runMaintenance(call, message);
        case ReportOutput::Preview: break;
    }
    if (call.builder == u"buildIngredientsEstimationReport") {
        buildIngredientsEstimationReport(report, call.quantities);
        // showPreview's result is inverted: success leaves shown false and returns true, failure
        // sets shown and returns false.
        shown = !report.showPreview(message);
        return !shown;
    }
    // The map is keyed by std::u16string, so the builder name is copied into one for the lookup.
    const auto found = builders().find(std::u16string(call.builder.view()));
    if (found == builders().end()) {
        message = u"This report is not part of this build.";
        return false;
    }
    // A builder that fails stops here before any preview; shown is still false, so its message has
    // yet to be displayed by the caller.
    if (!found->second(report, call.arguments, message)) return false;
    shown = !report.showPreview(message);
    return !shown;
}
