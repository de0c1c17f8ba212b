// The report list and its one dispatch: which names each edition offers,
// what each name runs with which of the screen's filters, a cancelled choice
// that runs nothing, and the rights the reports of staff figures need.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/reports/ReportDispatch.h"
#include "foundation/App_Software.h"
#include "records/EmployeePermissions.h"
#include "tests/app/shell/DashboardTestSupport.h"

namespace {

using dbtest::ascii;

// Answers every choice with the key of what was asked for, or cancels.
class AnsweringChooser : public ReportChooser {
public:
    // Read after the request is recorded, in both overrides, so a cancelled question still counts
    // in asked.
    bool cancel = false;
    // Every question in the order it came. Tests use it to tell a report that asked nothing from
    // one that asked and was refused.
    std::vector<ReportChoice> asked;
    bool choose(ReportChoice choice, qelString& id) override {
        asked.push_back(choice);
        if (cancel) return false;
        // Each kind of choice answers with its own key, so a report that asked for the wrong kind
        // shows up in the planned text, for instance emp-1 where cust-1 is expected. Whatever is
        // neither a customer nor an employee gets sup-1.
        id = choice == ReportChoice::Customer ? u"cust-1" : choice == ReportChoice::Employee ? u"emp-1" : u"sup-1";
        return true;
    }
    bool chooseQuantities(std::vector<qelProperty>& entries) override {
        asked.push_back(ReportChoice::ProductQuantities);
        if (cancel) return false;
        // Replaces whatever the list held with one product and a fractional quantity kept as text,
        // which joined() prints as [prod-1=2.5].
        entries = {{u"prod-1", u"2.5"}};
        return true;
    }
};

// Flattens a call to one line so that whole plans compare as strings. An empty argument still
// leaves its comma: a builder given the two dates and an empty key reads
// "name(20250101,20250131,)". Quantities follow the closing bracket, and call.output is not part
// of the text.
std::string joined(const ReportCall& call) {
    std::string text = ascii(call.builder) + "(";
    for (size_t i = 0; i < call.arguments.size(); ++i) text += (i ? "," : "") + ascii(call.arguments[i]);
    text += ")";
    for (const qelProperty& q : call.quantities) text += "[" + ascii(q.name) + "=" + ascii(q.value) + "]";
    return text;
}

// The fixture is built anew for each test, so a test may change filters or admin without touching
// the others.
class ReportDispatchTest : public ::testing::Test {
protected:
    // The four filters all differ, so an argument left out, swapped or put in the wrong place
    // changes the joined text.
    void SetUp() override {
        filters.from = u"20250101";
        filters.to = u"20250131";
        filters.karatId = u"k-9";
        filters.categoryId = u"c-7";
        admin.IsAdministrator = 1;
    }
    // App_Software is one shared instance that outlives the fixture, so a flag left on would
    // change the names listed in later tests.
    void TearDown() override { App_Software::getInstance().setFulfillmentEnabled(0); }
    ReportFilters filters;
    // Only the administrator flag is set here; the separate payroll and labor rights stay at their
    // defaults, which StaffFiguresNeedTheirRights relies on.
    EmployeePermissions admin;
};

TEST_F(ReportDispatchTest, EveryNameRunsItsBuilderWithItsFilters) {
    // The full set of names over the five editions. One builder can serve two names: fuel
    // purchases pass an empty last argument for all vendors and sup-1 for one. Rental history by
    // customer passes empty dates although the filters hold a month, and by date it passes an
    // empty customer.
    const std::map<std::string, std::string> expected = {
        {"Inventory Count Report", "buildInventoryCountReport(k-9,c-7)"},
        {"Inventory Value Report", "buildInventoryValueReport(k-9,c-7)"},
        {"Product Popularity Report", "buildProductPopularityReport(20250101,20250131,k-9,c-7)"},
        {"Commissions Report", "buildCommissionsReport(1,20250101,20250131)"},
        {"Commissions Detailed Report By Employee", "buildCommissionsDetailReport(0,20250101,20250131,emp-1)"},
        {"Billing Statements Report", "buildBillingSummaryReport()"},
        {"Customer Balance Sheet Report", "buildCustomerSummaryReport(20250101,20250131)"},
        {"Customer Ranking Report", "buildCustomerRankingReport(20250101,20250131)"},
        {"Fuel Sales Report", "buildFuelSalesReport(20250101,20250131)"},
        {"Fuel Purchases Report", "buildFuelPurchasesReport(20250101,20250131,)"},
        {"Fuel Purchases By Vendor Report", "buildFuelPurchasesReport(20250101,20250131,sup-1)"},
        {"Price Adjustments Report", "buildPriceAdjustmentsReport(20250101,20250131)"},
        {"Collected Taxes Report", "buildCollectedTaxReport(20250101,20250131)"},
        {"Tender Information Report", "buildTenderInformationReport(20250101,20250131)"},
        {"Expenses Report", "buildExpensesReport(20250101,20250131,)"},
        {"Tax Report Totals", "buildTaxSummaryReport(20250101,20250131)"},
        {"Tax Report - Detailed", "buildTaxDetailsReport(20250101,20250131)"},
        {"Sales Report", "buildDetailedSalesReport(20250101,20250131,k-9,c-7)"},
        {"Revenue Report", "buildRevenueReport(20250101,20250131,k-9,c-7)"},
        {"Profit Report", "buildProfitReport(20250101,20250131,k-9,c-7)"},
        {"Fullfillment Report - All Customers", "buildFulfillmentByCustomerReport(20250101,20250131,)"},
        {"Fullfillment Report - By Customer", "buildFulfillmentByCustomerReport(20250101,20250131,cust-1)"},
        {"Fullfillment Report - Unshipped Orders", "buildUnshippedOrdersReport()"},
        {"Received Payments Report", "buildReceivedPaymentsReport(20250101,20250131,)"},
        {"Cellular Payments Report", "buildAirtimePaymentsReport(20250101,20250131,)"},
        {"Cellular Repairs Report", "buildRepairsReport(20250101,20250131,)"},
        {"Product Costing Report", "buildProductCostingReport(k-9,c-7)"},
        {"Ingredients Estimation Report", "buildIngredientsEstimationReport()[prod-1=2.5]"},
        {"Gratuity Report", "buildGratuityReport(20250101,20250131)"},
        {"Labor Report", "printLaborReport(20250101,20250131)"},
        {"Products Rented Out", "buildRentedOutProductsReport()"},
        {"Rental History By Customer", "buildRentalHistoryReport(cust-1,,)"},
        {"Rental History By Date", "buildRentalHistoryReport(,20250101,20250131)"},
        {"Payroll Report", "buildPayrollReport(20250101,20250131,)"},
        {"Rebuild Inventory", "rebuildInventoryCounts()"},
        {"Rebuild Customers Balance", "rebuildCustomerBalances()"},
    };
    // Keyed by name, so a report listed by several editions keeps the plan of the last one.
    // Comparing the whole maps fails on a missing name as well as on one that has no expected
    // entry.
    std::map<std::string, std::string> planned;
    for (const char16_t* edition : {u"QoGasStation", u"QoRetail", u"QoCellular", u"QoRestaurant", u"QoRental"}) {
        dashtest::ScopedEdition scoped(edition);
        // With this flag on, retail lists three more names (22 against 19), so without it the
        // fulfillment entries could not all be gathered.
        App_Software::getInstance().setFulfillmentEnabled(1);
        for (const qelString& name : reportNames(App_Software::getInstance(), &admin)) {
            // A fresh chooser and call for each name, so nothing from the previous report can end
            // up in this plan.
            AnsweringChooser chooser;
            ReportCall call;
            ASSERT_TRUE(planReport(name, filters, chooser, call)) << ascii(name);
            planned[ascii(name)] = joined(call);
        }
    }
    EXPECT_EQ(planned, expected);

    AnsweringChooser chooser;
    ReportCall call;
    ASSERT_TRUE(planReport(u"sALES rEPORT", filters, chooser, call)) << "names match without regard to case";
    EXPECT_EQ(joined(call), "buildDetailedSalesReport(20250101,20250131,k-9,c-7)");
    // Must come before any other plan with this chooser, since asked keeps growing.
    EXPECT_TRUE(chooser.asked.empty()) << "a report about no one asks for no one";
    // A name that no edition lists is refused with false.
    EXPECT_FALSE(planReport(u"Customer History", filters, chooser, call));
}

// These five are the names whose expected plan above carries a chosen key or quantity.
TEST_F(ReportDispatchTest, ACancelledChoiceRunsNothing) {
    for (const char16_t* name : {u"Fullfillment Report - By Customer", u"Commissions Detailed Report By Employee",
                                 u"Fuel Purchases By Vendor Report", u"Rental History By Customer",
                                 u"Ingredients Estimation Report"}) {
        AnsweringChooser chooser;
        chooser.cancel = true;
        ReportCall call;
        // Filled beforehand to prove that planReport clears the call itself, and that the empty
        // builder below is not just the default.
        call.builder = u"left over";
        EXPECT_FALSE(planReport(name, filters, chooser, call)) << ascii(qelString(name));
        // Exactly one question: the chooser was reached, and a refusal is not followed by a second
        // try.
        EXPECT_EQ(chooser.asked.size(), 1u);
        EXPECT_TRUE(call.builder.isEmpty());
        EXPECT_EQ(call.output, ReportOutput::Nothing);
    }
}

TEST_F(ReportDispatchTest, EachEditionListsItsReportsOnce) {
    // count is the exact length of the list, while has and lacks are only samples. A report added
    // to an edition therefore needs its count raised here.
    struct Case {
        const char16_t* edition;
        int fulfilment;
        size_t count;
        std::vector<std::string> has, lacks;
    } cases[] = {
        {u"QoGasStation", 1, 19, {"Fuel Sales Report", "Expenses Report"}, {"Sales Report", "Fullfillment Report - By Customer"}},
        {u"QoRetail", 0, 19, {"Sales Report", "Expenses Report"}, {"Fuel Sales Report", "Products Rented Out"}},
        {u"QoRetail", 1, 22, {"Fullfillment Report - All Customers"}, {}},
        {u"QoRental", 0, 22, {"Rental History By Date"}, {"Cellular Payments Report"}},
        {u"QoCellular", 0, 21, {"Cellular Repairs Report"}, {"Ingredients Estimation Report"}},
        {u"QoRestaurant", 0, 20, {"Ingredients Estimation Report"}, {"Rental History By Date"}},
    };
    // No rights are set, so the counts in the table leave out the two rebuild entries.
    EmployeePermissions manager;
    for (const Case& c : cases) {
        dashtest::ScopedEdition scoped(c.edition);
        App_Software::getInstance().setFulfillmentEnabled(c.fulfilment);
        std::vector<std::string> names;
        for (const qelString& n : reportNames(App_Software::getInstance(), &manager)) names.push_back(ascii(n));
        EXPECT_EQ(names.size(), c.count) << ascii(qelString(c.edition));
        // Looks for a double entry, which the total alone would not explain.
        EXPECT_EQ(std::count(names.begin(), names.end(), "Expenses Report"), 1);
        for (const std::string& n : c.has) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
        for (const std::string& n : c.lacks) EXPECT_EQ(std::find(names.begin(), names.end(), n), names.end()) << n;
        EXPECT_EQ(std::find(names.begin(), names.end(), "Rebuild Customers Balance"), names.end())
            << "maintenance is the administrator's";
        EXPECT_EQ(std::find(names.begin(), names.end(), "Rebuild Inventory"), names.end());
    }
    // The scoped edition of the loop has ended by now, so this list is for the edition in force
    // outside it. The rebuild of balances comes last.
    const std::vector<qelString> forAdmin = reportNames(App_Software::getInstance(), &admin);
    EXPECT_EQ(forAdmin.back(), u"Rebuild Customers Balance");
}

// reportRefusal returns the reason as text, and an empty text means the report may run. The rights
// are added to the same admin one by one, so the order of the checks matters.
TEST_F(ReportDispatchTest, StaffFiguresNeedTheirRights) {
    EmployeePermissions manager;
    EXPECT_FALSE(reportRefusal(u"Sales Report", &manager).isEmpty()) << "the report list is the administrator's";
    // No permissions record at all is refused too, not treated as unrestricted.
    EXPECT_FALSE(reportRefusal(u"Sales Report", nullptr).isEmpty());
    EXPECT_TRUE(reportRefusal(u"Sales Report", &admin).isEmpty());
    // Being administrator is not enough for payroll and labor figures; each needs its own right as
    // well.
    EXPECT_FALSE(reportRefusal(u"Payroll Report", &admin).isEmpty());
    EXPECT_FALSE(reportRefusal(u"Labor Report", &admin).isEmpty());
    admin.EditPayrollEntries = 1;
    EXPECT_TRUE(reportRefusal(u"Payroll Report", &admin).isEmpty());
    // The payroll right does not open the labor report.
    EXPECT_FALSE(reportRefusal(u"Labor Report", &admin).isEmpty());
    admin.EditLaborHours = 1;
    EXPECT_TRUE(reportRefusal(u"Labor Report", &admin).isEmpty());
}

}  // namespace
