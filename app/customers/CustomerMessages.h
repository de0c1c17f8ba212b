#pragma once
// E-mail and text messages to customers by their key, and the stored
// e-mail settings as every sender uses them. A text message is an e-mail to
// the gateway of the customer's mobile carrier: the carrier's prefix, the
// digits of the customer's SMS number, "@" and the carrier's domain.

#include <vector>

#include "foundation/qelString.h"

class qelComboBox;
class qelEmail;
struct EmailSettingsRecord;

// A qelEmail set up from the stored settings by the sender rule.
void setUpEmail(qelEmail& email, const EmailSettingsRecord& settings);
// ShellScreens::EmailState of the stored settings.
int storedEmailState();
// One e-mail with the stored settings and every attachment; false with the
// reason ("E-mail is not set up" without settings).
bool sendStoredEmail(const qelString& address, const qelString& subject, const qelString& message,
                     const std::vector<qelString>& attachments, qelString& errorText);

// The gateway address of the customer, or "" with the reason.
qelString buildSmsAddress(const qelString& customerId, qelString& errorText);
// The text message itself, without a box: false with the reason when no
// address or settings could be had or the send failed.
bool sendTextMessage(const qelString& customerId, const qelString& message, qelString& errorText);
// The same, with the outcome of a send shown to the user ("Message Sent" or
// the failure); false when nothing was sent.
bool sendSmsToCustomer(const qelString& customerId, const qelString& message, qelString& errorText);

enum class MessageOutcome { Sent, Failed, Skipped };
// Mails the customer through an e-mail already set up; a customer that is
// missing or has no valid address is skipped.
MessageOutcome sendEmailToCustomer(qelEmail& email, const qelString& customerId, const qelString& subject,
                                   const qelString& body);

// Every active carrier, its name shown and its key kept, in name order.
void fillSmsCarrierCombo(qelComboBox& combo);
