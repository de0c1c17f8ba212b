#pragma once
// Where the rows of an import source go: into the preview grid or into the
// database.

#include <functional>

#include "app/setup/ImportColumn.h"

class ImportRowSink {
public:
    // The source text of a target column in the row at hand.
    using SourceText = std::function<qelString(const ImportColumn&)>;

    virtual ~ImportRowSink() = default;
    // One row of the source; false stops the reading.
    virtual bool row(const SourceText& sourceText) = 0;
    // A row refused before its values were read; false stops the reading.
    virtual bool refused(const qelString& reason) = 0;
};
