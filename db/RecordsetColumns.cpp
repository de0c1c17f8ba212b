#include "db/RecordsetColumns.h"

const std::vector<ColumnInfo>& RecordsetColumns::list() const {
    static const std::vector<ColumnInfo> none;
    return shared ? *shared : none;
}

void RecordsetColumns::push_back(const ColumnInfo& column) {
    if (!shared)
        shared = std::make_shared<std::vector<ColumnInfo>>();
    else if (shared.use_count() > 1)
        shared = std::make_shared<std::vector<ColumnInfo>>(*shared);
    shared->push_back(column);
}
