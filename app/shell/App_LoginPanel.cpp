/*
 * Lays out the login screen as nested tables and routes its button presses. Login and Exit go out
 * to the panel's action handler as command ids, while Rebuild and Export run here, after the
 * administrator's credentials have been accepted. layout has to come before any rebuild, because
 * it keeps the program version that buildDatabase hands on. The status line is the shared place
 * for results: each action clears it first, and buildDatabase writes the outcome there.
 */
#include "app/shell/App_LoginPanel.h"

#include "app/shell/App_ExportDatabaseDialog.h"
#include "app/shell/DatabaseVersion.h"
#include "app/shell/DefaultUserFile.h"
#include "app/shell/LoginCheck.h"
#include "app/shell/SchemaBuild.h"
#include "db/IDatabase.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTheme.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

// Sizes are appended in list order, so a size's position in its list is the index that add() takes
// afterwards.
void addTracks(qelTablePanel& panel, std::initializer_list<int> columns, std::initializer_list<int> rows) {
    for (int c : columns) panel.addColumn(c);
    for (int r : rows) panel.addRow(r);
}

// The values double as menu ids and as the kind given to App_ExportDatabaseDialog. The four
// database targets must stay consecutive, with exportScript outside them, because
// chooseExportTarget tests them as a range.
enum ExportChoice { exportSqlServer = 1, exportMariaDb, exportDb2, exportSqlite, exportScript };

}  // namespace

App_LoginPanel::App_LoginPanel() = default;

App_LoginPanel::~App_LoginPanel() = default;

void App_LoginPanel::configureControls() {
    loginButton.setText(u"Login");
    loginButton.setImage(standardButtonImagePath(u"login.gif"));
    exitButton.setText(u"Exit");
    exitButton.setImage(standardButtonImagePath(u"exit.gif"));
    // The panel listens to its own buttons, and actionPerformed passes their presses on under the
    // panel's id.
    loginButton.setActionHandler(this);
    exitButton.setActionHandler(this);

    editionLabel.setText(App_Software::getInstance().getEditionDisplayName());
    editionLabel.setFont(u"Arial", 24, 1, 1);
    editionLabel.setForegroundColor(themeAccentColor());
    userCaption.setText(u"U S E R N A M E");
    userCaption.setFont(u"Arial", 10, 0, 0);
    passwordCaption.setText(u"P A S S W O R D");
    passwordCaption.setFont(u"Arial", 10, 0, 0);
    passwordField.setPasswordMode();
    noticeLine.setText(u"Enter your user name and password, then press Login.");
    noticeLine.setAlignment(qelAlignCenter);
    statusLine.setAlignment(qelAlignCenter);
    readDefaultUser();
}

void App_LoginPanel::layout(const qelString&, const qelString& version) {
    programVersion = version;
    configureControls();
    // Row indexes count from 0: the centre block sits in row 1 (250 high), the status line in row
    // 6 (40), the notice in row 7 (30) and the tool bar in row 8 (50). A row inserted above them
    // shifts the add() calls below.
    addTracks(*this, {fill, 900, fill}, {fill, 250, 50, 30, 30, 30, 40, 30, 50});
    add(&centreBlock, 1, 1);
    add(&statusLine, 0, 6, 3);
    add(&noticeLine, 0, 7, 3);
    add(&toolBar, 0, 8, 3);

    // The identity column spans columns 0 and 1 and the credentials take column 3, so the 150 wide
    // column 2 stays empty as the gap between them.
    addTracks(centreBlock, {fill, 250, 150, 200, fill}, {fill});
    centreBlock.add(&identityColumn, 0, 0, 2);
    centreBlock.add(&credentialColumn, 3, 0);

    addTracks(identityColumn, {fill, 200, fill}, {50, 30, 30, 30, 10, 30, 45, fill});
    identityColumn.add(&editionLabel, 0, 0, 3);
    identityColumn.add(&identityLine, 0, 1, 3);

    addTracks(credentialColumn, {fill, 10, fill}, {fill, 25, 25, 25, 25, 25, 15, 30, fill});
    credentialColumn.add(&userCaption, 0, 1, 3);
    credentialColumn.add(&userNameField, 0, 2, 3);
    credentialColumn.add(&passwordCaption, 0, 3, 3);
    credentialColumn.add(&passwordField, 0, 4, 3);
    credentialColumn.add(&loginButton, 0, 7);
    credentialColumn.add(&exitButton, 2, 7);

    const qelColor face = themeWindowBackgroundColor();
    const qelColor text = themeWindowForegroundColor();
    // These buttons are no members of the panel, so actionPerformed knows them by command id, not
    // by source id.
    toolBar.addButton(u"Rebuild Database", RebuildCommand, standardButtonImagePath(u"rebuilddatabase.gif"), 1, 2, 0, face, text);
    toolBar.addButton(u"Export Database", ExportCommand, standardButtonImagePath(u"exportdatabase.gif"), 1, 2, 0, face, text);
    toolBar.setActionHandler(this);
}

void App_LoginPanel::readDefaultUser() {
    const qelString name = readDefaultUserName();
    // Without a remembered name the field offers ADMIN, the same account that the message of
    // buildNewDatabase tells the user to log in with.
    userNameField.setText(name.isEmpty() ? qelString(u"ADMIN") : name);
    passwordField.setText(qelString());
}

void App_LoginPanel::writeDefaultUser(const qelString& name) {
    // An empty name leaves both the remembered user and the typed password as they are.
    if (name.isEmpty()) return;
    writeDefaultUserName(name);
    passwordField.setText(qelString());
}

void App_LoginPanel::setStatus(const qelString& text) {
    statusLine.setText(text);
    // buildDatabase goes straight from the busy text into the rebuild within the same call, so the
    // repaint is requested here and not left to a later change.
    statusLine.repaint();
}

// The event carries the panel's id, so the handler tells Login from Exit by the command id. The
// event lives on the stack and is gone after this call; a handler must not keep the pointer.
void App_LoginPanel::fireToHandler(int commandId) {
    if (!getActionHandler()) return;
    ActionEvent event;
    event.setCommandId(commandId);
    event.setSourceId(getId());
    fireActionPerformed(&event);
}

void App_LoginPanel::actionPerformed(ActionEvent* event) {
    // Cleared before the dispatch, so the result of an earlier rebuild does not stand beside a new
    // action.
    setStatus(qelString());
    const int64_t source = event->getSourceId();
    if (source == loginButton.getId()) {
        fireToHandler(LoginCommand);
    } else if (source == exitButton.getId()) {
        fireToHandler(ExitCommand);
    } else if (event->getCommandId() == RebuildCommand) {
        rebuildAsAdministrator();
    } else if (event->getCommandId() == ExportCommand) {
        exportAsAdministrator(*event);
    }
}

void App_LoginPanel::rebuildAsAdministrator() {
    // Refused credentials or any answer but yes end the command before the database is touched.
    if (!askAdministratorCredentials(this)) return;
    if (::askQuestion(this, u"Rebuild the database now? Existing data is kept; missing tables and columns are added.",
                    u"Rebuild Database", 5) != qelAnswerYes)
        return;
    // The result can be dropped, since buildDatabase has already put it on the status line.
    rebuildDatabase();
}

void App_LoginPanel::exportAsAdministrator(const ActionEvent& event) {
    if (!askAdministratorCredentials(this)) return;
    chooseExportTarget(event);
}

void App_LoginPanel::chooseExportTarget(const ActionEvent& event) {
    qelPopupMenu menu;
    menu.addItem(u"Export to SQL Server", exportSqlServer, 1);
    menu.addItem(u"Export to MariaDB", exportMariaDb, 1);
    menu.addItem(u"Export to DB2", exportDb2, 1);
    menu.addItem(u"Export to Sqlite", exportSqlite, 1);
    menu.addItem(u"Export to SQL Script", exportScript, 1);
    // The event is passed down this far only for its screen position, where the menu opens. A
    // result outside the enum matches no branch below, so nothing is exported.
    const int choice = menu.show(event.screenX, event.screenY, getWindow());
    // Choices 1 to 4 are databases and are checked for availability first; choice 5, the script,
    // fails both range tests and reaches the last branch.
    if (choice >= exportSqlServer && choice <= exportSqlite && !App_ExportDatabaseDialog::isAvailable(choice)) {
        // Said before any form is filled in.
        ::showWarningMessage(this, App_ExportDatabaseDialog::unavailableText(choice), u"Error");
    } else if (choice >= exportSqlServer && choice <= exportSqlite) {
        App_ExportDatabaseDialog dialog(choice);
        dialog.showModal(getWindow());
    } else if (choice == exportScript) {
        exportSchemaScript(this);
    }
}

bool App_LoginPanel::rebuildDatabase() {
    return buildDatabase(u"Rebuilding the Database, Please wait", u"Rebuilding of the database completed successfully");
}

bool App_LoginPanel::buildNewDatabase() {
    return buildDatabase(u"Building the new database, please wait",
                         u"A new database was built. Log in as ADMIN with the default password.");
}

bool App_LoginPanel::buildDatabase(const qelString& busyText, const qelString& doneText) {
    setStatus(busyText);
    IDatabase* database = getApplication().getDatabase();
    qelString error;
    // Without a database object the rebuild is not attempted and counts as failed, with error
    // still empty.
    const bool built = database && rebuildWithBackup(*database, programVersion, error);
    setStatus(built ? doneText : qelString(u"Rebuilding the database failed: ") + error);
    return built;
}
