/*
 * Runs two local mail servers as child processes and reads back what they received. The first call
 * of Servers::get makes a temporary folder and a certificate, then starts both servers; they stop
 * and the folder goes when the test program exits. A server and the tests share nothing but files
 * in the server's folder: its port, one numbered folder per message, and a marker file. If the
 * certificate could not be made, both server pointers stay null, so test them before asking
 * running().
 */
#pragma once
// The SMTP servers of the e-mail tests: Debian's aiosmtpd on 127.0.0.1,
// started once for the test run, one offering STARTTLS with a certificate
// made at test time and a login, one without TLS. What they received is
// read back from their folders.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/print/PrintTestSupport.h"

extern char** environ;

namespace smtptest {

inline const char* const login = "shop@example.test";
inline const char* const password = "s3cret pass";

// A file that cannot be opened gives an empty string, not an error.
inline std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One message as the server took it apart.
struct Received {
    std::string envelope, headers, body;
    std::map<std::string, std::string> attachments;
    // Returns the rest of the first line that starts with "name: ", or an empty string. Letter
    // case counts, and a folded header gives its first line only.
    std::string header(const std::string& name) const {
        std::istringstream lines(headers);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(name + ": ", 0) == 0) return line.substr(name.size() + 2);
        return std::string();
    }
};

class SmtpServer {
public:
    SmtpServer(const std::string& folder, const std::string& mode, const std::string& certificate = std::string(),
               const std::string& key = std::string())
        : folder(folder) {
        std::filesystem::create_directories(folder);
        std::vector<std::string> texts = {"/usr/bin/python3", std::string(QEL_SOURCE_DIR) +
                                                                  "/tests/app/customers/smtp_test_server.py",
                                          folder, mode};
        if (!certificate.empty()) texts.insert(texts.end(), {certificate, key});
        // argv points into the strings of texts, so it is filled after the last insert, which
        // could move them.
        std::vector<char*> argv;
        for (std::string& t : texts) argv.push_back(t.data());
        argv.push_back(nullptr);
        // On failure child becomes 0, which the destructor tests: kill() with pid 0 would signal
        // the test's own process group.
        if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) child = 0;
        // Waits up to 300 * 50 ms = 15 seconds for the port file. Without it port stays empty and
        // running() is false.
        for (int i = 0; i < 300 && child && !std::filesystem::exists(folder + "/port"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::filesystem::exists(folder + "/port")) port = readAll(folder + "/port");
    }
    ~SmtpServer() {
        if (!child) return;
        ::kill(child, SIGTERM);
        // Waiting for the child's end lets its folder be deleted afterwards.
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    bool running() const { return !port.empty(); }
    // The messages received so far, in order.
    std::vector<Received> messages() const {
        std::vector<Received> out;
        // Counts up from 1 and stops at the first missing number, so message 10 follows 9 whatever
        // order the file system lists them in.
        for (int n = 1; std::filesystem::exists(folder + "/" + std::to_string(n)); ++n) {
            const std::filesystem::path dir = folder + "/" + std::to_string(n);
            Received r;
            for (const auto& entry : std::filesystem::directory_iterator(dir)) {
                const std::string name = entry.path().filename().string();
                if (name == "envelope.txt") r.envelope = readAll(entry.path());
                else if (name == "headers.txt") r.headers = readAll(entry.path());
                else if (name == "body.txt") r.body = readAll(entry.path());
                else r.attachments[name] = readAll(entry.path());
            }
            out.push_back(r);
        }
        return out;
    }
    bool sawLoginInTheClear() const { return std::filesystem::exists(folder + "/clear-login"); }

    std::string folder;
    std::string port;

private:
    pid_t child = 0;
};

// A self-signed certificate for localhost and 127.0.0.1.
inline bool makeCertificate(const std::string& folder, std::string& certificate, std::string& key) {
    certificate = folder + "/smtp-cert.pem";
    key = folder + "/smtp-key.pem";
    printTests::runAndRead({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                           "-nodes", "-keyout", key, "-out", certificate, "-days", "2", "-subj", "/CN=localhost",
                           "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-batch"});
    // Success is judged by the two files, not by what openssl printed.
    return std::filesystem::exists(certificate) && std::filesystem::exists(key);
}

// The two servers of the run.
struct Servers {
    static Servers& get() {
        static Servers servers;
        return servers;
    }
    std::string root, certificate, key;
    std::unique_ptr<SmtpServer> secure, plain;

private:
    Servers() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelsmtpXXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) root = made;
        if (!makeCertificate(root, certificate, key)) return;
        secure = std::make_unique<SmtpServer>(root + "/secure", "starttls", certificate, key);
        plain = std::make_unique<SmtpServer>(root + "/plain", "plain");
    }
    ~Servers() {
        // The servers end first, so neither writes into the folder while it is removed. The error
        // code keeps a failed removal from throwing.
        secure.reset();
        plain.reset();
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
};

}  // namespace smtptest
