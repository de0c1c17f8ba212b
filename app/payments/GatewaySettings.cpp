#include "app/payments/GatewaySettings.h"

#include "foundation/qelApplication.h"
#include "foundation/qelIniFile.h"

namespace {

void readText(const qelIniFile& file, const char16_t* key, qelString& value) {
    qelString text = file.getValue(u"PaymentGateway", key);
    text.trim();
    if (!text.isEmpty()) value = text;
}

void readSeconds(const qelIniFile& file, const char16_t* key, long& milliseconds) {
    double seconds = 0.0;
    qelString reason;
    if (file.getNumber(u"PaymentGateway", key, seconds, reason)) {
        if (seconds > 0 && seconds <= 600) {
            milliseconds = static_cast<long>(seconds * 1000);
            return;
        }
        reason = qelString(u"[PaymentGateway] ") + key + u": " + file.getValue(u"PaymentGateway", key) +
                 u" is not from 0 to 600 seconds";
    }
    if (!reason.isEmpty())
        getApplication().appendLog(reason + u"; " + qelString::fromDouble(milliseconds / 1000.0, 1) +
                                   u" seconds are used");
}

}  // namespace

GatewaySettings GatewaySettings::current() {
    GatewaySettings settings;
    qelIniFile file;
    if (!file.load(getApplication().getSettingsPath())) return settings;
    readText(file, u"ProductionHost", settings.productionHost);
    readText(file, u"TestHost", settings.testHost);
    readText(file, u"CertificateAuthorityFile", settings.certificateAuthorityFile);
    readSeconds(file, u"ConnectTimeoutSeconds", settings.connectTimeoutMs);
    readSeconds(file, u"TimeoutSeconds", settings.totalTimeoutMs);
    readText(file, u"SignUpAddress", settings.signUpAddress);
    readText(file, u"ReferralNumber", settings.referralNumber);
    return settings;
}
