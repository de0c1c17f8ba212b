// The card gateway over HTTPS against the local stand-in: the request body
// byte for byte, the reading of answers, every fault answer, voids and
// credits, and the holder that forwards to the gateway.

#include <sstream>

#include "app/payments/GatewaySettings.h"
#include "app/payments/qelAuthorizeNet.h"
#include "tests/app/payments/GatewayTestSupport.h"

using namespace paymentstest;

namespace {

// Sends requests through a gateway helper to local servers and checks what they received, what the
// helper reports afterwards and which boxes were shown. CardGatewayTest gives each test a helper
// with an account already set, and its authorize call writes the answer into the shared code and
// id, so a test that needs an earlier transaction copies its id. Three results are kept apart
// throughout: a call returns true when the gateway answered at all, the status tells what it
// answered, and a call without a usable answer returns false and shows a box.
qelString utf8(const char* text) {
    qelString s;
    s.assignUtf8(text);
    return s;
}

class CardGatewayTest : public GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        useTestAccount(helper);
    }
    // An AUTH_ONLY of the card; the answer's codes go to code and id.
    bool authorize(const char* card, const char* amount = "8.95") {
        // Returns whether an answer was read, not whether the card was approved. A declined card
        // gives true as well, so callers look at the helper's status.
        return helper.authorizeOnly(code, id, utf8(amount), utf8(card), u"1230", u"99999", u"x", qelString(),
                                    qelString(), u"y", u"z");
    }
    qelPaymentGatewayHelper helper;
    qelString code, id;
};

TEST_F(CardGatewayTest, TheRequestTravelsAsTheBodyWithItsPairsInOrderAndEveryValueEncoded) {
    run([&] {
        // The values 99999, x, y and z are handed over but have no pair in the body expected
        // below. The names carry the characters that would break the pairs if sent raw: & becomes
        // %26, = becomes %3D, | becomes %7C, a space becomes +, and the two UTF-8 bytes of the
        // accented letter become %C3%AB.
        EXPECT_TRUE(helper.authorizeOnly(code, id, u"8.95", u"4111111111111111", u"1230", u"99999", u"x",
                                         utf8("Ann & Bo=|"), utf8("Zo\xc3\xab"), u"y", u"z"));
    });
    const std::vector<GatewayRequest> seen = servers().production.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/gateway/transact.dll");
    EXPECT_EQ(seen[0].query, "") << "nothing travels in the address";
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].body,
              "x_version=3.1&x_delim_data=True&x_delim_char=%7C&x_login=merchant+7&x_password=k%26y%3D%7C1+%C3%A9"
              "&x_type=AUTH_ONLY&x_exp_date=1230&x_card_num=4111111111111111&x_amount=8.95"
              "&x_first_name=Ann+%26+Bo%3D%7C&x_last_name=Zo%C3%AB");

    // A gateway used directly, without a server, since the build calls only return the body. The
    // empty names still keep their pairs, with nothing after the equals sign.
    qelAuthorizeNet gateway;
    gateway.setCredentials(u"m", u"k");
    EXPECT_EQ(gateway.buildAuthRequest(u"AUTH_CAPTURE", u"0130", u"4111", u"12.5", qelString(), qelString()),
              "x_version=3.1&x_delim_data=True&x_delim_char=%7C&x_login=m&x_password=k&x_type=AUTH_CAPTURE"
              "&x_exp_date=0130&x_card_num=4111&x_amount=12.50&x_first_name=&x_last_name=")
        << "the amount goes with two decimals";
    // The transaction id is encoded like any other value: 20&1 goes out as 20%261 and cannot start
    // a new pair.
    EXPECT_EQ(gateway.buildVoidRequest(u"20&1"), "x_version=3.1&x_delim_data=True&x_delim_char=%7C&x_login=m"
                                                 "&x_password=k&x_type=VOID&x_trans_id=20%261");
    EXPECT_EQ(gateway.buildCreditRequest(u"2001", u"1111", u"7"),
              "x_version=3.1&x_delim_data=True&x_delim_char=%7C&x_login=m&x_password=k&x_type=CREDIT"
              "&x_trans_id=2001&x_card_num=1111&x_amount=7.00");
    // Amounts are rounded to two decimals and not cut off: 3.456 becomes 3.46, where cutting would
    // give 3.45.
    EXPECT_EQ(gateway.buildPriorAuthCaptureRequest(u"2001", u"3.456"),
              "x_version=3.1&x_delim_data=True&x_delim_char=%7C&x_login=m&x_password=k&x_type=PRIOR_AUTH_CAPTURE"
              "&x_trans_id=2001&x_amount=3.46");
}

TEST_F(CardGatewayTest, TheTestFlagChoosesTheTestHost) {
    run([&] {
        // The same helper is switched between two calls, so the flag has to be looked at for each
        // request and not just when the gateway is set.
        helper.setTestMode(1);
        EXPECT_TRUE(authorize(approvedCard));
        helper.setTestMode(0);
        EXPECT_TRUE(authorize(approvedCard));
    });
    EXPECT_EQ(servers().test.requests().size(), 1u);
    EXPECT_EQ(servers().production.requests().size(), 1u);
}

TEST_F(CardGatewayTest, EachAnswerSetsTheStatusAndTheCodesWhateverItSays) {
    const struct {
        const char* card;
        const char* amount;
        int status;
        const char* responseCode;
        const char* reason;
        const char* authorization;
    } cases[] = {
        {approvedCard, "8.95", PaymentGatewayBase::statusApproved, "1", "This transaction has been approved.",
         "A1B2C3"},
        {declinedCard, "8.95", PaymentGatewayBase::statusDeclined, "2", "This transaction has been declined.",
         "000000"},
        {approvedCard, heldAmount, PaymentGatewayBase::statusHeld, "4",
         "Your order has been received. Thank you for your business!", "H0LD01"},
        {"4999999999999999", "8.95", PaymentGatewayBase::statusError, "3", "The credit card number is invalid.", ""},
    };
    // One helper runs through all the cases, so each answer has to replace the one before. The
    // last case expects an empty authorization code straight after the held order's H0LD01, which
    // fails if an old code is left in place.
    for (const auto& c : cases) {
        run([&] { EXPECT_TRUE(authorize(c.card, c.amount)) << c.card; });
        EXPECT_EQ(helper.getStatus(), c.status) << c.card;
        // Only the approved status counts as approval; a held order does not, although its text
        // reads like a success.
        EXPECT_EQ(helper.isApproved(), c.status == PaymentGatewayBase::statusApproved);
        qelString text;
        helper.getResponseCode(text);
        EXPECT_EQ(ascii(text), c.responseCode);
        helper.getResponseText(text);
        EXPECT_EQ(ascii(text), c.reason);
        EXPECT_EQ(ascii(code), c.authorization);
    }
    EXPECT_TRUE(boxes.empty()) << "an answer is no failure";

    useTestAccount(helper);
    // Replaces the working key just set, so that the login is refused by the gateway. That is
    // still an answer, hence the true result with an error status.
    helper.setCredentials(u"merchant 7", u"wrong");
    run([&] { EXPECT_TRUE(authorize(approvedCard)); });
    EXPECT_EQ(helper.getStatus(), PaymentGatewayBase::statusError);
    // A refused request brings back the id "0", so an id that is not empty does not prove that a
    // transaction exists.
    EXPECT_EQ(ascii(id), "0");
}

TEST_F(CardGatewayTest, EveryFaultAnswerIsAFailureThatSaysWhetherTheCardMayHaveBeenCharged) {
    // The wording depends on how far the request got. Where the connection is never made, with the
    // stranger or on port 1, the box can say that nothing was sent. Once the request may have
    // reached the gateway, a late, cut-off, empty or unreadable reply leaves the charge unknown,
    // and the cashier must not be told that it failed.
    const struct {
        const char* card;
        bool useStranger;
        const char* port;
        const char* says;
    } cases[] = {
        {slowCard, false, nullptr, "is not known"},          {closingCard, false, nullptr, "is not known"},
        {emptyReplyCard, false, nullptr, "is not known"},    {shortReplyCard, false, nullptr, "is not known"},
        {serverErrorCard, false, nullptr, "is not known"},   {redirectCard, false, nullptr, "is not known"},
        {approvedCard, true, nullptr, "Nothing was sent"},   {approvedCard, false, "1", "Nothing was sent"},
        {oddCodeCard, false, nullptr, "is not known"},
    };
    for (const auto& c : cases) {
        std::string host = hostOf(servers().production);
        if (c.useStranger) host = hostOf(servers().stranger);
        if (c.port) host = std::string("localhost:") + c.port;
        // Goes back to the working host first, since the round before left a faulty one or a short
        // time-out in the file. The approval that follows gives the failure something to wipe out.
        writeGatewaySettings(folders.file("QoRental.ini"), hostOf(servers().production), hostOf(servers().test));
        run([&] { EXPECT_TRUE(authorize(approvedCard)); });
        ASSERT_TRUE(helper.isApproved()) << "an approval first";
        // The same helper picks up the new host without being set again. The last value is the
        // time-out in seconds, half a second here instead of the default 45, so the slow card does
        // not hold up the test.
        writeGatewaySettings(folders.file("QoRental.ini"), host, hostOf(servers().test), "0.5");
        boxes.clear();
        run([&] {
            answerBox();
            EXPECT_FALSE(authorize(c.card)) << c.card;
        });
        // Without this reset, a caller looking at the status after a failed call would still see
        // the approval of the previous card.
        EXPECT_EQ(helper.getStatus(), PaymentGatewayBase::statusError) << "nothing of the approval survives";
        qelString text;
        helper.getResponseText(text);
        EXPECT_TRUE(text.isEmpty());
        ASSERT_EQ(boxes.size(), 1u) << c.card << " is reported once";
        EXPECT_NE(boxes[0].text.find(qelString::fromUtf8(c.says).view()), std::u16string::npos)
            << c.card << ": " << qelString(boxes[0].text.c_str()).toUtf8();
        EXPECT_EQ(boxes[0].text.find(u"4111"), std::u16string::npos) << "no card number in a message";
        EXPECT_EQ(boxes[0].text.find(u"k&y"), std::u16string::npos) << "no key in a message";
    }
    EXPECT_TRUE(servers().stranger.requests().empty()) << "an untrusted server is told nothing";
    EXPECT_EQ(servers().production.requests().back().path, "/gateway/transact.dll") << "no redirect followed";
}

TEST_F(CardGatewayTest, AVoidSucceedsOnlyWhenApprovedAndASettledCaptureIsCredited) {
    run([&] { EXPECT_TRUE(authorize(approvedCard)); });
    // Kept as a copy because id belongs to the fixture and is rewritten by each authorize call.
    const qelString authorized = id;
    qelString captured;
    run([&] {
        EXPECT_TRUE(helper.authorizeAndCapture(code, captured, utf8(settledAmount), utf8(approvedCard), u"1230",
                                               qelString(), qelString(), qelString(), qelString(), qelString(),
                                               qelString()));
    });
    // Drops the authorization and the capture from the log, so the list checked at the end holds
    // reversals only.
    servers().production.clearRequests();
    int voided = -1, again = -1, credited = -1, creditRefused = -1, other = -1, empty = -1;
    run([&] {
        // The type is given in small letters on purpose: its case must not matter.
        voided = helper.runByTypeName(code, authorized, u"auth_only");
        again = helper.runByTypeName(code, authorized, u"AUTH_ONLY");
        // A settled capture can no longer be voided, so this call sends a VOID, is refused, and
        // then sends a CREDIT for 7.77. The next call takes the same two steps with 9.00, and its
        // credit is refused too, which leaves the reversal failed.
        credited = helper.runByTypeName(code, captured, u"AUTH_CAPTURE", u"7.77", u"1111");
        creditRefused = helper.runByTypeName(code, captured, u"AUTH_CAPTURE", u"9.00", u"1111");
        other = helper.runByTypeName(code, authorized, u"PRIOR_AUTH_CAPTURE");
        empty = helper.runByTypeName(code, authorized, qelString());
    });
    EXPECT_EQ(voided, PaymentGatewayBase::reversed);
    EXPECT_EQ(again, PaymentGatewayBase::reversed) << "a second void is refused as voided already: it is voided";
    EXPECT_EQ(credited, PaymentGatewayBase::reversed);
    EXPECT_EQ(creditRefused, PaymentGatewayBase::reversalFailed);
    EXPECT_EQ(other, PaymentGatewayBase::nothingToReverse);
    EXPECT_EQ(empty, PaymentGatewayBase::nothingToReverse);
    std::vector<std::string> types;
    for (const GatewayRequest& r : servers().production.requests()) types.push_back(r.pairs.at("x_type"));
    // One VOID for each of the first two calls, then a VOID and a CREDIT for each of the two
    // captures: six requests in all. The last two calls add none.
    EXPECT_EQ(types, (std::vector<std::string>{"VOID", "VOID", "VOID", "CREDIT", "VOID", "CREDIT"}))
        << "nothing is sent for a type without a transaction to give back";
}

TEST_F(CardGatewayTest, TheHolderTakesOnlyItsCodeAndWithoutAGatewaySaysSoForEveryCall) {
    qelPaymentGatewayHelper empty;
    run([&] {
        answerBox();
        empty.setPaymentGateway(qelString());
        answerBox();
        empty.setPaymentGateway(u"Other Gateway");
        // One answer for each of the four calls below, as every one of them reports the missing
        // gateway itself. With the two refused codes above, that makes six boxes.
        for (int i = 0; i < 4; ++i) answerBox();
        EXPECT_FALSE(empty.authorizeOnly(code, id, u"1", u"4111111111111111", u"1230", qelString(), qelString(),
                                         qelString(), qelString(), qelString(), qelString()));
        EXPECT_EQ(empty.runByTypeName(code, id, u"AUTH_ONLY"), PaymentGatewayBase::reversalFailed);
        EXPECT_FALSE(empty.isApproved());
        // Starts with text in it, to show that the call empties the name and does not just leave
        // it alone.
        qelString name = u"x";
        empty.getGatewayName(name);
        EXPECT_TRUE(name.isEmpty());
    });
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0].text, u"Gateway Code: ");
    EXPECT_EQ(boxes[1].title, u"Invalid Payment Gateway Code");
    for (size_t i = 2; i < 6; ++i) EXPECT_EQ(boxes[i].title, u"Payment Gateway not currently set");
    EXPECT_FALSE(empty.hasGateway());

    // The code is accepted in small letters. Setting it again drops the account given in SetUp, so
    // the request goes out, is answered and ends in an error status.
    helper.setPaymentGateway(u"authorize.net");
    run([&] { EXPECT_TRUE(authorize(approvedCard)); });
    EXPECT_EQ(helper.getStatus(), PaymentGatewayBase::statusError) << "a new gateway has no credentials";
}

}  // namespace

namespace {

// A time-out of the settings file is a number of seconds whole, or the
// default is kept and the log says why.
TEST_F(GatewayTest, ATimeOutThatIsNotANumberKeepsTheDefault) {
    // Only 2.5 is taken, as 2500 ms. "5s" must not be read as 5, nor "1,000" as 1, and 900 is
    // refused although it is a plain number. Each of these leaves 45000 ms, as does an empty
    // value.
    const struct {
        const char* seconds;
        long milliseconds;
    } cases[] = {{"2.5", 2500}, {"5s", 45000}, {"1,000", 45000}, {"900", 45000}, {"", 45000}};
    for (const auto& c : cases) {
        // The two hosts are never contacted, as only the settings are read. They are read anew in
        // each round, so a value from the round before cannot linger.
        writeGatewaySettings(folders.file("QoRental.ini"), "localhost:1", "localhost:2", c.seconds);
        EXPECT_EQ(GatewaySettings::current().totalTimeoutMs, c.milliseconds) << c.seconds;
    }
    std::stringstream log;
    log << std::ifstream(getApplication().getLogFilePath().toUtf8()).rdbuf();
    EXPECT_NE(log.str().find("[PaymentGateway] TimeoutSeconds: \"5s\" is not an amount: \"s\" follows the number; "
                             "45.0 seconds are used"),
              std::string::npos)
        << log.str();
}

}  // namespace
