#pragma once
// A card payment gateway: authorises, captures, voids and credits card
// payments, and keeps the answer to the last transaction.

#include "foundation/qelString.h"

class PaymentGatewayBase {
public:
    // The status of the last answer.
    enum { statusError = 0, statusApproved = 1, statusDeclined = 2, statusHeld = 4 };
    // What giving a stored transaction back came to.
    enum { reversalFailed = 0, reversed = 1, nothingToReverse = 2 };

    PaymentGatewayBase() = default;
    virtual ~PaymentGatewayBase();

    // Voids the transaction when its type is one the gateway voids;
    // reversed only when the gateway approved it, nothingToReverse for
    // any other type. The first argument is not used.
    virtual int executeTransaction(const qelString& text, const qelString& transactionId,
                                   const qelString& typeName) = 0;
    virtual qelString getName() = 0;
    // True when an answer was read; whether the card was approved is read
    // with isApproved. Zip code and the three further texts are not sent.
    virtual bool authorizeOnly(qelString& authorizationCode, qelString& transactionId, const qelString& amount,
                               const qelString& cardNumber, const qelString& expirationDate, const qelString& zipCode,
                               const qelString& text1, const qelString& firstName, const qelString& lastName,
                               const qelString& text2, const qelString& text3) = 0;
    virtual bool authorizeAndCapture(qelString& authorizationCode, qelString& transactionId, const qelString& amount,
                                     const qelString& cardNumber, const qelString& expirationDate,
                                     const qelString& zipCode, const qelString& text1, const qelString& firstName,
                                     const qelString& lastName, const qelString& text2, const qelString& text3) = 0;
    virtual bool capturePriorAuthorization(qelString& authorizationCode, qelString& transactionId,
                                           const qelString& amount, const qelString& priorTransactionId) = 0;
    // True only when the gateway approved the void.
    virtual bool voidTransaction(const qelString& transactionId) = 0;
    // True only when the gateway approved the credit.
    virtual bool credit(const qelString& amount, const qelString& transactionId, const qelString& cardNumber) = 0;

    // Gives a stored transaction back by its type: an authorisation is
    // voided; a capture is voided, and once it is settled (the void
    // refused) credited with the amount to the card (its last four digits
    // do). Any other type, the empty one included, has nothing to give back.
    int runByTypeName(const qelString& text, const qelString& transactionId, const qelString& typeName,
                      const qelString& amount = qelString(), const qelString& cardNumber = qelString());

    // The invoice number the next charges carry, with the gateway's
    // duplicate window, so that the gateway refuses a repeat of the same
    // charge (same card, amount and invoice) instead of charging twice; an
    // empty one sends neither.
    void setInvoiceNumber(const qelString& number) { invoiceNumber = number; }
    // Seconds in which the gateway takes a repeated charge for a duplicate:
    // the longest it allows.
    static constexpr int duplicateWindowSeconds = 28800;
    // The last request may have reached the gateway, but no usable answer
    // came back: whether it was carried out is not known.
    bool isOutcomeUnknown() const { return outcomeUnknown; }
    // The gateway refused the last request as a repeat of one sent before
    // without showing that one approved: what became of it, only the
    // gateway's records tell.
    bool isRepeatOfUnknown() const { return repeatOfUnknown; }

    void setTestMode(int flag) { testAccount = flag; }
    int isTestMode() const { return testAccount; }
    void setCredentials(const qelString& loginId, const qelString& transactionKey);
    bool isApproved() const { return status == statusApproved; }
    int getStatus() const { return status; }
    qelString getResponseCode() const { return responseCode; }
    qelString getResponseText() const { return responseText; }
    qelString getAuthorizationCode() const { return authorizationCode; }
    qelString getTransactionId() const { return transactionId; }

    // The type names a stored card payment carries.
    static qelString typeNameAuthOnly() { return u"AUTH_ONLY"; }
    static qelString typeNameAuthCapture() { return u"AUTH_CAPTURE"; }
    static qelString typeNameCaptureOnly() { return u"CAPTURE_ONLY"; }

protected:
    void setStatus(int value);
    // Forgets the last answer.
    void clearAnswer();
    void setAnswer(const qelString& code, const qelString& reason, const qelString& authorization,
                   const qelString& transaction);

    int status = statusError;
    int testAccount = 0;
    bool outcomeUnknown = false;
    bool repeatOfUnknown = false;
    qelString invoiceNumber;
    qelString loginId;
    qelString transactionKey;
    qelString responseCode;
    qelString responseText;
    qelString authorizationCode;
    qelString transactionId;
};
