#pragma once
// The card gateway of the Authorize.Net service (its AIM interface, version
// 3.1): each transaction is one form post of name=value pairs, answered by
// one line of fields separated by '|'.

#include <string>
#include <vector>

#include "app/payments/PaymentGatewayBase.h"

class qelAuthorizeNet : public PaymentGatewayBase {
public:
    qelAuthorizeNet() = default;
    ~qelAuthorizeNet() override;

    int executeTransaction(const qelString& text, const qelString& transactionId, const qelString& typeName) override;
    qelString getName() override { return authorizeNetGatewayName(); }
    bool authorizeOnly(qelString& authorizationCode, qelString& transactionId, const qelString& amount,
                       const qelString& cardNumber, const qelString& expirationDate, const qelString& zipCode,
                       const qelString& text1, const qelString& firstName, const qelString& lastName,
                       const qelString& text2, const qelString& text3) override;
    bool authorizeAndCapture(qelString& authorizationCode, qelString& transactionId, const qelString& amount,
                             const qelString& cardNumber, const qelString& expirationDate, const qelString& zipCode,
                             const qelString& text1, const qelString& firstName, const qelString& lastName,
                             const qelString& text2, const qelString& text3) override;
    bool capturePriorAuthorization(qelString& authorizationCode, qelString& transactionId, const qelString& amount,
                                   const qelString& priorTransactionId) override;
    // Also true when the gateway refuses it as voided already.
    bool voidTransaction(const qelString& transactionId) override;
    // Under an invoice number, also true when the gateway refuses it as a
    // duplicate: the same credit was carried out before.
    bool credit(const qelString& amount, const qelString& transactionId, const qelString& cardNumber) override;

    // The request texts, pairs in the gateway's order, values form-encoded.
    std::string buildRequestPrefix() const;
    std::string buildAuthRequest(const qelString& type, const qelString& expirationDate, const qelString& cardNumber,
                                 const qelString& amount, const qelString& firstName, const qelString& lastName) const;
    std::string buildPriorAuthCaptureRequest(const qelString& transactionId, const qelString& amount) const;
    std::string buildVoidRequest(const qelString& transactionId) const;
    std::string buildCreditRequest(const qelString& transactionId, const qelString& cardNumber,
                                   const qelString& amount) const;

    // The gateway code and name.
    static qelString authorizeNetGatewayName() { return u"Authorize.Net"; }

private:
    // Posts one request and reads its answer; false (after saying why)
    // when no answer could be read.
    bool transact(const qelString& typeName, const std::string& request);
    // transact, then the answer's codes into the two outputs.
    bool authorize(const qelString& type, const std::string& request, qelString& authorization, qelString& id);
    // Appends the invoice number and the duplicate window, when set.
    void appendInvoice(std::string& request) const;

    // The last answer's reason code.
    qelString reasonCode;
};

// A value as an HTML form encodes it: A-Z a-z 0-9 and "*-._" as they are,
// a blank as '+', every other byte of its UTF-8 text as %XX.
std::string formEncode(const qelString& value);
// The fields of an answer line, split at every '|'; an empty line has none.
std::vector<qelString> splitGatewayReply(const qelString& reply);
