#pragma once
// Receives the rows of an import file one by one.

#include <vector>

#include "foundation/qelString.h"

class qelDataImportListener {
public:
    virtual ~qelDataImportListener() = default;
    // Nonzero to go on reading, 0 to stop.
    virtual int rowRead(std::vector<qelString> fields) = 0;
};
