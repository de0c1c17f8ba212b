#include "app/reports/ReportSql.h"

namespace ReportSql {

// A line's amount counts its modifiers, priced a unit of the item, as the order's total does.
const char16_t* const lineAmount =
    u"COALESCE(OrderDetail.OrderQuantity,0)*(COALESCE(OrderDetail.UnitPrice,0)+COALESCE(OrderDetail.AddOnsPricePerUnit,0))";
const char16_t* const lineTax =
    u"COALESCE(OrderDetail.Tax1Amount,0)+COALESCE(OrderDetail.Tax2Amount,0)+COALESCE(OrderDetail.Tax3Amount,0)";
const char16_t* const discount =
    u"(CASE WHEN OrderDetail.DiscountRateIsAmount='Y' THEN COALESCE(OrderDetail.DiscountRate,0) ELSE "
    u"((COALESCE(OrderDetail.OrderQuantity,0)*(COALESCE(OrderDetail.UnitPrice,0)+"
    u"COALESCE(OrderDetail.AddOnsPricePerUnit,0)))*"
    u"COALESCE(OrderDetail.DiscountRate,0)/100.0) END)";
const char16_t* const linesOfOrders =
    u" FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.qeluid";
const char16_t* const settled = u" and OrderHeader.OrderStatus='Settled'";
const char16_t* const saleLine = u" and COALESCE(OrderDetail.ItemType,'')<>'RETURN'";
const char16_t* const returnLine = u" and OrderDetail.ItemType='RETURN'";

void bind(qelSqlStatement& s, const char16_t* condition, const qelString& value) {
    s.text += condition;
    s.text += u"?";
    s.params.emplace_back(value);
}

void bindIfGiven(qelSqlStatement& s, const char16_t* condition, const qelString& value) {
    if (!value.isEmpty()) bind(s, condition, value);
}

qelString day(const qelString& dateOrStamp) {
    return dateOrStamp.length() > 8 ? dateOrStamp.left(8) : dateOrStamp;
}

void dayBounds(qelSqlStatement& s, const qelString& column, const qelString& from, const qelString& to) {
    const qelString lower = qelString(u" and ") + column + u">=";
    const qelString upper = qelString(u" and ") + column + u"<=";
    bindIfGiven(s, lower.cStr(), day(from));
    bindIfGiven(s, upper.cStr(), day(to));
}

qelString active(const qelString& table) { return qelString(u" and COALESCE(") + table + u".isactive,'Y')<>'N'"; }

qelString cents(const qelString& expression) {
    const qelString e = qelString(u"(") + expression + u")";
    return qelString(u"ROUND(") + e + u"+(CASE WHEN " + e + u"<0 THEN -0.0000001 ELSE 0.0000001 END),2)";
}

void append(qelSqlStatement& s, const qelSqlStatement& part) {
    s.text += part.text;
    s.params.insert(s.params.end(), part.params.begin(), part.params.end());
}

}  // namespace ReportSql
