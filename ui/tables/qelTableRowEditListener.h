#pragma once
// Told when the row editor form of a table saved a row.

#include <cstdint>
#include <vector>

#include "foundation/qelString.h"

class qelTable;

class qelTableRowEditListener {
public:
    virtual ~qelTableRowEditListener() = default;
    virtual void rowAdded(qelTable* table, int64_t row, const std::vector<qelString>& columns,
                          const std::vector<qelString>& values) = 0;
    virtual void rowUpdated(qelTable* table, int64_t row, const std::vector<qelString>& columns,
                            const std::vector<qelString>& values) = 0;
};
