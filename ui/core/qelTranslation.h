#pragma once
// The translation service the framework passes every title, menu item and
// caption through, read from the language dictionary; the language settings
// themselves are loaded by the store set-up, which installs its loader here.

#include <functional>

#include "foundation/qelPoint.h"
#include "foundation/qelString.h"

class qelComponent;

// The label's translation, trimmed; the label itself when there is none.
qelString translateText(const qelString& label);
// True when the current language's right-to-left setting is "Y" (any case).
bool isRightToLeftLanguage();
// Opens the label translation editor over a label (menu "Change Text" /
// "Reset To Default Text"); non-zero when a translation changed.
int editLabelTranslation(qelComponent* parent, const qelPoint& screenPosition, const qelString& labelText,
                         int showMenu);

// Installed by the store set-up: loads the language settings into the globals
// and the dictionary (run once, on the first translation).
void setLanguageSettingsLoader(std::function<void()> loader);
// Installed by the store set-up: the label translation editor.
void setLabelTranslationEditor(
    std::function<int(qelComponent*, const qelPoint&, const qelString&, int)> editor);
// Forgets that the settings were loaded, so the next translation loads them again.
void resetLanguageSettingsLoaded();
