/*
 * Checks e-mail addresses and builds the complete text of a message, headers and body, ready to be
 * sent. buildMailMessage validates the addresses and subject first, then writes the headers, the
 * body and one part for each attachment. Body and attachments are base64 in short lines, and
 * header text that is not ASCII becomes encoded words. The result is handed over only when every
 * step has succeeded.
 */
#include "app/customers/MailMessage.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <random>

#include "foundation/qelEncoding.h"
#include "foundation/qelFile.h"

namespace {

bool isAscii(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

bool hasLineBreak(const qelString& text) {
    return text.indexOfCStr(u"\r") >= 0 || text.indexOfCStr(u"\n") >= 0;
}

bool isHostLabelChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
}

// Accepts a bracketed address literal, checked only for its characters, or dot-separated labels.
// "a..b" fails on an empty label and "a-.com" on the hyphen before the dot, while a single label
// such as "localhost" passes.
bool isHostPart(const qelString& host) {
    if (host.length() > 2 && host.charAt(0) == u'[' && host.charAt(host.length() - 1) == u']') {
        for (int i = 1; i < host.length() - 1; ++i) {
            const char16_t c = host.charAt(i);
            if (!isHostLabelChar(c) && c != u'.' && c != u':') return false;
        }
        return true;
    }
    int labelLength = 0;
    for (int i = 0; i < host.length(); ++i) {
        const char16_t c = host.charAt(i);
        if (c == u'.') {
            // The empty-label test comes first, so charAt(i - 1) is never reached for a dot at
            // position 0.
            if (labelLength == 0 || host.charAt(i - 1) == u'-') return false;
            labelLength = 0;
        } else if (isHostLabelChar(c)) {
            if (labelLength == 0 && c == u'-') return false;
            ++labelLength;
        } else {
            return false;
        }
    }
    // Refuses an empty host, a trailing dot and a trailing hyphen.
    return labelLength > 0 && host.charAt(host.length() - 1) != u'-';
}

std::string base64Lines(const std::string& bytes) {
    const std::string text =
        encodeBase64(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size())).toUtf8();
    std::string out;
    // Each line ends with CR LF, the last one too, so a boundary can follow directly. For example,
    // 100 bytes become 136 characters, in lines of 76 and 60. Empty input gives no line at all.
    for (size_t at = 0; at < text.size(); at += 76) out += text.substr(at, 76) + "\r\n";
    return out;
}

// LF, CR and CR LF all become CR LF.
std::string withCrLf(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "\r\n";
            // Skips the LF of a CR LF pair, which would otherwise produce a second line end.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string dateHeader() {
    char buffer[64] = {};
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    // The time is taken in UTC, which is why the zone is the fixed text +0000.
    std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S +0000", &parts);
    return buffer;
}

// Gives 24 random hexadecimal digits; the multipart boundary and the Message-ID each take a new
// token.
std::string randomToken() {
    std::random_device device;
    static const char digits[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 24; ++i) token += digits[device() % 16];
    return token;
}

bool readFile(const qelString& path, std::string& bytes) {
    std::ifstream in(path.toUtf8(), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// A file name for the Content-Disposition header: plain or RFC 2047,
// without the quote and backslash characters.
std::string attachmentName(const qelString& path) {
    qelString name = qelFile::getFileName(path);
    qelString clean;
    for (int i = 0; i < name.length(); ++i)
        if (name.charAt(i) != u'"' && name.charAt(i) != u'\\') clean.appendChar(name.charAt(i));
    return encodeHeaderText(clean);
}

}  // namespace

bool isMailAddress(const qelString& address) {
    const int at = address.indexOfCStr(u"@");
    if (at < 1) return false;
    if (address.indexOfCStr(u"@", at + 1) >= 0 || address.length() > 254) return false;
    for (int i = 0; i < at; ++i) {
        const char16_t c = address.charAt(i);
        if (c <= u' ' || c >= 0x7f || c == u',' || c == u'<' || c == u'>' || c == u'"' || c == u'(' ||
            c == u')' || c == u';' || c == u':' || c == u'[' || c == u']' || c == u'\\')
            return false;
    }
    return isHostPart(address.mid(at + 1, address.length()));
}

// ASCII text is returned unchanged, line breaks included, so buildMailMessage checks the subject
// for them beforehand.
std::string encodeHeaderText(const qelString& text) {
    const std::string utf8 = text.toUtf8();
    if (isAscii(utf8)) return utf8;
    // Words of at most 45 bytes, cut between characters, so each encoded
    // word stays inside the line limit.
    std::string out;
    size_t at = 0;
    while (at < utf8.size()) {
        // 45 bytes give 60 base64 characters, 72 with the markers. If the cut falls on a UTF-8
        // continuation byte, it moves back to the character's start: 30 two-byte characters split
        // into 44 and 16 bytes, not 45 and 15.
        size_t end = std::min(utf8.size(), at + 45);
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        const std::string piece = utf8.substr(at, end - at);
        // The line break and space fold the header; readers drop this white space between two
        // encoded words, so the text joins up again.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" +
               encodeBase64(reinterpret_cast<const uint8_t*>(piece.data()), static_cast<int>(piece.size())).toUtf8() +
               "?=";
        at = end;
    }
    return out;
}

// On failure out is left empty and error holds the reason.
bool buildMailMessage(const MailMessage& message, std::string& out, qelString& error) {
    out.clear();
    const struct {
        const qelString* address;
        bool optional;
        const char16_t* what;
    } addresses[] = {{&message.from, false, u"sender"},
                     {&message.to, false, u"recipient"},
                     {&message.cc, true, u"copy"},
                     {&message.bcc, true, u"blind copy"}};
    // The blind copy address is checked like the others but gets no header below, so the message
    // text does not reveal it.
    for (const auto& a : addresses) {
        if (a.optional && a.address->isEmpty()) continue;
        if (!isMailAddress(*a.address)) {
            error = qelString(u"The ") + a.what + u" address \"" + *a.address + u"\" is not one valid e-mail address";
            return false;
        }
    }
    if (hasLineBreak(message.subject)) {
        error = u"The subject of an e-mail cannot hold a line break";
        return false;
    }
    // The parts between boundaries are base64, which contains no hyphen, so no line of content can
    // be taken for a boundary.
    const std::string boundary = "=_qopos_" + randomToken();
    std::string text;
    text += "From: <" + message.from.toUtf8() + ">\r\n";
    text += "To: <" + message.to.toUtf8() + ">\r\n";
    if (!message.cc.isEmpty()) text += "Cc: <" + message.cc.toUtf8() + ">\r\n";
    text += "Subject: " + encodeHeaderText(message.subject) + "\r\n";
    text += "Date: " + dateHeader() + "\r\n";
    const int at = message.from.indexOfCStr(u"@");
    text += "Message-ID: <" + randomToken() + "@" + message.from.mid(at + 1, message.from.length()).toUtf8() + ">\r\n";
    text += "MIME-Version: 1.0\r\n";
    // Begins with its own content headers and the blank line that ends them. It can therefore
    // follow the main headers directly or stand as the first part of a multipart message.
    const std::string bodyPart = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                                 base64Lines(withCrLf(message.body.toUtf8()));
    if (message.attachments.empty()) {
        out = text + bodyPart;
        return true;
    }
    text += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    text += "--" + boundary + "\r\n" + bodyPart;
    for (const qelString& path : message.attachments) {
        std::string bytes;
        // One unreadable attachment fails the whole message, so nothing is built with a file
        // silently left out.
        if (!readFile(path, bytes)) {
            error = u"The attachment " + path + u" cannot be read";
            return false;
        }
        const std::string name = attachmentName(path);
        text += "--" + boundary + "\r\n";
        text += "Content-Type: application/octet-stream; name=\"" + name + "\"\r\n";
        text += "Content-Transfer-Encoding: base64\r\n";
        text += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n";
        text += base64Lines(bytes);
    }
    // The two hyphens after the boundary mark the end of the last part.
    text += "--" + boundary + "--\r\n";
    out = std::move(text);
    return true;
}
