#pragma once
// What a search panel asks of the dialog whose rows it narrows.

#include "foundation/qelString.h"

class SearchPanelListener {
public:
    virtual ~SearchPanelListener() = default;
    // Every filter goes; only the one that hides inactive rows stays.
    virtual void clearFilters() = 0;
    virtual void addFilter(const qelString& column, const qelString& op, const qelString& value) = 0;
    // Reloads the rows with the current filters.
    virtual int applyFilters() = 0;
};
