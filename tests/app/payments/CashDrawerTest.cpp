// The cash drawer: the settings record byte for byte, the kick codes as
// they arrive on a pseudo-terminal mapped as COM1, ports that are refused,
// the log, the receipt-printer page, the set-up screen and the opening of a
// fully paid sale.

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "app/payments/App_CashDrawerSetupDialog.h"
#include "app/payments/App_SalePayments.h"
#include "app/payments/CashDrawer.h"
#include "print/qelPrintDestination.h"
#include "tests/app/payments/PaymentsTestSupport.h"
#include "tests/print/PrintTestSupport.h"

using namespace paymentstest;

namespace {

// A pseudo-terminal whose other side the test reads.
struct Pty {
    // Both descriptors start at -1, so the destructor closes only what openpty really opened. An
    // empty path is the sign that it failed, and SetUp asserts on that.
    int master = -1, slave = -1;
    std::string path;
    Pty() {
        char name[128] = {0};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        path = name;
        // The reading side must not block: received() reads until nothing is left, and on a
        // blocking descriptor its last read would wait for bytes that never come.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~Pty() {
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }
    // Takes out what has arrived since the last call, so a second call returns only newer bytes.
    // An empty result means nothing was sent to the drawer.
    std::vector<int> received() {
        std::vector<int> bytes;
        unsigned char chunk[256];
        ssize_t n;
        // With nothing left to read the non-blocking read returns -1, which ends the loop just as
        // 0 would.
        while ((n = read(master, chunk, sizeof chunk)) > 0)
            for (ssize_t i = 0; i < n; ++i) bytes.push_back(chunk[i]);
        return bytes;
    }
};

// Widened to int so that the bytes compare with the plain number lists in the test cases.
std::vector<int> asInts(const std::vector<unsigned char>& bytes) { return std::vector<int>(bytes.begin(), bytes.end()); }

class CashDrawerTest : public DialogHostTest {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        ASSERT_FALSE(pty.path.empty()) << "no pseudo-terminal";
        // COM1 is the pseudo-terminal, COM2 an ordinary file and COM3 a path where nothing exists;
        // LPT1 has no entry at all. The stream closes when SetUp returns, so the entries are sure
        // to be on disk only from then on.
        std::ofstream ini(folders.file("QoRental.ini"), std::ios::trunc);
        ini << "[CashDrawer]\r\nCOM1=" << pty.path << "\r\nCOM2=" << folders.file("plain-file")
            << "\r\nCOM3=" << folders.file("not-there") << "\r\nSpeed=19200\r\n";
        // The temporary stream creates the file and closes it at once, with no bytes in it. A
        // later test relies on its size still being 0.
        std::ofstream(folders.file("plain-file")) << "";
        // The log names this user, with the number, when an opening is asked for without a name.
        getApplication().setCurrentUser(q("emp-7"), q("Ann"), qelString());
    }
    void TearDown() override {
        // The user and the print chooser outlive the fixture, so both are cleared here before the
        // next test starts.
        getApplication().setCurrentUser(qelString(), qelString(), qelString());
        setPrintChooser(nullptr);
        DialogHostTest::TearDown();
    }
    // Without a log file the first getline fails and the result is empty, so "no log" and "empty
    // log" look the same to the tests.
    std::vector<std::string> logLines() {
        std::ifstream in(folders.file("qelDrawerLog.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static DrawerSettings onPort(const char* port, const char* codes) {
        DrawerSettings s;
        s.portName = q(port);
        s.openCodes = q(codes);
        return s;
    }
    Folders folders;
    Pty pty;
};

TEST_F(CashDrawerTest, TheSettingsRecordIsLaidOutByteForByte) {
    // The flags sit at bytes 0 (receipt printer), 862 (open on paid) and 864 (show button), and
    // texts hold two bytes a character, low byte first. Moving any offset would make records
    // already on disk unreadable, hence the literal numbers.
    DrawerSettings s = onPort("COM1", "27,112,0,25,250");
    s.openOnPaid = true;
    std::vector<unsigned char> record = encodeDrawerSettings(s);
    ASSERT_EQ(record.size(), 898u);
    EXPECT_EQ(record[0], 'N');
    // The length 9 is given because the zeros inside would otherwise end the string: four
    // characters of two bytes and the first byte of the terminator. The literal is split before
    // the 1, since "\01" would be read as one octal escape.
    EXPECT_EQ(std::string(record.begin() + 2, record.begin() + 11), std::string("C\0O\0M\0" "1\0\0", 9));
    EXPECT_EQ(record[102], 'S') << "the port type's caption";
    EXPECT_EQ(record[202], '2');
    EXPECT_EQ(record[862], 'Y');
    EXPECT_EQ(record[864], 'N');
    s.openCodes = qelString().fill(u'9', 400);
    DrawerSettings back;
    ASSERT_TRUE(decodeDrawerSettings(encodeDrawerSettings(s), back));
    EXPECT_EQ(back.openCodes.length(), 299) << "a text is cut to its slot, less its terminator";
    EXPECT_EQ(ascii(back.portName), "COM1");

    record[0] = 'X';
    record[862] = 'X';
    record[864] = 'N';
    ASSERT_TRUE(decodeDrawerSettings(record, back));
    EXPECT_FALSE(back.onReceiptPrinter) << "only Y is set at the first flag";
    EXPECT_TRUE(back.openOnPaid) << "anything but N is set at the other two";
    EXPECT_FALSE(back.showButton);
    // One byte short of 898 is refused outright, not decoded as far as it goes.
    record.resize(897);
    EXPECT_FALSE(decodeDrawerSettings(record, back));

    DrawerSettings missing;
    EXPECT_FALSE(readDrawerSettings(missing)) << "no file";
    ASSERT_TRUE(writeDrawerSettings(onPort("COM4", "7")));
    ASSERT_TRUE(readDrawerSettings(missing));
    EXPECT_EQ(ascii(missing.portName), "COM4");
}

TEST_F(CashDrawerTest, TheKickCodesAreSplitAtCommasAndBlanksAndWrittenAsBytes) {
    // An empty piece and one without digits both become 0, and a number above 255 keeps its low
    // byte: 300 - 256 = 44, which is 0x2C. In ", 27" the comma and the blank after it part only
    // two pieces, the empty one and 27. No text at all gives no bytes.
    const struct {
        const char* codes;
        std::vector<int> bytes;
    } cases[] = {{"27,112,0,25,250", {0x1B, 0x70, 0x00, 0x19, 0xFA}},
                 {"27 112", {0x1B, 0x70}},
                 {", 27", {0x00, 0x1B}},
                 {"300,abc,10", {0x2C, 0x00, 0x0A}},
                 {"", {}}};
    for (const auto& c : cases) EXPECT_EQ(asInts(drawerKickBytes(q(c.codes))), c.bytes) << c.codes;
}

TEST_F(CashDrawerTest, TheDrawerOnCom1GetsItsBytesRawAndTheOpeningIsLogged) {
    // The codes hold 10 and 13 on purpose: with a terminal's usual output processing on, 10 would
    // arrive as 13 10 and the list below would be one byte longer.
    ASSERT_TRUE(writeDrawerSettings(onPort("COM1", "27,112,0,10,13,250")));
    run([&] { openCashDrawer(q("Ann "), q("change")); });
    EXPECT_EQ(pty.received(), (std::vector<int>{0x1B, 0x70, 0x00, 0x0A, 0x0D, 0xFA})) << "no line-end translation";
    // Line settings belong to the terminal and not to one descriptor, so the fixture's own slave
    // shows what the opening set even after the port was closed again. The speed is the 19200 of
    // the ini file; the rest is eight data bits, no parity, one stop bit.
    termios line{};
    ASSERT_EQ(tcgetattr(pty.slave, &line), 0);
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B19200));
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB), 0u);

    // No name is passed here, so the current user's name and number are logged. Each line break in
    // the reason becomes a blank, which keeps one opening to one line.
    run([&] { openCashDrawer(qelString(), q("line\none\rtwo")); });
    ASSERT_EQ(logLines().size(), 2u) << "a reason cannot add a line";
    const std::string first = logLines()[0], second = logLines()[1];
    EXPECT_NE(first.find(": Cash Drawer opened by User  Ann   REASON: change"), std::string::npos) << first;
    EXPECT_NE(second.find(": Cash Drawer opened by User  Ann   (User#  emp-7)   REASON: line one two"),
              std::string::npos)
        << second;
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CashDrawerTest, OnlyAConfiguredNameThatIsADeviceOpensAndNothingIsCreated) {
    // Four ways to be refused: a plain file, a missing path, a name without an entry, and a real
    // device that is given by its path and not by a configured name.
    for (const char* port : {"COM2", "COM3", "LPT1", "/dev/null"}) {
        boxes.clear();
        run([&] {
            answerBox();
            EXPECT_FALSE(openCashDrawerWith(onPort(port, "27,112"), qelString(), qelString())) << port;
        });
        ASSERT_EQ(boxes.size(), 1u) << port;
        EXPECT_EQ(boxes[0].text, u"Unable to connect to the cash drawer port.");
        EXPECT_EQ(boxes[0].title, u"Invalid port.");
    }
    EXPECT_FALSE(std::filesystem::exists(folders.file("not-there"))) << "a missing device is never created";
    EXPECT_EQ(std::filesystem::file_size(folders.file("plain-file")), 0u) << "a plain file is not a drawer";
    EXPECT_TRUE(logLines().empty());
    boxes.clear();
    // This test has written no settings record, so openCashDrawer stops before it tries a port and
    // shows a different message from the one above.
    run([&] {
        answerBox();
        openCashDrawer(qelString(), qelString());
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              u"Unable to retrieve Cash Drawer settings, please make sure the cash drawer has been setup.");
}

TEST_F(CashDrawerTest, ADrawerOnTheReceiptPrinterOpensWithAOneLinePage) {
    const std::string pdf = folders.file("drawer.pdf");
    // The chooser stands in for the print dialog: it names the PDF and answers 1 to go ahead. It
    // holds its own copy of the path because it stays installed until TearDown, after this test's
    // locals are gone.
    setPrintChooser([pdf](qelPrintDestination& d) {
        d.fileName = qelString::fromUtf8(pdf);
        return 1;
    });
    DrawerSettings s;
    s.onReceiptPrinter = true;
    run([&] { EXPECT_TRUE(openCashDrawerWith(s, q("Bo"), qelString())); });
    EXPECT_NE(printTests::pdfText(pdf).find("Cash Drawer Opened at"), std::string::npos);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_TRUE(pty.received().empty());
}

TEST_F(CashDrawerTest, TheSetUpTestsWhatItShowsAndOnlyOkSaves) {
    std::vector<std::string> seen;
    // What the dialog shows is gathered in seen while it is open and compared once it has closed.
    run([&] {
        App_CashDrawerSetupDialog dialog;
        answer<App_CashDrawerSetupDialog>([&](App_CashDrawerSetupDialog& d) {
            EXPECT_EQ(ascii(d.portTypeOptions.getSelectedText()), "Serial Port");
            d.portCombo.requestFocus();
            keyIn(d, win32::VK_HOME);
            seen.push_back(ascii(d.portCombo.getSelectedText()));
            retype(d, d.codesField, u"27,112,48");
            clickOn(d, d.testButton);
            // Three codes were typed, so three bytes must have arrived: the test button sends what
            // is in the fields, though nothing has been saved yet.
            seen.push_back(std::to_string(pty.received().size()));
            seen.push_back(std::filesystem::exists(folders.file("qelDrawer.dat")) ? "saved" : "not saved");
            // Ticking the receipt printer box brings up a message, so its answer is queued before
            // the click. The second click unticks it and shows none, which is why one box is
            // expected in all.
            answerBox();
            clickOn(d, d.receiptPrinterBox);
            seen.push_back(d.codesField.isEnabled() ? "codes on" : "codes off");
            clickOn(d, d.receiptPrinterBox);
            clickOn(d, d.openOnPaidBox);
            saveGalleryPicture(d, "payments-cash-drawer-setup");
            clickOn(d, d.okButton);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 1);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"COM1", "3", "not saved", "codes off"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.substr(0, 30), u"Make sure your receipt printer");
    // The single line comes from the test button, which opens the drawer as the current user and
    // gives no reason.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("opened by User  Ann   (User#  emp-7)"), std::string::npos);
    EXPECT_EQ(logLines()[0].find("REASON"), std::string::npos);
    DrawerSettings saved;
    ASSERT_TRUE(readDrawerSettings(saved));
    EXPECT_EQ(ascii(saved.portName), "COM1");
    EXPECT_EQ(ascii(saved.openCodes), "27,112,48");
    EXPECT_TRUE(saved.openOnPaid);

    run([&] {
        App_CashDrawerSetupDialog dialog;
        answer<App_CashDrawerSetupDialog>([&](App_CashDrawerSetupDialog& d) {
            EXPECT_EQ(ascii(d.codesField.getText()), "27,112,48") << "the saved settings come back";
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 0);
    });
}

TEST_F(CashDrawerTest, AFullyPaidSaleOpensTheDrawerOnlyWhenTheStoreAsksForIt) {
    // Three stages: no record, a record with openOnPaid left off, and one with it on. Only the
    // last may send bytes.
    App_SalePayments screens;
    run([&] { screens.salePaidInFull(&host); });
    std::ifstream logFile(stringToUtf8(getApplication().getLogFilePath()));
    const std::string logged((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(logged.find("qelDrawer.dat"), std::string::npos) << "no drawer set up is no error\n" << logged;
    DrawerSettings s = onPort("COM1", "27,112");
    ASSERT_TRUE(writeDrawerSettings(s));
    run([&] { screens.salePaidInFull(&host); });
    EXPECT_TRUE(pty.received().empty());
    s.openOnPaid = true;
    ASSERT_TRUE(writeDrawerSettings(s));
    run([&] { screens.salePaidInFull(&host); });
    // Exactly one kick: had either earlier stage sent a late byte, it would still be waiting and
    // show up here.
    EXPECT_EQ(pty.received(), (std::vector<int>{0x1B, 0x70}));
}

}  // namespace
