#pragma once
// The program-wide objects that exist before start-up and until exit. They are
// defined in one source file, in this order; destruction runs in reverse.

#include <memory>
#include <vector>

#include "foundation/qelApplication.h"
#include "foundation/qelColor.h"
#include "foundation/qelLanguageDictionary.h"
#include "foundation/qelString.h"

// Place in the order of globals for an object of a later layer (the current
// user's rights record, the cache database). The layer installs its object at
// start-up; the slot destroys it at its own place in the exit order.
class qelGlobalSlot {
public:
    qelGlobalSlot() = default;
    ~qelGlobalSlot() { reset(); }
    qelGlobalSlot(const qelGlobalSlot&) = delete;
    qelGlobalSlot& operator=(const qelGlobalSlot&) = delete;

    // Replaces (and destroys) the held object; returns the new one.
    template <class T>
    T* install(std::unique_ptr<T> object) {
        T* raw = object.get();
        held = std::shared_ptr<void>(std::move(object));
        return raw;
    }
    template <class T>
    T* get() const {
        return static_cast<T*>(held.get());
    }
    bool isInstalled() const { return held != nullptr; }
    void reset() { held.reset(); }

private:
    std::shared_ptr<void> held;
};

// 1. the logged-in employee's rights (an EmployeePermissions record)
extern qelGlobalSlot currentUserPermissions;
// 2. path of the edition's settings file
extern qelString settingsFilePath;
// 3. the program's version
extern qelString programVersion;
// 4. colours of the filtered report views
constexpr int reportColorCount = 4;
extern qelColor reportColors[reportColorCount];
// 5. the application object: getApplication()
// 6. colours of the current colour theme
constexpr int themeColorSlotCount = 22;
extern qelColor themeColorSlots[themeColorSlotCount];
// 7. translations of the current language
extern qelLanguageDictionary languageDictionary;
// 8. the loaded language settings
constexpr int languageSettingCount = 4;
extern qelString languageSettings[languageSettingCount];
// 9. name of the current colour theme
extern qelString currentThemeName;
// 10. appointment block colours, two per status (block colour, then the
// black or white beside it): other, CANCELLED, INPROGRESS, WAITING, NOSHOW,
// CHECKEDOUT
constexpr int appointmentStatusColorCount = 12;
extern qelColor appointmentStatusColors[appointmentStatusColorCount];
// 11.-13. masks of the date-time field and its digit template
extern qelString dateMask;
extern qelString dateTimeMask;
extern qelString dateTimeDigitTemplate;
// 14. the Base64 alphabet lives with the text encodings.
// 15. texts of the multiple-input dialog
extern std::vector<qelString> multipleInputTexts;
// 16. the scratch cache database (a qelDatabaseCache)
extern qelGlobalSlot cacheDatabase;
// 17. path of the cache database's file
extern qelString cacheDatabasePath;
// 18. shared state of the file browser
extern qelString fileBrowserFolder;

// The two appointment colours of a status (compared ignoring case).
void getAppointmentStatusColors(const qelString& status, qelColor& block, qelColor& beside);
