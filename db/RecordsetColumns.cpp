#include "db/RecordsetColumns.h"

const std::vector<ColumnInfo>& RecordsetColumns::list() const {
    static const std::vector<ColumnInfo> none;
    return shared ? shared->list : none;
}

void RecordsetColumns::push_back(const ColumnInfo& column) {
    if (!shared) {
        shared = std::make_shared<Shared>();
    } else if (shared.use_count() > 1) {
        auto copy = std::make_shared<Shared>();
        copy->list = shared->list;
        shared = std::move(copy);
    } else {
        // The answers kept were those of the list without the new column.
        shared->found.clear();
        shared->lastFound = 0;
    }
    shared->list.push_back(column);
}

int RecordsetColumns::search(const qelString& name) const {
    const std::vector<ColumnInfo>& columns = shared->list;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    return -1;
}

int RecordsetColumns::findAgain(const qelString& name) const {
    if (!shared) return -1;
    std::vector<std::pair<qelString, int>>& found = shared->found;
    const std::u16string_view text = name.view();
    // The names after the one found last: names asked for in the same order
    // each time (the fields of a record) are found at the first look.
    const size_t n = found.size();
    for (size_t k = 0, i = shared->lastFound; k < n; ++k) {
        if (++i >= n) i = 0;
        if (!sameText(found[i].first, text)) continue;
        shared->lastFound = i;
        return found[i].second;
    }
    const int cell = search(name);
    if (n < KeptNames) {
        found.emplace_back(name, cell);
        shared->lastFound = n;
    }
    return cell;
}
