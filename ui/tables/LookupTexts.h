#pragma once
// The display text of a lookup table's row, shared by the grids and the
// tables: the display columns (named joined by "+") in their order, one blank
// between the values read.

#include <vector>

#include "foundation/qelString.h"

class IDatabase;

// The text of the current row of an open recordset.
qelString lookupRowText(IDatabase& db, int handle, const std::vector<qelString>& displayColumns);

// The text of the one live row whose key column holds key, read by a bound
// filter; false when no such row exists. Lists whose entries stop short of
// a big table (a catalogue of products, a shop's customers) find the keys
// they lack this way.
bool readLookupText(IDatabase& db, const qelString& table, const qelString& keyColumn,
                    const std::vector<qelString>& displayColumns, const qelString& key, qelString& text);
