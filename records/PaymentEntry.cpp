/*
 * Classifies a tender as card by type, and as gateway-refundable by its transaction ID.
 */
#include "records/PaymentEntry.h"

#include "records/PaymentMethod.h"

bool PaymentEntry::isCard() const { return PaymentType.equalsNoCase(PaymentMethod::typeCreditCard()); }

bool PaymentEntry::goesBackAtGateway() const { return isCard() && !GatewayTransactionID.isEmpty(); }
