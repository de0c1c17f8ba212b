#pragma once
// One filter term of a grid, handed to its recordset when the grid opens.

#include "foundation/qelString.h"

class qelGridFilter {
public:
    qelGridFilter() = default;
    qelGridFilter(const qelString& filterColumn, const qelString& op, const qelString& filterValue, int filterOption,
                  int expression)
        : column(filterColumn), operatorText(op), value(filterValue), option(filterOption), isExpression(expression) {}
    virtual ~qelGridFilter() = default;

    qelString column;
    qelString operatorText;
    qelString value;
    int option = 0;
    int isExpression = 0;
};
