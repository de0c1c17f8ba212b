#pragma once
// A database server that goes away under a till, made by the tests: a
// MariaDB server of a test's own that it stops and starts, and a relay
// between a till and a server that cuts the link at a packet of the till's
// or drops every link for a while (the network down).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/db/DbTestSupport.h"

namespace dbtest {

inline std::string serverScript() { return std::string(QEL_SOURCE_DIR) + "/scripts/mariadb-test-server.sh"; }

inline int freePort() {
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    close(s);
    return port;
}

// A MariaDB server of the test's own, in a folder of its own.
class PrivateServer {
public:
    PrivateServer() : port(freePort()) {}
    ~PrivateServer() { stop(); }
    bool start() {
        if (run("start", " " + std::to_string(port) + " " + socket()) != 0) return false;
        // A test process killed before it stops the server leaves none
        // behind: a watcher stops it once the process is gone.
        if (!watched) {
            watched = true;
            const std::string watch = "setsid sh -c 'while kill -0 " + std::to_string(getpid()) +
                                      " 2>/dev/null; do sleep 1; done; bash \"" + serverScript() + "\" stop \"" +
                                      folder.path + "\" \"" + socket() + "\"; rm -rf \"" + folder.path +
                                      "\"' >/dev/null 2>&1 </dev/null &";
            [[maybe_unused]] const int begun = std::system(watch.c_str());
        }
        return true;
    }
    bool stop() { return run("stop", " " + socket()) == 0; }
    int lastExit = 0;
    bool watched = false;

    dbtest::TempFolder folder;
    const int port;

private:
    std::string socket() const { return folder.file("mysqld.sock"); }
    int run(const char* command, const std::string& rest) {
        const std::string line = "bash '" + serverScript() + "' " + command + " '" + folder.path + "'" + rest +
                                 " >/dev/null 2>&1";
        const int status = std::system(line.c_str());
        lastExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return lastExit;
    }
};

// A relay between the till and the server that passes the protocol's
// packets on as they are, until it is told to cut the link at the first
// packet of the till that holds a text (or, whole, is that statement):
// before the packet reaches the server, or once the server answered it (the
// answer is not passed on).
class CuttingRelay {
public:
    enum Cut { Before, AfterAnswer };
    explicit CuttingRelay(int serverPort) : server(serverPort) {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listener, 8) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        port = ntohs(a.sin_port);
        accepting = std::thread([this] { acceptLinks(); });
        // A till forked while this thread is still being set up could inherit
        // a lock the thread holds (the sanitizer's thread and allocator
        // registries) and hang on its first allocation: wait until it runs.
        while (!acceptRunning.load()) std::this_thread::yield();
    }
    ~CuttingRelay() {
        stopping = true;
        shutdown(listener, SHUT_RDWR);
        if (accepting.joinable()) accepting.join();
        for (std::thread& t : links) t.join();
        close(listener);
    }
    void arm(Cut how, const std::string& text, bool whole = false) {
        std::lock_guard<std::mutex> hold(guard);
        cut = how;
        cutText = text;
        wholeText = whole;
        armed = true;
    }
    bool didCut() const { return cuts > 0; }
    // The network down: every link is dropped, and a new one too, until it
    // comes back.
    void goDown() { down = true; }
    void comeBack() { down = false; }
    int port = 0;

private:
    void acceptLinks() {
        acceptRunning = true;
        while (!stopping) {
            pollfd p{listener, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            const int till = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (till < 0) continue;
            if (down) {
                close(till);
                continue;
            }
            links.emplace_back([this, till] { relay(till); });
        }
    }
    static bool sendAll(int to, const char* data, size_t size) {
        while (size > 0) {
            const ssize_t n = send(to, data, size, MSG_NOSIGNAL);
            if (n <= 0) return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }
    // Whether the packet is the one to cut at (and the cut is taken).
    bool cutsAt(const std::string& packet, Cut& how) {
        std::lock_guard<std::mutex> hold(guard);
        // After the length, the sequence and the command's byte.
        const bool holds = wholeText ? packet.size() > 5 && packet.compare(5, std::string::npos, cutText) == 0
                                     : packet.find(cutText, 4) != std::string::npos;
        if (!armed || !holds) return false;
        armed = false;
        how = cut;
        return true;
    }
    void relay(int till) {
        const int toServer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(server));
        if (connect(toServer, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(toServer);
            close(till);
            return;
        }
        std::string fromTill;
        bool answerDropped = false, cutHere = false;
        char buffer[65536];
        while (!stopping && !down) {
            pollfd p[2] = {{till, POLLIN, 0}, {toServer, POLLIN, 0}};
            if (poll(p, 2, 100) <= 0) continue;
            if (p[0].revents) {
                const ssize_t n = recv(till, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                fromTill.append(buffer, static_cast<size_t>(n));
                // Whole packets: three bytes of length, one of sequence.
                bool cutNow = false;
                while (fromTill.size() >= 4 && !cutNow) {
                    const size_t length = static_cast<unsigned char>(fromTill[0]) |
                                          static_cast<unsigned char>(fromTill[1]) << 8 |
                                          static_cast<unsigned char>(fromTill[2]) << 16;
                    if (fromTill.size() < 4 + length) break;
                    const std::string packet = fromTill.substr(0, 4 + length);
                    fromTill.erase(0, 4 + length);
                    Cut how = Before;
                    if (cutsAt(packet, how)) {
                        if (how == Before) {
                            cutNow = true;
                            break;
                        }
                        answerDropped = true;
                    }
                    if (!sendAll(toServer, packet.data(), packet.size())) cutNow = true;
                }
                if (cutNow) {
                    cutHere = true;
                    break;
                }
            }
            if (p[1].revents) {
                const ssize_t n = recv(toServer, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                if (answerDropped) {
                    cutHere = true;
                    break;
                }
                if (!sendAll(till, buffer, static_cast<size_t>(n))) break;
            }
        }
        if (cutHere) ++cuts;
        close(toServer);
        close(till);
    }

    const int server;
    int listener = -1;
    std::atomic<bool> stopping{false}, down{false}, acceptRunning{false};
    std::atomic<int> cuts{0};
    std::mutex guard;
    bool armed = false, wholeText = false;
    Cut cut = Before;
    std::string cutText;
    std::thread accepting;
    std::vector<std::thread> links;
};

}  // namespace dbtest
