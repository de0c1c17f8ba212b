#pragma once
// One HTTPS form post to the card gateway: the name=value text travels as
// the body, never in the address. Only https is spoken, the server's
// certificate and host name are checked, TLS 1.2 or later, no redirect is
// followed, and the connection and the whole exchange have time-outs.

#include <string>

#include "app/payments/GatewaySettings.h"
#include "foundation/qelString.h"

struct GatewayPostResult {
    enum Outcome {
        // HTTP 200 with a body: reply holds it.
        Answered,
        // Nothing reached the gateway (no connection, an untrusted
        // certificate ...): no transaction can have taken place.
        NotSent,
        // The request went out but no usable answer came back (time-out,
        // closed connection, another HTTP status): the gateway may have
        // acted on it.
        AnswerLost
    };
    Outcome outcome = NotSent;
    qelString reply;
    // Why it failed, for the user: never the address or any value sent.
    qelString reason;
};

// Posts body (UTF-8) to https://host + path.
GatewayPostResult postGatewayRequest(const GatewaySettings& settings, const qelString& host, const std::string& body);
