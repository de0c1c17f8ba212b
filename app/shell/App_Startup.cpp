#include "app/shell/App_Startup.h"

#include <cstdio>
#include <cstdlib>

#include "app/shell/CurrentUserRights.h"
#include "app/shell/DatabaseKey.h"
#include "app/shell/DatabaseVersion.h"
#include "app/shell/SchemaBuild.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/StartLock.h"
#include "app/shell/TarvikPOSMainFrame.h"
#include "app/shell/ThemeSettings.h"
#include "app/shell/TillWaitNotice.h"
#include "db/IDatabase.h"
#include "db/qelDatabase.h"
#include "db/qelDatabaseCache.h"
#include "db/qelDatabaseFactory.h"
#include "db/qelDatabaseWait.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelConnectionSettings.h"
#include "foundation/qelFile.h"
#include "foundation/qelIniFile.h"
#include "foundation/qelServices.h"
#include "foundation/qelUtilities.h"
#include "print/qelPrintServices.h"
#include "records/qelSecuritySettings.h"
#include "ui/core/qelEventLoop.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelPlatform.h"
#include "ui/core/qelProgramImages.h"
#include "ui/core/qelTheme.h"
#include "ui/widgets/qelWidgetServices.h"

namespace {

// What the edition's settings file sets beside the connection: the login
// settings of section "Security", and order fulfilment ("OrderFulfillment=Y"
// in section "Settings": pick lists and shipments of orders).
void applyProgramSettings(const qelString& settingsPath) {
    qelIniFile settings;
    if (!settings.load(settingsPath)) return;
    qelSecuritySettings::load(settings, settingsPath);
    App_Software::getInstance().setFulfillmentEnabled(
        settings.getValue(u"Settings", u"OrderFulfillment").equalsNoCaseCStr(u"Y") ? 1 : 0);
}

// The on-screen keyboard of touch terminals ("OnScreenKeyboard=Y" in section
// "Settings"). Set once the main frame is built: building it turns the keyboard off.
void applyKeyboardSetting(const qelString& settingsPath) {
    qelIniFile settings;
    const bool on = settings.load(settingsPath) &&
                    settings.getValue(u"Settings", u"OnScreenKeyboard").equalsNoCaseCStr(u"Y");
    getApplication().setKeyboardEnabled(on ? 1 : 0);
}

// The values SqlDialect may hold (SQLSERVER and DB2 both select SQL Server).
const char16_t* const kDialects[] = {u"SQLITE", u"MARIADB", u"SQLSERVER", u"DB2"};

bool isBlankFile(const qelString& path) {
    qelString text;
    qelFile::readTextFile(path, text, 4096);
    return text.trim().isEmpty() && qelFile::exists(path);
}

// A first run has no settings file yet, and an empty one holds nothing either:
// both start on the SQLite database in the application folder.
void writeDefaultSettings(const qelString& settingsPath) {
    qelIniFile probe;
    const bool blank = isBlankFile(settingsPath);
    if (probe.load(settingsPath) && !blank) return;
    if (blank) getApplication().appendLog(settingsPath + u" was empty: it is written with the default SQLite settings");
    qelIniFile settings;
    settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
    settings.setValue(u"CONNECTIONTYPE", u"RebuildDatabase", u"N");
    settings.setValue(u"Connection", u"DatabaseName", qelConnectionSettings::getDefaultDatabaseName());
    settings.setValue(u"Settings", u"OnScreenKeyboard", u"N");
    if (!settings.save(settingsPath, blank)) {
        getApplication().appendLog(settingsPath + u": the default settings could not be written");
    }
}

// Empty when the settings file names a known SqlDialect, else what is wrong and where.
qelString dialectProblem(const qelString& settingsPath) {
    qelIniFile settings;
    if (!settings.load(settingsPath)) return settingsPath + u": the settings file cannot be read.";
    const qelString dialect = settings.getValue(u"CONNECTIONTYPE", u"SqlDialect");
    for (const char16_t* known : kDialects)
        if (dialect.equalsNoCaseCStr(known)) return qelString();
    qelString valid;
    for (const char16_t* known : kDialects) valid += (valid.isEmpty() ? u"" : u", ") + qelString(known);
    return settingsPath + u": SqlDialect in section [CONNECTIONTYPE] is " +
           (dialect.isEmpty() ? qelString(u"missing") : u"\"" + dialect + u"\", which is not valid") +
           u". Valid values: " + valid + u".";
}

// A problem that stops the start: in the log, on standard error and, where a
// display can be opened, on the screen. Answers the program's exit code.
int stopWithProblem(const qelString& text, const qelString& title, bool logged = false) {
    if (!logged) getApplication().appendLog(text);
    std::fprintf(stderr, "qopos: %s\n", text.toUtf8().c_str());
    if (qelEventLoop::start()) {
        installWidgetServices();
        showShellMessage(nullptr, text, title, qelMessageError);
    }
    return 1;
}

int databaseKind(const qelString& dialect) {
    if (dialect.equalsNoCaseCStr(u"SQLITE")) return IDatabase::KindSQLite;
    if (dialect.equalsNoCaseCStr(u"MARIADB")) return IDatabase::KindMariaDB;
    return IDatabase::KindSqlServer;
}

// How long a start waits for another copy on the same folder to end: one
// that is closing takes a moment to be gone.
constexpr int kOtherCopyWaitMs = 10000;

void reportRebuildFailure(const qelString& error) {
    const qelString text = u"The database could not be rebuilt:\n" + error +
                           u"\nThe rebuild will be tried again at the next start.";
    getApplication().appendLog(text);
    showShellMessage(nullptr, text, u"Rebuild Database", qelMessageError);
}

}  // namespace

qelString configureEdition() {
    App_Software& identity = App_Software::getInstance();
    identity.setFulfillmentEnabled(0);
    // QOPOS_EDITION names another edition than the rental one ("QoRestaurant").
    const char* chosen = std::getenv("QOPOS_EDITION");
    const qelString name = qelString::fromUtf8(chosen ? chosen : "");
    if (!name.isEmpty() && identity.setEdition(name)) return qelString();
    identity.setRentalEdition();
    if (name.isEmpty()) return qelString();
    return u"QOPOS_EDITION=" + name + u" names no edition. It takes one of " + App_Software::editionNames() +
           u" (in any letter case), or nothing for the title-rental edition.";
}

bool rebuildFromSettings(const qelString& settingsPath) {
    qelString name, provider, server, port, user, password, dialect;
    int windowsAuthentication = 0;
    int rebuild = 0;
    getApplication().readConnectionSettings(settingsPath, name, provider, server, port, user, password,
                                            windowsAuthentication, dialect, rebuild);
    if (!rebuild) return true;
    qelDatabase database;
    database.SetDatabaseType(databaseKind(dialect));
    int portNumber = 0;
    qelString portRefused;
    if (!qelConnectionSettings::portNumber(port, portNumber, portRefused)) {
        reportRebuildFailure(portRefused);
        return false;
    }
    database.CreateDatabase(name, provider, server, portNumber, user, password, windowsAuthentication);
    qelString error;
    bool built = database.Connect(name, provider, server, portNumber, user, password, windowsAuthentication);
    if (!built) database.GetLastError(error);
    built = built && rebuildWithBackup(database, kProgramVersion, error);
    if (built) {
        getApplication().saveRebuildFlag(settingsPath, 0);
    } else {
        if (error.isEmpty()) database.GetLastError(error);
        reportRebuildFailure(error);
    }
    database.Close();
    return built;
}

int runProgram() {
    // SDL starts first (a display it cannot open is said further on), then
    // the fonts and the pictures' library load on threads of their own while
    // the settings and the database are read. Not before: SDL's start may
    // fork a helper (the session bus's launcher), and a child forked while
    // another thread holds a lock of the loader or of malloc can hang before
    // it runs the helper, leaving SDL waiting for its answer.
    if (qelEventLoop::start()) prepareCommonFonts();
    App_Software& identity = App_Software::getInstance();
    identity.setProductName(u"QoPointOfSale");
    const qelString editionProblem = configureEdition();
    if (!editionProblem.isEmpty()) return stopWithProblem(editionProblem, u"Start-up Error", true);

    qelApplication& app = getApplication();
    const qelString dataFolder = qelApplication::getApplicationFolder();
    const qelString separator = getPathSeparator();
    const qelString settingsPath = dataFolder + separator + identity.getEditionName() + u".ini";
    // Before anything in the folder is touched: the log, the settings, the database.
    const qelString lockPath = dataFolder + separator + identity.getEditionName() + u".lock";
    if (StartLock::take(lockPath, kOtherCopyWaitMs) == StartLock::Busy)
        return stopWithProblem(u"Another copy of " + identity.getEditionName() + u" is running on the application folder " +
                                   dataFolder + u". Close it, then start the program again.",
                               u"Start-up Error", true);
    app.setFolders(dataFolder, dataFolder + separator + u"images", settingsPath);
    // No key is put in the place of a bad key file.
    if (app.getStartProblem().length() > 0) return stopWithProblem(app.getStartProblem(), u"Start-up Error", true);
    writeDefaultSettings(settingsPath);
    // The settings file names the database and holds its sealed passwords: its
    // owner's only, as the database files are.
    if (qelFile::exists(settingsPath)) qelFile::makePrivate(settingsPath);
    const qelString settingsError = dialectProblem(settingsPath);
    if (!settingsError.isEmpty()) return stopWithProblem(settingsError, u"Settings Error");
    applyProgramSettings(settingsPath);
    registerDatabaseServices();
    app.createDatabase(settingsPath);
    installProgramImages(app.getImagesFolder());
    qelDatabaseCache::installGlobal();
    installThemeLoader();
    loadTheme();

    if (!qelEventLoop::start()) {
        // The platform's words already say that no display could be opened.
        const std::string reason = qelEventLoop::startProblem();
        const std::string text =
            reason.rfind("no display could be opened", 0) == 0 ? reason : "no display could be opened: " + reason;
        return stopWithProblem(qelString::fromUtf8(text.c_str()), u"Start-up Error");
    }
    qelPlatform::installClipboard();
    installWidgetServices();
    installPrintServices();
    installRightsServices();
    qelEventLoop::handleShutdownSignals();
    static TillWaitNotice waitNotice;
    qelDatabaseWait::setListener(&waitNotice);

    IDatabase* database = app.getDatabase();
    if (!database) {
        std::fprintf(stderr, "qopos: no database object for the configured kind\n");
        return 1;
    }
    rebuildFromSettings(settingsPath);
    if (!connectDatabase(database, settingsPath)) return 1;
    qelString keyProblem;
    if (!checkDatabaseKey(*database, keyProblem)) {
        app.appendLog(keyProblem);
        std::fprintf(stderr, "qopos: %s\n", keyProblem.toUtf8().c_str());
        showShellMessage(nullptr, keyProblem, u"Cipher Key", qelMessageError);
        database->Close();
        return 1;
    }
    mendStoredTexts(*database);
    addNewColumns(*database);

    int ran = 0;
    {
        TarvikPOSMainFrame frame;
        applyKeyboardSetting(settingsPath);
        ran = frame.run();
        if (!ran) std::fprintf(stderr, "qopos: the main window could not be created\n");
        database->Close();
    }
    return ran ? 0 : 1;
}
