// The e-mail transport against real SMTP servers on 127.0.0.1: a message
// with a login after STARTTLS, read back with its headers, body and every
// attachment; a server without TLS is refused before any login; addresses
// and header values that could add a recipient or a header are refused; and
// the settings file keeps its layout with the password sealed.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/customers/EmailSettings.h"
#include "app/customers/MailMessage.h"
#include "app/customers/qelEmail.h"
#include "tests/app/customers/SmtpTestServer.h"
#include "tests/app/shell/ShellTestSupport.h"

namespace {

using shelltest::ascii;

// Sends mail through qelEmail to two shared local SMTP servers, one with STARTTLS and one without,
// and compares what the server received or which error came back. The servers outlive a single
// test, so message counts are compared with a count taken at the start, never with zero. Settings,
// attachments and a substitute mail client live in application folders owned by the fixture. Two
// tests bypass SMTP: one follows the mail client path, the other checks the stored settings byte
// by byte.
class EmailTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        smtptest::Servers& s = smtptest::Servers::get();
        // Both servers are required even by tests that use one or none of them.
        ASSERT_TRUE(s.secure && s.secure->running() && s.plain && s.plain->running()) << "no SMTP server";
        // Names the test server's certificate as an authority in the program's own ini file;
        // without it the TLS handshake could not be verified.
        shelltest::writeFile(folders.file("QoRental.ini"),
                             "[Email]\r\nCertificateAuthorityFile=" + s.certificate + "\r\n");
    }
    static qelString q(const std::string& text) { return qelString::fromUtf8(text); }
    // An e-mail to the server of that port, logging in when asked.
    static void setUp(qelEmail& email, const std::string& port, bool withLogin = true, bool ssl = false) {
        // The blanks around localhost are deliberate: the host must be trimmed before connecting,
        // or the successful send below would fail.
        email.setup(false, ssl, u"shop@example.test", u" localhost ", q(port),
                    withLogin ? q(smtptest::login) : qelString(), withLogin ? q(smtptest::password) : qelString(),
                    qelString());
    }

    // A member, so each test starts with its own folders and the ini file is written again for it.
    shelltest::AppFolders folders;
};

TEST_F(EmailTransportTest, AMessageWithTwoAttachmentsArrivesWholeAfterStartTls) {
    smtptest::SmtpServer& server = *smtptest::Servers::get().secure;
    const size_t before = server.messages().size();
    shelltest::writeFile(folders.file("order.html"), "<html>PO 17</html>");
    // The length is given because the text contains a NUL: 6 + 1 + 6 + 1 + 3 = 17 bytes. Without
    // it the string would end after 13, and the test would not show that binary attachments
    // survive.
    shelltest::writeFile(folders.file("price list.txt"), std::string("line 1\nline 2\0end", 17));
    qelEmail email;
    setUp(email, server.port);
    email.addAttachment(q(folders.file("order.html")));
    email.addAttachment(q(folders.file("price list.txt")));
    ASSERT_TRUE(email.send(u"buyer@supplier.test", u"Purchase order from Caf\u00e9 R\u00f6st", u"Dear buyer,\nsee attached."))
        << ascii(email.getErrorText());
    const std::vector<smtptest::Received> got = server.messages();
    ASSERT_EQ(got.size(), before + 1);
    const smtptest::Received& m = got.back();
    EXPECT_NE(m.envelope.find("from: shop@example.test"), std::string::npos) << m.envelope;
    EXPECT_NE(m.envelope.find("rcpt: buyer@supplier.test"), std::string::npos) << m.envelope;
    // The header is compared in decoded form, as UTF-8 bytes: c3 a9 and c3 b6 are the two accented
    // letters.
    EXPECT_EQ(m.header("Subject"), "Purchase order from Caf\xc3\xa9 R\xc3\xb6st");
    EXPECT_EQ(m.header("To"), "buyer@supplier.test");
    EXPECT_EQ(m.header("From"), "shop@example.test");
    EXPECT_FALSE(m.header("Date").empty());
    EXPECT_FALSE(m.header("Message-ID").empty());
    // A lone line feed in the body arrives as CR LF, the line ending SMTP requires.
    EXPECT_EQ(m.body, "Dear buyer,\r\nsee attached.");
    ASSERT_EQ(m.attachments.size(), 2u);
    EXPECT_EQ(m.attachments.at("order.html"), "<html>PO 17</html>");
    EXPECT_EQ(m.attachments.at("price list.txt"), std::string("line 1\nline 2\0end", 17));
    EXPECT_FALSE(server.sawLoginInTheClear());
}

TEST_F(EmailTransportTest, AServerWithoutTlsIsRefusedBeforeTheLogin) {
    smtptest::SmtpServer& server = *smtptest::Servers::get().plain;
    const size_t before = server.messages().size();
    // The refusal must not depend on a login: a message without one would also travel unencrypted.
    for (bool withLogin : {true, false}) {
        qelEmail email;
        setUp(email, server.port, withLogin);
        EXPECT_FALSE(email.send(u"buyer@supplier.test", u"Hello", u"Body"));
        const std::string error = ascii(email.getErrorText());
        EXPECT_NE(error.find("Error sending email"), std::string::npos) << error;
        EXPECT_NE(error.find("does not offer a secure connection (STARTTLS)"), std::string::npos) << error;
        // The error text is shown to the user, so it must not carry the password.
        EXPECT_EQ(error.find(smtptest::password), std::string::npos) << error;
    }
    EXPECT_EQ(server.messages().size(), before);
    EXPECT_FALSE(server.sawLoginInTheClear());
}

TEST_F(EmailTransportTest, FailuresComeBackWithTheLibrarysReason) {
    smtptest::SmtpServer& server = *smtptest::Servers::get().secure;
    const size_t before = server.messages().size();
    // Each case prepares an e-mail that must fail, with a fragment the error must contain. The
    // wrong password and the SSL case fail while talking to the server; the others have a bad
    // port, host or attachment.
    struct Case {
        const char* what;
        std::function<void(qelEmail&)> setUp;
        const char* expected;
    } cases[] = {
        {"wrong password",
         [&](qelEmail& e) {
             // Right server, port and user, so the password is the one thing that can make the
             // login fail.
             e.setup(false, false, u"shop@example.test", u"localhost", q(server.port), q(smtptest::login), u"wrong",
                     qelString());
         },
         "refused the login"},
        // A TLS start on a port that speaks plain SMTP first.
        {"ssl box on a starttls port", [&](qelEmail& e) { setUp(e, server.port, true, true); }, "Error sending email"},
        {"port text", [&](qelEmail& e) { setUp(e, "abc"); }, "port number is not valid"},
        // Not the port its digits start.
        {"port with text after it", [&](qelEmail& e) { setUp(e, server.port + "x"); }, "port number is not valid"},
        {"host with a slash", [&](qelEmail& e) {
             e.setup(false, false, u"shop@example.test", u"localhost/x", q(server.port), qelString(), qelString(),
                     qelString());
         },
         "server name"},
        {"missing attachment",
         [&](qelEmail& e) {
             setUp(e, server.port);
             // A missing file is not reported here; the failure surfaces when send is called.
             e.addAttachment(u"/nonexistent/file.pdf");
         },
         "Failed to add the attachment to the email:\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh object per case keeps settings, attachments and error text from carrying over.
        qelEmail email;
        c.setUp(email);
        EXPECT_FALSE(email.send(u"buyer@supplier.test", u"Hello", u"Body"));
        EXPECT_NE(ascii(email.getErrorText()).find(c.expected), std::string::npos) << ascii(email.getErrorText());
    }
    // None of the failed sends may have delivered a message, not even without its attachment.
    EXPECT_EQ(server.messages().size(), before);
}

TEST_F(EmailTransportTest, AddressesAndSubjectsCannotAddRecipientsOrHeaders) {
    // Only a bare address passes. Line breaks, a second address after a comma, a display name, an
    // empty side of the @, a doubled @ or dot, a domain starting with a hyphen and non-ASCII
    // letters are all rejected.
    const struct {
        const char16_t* address;
        bool valid;
    } addresses[] = {{u"pat@example.test", true},       {u"p.a+t@mail.example-shop.test", true},
                     {u"pat@[127.0.0.1]", true},        {u"pat@example.test\r\nBcc: x@y.test", false},
                     {u"pat@example.test, x@y.test", false}, {u"Pat <pat@example.test>", false},
                     {u"pat", false},                   {u"@example.test", false},
                     {u"pat@", false},                  {u"pat@@example.test", false},
                     {u"pat@exa mple.test", false},     {u"pat@-example.test", false},
                     {u"pat@example..test", false},     {u"p\u00e4t@example.test", false}};
    for (const auto& a : addresses) EXPECT_EQ(isMailAddress(a.address), a.valid) << qelString(a.address).toUtf8();

    smtptest::SmtpServer& server = *smtptest::Servers::get().secure;
    const size_t before = server.messages().size();
    qelEmail email;
    setUp(email, server.port);
    // A CR LF inside the recipient would otherwise start a Bcc header of its own.
    EXPECT_FALSE(email.send(u"pat@example.test\r\nBcc: x@y.test", u"Hello", u"Body"));
    EXPECT_NE(ascii(email.getErrorText()).find("is not one valid e-mail address"), std::string::npos);
    // Here the recipient is valid, so the refusal can come from the subject alone.
    EXPECT_FALSE(email.send(u"pat@example.test", u"Hello\r\nBcc: x@y.test", u"Body"));
    EXPECT_NE(ascii(email.getErrorText()).find("line break"), std::string::npos);
    EXPECT_EQ(server.messages().size(), before);
}

TEST_F(EmailTransportTest, TheMailClientGetsTheMessageAsAnArgumentVector) {
    // A stand-in xdg-email that writes each argument on a line of its own.
    const std::string bin = folders.file("bin");
    std::filesystem::create_directories(bin);
    shelltest::writeFile(bin + "/xdg-email",
                         "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + folders.file("args") +
                             "\"\nexit 0\n");
    ::chmod((bin + "/xdg-email").c_str(), 0700);
    // Copied into a string at once, since the pointer from getenv may not survive the setenv that
    // follows.
    const std::string path = getenv("PATH");
    // The folder goes in front of the old path, so the script is found before an installed
    // xdg-email, while the shell's other tools stay reachable.
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    qelEmail email;
    // The first argument selects the mail client, which needs no server, port or account.
    email.setup(true, false, qelString(), qelString(), qelString(), qelString(), qelString(), qelString());
    email.addAttachment(u"/tmp/a b.txt");
    EXPECT_TRUE(email.send(u"pat@example.test", u"Hi; $(rm -rf x)", u"Line 1\nLine 2"));
    // The subject arrives with its $(...) unexpanded, which shows that no shell parsed it. The
    // two-line body is one argument that prints as two lines. The lone -- ends the options, so the
    // address after it cannot be read as one.
    EXPECT_EQ(shelltest::readFile(folders.file("args")),
              "--utf8\n--subject\nHi; $(rm -rf x)\n--body\nLine 1\nLine 2\n--attach\n/tmp/a b.txt\n--\n"
              "pat@example.test\n");
    // An address that looks like an option is refused before it can reach the client.
    EXPECT_FALSE(email.send(u"--help", u"x", u"y"));
    setenv("PATH", path.c_str(), 1);
}

TEST_F(EmailTransportTest, TheSettingsFileKeepsItsLayoutWithTheSealedPassword) {
    EmailSettingsRecord settings;
    settings.fromAddress = u"shop@example.test";
    // The leading blank is part of the test: the file must keep the host as entered, though the
    // transport trims it.
    settings.smtpHost = u" smtp.example.test";
    settings.smtpPort = u"587";
    settings.accountAddress = u"shop@example.test";
    settings.password = u"pa\u00dfword 1";
    settings.useSsl = u"Y";
    qelString message;
    ASSERT_TRUE(saveEmailSettings(settings, message)) << ascii(message);
    const std::string path = folders.file("emailsetup.dat");
    const std::string bytes = shelltest::readFile(path);
    // The size is fixed whatever the fields hold, as each text has a slot of set length.
    ASSERT_EQ(bytes.size(), 2764u);
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The sender's slot is 256 UTF-16 units, 512 bytes, so the host starts at offset 512, low byte
    // first: blank, 0, s, 0.
    EXPECT_EQ(bytes.substr(512, 4), std::string(" \0s\0", 4));
    // The last two units are single-letter flags; the final one is useSsl, set to Y above.
    EXPECT_EQ(bytes.substr(2760, 4), std::string("N\0Y\0", 4));
    // The whole password, as the slot's UTF-16 or as UTF-8: two letters alone
    // turn up in the Base64 of the sealed form about once in eighty saves.
    const std::string utf16("p\0a\0\xdf\0w\0o\0r\0d\0 \0" "1\0", 18);
    // Nine characters make 18 bytes. The literal is split before its last character because \0
    // followed by the digit 1 would be read as one octal escape.
    EXPECT_EQ(bytes.find(utf16), std::string::npos) << "the password is in the clear";
    // The ASCII tail after the sharp s reads the same in UTF-8 and in Latin-1, so this search
    // covers either encoding.
    EXPECT_EQ(bytes.find("word 1"), std::string::npos) << "the password is in the clear";
    EmailSettingsRecord loaded;
    ASSERT_TRUE(loadEmailSettings(loaded, message)) << ascii(message);
    // The sharp s, one UTF-16 unit, comes back as the two UTF-8 bytes c3 9f.
    EXPECT_EQ(loaded.password.toUtf8(), "pa\xc3\x9fword 1");
    EXPECT_EQ(loaded.smtpHost.toUtf8(), " smtp.example.test");
    EXPECT_EQ(loaded.useSsl.toUtf8(), "Y");

    // A password whose sealed form does not fit its slot is refused and the
    // stored file stays.
    settings.password = qelString::fromUtf8(std::string(170, 'x'));
    EXPECT_FALSE(saveEmailSettings(settings, message));
    EXPECT_EQ(ascii(message), "The password is too long to be stored");
    // The whole file is compared, so a save that wrote some fields before noticing the long
    // password would fail here.
    EXPECT_EQ(shelltest::readFile(path), bytes);

    // A foreign file without NUL units reads each field only to its slot's end.
    shelltest::writeFile(path, std::string(2764, 'A'));
    // Loading reports failure yet still fills the fields, which the next check relies on.
    EXPECT_FALSE(loadEmailSettings(loaded, message));
    // 512 bytes of A are 256 units with no terminator, so a read that ran on into the host's slot
    // would give a longer text.
    EXPECT_EQ(loaded.fromAddress.length(), 256);
    std::filesystem::remove(path);
    // A missing file gives a message of its own.
    EXPECT_FALSE(loadEmailSettings(loaded, message));
    EXPECT_EQ(ascii(message), "E-mail is not set up");
}

}  // namespace
