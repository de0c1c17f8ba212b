/*
 * Keeps its own copy of the entries beside the combo box, so that an item for a key no entry has
 * can be shown and dropped again without counting as an entry. While that extra item is in the
 * box, its positions may differ from those in the copy, so adding an entry or showing another key
 * first refills the box from the copy.
 */
#include "app/products/StoredKeyList.h"

#include "ui/widgets/qelComboBox.h"

const char16_t* const StoredKeyList::missingText = u"(missing)";

void StoredKeyList::clear() {
    entries.clear();
    showsMissing = false;
    box.removeAllItems();
}

void StoredKeyList::add(const qelString& text, const qelString& key, int sorted) {
    if (showsMissing) refill();
    const int index = box.addItem(text, key, sorted);
    qelString shown, stored;
    box.getItem(index, shown, stored);
    // The box chooses the position and may change the key, so what it stored is read back and put
    // at the same index.
    entries.insert(entries.begin() + index, {shown, stored});
}

bool StoredKeyList::hasKey(const qelString& key) const {
    for (const auto& entry : entries)
        if (entry.second.equalsNoCase(key)) return true;
    return false;
}

void StoredKeyList::showKey(const qelString& key) {
    const bool known = key.isEmpty() || hasKey(key);
    if (showsMissing) refill();
    if (!known) {
        box.addItem(missingText, key, 0);
        showsMissing = true;
    }
    box.selectByKey(key);
}

qelString StoredKeyList::selectedKey() const { return box.getSelectedKey(); }

void StoredKeyList::rename(const qelString& key, const qelString& text) {
    for (auto& entry : entries)
        if (entry.second.equalsNoCase(key)) entry.first = text;
    box.setItemText(text, qelString(), key);
}

void StoredKeyList::refill() {
    const qelString selected = box.getSelectedKey();
    box.removeAllItems();
    for (const auto& [text, key] : entries) box.addItem(text, key, 0);
    showsMissing = false;
    // A selected missing key is not selected again here, since its item is gone.
    if (hasKey(selected)) box.selectByKey(selected);
}
