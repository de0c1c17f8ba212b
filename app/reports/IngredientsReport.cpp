/*
 * Builds and lays out a summary of the costing rows behind a list of planned products. The planned
 * quantities become an inline table of bound values, joined to ProductCosting and summed per
 * description and unit. The report runs the statement once to see whether it has rows, and hands
 * it to the layout only then.
 */
#include "app/reports/IngredientsReport.h"

#include "app/reports/ReportFrame.h"
#include "app/reports/ReportSql.h"
#include "db/ReadOnlyCursor.h"
#include "records/qelRecordStore.h"

using namespace ReportFrame;

namespace {

constexpr int left = 0;
constexpr int right = 2;
constexpr int centred = 4;

}  // namespace

// Entries must not be empty, or the inner table would have no select and the SQL would be invalid;
// the report function returns before that. Parameters are pushed in the order of their
// placeholders: each entry's key and quantity, then the location.
qelSqlStatement buildIngredientsQuery(const std::vector<qelProperty>& entries) {
    qelSqlStatement s;
    // The planned quantities as a table of bound values.
    qelString planned;
    for (const qelProperty& e : entries) {
        // The first select names the columns for the whole union. UNION ALL keeps repeated rows,
        // so a product entered twice with quantity 3 counts as 6.
        planned += planned.isEmpty() ? u"select ? as PlannedProductID, ? as PlannedQuantity"
                                     : u" union all select ?, ?";
        s.params.push_back(qelSqlValue(e.name));
        s.params.push_back(qelSqlValue::real(e.value.toDouble()));
    }
    const qelString unit = u"COALESCE(ProductCosting.MeasurementUnit,'')";
    // MIN picks one spelling for display, since a group can hold "Flour" and "FLOUR". A null unit
    // joins the same group as an empty one.
    s.text = u"select MIN(ProductCosting.Description) as Ingredient,MIN(" + unit + u") as Unit," +
             ReportSql::cents(u"SUM(COALESCE(ProductCosting.Quantity,0)*planned.PlannedQuantity)") + u" as Quantity," +
             ReportSql::cents(u"SUM(COALESCE(ProductCosting.Cost,0)*planned.PlannedQuantity)") +
             u" as Cost FROM ProductCosting INNER JOIN (" + planned +
             u") planned ON UPPER(planned.PlannedProductID)=UPPER(ProductCosting.ProductID) WHERE 1=1" +
             ReportSql::active(u"ProductCosting");
    ReportSql::bind(s, u" and ProductCosting.locationid=", qelRecordStore::locationId());
    const qelString groups = u"UPPER(COALESCE(ProductCosting.Description,'')),UPPER(" + unit + u")";
    s.text += u" GROUP BY " + groups + u" ORDER BY " + groups;
    return s;
}

void buildIngredientsEstimationReport(qelReportViewer& report, const std::vector<qelProperty>& entries) {
    if (entries.empty()) return;
    const qelSqlStatement s = buildIngredientsQuery(entries);
    ReadOnlyCursor cursor;
    const bool any = qelRecordStore::query(cursor, s.text, s.params) && cursor.FetchNext();
    cursor.Close();
    if (!any) return;
    layOut(report, {u"INGREDIENTS ESTIMATION REPORT", 12, true}, false, qelString(), qelString(),
           {{u"INGREDIENT", 3, left, u"Ingredient", text, Style::Plain},
            {u"QUANTITY", 1, centred, u"Quantity", number, Style::Plain},
            {u"UNIT", 1, left, u"Unit", text, Style::Plain},
            {u"COST", 1, right, u"Cost", number, Style::Plain}},
           s);
}
