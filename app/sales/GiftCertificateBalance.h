#pragma once
// What remains on a gift certificate: its value less the gift-card payments
// made with it at every location, leaving out the payments of voided orders.
// A certificate sold on an order that is not settled yet has nothing to
// spend.

#include "foundation/qelString.h"

// balance gets the remaining amount (it may be negative) of the certificate
// with that NativeID. False, with a balance of 0, when the store has no
// active gift-card payment method, the certificate is not found or its
// payments or its order cannot be read.
bool getGiftCertificateBalance(const qelString& certificateNativeId, double& balance);
