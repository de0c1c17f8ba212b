#pragma once
// The one way the program sends an e-mail: one message to one recipient per
// call, by SMTP or through the desktop mail client. A sender builds one on
// its stack, sets it up (mostly from the stored e-mail settings), adds its
// attachments and calls send once per recipient.
//
// SMTP never sends the login or the message in the clear: with the SSL box
// the connection is TLS from the start, otherwise the server must agree to
// STARTTLS first; the server's certificate and host name are checked. Every
// attachment added is sent.

#include <vector>

#include "foundation/qelString.h"

class qelEmail {
public:
    qelEmail();
    virtual ~qelEmail();

    void setup(bool useMailClient, bool useSsl, const qelString& fromAddress, const qelString& host,
               const qelString& port, const qelString& userName, const qelString& password,
               const qelString& profileName);
    bool addAttachment(const qelString& path);
    // True when the message went out (or, on the mail-client channel, the
    // client took it); false with the reason in getErrorText.
    bool send(const qelString& recipient, const qelString& subject, const qelString& body);
    qelString getErrorText() const { return errorText; }
    // Opens the desktop mail client's compose window filled in with the
    // message (xdg-email); it cannot tell whether the user sent it.
    bool sendWithMailClient(const std::vector<qelString>& recipients, const qelString& subject,
                            const qelString& body);

    int usesSmtp() const { return useSmtp; }
    const std::vector<qelString>& getAttachments() const { return attachments; }

private:
    qelString errorText;
    int useSmtp = 1;
    int useSsl = 0;
    qelString profileName;
    qelString fromAddress;
    qelString host;
    qelString port{u"25"};
    qelString userName;
    qelString password;
    std::vector<qelString> attachments;
};

// The SMTP send of one message; the error text gets the reason of a failure
// (the library's own error text as its detail, never the exchange).
bool sendSmtpMail(qelString& errorText, int useSsl, const qelString& fromAddress, const qelString& host,
                  const qelString& port, const qelString& userName, const qelString& password, const qelString& to,
                  const qelString& cc, const qelString& bcc, const qelString& subject, const qelString& body,
                  const std::vector<qelString>& attachments);
