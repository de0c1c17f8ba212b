#pragma once
// How a picking panel reports to the dialog that holds it: the user chose a
// record (by its key) or gave up.

#include "foundation/qelString.h"

class qelComponent;

class App_RecordSelectorListener {
public:
    virtual ~App_RecordSelectorListener() = default;
    virtual void selectionCancelled(qelComponent* source) = 0;
    virtual void recordSelected(qelComponent* source, const qelString& key) = 0;
};
