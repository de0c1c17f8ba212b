/*
 * Prepares the program's folders, cipher key and log at the start, and holds the database object,
 * payment helper and user that other code asks for. setFolders comes first: the key, log and
 * printer settings paths are all built from the data folder it stores. Databases, message boxes,
 * printers and windows are reached through service tables whose entries may be empty, and each use
 * tests for that. What stops a start is kept in startProblem as text rather than thrown.
 */
#include "foundation/qelApplication.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/App_Software.h"
#include "foundation/qelCipher.h"
#include "foundation/qelConnectionSettings.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelFile.h"
#include "foundation/qelSettingsKey.h"

namespace {
constexpr int kindSqlite = 1001;
constexpr int kindMariaDb = 1002;
constexpr int kindSqlServer = 1003;

constexpr int reportPrinterType = 10;
constexpr int receiptPrinterType = 11;
constexpr int kitchenPrinterType = 12;

// An empty folder still gives a separator followed by the name, a path at the file system's root;
// setFolders, appendLog and isProgramFile therefore test dataFolder before using such paths.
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
    // A folder that already exists is left as it is, its permissions included.
    if (std::filesystem::is_directory(path, error)) return;
    std::filesystem::create_directories(path, error);
    if (!error) std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
}

// A log file past this size is moved aside at the next start; so many old ones are kept.
constexpr std::uintmax_t kLogRotateBytes = 1024 * 1024;
constexpr int kKeptLogs = 3;

bool isControlCharacter(char16_t c) {
    // Covers the control characters below the space, delete, the range 0x80 to 0x9f, and the
    // Unicode line and paragraph separators, which some viewers also show as a line break.
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == 0x2028 || c == 0x2029;
}

// Text of the log line: trimmed, every control character a space, so that
// no text can start a line of its own.
qelString logLineText(const qelString& text) {
    qelString line(text);
    line.trim();
    std::u16string units(line.view());
    for (char16_t& c : units)
        if (isControlCharacter(c)) c = u' ';
    line = qelString(std::u16string_view(units));
    // Trimmed again because control characters at the ends may have just become spaces. A text of
    // nothing else ends up empty, and appendLog then writes no line.
    return line.trim();
}

// Empty when a file can be made in the folder, else why not.
std::string folderWriteProblem(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return "it is not a folder and cannot be made";
    // Making a real file also finds what permission bits do not show, such as a read-only mount.
    // mkstemp writes the name it chose over the X's, so probe afterwards names the file to remove.
    std::string probe = folder + "/.qopos-write-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return std::string();
}

// "QoRentalLog.txt" -> "QoRentalLog.<n>.txt".
std::filesystem::path keptLogPath(const std::filesystem::path& log, int n) {
    std::filesystem::path kept = log;
    // For "QoRentalLog.txt" and 1 the new extension is "1.txt"; replace_extension puts the missing
    // point before it.
    kept.replace_extension(std::to_string(n) + log.extension().string());
    return kept;
}

// A start appends to the log; a log grown past its size is moved aside first,
// the oldest of the kept ones dropped.
void rotateLog(const std::filesystem::path& log) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(log, error);
    // A log that does not exist yet sets the error and ends here. A log of exactly 1048576 bytes
    // is already moved.
    if (error || size < kLogRotateBytes) return;
    std::filesystem::remove(keptLogPath(log, kKeptLogs), error);
    // Goes from the highest number down so that no kept log is overwritten: 2 becomes 3, then 1
    // becomes 2, and the current log takes the free 1. A gap in the numbers only makes one rename
    // fail, which is ignored.
    for (int n = kKeptLogs - 1; n >= 1; --n) std::filesystem::rename(keptLogPath(log, n), keptLogPath(log, n + 1), error);
    std::filesystem::rename(log, keptLogPath(log, 1), error);
}
}  // namespace

qelApplication::qelApplication() = default;

qelApplication::~qelApplication() { deleteDatabase(); }

// Destroys the object only when createDatabase made it; one handed in through useDatabase stays
// with its owner. Both fields are reset either way, so a second call does nothing.
void qelApplication::deleteDatabase() {
    if (ownsDatabase && database) {
        const auto& destroy = databaseServices().destroy;
        if (destroy) destroy(database);
    }
    database = nullptr;
    ownsDatabase = 0;
}

// The pointer is borrowed. It is good only while the helper has a shared owner, so don't keep it
// across a call of setPaymentGatewayHelper.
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
    // The log is the fallback for a program without a message box; an error that was shown is not
    // logged here.
    if (messageBox) {
        messageBox(nullptr, text, title, qelMessageError);
        return;
    }
    appendLog(title + u": " + text);
}

void qelApplication::createDatabase(const qelString& settingsFilePath) {
    // The old object goes before the settings are read, so when no new one can be made getDatabase
    // gives null rather than the previous database.
    deleteDatabase();
    qelString databaseName, provider, server, port, user, password, sqlDialect;
    int windowsAuthentication = 0;
    int rebuild = 0;
    readConnectionSettings(settingsFilePath, databaseName, provider, server, port, user, password,
                           windowsAuthentication, sqlDialect, rebuild);
    // Only the dialect chooses the kind. A missing or unknown one means SQL Server; the other
    // values are read because the call returns them together.
    int kind = kindSqlServer;
    if (sqlDialect.equalsNoCaseCStr(u"SQLITE")) {
        kind = kindSqlite;
    } else if (sqlDialect.equalsNoCaseCStr(u"MARIADB")) {
        kind = kindMariaDb;
    }
    const auto& create = databaseServices().create;
    database = create ? create(kind) : nullptr;
    // Marks the object as one that deleteDatabase has to destroy.
    ownsDatabase = database ? 1 : 0;
}

void qelApplication::useDatabase(IDatabase* db) {
    deleteDatabase();
    database = db;
}

bool qelApplication::isProgramFile(const qelString& path) const {
    std::vector<qelString> own;
    // Without a data folder these paths would point at the root, so only the database files are
    // compared then.
    if (dataFolder.length() > 0) {
        own = {settingsPath,
               getLogFilePath(),
               getPrinterSettingsPath(),
               getCipherKeyPath(),
               qelSettingsKey::filePath(),
               joinPath(dataFolder, u"AppTheme.ini"),
               joinPath(dataFolder, u"currenttheme.txt"),
               joinPath(dataFolder, u"defaultuser.dat")};
    }
    const auto& databaseFile = databaseServices().filePath;
    const qelString stored = databaseFile && database ? databaseFile(database) : qelString();
    // For a database "shop.db" this adds "shop.db", "shop.db-wal", "shop.db-shm" and
    // "shop.db-journal".
    if (stored.length() > 0)
        for (const char16_t* suffix : {u"", u"-wal", u"-shm", u"-journal"}) own.push_back(stored + suffix);
    for (const qelString& file : own)
        if (file.length() > 0 && qelFile::isSameFile(path, file)) return true;
    return false;
}

qelString qelApplication::getCipherKeyPath() const { return joinPath(dataFolder, cipherKeyFileName()); }

qelString qelApplication::getLogFilePath() const {
    return joinPath(dataFolder, App_Software::getInstance().getEditionName() + u"Log.txt");
}

void qelApplication::setFolders(const qelString& dataFolderIn, const qelString& imagesFolderIn,
                                const qelString& settingsPathIn) {
    // The folders are stored before anything else because getCipherKeyPath and getLogFilePath read
    // dataFolder.
    dataFolder = dataFolderIn;
    imagesFolder = imagesFolderIn;
    settingsPath = settingsPathIn;
    ensureFolder(dataFolder);
    ensureFolder(imagesFolder);
    // Cleared on each call, so a second call with good folders removes an earlier problem.
    startProblem = qelString();
    // Without a data folder there is no log and no key file (never the file
    // system's root): the built-in key is in use.
    if (dataFolder.length() == 0) {
        resetCipherKey();
        return;
    }
    const std::string writeProblem = folderWriteProblem(stringToUtf8(dataFolder));
    if (!writeProblem.empty()) {
        // This problem is not logged, as the log would lie in the same folder. Key loading and log
        // rotation are left out too.
        startProblem = dataFolder + u": the application folder cannot be written (" + utf8ToString(writeProblem) +
                       u"). Set QOPOS_HOME to a folder you can write to, or make this one writable.";
        return;
    }
    const qelString cipherKeyPath = getCipherKeyPath();
    // The folder's key file, or the built-in key when it has none.
    const int keyState = loadCipherKey(cipherKeyPath);
    // 0 means there is no key file and a negative state a damaged one. Both put the built-in key
    // in use, but only the damaged file becomes a start problem; with any other state the loaded
    // key stays.
    if (keyState == 0) resetCipherKey();
    if (keyState < 0) {
        resetCipherKey();
        startProblem = cipherKeyPath + u": the key file cannot be read or does not hold 32 hexadecimal digits. "
                                       u"Restore it from a backup: without it the stored protected texts cannot be read.";
    }
    qelString settingsKeyProblem;
    // The check runs in any case, but its text is taken only when no cipher key problem came
    // before it: the first problem found is the one reported.
    if (qelSettingsKey::check(settingsKeyProblem) == qelSettingsKey::Damaged && startProblem.length() == 0)
        startProblem = settingsKeyProblem;

    // The log keeps its history across starts; a failure is not reported here.
    rotateLog(std::filesystem::path(stringToUtf8(getLogFilePath())));
    // Opened and closed only so that the log exists from the start, readable by its owner alone.
    const int fd = ::open(stringToUtf8(getLogFilePath()).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    if (startProblem.length() > 0) appendLog(startProblem);
}

void qelApplication::appendLog(const qelString& text) const {
    // Has to stay quiet on failure: showError falls back to this method, so reporting an error
    // from here could lead straight back into it.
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
    // All three services are needed before any window is touched, so the windows are never closed
    // halfway for want of one.
    if (!windows.otherTopLevelWindows || !windows.sendClose || !windows.postClose) return;
    for (qelWindow* window : windows.otherTopLevelWindows(mainWindow)) windows.sendClose(window);
    // The main window comes last, once each of the others has been sent its close.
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

    // The defaults go in before the search, so they stand when no printer matches or none can be
    // loaded. Fields not set here keep what the caller had in them.
    record.marginLeft = record.marginTop = record.marginRight = record.marginBottom = 5.0;
    record.setting1 = 1;
    record.setting2 = 0;
    record.setting3 = 0;
    record.fontName = u"Arial";
    record.fontSize = 10.0;

    for (const qelPrinterSetup& printer : printers) {
        if (printer.printerType == printerType) {
            // The first match wins and replaces the whole record, defaults included.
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
    // A QOPOS_HOME that is set but empty counts as not set.
    if (home && *home) return utf8ToString(home);
    return qelFile::getSystemDrive() + App_Software::getInstance().getProductName();
}
