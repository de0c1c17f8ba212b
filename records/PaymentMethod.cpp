/*
 * Keeps the store's payment methods and the card gateway's settings as database records. A save
 * makes Code from Name and lets only credit cards have more than one method per type. Lookups by
 * type go either through the ordered list, which yields a whole record, or straight to one row,
 * which yields just the name; both give credit cards one fixed name, whatever the stored row says.
 */
#include "records/PaymentMethod.h"

#include "foundation/qelApplication.h"

const qelRecordTable<PaymentMethod>& PaymentMethod::table() {
    using M = PaymentMethod;
    static const qelRecordTable<M> t = qelRecordTable<M>(u"PaymentMethod")
                                           .text(u"Code", &M::Code, 80)
                                           .text(u"Name", &M::Name, 80)
                                           .text(u"PaymentType", &M::PaymentType, 30)
                                           // Every payment saved looks its method up by type.
                                           .index(u"PaymentType");
    return t;
}

bool PaymentMethod::save(qelString& message) {
    if (!require(Name, u"Payment method name is not set", message) ||
        !require(PaymentType, u"Payment type must be set", message))
        return false;
    // The lookup also finds the row being edited, so comparing keys lets the stored Cash method be
    // saved again while a second Cash method is refused. Credit cards skip this, as several may
    // share the type.
    if (!PaymentType.equalsNoCase(typeCreditCard())) {
        PaymentMethod other;
        if (other.loadByPaymentType(PaymentType) && !other.qeluid.equalsNoCase(qeluid)) {
            message = u"A payment method for the selected payment type already exists";
            return false;
        }
    }
    // Code is rebuilt on each save that gets this far, so a value set by a caller is lost: "Gift
    // Card" becomes "giftcard".
    Code = Name;
    Code.replaceAll(u" ", u"");
    Code.makeLower();
    return write(message);
}

bool PaymentMethod::loadAll(std::vector<PaymentMethod>& out) {
    // In the order the store set them up.
    loadList(out, {}, qelString(u"NativeID"), 1);
    return true;
}

bool PaymentMethod::findByType(const qelString& type, PaymentMethod& out) {
    std::vector<PaymentMethod> all;
    loadAll(all);
    for (const PaymentMethod& m : all) {
        if (!m.PaymentType.equalsNoCase(type)) continue;
        out = m;
        // Several card methods can exist, so the caller gets the shared name instead of that of
        // whichever row came first.
        if (out.PaymentType.equalsNoCase(typeCreditCard())) out.Name = creditCardName();
        return true;
    }
    return false;
}

qelString PaymentMethod::nameForType(const qelString& type) {
    if (type.equalsNoCase(typeCreditCard())) return creditCardName();
    PaymentMethod m;
    return m.loadByPaymentType(type) ? m.Name : qelString();
}

bool PaymentMethod::listPaymentTypes(std::vector<qelString>& out) {
    out = {typeCash(), typeCreditCard(), typeCheck(), typeGiftCard(), typeTransfer(), typeOther()};
    return true;
}

qelString PaymentMethod::pictureFolder() {
    return getApplication().getImagesFolder() + getPathSeparator() + u"paymentmethods";
}

qelString PaymentMethod::picturePath() const {
    qelString stem;
    // Key characters other than ASCII letters, digits, hyphen and underscore become underscores,
    // so "a1/b.2" gives "a1_b_2.gif" and the key adds no separator or dot to the path.
    for (int i = 0; i < qeluid.length(); ++i) {
        const char16_t c = qeluid.charAt(i);
        const bool plain = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                           c == u'-' || c == u'_';
        stem.appendChar(plain ? c : u'_');
    }
    if (stem.isEmpty()) return qelString();
    return pictureFolder() + getPathSeparator() + stem + u".gif";
}

const qelRecordTable<PaymentGateway>& PaymentGateway::table() {
    using G = PaymentGateway;
    static const qelRecordTable<G> t = qelRecordTable<G>(u"PaymentGateway")
                                           .text(u"Code", &G::Code, 80)
                                           .text(u"AccessTokenId", &G::AccessTokenId, 255, u"", qelColumnSpec::Protected)
                                           .text(u"AccessPassword", &G::AccessPassword, 255, u"", qelColumnSpec::Protected)
                                           .flag(u"IsDefault", &G::IsDefault)
                                           .flag(u"IsTestAccount", &G::IsTestAccount);
    return t;
}
