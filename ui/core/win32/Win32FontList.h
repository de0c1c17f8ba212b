#pragma once
// The font families installed on this machine, as the text engine sees them.

#include <vector>

#include "foundation/qelString.h"

// Family names sorted ignoring the case of A-Z, each once; names that are
// empty or start with '@' are left out.
std::vector<qelString> listFontFamilies();

// Inserts name into the sorted list unless an equal name (ignoring case) is there.
void insertFontFamily(std::vector<qelString>& names, const qelString& name);
