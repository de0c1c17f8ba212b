/*
 * Translates labels through the global language dictionary, with the settings loaded on demand.
 * The loader and the editor are callbacks kept in one static record; both lookups run the loader
 * first if it has not run yet.
 */
#include "ui/core/qelTranslation.h"

#include "foundation/qelGlobals.h"

namespace {

struct TranslationHooks {
    std::function<void()> loader;
    std::function<int(qelComponent*, const qelPoint&, const qelString&, int)> editor;
    bool loaded = false;
};

TranslationHooks& hooks() {
    static TranslationHooks instance;
    return instance;
}

// Index of the right-to-left flag among the loaded language settings.
constexpr int rightToLeftSetting = 1;

void ensureLanguageSettings() {
    TranslationHooks& h = hooks();
    if (h.loaded || !h.loader) return;
    // Set before the call, so a loader that itself translates a label does not start again.
    // Without a loader the flag stays false, and one installed later still runs.
    h.loaded = true;
    h.loader();
}

}  // namespace

qelString translateText(const qelString& label) {
    ensureLanguageSettings();
    if (label.isEmpty()) return qelString();
    qelString translation = languageDictionary.translate(label);
    translation.trim();
    // A translation of blanks only is empty after the trim and also falls back to the label.
    return translation.isEmpty() ? label : translation;
}

bool isRightToLeftLanguage() {
    ensureLanguageSettings();
    return languageSettings[rightToLeftSetting].equalsNoCaseCStr(u"Y");
}

int editLabelTranslation(qelComponent* parent, const qelPoint& screenPosition, const qelString& labelText,
                         int showMenu) {
    if (labelText.isEmpty() || !hooks().editor) return 0;
    return hooks().editor(parent, screenPosition, labelText, showMenu);
}

void setLanguageSettingsLoader(std::function<void()> loader) {
    hooks().loader = std::move(loader);
    hooks().loaded = false;
}

void setLabelTranslationEditor(std::function<int(qelComponent*, const qelPoint&, const qelString&, int)> editor) {
    hooks().editor = std::move(editor);
}

void resetLanguageSettingsLoaded() { hooks().loaded = false; }
