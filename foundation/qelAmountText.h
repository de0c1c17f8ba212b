#pragma once
// An amount written in outside text (a file, an import, a journal, a
// setting, a gateway's answer, a typed field) is read whole or refused with
// its reason: a currency sign and the shop's thousands separator are taken,
// anything else left over refuses the value.

#include <cstdint>

#include "foundation/qelString.h"

// How the shop writes an amount besides its digits and decimal point.
struct qelAmountStyle {
    qelString currencySign = u"$";
    char16_t thousandsSeparator = u',';
};

class qelAmountText {
public:
    // The shop's own style: "$" and "," until the shop names its sign.
    static qelAmountStyle shopStyle();
    // An empty sign gives back "$".
    static void setShopCurrencySign(const qelString& sign);
    // Digits, a point, a sign and an exponent alone: how a file format or
    // the program itself writes a number.
    static qelAmountStyle plainStyle();

    // The amount of the whole text in the shop's style (white space around
    // it aside): "1,234.50", "$5.00", "-$5", "5.00$", "1e3". False with the
    // reason, naming the text, when anything else is left over or there is
    // no number at all; the value is then left alone.
    static bool read(const qelString& text, double& value, qelString& reason);
    static bool read(const qelString& text, const qelAmountStyle& style, double& value, qelString& reason);
    // A number of any size a double holds, read whole as read does, for
    // values that are not amounts to the cent (a quantity, a numeric
    // column's value given as text).
    static bool readNumber(const qelString& text, const qelAmountStyle& style, double& value, qelString& reason);
    // What was typed into an amount field: empty (or blanks) is 0, anything
    // else is read as read does.
    static bool readTyped(const qelString& text, double& value, qelString& reason);
    // The same for a text a check has taken already: 0 for one it refuses.
    static double typedValue(const qelString& text);
    // A whole number written as such ("12", "-3", "1,200"): no decimals,
    // no sign of a currency.
    static bool readWhole(const qelString& text, int64_t& value, qelString& reason);
};
