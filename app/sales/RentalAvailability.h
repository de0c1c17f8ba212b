#pragma once
// Whether a rental product may be added to a sale: never to the walk-in
// customer without a warning, and a part whose last renter has not brought
// it back only when the user says so.

#include "foundation/qelString.h"

class qelComponent;

// warning gets the text to show when the sale may go on with a caution;
// false when the user declined to rent out an unreturned part. True at once
// for a product that is no rental.
bool checkRentalAvailability(qelComponent* parent, int isRental, const qelString& productId,
                             const qelString& serialNumber, const qelString& customerId, qelString& warning);
