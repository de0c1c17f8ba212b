#pragma once
// The holder of the card gateway in use, chosen by its code; the only way
// the screens reach a gateway. Every call is handed to the gateway; without
// one the user is told that no gateway is set and the call has a neutral
// result. The application keeps one (qelApplication::getPaymentGatewayHelper),
// configured at each login; the set-up screen builds one of its own to test.

#include <memory>

#include "app/payments/PaymentGatewayBase.h"

class qelPaymentGatewayHelper {
public:
    qelPaymentGatewayHelper();
    virtual ~qelPaymentGatewayHelper();

    // "Authorize.Net" (in any case) puts a new gateway in place, without
    // credentials and out of test mode; any other code is refused with a
    // message and changes nothing.
    void setPaymentGateway(const qelString& code);
    void setTestMode(int flag);
    void setCredentials(const qelString& loginId, const qelString& transactionKey);
    // PaymentGatewayBase::runByTypeName; reversalFailed without a gateway.
    int runByTypeName(const qelString& text, const qelString& transactionId, const qelString& typeName,
                      const qelString& amount = qelString(), const qelString& cardNumber = qelString());
    // PaymentGatewayBase::credit: part of a settled charge back to its card.
    bool credit(const qelString& amount, const qelString& transactionId, const qelString& cardNumber);
    bool authorizeOnly(qelString& authorizationCode, qelString& transactionId, const qelString& amount,
                       const qelString& cardNumber, const qelString& expirationDate, const qelString& zipCode,
                       const qelString& text1, const qelString& firstName, const qelString& lastName,
                       const qelString& text2, const qelString& text3);
    bool authorizeAndCapture(qelString& authorizationCode, qelString& transactionId, const qelString& amount,
                             const qelString& cardNumber, const qelString& expirationDate, const qelString& zipCode,
                             const qelString& text1, const qelString& firstName, const qelString& lastName,
                             const qelString& text2, const qelString& text3);
    bool isApproved();
    // PaymentGatewayBase::setInvoiceNumber, isOutcomeUnknown and isRepeatOfUnknown.
    void setInvoiceNumber(const qelString& number);
    bool isOutcomeUnknown() const;
    bool isRepeatOfUnknown() const;
    void getGatewayName(qelString& name);
    void getResponseCode(qelString& code);
    void getResponseText(qelString& text);
    // The status of the last answer (PaymentGatewayBase), 0 without a gateway.
    int getStatus();

    bool hasGateway() const { return gateway != nullptr; }
    qelString getCode() const { return code; }

    // The application's holder; made on first use.
    static qelPaymentGatewayHelper& ofApplication();

private:
    // The gateway, or null after telling the user that none is set.
    PaymentGatewayBase* require();

    std::unique_ptr<PaymentGatewayBase> gateway;
    qelString code;
};
