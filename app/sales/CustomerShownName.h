#pragma once
// A sale's customer by name, as the kitchen ticket and the gift certificate
// print them.

#include "foundation/qelString.h"

// "First Last", or "Walk-in Customer"; empty when there is none (never the
// customer's key).
qelString customerShownName(const qelString& customerId);
