#pragma once
// libcurl, loaded the first time an e-mail is sent or a card gateway is
// asked (see qelSharedLibrary), and set up once for the whole program.

#include <curl/curl.h>

#include "foundation/qelSharedLibrary.h"

#define QEL_CURL_FUNCTIONS(X)                                                                                \
    X(curl_global_init) X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_perform) X(curl_easy_getinfo)     \
    X(curl_easy_cleanup) X(curl_easy_strerror) X(curl_slist_append) X(curl_slist_free_all)

struct qelCurlFunctions {
    QEL_CURL_FUNCTIONS(QEL_LIBRARY_FUNCTION)
    void resolveFrom(qelSharedLibrary& library) { QEL_CURL_FUNCTIONS(QEL_RESOLVE_FUNCTION) }
};

// libcurl's functions; nullptr, with the reason in error, when the library
// or its set-up failed.
const qelCurlFunctions* qelCurlLibrary(qelString& error);
