#pragma once
// The product screens that earlier parts of the program open through the
// interfaces they declare: the program installs them once at start-up.

#include "app/shell/NewSupplierForm.h"

// The supplier set-up in picking mode, for the supplier selection.
class SupplierPickingForm : public NewSupplierForm {
public:
    bool createSupplier(qelComponent* parent, qelString& id, qelString& name) override;
};

// Installs every product screen of this file into the interfaces that reach it.
void installProductScreens();
