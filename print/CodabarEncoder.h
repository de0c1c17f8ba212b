#pragma once
// Codabar with its optional modulo 16 check character. A text that begins and
// ends with start/stop characters keeps them; any other text gets start A and
// stop T.

#include "foundation/qelString.h"

int encodeCodabar(const char* text, qelString& barString, int withCheck);
