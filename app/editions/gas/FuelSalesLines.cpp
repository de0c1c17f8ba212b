/*
 * Joins a day's sales to the pumps in memory: the pumps are loaded first as zero lines, then each
 * sale is added to the first line it matches. The volume helpers give cells and column totals the
 * same number of decimals.
 */
#include "app/editions/gas/FuelSalesLines.h"

#include "records/FuelPump.h"
#include "records/FuelSale.h"
#include "ui/tables/qelMultiGrid.h"

std::vector<PumpLine> pumpLines(const qelString& date, const qelString& fuelTypeId, bool keepUnknown) {
    std::vector<PumpLine> lines;
    std::vector<FuelPump> pumps;
    FuelPump::loadList(pumps, {}, u"PumpNo", 1);
    for (const FuelPump& p : pumps) lines.push_back({p.qeluid, p.PumpNo, p.Description, 0, 0});
    std::vector<RecordsetFilter> filters = {{u"EntryDate", u"=", date}};
    if (!fuelTypeId.isEmpty()) filters.emplace_back(qelString(u"FuelTypeID"), qelString(u"="), fuelTypeId);
    std::vector<FuelSale> sales;
    FuelSale::loadList(sales, filters, u"EventTime", 1);
    for (const FuelSale& s : sales) {
        PumpLine* line = nullptr;
        // An empty pump number is never compared, otherwise a sale without a position would be
        // added to a pump without a number.
        for (PumpLine& l : lines)
            if (l.key.equalsNoCase(s.PositionID) || (!l.pumpNo.isEmpty() && l.pumpNo.equalsNoCase(s.PositionID))) {
                line = &l;
                break;
            }
        if (!line) {
            if (!keepUnknown) continue;
            lines.push_back({s.PositionID, qelString(), s.PositionID, 0, 0});
            // The pointer is taken after push_back, which may move the lines. Later sales at this
            // position match the new line by its key.
            line = &lines.back();
        }
        line->volume += s.Gallons;
        line->amount += s.Amount;
    }
    return lines;
}

bool isNaturalGas(const qelString& fuelCategory) { return fuelCategory.equalsNoCaseCStr(u"NATURAL GAS"); }

qelString shownVolume(double volume) { return qelString::fromDouble(volume, FuelSale::gallonsDecimals); }

void addVolumeColumn(qelMultiGrid& grid, int table, const qelString& name, int width) {
    grid.addColumn(table, name, 2, width, 18, 1);
    grid.setTotalDecimals(table, name, FuelSale::gallonsDecimals);
}
