/*
 * Holds the details in a certificate document and asks for a repaint whenever they change.
 * Painting hands the whole area to that document, and getAmountText asks the same document, so the
 * text returned and the picture rest on the same amount and currency symbol.
 */
#include "print/qelGiftCertificate.h"

#include "ui/core/qelDrawable.h"

qelGiftCertificate::qelGiftCertificate() { qelComponent::className = className(); }

qelGiftCertificate::~qelGiftCertificate() = default;

void qelGiftCertificate::setDetails(const qelString& logo, const qelString& business, const qelString& number,
                                    const qelString& issuedTo, const qelString& customer, const qelString& issuedBy,
                                    const qelString& expiration, const qelString& issued, const qelString& value) {
    shown.logoPath = logo;
    shown.businessName = business;
    shown.certificateNumber = number;
    shown.issuedToName = issuedTo;
    shown.customerName = customer;
    shown.issuedByName = issuedBy;
    shown.expirationDate = expiration;
    shown.issuedDate = issued;
    shown.amount = value.toDouble();
    repaint();
}

void qelGiftCertificate::setCurrencySymbol(const qelString& symbol) {
    shown.currencySymbol = symbol;
    repaint();
}

qelString qelGiftCertificate::getAmountText() const { return shown.amountText(); }

void qelGiftCertificate::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !paintEnabled || !isShowing()) return;
    g->clearRect(area);
    g->fillRectWithColor(area, getBackgroundColor());
    shown.draw(g, area);
    // Drawn last, so that the certificate does not cover it.
    g->drawGreyBorder(area);
}
