// The customer screens driven through their windows, with the program's own
// screens installed and real SMTP servers on 127.0.0.1: a customer made
// from the selection's New Customer button, edited, noted, mailed with an
// attachment and texted through its carrier; the marketing campaign; a
// return recorded by a sale and listed; the sales cost base; and the e-mail
// settings that never show the stored password.

#include <filesystem>
#include <functional>

#include "app/ProgramScreens.h"
#include "app/customers/App_CustomerProfilePanel.h"
#include "app/customers/App_MarketingDialog.h"
#include "app/customers/App_ReturnsHistoryDialog.h"
#include "app/customers/App_SMSCarrierSetupDialog.h"
#include "app/customers/App_SalesCostDialog.h"
#include "ui/widgets/qelGetDateRangeDialog.h"
#include "app/customers/CustomerDialog.h"
#include "app/customers/CustomerNotesDialog.h"
#include "app/customers/EmailSettings.h"
#include "app/customers/EmailSettingsDialog.h"
#include "app/customers/SendEmailDialog.h"
#include "app/shell/RecordSelector.h"
#include "records/CustomerNote.h"
#include "records/OrderHeader.h"
#include "records/Product.h"
#include "records/ReturnRecord.h"
#include "records/SMSCarrier.h"
#include "tests/app/customers/SmtpTestServer.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "ui/core/qelProgramImages.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/widgets/qelFileDialog.h"
#include "ui/widgets/qelGeneralInputDialog.h"
#include "ui/widgets/qelGetNoteDialog.h"
#include "ui/widgets/qelGetStringDialog.h"

using namespace dialogTests;
using dashtest::u16;

namespace {

// Runs each test against a working mail setup: the fixture stores e-mail settings that point at
// the local SMTP server, saves one text carrier and installs the program's screens, and the tests
// then drive real dialogs inside run(). A dialog's answer is queued before the click that opens
// it, because the click returns after the dialog has closed. The message boxes met on the way
// collect in boxes, which a test checks by count and order once run() is over. Stored records are
// then loaded afresh, so the checks see what was saved and not what a form still holds.
class CustomerScreensTest : public dashtest::ScreenHost {
protected:
    void SetUp() override {
        ScreenHost::SetUp();
        // The server comes from a shared accessor and keeps the messages it has received, so tests
        // note the message count first and look at what was added after it.
        smtptest::Servers& s = smtptest::Servers::get();
        ASSERT_TRUE(s.secure && s.secure->running()) << "no SMTP server";
        // The secure server's certificate is named as the certificate authority in the ini file,
        // which has to be in place before the first mail is sent.
        shelltest::writeFile(folders.file("QoRental.ini"),
                             "[Email]\r\nCertificateAuthorityFile=" + s.certificate + "\r\n");
        installProgramImages(getApplication().getImagesFolder());
        // The shell is handed the address of a member of this fixture, so the pointer is good only
        // while the test object lives; TearDown takes it back.
        installShellScreens(&screens);
        EmailSettingsRecord settings;
        settings.fromAddress = u"shop@example.test";
        settings.smtpHost = u"localhost";
        settings.smtpPort = qelString::fromUtf8(s.secure->port);
        settings.accountAddress = qelString::fromUtf8(smtptest::login);
        settings.password = qelString::fromUtf8(smtptest::password);
        qelString message;
        ASSERT_TRUE(saveEmailSettings(settings, message)) << shelltest::ascii(message);
        SMSCarrier carrier;
        carrier.CarrierName = u"Northwind Mobile";
        carrier.Prefix = u"1";
        carrier.EmailDomain = u"sms.example.test";
        ASSERT_TRUE(carrier.save(message)) << shelltest::ascii(message);
        carrierId = carrier.getUid();
    }
    void TearDown() override {
        // The screens are taken out before the base class tears down and before the member they
        // point to is destroyed.
        installShellScreens(nullptr);
        ScreenHost::TearDown();
    }
    smtptest::SmtpServer& server() { return *smtptest::Servers::get().secure; }
    // Saves a customer who takes part in marketing and returns its key. The save is checked with
    // EXPECT because an ASSERT cannot be used in a function that returns a value. An empty method
    // is left as it is, and the campaign treats such a customer as reachable by e-mail.
    qelString customer(const char16_t* first, const char16_t* last, const char16_t* email,
                       const char16_t* method = u"") {
        Customer c;
        c.FirstName = first;
        c.LastName = last;
        c.AddressLine1 = u"1 Main Street";
        c.Email = email;
        c.MarketingMethod = method;
        c.IncludeInMarketing = 1;
        qelString message;
        EXPECT_TRUE(c.save(message)) << shelltest::ascii(message);
        return c.getUid();
    }
    // A saved order of the customer with lines of one new product.
    struct Line {
        // The quantity is positive for a return too; the type alone tells the two apart. A line of
        // {2, 19.5, RETURN} gives a return record with quantity 2.
        double quantity, price;
        const char16_t* type;
    };
    // The caller passes in the order and keeps it, so after the save it can read the keys of the
    // lines, save the order a second time or set its status. Each call makes a product of its own,
    // and all lines of the call refer to it.
    void saveOrder(OrderHeader& order, const qelString& customerId, const char16_t* sku, const char16_t* name,
                   std::initializer_list<Line> lines) {
        Product p;
        p.Sku = sku;
        p.Name = name;
        p.CategoryID = u"c1";
        qelString message;
        ASSERT_TRUE(p.save(message)) << shelltest::ascii(message);
        order.CustomerID = customerId;
        for (const Line& l : lines)
            order.addLine(p.getUid(), p.Sku, qelString(), qelString(), p.Name, l.quantity, l.price, qelString(), 0, 0,
                          0, 0, false, qelString(), false, false, qelString(), l.type, qelString());
        ASSERT_TRUE(order.save(std::vector<PaymentEntry>{}, false, message)) << shelltest::ascii(message);
    }
    // Picks the customer whose name starts with text in the customer selection.
    void pickCustomer(const std::u16string& text) {
        // This only queues the answer; the caller's next click opens the selection. The text is
        // captured by value because the lambda runs after this helper has returned, when a
        // temporary string passed by the caller is already gone.
        answer<qelIncrementalSearchDialog>([text](qelIncrementalSearchDialog& s) {
            clickOn(s, s.searchText);
            typeIn(s, text);
            // Row 0 is the wanted customer because the typed text has narrowed the list; the text
            // must therefore fit one customer, or the wanted one must come first.
            s.grid.setSelectedRow(0);
            clickOn(s, s.selectButton);
        });
    }
    // Sends the campaign's e-mail with that text; its summary box is answered.
    void mailCampaign(App_MarketingDialog& d, const char16_t* text) {
        // Both the note dialog and the summary box are queued before the click, since sending runs
        // through both of them before the click returns.
        answer<qelGetNoteDialog>([text](qelGetNoteDialog& n) {
            n.textArea.setText(text);
            clickOn(n, n.okButton);
        });
        answerBox();
        clickOn(d, d.sendEmailButton);
    }
    // Cuts off what stands before the first recipient and keeps everything from there on, so
    // comparing with a single recipient line also proves that nobody else was addressed. The
    // envelope must hold at least one recipient.
    static std::string rcpts(const smtptest::Received& m) { return m.envelope.substr(m.envelope.find("rcpt: ")); }
    static void screenshot(qelDialog& d, const char* name) {
        // The dialog is painted again first, so that the picture shows the state reached by the
        // latest input.
        d.repaint();
        saveScreenshotOf(d, name);
    }

    ProgramScreens screens;
    // Key of the carrier saved in SetUp, for tests that give a customer a text number.
    qelString carrierId;
};

// One customer passes through all the steps, and each step relies on the one before: the panel
// must hold the new customer before it can be edited and noted, and the mail dialog finds her by
// the name typed here.
TEST_F(CustomerScreensTest, ACustomerIsMadeEditedNotedMailedWithAnAttachmentAndTexted) {
    App_CustomerProfilePanel panel;
    fill(panel);
    const size_t before = server().messages().size();
    shelltest::writeFile(folders.file("menu.txt"), "Soup of the day\n");
    const qelString carrier = carrierId;
    run([&] {
        // The selection's New Customer button opens the editor in picking mode.
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) {
            // A failed ASSERT inside an answer leaves the lambda, not the whole test.
            ASSERT_FALSE(s.extraButtons.empty());
            clickOn(s, s.extraButtons[0]->button);
        });
        // Queued together with the selection's answer, because the editor opens from within the
        // selection and both close before the click on the panel's button returns.
        answer<CustomerDialog>([carrier](CustomerDialog& d) {
            // The button's text shows that the editor was opened for picking: saving also hands
            // the new customer back to the panel.
            EXPECT_EQ(u16(d.okButton.getText()), u"Save/Select");
            EXPECT_TRUE(d.marketingBox.isChecked()) << "a new customer takes part in marketing";
            retype(d, d.firstNameField, u"Rosa");
            retype(d, d.lastNameField, u"Vidal");
            retype(d, d.address1Field, u"4 Pier Road");
            retype(d, d.emailField, u"rosa@example.test");
            retype(d, d.smsField, u"5550142000");
            // The carrier is chosen by its record key, so the check does not depend on its place
            // in the list.
            d.carrierList.selectByKey(carrier);
            clickOn(d, d.okButton);
        });
        clickOn(host, panel.selectCustomerButton);
        EXPECT_EQ(u16(panel.nameField.getText()), u"Rosa Vidal");
        EXPECT_EQ(u16(panel.emailField.getText()), u"rosa@example.test");

        // The panel's own fields are typed into between its edit and save buttons; no dialog opens
        // for this, so no answer is queued.
        clickOn(host, panel.editCustomerButton);
        retype(host, panel.telephoneField, u"555-0199");
        clickOn(host, panel.saveCustomerButton);

        // Answers nest: the note dialog is queued from within the notes dialog's answer, just
        // before the click on Add that opens it.
        answer<CustomerNotesDialog>([this](CustomerNotesDialog& d) {
            EXPECT_EQ(u16(d.grid.getTitle()), u"Rosa Vidal Notes");
            answer<qelGetNoteDialog>([](qelGetNoteDialog& n) {
                n.textArea.setText(u"Allergic to nuts");
                clickOn(n, n.okButton);
            });
            clickOn(d, d.addButton);
            EXPECT_EQ(d.grid.getRowCount(), 1);
            clickOn(d, d.cancelButton);
        });
        clickOn(host, panel.customerNotesButton);

        SendEmailDialog mail;
        answer<SendEmailDialog>([this](SendEmailDialog& d) {
            pickCustomer(u"Rosa");
            clickOn(d, d.customerButton);
            EXPECT_EQ(u16(d.addressField.getText()), u"rosa@example.test");
            // The file is double clicked in the open dialog.
            qelFileBrowser::setLastBrowsedFolder(qelString::fromUtf8(folders.folder.path));
            // The browser starts in the test's folder, set just above, so the entries searched
            // here are the files that the test wrote. The name is looked up instead of a fixed row
            // being taken, as other files lie there too.
            answer<qelFileDialog>([](qelFileDialog& f) {
                for (int i = 0; i < f.fileBrowser.getEntryCount(); ++i) {
                    if (!(f.fileBrowser.entryAt(i).name == u"menu.txt")) continue;
                    const qelRect r = f.fileBrowser.entryAt(i).rect;
                    // A double click reaches a window as press, release, double-click message and
                    // release. The plain click gives the first pair and the two messages below the
                    // second. The point is 8 pixels in from the left edge and halfway down the
                    // entry.
                    clickIn(f, r.x + 8, r.y + r.height / 2);
                    sendTo(f, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, r.x + 8, r.y + r.height / 2));
                    sendTo(f, Win32Message::mouse(win32::WM_LBUTTONUP, r.x + 8, r.y + r.height / 2));
                    return;
                }
                ADD_FAILURE() << "menu.txt is not listed";
                // Without the file there is nothing to double click, so the dialog is cancelled to
                // let the run go on to its checks after the failure is noted.
                clickOn(f, f.cancelButton);
            });
            clickOn(d, d.attachButton);
            // The last folder is static and would outlive this test, so it is cleared again once
            // the file is chosen.
            qelFileBrowser::setLastBrowsedFolder(qelString());
            EXPECT_EQ(d.attachmentField.getText().toUtf8(), folders.file("menu.txt"));
            retype(d, d.subjectField, u"Today's menu");
            d.messageArea.setText(u"See the menu attached.");
            // The confirmation box is queued first, since it comes up while the click on Send is
            // still being handled.
            answerBox();
            clickOn(d, d.sendButton);
        });
        mail.showModal(&host);
        EXPECT_EQ(mail.getResult(), 1);
    });
    // A single box for the whole run also shows that saving in the picking editor, in the panel
    // and in the notes brought up none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Email sent to rosa@example.test");

    Customer stored;
    ASSERT_TRUE(stored.loadByUid(panel.getCustomerKey()));
    EXPECT_EQ(u16(stored.Name), u"Rosa Vidal");
    // The panel stores the number as it was typed, with its dash.
    EXPECT_EQ(u16(stored.Telephone), u"555-0199");
    EXPECT_EQ(u16(stored.SMSNumber), u"5550142000");
    EXPECT_EQ(u16(stored.MobilePhone), u"5550142000") << "an SMS number alone is the mobile number too";
    EXPECT_EQ(u16(stored.DateOfBirth), u"") << "an empty date of birth stays empty";
    EXPECT_EQ(u16(stored.AnniversaryDate), u"");
    std::vector<CustomerNote> notes;
    ASSERT_TRUE(CustomerNote::loadList(notes, {{u"CustomerID", u"=", stored.getUid()}}));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(u16(notes[0].Note), u"Allergic to nuts");
    EXPECT_EQ(u16(notes[0].EmployeeID), u"0");

    qelString error;
    EXPECT_TRUE(screens.sendTextMessage(stored.getUid(), u"Your table is ready", error)) << shelltest::ascii(error);
    const std::vector<smtptest::Received> got = server().messages();
    // One message for the mail and one for the text, in the order they were sent, so the index
    // tells which is which.
    ASSERT_EQ(got.size(), before + 2);
    EXPECT_EQ(rcpts(got[before]), "rcpt: rosa@example.test\n");
    EXPECT_EQ(got[before].header("Subject"), "Today's menu");
    EXPECT_EQ(got[before].attachments.at("menu.txt"), "Soup of the day\n");
    // The carrier's prefix 1 stands before the stored number, and the carrier's domain follows the
    // at sign.
    EXPECT_EQ(rcpts(got[before + 1]), "rcpt: 15550142000@sms.example.test\n");
    EXPECT_EQ(got[before + 1].body, "Your table is ready");
}

// Either flag alone is enough for the short form; with both at 0 the full editor opens.
TEST_F(CustomerScreensTest, NewCustomerOpensTheEditorUnlessAQuickFlagAsksForTheShortForm) {
    const struct {
        int quickA, quickB;
        bool editor;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}};
    for (const auto& c : cases) {
        // The trace number names the failing case: 0 for no flag, 10 for the first flag and 1 for
        // the second.
        SCOPED_TRACE(c.quickA * 10 + c.quickB);
        RecordSelector selector;
        bool editorOpened = false, shortFormOpened = false;
        run([&] {
            answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) {
                clickOn(s, s.extraButtons[0]->button);
            });
            // The answer takes whichever dialog follows the selection and notes its kind, so a
            // wrong form shows up as a failed check and not as an answer nobody asked for. The
            // selection is excluded because it is a dialog itself and would match too.
            answerWhen<qelDialog>([](qelDialog& d) { return dynamic_cast<qelIncrementalSearchDialog*>(&d) == nullptr; },
                                  [&](qelDialog& d) {
                                      editorOpened = dynamic_cast<CustomerDialog*>(&d) != nullptr;
                                      shortFormOpened = dynamic_cast<qelGeneralInputDialog*>(&d) != nullptr;
                                      d.cancelPressed();
                                  });
            qelString id, name;
            // Cancelling the new customer's form ends the whole selection with 0.
            EXPECT_EQ(selector.selectCustomer(&host, id, name, 1, 0, c.quickA, c.quickB), 0);
        });
        EXPECT_EQ(editorOpened, c.editor);
        EXPECT_EQ(shortFormOpened, !c.editor);
    }
}

TEST_F(CustomerScreensTest, ACarrierIsAddedOnlyWithAHostNameAsItsDomainAndDeletedSoftly) {
    App_SMSCarrierSetupDialog carriers;
    run([&] {
        answer<App_SMSCarrierSetupDialog>([this](App_SMSCarrierSetupDialog& d) {
            EXPECT_EQ(d.grid.getRowCount(), 1);
            // The first entry has a character that no host name may hold, the second has no name,
            // and the third is accepted. Only the name and the domain are typed; the field between
            // them keeps its value.
            const struct {
                const char16_t *name, *domain;
            } typed[] = {{u"Fastel", u"txt.fastel.test>x"}, {u"", u"txt.fastel.test"}, {u"Fastel", u"txt.fastel.test"}};
            for (const auto& t : typed) {
                answer<qelMultipleInputDialog>([t](qelMultipleInputDialog& v) {
                    retype(v, v.getField(0).field, t.name);
                    retype(v, v.getField(2).field, t.domain);
                    clickOn(v, v.okButton);
                });
                // A box is queued just for the two refused entries, as the accepted one brings up
                // none.
                if (!(qelString(t.name) == u"Fastel" && qelString(t.domain) == u"txt.fastel.test")) answerBox();
                clickOn(d, d.addButton);
            }
            // Two rows are the carrier from SetUp and the one accepted entry; the refused ones
            // left nothing behind.
            ASSERT_EQ(d.grid.getRowCount(), 2);
            d.grid.setSelectedRow(1);
            // Answer 0 confirms the deletion, as the row count below shows.
            answerBox(0);
            clickOn(d, d.deleteButton);
            EXPECT_EQ(d.grid.getRowCount(), 1);
            clickOn(d, d.cancelButton);
        });
        carriers.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"The e-mail domain is not a valid host name");
    EXPECT_EQ(boxes[1].text, u"Invalid carrier name");
    EXPECT_EQ(boxes[2].title, u"Confirm Deletion");
    std::vector<SMSCarrier> active;
    // Read without a filter, the list no longer holds the deleted carrier, while the one from
    // SetUp is untouched.
    ASSERT_TRUE(SMSCarrier::loadList(active));
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(u16(active[0].CarrierName), u"Northwind Mobile");
}

TEST_F(CustomerScreensTest, TheCampaignHonoursEachMethodAndEndsWithOneSummary) {
    customer(u"Ann", u"Lee", u"ann@example.test");
    customer(u"Bo", u"Park", u"bo@example.test", u"EMAIL");
    customer(u"Cy", u"Moss", u"cy@example.test", u"MAIL");
    // This customer is saved first and taken out of marketing by a second save, so the campaign
    // meets a stored customer who has opted out.
    Customer out;
    out.FirstName = u"Di";
    out.LastName = u"Nye";
    out.Email = u"di@example.test";
    qelString message;
    ASSERT_TRUE(out.save(message));
    out.IncludeInMarketing = 0;
    ASSERT_TRUE(out.save(message));
    const size_t before = server().messages().size();
    App_MarketingDialog campaign;
    run([&] {
        answer<App_MarketingDialog>([this](App_MarketingDialog& d) {
            EXPECT_EQ(d.grid.getRowCount(), 3) << "who takes no part in marketing is not listed";
            // The unchanged placeholder is refused.
            answer<qelGetNoteDialog>([](qelGetNoteDialog& n) { clickOn(n, n.okButton); });
            answerBox();
            clickOn(d, d.sendEmailButton);
            mailCampaign(d, u"Spring sale this weekend.");
            clickOn(d, d.cancelButton);
        });
        campaign.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Please type the message to send");
    // Ann has no method and Bo has EMAIL, so both are sent to; Cy has MAIL and an address, yet is
    // skipped. The customer outside marketing is not counted at all.
    EXPECT_EQ(boxes[1].text, u"Sent: 2, failed: 0, skipped: 1");
    const std::vector<smtptest::Received> got = server().messages();
    // Two new messages also prove that the refused placeholder was sent to nobody.
    ASSERT_EQ(got.size(), before + 2);
    std::vector<std::string> to = {rcpts(got[before]), rcpts(got[before + 1])};
    // Sorted because the order of sending is not part of what is checked.
    std::sort(to.begin(), to.end());
    EXPECT_EQ(to, (std::vector<std::string>{"rcpt: ann@example.test\n", "rcpt: bo@example.test\n"}));
    EXPECT_EQ(got[before].body, "Spring sale this weekend.");
}

TEST_F(CustomerScreensTest, TheCampaignReachesEveryCustomerAfterTheListIsShownFromItsEnd) {
    // More customers than a page: Ctrl+End reads the last page on its own.
    // The first and the last take e-mail and texts, the others post.
    auto reachable = [this](const char16_t* first, const char16_t* email) {
        // The customer is made by the common helper, then loaded back to receive a number and a
        // carrier. Both customers get the same number, so their texts go to the same address.
        Customer c;
        ASSERT_TRUE(c.loadByUid(customer(first, u"Lee", email)));
        c.SMSNumber = u"5550100";
        c.SMSCarrierID = carrierId;
        qelString message;
        ASSERT_TRUE(c.save(message)) << shelltest::ascii(message);
    };
    reachable(u"Ann", u"ann@example.test");
    // Names M100 to M152 lie between Ann and Zed, which leaves the two reachable customers at
    // opposite ends of the name order. Adding 100 keeps three digits in each name, so they sort as
    // text in the order they are made.
    for (int i = 0; i < 53; ++i) {
        const qelString name = qelString::fromUtf8("M" + std::to_string(100 + i));
        customer(name.cStr(), u"Post", u"", u"MAIL");
    }
    reachable(u"Zed", u"zed@example.test");
    const size_t before = server().messages().size();
    std::vector<bool> fromEnd;
    App_MarketingDialog campaign;
    run([&] {
        answer<App_MarketingDialog>([&](App_MarketingDialog& d) {
            auto end = [&] {
                // The key is sent to the dialog, so the grid needs the focus to be the one that
                // handles it.
                d.grid.requestFocus();
                sendTo(d, Win32Message::keyDown(win32::VK_END, 1, 0));
                fromEnd.push_back(d.grid.showsLastRows() != 0);
            };
            end();
            mailCampaign(d, u"Autumn sale.");
            clickOn(d, d.filterButton);
            // The end is shown again after the filter button, so that the text messages are also
            // sent with the last page on view.
            end();
            answer<qelGetStringDialog>([](qelGetStringDialog& s) {
                retype(s, s.field, u"Sale today");
                clickOn(s, s.okButton);
            });
            answerBox();
            clickOn(d, d.sendSmsButton);
            clickOn(d, d.cancelButton);
        });
        campaign.showModal(&host);
    });
    EXPECT_EQ(fromEnd, (std::vector<bool>{true, true})) << "Ctrl+End read the last rows without a count";
    ASSERT_EQ(boxes.size(), 2u);
    // 2 sent and 53 skipped make up all 55 customers, each counted once. Had the campaign gone by
    // the page on view alone, Ann at the other end would be missing from the count.
    EXPECT_EQ(boxes[0].text, u"Sent: 2, failed: 0, skipped: 53");
    EXPECT_EQ(boxes[1].text, u"Sent: 2, failed: 0, skipped: 53");
    const std::vector<smtptest::Received> got = server().messages();
    ASSERT_EQ(got.size(), before + 4);
    std::vector<std::string> to;
    for (size_t i = before; i < got.size(); ++i) to.push_back(rcpts(got[i]));
    std::sort(to.begin(), to.end());
    // Two mails and two texts, sorted as text: the digits of the carrier addresses come before the
    // letters. The shared number gives the same line twice, which still stands for two customers.
    EXPECT_EQ(to, (std::vector<std::string>{"rcpt: 15550100@sms.example.test\n", "rcpt: 15550100@sms.example.test\n",
                                            "rcpt: ann@example.test\n", "rcpt: zed@example.test\n"}));
}

TEST_F(CustomerScreensTest, AReturnOfASaleIsListedAndOnlyARefundClerkDeletesIt) {
    const qelString ann = customer(u"Ann", u"Lee", u"ann@example.test");
    OrderHeader order;
    // One line is a return and one a sale, so a single return record is expected, with the
    // quantity 2 of the first line.
    saveOrder(order, ann, u"LAMP-1", u"Desk Lamp", {{2, 19.5, u"RETURN"}, {1, 19.5, u"SALE"}});
    qelString message;
    // Saving the order again keeps one row per return line.
    ASSERT_TRUE(order.save(std::vector<PaymentEntry>{}, false, message)) << shelltest::ascii(message);
    std::vector<ReturnRecord> rows;
    ASSERT_TRUE(ReturnRecord::loadList(rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(u16(rows[0].CustomerID), u16(ann));
    EXPECT_NEAR(rows[0].Quantity, 2, 1e-9);

    // The clerk's record has an employee key and no permission set, which is enough to be refused
    // the deletion.
    EmployeePermissions clerk;
    clerk.EmployeeID = u"clerk-1";
    ASSERT_TRUE(clerk.save(message));
    App_ReturnsHistoryDialog history;
    run([&] {
        answer<App_ReturnsHistoryDialog>([this](App_ReturnsHistoryDialog& d) {
            EXPECT_EQ(d.grid.getRowCount(), 0) << "the list fills once a filter is set";
            EXPECT_FALSE(d.clearButton.isEnabled());
            // The selection's answer is queued here and used by the click on the filter button
            // below.
            pickCustomer(u"Ann");
            clickOn(d, d.filterRecordButton);
            ASSERT_EQ(d.grid.getRowCount(), 1);
            EXPECT_TRUE(d.clearButton.isEnabled());
            qelString product, quantity;
            d.grid.getCellValue(0, u"ProductID", product);
            d.grid.getCellValue(0, u"Quantity", quantity);
            EXPECT_NEAR(quantity.toDouble(), 2, 1e-9);
            d.grid.setSelectedRow(0);
            // The login is changed while the dialog is open, so the permission is looked up at the
            // click on Delete and not when the dialog opens. The refusal box comes up in place of
            // the confirmation, and the row stays.
            logIn(u"clerk-1", u"clerk");
            answerBox();
            clickOn(d, d.deleteButton);
            EXPECT_EQ(d.grid.getRowCount(), 1);
            // The same row is still selected, so the second click acts on the record that the
            // clerk was refused.
            logIn(u"0", u"ADMIN");
            answerBox(0);
            clickOn(d, d.deleteButton);
            EXPECT_EQ(d.grid.getRowCount(), 0);
            clickOn(d, d.cancelButton);
        });
        history.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"You do not have the proper permissions to access this feature");
    EXPECT_EQ(boxes[1].title, u"Confirm Deletion");
    ASSERT_TRUE(ReturnRecord::loadList(rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(CustomerScreensTest, TheSalesCostBaseChangesThisLocationsLinesOnlyAndRefusesBadCosts) {
    const qelString ann = customer(u"Ann", u"Lee", u"ann@example.test");
    OrderHeader order;
    saveOrder(order, ann, u"MUG-1", u"Blue Mug", {{1, 8, u"SALE"}, {1, 8, u"SALE"}, {1, 8, u"SALE"}});
    qelString message;
    // One line belongs to another location, one is deleted.
    const qelString other = order.lines[1].qeluid, deleted = order.lines[2].qeluid;
    // The two lines are changed straight in the table, which leaves the first line as the one that
    // the dialog may list and change.
    ASSERT_TRUE(qelRecordStore::execute(u"UPDATE OrderDetail SET locationid = '2' WHERE qeluid = ?",
                                        {qelSqlValue(other)}, message));
    ASSERT_TRUE(qelRecordStore::execute(u"UPDATE OrderDetail SET isActive = 'N' WHERE qeluid = ?",
                                        {qelSqlValue(deleted)}, message));
    // Blanks around a number are accepted, while a minus sign, letters, a second decimal point and
    // an empty text are refused.
    const struct {
        const char16_t* typed;
        bool valid;
    } costs[] = {{u"12.5", true}, {u" 3 ", true}, {u"-3", false}, {u"abc", false}, {u"1.2.3", false}, {u"", false}};
    for (const auto& c : costs) {
        double cost = 0;
        EXPECT_EQ(App_SalesCostDialog::parseCost(c.typed, cost), c.valid) << qelString(c.typed).toUtf8();
    }
    App_SalesCostDialog dialog;
    run([&] {
        answer<App_SalesCostDialog>([this](App_SalesCostDialog& d) {
            // With nothing listed yet, the update stops at this box and asks for no cost, so no
            // input dialog is queued.
            answerBox();
            clickOn(d, d.updateAllButton);
            answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) {
                s.grid.setSelectedRow(0);
                clickOn(s, s.selectButton);
            });
            clickOn(d, d.filterRecordButton);
            EXPECT_EQ(d.grid.getRowCount(), 1) << "the lines of this location that are not deleted";
            answer<qelGetStringDialog>([](qelGetStringDialog& s) {
                retype(s, s.field, u"-4");
                clickOn(s, s.okButton);
            });
            // The refused cost ends this attempt with a box; the next one starts with a new click
            // on the update button.
            answerBox();
            clickOn(d, d.updateAllButton);
            answer<qelGetStringDialog>([](qelGetStringDialog& s) {
                retype(s, s.field, u"4.25");
                clickOn(s, s.okButton);
            });
            // Answer 0 accepts the confirmation, and the new cost is written to the shown line.
            answerBox(0);
            clickOn(d, d.updateAllButton);
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"There are no items shown in the list, please filter by the product and dates to show "
                             u"the items whose cost you wish to update.");
    EXPECT_EQ(boxes[1].title, u"Invalid cost");
    EXPECT_EQ(boxes[2].title, u"Confirm Cost Update");
    ReadOnlyCursor cursor;
    // Read straight from the table with no condition, so the lines of the other location and the
    // deleted one are checked as well.
    ASSERT_TRUE(qelRecordStore::query(cursor, u"SELECT qeluid, ProductCost FROM OrderDetail", {}));
    while (cursor.FetchNext()) {
        const qelString key = cursor.GetFieldValueAt(0);
        const double cost = cursor.GetFieldValueAt(1).toDouble();
        // The two keys set aside above must still have cost 0; the remaining line has the new
        // 4.25.
        EXPECT_NEAR(cost, key == other || key == deleted ? 0 : 4.25, 1e-9) << key.toUtf8();
    }
}

TEST_F(CustomerScreensTest, TheCostOfAllShownItemsChangesOnlyTheLinesWithinTheDates) {
    const qelString ann = customer(u"Ann", u"Lee", u"ann@example.test");
    OrderHeader order;
    saveOrder(order, ann, u"MUG-1", u"Blue Mug", {{1, 8, u"SALE"}, {1, 8, u"SALE"}, {1, 8, u"SALE"}, {1, 8, u"SALE"}});
    // One day before the range, its first day, its last day and one day after it, so both ends are
    // tested from either side. Day i goes to line i of the order.
    const char16_t* days[] = {u"20241231", u"20250101", u"20250115", u"20250116"};
    qelString message;
    for (size_t i = 0; i < 4; ++i)
        ASSERT_TRUE(qelRecordStore::execute(u"UPDATE OrderDetail SET LastUpdateDate = ? WHERE qeluid = ?",
                                            {qelSqlValue(days[i]), qelSqlValue(order.lines[i].qeluid)}, message));
    App_SalesCostDialog dialog;
    run([&] {
        answer<App_SalesCostDialog>([this](App_SalesCostDialog& d) {
            answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) {
                s.grid.setSelectedRow(0);
                clickOn(s, s.selectButton);
            });
            clickOn(d, d.filterRecordButton);
            answer<qelGetDateRangeDialog>([](qelGetDateRangeDialog& r) {
                r.startCalendar.setDateText(u"20250101");
                r.endCalendar.setDateText(u"20250115");
                // The Return key accepts the range, so no button of the dialog is needed.
                keyIn(r, win32::VK_RETURN);
            });
            clickOn(d, d.filterDateButton);
            // The lines of 1 and 15 January remain; those of 31 December and 16 January fall out.
            EXPECT_EQ(d.grid.getRowCount(), 2);
            answer<qelGetStringDialog>([](qelGetStringDialog& s) {
                retype(s, s.field, u"4.25");
                clickOn(s, s.okButton);
            });
            answerBox(0);
            clickOn(d, d.updateAllButton);
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
    });
    std::string costs;
    ReadOnlyCursor cursor;
    // Sorting by the date gives the costs in the order of the days above. This also needs the
    // update to leave that date alone: a fresh date on the two changed lines would move them to
    // the end.
    ASSERT_TRUE(qelRecordStore::query(cursor, u"SELECT ProductCost FROM OrderDetail ORDER BY LastUpdateDate", {}));
    while (cursor.FetchNext()) costs += qelString::fromDouble(cursor.GetFieldValueAt(0).toDouble(), 2).toUtf8() + " ";
    EXPECT_EQ(costs, "0.00 4.25 4.25 0.00 ") << "only the shown lines, the end date included";
}

TEST_F(CustomerScreensTest, TheSettingsDialogNeverShowsTheStoredPasswordAndKeepsIt) {
    EmailSettingsDialog dialog;
    run([&] {
        answer<EmailSettingsDialog>([this](EmailSettingsDialog& d) {
            EXPECT_EQ(u16(d.passwordField.getText()), u"");
            EXPECT_EQ(u16(d.confirmField.getText()), u"");
            EXPECT_EQ(u16(d.hostField.getText()), u"localhost");
            // The confirmation field is left empty, so the two differ and OK is refused with a
            // box; the dialog stays open for the next attempt.
            retype(d, d.passwordField, u"new one");
            answerBox();
            clickOn(d, d.okButton);
            // Emptying the password again makes both fields empty, which counts as no change of
            // password, so the sender's address can be saved without typing it.
            retype(d, d.passwordField, u"");
            retype(d, d.fromField, u"orders@example.test");
            clickOn(d, d.okButton);
        });
        dialog.showModal(&host);
    });
    // One box stands for the first attempt; the second click on OK closed the dialog without any.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Confirmed password and password do not match.");
    EmailSettingsRecord stored;
    ASSERT_TRUE(loadEmailSettings(stored));
    EXPECT_EQ(stored.password.toUtf8(), smtptest::password) << "empty fields keep the stored password";
    EXPECT_EQ(u16(stored.fromAddress), u"orders@example.test");

    // Removing the settings file is enough to go back to the state before any setup, in which
    // sending fails with a message and without a box. The next test's SetUp stores the settings
    // anew.
    std::filesystem::remove(folders.file("emailsetup.dat"));
    qelString error;
    EXPECT_EQ(screens.getEmailState(), ShellScreens::EmailNotSetUp);
    EXPECT_FALSE(screens.sendEmail(u"ann@example.test", u"Hi", u"Hello", error));
    EXPECT_EQ(u16(error), u"E-mail is not set up");
}

TEST_F(CustomerScreensTest, TheCustomerEditorShowsAStoredCustomerWithItsBalance) {
    Customer c;
    c.FirstName = u"Margaret";
    c.LastName = u"Holloway";
    c.Name = u"Holloway Antiques";
    c.AddressLine1 = u"12 Orchard Lane";
    c.AddressLine2 = u"Springfield, IL 62704";
    c.Telephone = u"2175550123";
    c.Email = u"margaret@holloway.test";
    c.DateOfBirth = u"19720314";
    c.PaymentTerm = u"NET-30";
    c.MarketingMethod = u"EMAIL";
    c.SMSNumber = u"2175550188";
    c.SMSCarrierID = carrierId;
    // Of this number just the last four digits are stored; the editor shows them behind twelve
    // asterisks.
    c.CreditCardNumber = u"4111 1111 1111 1234";
    c.CreditCardType = u"VISA";
    c.Note = u"Collects walnut furniture; call before delivery.";
    qelString message;
    ASSERT_TRUE(c.save(message));
    OrderHeader order;
    saveOrder(order, c.getUid(), u"TBL-1", u"Walnut Table", {{1, 120, u"SALE"}});
    // The order of 1 at 120 counts towards the balance as a settled one, which gives the 120.00
    // expected in the editor.
    ASSERT_TRUE(OrderHeader::setStatus(order.getUid(), u"Settled"));
    // A stored balance that differs from the settled activity is shown as
    // the activity gives it, and saving the customer leaves it alone.
    ASSERT_TRUE(Customer::addToBalance(c.getUid(), 5, message));
    // Loaded after the stored balance was moved, so that the comparison at the end covers the
    // editor's save alone.
    Customer before;
    ASSERT_TRUE(before.loadByUid(c.getUid()));
    CustomerDialog editor(1, 0, 0);
    run([&] {
        answer<CustomerDialog>([this](CustomerDialog& d) {
            EXPECT_EQ(u16(d.balanceField.getText()), u"120.00");
            EXPECT_EQ(u16(d.cardNumberField.getText()), u"************1234");
            EXPECT_EQ(u16(d.carrierList.getSelectedText()), u"Northwind Mobile");
            screenshot(d, "customer-editor");
            retype(d, d.websiteField, u"holloway.test");
            answerBox();
            clickOn(d, d.saveButton);
            EXPECT_EQ(u16(d.firstNameField.getText()), u"") << "the form is blank for the next customer";
            // The form was blanked by the save, so cancelling now asks nothing; the one box
            // counted below is the save's own.
            clickOn(d, d.cancelButton);
        });
        editor.editCustomer(&host, c.getUid());
    });
    Customer after;
    ASSERT_TRUE(after.loadByUid(c.getUid()));
    EXPECT_EQ(u16(after.Website), u"holloway.test");
    EXPECT_NEAR(after.Balance, before.Balance, 1e-9) << "the editor never writes the balance";
    EXPECT_EQ(u16(after.DateOfBirth), u"19720314");
    EXPECT_EQ(u16(after.CreditCardNumber), u"1234");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Saved Successfully!") << "the save says that it saved";
}

// Each case makes one change or none in a fresh editor and then cancels; the question must come up
// exactly when something was typed.
TEST_F(CustomerScreensTest, TheEditorAsksBeforeDroppingWhatWasTypedAndOnlyThen) {
    const qelString stored = customer(u"Ida", u"Berg", u"ida@example.test");
    const struct {
        const char* what;
        bool storedCustomer;
        std::function<void(CustomerDialog&)> change;
        bool asked;
    } cases[] = {
        {"a stored customer looked at", true, [](CustomerDialog&) {}, false},
        {"its website typed", true, [](CustomerDialog& d) { retype(d, d.websiteField, u"berg.test"); }, true},
        {"its note typed", true, [](CustomerDialog& d) { retype(d, d.noteArea, u"Prefers mornings"); }, true},
        {"an empty form", false, [](CustomerDialog&) {}, false},
        {"an e-mail typed into the empty form", false,
         [](CustomerDialog& d) { retype(d, d.emailField, u"walk@example.test"); }, true},
    };
    for (const auto& c : cases) {
        // The boxes add up over the runs of one test, so they are cleared to let each case be
        // counted by itself.
        boxes.clear();
        bool closed = false;
        CustomerDialog editor(1, 0, 0);
        run([&] {
            answer<CustomerDialog>([&](CustomerDialog& d) {
                c.change(d);
                // The answer is optional here, because in two of the cases no box may come up;
                // whether one did is decided by the count below.
                answerBoxIfAsked();
                clickOn(d, d.cancelButton);
                // Looked at inside the answer, right after Cancel: the dialog counts as closed
                // when its window is gone or no longer valid.
                closed = !d.getPeer() || !d.getPeer()->isWindow();
            });
            editor.editCustomer(&host, c.storedCustomer ? stored : qelString());
        });
        EXPECT_TRUE(closed) << c.what;
        ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_EQ(boxes[0].title, u"Discard Changes?") << c.what;
        }
    }
}

}  // namespace
