/*
 * Lists the tenders of one day in a grid and edits or deletes the chosen record. Loading and
 * editing write their rows through the same helper, so a changed row looks like a freshly loaded
 * one.
 */
#include "app/payments/App_TenderInfoDialog.h"

#include "app/payments/App_TenderInfoFormDialog.h"
#include "records/TenderInfo.h"
#include "ui/core/qelDrawable.h"

namespace {

void showRow(qelGrid& grid, int64_t row, const TenderInfo& tender) {
    grid.setCellValue(row, u"TenderName", tender.TenderName);
    grid.setCellValue(row, u"Amount", qelString::fromDouble(tender.Amount, 2));
    // The record's uid travels with the row, as editing and deleting find the record by its uid.
    grid.setCellValue(row, u"itemid", tender.getUid());
}

}  // namespace

App_TenderInfoDialog::App_TenderInfoDialog(const qelString& date, const qelString& tenderName)
    : JournalListDialog(u"Tender Information", date, tenderName) {
    // build is called from this constructor because virtual calls made in the base constructor
    // would not reach the overrides below.
    build(u"Tenders Received on ");
}

void App_TenderInfoDialog::addColumns() {
    addColumn(u"TenderName", u"Tender Type", 2, qelAlignCenter, qelGridText, 1);
    addColumn(u"Amount", u"Amount", 1, qelAlignRight, qelGridText, 1);
    addColumn(u"itemid", u"itemid", 1, qelAlignLeft, qelGridText, 0);
}

void App_TenderInfoDialog::loadRows() {
    std::vector<RecordsetFilter> filters = {{u"EntryDate", u"=", entryDate}};
    // An empty tender name adds no condition, so the day's tenders of every name are listed.
    if (!secondValue.isEmpty()) filters.push_back({u"TenderName", u"=", secondValue});
    std::vector<TenderInfo> tenders;
    TenderInfo::loadList(tenders, filters);
    for (const TenderInfo& tender : tenders) showRow(grid, grid.addRow(0), tender);
}

// found is false when the record could not be loaded; with found true, a false return means a
// cancelled form or a refused save. The row is redrawn after the save succeeded, so until then it
// keeps showing the old values.
bool App_TenderInfoDialog::editRow(int64_t row, const qelString& key, bool& found, qelString& error) {
    TenderInfo tender;
    found = tender.loadByUid(key);
    if (!found) return false;
    App_TenderInfoFormDialog form;
    tenderToForm(tender, form);
    form.showModal(this);
    if (!form.savedFlag) return false;
    formToTender(form, tender);
    int existing = 0;
    if (!tender.save(error, existing)) return false;
    showRow(grid, row, tender);
    return true;
}

bool App_TenderInfoDialog::removeRecord(const qelString& key) { return TenderInfo::remove(key); }
