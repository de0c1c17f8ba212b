#pragma once
// A stand-in for the card gateway: an HTTPS server on 127.0.0.1, on a
// thread of the test, with a certificate made when the test starts. It
// records every request and answers by the gateway's rules: approvals,
// declines, holds, voids and credits of the transactions it remembers, a
// bad login, fault answers chosen by the card number, the refusal of a
// charge repeated (card, amount and invoice number) or of a credit repeated
// (transaction, card, amount and invoice number) within the duplicate
// window sent, approved or declined the first time (reason 11, with the
// first one's approval code and transaction when it was approved), and of
// a void of a transaction voided already. Its clock can be moved on: a
// request repeated after its window is a new one.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace paymentstest {

// The login and key the server accepts.
inline const char* const gatewayLogin = "merchant 7";
inline const char* const gatewayKey = "k&y=|1 \xc3\xa9";

// Card numbers the server answers in their own way.
inline const char* const approvedCard = "4111111111111111";
inline const char* const declinedCard = "4222222222222";
inline const char* const slowCard = "4000000000000002";
inline const char* const closingCard = "4000000000000010";
inline const char* const emptyReplyCard = "4000000000000028";
inline const char* const shortReplyCard = "4000000000000036";
inline const char* const serverErrorCard = "4000000000000044";
inline const char* const redirectCard = "4000000000000051";
// Answered with a response code that only starts with the approval's digit.
inline const char* const oddCodeCard = "4000000000000069";
// Amounts: a hold, and a capture the server settles at once.
inline const char* const heldAmount = "4.04";
inline const char* const settledAmount = "7.77";

struct GatewayRequest {
    std::string method, path, query, contentType, body;
    // The pairs of the body (and of the query), decoded.
    std::map<std::string, std::string> pairs;
};

class GatewayTestServer {
public:
    GatewayTestServer();
    ~GatewayTestServer();
    // Listens on an ephemeral port of 127.0.0.1; false when it cannot.
    bool start(const std::string& certificateFile, const std::string& keyFile);
    void stop();
    int port() const { return listeningPort; }
    std::vector<GatewayRequest> requests();
    void clearRequests();
    // Forgets every request, transaction and give-back hold, as a server just started (the
    // transaction numbers go on, so that none repeats): each test begins on
    // a stand-in of its own.
    void reset();
    // The charges and authorisations carried out so far.
    int charges();
    // The voids and credits answered so far (or refused).
    int giveBacksAnswered();
    // Moves the server's clock on, for the duplicate windows.
    void passTime(long seconds);
    // The window of a request that names none (the gateway's own is two
    // minutes); none until a test sets it.
    int defaultDuplicateWindowSeconds = 0;
    // How long the slow card keeps its answer back.
    int slowMilliseconds = 1500;

    // The money of one transaction as the gateway holds it.
    struct Money {
        double charged = 0.0;
        bool voided = false;
        double credited = 0.0;
        bool settled = false;
        // What stays on the card.
        double kept() const { return voided ? 0.0 : charged - credited; }
    };
    // The transaction's money; all zero for one the server does not know.
    Money money(const std::string& transactionId);
    // The day's batch: every charge is settled (a void is refused from
    // then on, a credit accepted).
    void settleAll();
    // Runs on the server's thread before a void or a credit is answered,
    // outside its lock (for another till's work meanwhile); then the answer
    // is held back giveBackMilliseconds.
    std::function<void()> beforeGiveBack;
    int giveBackMilliseconds = 0;
    // Runs on the server's thread, outside its lock, before a charge or an
    // authorisation is answered.
    std::function<void()> beforeCharge;

private:
    struct Transaction {
        std::string card;
        std::string amount;
        bool settled = false;
        bool voided = false;
        std::string invoice;
        double credited = 0.0;
    };
    // A charge or credit answered: when, and the approval it got (empty
    // when it was declined).
    struct Submitted {
        long at = 0;
        std::string authorization, transaction;
    };
    std::string answer(const GatewayRequest& request, int& status, bool& close);
    // The answer to a request that is no duplicate.
    std::string carryOut(const GatewayRequest& request, int& status, bool& close, std::unique_lock<std::mutex>& guard);
    // The server's clock in seconds.
    long now() const;
    std::string approve(const std::string& authorization, const std::string& id);

    struct Impl;
    std::unique_ptr<Impl> impl;
    std::thread thread;
    int listeningPort = 0;
    std::mutex lock;
    std::vector<GatewayRequest> seen;
    std::map<std::string, Transaction> transactions;
    // By type, card or transaction, amount and invoice number.
    std::map<std::string, Submitted> submitted;
    long clockSeconds = 0;
    int answeredGiveBacks = 0;
    long nextId = 2000000001;
};

// A self-signed certificate and key for localhost (and 127.0.0.1) made with
// the openssl program into folder; false when that failed.
bool makeTestCertificate(const std::string& folder, const std::string& name, std::string& certificate,
                         std::string& key);

// Runs the program (found on PATH) with the arguments, its output thrown
// away; true when it ran and exited 0.
bool runQuietly(const std::vector<std::string>& arguments);

// The pairs of a form-encoded text, decoded.
std::map<std::string, std::string> decodeForm(const std::string& text);

}  // namespace paymentstest
