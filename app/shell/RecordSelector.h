#pragma once
// Lets any screen pick a record of a common table through a search-as-you-
// type dialog; every selection hands back the chosen row's key and display
// text, and leaves both untouched when nothing was chosen.

#include "foundation/qelString.h"

class Customer;
class qelComponent;

class RecordSelector {
public:
    virtual ~RecordSelector() = default;

    int selectEmployee(qelComponent* parent, qelString& id, qelString& name);
    // The new-customer button opens the quick form; the walk-in button hands
    // back the walk-in customer.
    int selectCustomer(qelComponent* parent, qelString& id, qelString& name, int showNewCustomerButton,
                       int showWalkInButton, int quickFormA, int quickFormB);
    int selectService(qelComponent* parent, qelString& id, qelString& name);
    int selectRentalProduct(qelComponent* parent, qelString& id, qelString& name);
    int selectProduct(qelComponent* parent, qelString& id, qelString& name, int includeServices, int includeRentals);
    // The new-supplier button (when a supplier form is installed) saves a
    // supplier on the spot and hands it back.
    int selectSupplier(qelComponent* parent, qelString& id, qelString& name, int showNewSupplierButton = 0);
    int selectSale(qelComponent* parent, qelString& id, qelString& text, int anyStatus, int openOnly);
    int selectGiftCertificate(qelComponent* parent, qelString& id, qelString& text);
    // The promotions for every product or for this one.
    int selectPromotion(qelComponent* parent, qelString& number, qelString& name, const qelString& productId);
    int selectCategory(qelComponent* parent, qelString& id, qelString& name, const qelString& unused);
    int selectKarat(qelComponent* parent, qelString& id, qelString& name);
    // Hands back the method's PaymentType as the key.
    int selectPaymentMethod(qelComponent* parent, qelString& type, qelString& name);

    // The short form for a new customer; true when the filled record was saved.
    static bool quickAddCustomer(qelComponent* parent, Customer& customer);
};
