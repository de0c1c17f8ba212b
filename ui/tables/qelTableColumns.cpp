// The table's columns: adding them by type, their widths, and the lookup of
// display texts for stored keys.

#include <algorithm>

#include "db/IDatabase.h"
#include "foundation/qelApplication.h"
#include "ui/tables/LookupTexts.h"
#include "ui/tables/qelTable.h"

// Builds the column list and turns stored keys into the texts shown for them. Visible columns are
// kept ahead of hidden ones, and layoutWidths depends on that when it treats the first entries as
// the ones on screen. setColumnLookup records on a column where its texts come from and reads the
// whole list if the database is open; getLookupText answers from that list and goes back to the
// database only for a key it lacks. Adding a column can move the others in memory, so no pointer
// or reference to a column may be kept across it.
int qelTable::addColumn(const qelString& name, const qelString& caption, int columnWidth, int alignment,
                        int editable, int type, const qelString& mask, int, int, qelColor background, qelColor text,
                        int columnVisible, int, int, int, int showTotal, const qelString&, const qelString&,
                        int cacheFieldSize) {
    ListBaseColumn c;
    c.name = name;
    c.caption = caption;
    c.pixelWidth = c.width = columnWidth;
    c.alignment = alignment;
    c.type = type;
    c.mask = mask;
    c.backgroundColor = background;
    c.textColor = text;
    c.visible = columnVisible;
    c.showTotal = showTotal;
    c.cacheFieldSize = cacheFieldSize;
    c.editable = editable;
    if (type == 5) c.type = SpinList;
    // The mask passed by the caller does not count for a phone column; the application's own is
    // asked for instead.
    if (type == Phone) getApplication().getPhoneMask(c.mask);
    // A date is not typed into the cell: the editable flag becomes the date button, and an
    // editable date also loses its requested alignment.
    if (type == Date) {
        c.editable = 0;
        c.hasDateButton = editable;
        if (editable) c.alignment = 0;
    }
    if (type == Constant || type == Time || type == DateTime) c.editable = 0;
    if (columnVisible) {
        // Inserting before the first hidden column keeps the visible ones together at the front,
        // in the order they were added.
        auto at = std::find_if(columns.begin(), columns.end(), [](const ListBaseColumn& l) { return !l.visible; });
        columns.insert(at, c);
    } else {
        c.width = 0;
        columns.push_back(c);
    }
    return getColumnCount() - 1;
}

int qelTable::addColumn(const qelString& name, const qelString& caption, int columnWidth, int alignment,
                        int editable, int type) {
    return addColumn(name, caption, columnWidth, alignment, editable, type, qelString(), 0, 0,
                     qelColor(255, 255, 255), qelColor(0, 0, 0), 1, 0, 0, 0, 0, qelString(), qelString(), 255);
}

int qelTable::setColumnLookup(const qelString& column, const qelString& table, const qelString& keyColumn,
                              const qelString& displayColumns, int option) {
    // The open list shows the items about to be replaced, so it is closed first.
    if (dropDownOpen) {
        dropDownOpen = 0;
        repaint();
    }
    ListBaseColumn* c = columnNamed(column);
    // Only an unknown column gives 0. A closed database or a failed read still gives 1, with the
    // lookup recorded and the items left empty.
    if (!c) return 0;
    c->lookupItems.clear();
    c->lookupTable = table;
    c->lookupKeyColumn = keyColumn;
    c->lookupDisplayColumns = displayColumns;
    c->lookupOption = option;
    if (!databaseOpen) return 1;
    IDatabase* db = database();
    int handle = 0;
    if (!db->RecordsetCreate(handle)) return 1;
    if (!db->RecordsetOpen(handle, table, qelString(), 1) || !db->RecordsetMoveFirst(handle)) {
        db->RecordsetClose(handle);
        return 1;
    }
    std::vector<qelString> parts;
    // Several display columns are joined by plus signs, so "A+B" gives the parts A and B.
    displayColumns.tokenize(parts, qelString(u"+"));
    if (parts.empty()) parts.push_back(displayColumns);
    // The test can stand at the end because RecordsetMoveFirst has already found a row.
    do {
        qelProperty item;
        db->RecordsetGetFieldValue(handle, keyColumn, item.name);
        item.value = lookupRowText(*db, handle, parts);
        c->lookupItems.push_back(item);
    } while (db->RecordsetMoveNext(handle));
    db->RecordsetClose(handle);
    return 1;
}

int qelTable::getLookupText(const qelString& column, const qelString& key, qelString& text) {
    if (column.equalsNoCaseCStr(u"identityemployeeno") && key.toLong() < 1) {
        text = u"Administrator";
        return 1;
    }
    ListBaseColumn* c = columnNamed(column);
    if (!c) return 0;
    auto search = [&](const std::vector<qelProperty>& items) {
        for (const qelProperty& p : items)
            if (p.name.equalsNoCase(key)) {
                text = p.value;
                return true;
            }
        return false;
    };
    if (!databaseOpen) return c->type == List && search(c->lookupItems) ? 1 : 0;
    if (search(c->lookupItems) || search(c->unresolvedItems)) return 1;
    // A key added to the lookup table since the list was read: that row alone.
    std::vector<qelString> parts;
    c->lookupDisplayColumns.tokenize(parts, qelString(u"+"));
    if (parts.empty()) parts.push_back(c->lookupDisplayColumns);
    qelString found;
    if (readLookupText(*database(), c->lookupTable, c->lookupKeyColumn, parts, key, found)) {
        c->lookupItems.emplace_back(key, found);
        text = found;
        return 1;
    }
    // The key becomes its own text and is remembered, so repainting the cell does not query the
    // database again for a key that has no row.
    c->unresolvedItems.emplace_back(key, key);
    text = key;
    return 1;
}

void qelTable::layoutWidths(int bandWidth) {
    const int count = getVisibleColumnCount();
    if (count == 0) return;
    int64_t sum = 0;
    for (int i = 0; i < count; ++i) sum += columns[static_cast<size_t>(i)].width;
    // Widths act as shares of the band: 100, 200 and 100 in a band of 800 become 200, 400 and 200.
    // Division rounds down, so a few pixels can stay unused at the right. If all widths are zero,
    // the band is split evenly.
    for (int i = 0; i < count; ++i) {
        ListBaseColumn& c = columns[static_cast<size_t>(i)];
        if (!fitColumns)
            c.pixelWidth = c.width;
        else if (sum >= 1)
            c.pixelWidth = static_cast<int>(int64_t(bandWidth) * c.width / sum);
        else
            c.pixelWidth = bandWidth / count;
    }
}
