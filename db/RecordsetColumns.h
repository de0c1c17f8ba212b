#pragma once
// The columns of a recordset's rows. A recordset opened in a shape opened
// before shares the list kept with that shape instead of a copy of it; a
// change to a shared list copies it first.

#include <cstddef>
#include <memory>
#include <vector>

#include "db/ColumnInfo.h"

class RecordsetColumns {
public:
    const std::vector<ColumnInfo>& list() const;
    size_t size() const { return shared ? shared->size() : 0; }
    bool empty() const { return size() == 0; }
    const ColumnInfo& operator[](size_t index) const { return (*shared)[index]; }
    std::vector<ColumnInfo>::const_iterator begin() const { return list().begin(); }
    std::vector<ColumnInfo>::const_iterator end() const { return list().end(); }

    void clear() { shared.reset(); }
    void push_back(const ColumnInfo& column);

private:
    std::shared_ptr<std::vector<ColumnInfo>> shared;
};
