// The main frame as a user meets it: the Login card, the administrator's
// first login that must set a password, the Main card, logout, failed logins
// with their wait and log line, an employee's login and the rights that keep
// the Admin card closed to them.

#include <filesystem>
#include <thread>

#include "app/shell/App_ChangePassword.h"
#include "app/shell/App_ExportDatabaseDialog.h"
#include "app/shell/App_Startup.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/DatabaseVersion.h"
#include "app/shell/LoginCheck.h"
#include "app/shell/SchemaBuild.h"
#include "app/shell/TarvikPOSMainFrame.h"
#include "foundation/qelServices.h"
#include "app/shell/App_Dashboard_Pos.h"
#include "records/AdminLogin.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/qelRecordStore.h"
#include "records/qelSecuritySettings.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelProgramImages.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"
#include "tests/ui/widgets/PopupMenuAnswer.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelGetStringDialog.h"

using namespace dialogTests;

namespace {

// Drives a real frame with typed keys and clicks, once per database backend. A click that opens a
// dialog or message box returns only after it has closed, so its answer is queued before the
// click. The boxes shown are collected in order in boxes and are mostly checked after the frame
// has ended.
class MainFrameTest : public DialogHostTest, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        // The hash cost, the throttle and the rights services are shared by the whole process, so
        // TearDown has to put each of them back for the tests that follow.
        qelSecuritySettings::setHashCost(1, 64 * 1024);
        // The throttle takes its time from the member now, so a wait ends only when a test moves
        // now forward. The lambda holds this fixture's address, which is why TearDown replaces the
        // throttle while the fixture still exists.
        loginThrottle() = LoginThrottle([this] { return now; });
        installRightsServices();
        // The program's own edition and pictures, as it starts.
        configureEdition();
        installProgramImages(getApplication().getImagesFolder());
        std::string skip;
        // An empty database is opened when withSchema is false, otherwise one with its tables
        // built. A reason in skip means that the test is skipped; a failure without a reason is a
        // real failure.
        if (!(withSchema ? database.openBuilt(skip) : database.open(skip))) {
            if (!skip.empty()) GTEST_SKIP() << skip;
            FAIL() << database.lastError();
        }
        // Records such as Employee and Customer save and load without being handed a database, so
        // this has to come before the first of them is used.
        qelRecordStore::useDatabase(&database.db());
        // An empty database has no version table to write to, and the first-start tests need it to
        // stay that way.
        if (!withSchema) return;
        // With the row equal to the program's version, the check at the frame's opening neither
        // warns nor rebuilds.
        ASSERT_TRUE(writeDatabaseVersion(database.db(), kProgramVersion));
    }
    void TearDown() override {
        // The record store holds only a pointer to the fixture's database. It is cleared here
        // because the members are destroyed after TearDown.
        qelRecordStore::useDatabase(nullptr);
        // The user and the rights remembered for that user are dropped together, so the next test
        // starts with nobody logged in.
        getApplication().setCurrentUser(qelString(), qelString(), qelString());
        CurrentUserRights::forget();
        loginThrottle() = LoginThrottle();
        rightsServices() = qelRightsServices();
        qelSecuritySettings::reset();
        DialogHostTest::TearDown();
    }
    // Runs the frame; the script acts inside its loop, then the frame closes.
    void runFrame(std::function<void(TarvikPOSMainFrame&)> script) {
        // The script is posted before run starts and is carried out by the frame's own loop, so
        // the frame is up when it acts. A failed ASSERT in a script leaves only the script;
        // exitApplication still follows and run returns. Each call makes a new frame, while the
        // database and the throttle carry over.
        TarvikPOSMainFrame frame;
        Win32Dispatcher::get().postCall([&] {
            script(frame);
            frame.exitApplication();
        });
        frame.run();
    }
    // Returns when the login is decided, including any dialog or box it opened, so the caller can
    // check isLoggedIn on the next line.
    void typeLogin(TarvikPOSMainFrame& f, const std::u16string& user, const std::u16string& password) {
        App_LoginPanel& p = f.getLoginPanel();
        retype(f, p.userNameField, user);
        retype(f, p.passwordField, password);
        clickOn(f, p.loginButton);
    }
    void clickCommand(TarvikPOSMainFrame& f, qelToolBar& bar, int commandId) {
        // Looks the button up by its command and clicks its centre, so the tests do not depend on
        // the order or the size of the buttons. A command without a button fails the test instead
        // of passing unnoticed.
        for (int i = 0; i < bar.getEntryCount(); ++i)
            if (bar.entryAt(i).commandId == commandId) {
                const qelRect r = bar.entryAt(i).buttonRect;
                clickIn(f, r.x + r.width / 2, r.y + r.height / 2);
                return;
            }
        ADD_FAILURE() << "no tool bar button " << commandId;
    }
    // The user name also serves as first name, and the apostrophe in the last name takes a quote
    // character through every save. A failed ASSERT in here ends only this helper, not the test
    // that called it.
    void addEmployee(const char16_t* user, const char16_t* password, bool administrator) {
        Employee e;
        e.FirstName = user;
        e.LastName = u"O'Brien";
        e.UserName = user;
        e.Password = password;
        e.LocationNumber = u"1";
        qelString message;
        ASSERT_TRUE(e.save(message)) << shelltest::ascii(message);
        EmployeePermissions rights;
        // The rights row belongs to the employee through this uid, so the employee is saved first.
        rights.EmployeeID = e.getUid();
        rights.IsAdministrator = administrator ? 1 : 0;
        ASSERT_TRUE(rights.save(message)) << shelltest::ascii(message);
    }
    // The frame's back buffer as <build>/screenshots/<name>.png.
    void saveScreenshot(TarvikPOSMainFrame& f, const char* name) {
        // The picture is taken from the back buffer, so the frame is painted first to show its
        // present state.
        f.repaint();
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(f.getBackBuffer()->savePng(qelString::fromUtf8((folder / (std::string(name) + ".png")).string())));
    }
    std::string log() { return shelltest::readFile(stringToUtf8(getApplication().getLogFilePath())); }

    // The clock of the throttle. It stands still unless a test adds to it, so a login right after
    // a failure is always too early.
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    // Read in SetUp, so a derived fixture has to change it in its constructor; a change in the
    // test body comes too late.
    bool withSchema = true;
    // Declared before the database, so the folders exist before it is made and are removed after
    // it is gone.
    shelltest::AppFolders folders;
    shelltest::AppDatabase database{GetParam()};
};

// Goes through the built-in password twice: the first try is cancelled in the dialog and must
// leave no session, the second sets a password and logs in with it. Afterwards the built-in
// password has to fail and the new one to work.
TEST_P(MainFrameTest, FirstAdministratorLoginSetsAPasswordAndOnlyThatPasswordWorksAfterwards) {
    runFrame([&](TarvikPOSMainFrame& f) {
        EXPECT_EQ(str(f.getShownCardName()), u"Login");
        EXPECT_EQ(str(f.getLoginPanel().userNameField.getText()), u"ADMIN");
        EXPECT_EQ(str(f.getLoginPanel().passwordField.getText()), u"") << "never pre-filled";
        // Both backends would write the same picture file, so only one of them does.
        if (GetParam() == dbtest::Backend::SQLite) saveScreenshot(f, "frame");

        // The built-in password opens the change-password dialog first; Cancel there starts no session.
        answer<App_ChangePassword>([](App_ChangePassword& d) { clickOn(d, d.cancelButton); });
        typeLogin(f, u"admin", u"torve");
        EXPECT_FALSE(f.isLoggedIn());
        EXPECT_EQ(str(getApplication().getUserName()), u"");

        answer<App_ChangePassword>([this](App_ChangePassword& d) {
            EXPECT_EQ(str(d.userField.getText()), u"ADMIN");
            // The field is still a member of the dialog object, so the test looks for it in the
            // content pane to learn whether the user sees it.
            EXPECT_EQ(d.getContentPane()->findComponentById(d.currentField.getId()), nullptr)
                << "the password just typed is not asked again";
            EXPECT_TRUE(d.newField.hasFocus());
            // The default password in any case, and one too short, are refused with the reason.
            for (const char16_t* refused : {u"Torve", u"Sh0rt-1"}) {
                retype(d, d.newField, refused);
                retype(d, d.confirmField, refused);
                // A refusal shows one box and leaves the dialog open, so the next entry can be
                // typed into the same dialog. Sh0rt-1 has seven characters, one below the minimum.
                answerBox();
                clickOn(d, d.okButton);
            }
            // The two entries differ in letter case and in the blanks around them and still count
            // as equal.
            retype(d, d.newField, u"  N3w-Secret ");
            retype(d, d.confirmField, u"n3w-secret");
            answerBox();
            clickOn(d, d.okButton);
        });
        typeLogin(f, u" ADMIN ", u"torve");
        ASSERT_TRUE(f.isLoggedIn());
        EXPECT_EQ(str(f.getShownCardName()), u"Main");
        EXPECT_EQ(str(f.getStatusBar().getText()), u"Logged In as  ADMIN   ");
        if (GetParam() == dbtest::Backend::SQLite) saveScreenshot(f, "frame-main");
        EXPECT_EQ(str(getApplication().getUserId()), u"0");
        // The name is stored as UTF-16 with the low byte first and no end mark: 5 characters make
        // 10 bytes. The length is given because the string would otherwise end at its first zero
        // byte.
        EXPECT_EQ(shelltest::readFile(folders.file("defaultuser.dat")), std::string("A\0D\0M\0I\0N\0", 10));

        clickCommand(f, f.getDashboard().getToolBar(), App_CustomerDashboard::LogoutCommand);
        EXPECT_EQ(str(f.getShownCardName()), u"Login");

        answerBox();
        typeLogin(f, u"ADMIN", u"torve");
        EXPECT_FALSE(f.isLoggedIn()) << "the built-in password is gone once one is set";
        // The failure just before asks for one second; without this step the right password would
        // be turned away as too early.
        now += std::chrono::seconds(1);
        typeLogin(f, u"ADMIN", u"N3W-SECRET");
        EXPECT_TRUE(f.isLoggedIn());
    });
    // The texts below are read by index, so the test stops here if there are fewer than four
    // boxes. Their order is that of the script: two refusals, the confirmation, the failed login.
    ASSERT_GE(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, u"The new password must not be the default password. Please choose a password of your own.");
    EXPECT_EQ(boxes[1].text, u"The new password must have at least 8 characters.");
    EXPECT_EQ(boxes[2].title, u"Password change confirmed");
    EXPECT_EQ(boxes[2].text, u"Your password has been changed. Your session starts now; log in with the new password "
                             u"from now on.");
    EXPECT_EQ(boxes[3].text, u"Invalid User/password");
}

// The first failure asks for 1 second and the second, under another name, for 2, as the overall
// count goes on across names. A try that comes too early is refused even with the right password
// and is not counted as a failure, so it does not lengthen the wait.
TEST_P(MainFrameTest, FailedLoginsAreLoggedWithoutThePasswordAndWaitLongerEachTime) {
    addEmployee(u"clerk", u"Pa55word", false);
    runFrame([&](TarvikPOSMainFrame& f) {
        answerBox();
        typeLogin(f, u"clerk", u"wrong-one");
        answerBox();
        typeLogin(f, u"clerk", u"Pa55word");
        EXPECT_FALSE(f.isLoggedIn()) << "too soon after a failure";
        now += std::chrono::seconds(1);
        answerBox();
        typeLogin(f, u"nobody", u"x");
        now += std::chrono::seconds(1);
        answerBox();
        typeLogin(f, u"clerk", u"Pa55word");
        EXPECT_FALSE(f.isLoggedIn()) << "the second failure waits two seconds";
        // One of the two seconds had passed when the last try was refused, so one more completes
        // the wait.
        now += std::chrono::seconds(1);
        // The password is accepted in another letter case than it was saved in.
        typeLogin(f, u"clerk", u"pa55WORD");
        EXPECT_TRUE(f.isLoggedIn());
    });
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, u"Invalid User/password");
    EXPECT_EQ(boxes[1].text, u"Too many failed logins. Please wait 1 seconds before trying again.");
    // The box before this one belongs to the unknown name. Here 1 of the 2 seconds is left, so the
    // text is the same as after the first failure.
    EXPECT_EQ(boxes[3].text, u"Too many failed logins. Please wait 1 seconds before trying again.");
    const std::string text = log();
    EXPECT_NE(text.find("Failed login for user name \"clerk\""), std::string::npos) << text;
    EXPECT_NE(text.find("Failed login for user name \"nobody\""), std::string::npos);
    EXPECT_EQ(text.find("wrong-one"), std::string::npos) << "no password in the log";
}

TEST_P(MainFrameTest, AnEmployeeWithoutTheRightSeesTheRefusalAndAnAdministratorReachesTheAdminCard) {
    addEmployee(u"clerk", u"pw-clerk", false);
    addEmployee(u"boss", u"pw-boss", true);
    runFrame([&](TarvikPOSMainFrame& f) {
        EXPECT_FALSE(currentUserIsAdministrator()) << "nobody is logged in";
        typeLogin(f, u"clerk", u"pw-clerk");
        ASSERT_TRUE(f.isLoggedIn());
        EXPECT_FALSE(currentUserIsAdministrator());
        // The click on Settings is refused with a box, and the card must stay on Main.
        answerBox();
        clickCommand(f, f.getDashboard().getToolBar(), App_CustomerDashboard::SettingsCommand);
        EXPECT_EQ(str(f.getShownCardName()), u"Main");
        clickCommand(f, f.getDashboard().getToolBar(), App_CustomerDashboard::LogoutCommand);

        // No time has to pass here: being refused the Admin card is not a failed login and starts
        // no wait.
        typeLogin(f, u"boss", u"pw-boss");
        clickCommand(f, f.getDashboard().getToolBar(), App_CustomerDashboard::SettingsCommand);
        EXPECT_EQ(str(f.getShownCardName()), u"Admin");
        EXPECT_TRUE(currentUserIsAdministrator()) << "the layers below see the new user's rights";
        // A return of 0 keeps the window open, so closing works as a step back from the Admin
        // card.
        EXPECT_EQ(f.windowClosing(nullptr), 0) << "closing from the Admin card goes back to Main";
        EXPECT_EQ(str(f.getShownCardName()), u"Main");
        EXPECT_EQ(str(f.getStatusBar().getText()), u"Logged In as boss  ");
    });
    // Only the clerk's click may have shown a box; the administrator gets to the card without one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"You must be an administrator in order to access administrator tasks.");
}

// The choice is held in two places, the dashboard and the profile panel of the sale dashboard.
// Both are checked before the logout, so that finding them empty afterwards proves they were
// cleared.
TEST_P(MainFrameTest, ALogoutClearsTheCustomerTheLastUserChose) {
    addEmployee(u"clerk", u"pw-clerk", false);
    addEmployee(u"boss", u"pw-boss", true);
    Customer chosen;
    chosen.FirstName = u"Cora";
    chosen.LastName = u"Client";
    qelString message;
    ASSERT_TRUE(chosen.save(message)) << shelltest::ascii(message);
    runFrame([&](TarvikPOSMainFrame& f) {
        typeLogin(f, u"clerk", u"pw-clerk");
        ASSERT_TRUE(f.isLoggedIn());
        f.getDashboard().selectCustomer(chosen.getUid());
        qelString id, name;
        int walkIn = 0;
        ASSERT_EQ(f.getDashboard().getSelectedCustomer(id, name, walkIn), 1);
        // The sale dashboard or its panel may be absent, in which case only the home dashboard is
        // checked. The pointer is used again after the next login, so the test relies on the frame
        // keeping this dashboard from one session to the next.
        App_Dashboard_Pos* sale = f.getDashboard().getSaleDashboard();
        if (sale && sale->getProfilePanel()) {
            ASSERT_TRUE(sale->getProfilePanel()->getSelectedCustomer(id, name));
            EXPECT_EQ(str(id), str(chosen.getUid()));
        }
        clickCommand(f, f.getDashboard().getToolBar(), App_CustomerDashboard::LogoutCommand);
        typeLogin(f, u"boss", u"pw-boss");
        ASSERT_TRUE(f.isLoggedIn());
        EXPECT_EQ(f.getDashboard().getSelectedCustomer(id, name, walkIn), 0) << "the clerk's customer is gone";
        if (sale && sale->getProfilePanel()) {
            EXPECT_FALSE(sale->getProfilePanel()->getSelectedCustomer(id, name)) << "from the profile too";
        }
    });
}

// The Login card's database commands act only for an administrator, and
// every rebuild of a SQLite database keeps a private copy of it first: the
// Login card's, the one after the version check and the frame's command.
TEST_P(MainFrameTest, TheLoginCardsDatabaseCommandsNeedAnAdministratorAndEveryRebuildKeepsACopyFirst) {
    addEmployee(u"clerk", u"pw-clerk", false);
    // With a password of its own saved, the administrator's name check does not lead into the
    // dialog for a first password.
    AdminLogin admin;
    admin.UserName = u"ADMIN";
    admin.Password = u"Adm1n-pw";
    qelString message;
    ASSERT_TRUE(admin.save(message)) << shelltest::ascii(message);
    // Counts the .bak files beside the SQLite database and checks that each can be read and
    // written by its owner alone. For MariaDB the count stays 0.
    auto copies = [this] {
        int n = 0;
        const std::string path = stringToUtf8(database.db().GetDatabasePath());
        if (GetParam() != dbtest::Backend::SQLite) return n;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
            if (entry.path().extension() == ".bak") {
                ++n;
                EXPECT_EQ(std::filesystem::status(entry.path()).permissions() & std::filesystem::perms::all,
                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            }
        return n;
    };
    // The expected counts are multiples of this: 1, 2 and 3 copies for SQLite after the three
    // rebuilds, and 0 each time for MariaDB.
    const int perRebuild = GetParam() == dbtest::Backend::SQLite ? 1 : 0;
    std::vector<int> menus;
    runFrame([&](TarvikPOSMainFrame& f) {
        App_LoginPanel& panel = f.getLoginPanel();
        // Queues the answers to the two questions a command asks. Both use the same dialog type,
        // so each answer is tied to the prompt it belongs to. It has to be called again before
        // every command that asks.
        auto credentials = [this](const std::u16string& user, const std::u16string& password) {
            answerWhen<qelGetStringDialog>([](qelGetStringDialog& d) { return d.prompt == u"Administrator user name"; },
                                           [user](qelGetStringDialog& d) {
                                               retype(d, d.field, user);
                                               clickOn(d, d.okButton);
                                           });
            answerWhen<qelGetStringDialog>([](qelGetStringDialog& d) { return d.prompt == u"Password"; },
                                           [password](qelGetStringDialog& d) {
                                               retype(d, d.field, password);
                                               clickOn(d, d.okButton);
                                           });
        };
        // An employee without the right, and a wrong password: neither rebuilds nor exports.
        credentials(u"clerk", u"pw-clerk");
        answerBoxesInTurn({0});
        clickCommand(f, panel.toolBar, App_LoginPanel::RebuildCommand);
        // This comes straight after the clerk's refusal and still gets as far as the password
        // check: a correct login that lacks the right starts no wait.
        credentials(u"ADMIN", u"wrong");
        answerBoxesInTurn({0});
        clickCommand(f, panel.toolBar, App_LoginPanel::ExportCommand);
        // The wrong password did count as a failed login, so the administrator's next try needs
        // this second.
        now += std::chrono::seconds(1);
        EXPECT_EQ(copies(), 0);
        EXPECT_TRUE(menus.empty());

        // The administrator: the export menu opens; the rebuild asks first, then copies and builds.
        credentials(u"admin", u"ADM1N-PW");
        // Index -1 chooses nothing; Escape closes the menu. That it opened at all shows that the
        // name and password were accepted, here in another letter case.
        answerNextPopupMenu(-1, menus, [&f] { keyIn(f, win32::VK_ESCAPE); });
        clickCommand(f, panel.toolBar, App_LoginPanel::ExportCommand);
        credentials(u"ADMIN", u"Adm1n-pw");
        answerBoxesInTurn({0});  // Yes, rebuild
        clickCommand(f, panel.toolBar, App_LoginPanel::RebuildCommand);
        EXPECT_EQ(str(panel.statusLine.getText()), u"Rebuilding of the database completed successfully");
        EXPECT_EQ(copies(), perRebuild);

        // The rebuild the version check starts, then the frame's own command.
        EXPECT_TRUE(panel.rebuildDatabase());
        EXPECT_EQ(copies(), 2 * perRebuild);
        // The command goes directly to the frame, without a tool bar button or a login question.
        ActionEvent command;
        command.setCommandId(TarvikPOSMainFrame::RebuildCommand);
        f.actionPerformed(&command);
        EXPECT_EQ(copies(), 3 * perRebuild);
    });
    // One entry stands for one menu, so neither of the refused tries opened any.
    EXPECT_EQ(menus, std::vector<int>{5});
    // A refusal, a wrong password and the question before the first rebuild. The two rebuilds
    // started directly showed no box.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"You must be an administrator in order to access administrator tasks.");
    EXPECT_EQ(boxes[1].text, u"Invalid User/password");
    EXPECT_EQ(boxes[2].title, u"Rebuild Database");
}

// Escape has to do two things: empty the password field and leave the focus in it. The password is
// then typed without a click, so leftover text or a lost focus would make the login by Enter fail.
TEST_P(MainFrameTest, EnterOnTheLoginCardLogsInAndEscapeEmptiesThePasswordField) {
    addEmployee(u"clerk", u"Pa55word", false);
    runFrame([&](TarvikPOSMainFrame& f) {
        App_LoginPanel& p = f.getLoginPanel();
        retype(f, p.userNameField, u"clerk");
        retype(f, p.passwordField, u"typed by mistake");
        keyIn(f, win32::VK_ESCAPE);
        EXPECT_EQ(str(p.passwordField.getText()), u"");
        EXPECT_TRUE(p.passwordField.hasFocus());
        EXPECT_FALSE(f.isLoggedIn());
        typeIn(f, u"Pa55word");
        keyIn(f, win32::VK_RETURN);
        EXPECT_TRUE(f.isLoggedIn());
        EXPECT_EQ(str(f.getShownCardName()), u"Main");
    });
    EXPECT_TRUE(boxes.empty());
}

// The Login card's export: the administrator's name and password, then the
// menu of targets, chosen at index.
class ExportTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        AdminLogin admin;
        admin.load();
        admin.UserName = u"ADMIN";
        admin.Password = u"Adm1n-Secret";
        qelString message;
        ASSERT_TRUE(admin.save(message)) << shelltest::ascii(message);
        // The settings file exists before the export, so a test can check what the export adds to
        // it.
        shelltest::writeFile(folders.file("QoRental.ini"), "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n");
    }
    // Queues every answer in the order in which it is needed and clicks Export last, since that
    // click returns only when the whole export is over. The user name is accepted as the dialog
    // offers it; only the password is typed.
    void exportThrough(TarvikPOSMainFrame& f, int menuIndex, std::function<void()> afterMenu = {}) {
        answer<qelGetStringDialog>([](qelGetStringDialog& d) { clickOn(d, d.okButton); });
        answer<qelGetStringDialog>([](qelGetStringDialog& d) {
            retype(d, d.field, u"Adm1n-Secret");
            clickOn(d, d.okButton);
        });
        // Runs while the menu is on the screen and notes where its window stands. It is posted
        // ahead of the menu's answer, which closes the menu.
        Win32Dispatcher::get().postCall([this] {
            if (Win32PopupMenu* menu = Win32PopupMenu::getShowing())
                menu->getPopupWindow()->getScreenPosition(&menuX, &menuY);
        });
        answerNextPopupMenu(menuIndex, menuItems, [] {});
        // The place to queue answers for whatever follows the menu choice, such as a form or a
        // box.
        if (afterMenu) afterMenu();
        clickCommand(f, f.getLoginPanel().toolBar, App_LoginPanel::ExportCommand);
    }
    // Both stay at -1 if no menu was seen, so the position check cannot pass by accident on an
    // untouched value.
    int menuX = -1, menuY = -1;
    std::vector<int> menuItems;
};

TEST_P(ExportTest, TheMenuOpensAtItsButtonAndSqlServerIsRefusedBeforeAnyForm) {
    int formsOpened = 0;
    runFrame([&](TarvikPOSMainFrame& f) {
        exportThrough(f, 0, [&] {
            // Looks at the newest window once the loop gets to it, and counts it only if it is the
            // export form. The count has to stay 0, as the refusal comes before any form is made.
            Win32Dispatcher::get().postCall([&] {
                formsOpened += dynamic_cast<App_ExportDatabaseDialog*>(newestWindow()) ? 1 : 0;
            });
            answerBox();
        });
        const qelToolBar& bar = f.getLoginPanel().toolBar;
        for (int i = 0; i < bar.getEntryCount(); ++i) {
            if (bar.entryAt(i).commandId != App_LoginPanel::ExportCommand) continue;
            const qelRect r = bar.entryAt(i).buttonRect;
            int fx = 0, fy = 0;
            // The button's rectangle is relative to the frame and the menu's position to the
            // screen, so the frame's own screen position is added before the two are compared.
            f.getPeer()->getScreenPosition(&fx, &fy);
            // Where the button was pressed, or just above it when the screen ends below.
            EXPECT_GE(menuX, fx + r.x) << "the menu opens at its button";
            EXPECT_LE(menuX, fx + r.x + r.width);
            // The 200 leaves room for a menu that opens upwards. With the frame at 100 and a
            // button at 40 that is 30 high, a top edge from -60 to 170 is accepted.
            EXPECT_GE(menuY, fy + r.y - 200);
            EXPECT_LE(menuY, fy + r.y + r.height);
        }
    });
    EXPECT_EQ(menuItems, std::vector<int>{5});
    EXPECT_EQ(formsOpened, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Export to SQL Server is not available in this build.");
}

TEST_P(ExportTest, ABareFileNameIsExportedIntoTheApplicationFolderAndStoredByItsAbsolutePath) {
    if (GetParam() == dbtest::Backend::MariaDB) GTEST_SKIP() << "the source's kind does not matter here";
    runFrame([&](TarvikPOSMainFrame& f) {
        // Index 3 is the target that writes a database file. The form's answer is queued here, and
        // inside it the answers to the two boxes its OK button brings up.
        exportThrough(f, 3, [this] {
            answer<App_ExportDatabaseDialog>([this](App_ExportDatabaseDialog& d) {
                retype(d, d.databaseField, u"copy.db");
                answerBox(0);  // Yes, make it the connection
                answerBox(0);  // the restart notice
                clickOn(d, d.okButton);
            });
        });
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text,
              u"Would you like to make this database the default database this program will connect to in the future?");
    EXPECT_EQ(boxes[1].title, u"Connection Changed");
    EXPECT_TRUE(std::filesystem::exists(folders.file("copy.db"))) << "in the application folder";
    const std::string settings = shelltest::readFile(folders.file("QoRental.ini"));
    // The full path is stored because a bare name would be looked up in whatever folder the
    // program is started from next time.
    EXPECT_NE(settings.find("DatabaseName=" + folders.file("copy.db") + "\r\n"), std::string::npos) << settings;
}

// The values are given per fixture class, so this runs only the tests of ExportTest and does not
// repeat those of MainFrameTest.
INSTANTIATE_TEST_SUITE_P(Backends, ExportTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

TEST_P(MainFrameTest, F1OpensTheInstalledHelpOrSaysThatNoneIsInstalled) {
    if (GetParam() == dbtest::Backend::MariaDB) GTEST_SKIP() << "the database does not matter here";
    // A stand-in for the desktop's opener that notes what it was given.
    const std::string bin = folders.file("bin");
    std::filesystem::create_directories(bin);
    // The script writes its first argument to the file named opened, which shows later what the
    // program asked the desktop to open.
    shelltest::writeFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" > \"" + folders.file("opened") + "\"\n");
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    // Put in front of the old path, the folder is searched first and the script is found before
    // any installed opener.
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    runFrame([&](TarvikPOSMainFrame& f) {
        // Only the first F1 needs an answer. The help file is written before the second one, which
        // must open it without a box.
        answerBox();
        keyIn(f, win32::VK_F1);
        shelltest::writeFile(folders.file("QoRental.chm"), "help");
        keyIn(f, win32::VK_F1);
    });
    // Restored before the checks, as a failed ASSERT leaves the test at once and would pass the
    // changed path on to later tests.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"No help is installed for this program: there is no help file " +
                                 std::u16string(qelString::fromUtf8(folders.file("QoRental.chm")).view()) + u".");
    std::string opened;
    // The opener may finish after the frame has closed, so its file is polled up to 100 times with
    // 50 milliseconds between, about 5 seconds in all. The loop ends as soon as there is text.
    for (int i = 0; i < 100 && opened.empty(); ++i) {
        opened = shelltest::readFile(folders.file("opened"));
        if (opened.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(opened, folders.file("QoRental.chm") + "\n");
}

// A first start: the database holds no table yet.
class FirstStartTest : public MainFrameTest {
protected:
    // The base class has set the flag to true by now, and SetUp has not run yet, so this is in
    // time for it to open an empty database.
    FirstStartTest() { withSchema = false; }
    // The frame's opening work (the database check) with a step before and after it; then the frame closes.
    struct OpeningFrame : TarvikPOSMainFrame {
        // before is the place to queue answers for boxes the database check shows; after sees its
        // result. Either may be left empty. The frame closes itself after both, so run returns
        // without a posted script.
        std::function<void()> before, after;
        void windowOpened(WindowEvent* e) override {
            if (before) before();
            TarvikPOSMainFrame::windowOpened(e);
            if (after) after();
            exitApplication();
        }
    };
};

TEST_P(FirstStartTest, ANewDatabaseIsBuiltAtOnceWithoutTheOutdatedWarning) {
    OpeningFrame f;
    f.after = [&] {
        EXPECT_EQ(str(f.getLoginPanel().statusLine.getText()),
                  u"A new database was built. Log in as ADMIN with the default password.");
        EXPECT_EQ(str(readDatabaseVersion(database.db())), str(qelString(kProgramVersion)));
        if (GetParam() == dbtest::Backend::SQLite) saveScreenshot(f, "first-start");
    };
    f.run();
    // The text after << is worked out only when the check fails, so boxes[0] is not read from an
    // empty list.
    EXPECT_TRUE(boxes.empty()) << shelltest::ascii(qelString(boxes[0].text.c_str()));
    EXPECT_EQ(log().find("defaultuser.dat"), std::string::npos) << "no default user yet is no error: " << log();
}

TEST_P(FirstStartTest, ADatabaseWithTablesAndAnOlderVersionIsWarnedAboutThenRebuilt) {
    qelString error;
    // The warning needs tables as well as an older version: a database with no tables is built
    // without asking, as the test above shows.
    ASSERT_TRUE(buildSchema(database.db(), error)) << shelltest::ascii(error);
    ASSERT_TRUE(writeDatabaseVersion(database.db(), u"2.1"));
    OpeningFrame f;
    // The warning appears inside the opening work, so its answer has to be waiting before that
    // begins.
    f.before = [&] { answerBox(); };
    f.after = [&] {
        EXPECT_EQ(str(f.getLoginPanel().statusLine.getText()), u"Rebuilding of the database completed successfully");
    };
    f.run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Your database is outdated. Click OK to rebuild the database.");
    EXPECT_EQ(str(readDatabaseVersion(database.db())), str(qelString(kProgramVersion)));
}

// Back on the Login card after a logout: the first start's notice is gone,
// and Tab and Shift+Tab walk the fields and buttons, so the password typed
// after Tab lands in the password field.
TEST_P(FirstStartTest, AfterALogoutTheLoginCardSaysWhatIsTrueAndTabMovesBetweenItsFields) {
    OpeningFrame f;
    std::vector<std::u16string> focused;
    f.after = [&] {
        App_LoginPanel& p = f.getLoginPanel();
        // Turns the id of the focused component into a short name, so that a wrong tab order can
        // be read from the failure text. Anything unexpected is recorded as other.
        auto focusName = [&] {
            const int64_t id = getApplication().focusedComponentId;
            return id == p.userNameField.getId() ? u"user" : id == p.passwordField.getId() ? u"password"
                   : id == p.loginButton.getId() ? u"login" : id == p.exitButton.getId() ? u"exit" : u"other";
        };
        // The employee can be added only now, as the tables did not exist before the frame's
        // opening built them.
        addEmployee(u"clerk", u"pw-clerk", false);
        // By keys, as at a till: the user name, Tab, the password and Enter.
        retype(f, p.userNameField, u"clerk");
        keyIn(f, win32::VK_TAB);
        typeIn(f, u"pw-clerk");
        keyIn(f, win32::VK_RETURN);
        ASSERT_TRUE(f.isLoggedIn());
        clickCommand(f, f.getDashboard().getToolBar(), App_CustomerDashboard::LogoutCommand);
        ASSERT_EQ(str(f.getShownCardName()), u"Login");
        EXPECT_EQ(str(p.statusLine.getText()), u"") << "the notice of the first start is not true any more";
        focused.push_back(focusName());
        // keyIn sends a plain Tab, so Shift+Tab is sent as a key message of its own.
        sendTo(f, Win32Message::keyDown(win32::VK_TAB, 0, 1));
        focused.push_back(focusName());
        typeIn(f, u"boss");
        keyIn(f, win32::VK_TAB);
        focused.push_back(focusName());
        typeIn(f, u"pw-boss");
        // The whole text must be the new name, so nothing of the clerk's earlier entry may remain
        // in front of it.
        EXPECT_EQ(str(p.userNameField.getText()), u"boss");
        EXPECT_EQ(str(p.passwordField.getText()), u"pw-boss");
        for (int i = 0; i < 2; ++i) {
            keyIn(f, win32::VK_TAB);
            focused.push_back(focusName());
        }
        for (int i = 0; i < 3; ++i) {
            sendTo(f, Win32Message::keyDown(win32::VK_TAB, 0, 1));
            focused.push_back(focusName());
        }
    };
    f.run();
    // The logout leaves the focus on the password. Shift+Tab goes back to the user name, three
    // Tabs lead over password and login to exit, and three Shift+Tabs return by the same way to
    // the user name.
    EXPECT_EQ(focused, (std::vector<std::u16string>{u"password", u"user", u"password", u"login", u"exit", u"login",
                                                     u"password", u"user"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, FirstStartTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

// An employee changes only their own password, and every check of the
// current password waits and is logged as a login is; an administrator changes
// another user's password after typing their own.
TEST_P(MainFrameTest, AnEmployeeChangesOnlyTheirOwnPasswordAndAnAdministratorAnyOnesAfterTypingTheirOwn) {
    addEmployee(u"clerk", u"pw-clerk", false);
    addEmployee(u"boss", u"pw-boss", true);
    // Fills in the form and presses OK, with one box to answer each time. The user name is set by
    // code because the clerk's field is disabled and takes no typing; this shows that OK checks
    // the name itself and does not rely on the field being closed.
    auto tryChange = [this](App_ChangePassword& d, const std::u16string& user, const std::u16string& current,
                            const std::u16string& fresh = u"Clerk-New-1") {
        d.userField.setText(qelString(user.c_str()));
        retype(d, d.currentField, current);
        retype(d, d.newField, fresh);
        retype(d, d.confirmField, fresh);
        answerBox();
        clickOn(d, d.okButton);
    };
    runFrame([&](TarvikPOSMainFrame& f) {
        typeLogin(f, u"clerk", u"pw-clerk");
        ASSERT_TRUE(f.isLoggedIn());
        // Four tries in one dialog, which stays open after each refusal. Naming another user is
        // refused before any password counts, the wrong password is the first failure, the next
        // try comes too early, and the last one succeeds after the wait.
        answer<App_ChangePassword>([&](App_ChangePassword& d) {
            EXPECT_EQ(str(d.userField.getText()), u"clerk");
            EXPECT_FALSE(d.userField.isEnabled()) << "the user name is fixed to the clerk";
            tryChange(d, u"ADMIN", u"pw-clerk");
            tryChange(d, u"clerk", u"wrong");
            tryChange(d, u"clerk", u"wrong again");
            now += std::chrono::seconds(2);
            tryChange(d, u"clerk", u"pw-clerk");
        });
        clickCommand(f, f.getDashboard().getToolBar(), App_CustomerDashboard::ChangePasswordCommand);
        clickCommand(f, f.getDashboard().getToolBar(), App_CustomerDashboard::LogoutCommand);

        typeLogin(f, u"boss", u"pw-boss");
        ASSERT_TRUE(f.isLoggedIn());
        answer<App_ChangePassword>([&](App_ChangePassword& d) {
            EXPECT_TRUE(d.userField.isEnabled());
            // The administrator gives their own password as the current one and does not need to
            // know the clerk's.
            tryChange(d, u"clerk", u"pw-boss", u"Reset-By-Boss");
        });
        clickCommand(f, f.getDashboard().getToolBar(), App_CustomerDashboard::ChangePasswordCommand);
        clickCommand(f, f.getDashboard().getToolBar(), App_CustomerDashboard::LogoutCommand);
    });
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].text, u"Only an administrator can change the password of another user.");
    EXPECT_EQ(boxes[1].text, u"Invalid password. Please re-enter your old password.");
    EXPECT_EQ(boxes[2].text, u"Too many failed logins. Please wait 1 seconds before trying again.");
    EXPECT_EQ(boxes[3].title, u"Password change confirmed");
    EXPECT_EQ(boxes[4].text,
              u"The password of clerk has been changed. The new password becomes effective on the next login.");
    // A wrong current password in the dialog leaves the same log line as a failed login.
    EXPECT_NE(log().find("Failed login for user name \"clerk\""), std::string::npos) << log();
    // Only the administrator's later choice is valid, in any letter case; the password the clerk
    // had set earlier no longer is.
    EXPECT_TRUE(Employee::verifyPassword(u"clerk", u"reset-by-boss"));
    EXPECT_FALSE(Employee::verifyPassword(u"clerk", u"Clerk-New-1"));
}

INSTANTIATE_TEST_SUITE_P(Backends, MainFrameTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
