#pragma once
// Services that later layers install at start-up, so that the foundation
// library builds and runs on its own. Every hook is optional: without it the
// caller behaves neutrally (see each entry).

#include <functional>
#include <memory>
#include <vector>

#include "foundation/qelString.h"

class IDatabase;
class qelComponent;
class qelFrame;
class qelWindow;

// Message box styles and answers, as the ask functions use them.
enum qelMessageStyle {
    qelMessagePlain = 0,  // OK button only, no icon
    qelMessageError = 16,
    qelMessageQuestionOkCancel = 33,
    qelMessageQuestionYesNoCancel = 35,
    qelMessageQuestionYesNo = 36,
    qelMessageWarning = 48,
    qelMessageInformation = 64
};
enum qelMessageAnswer { qelAnswerYes = 1, qelAnswerNo = 2, qelAnswerOk = 3, qelAnswerOther = 4 };

// Database object of the configured kind (installed by the database layer).
struct qelDatabaseServices {
    // New unconnected database object whose kind is already set (1001 SQLite,
    // 1002 MariaDB, 1003 SQL Server).
    std::function<IDatabase*(int kind)> create;
    // Deletes an object made by create.
    std::function<void(IDatabase*)> destroy;
    // Non-zero on success; on failure the object keeps the error text.
    std::function<int(IDatabase*, const qelString& databaseName, const qelString& provider,
                      const qelString& server, int port, const qelString& userName,
                      const qelString& password, int windowsAuthentication)>
        connect;
    std::function<qelString(IDatabase*)> lastError;
    // Result of the object's backup to the given drive (0 = nothing made).
    std::function<int(IDatabase*, const qelString& drive)> backupToDrive;
    // The file the object keeps its data in (SQLite); empty for a server.
    std::function<qelString(IDatabase*)> filePath;
};

// Message boxes and the drive question (installed by the widgets layer).
// Without them the text goes to the log and the default answer comes back.
struct qelMessageServices {
    // parent may be null (no owner window); style is a qelMessageStyle.
    std::function<int(qelComponent* parent, const qelString& text, const qelString& title, int style)>
        messageBox;
    // 1 with the chosen drive, 0 when cancelled.
    std::function<int(qelComponent* parent, const qelString& title, qelString& drive)> askDrive;
};

// The program's own top-level windows (installed by the windowing layer).
struct qelWindowServices {
    // Top-level windows of this program other than the main window,
    // innermost (most recently opened) first.
    std::function<std::vector<qelWindow*>(qelFrame* mainWindow)> otherTopLevelWindows;
    // Delivers a close request and returns after it was handled.
    std::function<void(qelWindow*)> sendClose;
    // Queues a close request for the frame; its own loop handles it later.
    std::function<void(qelFrame*)> postClose;
    // Ctrl+Shift+F12 in any window: the database export dialog over it
    // (installed by the widgets layer; without it the key does nothing).
    std::function<void(qelWindow*)> databaseExport;
};

// Rights of the user logged in (installed by the application shell once
// logins exist). Without it every answer is "no".
struct qelRightsServices {
    std::function<bool()> isAdministrator;
};

// One printer's stored page set-up, as the printing layer hands it over.
struct qelPrinterSetup {
    qelString printerName;
    int setting1 = 0;
    int setting2 = 0;
    int setting3 = 0;
    int printerType = 0;  // 10 report, 11 receipt, 12 kitchen
    qelString secondName;
    qelString fontName;
    double fontSize = 0.0;
    double marginLeft = 0.0;
    double marginTop = 0.0;
    double marginRight = 0.0;
    double marginBottom = 0.0;
};

struct qelPrinterServices {
    // Reads the printer settings file (qelApplication::getPrinterSettingsPath)
    // in stored order; leaves the vector empty when it is missing or unreadable.
    std::function<void(std::vector<qelPrinterSetup>& out)> loadPrinters;
};

// Text clipboard. The default is an in-process clipboard; the windowing layer
// installs the desktop's.
class qelClipboard {
public:
    virtual ~qelClipboard() = default;
    virtual bool hasText() = 0;
    virtual bool setText(const qelString& text) = 0;
    virtual bool getText(qelString& text) = 0;
};

class qelMemoryClipboard : public qelClipboard {
public:
    bool hasText() override { return held; }
    bool setText(const qelString& text) override;
    bool getText(qelString& text) override;

private:
    qelString content;
    bool held = false;
};

// The installed services; each installer replaces the previous entry.
qelDatabaseServices& databaseServices();
qelMessageServices& messageServices();
qelWindowServices& windowServices();
qelPrinterServices& printerServices();
qelRightsServices& rightsServices();

// The current user holds the administrator right; false unless installed.
bool currentUserIsAdministrator();

// The clipboard in use; never null. Passing null puts back the in-process one.
// The caller keeps ownership of what it installs.
qelClipboard& getClipboard();
void setClipboard(qelClipboard* clipboard);

// Colour theme loader for the start-up code: reads the theme file at the path.
std::function<void(const qelString& themeFilePath)>& themeLoaderService();
