#include "app/payments/GatewayPost.h"

#include <memory>

#include "foundation/qelCurlLibrary.h"

namespace {

// The answer is one line; more than this is no gateway reply.
constexpr size_t maxReplyBytes = 64 * 1024;

struct Received {
    std::string body;
    bool overflow = false;
};

size_t collect(char* data, size_t size, size_t count, void* target) {
    Received* received = static_cast<Received*>(target);
    const size_t bytes = size * count;
    if (received->body.size() + bytes > maxReplyBytes) {
        received->overflow = true;
        return 0;
    }
    received->body.append(data, bytes);
    return bytes;
}

struct CurlDeleter {
    const qelCurlFunctions* libcurl;
    void operator()(CURL* handle) const { libcurl->curl_easy_cleanup(handle); }
};
struct ListDeleter {
    const qelCurlFunctions* libcurl;
    void operator()(curl_slist* list) const { libcurl->curl_slist_free_all(list); }
};

void configure(const qelCurlFunctions& libcurl, CURL* curl, const GatewaySettings& settings, const std::string& url,
               const std::string& body, curl_slist* headers, Received& received) {
    libcurl.curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    libcurl.curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    libcurl.curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    libcurl.curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    libcurl.curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    libcurl.curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    libcurl.curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!settings.certificateAuthorityFile.isEmpty())
        libcurl.curl_easy_setopt(curl, CURLOPT_CAINFO, settings.certificateAuthorityFile.toUtf8().c_str());
    libcurl.curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    libcurl.curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
    libcurl.curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    libcurl.curl_easy_setopt(curl, CURLOPT_POST, 1L);
    libcurl.curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    libcurl.curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    libcurl.curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    libcurl.curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    libcurl.curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
}

}  // namespace

GatewayPostResult postGatewayRequest(const GatewaySettings& settings, const qelString& host, const std::string& body) {
    GatewayPostResult result;
    const qelCurlFunctions* libcurl = qelCurlLibrary(result.reason);
    if (!libcurl) return result;
    std::unique_ptr<CURL, CurlDeleter> curl(libcurl->curl_easy_init(), CurlDeleter{libcurl});
    std::unique_ptr<curl_slist, ListDeleter> headers(
        libcurl->curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"), ListDeleter{libcurl});
    if (!curl || !headers) {
        result.reason = u"The connection could not be prepared";
        return result;
    }
    const std::string url = "https://" + host.toUtf8() + settings.path.toUtf8();
    Received received;
    configure(*libcurl, curl.get(), settings, url, body, headers.get(), received);
    const CURLcode code = libcurl->curl_easy_perform(curl.get());
    long status = 0;
    long sent = 0;
    libcurl->curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    libcurl->curl_easy_getinfo(curl.get(), CURLINFO_REQUEST_SIZE, &sent);
    if (code == CURLE_OK && status == 200 && !received.body.empty()) {
        result.outcome = GatewayPostResult::Answered;
        result.reply.assignUtf8(received.body);
        return result;
    }
    result.outcome = sent > 0 ? GatewayPostResult::AnswerLost : GatewayPostResult::NotSent;
    if (code != CURLE_OK)
        result.reason.assignUtf8(libcurl->curl_easy_strerror(code));
    else if (status != 200) result.reason = qelString().format(u"The gateway answered with HTTP status %ld", status);
    else result.reason = u"The gateway's answer was empty";
    return result;
}
