#pragma once
// The text of one e-mail as it travels over SMTP: the headers (sender,
// recipient, subject, date, message id, MIME version), the body as UTF-8
// text and every attachment in Base64. Addresses are checked to be one plain
// address each, and no header value may carry a line break, so nothing typed
// or stored can add a recipient or a header.

#include <string>
#include <vector>

#include "foundation/qelString.h"

struct MailMessage {
    qelString from;
    qelString to;
    qelString cc;
    qelString bcc;
    qelString subject;
    qelString body;
    std::vector<qelString> attachments;
};

// One address "local@domain": no blank, no line break, no comma, no angle
// bracket or quote, one "@" with text on both sides and a dotted host name
// (or a bracketed address literal) after it.
bool isMailAddress(const qelString& address);
// A header text: as it is when plain ASCII, else an RFC 2047 encoded word
// (UTF-8, Base64).
std::string encodeHeaderText(const qelString& text);
// The whole message with CR LF line ends; false with the reason in error
// (a bad address, a line break in a header, an attachment that cannot be
// read). Attachments are read from their paths.
bool buildMailMessage(const MailMessage& message, std::string& out, qelString& error);
