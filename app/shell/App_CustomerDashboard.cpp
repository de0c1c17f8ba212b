#include "app/shell/App_CustomerDashboard.h"

#include "app/shell/App_ChangePassword.h"
#include "app/shell/ThemeDefinitionDialog.h"
#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTheme.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

qelString picture(const char16_t* file) { return getApplication().getImagesFolder() + getPathSeparator() + file; }

}  // namespace

qelString currentThemeFilePath() {
    return getApplication().getDataFolder() + getPathSeparator() + u"currenttheme.txt";
}

qelString nextThemeName(const qelString& current) {
    static const char16_t* const cycle[][2] = {
        {u"silver", u"green"}, {u"green", u"black"}, {u"black", u"taupe"}, {u"taupe", u"white"}, {u"white", u"creme"}};
    for (const auto& step : cycle)
        if (current == step[0]) return step[1];
    return u"silver";
}

App_CustomerDashboard::App_CustomerDashboard() { loadCurrentTheme(); }

App_CustomerDashboard::~App_CustomerDashboard() = default;

void App_CustomerDashboard::loadCurrentTheme() {
    qelString name;
    qelFile::readTextFile(currentThemeFilePath(), name, 100);
    if (name.isEmpty()) return;
    static const char16_t* const known[] = {u"black", u"green", u"white", u"creme", u"taupe"};
    qelString chosen(u"silver");
    for (const char16_t* k : known)
        if (name.equalsNoCaseCStr(k)) chosen = k;
    setThemeByName(chosen);
    if (getWindow()) repaint();
}

void App_CustomerDashboard::toggleTheme() {
    const qelString next = nextThemeName(getThemeName());
    setThemeByName(next);
    qelFile::writeTextFile(currentThemeFilePath(), next);
    if (getWindow()) getWindow()->repaint();
}

void App_CustomerDashboard::activate() {
    if (built) return;
    build();
    built = 1;
}

void App_CustomerDashboard::build() {
    buildToolBar();
    addColumn(fill);
    addRow(50);
    addRow(10);
    addRow(fill);
    add(&toolBar, 0, 0);
    add(&contentArea, 0, 2);
    contentArea.addColumn(fill);
    contentArea.addRow(fill);
}

void App_CustomerDashboard::buildToolBar() {
    const qelColor face = themeWindowBackgroundColor();
    const qelColor text = themeWindowForegroundColor();
    toolBar.addButton(u"Settings", SettingsCommand, picture(u"administration.gif"), 1, 2, 1, face, text);
    toolBar.addSeparator();
    toolBar.addButton(u"Colors", ColorsCommand, picture(u"productmodifiers.gif"), 1, 2, 1, face, text);
    toolBar.addSeparator();
    toolBar.addButton(u"Change Password", ChangePasswordCommand, picture(u"changepassword.gif"), 1, 2, 1, face, text);
    toolBar.addSpace(10);
    toolBar.addSeparator();
    qelString user = getApplication().getUserName();
    toolBar.addButton(u"Logout " + user.capitalize(), LogoutCommand, picture(u"logout.gif"), 1, 2, 1, face, text);
    toolBar.addSpace(10);
    toolBar.addSeparator();
    toolBar.addButton(u"Toggle Theme", ToggleThemeCommand, picture(u"toggletaxable.gif"), 1, 2, 1, face, text);
    toolBar.setActionHandler(this);
}

void App_CustomerDashboard::showAdministration() {
    if (adminPanelListener) adminPanelListener->showAdminPanel(getId());
}

void App_CustomerDashboard::actionPerformed(ActionEvent* event) {
    switch (event->getCommandId()) {
        case SettingsCommand: showAdministration(); break;
        case ChangePasswordCommand: {
            App_ChangePassword dialog;
            dialog.showModal(this);
            break;
        }
        case LogoutCommand:
            if (appController) appController->logout();
            break;
        case ToggleThemeCommand: toggleTheme(); break;
        case ColorsCommand: {
            ThemeDefinitionDialog dialog;
            dialog.showModal(this);
            break;
        }
        default: break;
    }
}
