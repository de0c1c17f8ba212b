#pragma once
// Where and how the card gateway is reached: its production and test hosts,
// an extra certificate authority (tests only), the time-outs and the
// gateway's sign-up page. Read from the section "PaymentGateway" of the
// settings file; a missing or unusable value keeps its default.

#include "foundation/qelString.h"

struct GatewaySettings {
    qelString productionHost{u"secure.authorize.net"};
    qelString testHost{u"test.authorize.net"};
    qelString path{u"/gateway/transact.dll"};
    // A file of trusted certificates used instead of the system's; empty:
    // the system's.
    qelString certificateAuthorityFile;
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 45000;
    qelString signUpAddress{u"https://reseller.authorize.net/application/"};
    qelString referralNumber;

    // The settings of the installation, read anew at each call.
    static GatewaySettings current();
};
