#pragma once
// The "Main" card after a login: the tool bar of the logged-in user's
// commands (administration, colours, password, logout, theme) above the
// content area in which the edition's dashboard stands.

#include "app/shell/AdminPanelListener.h"
#include "app/shell/IAppController.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelToolBar.h"

class App_CustomerDashboard : public qelTablePanel, public qelActionHandler {
public:
    enum Command {
        SettingsCommand = 1001,
        ChangePasswordCommand = 1002,
        LogoutCommand = 1003,
        ToggleThemeCommand = 1099,
        ColorsCommand = 1991
    };

    App_CustomerDashboard();
    ~App_CustomerDashboard() override;

    void setAppController(IAppController* controller) { appController = controller; }
    void setAdminPanelListener(AdminPanelListener* listener) { adminPanelListener = listener; }
    // Builds the dashboard at the first login; later logins change nothing.
    void activate();
    void refresh() {}
    int canClose() override { return 1; }
    void showAdministration();
    void actionPerformed(ActionEvent* event) override;

    // "currenttheme.txt" in the application folder: the last chosen theme name.
    void loadCurrentTheme();
    void toggleTheme();

    int isBuilt() const { return built; }
    qelToolBar& getToolBar() { return toolBar; }
    qelTablePanel& getContentArea() { return contentArea; }

private:
    void build();
    void buildToolBar();

    IAppController* appController = nullptr;
    AdminPanelListener* adminPanelListener = nullptr;
    int built = 0;
    qelToolBar toolBar;
    qelTablePanel contentArea;
};

// Path of "currenttheme.txt".
qelString currentThemeFilePath();
// The theme that follows the named one in the cycle silver, green, black,
// taupe, white, creme; any other name is followed by silver.
qelString nextThemeName(const qelString& current);
