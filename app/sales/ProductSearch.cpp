/*
 * Turns the two search texts into "contains" filters, reads the matching products in name order
 * and copies them into the grid row by row. The grid is touched only once at least one text has
 * proved long enough. From then on the function returns true, even when the list could not be
 * opened and the grid ends up empty.
 */
#include "app/sales/ProductSearch.h"

#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "ui/tables/qelGridCache.h"

namespace {

// The text trimmed when it is long enough, else empty.
qelString searchText(const qelString& text, int minimumLength) {
    qelString trimmed = text;
    trimmed.trim();
    // The length counts after trimming: " ab " with a minimum of 3 gives an empty text.
    return trimmed.length() >= minimumLength ? trimmed : qelString();
}

}  // namespace

bool searchProductsInto(qelGridCache& grid, const qelString& sku, const qelString& name, int minimumLength,
                        const std::vector<std::pair<qelString, qelString>>& extraCells) {
    const qelString skuPart = searchText(sku, minimumLength), namePart = searchText(name, minimumLength);
    if (skuPart.isEmpty() && namePart.isEmpty()) return false;
    std::vector<RecordsetFilter> filters;
    // Bound values, matched anywhere with the wildcards of the text taken literally.
    if (!skuPart.isEmpty()) filters.emplace_back(qelString(u"Sku"), qelString(u"contains"), skuPart);
    if (!namePart.isEmpty()) filters.emplace_back(qelString(u"Name"), qelString(u"contains"), namePart);
    // Painting stays off while rows are added; each way out of the loop below must reach the call
    // that turns it on again.
    grid.setPaintEnabled(0);
    grid.clearRows();
    int handle = 0;
    bool onRow = false;
    if (qelRecordStore::openList(Product::tableName(), filters, qelString(u"Name"), 1, handle, onRow)) {
        int added = 0;
        for (; onRow; onRow = qelRecordStore::moveNext(handle)) {
            // Tested before the row is read, so exactly 1000 matches end without a message and the
            // 1001st brings the warning.
            if (added == productSearchLimit) {
                grid.showWarningMessage(u"Results exceeded 1000 matches, displaying only 1000 results", qelString());
                break;
            }
            qelString cellSku, cellName, price;
            qelRecordStore::get(handle, qelString(u"Sku"), cellSku);
            qelRecordStore::get(handle, qelString(u"Name"), cellName);
            qelRecordStore::get(handle, qelString(u"Price"), price);
            const int64_t row = grid.addRow(0);
            if (row < 0) break;
            grid.setCellValue(row, u"Sku", cellSku);
            grid.setCellValue(row, u"Name", cellName);
            grid.setCellValue(row, u"Price", qelString::fromDouble(price.toDouble(), 2));
            // Written after the product's own cells, so an extra cell for the same column would
            // replace them.
            for (const auto& [column, text] : extraCells) grid.setCellValue(row, column, text);
            grid.saveChanges();
            ++added;
        }
        qelRecordStore::close(handle);
    }
    grid.setPaintEnabled(1);
    return true;
}
