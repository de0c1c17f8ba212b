/*
 * Keeps the state of the last gateway answer and decides how a stored transaction is given back.
 * The gateway classes do the sending and report through clearAnswer and setAnswer; runByTypeName
 * then reads that state to choose between a void and a credit.
 */
#include "app/payments/PaymentGatewayBase.h"

#include <initializer_list>

#include "foundation/qelAmountText.h"

namespace {

bool isAnyOf(const qelString& type, std::initializer_list<qelString> names) {
    for (const qelString& n : names)
        if (type.equalsNoCase(n)) return true;
    return false;
}

}  // namespace

PaymentGatewayBase::~PaymentGatewayBase() = default;

void PaymentGatewayBase::setCredentials(const qelString& login, const qelString& key) {
    loginId = login;
    transactionKey = key;
}

// Any value outside the four known ones becomes an error: 3 is stored as statusError.
void PaymentGatewayBase::setStatus(int value) {
    status = (value == statusApproved || value == statusDeclined || value == statusHeld) ? value : statusError;
}

// The status falls back to error, so isApproved is false until a new answer is set. Credentials
// and invoice number stay.
void PaymentGatewayBase::clearAnswer() {
    status = statusError;
    outcomeUnknown = false;
    repeatOfUnknown = false;
    responseCode = qelString();
    responseText = qelString();
    authorizationCode = qelString();
    transactionId = qelString();
}

void PaymentGatewayBase::setAnswer(const qelString& code, const qelString& reason, const qelString& authorization,
                                   const qelString& transaction) {
    responseCode = code;
    responseText = reason;
    authorizationCode = authorization;
    transactionId = transaction;
    int64_t value = statusError;
    qelString refused;
    // A code of "2" gives statusDeclined; one that is not a whole number gives statusError.
    setStatus(qelAmountText::readWhole(code, value, refused) ? static_cast<int>(value) : statusError);
}

int PaymentGatewayBase::runByTypeName(const qelString& text, const qelString& id, const qelString& typeName,
                                      const qelString& amount, const qelString& cardNumber) {
    if (!isAnyOf(typeName, {typeNameAuthOnly(), typeNameAuthCapture(), typeNameCaptureOnly()})) return nothingToReverse;
    const int voided = executeTransaction(text, id, typeName);
    if (voided == reversed) return reversed;
    // A capture that is settled can no longer be voided; its money goes
    // back as a credit. Only a refusal says so: a void without an answer
    // is no refusal.
    const bool refused = !responseCode.isEmpty();
    // An authorisation has taken no money to credit, and a credit needs both amount and card
    // number, which are empty by default.
    if (!refused || typeName.equalsNoCase(typeNameAuthOnly()) || amount.isEmpty() || cardNumber.isEmpty())
        return reversalFailed;
    return credit(amount, id, cardNumber) ? reversed : reversalFailed;
}
