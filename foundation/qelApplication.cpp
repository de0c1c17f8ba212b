#include "foundation/qelApplication.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/App_Software.h"
#include "foundation/qelCipher.h"
#include "foundation/qelConnectionSettings.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelFile.h"
#include "foundation/qelSettingsKey.h"
#include "ui/core/win32/Win32File.h"

namespace {
constexpr int kindSqlite = 1001;
constexpr int kindMariaDb = 1002;
constexpr int kindSqlServer = 1003;

constexpr int reportPrinterType = 10;
constexpr int receiptPrinterType = 11;
constexpr int kitchenPrinterType = 12;

qelString joinPath(const qelString& folder, const qelString& name) {
    qelString path(folder);
    path += getPathSeparatorChar();
    path += name;
    return path;
}

// Creates the folder and its parents (mode 0700 for new ones); errors are
// left to the first file opened inside it.
void ensureFolder(const qelString& folder) {
    if (folder.length() == 0) return;
    std::error_code error;
    const std::filesystem::path path(stringToUtf8(folder));
    if (std::filesystem::is_directory(path, error)) return;
    std::filesystem::create_directories(path, error);
    if (!error) std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
}

// Text of the log line: trimmed, line ends at the end removed.
qelString logLineText(const qelString& text) {
    qelString line(text);
    line.trim();
    int end = line.length();
    while (end > 0 && (line.charAt(end - 1) == u'\r' || line.charAt(end - 1) == u'\n')) --end;
    return line.left(end);
}
}  // namespace

qelApplication::qelApplication() = default;

qelApplication::~qelApplication() { deleteDatabase(); }

void qelApplication::deleteDatabase() {
    if (ownsDatabase && database) {
        const auto& destroy = databaseServices().destroy;
        if (destroy) destroy(database);
    }
    database = nullptr;
    ownsDatabase = 0;
}

qelPaymentGatewayHelper* qelApplication::getPaymentGatewayHelper() const { return paymentGatewayHelper.get(); }

void qelApplication::setPaymentGatewayHelper(std::shared_ptr<qelPaymentGatewayHelper> helper) {
    paymentGatewayHelper = std::move(helper);
}

void qelApplication::getFolders(qelString& dataFolderOut, qelString& imagesFolderOut,
                                qelString& settingsPathOut) const {
    dataFolderOut = dataFolder;
    imagesFolderOut = imagesFolder;
    settingsPathOut = settingsPath;
}

void qelApplication::setCurrentUser(const qelString& id, const qelString& name, const qelString&) {
    userId = id;
    userName = name;
}

int qelApplication::getDateOrder(qelString& first, qelString& second, qelString& third) const {
    first = u"MONTH";
    second = u"DAY";
    third = u"YEAR";
    return 1;
}

int qelApplication::getPhoneMask(qelString& mask) const {
    mask = u"(###) ###-####";
    return 1;
}

int qelApplication::getWalkInCustomerId(qelString& id) const {
    id = u"99999999";
    return 1;
}

qelColor qelApplication::getInfoBackgroundColor() const { return qelColor(231, 231, 169); }

qelString qelApplication::getPrinterSettingsPath() const { return joinPath(dataFolder, u"qelPrinters.dat"); }

void qelApplication::showError(const qelString& text, const qelString& title) const {
    const auto& messageBox = messageServices().messageBox;
    if (messageBox) {
        messageBox(nullptr, text, title, qelMessageError);
        return;
    }
    appendLog(title + u": " + text);
}

void qelApplication::createDatabase(const qelString& settingsFilePath) {
    deleteDatabase();
    qelString databaseName, provider, server, port, user, password, sqlDialect;
    int windowsAuthentication = 0;
    int rebuild = 0;
    readConnectionSettings(settingsFilePath, databaseName, provider, server, port, user, password,
                           windowsAuthentication, sqlDialect, rebuild);
    int kind = kindSqlServer;
    if (sqlDialect.equalsNoCaseCStr(u"SQLITE")) {
        kind = kindSqlite;
    } else if (sqlDialect.equalsNoCaseCStr(u"MARIADB")) {
        kind = kindMariaDb;
    }
    const auto& create = databaseServices().create;
    database = create ? create(kind) : nullptr;
    ownsDatabase = database ? 1 : 0;
}

void qelApplication::useDatabase(IDatabase* db) {
    deleteDatabase();
    database = db;
}

bool qelApplication::isProgramFile(const qelString& path) const {
    std::vector<qelString> own;
    if (dataFolder.length() > 0) {
        own = {settingsPath,
               getLogFilePath(),
               getPrinterSettingsPath(),
               joinPath(dataFolder, cipherKeyFileName()),
               qelSettingsKey::filePath(),
               joinPath(dataFolder, u"AppTheme.ini"),
               joinPath(dataFolder, u"currenttheme.txt"),
               joinPath(dataFolder, u"defaultuser.dat")};
    }
    const auto& databaseFile = databaseServices().filePath;
    const qelString stored = databaseFile && database ? databaseFile(database) : qelString();
    if (stored.length() > 0)
        for (const char16_t* suffix : {u"", u"-wal", u"-shm", u"-journal"}) own.push_back(stored + suffix);
    for (const qelString& file : own)
        if (file.length() > 0 && Win32File::isSameFile(path, file)) return true;
    return false;
}

qelString qelApplication::getLogFilePath() const {
    return joinPath(dataFolder, App_Software::getInstance().getEditionName() + u"Log.txt");
}

void qelApplication::setFolders(const qelString& dataFolderIn, const qelString& imagesFolderIn,
                                const qelString& settingsPathIn) {
    dataFolder = dataFolderIn;
    imagesFolder = imagesFolderIn;
    settingsPath = settingsPathIn;
    ensureFolder(dataFolder);
    ensureFolder(imagesFolder);
    startProblem = qelString();
    // Without a data folder there is no log and no key file (never the file system's root).
    if (dataFolder.length() == 0) return;
    const qelString cipherKeyPath = joinPath(dataFolder, cipherKeyFileName());
    if (loadCipherKey(cipherKeyPath) < 0) {
        resetCipherKey();
        startProblem = cipherKeyPath + u": the key file cannot be read or does not hold 32 hexadecimal digits. "
                                       u"Restore it from a backup: without it the stored protected texts cannot be read.";
    }
    qelString settingsKeyProblem;
    if (qelSettingsKey::check(settingsKeyProblem) == qelSettingsKey::Damaged && startProblem.length() == 0)
        startProblem = settingsKeyProblem;

    // The log starts empty at every run; a failure is not reported.
    const int fd = ::open(stringToUtf8(getLogFilePath()).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    if (startProblem.length() > 0) appendLog(startProblem);
}

void qelApplication::appendLog(const qelString& text) const {
    if (text.length() == 0 || dataFolder.length() == 0) return;
    const qelString line = logLineText(text);
    if (line.length() == 0) return;
    const int fd = ::open(stringToUtf8(getLogFilePath()).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    qelString stamp;
    getNowStamp(stamp);
    const std::string bytes = stringToUtf8(stamp + u": " + line) + "\r\n";
    // One write, so that lines of two processes never interleave.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    (void)written;
    ::close(fd);
}

void qelApplication::closeAllWindows() {
    if (!mainWindow) return;
    const qelWindowServices& windows = windowServices();
    if (!windows.otherTopLevelWindows || !windows.sendClose || !windows.postClose) return;
    for (qelWindow* window : windows.otherTopLevelWindows(mainWindow)) windows.sendClose(window);
    windows.postClose(mainWindow);
}

void qelApplication::readConnectionSettings(const qelString& settingsFilePath, qelString& databaseName,
                                            qelString& provider, qelString& server, qelString& port,
                                            qelString& userName, qelString& password, int& windowsAuthentication,
                                            qelString& sqlDialect, int& rebuildDatabase) const {
    qelConnectionSettings::read(settingsFilePath, databaseName, provider, server, port, userName, password,
                                windowsAuthentication, sqlDialect, rebuildDatabase);
}

void qelApplication::saveRebuildFlag(const qelString& settingsFilePath, int rebuild) const {
    qelConnectionSettings::saveRebuildFlag(settingsFilePath, rebuild);
}

int qelApplication::getPrinterSetupOfType(int printerType, qelPrinterSetup& record) const {
    std::vector<qelPrinterSetup> printers;
    const auto& load = printerServices().loadPrinters;
    if (load) load(printers);

    record.marginLeft = record.marginTop = record.marginRight = record.marginBottom = 5.0;
    record.setting1 = 1;
    record.setting2 = 0;
    record.setting3 = 0;
    record.fontName = u"Arial";
    record.fontSize = 10.0;

    for (const qelPrinterSetup& printer : printers) {
        if (printer.printerType == printerType) {
            record = printer;
            return 1;
        }
    }
    return 0;
}

int qelApplication::getReportPrinterSetup(qelPrinterSetup& record) const {
    return getPrinterSetupOfType(reportPrinterType, record);
}

int qelApplication::getReceiptPrinterSetup(qelPrinterSetup& record) const {
    return getPrinterSetupOfType(receiptPrinterType, record);
}

int qelApplication::getKitchenPrinterSetup(qelPrinterSetup& record) const {
    return getPrinterSetupOfType(kitchenPrinterType, record);
}

qelString qelApplication::getApplicationFolder() {
    const char* home = std::getenv("QOPOS_HOME");
    if (home && *home) return utf8ToString(home);
    return qelFile::getSystemDrive() + App_Software::getInstance().getProductName();
}
