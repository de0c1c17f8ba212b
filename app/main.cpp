// The program: the product identity, the database object of the configured
// kind, the application folder and its log, the colour theme, the connection,
// then the main frame with its cards and status bar, whose loop runs until the
// frame closes. SIGTERM and SIGINT close the windows in order.

#include <cstdio>

#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelConnectionSettings.h"
#include "foundation/qelIniFile.h"
#include "foundation/qelServices.h"
#include "foundation/qelString.h"
#include "foundation/qelUtilities.h"
#include "db/IDatabase.h"
#include "db/qelDatabaseCache.h"
#include "db/qelDatabaseFactory.h"
#include "print/qelPrintServices.h"
#include "ui/core/WindowEvent.h"
#include "ui/core/qelCaptionBar.h"
#include "ui/core/qelCardPanel.h"
#include "ui/core/qelFrame.h"
#include "ui/core/qelProgramImages.h"
#include "ui/core/qelStatusBar.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/qelTheme.h"
#include "ui/core/win32/Win32Clipboard.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/widgets/qelWidgetServices.h"

namespace {

constexpr int kStatusBarHeight = 24;

// The main frame as far as this build goes: the "Login", "Main" and "Admin"
// cards in a card panel over the status bar.
class MainFrame : public qelFrame, public qelCaptionBarListener {
 public:
  void windowOpening(WindowEvent*) override {
    setTitle(App_Software::getInstance().getProductName());
    qelCaptionBar& caption = getCaptionBar();
    caption.setTitle(getTitle());
    caption.setMinimizeShown(1);
    caption.setMaximizeShown(1);
    caption.setCloseShown(1);
    caption.setListener(this);

    loginCard.setTitle(u"Login");
    mainCard.setTitle(u"Main");
    adminCard.setTitle(u"Admin");
    cards.addCard(u"Login", &loginCard);
    cards.addCard(u"Main", &mainCard);
    cards.addCard(u"Admin", &adminCard);

    qelTablePanel* pane = getContentPane();
    pane->addColumn(qelTablePanel::fillSize);
    pane->addRow(qelTablePanel::fillSize);
    pane->addRow(kStatusBarHeight);
    pane->add(&cards, 0, 0);
    pane->add(&status, 0, 1);
  }
  void minimizeClicked() override { getPeer()->showWindow(win32::SW_MINIMIZE); }
  void maximizeClicked() override {
    getPeer()->showWindow(getPeer()->isMaximized() ? win32::SW_RESTORE : win32::SW_MAXIMIZE);
  }
  void closeClicked() override { closeFrame(); }

 private:
  qelCardPanel cards;
  qelTablePanel loginCard;
  qelTablePanel mainCard;
  qelTablePanel adminCard;
  qelStatusBar status;
};

// The on-screen keyboard of touch terminals: "OnScreenKeyboard=Y" in the
// section "Settings" of the edition's settings file.
int onScreenKeyboardSetting(const qelString& settingsPath) {
  qelIniFile settings;
  if (!settings.load(settingsPath)) return 0;
  return settings.getValue(u"Settings", u"OnScreenKeyboard").equalsNoCaseCStr(u"Y") ? 1 : 0;
}

// A first run has no settings file yet: it starts on the SQLite database in
// the application folder.
void writeDefaultSettings(const qelString& settingsPath) {
  qelIniFile probe;
  if (probe.load(settingsPath)) return;
  qelIniFile settings;
  settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
  settings.setValue(u"CONNECTIONTYPE", u"RebuildDatabase", u"N");
  settings.setValue(u"Connection", u"DatabaseName", qelConnectionSettings::getDefaultDatabaseName());
  settings.setValue(u"Settings", u"OnScreenKeyboard", u"N");
  if (!settings.save(settingsPath, false)) {
    getApplication().appendLog(settingsPath + u": the default settings could not be written");
  }
}

}  // namespace

int main() {
  App_Software& identity = App_Software::getInstance();
  identity.setProductName(u"QoPointOfSale");
  identity.setRentalEdition();

  qelApplication& app = getApplication();
  const qelString dataFolder = qelApplication::getApplicationFolder();
  const qelString separator = getPathSeparator();
  const qelString settingsPath = dataFolder + separator + identity.getEditionName() + u".ini";
  app.setFolders(dataFolder, dataFolder + separator + u"images", settingsPath);
  writeDefaultSettings(settingsPath);
  registerDatabaseServices();
  app.createDatabase(settingsPath);
  installProgramImages(app.getImagesFolder());
  qelDatabaseCache::installGlobal();

  installThemeLoader();
  themeLoaderService()(dataFolder + separator + u"AppTheme.ini");

  Win32Dispatcher& dispatcher = Win32Dispatcher::get();
  if (!dispatcher.initialize()) {
    std::fprintf(stderr, "qopos: no display could be opened\n");
    return 1;
  }
  Win32Clipboard::install();
  installWidgetServices();
  installPrintServices();
  dispatcher.installSignalHandlers();

  IDatabase* database = app.getDatabase();
  if (!database) {
    std::fprintf(stderr, "qopos: no database object for the configured kind\n");
    return 1;
  }
  if (!connectDatabase(database, settingsPath)) return 1;

  int ran = 0;
  {
    MainFrame frame;
    app.setKeyboardEnabled(onScreenKeyboardSetting(settingsPath));
    ran = frame.run();
    if (!ran) std::fprintf(stderr, "qopos: the main window could not be created\n");
  }
  database->Close();
  return ran ? 0 : 1;
}
