#pragma once
// Where the forecourt system's transaction files are read from, where they
// go afterwards and how often their folder is scanned.

#include <filesystem>

#include "records/qelRecord.h"

class GasStationPollingSettings : public qelRecord<GasStationPollingSettings> {
public:
    GasStationPollingSettings() { clear(); }
    static const qelRecordTable<GasStationPollingSettings>& table();

    // The settings row; the first call stores it from the defaults.
    bool load();
    // Completes the folders and the interval before it writes.
    bool save(qelString& message);
    void afterLoad();

    // A file of the input, error or success folder. Refuses a name that
    // holds a folder separator or is "." or "..".
    bool inputFilePath(const qelString& fileName, std::filesystem::path& out, qelString& message) const;
    bool errorFilePath(const qelString& fileName, std::filesystem::path& out, qelString& message) const;
    bool successFilePath(const qelString& fileName, std::filesystem::path& out, qelString& message) const;
    static bool joinFolderAndFile(const qelString& folder, const qelString& fileName, std::filesystem::path& out,
                                  qelString& message);

    int UseFileMonitor;
    int MoveFilesAfterProcessing;
    int IsFtp;
    qelString FtpUserName;
    qelString FtpPassword;
    qelString InputFolderPath;
    qelString ErrorFolderPath;
    qelString SuccessFolderPath;
    int PollingIntervalInSeconds;
    // Which of a file's fuel figures count: its journal's fuel lines
    // (journalFuelSource, the default) or its movement report's totals.
    qelString FuelSource;
    // The business location the imported rows belong to; empty: the
    // current one.
    qelString ForecourtLocationID;

    static constexpr const char16_t* journalFuelSource = u"JOURNAL";
    static constexpr const char16_t* movementFuelSource = u"MOVEMENT";
    bool usesMovementTotals() const;

private:
    // Derives the error and success folders from the input folder and keeps
    // the interval of timed scanning at 5 seconds or more.
    void completeSettings();
};
