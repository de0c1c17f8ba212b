#pragma once
// A gift certificate: a dark blue panel with the logo, the business name,
// the amount and the bearer sentence; a white panel with the title and the
// details; a green strip for approval and signature. The same drawing fills
// the component on screen and the top third of a page on the report printer.

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelGiftCertificate : public qelComponent {
public:
    qelGiftCertificate();
    ~qelGiftCertificate() override;

    static qelString className() { return qelString(u"qelGiftCertificate"); }

    void setDetails(const qelString& logoPath, const qelString& businessName, const qelString& certificateNumber,
                    const qelString& issuedToName, const qelString& customerName, const qelString& issuedByName,
                    const qelString& expirationDate, const qelString& issuedDate, const qelString& amount);
    // The symbol the amount is shown with: the business settings' currency
    // symbol; "$" while it is empty.
    void setCurrencySymbol(const qelString& symbol);
    // The amount as drawn, e.g. "$25.00".
    qelString getAmountText() const;

    void drawCertificate(qelDrawable* g, const qelRect& rect);
    void paint(qelDrawable* g, const qelRect& area) override;
    // On the report printer; a cancelled dialog or failed printer ends it quietly.
    void print();

private:
    // Logo, business name, amount and the bearer sentence.
    void drawLeftPanel(qelDrawable* g, const qelRect& panel);
    // Title and the detail lines.
    void drawRightPanel(qelDrawable* g, const qelRect& panel);
    void drawText(qelDrawable* g, const qelString& text, const qelRect& rect, qelColor color, int alignment);

    qelString logoPath;
    qelString businessName;
    qelString certificateNumber;
    qelString issuedToName;
    qelString customerName;
    qelString issuedByName;
    qelString expirationDate;
    qelString issuedDate;
    qelString amount;
    qelString currencySymbol;
};
