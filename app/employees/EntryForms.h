#pragma once
// The add and the edit of the employee lists: a record filled from its
// entry form and saved, the form opened again with what was typed while the
// save refuses it.

#include "app/payments/MoneyListPanel.h"

// A new record through a new form; save(form, record, message) fills the
// record and saves it. True when saved.
template <class Form, class Record, class Save>
bool addThroughForm(qelComponent* parent, const char16_t* prefix, Record& record, Save save) {
    Form form;
    return runEntryForm(parent, form, prefix, [&](Form& f, qelString& message) {
        record.clear();
        return save(f, record, message);
    });
}

// The stored record with the key through the form that load(record, form)
// fills; found is false when there is no such record.
template <class Form, class Record, class Load, class Save>
bool editThroughForm(qelComponent* parent, const qelString& key, const char16_t* prefix, bool& found, Load load,
                     Save save) {
    Record record;
    found = record.loadByUid(key);
    if (!found) return false;
    Form form;
    load(record, form);
    return runEntryForm(parent, form, prefix, [&](Form& f, qelString& message) { return save(f, record, message); });
}
