/*
 * Sends e-mail and text messages with the stored e-mail settings. A text message takes the same
 * road as an e-mail: buildSmsAddress turns the customer's number and carrier into an address, and
 * the message goes there without a subject. Most functions return false or an empty address and
 * put the reason in errorText, leaving it to the caller to show; sendSmsToCustomer shows the
 * outcome itself.
 */
#include "app/customers/CustomerMessages.h"

#include "app/customers/EmailSettings.h"
#include "app/customers/MailMessage.h"
#include "app/customers/qelEmail.h"
#include "app/shell/ShellScreens.h"
#include "records/Customer.h"
#include "records/SMSCarrier.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelComboBox.h"

// The two switches are stored as text, and only a capital Y turns them on; an empty value counts
// as off.
void setUpEmail(qelEmail& email, const EmailSettingsRecord& settings) {
    email.setup(settings.useMailClient == u"Y", settings.useSsl == u"Y", settings.fromAddress, settings.smtpHost,
                settings.smtpPort, settings.accountAddress, settings.password, settings.mailClientProfile);
}

// Tells only whether the settings can be loaded; no message is sent to try them.
int storedEmailState() {
    EmailSettingsRecord settings;
    return loadEmailSettings(settings) ? ShellScreens::EmailReady : ShellScreens::EmailNotSetUp;
}

bool sendStoredEmail(const qelString& address, const qelString& subject, const qelString& message,
                     const std::vector<qelString>& attachments, qelString& errorText) {
    EmailSettingsRecord settings;
    if (!loadEmailSettings(settings, errorText)) return false;
    qelEmail email;
    setUpEmail(email, settings);
    // Attachments are added before send, which takes only the address, subject and text.
    for (const qelString& path : attachments) email.addAttachment(path);
    if (email.send(address, subject, message)) return true;
    errorText = email.getErrorText();
    return false;
}

// Each step needs the one before it: customer, carrier key, carrier record, domain, then the
// address. The first that fails sets its own reason and returns an empty string, so callers need
// to test only for empty.
qelString buildSmsAddress(const qelString& customerId, qelString& errorText) {
    Customer customer;
    if (!customer.loadByUid(customerId)) {
        errorText = u"Error retrieving the record of the customer with id = " + customerId;
        return qelString();
    }
    if (customer.SMSCarrierID.isEmpty()) {
        errorText = u"There is no carrier setup for the selected customer";
        return qelString();
    }
    SMSCarrier carrier;
    if (!carrier.loadByUid(customer.SMSCarrierID)) {
        errorText = u"Error loading the record of the SMS carrier with ID = " + customer.SMSCarrierID;
        return qelString();
    }
    if (carrier.EmailDomain.isEmpty()) {
        errorText = u"The domain name for the SMS Carrier [" + carrier.CarrierName + u"] is not specified in the setup";
        return qelString();
    }
    const qelString address = carrier.textMessageAddress(customer.SMSNumber);
    if (address.isEmpty())
        errorText = u"The SMS number of the customer or the setup of the SMS Carrier [" + carrier.CarrierName +
                    u"] does not make a valid address";
    return address;
}

bool sendTextMessage(const qelString& customerId, const qelString& message, qelString& errorText) {
    const qelString address = buildSmsAddress(customerId, errorText);
    if (address.isEmpty()) return false;
    EmailSettingsRecord settings;
    if (!loadEmailSettings(settings, errorText)) {
        // The loader's reason is kept behind a heading that tells it from a failed send.
        errorText = u"Error retrieving the email profile: " + errorText;
        return false;
    }
    qelEmail email;
    setUpEmail(email, settings);
    if (email.send(address, qelString(), message)) return true;
    errorText = email.getErrorText();
    return false;
}

bool sendSmsToCustomer(const qelString& customerId, const qelString& message, qelString& errorText) {
    const bool sent = sendTextMessage(customerId, message, errorText);
    // A missing address or missing settings are the caller's to tell.
    qelString reason;
    if (sent) showInfoMessage(nullptr, u"Message Sent", u"Message Delivered");
    else if (!buildSmsAddress(customerId, reason).isEmpty() && storedEmailState() == ShellScreens::EmailReady)
        showErrorMessage(nullptr, errorText, u"Error sending the sms message");
    return sent;
}

MessageOutcome sendEmailToCustomer(qelEmail& email, const qelString& customerId, const qelString& subject,
                                   const qelString& body) {
    Customer customer;
    // Skipped means that no send was tried, so a caller can count it apart from Failed.
    if (!customer.loadByUid(customerId)) return MessageOutcome::Skipped;
    qelString address = customer.Email;
    if (!isMailAddress(address.trim())) return MessageOutcome::Skipped;
    return email.send(address, subject, body) ? MessageOutcome::Sent : MessageOutcome::Failed;
}

// The carrier's key is the item's key, which the customer record holds as SMSCarrierID.
void fillSmsCarrierCombo(qelComboBox& combo) {
    combo.removeAllItems();
    std::vector<SMSCarrier> carriers;
    SMSCarrier::loadList(carriers);
    for (const SMSCarrier& c : carriers) combo.addItem(c.CarrierName, c.getUid(), 1);
}
