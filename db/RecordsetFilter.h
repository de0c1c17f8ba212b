#pragma once
// One filter term of a recordset: column, operator, value, a caller option
// and the expression flag (the value is an SQL expression of the program).

#include "foundation/qelString.h"

class RecordsetFilter {
public:
    RecordsetFilter() = default;
    RecordsetFilter(const qelString& columnName, const qelString& op, const qelString& filterValue, int filterOption = 0,
                    int expression = 0)
        : column(columnName), operatorText(op), value(filterValue), option(filterOption), isExpression(expression) {}
    virtual ~RecordsetFilter() = default;

    qelString column;
    qelString operatorText;
    qelString value;
    int option = 0;
    int isExpression = 0;
    // Set on the program's own terms (the current location, the active
    // flag): their values are the program's, compared as stored, so that no
    // UPPER() keeps an index from serving.
    int comparedAsStored = 0;
};
