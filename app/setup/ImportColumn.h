#pragma once
// What both import screens share: the fixed target columns of the five
// import types, the rule that turns one source row into column values, and
// the writer that stores one row as a new customer, employee, supplier,
// product or product part after the record's own checks.

#include <functional>
#include <vector>

#include "foundation/qelString.h"

class qelGrid;

// One target column of an import.
struct ImportColumn {
    int required = 0;
    qelString targetColumnName;
    qelString displayName;
    qelString defaultValue;
    qelString value;
    // 1-based field of a file import; -1 when not mapped.
    int sourceColumnNo = -1;
    // Column of a database import; empty when not mapped.
    qelString sourceColumnName;
    // A card number (kept as its last four digits) or a card's expiry or
    // holder (never kept): the preview shows only what is kept.
    enum Secret { None, CardNumber, NotKept };
    Secret secret = None;

    // Mapped to a source, or given a Default Value.
    bool takesPart() const { return sourceColumnNo >= 1 || !sourceColumnName.isEmpty() || !defaultValue.isEmpty(); }
};

// "CUSTOMERS", "EMPLOYEES", "SUPPLIERS", "PRODUCTS", "PRODUCTPARTS".
const std::vector<qelString>& importTypes();
bool isImportType(const qelString& type);

void addImportColumn(std::vector<ImportColumn>& columns, const qelString& displayName,
                     const qelString& targetColumnName, int required);
// For one of the five types: the type's columns, and the mapping grid's
// title and rows (its "Required" and "TargetColumnName" cells). Any other
// type changes nothing and answers false.
bool buildImportColumns(const qelString& importType, std::vector<ImportColumn>& columns, qelGrid& mappingGrid);

// The column's value from the source's text: trimmed, and the Default Value
// when that leaves it empty.
qelString resolveImportValue(const ImportColumn& column, const qelString& sourceText);

// What the preview shows of a resolved value: all of it, but of a card only
// what is kept.
qelString importPreviewText(const ImportColumn& column, const qelString& value);

// What rows of an import made besides their own records.
struct ImportRowNotes {
    // Product categories named by a row that did not exist and were made.
    std::vector<qelString> createdCategories;
};

// Stores the resolved values of the columns that take part as one new
// record of the type, whole or not at all (a product with its opening
// stock); false with the reason when the record refuses the row (or the
// type is unknown).
bool writeImportRow(const qelString& importType, const std::vector<ImportColumn>& columns, int checkDuplicates,
                    ImportRowNotes& notes, qelString& reason);
