#pragma once
// Taking a rented item back: the item is in stock again from the return
// time and its rental goes into the rental history with the late fee the
// user charges, both in one transaction, so that a failure leaves the item
// out and no history row.

#include "foundation/qelString.h"

class qelComponent;

// The item of the product with that serial number, returned at the
// date-time given ("YYYYMMDDHHMMSS"; empty: now). True when it was taken
// back; otherwise the user has been told why.
bool returnRentalProduct(qelComponent* parent, const qelString& productId, const qelString& serialNumber,
                         const qelString& returnDateTime);
