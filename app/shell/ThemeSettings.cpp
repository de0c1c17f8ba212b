/*
 * Ties the theme keys to their file: the dialog reads the raw texts through readThemeFile(), while
 * loadTheme() hands the same path to the theme code.
 */
#include "app/shell/ThemeSettings.h"

#include "foundation/qelApplication.h"
#include "foundation/qelIniFile.h"
#include "ui/core/qelTheme.h"

// Position carries meaning: index 9, "subtitlefg", is the text colour of sample 4.
const std::array<const char16_t*, ThemeSettings::KeyCount> ThemeSettings::keys = {
    u"buttonbk",   u"buttonfg",   u"componentbk", u"componentfg", u"titlebk",  u"titlefg",
    u"headerbk",   u"headerfg",   u"subtitlebk",  u"subtitlefg",  u"footerbk", u"footerfg",
    u"windowbk",   u"windowfg",   u"selectionbk", u"selectionfg"};

qelString themeFilePath() {
    return getApplication().getDataFolder() + getPathSeparator() + u"AppTheme.ini";
}

bool readThemeFile(ThemeSettings& settings) {
    // Emptied before the load, so a failed one leaves no values from an earlier read.
    for (qelString& v : settings.values) v = qelString();
    qelIniFile file;
    if (!file.load(themeFilePath())) return false;
    for (int i = 0; i < ThemeSettings::KeyCount; ++i)
        settings.values[i] = file.getValue(qelString(u"Theme"), qelString(ThemeSettings::keys[i]));
    return true;
}

void loadTheme() { loadThemeFile(themeFilePath()); }
