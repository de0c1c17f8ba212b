/*
 * Keeps the settings row for picking up forecourt files and builds the paths of files in its three
 * folders. load() takes the first stored row or, when there is none, fills in a default input
 * folder and saves that. save() and the afterLoad() hook both go through completeSettings(), which
 * fills gaps from the input folder. The path methods join a checked file name to one of the
 * folders.
 */
#include "records/GasStationPollingSettings.h"

#include "foundation/qelApplication.h"
#include "records/RecordChecks.h"

const qelRecordTable<GasStationPollingSettings>& GasStationPollingSettings::table() {
    static const qelRecordTable<GasStationPollingSettings> t =
        qelRecordTable<GasStationPollingSettings>(u"GasStationPollingSettings")
        .flag(u"UseFileMonitor", &GasStationPollingSettings::UseFileMonitor)
        .flag(u"MoveFilesAfterProcessing", &GasStationPollingSettings::MoveFilesAfterProcessing, true)
        .flag(u"IsFtp", &GasStationPollingSettings::IsFtp)
        .text(u"FtpUserName", &GasStationPollingSettings::FtpUserName, 100, u"ForecourtFTP")
        .text(u"FtpPassword", &GasStationPollingSettings::FtpPassword, 255, u"", qelColumnSpec::Protected)
        .text(u"InputFolderPath", &GasStationPollingSettings::InputFolderPath, 512)
        .text(u"ErrorFolderPath", &GasStationPollingSettings::ErrorFolderPath, 512)
        .text(u"SuccessFolderPath", &GasStationPollingSettings::SuccessFolderPath, 512)
        .whole(u"PollingIntervalInSeconds", &GasStationPollingSettings::PollingIntervalInSeconds, 30)
        .text(u"FuelSource", &GasStationPollingSettings::FuelSource, 20, journalFuelSource)
        .text(u"ForecourtLocationID", &GasStationPollingSettings::ForecourtLocationID, 40);
    return t;
}

// Fills only empty folders, so a later change of the input folder leaves error and success folders
// that are already set. On Windows, an input folder C:\In gives C:\In\Error and C:\In\Success.
void GasStationPollingSettings::completeSettings() {
    if (InputFolderPath.length() == 0) return;
    qelString base = InputFolderPath;
    if (!base.endsWith(u"\\") && !base.endsWith(u"/")) base.append(getPathSeparator());
    if (ErrorFolderPath.length() == 0) ErrorFolderPath = base + u"Error";
    if (SuccessFolderPath.length() == 0) SuccessFolderPath = base + u"Success";
    // Applies to timed scanning only: 0 counts as not set and becomes 30, 3 or a negative value
    // becomes 5, and 5 or more stays.
    if (!UseFileMonitor && PollingIntervalInSeconds < 5)
        PollingIntervalInSeconds = PollingIntervalInSeconds == 0 ? 30 : 5;
}

void GasStationPollingSettings::afterLoad() { completeSettings(); }

bool GasStationPollingSettings::usesMovementTotals() const { return FuelSource.equalsNoCaseCStr(movementFuelSource); }

bool GasStationPollingSettings::save(qelString& message) {
    completeSettings();
    // Nothing connects to an FTP server, so no FTP password is kept.
    FtpPassword = qelString();
    // Any other text, an empty one included, falls back to the journal; the test ignores case, as
    // usesMovementTotals() does.
    if (!FuelSource.equalsNoCaseCStr(movementFuelSource)) FuelSource = journalFuelSource;
    if (!secretFits(u"FtpPassword", FtpPassword, 255, message)) return false;
    return write(message);
}

bool GasStationPollingSettings::load() {
    std::vector<GasStationPollingSettings> rows;
    clear();
    // False here means the read failed; having no row is handled below.
    if (!loadList(rows)) return false;
    if (!rows.empty()) {
        *this = rows.front();
        return true;
    }
    // Until the manager names the forecourt's folder, its files are looked
    // for in a folder of the program's own.
    qelString base = qelApplication::getApplicationFolder();
    if (!base.endsWith(u"\\") && !base.endsWith(u"/")) base.append(getPathSeparator());
    // Set before save(), because the error and success folders are derived from it there.
    InputFolderPath = base + u"Forecourt" + getPathSeparator() + u"XMLGateway";
    qelString message;
    return save(message);
}

bool GasStationPollingSettings::joinFolderAndFile(const qelString& folder, const qelString& fileName,
                                                  std::filesystem::path& out, qelString& message) {
    // The name must stay one plain component, or the join could lead out of the folder. The NUL is
    // given with its length, since a bare u"\0" literal would be read as empty text.
    if (fileName.length() == 0 || fileName == u"." || fileName == u".." || fileName.contains(u"/") ||
        fileName.contains(u"\\") || fileName.contains(qelString(std::u16string_view(u"\0", 1))))
        return refuse(message, qelString(u"Invalid file name: ") + fileName);
    if (folder.length() == 0) return refuse(message, u"The folder is not set");
    qelString folderText = folder;
    // std::filesystem takes / on Windows too, while elsewhere a backslash is an ordinary character
    // of a name.
    folderText.replaceAll(u"\\", u"/");
    out = std::filesystem::path(folderText.toUtf8()) / fileName.toUtf8();
    return true;
}

bool GasStationPollingSettings::inputFilePath(const qelString& fileName, std::filesystem::path& out,
                                              qelString& message) const {
    return joinFolderAndFile(InputFolderPath, fileName, out, message);
}

bool GasStationPollingSettings::errorFilePath(const qelString& fileName, std::filesystem::path& out,
                                              qelString& message) const {
    return joinFolderAndFile(ErrorFolderPath, fileName, out, message);
}

bool GasStationPollingSettings::successFilePath(const qelString& fileName, std::filesystem::path& out,
                                                qelString& message) const {
    return joinFolderAndFile(SuccessFolderPath, fileName, out, message);
}
