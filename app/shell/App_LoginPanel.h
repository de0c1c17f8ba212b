#pragma once
// The Login card: the edition name, the user name and password fields with
// the Login and Exit buttons, a status line, a notice line and the buttons of
// the database commands (rebuild, export), which act only for an administrator.

#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"
#include "ui/widgets/qelToolBar.h"

class App_LoginPanel : public qelTablePanel, public qelActionHandler {
public:
    // Commands the panel sends its handler (the frame).
    static constexpr int LoginCommand = 55000;
    static constexpr int ExitCommand = 55001;
    // The database commands of the bottom bar.
    static constexpr int RebuildCommand = 7001;
    static constexpr int ExportCommand = 7002;

    App_LoginPanel();
    ~App_LoginPanel() override;

    // Lays the panel out once; the caption is not used.
    void layout(const qelString& caption, const qelString& programVersion);
    void configureControls();
    // The user name field gets the last user; the password field stays empty.
    void readDefaultUser();
    // Remembers the name as the last user.
    void writeDefaultUser(const qelString& name);
    void actionPerformed(ActionEvent* event) override;
    // Builds the schema on the application's database and stores the
    // program's version; the status line tells how it went.
    bool rebuildDatabase();
    // The same for a new, empty database, said so on the status line.
    bool buildNewDatabase();
    void setStatus(const qelString& text);
    qelString getProgramVersion() const { return programVersion; }

    qelButton loginButton;
    qelButton exitButton;
    qelToolBar toolBar;
    qelLabel editionLabel;
    qelLabel identityLine;
    qelLabel userCaption;
    qelLabel passwordCaption;
    qelLabel statusLine;
    qelLabel noticeLine;
    qelTextField userNameField;
    qelTextField passwordField;

private:
    void fireToHandler(int commandId);
    // The database commands: the administrator's credentials first.
    void rebuildAsAdministrator();
    void exportAsAdministrator(const ActionEvent& event);
    void chooseExportTarget(const ActionEvent& event);
    bool buildDatabase(const qelString& busyText, const qelString& doneText);

    qelTablePanel centreBlock;
    qelTablePanel identityColumn;
    qelTablePanel credentialColumn;
    qelString programVersion;
};
