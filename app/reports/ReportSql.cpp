#include "app/reports/ReportSql.h"

#include "records/LineKind.h"
#include "records/SaleStatus.h"

namespace ReportSql {

const qelString isReturn = u"OrderDetail.ItemType=" + lineKindLiteral(LineKind::Return);

namespace {

// The order model's amounts of a line, signed as they count in its order
// (a return's negative): quantity x (price + add-ons) less a VAT-included
// line's VAT, and the discount, a percent of that amount or an amount, held
// within it.
qelString signedLine(const qelString& expression) {
    return qelString(u"(CASE WHEN ") + isReturn + u" THEN -1 ELSE 1 END)*(" + expression + u")";
}
const char16_t* const kGross =
    u"COALESCE(OrderDetail.OrderQuantity,0)*(COALESCE(OrderDetail.UnitPrice,0)+"
    u"COALESCE(OrderDetail.AddOnsPricePerUnit,0))";
qelString lineSubtotal() {
    return qelString(kGross) + u"-(CASE WHEN OrderDetail.VATIncluded='Y' THEN " + lineTax + u" ELSE 0 END)";
}
qelString lineDiscount() {
    const qelString amount = qelString(u"(") + kGross + u")";
    const qelString asked = qelString(u"(CASE WHEN OrderDetail.DiscountRateIsAmount='Y' THEN "
                                      u"COALESCE(OrderDetail.DiscountRate,0) ELSE ") +
                            amount + u"*COALESCE(OrderDetail.DiscountRate,0)/100.0 END)";
    return qelString(u"(CASE WHEN ") + amount + u"<=0 OR " + asked + u"<=0 THEN 0 WHEN " + asked + u">" + amount +
           u" THEN " + amount + u" ELSE " + asked + u" END)";
}

// The running sum of a line amount over its order, up to and including the
// line, and the line's own amount.
qelString runningSums(const qelString& expression, const char16_t* name) {
    const qelString line = signedLine(expression);
    return qelString(u"SUM(") + line +
           u") OVER (PARTITION BY OrderDetail.OrderID ORDER BY OrderDetail.qeluid ROWS UNBOUNDED PRECEDING) as " +
           name + u"To," + line + u" as " + name + u"Line";
}
// A line's cents of its order's rounded sum: the rounded running sum to it
// less the rounded running sum before it, so an order's lines add up to
// exactly the subtotal and discount the order stored.
qelString shareOf(const qelString& name) {
    const qelString to = name + u"To";
    return cents(to) + u"-" + cents(to + u"-" + name + u"Line");
}

}  // namespace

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
const qelString settled = u" and OrderHeader.OrderStatus=" + saleStatusLiteral(SaleStatus::Settled);
const qelString owed = u" and OrderHeader.OrderStatus<>" + saleStatusLiteral(SaleStatus::Voided);
const qelString saleLine = u" and COALESCE(OrderDetail.ItemType,'')<>" + lineKindLiteral(LineKind::Return);
const qelString returnLine = u" and " + isReturn;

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

void lineShares(qelSqlStatement& s, const std::function<void(qelSqlStatement&)>& lines) {
    const qelString columns = u"ProductID,CustomerID,IsReturn,Quantity,Cost,Tax,CommissionRate";
    s.text += qelString(u" (select ") + columns + u",Gross,Discount,Gross-Discount as Net FROM (select " + columns +
              u"," + shareOf(u"Gross") + u" as Gross," + shareOf(u"Discount") + u" as Discount FROM (select " +
              u"OrderDetail.ProductID as ProductID,OrderDetail.CustomerID as CustomerID,(CASE WHEN " + isReturn +
              u" THEN 1 ELSE 0 END) as IsReturn,COALESCE(OrderDetail.OrderQuantity,0) as Quantity," +
              u"COALESCE(OrderDetail.OrderQuantity,0)*COALESCE(OrderDetail.ProductCost,0) as Cost," + lineTax +
              u" as Tax,COALESCE(OrderDetail.CommissionRate,0) as CommissionRate," +
              runningSums(lineSubtotal(), u"Gross") + u"," + runningSums(lineDiscount(), u"Discount");
    lines(s);
    s.text += u") running) rounded) shares";
}

qelString sumShares(bool returns, const qelString& expression) {
    return qelString(u"sum(CASE WHEN IsReturn=") + (returns ? u"1" : u"0") + u" THEN (" + expression +
           u") ELSE 0 END)";
}

void append(qelSqlStatement& s, const qelSqlStatement& part) {
    s.text += part.text;
    s.params.insert(s.params.end(), part.params.begin(), part.params.end());
}

}  // namespace ReportSql
