/*
 * Sends one message either by SMTP through libcurl or by handing it to the desktop mail client
 * with xdg-email. A qelEmail is a holder of settings and attachments: setup and addAttachment must
 * come before send, which picks the channel from useSmtp. The SMTP path builds the whole message
 * text first, checks host and port, then loads libcurl and runs one blocking transfer that reads
 * the text through a callback. Both channels report by a bool, with the words for the user in
 * errorText.
 */
#include "app/customers/qelEmail.h"

#include <sys/wait.h>

#include <cstring>

#include "app/customers/MailMessage.h"
#include "foundation/qelApplication.h"
#include "foundation/qelConnectionSettings.h"
#include "foundation/qelCurlLibrary.h"
#include "foundation/qelIniFile.h"
#include "foundation/qelUtilities.h"

namespace {

// Ends in a line break because the particular reason is appended right after it.
const char16_t* const kSendFailed =
    u"Error sending email, please check your email configuration information to make sure they are correct:\n";

// An extra trusted certificate authority for the SMTP server (section
// "Email", key "CertificateAuthorityFile" of the settings file); empty: the
// system's.
qelString certificateAuthorityFile() {
    qelIniFile file;
    // Settings that cannot be loaded count as no authority given, so sending goes on with the
    // system's certificates.
    if (!file.load(getApplication().getSettingsPath())) return qelString();
    qelString path = file.getValue(u"Email", u"CertificateAuthorityFile");
    path.trim();
    return path;
}

// A host name or an IP address as the server's address; a typed host may
// carry blanks around it.
bool cleanHost(const qelString& typed, qelString& host) {
    host = typed;
    host.trim();
    if (host.isEmpty()) return false;
    // The host is pasted into the transfer's URL, so a character with a meaning there, such as a
    // slash, an at sign or a question mark, refuses the whole name. Colon and square brackets are
    // let through for IPv6 addresses.
    for (int i = 0; i < host.length(); ++i) {
        const char16_t c = host.charAt(i);
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                        c == u'-' || c == u'.' || c == u':' || c == u'[' || c == u']';
        if (!ok) return false;
    }
    return true;
}

// The reading position in the message text between two calls of readUpload. It points to the text
// without owning it, so the string must outlive the transfer.
struct Upload {
    const std::string* text;
    size_t at = 0;
};

// libcurl's read callback: copies the next piece, at most size * count bytes, and moves on. With
// 20000 bytes of text and room for 16384, the calls return 16384, then 3616, then 0, and the 0
// tells libcurl that the message is complete.
size_t readUpload(char* buffer, size_t size, size_t count, void* user) {
    Upload* upload = static_cast<Upload*>(user);
    const size_t left = upload->text->size() - upload->at;
    const size_t n = std::min(left, size * count);
    std::memcpy(buffer, upload->text->data() + upload->at, n);
    upload->at += n;
    return n;
}

// Why libcurl stopped, in words a user can act on, followed by its own text.
qelString failureDetail(const qelCurlFunctions& libcurl, CURLcode code, const char* errorBuffer) {
    // libcurl does not fill the buffer for every failure; when it is empty, the general text for
    // the code is used.
    qelString detail = qelString::fromUtf8(errorBuffer[0] ? errorBuffer : libcurl.curl_easy_strerror(code));
    if (code == CURLE_USE_SSL_FAILED)
        return u"The server does not offer a secure connection (STARTTLS), so neither the login nor the message was "
               u"sent. Tick \"Use SSL\" for a server that speaks TLS from the start, or use a server that offers "
               u"STARTTLS. (" +
               detail + u")";
    if (code == CURLE_LOGIN_DENIED) return u"The server refused the login. (" + detail + u")";
    if (code == CURLE_PEER_FAILED_VERIFICATION)
        return u"The server's certificate could not be verified. (" + detail + u")";
    return detail;
}

// Owns the recipient list. curl_slist_append copies the text, so a temporary may be passed, but
// the easy handle keeps just the pointer to the list: this object must live until the transfer is
// over. Freeing a list that is still null does nothing.
struct CurlList {
    const qelCurlFunctions& libcurl;
    curl_slist* list = nullptr;
    ~CurlList() { libcurl.curl_slist_free_all(list); }
    void add(const std::string& text) { list = libcurl.curl_slist_append(list, text.c_str()); }
};

// Exit codes of xdg-email, in the words of the mail-client channel.
qelString mailClientFailure(int code) {
    // Code 3 is also passed in by sendWithMailClient itself, when the program is not found or
    // cannot be started.
    switch (code) {
        case 2: return u"The specified attachment was not found.";
        case 3: return u"Unable to start the desktop mail client (xdg-email).";
        default:
            return u"The desktop mail client could not compose the message (xdg-email ended with " +
                   qelString::fromInt(code) + u").";
    }
}

}  // namespace

qelEmail::qelEmail() = default;
qelEmail::~qelEmail() = default;

void qelEmail::setup(bool useMailClient, bool ssl, const qelString& from, const qelString& server,
                     const qelString& portText, const qelString& user, const qelString& secret,
                     const qelString& profile) {
    // The flag is stored the other way round: choosing the mail client clears useSmtp.
    useSmtp = useMailClient ? 0 : 1;
    useSsl = ssl ? 1 : 0;
    fromAddress = from;
    host = server;
    port = portText;
    userName = user;
    password = secret;
    profileName = profile;
}

bool qelEmail::addAttachment(const qelString& path) {
    attachments.push_back(path);
    return true;
}

bool qelEmail::send(const qelString& recipient, const qelString& subject, const qelString& body) {
    // The two empty strings are cc and bcc: this path addresses one recipient.
    if (useSmtp)
        return sendSmtpMail(errorText, useSsl, fromAddress, host, port, userName, password, recipient, qelString(),
                            qelString(), subject, body, attachments);
    return sendWithMailClient({recipient}, subject, body);
}

bool qelEmail::sendWithMailClient(const std::vector<qelString>& recipients, const qelString& subject,
                                  const qelString& body) {
    if (recipients.empty()) return false;
    // All addresses are checked before anything is started, so one bad address stops the message
    // for the whole list.
    for (const qelString& r : recipients)
        if (!isMailAddress(r)) {
            errorText = u"The recipient address \"" + r + u"\" is not one valid e-mail address";
            return false;
        }
    const qelString program = findProgramOnPath(u"xdg-email");
    if (program.isEmpty()) {
        errorText = mailClientFailure(3);
        return false;
    }
    // Each text is an argument of its own, so blanks, quotes and line breaks in the subject or
    // body need no escaping here.
    std::vector<std::string> texts = {program.toUtf8(), "--utf8", "--subject", subject.toUtf8(), "--body",
                                      body.toUtf8()};
    for (const qelString& path : attachments) {
        qelString trimmed = path;
        // Blank entries are skipped, as on the SMTP path; otherwise --attach would be followed by
        // an empty path.
        if (trimmed.trim().isEmpty()) continue;
        texts.push_back("--attach");
        texts.push_back(trimmed.toUtf8());
    }
    // The recipients after "--", so none can be read as an option.
    texts.push_back("--");
    for (const qelString& r : recipients) texts.push_back(r.toUtf8());
    const pid_t child = spawnWithStandardStreams(texts);
    if (child == 0) {
        errorText = mailClientFailure(3);
        return false;
    }
    // Waits until xdg-email has ended, which also collects the child process. Exit code 0 is the
    // one result that counts as handed over.
    int status = 0;
    if (::waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // A client ended by a signal has no exit code; it is reported as 4, which gives the
        // general text "ended with 4".
        errorText = mailClientFailure(WIFEXITED(status) ? WEXITSTATUS(status) : 4);
        return false;
    }
    return true;
}

bool sendSmtpMail(qelString& errorText, int useSsl, const qelString& fromAddress, const qelString& host,
                  const qelString& port, const qelString& userName, const qelString& password, const qelString& to,
                  const qelString& cc, const qelString& bcc, const qelString& subject, const qelString& body,
                  const std::vector<qelString>& attachments) {
    std::vector<qelString> files;
    // Taken by value because trim changes the string; the trimmed path is the one that gets read.
    for (qelString path : attachments)
        if (!path.trim().isEmpty()) files.push_back(path);
    MailMessage message{fromAddress, to, cc, bcc, subject, body, files};
    std::string text;
    qelString reason;
    // Done before any connection, so a bad address or an unreadable attachment fails without
    // contacting the server.
    if (!buildMailMessage(message, text, reason)) {
        // The opening words depend on finding "attachment" in the reason, so rewording the errors
        // of buildMailMessage can change which opening appears.
        errorText = (reason.indexOfCStr(u"attachment") >= 0 ? qelString(u"Failed to add the attachment to the email:\n")
                                                            : qelString(kSendFailed)) +
                    reason;
        return false;
    }
    qelString server;
    int portNumber = 0;
    qelString portRefused;
    // portNumber fills in portNumber from the typed text; the extra test turns away port 0.
    if (!cleanHost(host, server) || !qelConnectionSettings::portNumber(port, portNumber, portRefused) ||
        portNumber < 1) {
        errorText = qelString(kSendFailed) + u"The server name or the port number is not valid.";
        return false;
    }
    qelString missing;
    const qelCurlFunctions* loaded = qelCurlLibrary(missing);
    if (!loaded) {
        errorText = qelString(kSendFailed) + missing;
        return false;
    }
    const qelCurlFunctions& libcurl = *loaded;
    CURL* curl = libcurl.curl_easy_init();
    if (!curl) {
        errorText = qelString(kSendFailed) + u"The mail library could not be started.";
        return false;
    }
    // libcurl writes its error text here during the transfer. The array belongs to this function,
    // so it can still be read after the handle is cleaned up.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const std::string url =
        std::string(useSsl ? "smtps://" : "smtp://") + server.toUtf8() + ":" + std::to_string(portNumber);
    libcurl.curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps the handle to mail protocols, whatever the URL says.
    libcurl.curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    libcurl.curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    libcurl.curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    libcurl.curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the host that was connected to; TLSv1_2 below
    // is the lowest version accepted, not the only one.
    libcurl.curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    libcurl.curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    const std::string authority = certificateAuthorityFile().toUtf8();
    if (!authority.empty()) libcurl.curl_easy_setopt(curl, CURLOPT_CAINFO, authority.c_str());
    // Up to 20 seconds to connect and 120 seconds for the whole transfer, attachments included.
    // The calling thread is blocked for that time.
    libcurl.curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 20000L);
    libcurl.curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 120000L);
    // Keeps libcurl from using signals for its timeouts, which would act on the whole process.
    libcurl.curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const std::string user = userName.toUtf8(), secret = password.toUtf8();
    // An empty user name means no login is set, for servers that take mail without one.
    if (!user.empty()) {
        libcurl.curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
        libcurl.curl_easy_setopt(curl, CURLOPT_PASSWORD, secret.c_str());
    }
    const std::string from = "<" + fromAddress.toUtf8() + ">";
    libcurl.curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    CurlList recipients{libcurl};
    // Every recipient has to be in this envelope list, as the server delivers by it and not by the
    // headers of the text.
    for (const qelString* r : {&to, &cc, &bcc})
        if (!r->isEmpty()) recipients.add("<" + r->toUtf8() + ">");
    libcurl.curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.list);
    Upload upload{&text};
    libcurl.curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    libcurl.curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    libcurl.curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    const CURLcode code = libcurl.curl_easy_perform(curl);
    // Cleaned up before the result is looked at, so success and failure both release the handle;
    // the recipient list is freed later, when the function returns.
    libcurl.curl_easy_cleanup(curl);
    if (code == CURLE_OK) return true;
    errorText = qelString(kSendFailed) + failureDetail(libcurl, code, errorBuffer);
    return false;
}
