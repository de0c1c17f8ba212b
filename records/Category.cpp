/*
 * Maps categories to their table and keeps a name unique within its type: validate looks for a
 * stored twin through loadByNameAndCategoryType before it accepts the record.
 */
#include "records/Category.h"

#include "records/RecordChecks.h"
const qelRecordTable<Category>& Category::table() {
    static const qelRecordTable<Category> t = qelRecordTable<Category>(u"Category")
        .text(u"CategoryType", &Category::CategoryType, 20, u"STOCK")
        .text(u"Name", &Category::Name, 80)
        .colour(u"BackgroundColor", &Category::BackgroundColor, qelColor(255, 255, 255))
        .colour(u"ForegroundColor", &Category::ForegroundColor, qelColor(0, 0, 0))
        .whole(u"SortOrder", &Category::SortOrder)
        .index(u"Name")
        .index(u"SortOrder");
    return t;
}

bool Category::loadByNameAndCategoryType(const qelString& name, const qelString& categoryType) {
    return loadWhere({{u"Name", u"=", name}, {u"CategoryType", u"=", categoryType}});
}

bool Category::validate(qelString& message) {
    if (Name.length() == 0) return refuse(message, u"Category name is not set");
    // The default has to be in place before the lookup below, so that a blank type is compared
    // with the STOCK categories.
    if (CategoryType.length() == 0) CategoryType = u"STOCK";
    Category other;
    // The row found may be this record's own, so just a different qeluid counts as a duplicate.
    if (other.loadByNameAndCategoryType(Name, CategoryType) && !other.qeluid.equalsNoCase(qeluid))
        return refuse(message, u"Another category with the same name already exists");
    return true;
}
