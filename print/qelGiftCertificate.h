#pragma once
// A gift certificate on screen: the certificate document drawn across the
// component, as the details typed so far make it. The printed certificate is
// made from the stored one (GiftCertificateDocument).

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "print/GiftCertificateDocument.h"
#include "ui/core/qelComponent.h"

class qelGiftCertificate : public qelComponent {
public:
    qelGiftCertificate();
    ~qelGiftCertificate() override;

    static qelString className() { return qelString(u"qelGiftCertificate"); }

    // The amount as typed; a text that is no number shows 0.00.
    void setDetails(const qelString& logoPath, const qelString& businessName, const qelString& certificateNumber,
                    const qelString& issuedToName, const qelString& customerName, const qelString& issuedByName,
                    const qelString& expirationDate, const qelString& issuedDate, const qelString& amount);
    // The symbol the amount is shown with: the business settings' currency
    // symbol; "$" while it is empty.
    void setCurrencySymbol(const qelString& symbol);
    // The amount as drawn, e.g. "$25.00".
    qelString getAmountText() const;

    void paint(qelDrawable* g, const qelRect& area) override;

private:
    GiftCertificateDocument shown;
};
