// The database export dialog: opened by Ctrl+Shift+F12 for an administrator
// only, the values it proposes per server type, the checks of OK in order,
// and how it is closed (Escape or Close).

#include "DialogTestSupport.h"
#include "foundation/qelServices.h"
#include "ui/widgets/qelDatabaseExportDialog.h"

using namespace dialogTests;

namespace {

// Runs the export dialog as an administrator would, from the hot key to the closed window. Each
// test sets the administrator hook, queues an answer and only then presses the hot key, because
// the press stays in the dialog's modal loop until the answer has closed it. Expectations on open
// controls therefore stand inside the queued lambda, and those on collected values follow run. The
// hook sits in a shared services object, which is reset after each test.
class DatabaseExportDialogTest : public DialogHostTest {
protected:
    void TearDown() override {
        // A default object takes the place of the hook, so that one test's administrator does not
        // carry over into the next.
        rightsServices() = qelRightsServices();
        DialogHostTest::TearDown();
    }
    // The two flags are the held Ctrl and Shift; keyIn sends the same key without them.
    void pressHotKey() { deliver(Win32Message::keyDown(win32::VK_F12, 1, 1)); }
    // Types the first letter of a server type into the focused list.
    static void chooseType(qelDatabaseExportDialog& d, char16_t letter) {
        // Typed characters go to the window, which hands them to the focused component, so the
        // list must have the focus first.
        d.connectionTypeList.requestFocus();
        typeIn(d, std::u16string(1, letter));
    }
};

TEST_F(DatabaseExportDialogTest, TheHotKeyOpensTheDialogOnlyForAnAdministrator) {
    int opened = 0;
    run([&] {
        // No answer is queued for this press or the next one, so nothing would close a dialog that
        // they opened.
        pressHotKey();  // no rights hook: nothing opens
        rightsServices().isAdministrator = [] { return false; };
        pressHotKey();
        rightsServices().isAdministrator = [] { return true; };
        answer<qelDatabaseExportDialog>([&](qelDatabaseExportDialog& d) {
            ++opened;
            EXPECT_EQ(str(d.getTitle()), u"Export to SQL Database");
            keyIn(d, win32::VK_F12);  // F12 alone is an ordinary key
            // The hot key now reaches the dialog itself; the newest window must still be this one.
            sendTo(d, Win32Message::keyDown(win32::VK_F12, 1, 1));  // no second dialog
            EXPECT_EQ(newestWindow(), &d);
            clickOn(d, d.cancelButton);
        });
        pressHotKey();
    });
    EXPECT_EQ(opened, 1);
}

TEST_F(DatabaseExportDialogTest, TypesAreSortedAndProposeTheirSystemDatabase) {
    rightsServices().isAdministrator = [] { return true; };
    std::vector<std::u16string> types, systems;
    run([&] {
        answer<qelDatabaseExportDialog>([&](qelDatabaseExportDialog& d) {
            // Each row is kept as text=key, such as DB2=3, so one comparison covers both the sort
            // order by name and the key that belongs to each name.
            for (int i = 0; i < d.connectionTypeList.getItemCount(); ++i) {
                qelString text, key;
                d.connectionTypeList.getItem(i, text, key);
                types.push_back(str(text) + u"=" + str(key));
            }
            // Typed values stand in both name fields first, so a proposal is seen to replace
            // "mine" while "shop" has to survive all four choices.
            retype(d, d.systemDatabaseField, u"mine");
            retype(d, d.applicationDatabaseField, u"shop");
            // The four types start with different letters, so one letter is enough to pick each.
            // The names are collected in this order: S gives tempdb, D gives SAMPLE and P gives
            // admin.
            for (char16_t letter : {u'S', u'O', u'D', u'P'}) {
                chooseType(d, letter);
                systems.push_back(str(d.systemDatabaseField.getText()));
            }
            // This is read after the last choice, P, and the field still holds the SQL Server
            // sample.
            EXPECT_EQ(str(d.connectionStringField.getText()), str(qelDatabaseExportDialog::sqlServerSample()));
            EXPECT_EQ(str(d.applicationDatabaseField.getText()), u"shop") << "only the proposals change";
            EXPECT_TRUE(d.passwordField.isPasswordMode());
            clickOn(d, d.cancelButton);
        });
        pressHotKey();
    });
    EXPECT_EQ(types, (std::vector<std::u16string>{u"DB2=3", u"ORACLE=2", u"POSTGRESQL=1", u"SQLSERVER=0"}));
    EXPECT_EQ(systems, (std::vector<std::u16string>{u"tempdb", u"", u"SAMPLE", u"admin"}));
    const std::u16string sample = str(qelDatabaseExportDialog::sqlServerSample());
    EXPECT_EQ(sample.find(u"=sa;"), std::u16string::npos) << "no administrator login is suggested";
    EXPECT_EQ(sample.find(u"Password"), std::u16string::npos);
}

TEST_F(DatabaseExportDialogTest, OkReportsTheFirstMissingValueThenEscapeClosesIt) {
    rightsServices().isAdministrator = [] { return true; };
    int checked = 0, openAfterEnter = 0, closedByEscape = 0;
    run([&] {
        answer<qelDatabaseExportDialog>([&](qelDatabaseExportDialog& d) {
            // Each round clicks OK, has one box answered and then fills in only the value that box
            // reported, so the next round gets one check further. Choosing O fills neither the
            // connection string nor the system name, since the second and third boxes still ask
            // for them. The fourth round reports the application name, which is filled after the
            // loop.
            for (int i = 0; i < 4; ++i) {
                answerBox();
                clickOn(d, d.okButton);
                if (i == 0) chooseType(d, u'O');
                if (i == 1) retype(d, d.connectionStringField, u"Data Source=db1");
                if (i == 2) retype(d, d.systemDatabaseField, u"sys");
            }
            retype(d, d.applicationDatabaseField, u"store");
            // With all four values present, OK shows a fifth box, titled like the dialog, and the
            // dialog then counts as checked.
            answerBox();
            clickOn(d, d.okButton);
            checked = d.isChecked();
            EXPECT_EQ(d.okButton.isEnabled(), 0);
            EXPECT_EQ(str(d.cancelButton.getText()), u"Close");
            keyIn(d, win32::VK_RETURN);
            openAfterEnter = d.getPeer()->isWindow();
            keyIn(d, win32::VK_ESCAPE);
            closedByEscape = d.getPeer()->isWindow() ? 0 : 1;
            // Should Escape leave the window open, the button still ends the modal loop, and the
            // test fails on closedByEscape instead of hanging.
            if (!closedByEscape) clickOn(d, d.cancelButton);
        });
        pressHotKey();
    });
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(openAfterEnter, 1) << "Enter checks again and keeps it open";
    EXPECT_EQ(closedByEscape, 1);
    std::vector<std::u16string> titles;
    for (const SeenBox& b : boxes) titles.push_back(b.title);
    // The order is that of the checks, and the exact list also shows that the later Enter opened
    // no further box.
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"No server type selected", u"No connection string entered",
                                                   u"System Database Name missing", u"System Application Name missing",
                                                   u"Export to SQL Database"}));
    EXPECT_EQ(boxes[0].text, u"Please select a connection type");
}

}  // namespace
