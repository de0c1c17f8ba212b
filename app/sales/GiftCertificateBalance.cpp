/*
 * Zeroes balance before either lookup, then requires the store's gift-card method and the
 * certificate before it asks the certificate for its remaining amount.
 */
#include "app/sales/GiftCertificateBalance.h"

#include "records/GiftCertificate.h"
#include "records/PaymentMethod.h"

bool getGiftCertificateBalance(const qelString& certificateNativeId, double& balance) {
    balance = 0.0;
    PaymentMethod giftCard;
    if (!PaymentMethod::findGiftCard(giftCard)) return false;
    GiftCertificate certificate;
    if (!certificate.loadByNativeId(certificateNativeId)) return false;
    return certificate.getRemaining(balance);
}
