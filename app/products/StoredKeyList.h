#pragma once
// The entries of a list whose selection stands for a key stored in a record
// (a category, department, karat, SKU type, period or add-on set). A stored
// key that no entry has is shown as a "(missing)" entry holding that key, so
// that reading the list back gives the stored key, never the entry that the
// list showed before.

#include <utility>
#include <vector>

#include "foundation/qelString.h"

class qelComboBox;

class StoredKeyList {
public:
    explicit StoredKeyList(qelComboBox& box) : box(box) {}

    // Empties the entries and the list.
    void clear();
    // An entry (an empty key becomes the text); sorted inserts it in text order.
    void add(const qelString& text, const qelString& key, int sorted);
    // Selects the entry of the key; an empty key selects nothing.
    void showKey(const qelString& key);
    // The selected entry's key (the stored key of a "(missing)" entry).
    qelString selectedKey() const;
    bool hasKey(const qelString& key) const;
    int count() const { return static_cast<int>(entries.size()); }
    // Gives the entry of the key a new text.
    void rename(const qelString& key, const qelString& text);

    static const char16_t* const missingText;

private:
    void refill();

    qelComboBox& box;
    std::vector<std::pair<qelString, qelString>> entries;
    bool showsMissing = false;
};
