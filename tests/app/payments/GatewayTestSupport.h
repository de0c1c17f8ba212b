#pragma once
// The card gateway stand-ins of the tests: a production and a test server
// with one certificate, a third server with a certificate nobody trusts,
// and the settings file that points the program at them.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/payments/qelPaymentGatewayHelper.h"
#include "tests/app/payments/GatewayTestServer.h"
#include "tests/app/payments/PaymentsTestSupport.h"

namespace paymentstest {

// Started once for a test program; stopped at its end.
struct GatewayServers {
    dbtest::TempFolder folder;
    std::string certificate, key, strangerCertificate, strangerKey;
    GatewayTestServer production, test, stranger;
    bool ready = false;

    static GatewayServers& get() {
        static GatewayServers servers;
        return servers;
    }

private:
    GatewayServers() {
        ready = makeTestCertificate(folder.path, "gateway", certificate, key) &&
                makeTestCertificate(folder.path, "stranger", strangerCertificate, strangerKey) &&
                production.start(certificate, key) && test.start(certificate, key) &&
                stranger.start(strangerCertificate, strangerKey);
    }
};

// Points the settings file at the servers; hosts can be swapped per test.
inline void writeGatewaySettings(const std::string& settingsFile, const std::string& productionHost,
                                 const std::string& testHost, const char* timeoutSeconds = "1") {
    std::ofstream out(settingsFile, std::ios::trunc);
    out << "[PaymentGateway]\r\nProductionHost=" << productionHost << "\r\nTestHost=" << testHost
        << "\r\nCertificateAuthorityFile=" << GatewayServers::get().certificate
        << "\r\nConnectTimeoutSeconds=1\r\nTimeoutSeconds=" << timeoutSeconds << "\r\n";
}

inline std::string hostOf(const GatewayTestServer& server) { return "localhost:" + std::to_string(server.port()); }

// Sets the helper up as the login would, with the servers' account.
inline void useTestAccount(qelPaymentGatewayHelper& helper, int testMode = 0) {
    helper.setPaymentGateway(u"Authorize.Net");
    helper.setTestMode(testMode);
    qelString key;
    key.assignUtf8(gatewayKey);
    helper.setCredentials(dbtest::q(gatewayLogin), key);
}

// A test with the servers and the settings that name them.
class GatewayTest : public DialogHostTest {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        ASSERT_TRUE(servers().ready) << "the test servers did not start (is openssl installed?)";
        servers().production.reset();
        servers().test.reset();
        servers().stranger.reset();
        writeGatewaySettings(folders.file("QoRental.ini"), hostOf(servers().production), hostOf(servers().test));
    }
    static GatewayServers& servers() { return GatewayServers::get(); }
    Folders folders;
};

// A payments test whose settings point at the servers; with an account,
// the application's gateway uses it.
class PaymentsWithGatewayTest : public PaymentsTest {
protected:
    void SetUp() override { setUpGateway(true); }
    void setUpGateway(bool withAccount) {
        PaymentsTest::SetUp();
        ASSERT_TRUE(servers().ready);
        servers().production.reset();
        servers().test.reset();
        writeGatewaySettings(folders.file("QoRental.ini"), hostOf(servers().production), hostOf(servers().test));
        if (withAccount) useTestAccount(qelPaymentGatewayHelper::ofApplication());
    }
    void TearDown() override {
        getApplication().setPaymentGatewayHelper(nullptr);
        PaymentsTest::TearDown();
    }
    static GatewayServers& servers() { return GatewayServers::get(); }
};

}  // namespace paymentstest
