#pragma once
// The supplier set-up that the supplier selection opens for its "New
// Supplier" button. It is built on top of the shell, so the program installs
// one at start-up; without one the selection offers no such button.

#include "foundation/qelString.h"

class qelComponent;

class NewSupplierForm {
public:
    virtual ~NewSupplierForm() = default;
    // Lets the user save a new supplier; true with its key and name when the
    // form was closed with the supplier saved.
    virtual bool createSupplier(qelComponent* parent, qelString& id, qelString& name) = 0;
};

// Not owned; null removes it.
void installNewSupplierForm(NewSupplierForm* form);
// The installed form, or null.
NewSupplierForm* getNewSupplierForm();
