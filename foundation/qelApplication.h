#pragma once
// The one application object: main window, database object, payment gateway
// holder, folders, logged-in user, component ids and the keyboard focus.

#include <memory>

#include "foundation/qelColor.h"
#include "foundation/qelServices.h"
#include "foundation/qelString.h"

class IDatabase;
class qelFrame;
class qelPaymentGatewayHelper;

class qelApplication {
public:
    qelApplication();
    virtual ~qelApplication();
    qelApplication(const qelApplication&) = delete;
    qelApplication& operator=(const qelApplication&) = delete;

    void setMainWindow(qelFrame* window) { mainWindow = window; }
    qelFrame* getMainWindow() const { return mainWindow; }

    IDatabase* getDatabase() const { return database; }
    // Uses a database object that the caller owns and outlives its use (null: none).
    void useDatabase(IDatabase* db);
    // The holder of the card payment gateway; the payments layer installs its
    // object with setPaymentGatewayHelper (the application then owns it).
    qelPaymentGatewayHelper* getPaymentGatewayHelper() const;
    void setPaymentGatewayHelper(std::shared_ptr<qelPaymentGatewayHelper> helper);

    // 1 for the first call, then 2, 3 ...
    int nextComponentId() { return ++componentIdCounter; }
    void setKeyboardEnabled(int flag) { keyboardEnabled = flag; }

    void getFolders(qelString& dataFolderOut, qelString& imagesFolderOut, qelString& settingsPathOut) const;
    qelString getDataFolder() const { return dataFolder; }
    qelString getImagesFolder() const { return imagesFolder; }
    qelString getSettingsPath() const { return settingsPath; }

    // The password is not kept.
    void setCurrentUser(const qelString& userId, const qelString& userName, const qelString& password);
    qelString getUserId() const { return userId; }
    qelString getUserName() const { return userName; }

    int getDateOrder(qelString& first, qelString& second, qelString& third) const;
    int getPhoneMask(qelString& mask) const;
    int getWalkInCustomerId(qelString& id) const;
    qelColor getInfoBackgroundColor() const;
    qelString getPrinterSettingsPath() const;

    // Modal error box with no owner window.
    void showError(const qelString& text, const qelString& title) const;

    // Makes the database object of the kind the settings file names.
    void createDatabase(const qelString& settingsFilePath);
    // Stores the folders, creates missing ones, loads the cipher key of the
    // data folder, checks the settings key and empties the edition's log file.
    void setFolders(const qelString& dataFolderIn, const qelString& imagesFolderIn,
                    const qelString& settingsPathIn);
    // Why the program must not start, empty when nothing stops it: a key file
    // that exists but cannot be read or is malformed (no key is put in its
    // place in silence).
    qelString getStartProblem() const { return startProblem; }
    // One time-stamped line in the edition's log file; blank texts write nothing.
    void appendLog(const qelString& text) const;
    // Closes every other top-level window, then asks the main window to close.
    void closeAllWindows();

    // Reads the connection settings file; see qelConnectionSettings.
    void readConnectionSettings(const qelString& settingsFilePath, qelString& databaseName, qelString& provider,
                                qelString& server, qelString& port, qelString& userName, qelString& password,
                                int& windowsAuthentication, qelString& sqlDialect, int& rebuildDatabase) const;
    void saveRebuildFlag(const qelString& settingsFilePath, int rebuild) const;

    // Page set-up of the first stored printer of type 10, 11 or 12; 1 when one
    // was found, else 0 with the defaults filled in.
    int getReportPrinterSetup(qelPrinterSetup& record) const;
    int getReceiptPrinterSetup(qelPrinterSetup& record) const;
    int getKitchenPrinterSetup(qelPrinterSetup& record) const;

    // Path of the edition's log file (data folder + edition name + "Log.txt").
    qelString getLogFilePath() const;
    // Path of the cipher's key file (data folder + "qelCipher.key").
    qelString getCipherKeyPath() const;
    // Whether the path names one of the program's own files: its database
    // (with the files SQLite keeps beside it), settings, key and log files.
    bool isProgramFile(const qelString& path) const;

    // The application folder of this platform: $QOPOS_HOME when set, else the
    // product name under the home folder.
    static qelString getApplicationFolder();

    // Set once a shutdown (SIGTERM, SIGINT: the till switched off) closes
    // the windows: a screen then keeps its work without asking, as nobody
    // may be there to answer.
    void setShuttingDown(bool on) { shuttingDown = on; }
    bool isShuttingDown() const { return shuttingDown; }

    // Read and written directly by the component and window code.
    int focusedComponentId = -1;
    int keyboardEnabled = 1;

private:
    bool shuttingDown = false;
    int getPrinterSetupOfType(int printerType, qelPrinterSetup& record) const;
    void deleteDatabase();

    qelFrame* mainWindow = nullptr;
    IDatabase* database = nullptr;
    int ownsDatabase = 0;
    std::shared_ptr<qelPaymentGatewayHelper> paymentGatewayHelper;
    qelString dataFolder;
    qelString startProblem;
    qelString imagesFolder;
    qelString settingsPath;
    qelString userId;
    qelString userName;
    int componentIdCounter = 0;
};

// The one application object (a program global).
qelApplication& getApplication();
