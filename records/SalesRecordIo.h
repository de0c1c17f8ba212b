#pragma once
// Statements that the sales records share beside the record pattern:
// deletes by key or by a reference column, and edits of the column texts a
// save writes.

#include <vector>

#include "db/FieldValue.h"
#include "db/RecordsetFilter.h"
#include "foundation/qelString.h"

class IDatabase;

class SalesRecordIo {
public:
    // Builds the tables of every record class given; report gathers the
    // failures of all of them.
    template <class... Records>
    static bool createSchemas(IDatabase* db, qelString& report) {
        bool ok = true;
        ((ok = Records::createSchema(db, report) && ok), ...);
        return ok;
    }

    // The rows of a child table that belong to a parent, in the order they
    // were written.
    template <class Row>
    static bool loadChildren(const char16_t* parentColumn, const qelString& parentKey, std::vector<Row>& rows) {
        return Row::loadList(rows, {equals(parentColumn, parentKey)}, qelString(u"NativeID"), 1);
    }

    // Reads the add-ons of a model's lines and gives each to the first line
    // whose key it names; one that names no line is dropped.
    template <class AddOn, class Line>
    static bool loadAddOnsOf(const qelString& parentKey, std::vector<Line>& lines) {
        if (parentKey.isEmpty()) return true;
        std::vector<AddOn> addOns;
        if (!loadChildren(u"OrderID", parentKey, addOns)) return false;
        for (const AddOn& addOn : addOns) {
            for (Line& line : lines) {
                if (line.qeluid.equalsNoCase(addOn.OrderDetailID)) {
                    line.addOns.push_back(addOn);
                    break;
                }
            }
        }
        return true;
    }

    // "column = ?" as the record lookups compare: on SQLite the indexes that
    // the records declare ignore letter case, and a term that compares the
    // same way is served by them. A row key compares exactly, as its index.
    static qelString matches(const char16_t* column);

    static RecordsetFilter equals(const char16_t* column, const qelString& value) {
        return RecordsetFilter(qelString(column), qelString(u"="), value);
    }
    // Hard delete of the row with the key.
    static bool deleteRow(const qelString& table, const qelString& key, qelString& message);
    // Deletes the rows whose column equals value.
    static bool deleteWhere(const qelString& table, const char16_t* column, const qelString& value,
                            qelString& message);
    static void dropValue(std::vector<FieldValue>& values, const char16_t* column);
    static void setValue(std::vector<FieldValue>& values, const char16_t* column, const qelString& value);
};
