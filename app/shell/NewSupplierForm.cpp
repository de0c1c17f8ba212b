/*
 * Keeps one program-wide pointer to the supplier form, null until installed.
 */
#include "app/shell/NewSupplierForm.h"

namespace {
NewSupplierForm* installed = nullptr;
}

void installNewSupplierForm(NewSupplierForm* form) { installed = form; }

NewSupplierForm* getNewSupplierForm() { return installed; }
