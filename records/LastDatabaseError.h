#pragma once
// The records' database's text of its last error (empty without a database).

#include "foundation/qelString.h"

qelString lastDatabaseError();
