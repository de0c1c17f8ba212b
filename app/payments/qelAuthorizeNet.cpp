#include "app/payments/qelAuthorizeNet.h"

#include "app/payments/GatewayPost.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelApplication.h"

namespace {

// An answer without these fields is no answer of the gateway.
constexpr size_t minimumFields = 7;
// Reason codes: the same transaction within the duplicate window; a void
// of a transaction that is voided already.
constexpr const char16_t* duplicate = u"11";
constexpr const char16_t* alreadyVoided = u"310";

void pair(std::string& request, const char* name, const qelString& value) {
    request += '&';
    request += name;
    request += '=';
    request += formEncode(value);
}

// The amount as the gateway reads it: two decimals.
qelString twoDecimals(const qelString& amount) { return qelString::fromDouble(amount.toDouble(), 2); }

bool changesMoney(const qelString& typeName) { return !typeName.equalsNoCaseCStr(u"VOID"); }

void reportFailure(const qelString& typeName, const GatewayPostResult& post) {
    getApplication().appendLog(u"Card gateway: " + typeName + u" not answered: " + post.reason);
    if (post.outcome == GatewayPostResult::NotSent) {
        getApplication().showError(u"The card gateway could not be reached (" + post.reason +
                                       u"). Nothing was sent to it.",
                                   qelString());
        return;
    }
    const qelString what = changesMoney(typeName) ? qelString(u"whether the card was charged or credited")
                                                  : qelString(u"whether the transaction was voided");
    getApplication().showError(u"The card gateway did not give a usable answer (" + post.reason + u"), so " + what +
                                   u" is not known. Check the gateway's records before trying again.",
                               qelString());
}

}  // namespace

std::string formEncode(const qelString& value) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value.toUtf8()) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
                          c == '-' || c == '.' || c == '_';
        if (kept) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::vector<qelString> splitGatewayReply(const qelString& reply) {
    std::vector<qelString> fields;
    if (reply.isEmpty()) return fields;
    qelString field;
    for (int i = 0; i < reply.length(); ++i) {
        const char16_t c = reply.charAt(i);
        if (c == u'|') {
            fields.push_back(field);
            field = qelString();
        } else if (c != u'\r' && c != u'\n') {
            field.appendChar(c);
        }
    }
    fields.push_back(field);
    return fields;
}

qelAuthorizeNet::~qelAuthorizeNet() = default;

std::string qelAuthorizeNet::buildRequestPrefix() const {
    std::string request = "x_version=3.1&x_delim_data=True&x_delim_char=" + formEncode(u"|");
    pair(request, "x_login", loginId);
    pair(request, "x_password", transactionKey);
    return request;
}

std::string qelAuthorizeNet::buildAuthRequest(const qelString& type, const qelString& expirationDate,
                                              const qelString& cardNumber, const qelString& amount,
                                              const qelString& firstName, const qelString& lastName) const {
    std::string request = buildRequestPrefix();
    pair(request, "x_type", type);
    pair(request, "x_exp_date", expirationDate);
    pair(request, "x_card_num", cardNumber);
    pair(request, "x_amount", twoDecimals(amount));
    pair(request, "x_first_name", firstName);
    pair(request, "x_last_name", lastName);
    appendInvoice(request);
    return request;
}

void qelAuthorizeNet::appendInvoice(std::string& request) const {
    if (invoiceNumber.isEmpty()) return;
    pair(request, "x_invoice_num", invoiceNumber);
    pair(request, "x_duplicate_window", qelString::fromInt(duplicateWindowSeconds));
}

std::string qelAuthorizeNet::buildPriorAuthCaptureRequest(const qelString& id, const qelString& amount) const {
    std::string request = buildRequestPrefix();
    pair(request, "x_type", u"PRIOR_AUTH_CAPTURE");
    pair(request, "x_trans_id", id);
    pair(request, "x_amount", twoDecimals(amount));
    return request;
}

std::string qelAuthorizeNet::buildVoidRequest(const qelString& id) const {
    std::string request = buildRequestPrefix();
    pair(request, "x_type", u"VOID");
    pair(request, "x_trans_id", id);
    return request;
}

std::string qelAuthorizeNet::buildCreditRequest(const qelString& id, const qelString& cardNumber,
                                                const qelString& amount) const {
    std::string request = buildRequestPrefix();
    pair(request, "x_type", u"CREDIT");
    pair(request, "x_trans_id", id);
    pair(request, "x_card_num", cardNumber);
    pair(request, "x_amount", twoDecimals(amount));
    appendInvoice(request);
    return request;
}

bool qelAuthorizeNet::transact(const qelString& typeName, const std::string& request) {
    clearAnswer();
    reasonCode = qelString();
    const GatewaySettings settings = GatewaySettings::current();
    GatewayPostResult post = postGatewayRequest(settings, testAccount ? settings.testHost : settings.productionHost,
                                                request);
    std::vector<qelString> fields;
    if (post.outcome == GatewayPostResult::Answered) {
        fields = splitGatewayReply(post.reply);
        int64_t code = 0;
        qelString refused;
        if (fields.size() < minimumFields) {
            post.outcome = GatewayPostResult::AnswerLost;
            post.reason = u"the answer was cut short";
        } else if (!qelAmountText::readWhole(fields[0], code, refused)) {
            post.outcome = GatewayPostResult::AnswerLost;
            post.reason = u"the response code " + refused;
        }
    }
    if (post.outcome != GatewayPostResult::Answered) {
        outcomeUnknown = post.outcome != GatewayPostResult::NotSent;
        reportFailure(typeName, post);
        return false;
    }
    setAnswer(fields[0], fields[3], fields[4], fields[6]);
    reasonCode = fields[2];
    return true;
}

bool qelAuthorizeNet::authorize(const qelString& type, const std::string& request, qelString& authorization,
                                qelString& id) {
    if (!transact(type, request)) return false;
    authorization = authorizationCode;
    id = transactionId;
    return true;
}

bool qelAuthorizeNet::authorizeOnly(qelString& authorization, qelString& id, const qelString& amount,
                                    const qelString& cardNumber, const qelString& expirationDate, const qelString&,
                                    const qelString&, const qelString& firstName, const qelString& lastName,
                                    const qelString&, const qelString&) {
    return authorize(typeNameAuthOnly(),
                     buildAuthRequest(typeNameAuthOnly(), expirationDate, cardNumber, amount, firstName, lastName),
                     authorization, id);
}

bool qelAuthorizeNet::authorizeAndCapture(qelString& authorization, qelString& id, const qelString& amount,
                                          const qelString& cardNumber, const qelString& expirationDate,
                                          const qelString&, const qelString&, const qelString& firstName,
                                          const qelString& lastName, const qelString&, const qelString&) {
    return authorize(typeNameAuthCapture(),
                     buildAuthRequest(typeNameAuthCapture(), expirationDate, cardNumber, amount, firstName, lastName),
                     authorization, id);
}

bool qelAuthorizeNet::capturePriorAuthorization(qelString& authorization, qelString& id, const qelString& amount,
                                                const qelString& priorTransactionId) {
    return authorize(u"PRIOR_AUTH_CAPTURE", buildPriorAuthCaptureRequest(priorTransactionId, amount), authorization,
                     id);
}

bool qelAuthorizeNet::voidTransaction(const qelString& id) {
    return transact(u"VOID", buildVoidRequest(id)) && (isApproved() || reasonCode == alreadyVoided);
}

bool qelAuthorizeNet::credit(const qelString& amount, const qelString& id, const qelString& cardNumber) {
    if (!transact(u"CREDIT", buildCreditRequest(id, cardNumber, amount))) return false;
    if (isApproved()) return true;
    // A duplicate carries the first request's transaction when that one
    // was approved, and none ("0") when it was declined. Without an
    // invoice number it need not be this request's repeat at all.
    if (invoiceNumber.isEmpty() || reasonCode != duplicate) return false;
    const bool firstApproved = !transactionId.isEmpty() && transactionId != u"0";
    repeatOfUnknown = !firstApproved;
    return firstApproved;
}

int qelAuthorizeNet::executeTransaction(const qelString&, const qelString& id, const qelString& typeName) {
    for (const qelString& voided : {typeNameAuthOnly(), typeNameAuthCapture(), typeNameCaptureOnly()})
        if (typeName.equalsNoCase(voided)) return voidTransaction(id) ? reversed : reversalFailed;
    return nothingToReverse;
}
