/*
 * Drives the main window from login to exit. The flag loggedIn picks the card and the menu bar:
 * login() sets it, logout() clears it, and each then calls showCurrentCard(). The cards are built
 * when the window is opening and the database is looked at once it has opened, so the login panel
 * is laid out before a build or rebuild is asked of it. Commands, caption buttons and dashboard
 * requests end in the same few methods, and dashboard.canClose() can refuse both a logout and an
 * exit.
 */
#include "app/shell/TarvikPOSMainFrame.h"

#include "app/shell/App_ChangePassword.h"
#include "app/shell/CompanyHeader.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/DatabaseVersion.h"
#include "app/shell/LoginCheck.h"
#include "app/shell/LoginSetup.h"
#include "app/shell/SchemaBuild.h"
#include "db/IDatabase.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelFile.h"
#include "foundation/qelUtilities.h"
#include "records/EmployeePermissions.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

// Stands for a column or row that takes the space left over by the fixed sizes.
constexpr int fill = qelTablePanel::fillSize;

const char16_t* const kLoginCard = u"Login";
const char16_t* const kMainCard = u"Main";
const char16_t* const kAdminCard = u"Admin";

// Commands that reach the frame from elsewhere than its own command set.
constexpr int kShowAdminCommand = 1;
// Shares one exit path in actionPerformed() with ExitCommand and the login panel's own exit
// command.
constexpr int kCloseCommand = 10;

// The window icon of the running edition.
qelString editionIconName() {
    const App_Software& e = App_Software::getInstance();
    // The first edition that matches wins. Cellular has no icon name of its own here and uses the
    // wholesale one; an edition that matches none gets the retail icon.
    if (e.isSalon()) return u"qosalon.ico";
    if (e.isRestaurant()) return u"qorestaurant.ico";
    if (e.isRetail()) return u"qoretail.ico";
    if (e.isJewelry()) return u"qojewelry.ico";
    if (e.isWholesale()) return u"qowholesale.ico";
    if (e.isRental()) return u"qorental.ico";
    if (e.isGasStation()) return u"qogas.ico";
    if (e.isCellular()) return u"qowholesale.ico";
    return u"qoretail.ico";
}

}  // namespace

TarvikPOSMainFrame::TarvikPOSMainFrame() {
    const App_Software& identity = App_Software::getInstance();
    setIconPath(standardButtonImagePath(identity.getEditionName() + u".gif"));
    setMaximized();
    setTitle(identity.getEditionDisplayName() + u"                Today's Date: " + getTodayDisplayDate());
    // The frame registers itself with its parts here, before a card exists, so their events have a
    // receiver from the start.
    adminPanel.setExitEventListener(this);
    dashboard.setAdminPanelListener(this);
    dashboard.setAppController(this);
    qelCaptionBar& caption = getCaptionBar();
    caption.setListener(this);
    caption.setMinimizeShown(1);
    caption.setMaximizeShown(1);
    caption.setCloseShown(1);
    caption.setTitle(identity.getEditionDisplayName());
    getApplication().setMainWindow(this);
}

TarvikPOSMainFrame::~TarvikPOSMainFrame() {
    // Clears the pointer only while it still names this frame; another window that has become the
    // main window since then stays registered.
    if (getApplication().getMainWindow() == this) getApplication().setMainWindow(nullptr);
}

void TarvikPOSMainFrame::windowOpening(WindowEvent*) { build(); }

void TarvikPOSMainFrame::build() {
    buildCards();
    IDatabase* database = getApplication().getDatabase();
    CompanyHeader header;
    if (database) loadCompanyHeader(*database, header);
}

void TarvikPOSMainFrame::buildCards() {
    loginPanel.layout(u"Point of Sale Software", kProgramVersion);
    loginPanel.setActionHandler(this);

    mainCard.setInsets(5, 5, 5, 5);
    mainCard.addColumn(fill);
    // Six rows, counted from 0: the dashboard starts at row 0 and spans four (30, 30, 1 and the
    // filling one), row 4 is a gap of 5, and the status bar sits in row 5, 25 high. A row added or
    // removed here shifts the numbers in the two add() calls below.
    for (int r : {30, 30, 1, fill, 5, 25}) mainCard.addRow(r);
    mainCard.add(&dashboard, 0, 0, 1, 4);
    mainCard.add(&statusBar, 0, 5);

    cards.addCard(kLoginCard, &loginPanel);
    cards.addCard(kMainCard, &mainCard);
    cards.addCard(kAdminCard, &adminPanel);

    qelTablePanel* pane = getContentPane();
    pane->addColumn(fill);
    pane->addRow(fill);
    pane->add(&cards, 0, 0);
    // loggedIn is still 0 at this point, so the first card shown is Login, without a menu bar.
    showCurrentCard();
}

void TarvikPOSMainFrame::showCard(const char16_t* name) {
    cards.showCard(name);
    cards.repaint();
}

void TarvikPOSMainFrame::showCurrentCard() {
    // Reads loggedIn and nothing else, so a caller must change the flag first. The menu bar is
    // taken off with the session, which leaves no menu on the Login card.
    if (loggedIn) {
        showCard(kMainCard);
        setMenuBar(&menuBar);
    } else {
        showCard(kLoginCard);
        setMenuBar(nullptr);
        loginPanel.passwordField.requestFocus();
    }
}

void TarvikPOSMainFrame::windowOpened(WindowEvent*) {
    setIcon(standardButtonImagePath(editionIconName()));
    IDatabase* database = getApplication().getDatabase();
    // With no database there is nothing to build or check, and the window stays on the Login card.
    if (!database) return;
    // A first start builds its new database without asking; the warning is for an older one.
    if (isEmptyDatabase(*database))
        loginPanel.buildNewDatabase();
    else if (!checkDatabaseVersion(*database, kProgramVersion, this))
        loginPanel.rebuildDatabase();
}

// Returns nonzero to let the window close. On Main the dashboard decides; on Login, or before a
// card is shown, nothing holds it back. On Admin a close only leads back to the refreshed
// dashboard and returns 0, so a second close is needed to leave.
int TarvikPOSMainFrame::windowClosing(WindowEvent*) {
    const qelString shown = cards.getShownCardName();
    if (shown.equalsNoCaseCStr(kMainCard)) return dashboard.canClose();
    if (shown.equalsNoCaseCStr(kLoginCard) || shown.isEmpty()) return 1;
    dashboard.refresh();
    showCard(kMainCard);
    return 0;
}

void TarvikPOSMainFrame::keyF1(KeyEvent*) { showHelp(); }

bool TarvikPOSMainFrame::isLoginCardShown() const {
    return !loggedIn && cards.getShownCardName().equalsNoCaseCStr(kLoginCard);
}

void TarvikPOSMainFrame::keyEnter(KeyEvent* event) {
    // Enter and Escape are taken over on the Login card only; elsewhere the base frame handles
    // them.
    if (isLoginCardShown()) {
        acceptPressed();
        return;
    }
    qelFrame::keyEnter(event);
}

void TarvikPOSMainFrame::keyEscape(KeyEvent* event) {
    if (isLoginCardShown()) {
        loginPanel.passwordField.setText(qelString());
        loginPanel.passwordField.requestFocus();
        return;
    }
    qelFrame::keyEscape(event);
}

void TarvikPOSMainFrame::acceptPressed() {
    // Does nothing during a session, so a stray accept cannot run the login a second time.
    if (!loggedIn) login();
}

void TarvikPOSMainFrame::actionPerformed(ActionEvent* event) {
    switch (event->getCommandId()) {
        case RebuildCommand: {
            IDatabase* database = getApplication().getDatabase();
            qelString error;
            // The program exits after a rebuild whether or not it succeeded; a failure is shown
            // first. Without a database the rebuild is skipped and only the exit remains.
            if (database && !rebuildWithBackup(*database, kProgramVersion, error))
                showErrorMessage(error, u"Rebuild Database");
            exitApplication();
            break;
        }
        case BackupCommand: backupDatabaseToDrive(getApplication().getDatabase()); break;
        case RestoreCommand: showManualRestoreMessage(); break;
        case HelpCommand: showHelp(); break;
        case App_LoginPanel::LoginCommand: login(); break;
        case kShowAdminCommand: showAdminPanel(0); break;
        case kCloseCommand:
        case ExitCommand:
        case App_LoginPanel::ExitCommand: exitApplication(); break;
        case LogoutCommand: logout(); break;
        default: break;
    }
}

bool TarvikPOSMainFrame::login() {
    const qelString typedUser = loginPanel.userNameField.getText();
    bool mustChangePassword = false;
    // A refused login leaves here with loggedIn still 0, before the status bar, the stored default
    // user or the dashboard is touched.
    if (!checkLogin(this, typedUser, loginPanel.passwordField.getText(), mustChangePassword)) return false;
    if (mustChangePassword && !changeBuiltInPassword(this)) {
        // The session starts only once a password of its own is set.
        getApplication().setCurrentUser(qelString(), qelString(), qelString());
        loginPanel.passwordField.setText(qelString());
        return false;
    }
    loggedIn = 1;
    // The setup object is optional. When there is one, it hears of the login before the dashboard
    // is activated.
    if (LoginSetup* setup = getLoginSetup()) setup->userLoggedIn();
    statusBar.setText(u"Logged In as " + typedUser + u"  ");
    loginPanel.writeDefaultUser(getApplication().getUserName());
    dashboard.activate();
    showCurrentCard();
    repaint();
    return true;
}

void TarvikPOSMainFrame::exitRequested(int64_t sourceId) {
    // Exit requests that do not come from the admin panel are ignored. The dashboard is refreshed
    // before it shows, since it was hidden while the admin tasks ran.
    if (sourceId != adminPanel.getId()) return;
    dashboard.refresh();
    showCard(kMainCard);
}

void TarvikPOSMainFrame::showAdminPanel(int64_t) {
    // The menu command and the dashboard's request both arrive here, so this one test guards the
    // Admin card. The id passed in is not used, which is why the command can send 0.
    if (getCurrentUserPermissions()->IsAdministrator) {
        showCard(kAdminCard);
        return;
    }
    showErrorMessage(u"You must be an administrator in order to access administrator tasks.", qelString());
}

void TarvikPOSMainFrame::logout() {
    // A refusal from the dashboard keeps the session as it is. After that the flag, the selected
    // customer and the current user are cleared before the Login card appears, so nothing of the
    // old session carries over to the next user.
    if (!dashboard.canClose()) return;
    loggedIn = 0;
    dashboard.clearSelectedCustomer();
    getApplication().setCurrentUser(qelString(), qelString(), qelString());
    // What the Login card said before the login (a new database, a rebuild) is over.
    loginPanel.setStatus(qelString());
    showCurrentCard();
    repaint();
}

void TarvikPOSMainFrame::exitApplication() {
    if (dashboard.canClose()) getApplication().closeAllWindows();
}

void TarvikPOSMainFrame::minimizeClicked() { showState(Minimized); }

void TarvikPOSMainFrame::maximizeClicked() {
    // The flag starts at 1 because the constructor maximizes the window: the first click restores
    // it and sets 0, the second maximizes it and sets 1 again.
    showState(maximizedFlag ? Restored : Maximized);
    maximizedFlag = maximizedFlag ? 0 : 1;
}

void TarvikPOSMainFrame::closeClicked() { exitApplication(); }

void TarvikPOSMainFrame::showHelp() {
    const App_Software& identity = App_Software::getInstance();
    const qelString help = getApplication().getDataFolder() + getPathSeparator() + identity.getEditionName() + u".chm";
    const qelString opener = findProgramOnPath(u"xdg-open");
    // The help file is opened only if xdg-open is found, the file exists and the program starts.
    // If one of these fails, the message below gives the reason: a file that exists puts the blame
    // on the opener, otherwise the missing path is named.
    if (!opener.isEmpty() && qelFile::exists(help) && startProgram(opener, {help})) return;
    const qelString why = qelFile::exists(help) ? u"it cannot be opened here (xdg-open is missing or failed)"
                                                : u"there is no help file " + help;
    ::showInfoMessage(this, u"No help is installed for this program: " + why + u".", u"Help");
}
