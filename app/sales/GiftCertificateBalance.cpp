#include "app/sales/GiftCertificateBalance.h"

#include "records/GiftCertificate.h"
#include "records/PaymentMethod.h"

bool getGiftCertificateBalance(const qelString& certificateNativeId, double& balance) {
    balance = 0.0;
    PaymentMethod giftCard;
    if (!PaymentMethod::findGiftCard(giftCard)) return false;
    GiftCertificate certificate;
    if (!certificate.loadByNativeId(certificateNativeId)) return false;
    double spent = 0.0;
    bool spendable = false;
    if (!certificate.getAmountUsed(spent) || !certificate.isSpendable(spendable)) return false;
    if (spendable) balance = certificate.Value - spent;
    return true;
}
