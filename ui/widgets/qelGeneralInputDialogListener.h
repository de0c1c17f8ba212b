#pragma once
// Hears every change in a general input dialog's form while it is open.

#include "foundation/qelString.h"

struct qelGeneralInputDialogField;

class qelGeneralInputDialogListener {
public:
    virtual ~qelGeneralInputDialogListener() = default;
    virtual void fieldActionPerformed(qelGeneralInputDialogField* field) = 0;
    virtual void fieldMouseEvent(qelGeneralInputDialogField* field) = 0;
    virtual void fieldSelectionChanged(qelGeneralInputDialogField* field, const qelString& text) = 0;
    virtual void fieldDataChanged(qelGeneralInputDialogField* field, const qelString& text) = 0;
};
