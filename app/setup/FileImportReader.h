#pragma once
// The rows of an import file, delimited text or the sheet "Sheet1" of an
// .xls workbook, handed to a sink with each target column's field (by its
// field number). A text line with more fields than the file's field count
// is refused rather than read into the wrong columns.

#include "app/setup/ImportRowSink.h"

struct FileImportReader {
    static const char16_t* sheetName() { return u"Sheet1"; }

    qelString path;
    bool workbook = false;
    char16_t delimiter = u'|';
    int fieldCount = 0;
    bool skipHeader = false;

    // False with the reason when the file cannot be read or is refused.
    bool read(ImportRowSink& sink, qelString& message) const;
};
