#pragma once
// A gift certificate: a dark blue panel with the logo, the business name,
// the amount and the bearer sentence; a white panel with the title and the
// details; a green strip for approval and signature. Drawn in any rectangle
// (the screen's preview), or printed across the top third of a page on the
// report printer.

#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelDrawable;

class GiftCertificateDocument {
public:
    qelString logoPath;
    qelString businessName;
    qelString certificateNumber;
    qelString issuedToName;
    qelString customerName;
    qelString issuedByName;
    qelString expirationDate;
    qelString issuedDate;
    double amount = 0.0;
    // The symbol the amount is shown with: "$" while it is empty.
    qelString currencySymbol;

    // The amount as drawn, e.g. "$25.00".
    qelString amountText() const;
    void draw(qelDrawable* g, const qelRect& rect) const;
    // On the report printer; a cancelled dialog or failed printer ends it quietly.
    void print() const;

private:
    // Logo, business name, amount and the bearer sentence.
    void drawLeftPanel(qelDrawable* g, const qelRect& panel) const;
    // Title and the detail lines.
    void drawRightPanel(qelDrawable* g, const qelRect& panel) const;
};
