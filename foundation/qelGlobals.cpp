#include "foundation/qelGlobals.h"

#include "foundation/qelFile.h"

// Every program-wide object is defined here, in this order, so that the
// construction order is fixed; destruction runs in the reverse order, and the
// application object outlives the language dictionary and the cache database.

namespace {
// The component colours of the default theme before any theme is loaded.
const qelColor componentBackground(255, 255, 255);
const qelColor componentText(0, 0, 0);
}  // namespace

qelGlobalSlot currentUserPermissions;
qelString settingsFilePath;
qelString programVersion(u"2.68");
qelColor reportColors[reportColorCount] = {componentBackground, componentText, componentBackground, componentText};

namespace {
qelApplication application;
}  // namespace

qelColor themeColorSlots[themeColorSlotCount];
qelLanguageDictionary languageDictionary;
qelString languageSettings[languageSettingCount];
qelString currentThemeName(u"silver");
qelColor appointmentStatusColors[appointmentStatusColorCount] = {
    qelColor(53, 102, 153),  qelColor(255, 255, 255),  // any other status
    qelColor(199, 31, 34),   qelColor(255, 255, 255),  // CANCELLED
    qelColor(255, 219, 27),  qelColor(0, 0, 0),        // INPROGRESS
    qelColor(237, 125, 49),  qelColor(0, 0, 0),        // WAITING
    qelColor(192, 192, 192), qelColor(0, 0, 0),        // NOSHOW
    qelColor(158, 210, 191), qelColor(0, 0, 0),        // CHECKEDOUT
};
qelString dateMask(u"dd/dd/dddd");
qelString dateTimeMask(u"dd/dd/dddd-tt:tt");
qelString dateTimeDigitTemplate(u"45/67/0123-01:23");
std::vector<qelString> multipleInputTexts;
// The private temporary folder exists before the cache database, whose file
// lives in it, so that at exit the database closes before the folder goes.
const qelString temporaryFolderAtStart = qelFile::getTempFolder();
qelGlobalSlot cacheDatabase;
qelString cacheDatabasePath;
qelString fileBrowserFolder;

qelApplication& getApplication() { return application; }

void getAppointmentStatusColors(const qelString& status, qelColor& block, qelColor& beside) {
    static const char16_t* const statuses[] = {u"CANCELLED", u"INPROGRESS", u"WAITING", u"NOSHOW", u"CHECKEDOUT"};
    int row = 0;
    for (int i = 0; i < 5; ++i) {
        if (status.equalsNoCaseCStr(statuses[i])) row = i + 1;
    }
    block = appointmentStatusColors[2 * row];
    beside = appointmentStatusColors[2 * row + 1];
}
