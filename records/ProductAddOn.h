#pragma once
// One selection of an add-on group within a named add-on set.

#include "records/qelRecord.h"

class ProductAddOn : public qelRecord<ProductAddOn> {
public:
    ProductAddOn() { clear(); }
    static const qelRecordTable<ProductAddOn>& table();

    bool loadByProductAddOnNameAndGroupName(const qelString& setName, const qelString& groupName);
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, true); }
    // Deactivates every selection of the group at this location.
    static bool removeGroup(const qelString& setName, const qelString& groupName);
    // Renames the group at this location and sets its multi-select flag.
    static bool updateGroup(const qelString& setName, const qelString& oldGroupName, const qelString& newGroupName,
                            int multiSelect);
    // The names of the add-on sets of this location.
    static std::vector<qelString> loadAddOnNames();

    qelString ProductAddOnName;
    qelString GroupName;
    qelString AddOnName;
    qelString AddOnDescription;
    double AddOnPrice;
    int IsMultiSelect;
    int IsDefaultSelection;
};
