#pragma once
// The program's main window: the cards "Login", "Main" (the home dashboard
// over the status bar) and "Admin". It logs users in and out, switches cards,
// checks the database version once it is open and decides whether it may close.

#include "app/shell/AdminPanelListener.h"
#include "app/shell/App_AdminPanel.h"
#include "app/shell/App_CustomerDashboard.h"
#include "app/shell/App_LoginPanel.h"
#include "app/shell/ExitEventListener.h"
#include "app/shell/IAppController.h"
#include "ui/core/qelCaptionBarListener.h"
#include "ui/core/qelCardPanel.h"
#include "ui/core/qelFrame.h"
#include "ui/core/qelStatusBar.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelMenuBar.h"

class TarvikPOSMainFrame : public qelFrame,
                           public ExitEventListener,
                           public qelCaptionBarListener,
                           public AdminPanelListener,
                           public IAppController {
public:
    enum Command {
        HelpCommand = 1002,
        UnhandledCommand = 1021,
        RebuildCommand = 1022,
        BackupCommand = 1023,
        RestoreCommand = 1024,
        NoActionCommand = 1025,
        LogoutCommand = 1026,
        ExitCommand = 1027
    };

    TarvikPOSMainFrame();
    ~TarvikPOSMainFrame() override;

    void windowOpening(WindowEvent* event) override;
    void windowOpened(WindowEvent* event) override;
    int windowClosing(WindowEvent* event) override;
    void keyF1(KeyEvent* event) override;
    // On the Login card Enter logs in and Escape empties the password field.
    void keyEnter(KeyEvent* event) override;
    void keyEscape(KeyEvent* event) override;
    void acceptPressed() override;
    void actionPerformed(ActionEvent* event) override;

    void exitRequested(int64_t sourceId) override;
    void minimizeClicked() override;
    void maximizeClicked() override;
    void closeClicked() override;
    void showAdminPanel(int64_t sourceId) override;
    void logout() override;
    void exitApplication() override;

    // Reads the login panel's fields and logs the user in.
    bool login();
    void showCurrentCard();
    void showHelp();
    int isLoggedIn() const { return loggedIn; }
    qelString getShownCardName() const { return cards.getShownCardName(); }

    App_LoginPanel& getLoginPanel() { return loginPanel; }
    App_CustomerDashboard& getDashboard() { return dashboard; }
    App_AdminPanel& getAdminPanel() { return adminPanel; }
    qelStatusBar& getStatusBar() { return statusBar; }

private:
    void build();
    void buildCards();
    void showCard(const char16_t* name);
    bool isLoginCardShown() const;

    int loggedIn = 0;
    int maximizedFlag = 1;
    qelMenuBar menuBar;
    qelStatusBar statusBar;
    qelCardPanel cards;
    App_LoginPanel loginPanel;
    qelTablePanel mainCard;
    App_AdminPanel adminPanel;
    App_CustomerDashboard dashboard;
};
