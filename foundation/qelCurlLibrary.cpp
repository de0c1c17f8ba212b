#include "foundation/qelCurlLibrary.h"

const qelCurlFunctions* qelCurlLibrary(qelString& error) {
    const qelCurlFunctions* curl = qelLibraryFunctions<qelCurlFunctions>("libcurl.so.4", error);
    if (!curl) return nullptr;
    // Once, before any handle, as libcurl asks; not safe to leave to its
    // first handle when two threads start at once.
    static const CURLcode setUp = curl->curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp == CURLE_OK) return curl;
    error = qelString(u"libcurl could not be set up: ") + qelString::fromUtf8(curl->curl_easy_strerror(setUp));
    return nullptr;
}
