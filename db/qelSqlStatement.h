#pragma once
// An SQL text with the values bound to its '?' placeholders.

#include "db/qelSqlValue.h"
#include "foundation/qelString.h"

struct qelSqlStatement {
    qelString text;
    qelSqlParams params;
};
