#include "foundation/qelUtilities.h"

#include <chrono>
#include <cmath>

#include <spawn.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "foundation/qelApplication.h"
#include "foundation/qelConnectionSettings.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelFile.h"
#include "foundation/qelServices.h"

extern char** environ;

namespace {
bool isListedSymbol(char16_t c) {
    static const char16_t symbols[] = u"~!#$%^&*()-_=+{}[]\\|:;?/,.<>'\"@ ";
    for (const char16_t* s = symbols; *s; ++s) {
        if (*s == c) return true;
    }
    return false;
}

// Shows a message box through the installed widgets, else logs it.
void showMessage(const qelString& text, const qelString& title, int style) {
    const auto& messageBox = messageServices().messageBox;
    if (messageBox) {
        messageBox(nullptr, text, title, style);
        return;
    }
    getApplication().appendLog(title.length() > 0 ? title + u": " + text : text);
}

// Integer part and fraction of a number text split at its first ".".
void splitNumberText(const qelString& value, qelString& integerPart, qelString& fraction) {
    const int dot = value.indexOf(qelString(u"."), 0, true);
    if (dot < 0) {
        integerPart = value;
        fraction = qelString();
        return;
    }
    integerPart = value.left(dot);
    fraction = value.mid(dot + 1, -1);
}

constexpr int maxPaddingZeros = 1000;

// The fraction cut or padded with "0" to exactly the given count.
qelString fitFraction(const qelString& fraction, int count) {
    if (fraction.length() >= count) return fraction.left(count);
    qelString fitted(fraction);
    int missing = count - fraction.length();
    if (missing > maxPaddingZeros) missing = maxPaddingZeros;
    for (int i = 0; i < missing; ++i) fitted += u'0';
    return fitted;
}

qelString formatNumberText(const qelString& value, bool amount, int decimals) {
    qelString integerPart, fraction;
    splitNumberText(value, integerPart, fraction);
    if (amount) {
        fraction = fitFraction(fraction, 2);
    } else if (decimals <= 0) {
        fraction = qelString();
    } else {
        fraction = fitFraction(fraction, decimals);
    }
    if (fraction.length() == 0) return integerPart;
    return integerPart + u"." + fraction;
}

qelString hiddenText(const qelString& value) {
    qelString hidden;
    for (int i = 0; i < value.length(); ++i) hidden += u'*';
    return hidden;
}

qelString maskedText(const qelString& value, const qelString& mask) {
    qelString masked(value);
    masked.applyMask(mask);
    return masked;
}

qelString& calculatorProgram() {
    static qelString* program = new qelString();
    return *program;
}

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}
}  // namespace

bool isTypableChar(char16_t c) {
    if (c == 0) return false;
    qelString one;
    one += c;
    if (one.isLetterOrDigitAt(0)) return true;
    return isListedSymbol(c);
}

int copyTextToClipboard(const qelString& text) {
    if (text.length() == 0) return 0;
    return getClipboard().setText(text) ? 1 : 0;
}

int getClipboardText(qelString& text) {
    qelClipboard& clipboard = getClipboard();
    if (!clipboard.hasText()) return 0;
    qelString read;
    if (!clipboard.getText(read)) return 0;
    text = read;
    return 1;
}

int parseCardTrack1(const qelString& track, qelString& account, qelString& expiry, qelString& nameOnCard) {
    account = qelString();
    expiry = qelString();
    nameOnCard = qelString();
    if (track.length() == 0) return 0;
    if (track.charAt(0) != u'%' || track.charAt(1) != u'B') return 0;

    int field = 0;  // 0 account, 1 name, 2 expiry
    for (int i = 2; i < track.length(); ++i) {
        const char16_t c = track.charAt(i);
        if (c == u'^') {
            if (field == 2) break;
            ++field;
            continue;
        }
        if (field == 0) {
            account += c;
        } else if (field == 1) {
            nameOnCard += c;
        } else {
            expiry += c;
            if (expiry.length() == 4) break;
        }
    }
    account.trim();
    expiry.trim();
    nameOnCard.trim();
    if (expiry.length() != 4 || account.length() == 0 || nameOnCard.length() == 0) return 0;
    nameOnCard.replaceAll(u"/", u" ", false);
    return 1;
}

double computeLoanPayment(double principal, double annualRatePercent, int payments, double& payment) {
    if (payments < 1) {
        payment = principal;
    } else if (annualRatePercent <= 0.009) {
        payment = principal / payments;
    } else {
        const double rate = annualRatePercent / 100.0 / 12.0;
        const double factor = std::pow(1.0 + rate, payments);
        payment = rate * principal * factor / (factor - 1.0);
    }
    return payment;
}

int connectDatabase(IDatabase* database, const qelString& settingsPath) {
    if (!database) return 0;
    qelString databaseName, provider, server, port, userName, password, sqlDialect;
    int windowsAuthentication = 0;
    int rebuild = 0;
    getApplication().readConnectionSettings(settingsPath, databaseName, provider, server, port, userName, password,
                                            windowsAuthentication, sqlDialect, rebuild);
    const qelDatabaseServices& services = databaseServices();
    int connected = 0;
    int portNumber = 0;
    qelString portRefused;
    const bool portRead = qelConnectionSettings::portNumber(port, portNumber, portRefused);
    if (services.connect && portRead) {
        connected = services.connect(database, databaseName, provider, server, portNumber, userName, password,
                                     windowsAuthentication);
    }
    if (connected) return 1;

    const qelString driverWords =
        !portRead ? portRefused : (services.lastError ? services.lastError(database) : qelString());
    qelString text;
    if (sqlDialect.equalsNoCaseCStr(u"SQLITE")) {
        text = u"The database file " + databaseName + u" could not be opened: " + driverWords +
               u"\nMake sure the application settings file " + settingsPath +
               u" is configured with the correct database path/name";
    } else {
        // A server: where it was looked for, and what the driver said.
        const qelString at = server + u":" + (port.trim().isEmpty() ? qelString(u"(default port)") : port);
        text = u"The database server at " + at + u" could not be reached for the database " + databaseName +
               u": " + driverWords + u"\nCheck the server, its port and the user name in the application settings file " +
               settingsPath;
    }
    getApplication().appendLog(qelString(u"Connection Error: ") + text);
    std::fprintf(stderr, "qopos: Connection Error: %s\n", text.toUtf8().c_str());
    showMessage(text, u"Connection Error", qelMessageWarning);
    return 0;
}

qelString formatQuantityText(double quantity) {
    qelString text = qelString::fromDouble(quantity, 2);
    int end = text.length();
    while (text.charAt(end - 1) == u'0') --end;
    if (text.charAt(end - 1) == u'.') --end;
    qelString shown = text.left(end);
    return shown == u"-0" ? qelString(u"0") : shown;
}

qelString telephoneText(const qelString& stored, const qelString& mask) {
    const qelString shape = mask.isEmpty() ? qelString(u"(###) ###-####") : mask;
    int digits = 0, places = 0;
    for (int i = 0; i < stored.length(); ++i) digits += stored.charAt(i) >= u'0' && stored.charAt(i) <= u'9' ? 1 : 0;
    for (int i = 0; i < shape.length(); ++i) places += shape.charAt(i) == u'#' ? 1 : 0;
    return digits == places && places > 0 ? maskedText(stored, shape) : stored;
}

qelString formatCellForDisplay(const qelString& value, int columnType, const qelString&, int, int decimals) {
    switch (columnType) {
        case quantityDisplay:
            return value.isEmpty() ? value : formatQuantityText(value.toDouble());
        case 7:
            return formatDisplayDate(value);
        case 8:
        case 20:
            return formatDisplayDateTime(value);
        case 19:
            return formatDisplayTime(value);
        case 15:
            return hiddenText(value);
        case telephoneDisplay:
            return telephoneText(value);
        case 3:
            return maskedText(value, value);
        case 6:
            return formatNumberText(value, false, decimals);
        case 18:
            return formatNumberText(value, true, decimals);
        default:
            return value;
    }
}

bool copyFileKeepExisting(const qelString& source, const qelString& target) {
    return qelFile::copy(source, target, true);
}

qelString findProgramOnPath(const qelString& name) {
    if (name.length() == 0) return qelString();
    const std::string program = stringToUtf8(name);
    if (program.find('/') != std::string::npos) {
        // Only a full path is taken as it stands; never one relative to the current folder.
        return program[0] == '/' && isExecutableFile(program) ? name : qelString();
    }
    const char* path = std::getenv("PATH");
    if (!path) return qelString();
    const std::string folders(path);
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        // Empty and relative PATH entries would search the current folder.
        if (!folder.empty() && folder[0] == '/') {
            const std::string candidate = folder + "/" + program;
            if (isExecutableFile(candidate)) return utf8ToString(candidate.c_str());
        }
        start = end + 1;
    }
    return qelString();
}

namespace {

// Starts the program found on PATH with the arguments, without a shell; 0
// when it could not be started.
pid_t spawnProgram(const qelString& program, const std::vector<qelString>& arguments) {
    const qelString resolved = findProgramOnPath(program);
    if (resolved.length() == 0) return 0;
    std::vector<std::string> texts;
    texts.push_back(stringToUtf8(resolved));
    for (const qelString& argument : arguments) texts.push_back(stringToUtf8(argument));
    return spawnWithStandardStreams(texts);
}

// Reaps the child when it ends, so that it leaves no zombie behind.
void reapLater(pid_t child) {
    std::thread([child] {
        int status = 0;
        ::waitpid(child, &status, 0);
    }).detach();
}

}  // namespace

pid_t spawnWithStandardStreams(const std::vector<std::string>& texts) {
    if (texts.empty()) return 0;
    std::vector<char*> argv;
    for (const std::string& text : texts) argv.push_back(const_cast<char*>(text.c_str()));
    argv.push_back(nullptr);
    // Whatever this process holds open beyond the three streams stays
    // here: a viewer left open must not keep a killed till's connection.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return 0;
    pid_t child = 0;
    if (posix_spawn_file_actions_addclosefrom_np(&actions, 3) != 0 ||
        ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        child = 0;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

bool startProgram(const qelString& program, const std::vector<qelString>& arguments) {
    const pid_t child = spawnProgram(program, arguments);
    if (child == 0) return false;
    reapLater(child);
    return true;
}

bool startProgramWatched(const qelString& program, const std::vector<qelString>& arguments, int waitMilliseconds) {
    const pid_t child = spawnProgram(program, arguments);
    if (child == 0) return false;
    constexpr int step = 20;
    for (int waited = 0; waited < waitMilliseconds; waited += step) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(step));
    }
    reapLater(child);
    return true;
}

void setCalculatorProgram(const qelString& program) { calculatorProgram() = program; }

qelString findCalculatorProgram() {
    if (calculatorProgram().length() > 0) return findProgramOnPath(calculatorProgram());
    for (const char16_t* name : {u"gnome-calculator", u"galculator", u"xcalc"}) {
        const qelString found = findProgramOnPath(name);
        if (found.length() > 0) return found;
    }
    return qelString();
}

bool startCalculator() {
    const qelString program = findCalculatorProgram();
    return program.length() > 0 && startProgram(program, {});
}

int backupDatabaseToDrive(IDatabase* database) {
    if (!database) return 0;
    const qelMessageServices& messages = messageServices();
    const qelDatabaseServices& services = databaseServices();
    if (!messages.askDrive || !services.backupToDrive) return 0;
    qelString drive;
    if (!messages.askDrive(nullptr, qelString(), drive)) return 0;
    return services.backupToDrive(database, drive);
}

void showManualRestoreMessage() {
    getApplication().showError(u"Please copy the backup file manually over the current file. Make sure your "
                               u"application is shut down before you do that.",
                               u"Manual Restore.");
}

void showEncryptionDeveloperNote() {
    showMessage(u"Change the logic so newly added records using the new encryption do not get re-encrypted",
                qelString(), qelMessagePlain);
}
