/*
 * Runs an HTTPS server inside the test program that plays a card gateway from memory, and makes
 * its certificate with openssl. The handler set up in start decodes a POST and passes it to
 * answer, which records it, checks the login, runs the test's hooks and refuses duplicates;
 * carryOut then changes the remembered transactions. Replies are bar-separated text, with the
 * status and a wish to drop the connection passed back beside them. The handler and the test share
 * the request list, transactions and clock shift under one mutex.
 */
#include "tests/app/payments/GatewayTestServer.h"

#include <httplib.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

extern char** environ;

namespace paymentstest {

// Keeps httplib out of the header; the constructor and destructor stand below it because the
// unique_ptr needs the complete type there.
struct GatewayTestServer::Impl {
    std::unique_ptr<httplib::SSLServer> server;
};

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes in one pass, so a decoded character is not decoded again: %2541 gives %41, not A. A
// percent sign without two hex digits after it is kept as it stands.
std::string decodePart(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}


std::string lastFourOf(const std::string& card) { return card.size() > 4 ? card.substr(card.size() - 4) : card; }

// Keeps empty fields so that positions hold: 1|1|1 gives three fields, and a closing bar adds an
// empty last one. An empty reply gives one empty field.
std::vector<std::string> splitReply(const std::string& reply) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar = reply.find('|'); bar != std::string::npos; bar = reply.find('|', start)) {
        fields.push_back(reply.substr(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(reply.substr(start));
    return fields;
}

const char* const refusedLogin =
    "3|2|13|The merchant login ID or password is invalid or the account is inactive.||P|0|";

}  // namespace

bool runQuietly(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Splits at & and = before decoding, so an escaped one stays inside its value. A later pair
// replaces an earlier one of the same name, and empty parts are skipped: a=1&&b gives a with 1 and
// b with nothing.
std::map<std::string, std::string> decodeForm(const std::string& text) {
    std::map<std::string, std::string> pairs;
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        const size_t equals = part.find('=');
        if (!part.empty()) {
            if (equals == std::string::npos) pairs[decodePart(part)] = "";
            else pairs[decodePart(part.substr(0, equals))] = decodePart(part.substr(equals + 1));
        }
        start = end + 1;
    }
    return pairs;
}

// The key has no passphrase (-nodes), so the server can load it unattended, and the alternative
// names let a client that checks the host connect by name or address. Both paths are set even when
// openssl fails.
bool makeTestCertificate(const std::string& folder, const std::string& name, std::string& certificate,
                         std::string& key) {
    certificate = folder + "/" + name + "-cert.pem";
    key = folder + "/" + name + "-key.pem";
    return runQuietly({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", key, "-out", certificate, "-days", "2", "-subj", "/CN=localhost", "-addext",
                "subjectAltName=DNS:localhost,IP:127.0.0.1", "-batch"});
}

GatewayTestServer::GatewayTestServer() : impl(std::make_unique<Impl>()) {}

GatewayTestServer::~GatewayTestServer() { stop(); }

bool GatewayTestServer::start(const std::string& certificateFile, const std::string& keyFile) {
    impl->server = std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str());
    if (!impl->server->is_valid()) return false;
    // Answers go out at once, not held back for the next packet.
    impl->server->set_tcp_nodelay(true);
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        GatewayRequest request;
        request.method = req.method;
        request.path = req.path;
        const size_t mark = req.target.find('?');
        if (mark != std::string::npos) request.query = req.target.substr(mark + 1);
        request.contentType = req.get_header_value("Content-Type");
        request.body = req.body;
        request.pairs = decodeForm(request.query);
        for (const auto& p : decodeForm(request.body)) request.pairs[p.first] = p.second;
        int status = 200;
        bool close = false;
        const std::string reply = answer(request, status, close);
        // By now answer has done its work, so a charge on closingCard is in transactions although
        // the client gets no reply.
        if (close) {
            // Headers go out, then the connection drops mid-answer.
            res.set_content_provider(64, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.status = status;
        // Leads back to this server, where answer approves /elsewhere without a login: a client
        // that repeats its POST there gets an approval and leaves a second entry in seen.
        if (status == 302) res.set_header("Location", "https://localhost:" + std::to_string(port()) + "/elsewhere");
        res.set_content(reply, "text/plain");
    };
    impl->server->Post("/gateway/transact.dll", handle);
    impl->server->Post("/elsewhere", handle);
    // Bound before the thread starts, so the port is known as soon as start returns.
    listeningPort = impl->server->bind_to_any_port("127.0.0.1");
    if (listeningPort <= 0) return false;
    thread = std::thread([this] { impl->server->listen_after_bind(); });
    // A stop asked before the server listens would be missed, and the
    // listening thread would never end: the start waits until it listens.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!impl->server->is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return impl->server->is_running();
}

// The order matters: stopping makes listen_after_bind return, the join waits for that, and then
// the server the thread used can be destroyed. Without a start, or when called again, it finds
// nothing to do.
void GatewayTestServer::stop() {
    if (impl->server) impl->server->stop();
    if (thread.joinable()) thread.join();
    impl->server.reset();
}

std::vector<GatewayRequest> GatewayTestServer::requests() {
    std::lock_guard<std::mutex> guard(lock);
    return seen;
}

void GatewayTestServer::passTime(long seconds) {
    std::lock_guard<std::mutex> guard(lock);
    clockSeconds += seconds;
}

// Real steady seconds plus the shift from passTime. It takes no lock, so the caller must hold it,
// as answer does; locking here would deadlock.
long GatewayTestServer::now() const {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count()) +
           clockSeconds;
}

// A voided charge still counts, while a decline, a held amount and slowCard's approval add no
// transaction.
int GatewayTestServer::charges() {
    std::lock_guard<std::mutex> guard(lock);
    return int(transactions.size());
}

int GatewayTestServer::giveBacksAnswered() {
    std::lock_guard<std::mutex> guard(lock);
    return answeredGiveBacks;
}

GatewayTestServer::Money GatewayTestServer::money(const std::string& transactionId) {
    std::lock_guard<std::mutex> guard(lock);
    Money m;
    auto known = transactions.find(transactionId);
    if (known == transactions.end()) return m;
    m.charged = std::strtod(known->second.amount.c_str(), nullptr);
    m.voided = known->second.voided;
    m.credited = known->second.credited;
    m.settled = known->second.settled;
    return m;
}

void GatewayTestServer::settleAll() {
    std::lock_guard<std::mutex> guard(lock);
    for (auto& t : transactions)
        if (!t.second.voided) t.second.settled = true;
}

void GatewayTestServer::clearRequests() {
    std::lock_guard<std::mutex> guard(lock);
    seen.clear();
}

void GatewayTestServer::reset() {
    std::lock_guard<std::mutex> guard(lock);
    seen.clear();
    transactions.clear();
    submitted.clear();
    clockSeconds = 0;
    answeredGiveBacks = 0;
    defaultDuplicateWindowSeconds = 0;
    beforeGiveBack = nullptr;
    giveBackMilliseconds = 0;
    beforeCharge = nullptr;
}

// Puts the approval code in field 4 and the transaction in field 6, counted from 0, where answer
// reads them back through splitReply.
std::string GatewayTestServer::approve(const std::string& authorization, const std::string& id) {
    return "1|1|1|This transaction has been approved.|" + authorization + "|Y|" + id + "|";
}

// Holds the lock from recording to reply, except while a hook runs or an answer is held back, so
// that requests handled at the same time do not mix their changes.
std::string GatewayTestServer::answer(const GatewayRequest& request, int& status, bool& close) {
    std::unique_lock<std::mutex> guard(lock);
    seen.push_back(request);
    auto value = [&](const char* name) {
        auto it = request.pairs.find(name);
        return it == request.pairs.end() ? std::string() : it->second;
    };
    if (request.path == "/elsewhere") return approve("R3D1R", "2999999999");
    if (value("x_login") != gatewayLogin || value("x_password") != gatewayKey) return refusedLogin;
    const std::string type = value("x_type"), card = value("x_card_num"), amount = value("x_amount");
    const std::string id = value("x_trans_id");
    if ((type == "AUTH_ONLY" || type == "AUTH_CAPTURE") && beforeCharge) {
        // A hook may call charges() or money(), which take the same mutex and would deadlock if it
        // were still held.
        guard.unlock();
        beforeCharge();
        guard.lock();
    }
    if ((type == "VOID" || type == "CREDIT") && (beforeGiveBack || giveBackMilliseconds > 0)) {
        guard.unlock();
        if (beforeGiveBack) beforeGiveBack();
        std::this_thread::sleep_for(std::chrono::milliseconds(giveBackMilliseconds));
        guard.lock();
    }
    // The same charge or credit again within its duplicate window: refused
    // as a duplicate, with the first one's approval when it was approved.
    const bool checked = type == "AUTH_ONLY" || type == "AUTH_CAPTURE" || type == "CREDIT";
    // With invoice 7, a charge gives AUTH_CAPTURE|4111111111111111|10.00|7 and a credit
    // CREDIT|2000000001|1111|5.00|7, whether the credit sent the full card number or its last four
    // digits. Amounts compare as text, so 5 and 5.00 differ.
    const std::string sameAs = type + "|" + (type == "CREDIT" ? id + "|" + lastFourOf(card) : card) + "|" + amount +
                               "|" + value("x_invoice_num");
    // A window that was sent counts even when it is 0, which turns the check off; the default
    // applies when the field is absent.
    const int window = request.pairs.count("x_duplicate_window") ? std::atoi(value("x_duplicate_window").c_str())
                                                                 : defaultDuplicateWindowSeconds;
    if (checked && window > 0) {
        auto first = submitted.find(sameAs);
        // With a window of 120 and a first answer at second 1000, a repeat at 1119 is refused and
        // one at 1120 is new. A refusal leaves submitted alone, so repeats do not lengthen the
        // window.
        if (first != submitted.end() && now() - first->second.at < window)
            return "3|1|11|A duplicate transaction has been submitted.|" + first->second.authorization + "|P|" +
                   (first->second.transaction.empty() ? "0" : first->second.transaction) + "|";
    }
    std::string reply = carryOut(request, status, close, guard);
    if (type == "VOID" || type == "CREDIT") ++answeredGiveBacks;
    if (checked) {
        const std::vector<std::string> fields = splitReply(reply);
        const bool approved = fields.size() > 6 && fields[0] == "1";
        // The time is taken after carryOut, so slowCard's window starts when its wait is over.
        // Declines are stored too, with empty strings, which a duplicate's reply turns into
        // transaction 0.
        submitted[sameAs] =
            Submitted{now(), approved ? fields[4] : std::string(), approved ? fields[6] : std::string()};
    }
    return reply;
}

std::string GatewayTestServer::carryOut(const GatewayRequest& request, int& status, bool& close,
                                        std::unique_lock<std::mutex>& guard) {
    auto value = [&](const char* name) {
        auto it = request.pairs.find(name);
        return it == request.pairs.end() ? std::string() : it->second;
    };
    const std::string type = value("x_type"), card = value("x_card_num"), amount = value("x_amount");
    const std::string id = value("x_trans_id");
    if (type == "AUTH_ONLY" || type == "AUTH_CAPTURE") {
        const std::string invoice = value("x_invoice_num");
        if (card == slowCard) {
            guard.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(slowMilliseconds));
            // Locked again before returning, because answer goes on to write submitted.
            guard.lock();
            return approve("SL0W01", "2000000099");
        }
        // This card and the two with an odd status do not return here: they get past the card
        // check below and are charged like approvedCard, so the client sees a failure although the
        // charge exists.
        if (card == closingCard) close = true;
        if (card == emptyReplyCard) return "";
        if (card == shortReplyCard) return "1|1|1";
        if (card == oddCodeCard) return "1x|1|1|This transaction has been approved.|A1B2C3|Y|2000000077|";
        if (card == serverErrorCard) status = 500;
        if (card == redirectCard) status = 302;
        if (card == declinedCard) return "2|1|2|This transaction has been declined.|000000|N|2000000002|";
        if (card != approvedCard && status == 200 && !close)
            return "3|1|6|The credit card number is invalid.||P|0|";
        // Taken before the hold is checked, so a held order uses up a number that is not in
        // transactions; a void of it gets reason 16.
        const std::string newId = std::to_string(nextId++);
        if (amount == heldAmount)
            return "4|1|252|Your order has been received. Thank you for your business!|H0LD01|P|" + newId + "|";
        // A capture of settledAmount can be credited without settleAll, while an AUTH_ONLY of the
        // same amount stays unsettled.
        transactions[newId] =
            Transaction{card, amount, type == "AUTH_CAPTURE" && amount == settledAmount, false, invoice, 0.0};
        return approve("A1B2C3", newId);
    }
    auto known = transactions.find(id);
    if (type == "VOID") {
        if (known == transactions.end()) return "3|1|16|The transaction cannot be found.||P|0|";
        if (known->second.voided) return "3|1|310|This transaction has already been voided.||P|" + id + "|";
        if (known->second.settled) return "3|2|8|The transaction has been settled and cannot be voided.||P|" + id + "|";
        known->second.voided = true;
        return approve("", id);
    }
    if (type == "CREDIT") {
        // Never more back than the charge still holds.
        const double asked = std::strtod(amount.c_str(), nullptr);
        // Tested left to right, so the transaction and the card's length are checked before they
        // are used. The 0.005 absorbs rounding of doubles: with 7.77 charged and 5.00 credited,
        // 2.77 passes and 2.78 is refused. An amount that is no number reads as 0 and is refused.
        const bool matches = known != transactions.end() && known->second.settled && !known->second.voided &&
                             card.size() >= 4 &&
                             known->second.card.substr(known->second.card.size() - 4) == card.substr(card.size() - 4) &&
                             asked > 0 &&
                             asked <= std::strtod(known->second.amount.c_str(), nullptr) - known->second.credited + 0.005;
        if (!matches)
            return "3|1|54|The referenced transaction does not meet the criteria for issuing a credit.||P|0|";
        known->second.credited += asked;
        // The credit gets a number of its own but no entry in transactions, so charges() leaves it
        // out and a void does not find it.
        return approve("", std::to_string(nextId++));
    }
    return "3|1|3|This type of transaction is not known.||P|0|";
}

}  // namespace paymentstest
