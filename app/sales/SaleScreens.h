#pragma once
// The screens of later parts of the program that the sale screen opens: the
// add-on choice of a product, the restaurant's modifier choice, a customer's
// notes and the gift certificate screen. They are built on top of the sale
// screens, so the program installs one SaleScreens at start-up; without one
// the sale screen says that the screen is not part of this build (and adds
// a product without add-ons).

#include <vector>

#include "foundation/qelString.h"

class qelComponent;

class SaleScreens {
public:
    // One chosen add-on or modifier: its name and its price as text.
    struct Choice {
        qelString name;
        qelString priceText;
    };

    virtual ~SaleScreens() = default;

    // The add-ons of a product's add-on set; true when the user confirmed.
    virtual bool chooseAddOns(qelComponent* parent, const qelString& addOnSet, std::vector<Choice>& chosen) = 0;
    // The restaurant's modifiers; true when the user accepted.
    virtual bool chooseModifiers(qelComponent* parent, std::vector<Choice>& chosen) = 0;
    // Lists and edits one customer's notes.
    virtual void showCustomerNotes(qelComponent* parent, const qelString& customerId) = 0;
    // Issues a gift certificate bought by the customer; true when confirmed,
    // with its number.
    virtual bool issueGiftCertificate(qelComponent* parent, const qelString& customerId,
                                      qelString& certificateNumber) = 0;
};

// Not owned; null removes it.
void installSaleScreens(SaleScreens* screens);
// The installed screens, or null.
SaleScreens* getSaleScreens();
