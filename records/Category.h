#pragma once
// A group of products or modifiers, with the look and place of its button.

#include "foundation/qelColor.h"
#include "records/qelRecord.h"

class Category : public qelRecord<Category> {
public:
    Category() { clear(); }
    static const qelRecordTable<Category>& table();
    bool loadByNameAndCategoryType(const qelString& name, const qelString& categoryType);
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString CategoryType;
    qelString Name;
    qelColor BackgroundColor;
    qelColor ForegroundColor;
    int SortOrder;
};
