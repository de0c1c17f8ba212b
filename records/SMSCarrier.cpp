/*
 * Checks the parts of a carrier's gateway address and joins them with a telephone number, and
 * keeps the restaurant's way of working as three flags. The same host name and prefix checks serve
 * validate and textMessageAddress, so both accept the same carriers. For the restaurant, clear and
 * afterLoad see to it that at least one flag is set.
 */
#include "records/SMSCarrier.h"

const qelRecordTable<SMSCarrier>& SMSCarrier::table() {
    using S = SMSCarrier;
    static const qelRecordTable<S> t = qelRecordTable<S>(u"SMSCarrier")
                                           .text(u"CarrierName", &S::CarrierName, 60)
                                           .text(u"Prefix", &S::Prefix, 10)
                                           .text(u"EmailDomain", &S::EmailDomain, 120);
    return t;
}

namespace {

// ASCII ranges only, so accented letters and the digits of other scripts are refused.
bool isAsciiLetterOrDigit(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Letters, digits and . - _ + only: nothing that ends an address or a header.
bool isSafeLocalPart(const qelString& text) {
    for (int i = 0; i < text.length(); ++i) {
        char16_t c = text.charAt(i);
        if (!isAsciiLetterOrDigit(c) && c != u'.' && c != u'-' && c != u'_' && c != u'+') return false;
    }
    return true;
}

}  // namespace

bool SMSCarrier::isHostName(const qelString& domain) {
    if (domain.length() == 0 || domain.length() > 253) return false;
    int labelLength = 0;
    // Runs one step past the end, where a dot is assumed, so the last label gets the same checks
    // as the others. For "a.b" the step at 3 checks "b"; "a.b." fails there, its last label being
    // empty.
    for (int i = 0; i <= domain.length(); ++i) {
        char16_t c = i < domain.length() ? domain.charAt(i) : u'.';
        if (c == u'.') {
            // The empty label is tested first, which also keeps charAt from being asked for
            // position -1 when the name starts with a dot.
            if (labelLength == 0 || labelLength > 63 || domain.charAt(i - 1) == u'-') return false;
            labelLength = 0;
            continue;
        }
        if (!isAsciiLetterOrDigit(c) && !(c == u'-' && labelLength > 0)) return false;
        ++labelLength;
    }
    return true;
}

// Name and domain are trimmed in the record itself. The prefix is not, so a space in it is
// refused, while an empty prefix passes.
bool SMSCarrier::validate(qelString& message) {
    CarrierName.trim();
    if (!require(CarrierName, u"Carrier name is not set", message)) return false;
    EmailDomain.trim();
    if (!require(EmailDomain, u"Domain name not set", message)) return false;
    if (!isHostName(EmailDomain)) {
        message = u"The e-mail domain is not a valid host name";
        return false;
    }
    if (!isSafeLocalPart(Prefix)) {
        message = u"The prefix may hold only letters, digits and . - _ +";
        return false;
    }
    return true;
}

qelString SMSCarrier::textMessageAddress(const qelString& smsNumber) const {
    qelString digits;
    for (int i = 0; i < smsNumber.length(); ++i)
        if (smsNumber.charAt(i) >= u'0' && smsNumber.charAt(i) <= u'9') digits.appendChar(smsNumber.charAt(i));
    // Checked again here because the fields are public and may have been set without validate. A
    // number such as "(20) 14-5" has become "20145" by now.
    if (digits.length() == 0 || !isHostName(EmailDomain) || !isSafeLocalPart(Prefix)) return qelString();
    return Prefix + digits + u"@" + EmailDomain;
}

const qelRecordTable<RestaurantType>& RestaurantType::table() {
    using R = RestaurantType;
    static const qelRecordTable<R> t = qelRecordTable<R>(u"RestaurantType")
                                           .flag(u"DeliveryOnly", &R::DeliveryOnly)
                                           .flag(u"DinerOnly", &R::DinerOnly)
                                           .flag(u"DinerAndDelivery", &R::DinerAndDelivery, true);
    return t;
}

// The default is set after the base clear, so that it stands whatever that left in the flags.
bool RestaurantType::clear() {
    qelRecord::clear();
    setDinerAndDelivery();
    return true;
}

// A row with no flag set counts as dining and delivery; a row with any flag set is left as read.
void RestaurantType::afterLoad() {
    if (!DeliveryOnly && !DinerOnly && !DinerAndDelivery) setDinerAndDelivery();
}

// Writes all three flags together, so choosing one way of working also switches off the one
// before.
void RestaurantType::set(int delivery, int diner, int both) {
    DeliveryOnly = delivery;
    DinerOnly = diner;
    DinerAndDelivery = both;
}
