// The card gateway stand-in as a program of its own, for the walks that run
// the real program: makes its certificate in the folder given, listens on
// 127.0.0.1 and writes its port and certificate file, one a line, to stdout
// and to <folder>/gateway.txt (written whole once it listens). It answers
// until SIGTERM or SIGINT, then writes the requests it saw (type, amount and
// the card's last four digits, one a line) to <folder>/requests.txt.
// Exits 1 when the certificate or the server cannot be made.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/app/payments/GatewayTestServer.h"

namespace {

bool writeWhole(const std::string& file, const std::string& text) {
    const std::string part = file + ".part";
    {
        std::ofstream out(part, std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    return std::rename(part.c_str(), file.c_str()) == 0;
}

std::string lastFour(const std::string& card) { return card.size() > 4 ? card.substr(card.size() - 4) : card; }

std::string requestLines(const std::vector<paymentstest::GatewayRequest>& requests) {
    std::string text;
    for (const auto& request : requests) {
        auto value = [&](const char* name) {
            auto it = request.pairs.find(name);
            return it == request.pairs.end() ? std::string() : it->second;
        };
        text += value("x_type") + " " + value("x_amount") + " " + lastFour(value("x_card_num")) + "\n";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    // Blocked before the server's thread starts, so that only sigwait takes them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    std::string certificate, key;
    if (!paymentstest::makeTestCertificate(folder, "gateway", certificate, key)) {
        std::cerr << "the certificate could not be made in " << folder << " (is openssl installed?)\n";
        return 1;
    }
    paymentstest::GatewayTestServer server;
    if (!server.start(certificate, key)) {
        std::cerr << "the server could not listen on 127.0.0.1\n";
        return 1;
    }
    const std::string address = std::to_string(server.port()) + "\n" + certificate + "\n";
    std::cout << address << std::flush;
    if (!writeWhole(folder + "/gateway.txt", address)) {
        std::cerr << "could not write " << folder << "/gateway.txt\n";
        return 1;
    }
    int signal = 0;
    sigwait(&stops, &signal);
    server.stop();
    return writeWhole(folder + "/requests.txt", requestLines(server.requests())) ? 0 : 1;
}
