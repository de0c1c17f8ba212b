/*
 * Reduces a card reference to what may be kept of it and judges whether it is a card number at
 * all. digitsOf is the gate for the three other public methods: it yields an empty text as soon as
 * a character other than a digit, blank or dash occurs, and each of them treats that as "not a
 * number".
 */
#include "records/CardNumber.h"

namespace {

// Expects digits only. From the right, each second digit is doubled: 4111111111111111 gives 8 + 14
// + 8 = 30, which passes. An empty text would pass too, so looksLikeCard checks the length first.
bool luhnValid(const qelString& digits) {
    int sum = 0;
    bool doubled = false;
    for (int i = digits.length() - 1; i >= 0; --i) {
        int d = digits.charAt(i) - u'0';
        if (doubled) {
            d *= 2;
            // Same as adding the two digits of the product: 8 doubled is 16, and 16 - 9 = 1 + 6.
            if (d > 9) d -= 9;
        }
        sum += d;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

int prefixOf(const qelString& digits, int count) { return digits.left(count).toInt(); }

}  // namespace

qelString CardNumber::digitsOf(const qelString& text) {
    qelString digits;
    for (int i = 0; i < text.length(); ++i) {
        char16_t c = text.charAt(i);
        if (c >= u'0' && c <= u'9')
            digits.appendChar(c);
        else if (c != u' ' && c != u'-')
            return qelString();
    }
    return digits;
}

bool CardNumber::looksLikeCard(const qelString& reference) {
    qelString digits = digitsOf(reference);
    return digits.length() >= 13 && digits.length() <= 19 && luhnValid(digits);
}

qelString CardNumber::lastFour(const qelString& reference) {
    qelString digits = digitsOf(reference);
    // A masked "****1111" still gives "1111", while a non-number of four characters or fewer gives
    // nothing, as it would otherwise be kept whole.
    if (digits.isEmpty()) {
        // Not a plain number: keep its last four characters only.
        return reference.length() <= 4 ? qelString() : reference.right(4);
    }
    return digits.length() <= 4 ? digits : digits.right(4);
}

qelString CardNumber::brandOf(const qelString& reference) {
    qelString d = digitsOf(reference);
    if (d.length() < 6) return qelString();
    int two = prefixOf(d, 2), four = prefixOf(d, 4), three = prefixOf(d, 3);
    if (d.charAt(0) == u'4') return qelString(u"Visa");
    if ((two >= 51 && two <= 55) || (four >= 2221 && four <= 2720)) return qelString(u"MasterCard");
    if (two == 34 || two == 37) return qelString(u"American Express");
    if (four == 6011 || two == 65 || (three >= 644 && three <= 649)) return qelString(u"Discover");
    if (four >= 3528 && four <= 3589) return qelString(u"JCB");
    if (two == 36 || two == 38 || (three >= 300 && three <= 305)) return qelString(u"Diners Club");
    return qelString();
}
