// The gateway account set-up, the login that sets the application's gateway
// up from it, and the sign-up page.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/payments/App_CreditCardInfoDialog.h"
#include "app/payments/App_PaymentGatewaySetupDialog.h"
#include "app/payments/CardAuthorization.h"
#include "app/payments/PaymentGatewayLogin.h"
#include "records/PaymentMethod.h"
#include "tests/app/payments/GatewayTestSupport.h"

using namespace paymentstest;

namespace {

// Drives the set-up screen, the login and the sign-up button as a user would, then judges them by
// their effects: the stored row, the boxes shown and the server that receives a charge. Each test
// queues its answers to boxes and dialogs first and only then presses the button that raises them,
// because a modal call does not return until it has been answered. The application's one gateway
// holder is shared by the screen, the login and chargeGoesTo, so a change made through one is
// observed through another.
class GatewaySetupTest : public PaymentsWithGatewayTest {
protected:
    void SetUp() override { setUpGateway(false); }
    // Runs the set-up screen; act fills and presses it.
    void setUp(std::function<void(App_PaymentGatewaySetupDialog&)> act) {
        // The answer is queued before showModal, which holds the caller until act has closed the
        // dialog. A refused save leaves the dialog open, so one act can press Save several times.
        run([&] {
            App_PaymentGatewaySetupDialog dialog;
            answer<App_PaymentGatewaySetupDialog>(act);
            dialog.showModal(&host);
        });
    }
    // A charge through the application's gateway; which server got it.
    std::string chargeGoesTo() {
        // Both request logs are emptied first, so that an earlier charge cannot decide the result.
        // Once the charge is approved, an empty test log is enough to name production as the
        // receiver.
        servers().production.clearRequests();
        servers().test.clearRequests();
        PaymentEntry entry;
        entry.PaymentReferenceNo = q(approvedCard);
        entry.CardExpirationDate = q("1230");
        bool approved = false;
        run([&] { approved = chargeCard(&host, entry, 5); });
        if (!approved) return "refused";
        return servers().test.requests().empty() ? "production" : "test";
    }
    static qelString key() {
        qelString k;
        k.assignUtf8(gatewayKey);
        return k;
    }
};

TEST_F(GatewaySetupTest, ASavedAccountTakesEffectAtOnceAndItsKeyIsNeverShownAgain) {
    setUp([&](App_PaymentGatewaySetupDialog& d) {
        EXPECT_TRUE(d.panel.loginField.getText().isEmpty());
        EXPECT_FALSE(d.panel.testAccountBox.isChecked());
        // Three saves are pressed here but only two boxes are queued: one for the missing login,
        // one for the missing key. The third save has both values and must go through without a
        // box.
        answerBox();
        clickOn(d, d.saveButton);
        retype(d, d.panel.loginField, u"merchant 7");
        answerBox();
        clickOn(d, d.saveButton);
        retype(d, d.panel.keyField, std::u16string(key().view()));
        clickOn(d, d.panel.testAccountBox);
        clickOn(d, d.saveButton);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"You must enter your login id");
    EXPECT_EQ(boxes[1].text, u"You must enter your tran id");
    PaymentGateway stored;
    ASSERT_TRUE(stored.load());
    EXPECT_EQ(ascii(stored.Code), "Authorize.Net");
    EXPECT_EQ(stored.IsDefault, 1);
    EXPECT_EQ(stored.IsTestAccount, 1);
    // No login is run between the save and this charge, so the save itself has to renew the
    // application's gateway.
    EXPECT_EQ(chargeGoesTo(), "test") << "the new account is in use without a new login";

    setUp([&](App_PaymentGatewaySetupDialog& d) {
        EXPECT_EQ(ascii(d.panel.loginField.getText()), "merchant 7");
        EXPECT_TRUE(d.panel.keyField.getText().isEmpty()) << "the stored key is not loaded into the form";
        // The stored account is a test account, so the box opens checked and this click clears it.
        // The save that follows has an empty key field, which was refused for a first account but
        // is accepted when a key is already stored.
        clickOn(d, d.panel.testAccountBox);
        clickOn(d, d.saveButton);
    });
    ASSERT_TRUE(stored.load());
    EXPECT_EQ(stored.AccessPassword, key()) << "a key not retyped is kept";
    EXPECT_EQ(stored.IsTestAccount, 0);
    EXPECT_EQ(chargeGoesTo(), "production");
}

// Test Connection says what it asks of the gateway before the card form
// opens; the gateway's test card stands there for a test account only.
TEST_F(GatewaySetupTest, TestConnectionUsesTheScreensValuesAndVoidsWhatItAuthorisedOnALiveAccount) {
    std::vector<std::string> approvals;
    setUp([&](App_PaymentGatewaySetupDialog& d) {
        retype(d, d.panel.loginField, u"merchant 7");
        retype(d, d.panel.keyField, std::u16string(key().view()));
        // The first round cancels the card form, so it raises the opening box and no result box,
        // and nothing is sent. With two rounds of two boxes after it, that makes the five counted
        // below: box 0 here, 1 and 2 for the test account, 3 and 4 for the live one.
        answerBox();
        answer<App_CreditCardInfoDialog>([](App_CreditCardInfoDialog& c) { clickOn(c, c.cancelButton); });
        clickOn(d, d.panel.testButton);
        for (bool testAccount : {true, false}) {
            if (d.panel.testAccountBox.isChecked() != testAccount) clickOn(d, d.panel.testAccountBox);
            answerBox();
            answer<App_CreditCardInfoDialog>([testAccount](App_CreditCardInfoDialog& c) {
                EXPECT_EQ(ascii(c.cardField.getText()), testAccount ? "4111111111111111" : "");
                EXPECT_EQ(ascii(c.expirationField.getText()), testAccount ? "0130" : "");
                if (!testAccount) {
                    retype(c, c.cardField, std::u16string(q(approvedCard).view()));
                    retype(c, c.expirationField, u"1230");
                }
                clickOn(c, c.okButton);
            });
            // Queued after the card form's answer because the result box appears once the form is
            // closed.
            answerBox();
            clickOn(d, d.panel.testButton);
        }
        clickOn(d, d.cancelButton);
    });
    ASSERT_EQ(boxes.size(), 5u);
    for (size_t i : {0u, 3u}) {
        EXPECT_EQ(boxes[i].title, u"Test Connection");
        EXPECT_EQ(boxes[i].text.substr(0, 57), u"Test Connection authorizes 8.95 on the card you enter and");
    }
    EXPECT_EQ(boxes[1].text.substr(0, 58), u"Test Connection asks the test account to authorize 8.95 on");
    for (size_t i : {2u, 4u}) EXPECT_EQ(boxes[i].title, u"Approval Status");
    EXPECT_EQ(boxes[2].text.substr(0, 45), u"Response: This transaction has been approved.");
    EXPECT_NE(boxes[4].text.find(u"The test authorization was voided."), std::u16string::npos);
    std::vector<std::string> test, live;
    for (const GatewayRequest& r : servers().test.requests()) test.push_back(r.pairs.at("x_type"));
    for (const GatewayRequest& r : servers().production.requests()) live.push_back(r.pairs.at("x_type"));
    EXPECT_EQ(test, (std::vector<std::string>{"AUTH_ONLY"}));
    // The live account gets a VOID after its authorization, while the test account's is left
    // standing.
    EXPECT_EQ(live, (std::vector<std::string>{"AUTH_ONLY", "VOID"}));
    PaymentGateway stored;
    EXPECT_FALSE(stored.load()) << "a test saves nothing";
}

TEST_F(GatewaySetupTest, TheLoginSetsTheGatewayUpFromTheStoredRowOrLeavesNone) {
    PaymentGatewayLogin login;
    // With no row stored, the login must leave the holder empty.
    login.userLoggedIn();
    EXPECT_FALSE(qelPaymentGatewayHelper::ofApplication().hasGateway());
    PaymentGateway row;
    row.Code = q("Authorize.Net");
    row.AccessTokenId = q(gatewayLogin);
    row.AccessPassword = key();
    row.IsTestAccount = 1;
    qelString message;
    ASSERT_TRUE(row.save(message)) << ascii(message);
    // The row was saved directly and not through the screen, so only this second login can bring
    // it into use.
    login.userLoggedIn();
    EXPECT_EQ(chargeGoesTo(), "test");
}

TEST_F(GatewaySetupTest, TheSignUpPageOpensOnlyForAnHttpsAddressWithTheAddressAsOneArgument) {
    const std::string bin = folders.file("bin"), record = folders.file("opened.txt");
    std::filesystem::create_directories(bin);
    {
        std::ofstream script(bin + "/xdg-open");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record << "'; done\n";
    }
    chmod((bin + "/xdg-open").c_str(), 0700);
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    auto signUpWith = [&](const std::string& address) {
        std::ofstream ini(folders.file("QoRental.ini"), std::ios::app);
        ini << "SignUpAddress=" << address << "\r\nReferralNumber=R 7&x\r\n";
        ini.close();
        setUp([&](App_PaymentGatewaySetupDialog& d) {
            clickOn(d, d.panel.signUpButton);
            clickOn(d, d.cancelButton);
        });
    };
    // The semicolon and the space would end the address and start a second command if a shell read
    // it.
    signUpWith("https://signup.example/application/;touch x");
    // The opener is a process of its own, so its record is awaited for up to 200 times 10 ms, two
    // seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) usleep(10000);
    writeGatewaySettings(folders.file("QoRental.ini"), hostOf(servers().production), hostOf(servers().test));
    run([&] {
        App_PaymentGatewaySetupDialog dialog;
        answer<App_PaymentGatewaySetupDialog>([&](App_PaymentGatewaySetupDialog& d) {
            // This address is written with the dialog already open, just before the button is
            // pressed.
            std::ofstream ini(folders.file("QoRental.ini"), std::ios::app);
            ini << "SignUpAddress=file:///etc/passwd\r\n";
            ini.close();
            answerBox();
            clickOn(d, d.panel.signUpButton);
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
    });
    setenv("PATH", oldPath.c_str(), 1);
    // Read after both presses, so the list expected below has no place for the file address. The
    // single box belongs to that address, as the https one opened without a message.
    std::ifstream in(record);
    std::vector<std::string> arguments;
    for (std::string line; std::getline(in, line);) arguments.push_back(line);
    EXPECT_EQ(arguments, (std::vector<std::string>{"https://signup.example/application/;touch x?id=R 7&x"}))
        << "one argument, never through a shell";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().text, u"The sign-up page could not be opened.");
}

}  // namespace
