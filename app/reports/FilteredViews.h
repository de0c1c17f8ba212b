#pragma once
// The eight fixed table views of the "Filtered Reports" screen: their
// tables, columns and filterable columns, and the one condition a user sets
// on a view. A condition names only a column of the view's own list and one
// of the fixed operators; its value is always bound. Numbers compare as
// numbers, dates as stored days, texts ignoring case, and a typed % or _
// matches itself.

#include <vector>

#include "db/qelSqlValue.h"
#include "foundation/qelString.h"

namespace FilteredViews {

// How a filterable column compares.
enum class Compare { Text, Number, Date };
// How a view's column shows its cells.
enum class Shown { Text, Lookup, Date, Amount, Computed };

struct FilterChoice {
    const char16_t* caption;
    const char16_t* column;
    Compare compare;
};

struct Column {
    const char16_t* name;
    const char16_t* heading;
    int width;
    int alignment;
    Shown shown;
    // The table a lookup column names a row of.
    const char16_t* lookupTable = nullptr;
    bool jewelryOnly = false;
};

struct View {
    const char16_t* name;
    const char16_t* table;
    std::vector<Column> columns;
    std::vector<FilterChoice> filters;
};

// The views in their order.
const std::vector<View>& views();
// The view of that name (ignoring case), or null.
const View* findView(const qelString& name);
// The view's filter choice for that column (ignoring case), or null.
const FilterChoice* findFilter(const View& view, const qelString& column);

// The operator keys, in their order, with the texts the screen shows.
struct Operator {
    const char16_t* text;
    const char16_t* key;
};
const std::vector<Operator>& operators();

// The condition of the view's rows that meet "column op value": the rows of
// the current location that are not deleted, and the term. False with a
// message for the user when the column or operator is not the view's, or
// the value cannot be compared so.
bool condition(const View& view, const qelString& column, const qelString& op, const qelString& value,
               qelString& clause, qelSqlParams& params, qelString& message);

// What an order line earned: its amount less its discount less its cost,
// taken back for a returned line. Quantities keep their decimals.
double lineProfit(double quantity, double unitPrice, double unitCost, double discountRate, bool discountIsAmount,
                  bool isReturn);

}  // namespace FilteredViews
