#pragma once
// The pieces every report statement is made of: the money of an order line,
// the join of lines with their orders, and the bound conditions. Values
// always reach the database bound to a '?' placeholder.

#include <functional>

#include "db/qelSqlStatement.h"
#include "foundation/qelString.h"

namespace ReportSql {

// Quantity x unit price of one order line, before discount and tax.
extern const char16_t* const lineAmount;
// The three stored tax amounts of a line.
extern const char16_t* const lineTax;
// DiscountRate as the line's amount when DiscountRateIsAmount is "Y", else
// that percent of the line amount.
extern const char16_t* const discount;
// Order lines with their orders.
extern const char16_t* const linesOfOrders;
// Settled orders, and their lines that are sales or returns; a line without
// an item type is a sale.
extern const qelString settled;
// Orders the customer owes for: settled ones and those saved on account and
// not yet settled ("New"); a voided order is owed for no more.
extern const qelString owed;
extern const qelString saleLine;
extern const qelString returnLine;
// The test that a line is a return.
extern const qelString isReturn;

// Appends the condition, a placeholder and the value it is bound to.
void bind(qelSqlStatement& s, const char16_t* condition, const qelString& value);
void bindIfGiven(qelSqlStatement& s, const char16_t* condition, const qelString& value);
// A day bound "YYYYMMDD" from a date or a longer stamp, so that dates are
// compared with dates.
qelString day(const qelString& dateOrStamp);
// " and <column>>=?" and " and <column><=?" for the bounds that are given,
// as days.
void dayBounds(qelSqlStatement& s, const qelString& column, const qelString& from, const qelString& to);
// " and <table>.isactive<>'N'": rows not deleted.
qelString active(const qelString& table);
// The expression rounded to cents, half away from zero on every database
// (a nudge keeps a binary 12.345 from falling to 12.34).
qelString cents(const qelString& expression);
// Appends the derived table "shares" over the order lines that lines
// appends (its FROM, joins and WHERE, beginning with linesOfOrders): per line
// ProductID, CustomerID, IsReturn (1 or 0), Quantity, Cost (quantity x cost),
// Tax (the stored taxes), CommissionRate, and the line's cents of what its
// order stored, signed as they count in the order (negative on a return):
// Gross (its subtotal, a VAT-included line's VAT taken out), Discount and Net
// (Gross less Discount). Sums of these add up to the orders' stored totals.
void lineShares(qelSqlStatement& s, const std::function<void(qelSqlStatement&)>& lines);
// sum(expression) over the shares of sale lines, or of return lines.
qelString sumShares(bool returns, const qelString& expression);
// Appends another statement's text and values.
void append(qelSqlStatement& s, const qelSqlStatement& part);

}  // namespace ReportSql
