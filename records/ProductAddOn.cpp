/*
 * Stores product add-ons on three levels: a named set holds groups, and a group holds the add-ons
 * themselves, one row each. Group changes work on all matching rows at once with direct SQL,
 * limited to the current location, so they do not pass through the checks made on a single record.
 */
#include "records/ProductAddOn.h"

#include "records/RecordChecks.h"

namespace {

// Takes a copy, so trimming leaves the caller's string as it was.
bool isBlank(qelString text) { return text.trim().length() == 0; }
}  // namespace

const qelRecordTable<ProductAddOn>& ProductAddOn::table() {
    static const qelRecordTable<ProductAddOn> t = qelRecordTable<ProductAddOn>(u"ProductAddOn")
        .text(u"ProductAddOnName", &ProductAddOn::ProductAddOnName, 30)
        .text(u"GroupName", &ProductAddOn::GroupName, 40)
        .text(u"AddOnName", &ProductAddOn::AddOnName, 30)
        .text(u"AddOnDescription", &ProductAddOn::AddOnDescription, 50)
        .amount(u"AddOnPrice", &ProductAddOn::AddOnPrice)
        .flag(u"IsMultiSelect", &ProductAddOn::IsMultiSelect)
        .flag(u"IsDefaultSelection", &ProductAddOn::IsDefaultSelection);
    return t;
}

bool ProductAddOn::loadByProductAddOnNameAndGroupName(const qelString& setName, const qelString& groupName) {
    return loadWhere({{u"ProductAddOnName", u"=", setName}, {u"GroupName", u"=", groupName}});
}

bool ProductAddOn::validate(qelString& message) {
    if (GroupName.length() == 0) return refuse(message, u"Group Name is not set");
    if (AddOnName.length() == 0) return refuse(message, u"AddOn Name is not set");
    return true;
}

// The rows stay in the table and are only marked inactive. Blank names are refused first, since
// they could otherwise match rows stored with blank names.
bool ProductAddOn::removeGroup(const qelString& setName, const qelString& groupName) {
    if (isBlank(setName) || isBlank(groupName)) return false;
    qelString message;
    return qelRecordStore::execute(
        u"UPDATE ProductAddOn SET isactive = 'N' WHERE ProductAddOnName = ? AND GroupName = ? AND locationid = ?",
        {qelSqlValue(setName), qelSqlValue(groupName), qelSqlValue(qelRecordStore::locationId())}, message);
}

// Name and flag change in one statement across the whole group. Passing the same old and new name
// changes only the flag.
bool ProductAddOn::updateGroup(const qelString& setName, const qelString& oldGroupName, const qelString& newGroupName,
                               int multiSelect) {
    if (isBlank(setName) || isBlank(oldGroupName) || isBlank(newGroupName)) return false;
    qelString message;
    // Values follow the order of the placeholders: the two for SET, then the three for WHERE.
    qelSqlParams params{qelSqlValue(newGroupName), qelSqlValue(qelRecordValues::writeFlag(multiSelect)),
                        qelSqlValue(setName), qelSqlValue(oldGroupName), qelSqlValue(qelRecordStore::locationId())};
    return qelRecordStore::execute(u"UPDATE ProductAddOn SET GroupName = ?, IsMultiSelect = ? WHERE "
                                   u"ProductAddOnName = ? AND GroupName = ? AND locationid = ?",
                                   params, message);
}

std::vector<qelString> ProductAddOn::loadAddOnNames() {
    std::vector<qelString> names;
    ReadOnlyCursor cursor;
    // DISTINCT returns a set name once, however many groups and add-ons share it; a failed query
    // gives an empty list.
    if (!qelRecordStore::query(cursor, u"SELECT DISTINCT ProductAddOnName FROM ProductAddOn WHERE locationid = ?",
                               {qelSqlValue(qelRecordStore::locationId())}))
        return names;
    while (cursor.FetchNext()) {
        qelString name = cursor.GetFieldValueAt(0);
        if (name.length() > 0) names.push_back(name);
    }
    return names;
}
