/*
 * Keeps the interface texts held in memory in step with the label records of the database. The
 * framework is given a loader, which fills languageSettings and languageDictionary, and an editor
 * for a single label. An edit goes to the label's record first and then into the dictionary, so
 * the new text is there without a reload. Records are looked up by the key that makeTextKey()
 * forms from a label, and without a database the functions return early.
 */
#include "app/setup/LabelTranslations.h"

#include "app/setup/qelLanguageLabelValuesDialog.h"
#include "app/shell/CurrentUserRights.h"
#include "foundation/qelApplication.h"
#include "foundation/qelGlobals.h"
#include "records/EmployeePermissions.h"
#include "records/LanguageLabel.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelTranslation.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

// Where the loaded settings are kept (the right-to-left flag is read by the
// framework's translation service).
constexpr int kLanguageName = 0;
constexpr int kRightToLeft = 1;
constexpr int kDateFormat = 2;

constexpr int kChangeText = 2025;
constexpr int kResetText = 2026;

bool haveDatabase() { return qelRecordStore::database() != nullptr; }

// The dictionary entry of a label, stored as given (a change of letter case
// included).
void putTranslation(const qelString& label, const qelString& text) {
    // Key and text are both cut to the dictionary's maxLength. A label whose key comes out empty
    // gets no entry.
    const qelString key = makeTextKey(label).left(qelLanguageDictionary::maxLength);
    if (!key.isEmpty()) languageDictionary.put(key, text.left(qelLanguageDictionary::maxLength));
}

bool administratorLoggedIn() {
    // With no user logged in the permissions are not even asked for, and missing permissions count
    // as no.
    if (getApplication().getUserId().isEmpty()) return false;
    EmployeePermissions* rights = getCurrentUserPermissions();
    return rights && rights->IsAdministrator;
}

// The language texts of the dialog, each under its language name.
void readDialog(const qelLanguageLabelValuesDialog& dialog, qelDictionary& values) {
    values.clear();
    for (int i = 0; i < LanguageLabel::languageCount; ++i)
        values.put(LanguageLabel::languageName(i), dialog.languageFields[i].getText());
}

}  // namespace

void installLabelTranslations() {
    setLanguageSettingsLoader(loadLanguageSettings);
    setLabelTranslationEditor(editLabelTranslationAsAdministrator);
}

void loadLanguageSettings() {
    if (!haveDatabase()) {
        resetLanguageSettingsLoaded();
        return;
    }
    LanguageSettings settings;
    settings.load();
    languageSettings[kLanguageName] = settings.language_name;
    languageSettings[kRightToLeft] = settings.is_right_to_left;
    languageSettings[kDateFormat] = settings.date_format;
    loadLabelDictionary();
}

void loadLabelDictionary() {
    if (!haveDatabase()) return;
    // Clearing first drops entries whose record has gone or lost its translation, since rows with
    // an empty translation are not put back.
    languageDictionary.clear();
    std::vector<LanguageLabel> rows;
    LanguageLabel::loadList(rows);
    for (const LanguageLabel& row : rows)
        if (!row.translation.isEmpty()) languageDictionary.setTranslation(row.label, row.translation);
}

void loadLabelTranslations(const qelString& key, qelDictionary& values) {
    // Cleared before the checks, so a label without a record yields an empty dictionary and not
    // the texts of an earlier one.
    values.clear();
    LanguageLabel row;
    if (!haveDatabase() || !row.loadByLabel(key)) return;
    for (int i = 0; i < LanguageLabel::languageCount; ++i)
        values.put(LanguageLabel::languageName(i), *row.text(LanguageLabel::languageName(i)));
}

int saveLabelTranslations(const qelString& key, const qelDictionary& values) {
    if (!haveDatabase() || key.isEmpty()) return 0;
    LanguageLabel row;
    if (!row.loadByLabel(key)) row.label = key;
    // English differs from the other languages: when emptied it falls back to the key instead of
    // keeping the stored text.
    row.english = values.get(u"english");
    if (row.english.isEmpty()) row.english = key;
    // An emptied language keeps the text stored for it.
    for (int i = 1; i < LanguageLabel::languageCount; ++i) {
        const qelString value = values.get(LanguageLabel::languageName(i));
        if (!value.isEmpty()) *row.text(LanguageLabel::languageName(i)) = value;
    }
    // The text shown is the one of the language in the loaded settings. If the record has no field
    // for that language the pointer is null, the translation is stored empty and the dictionary is
    // left as it was.
    const qelString* current = row.text(languageSettings[kLanguageName]);
    row.translation = current ? *current : qelString();
    qelString message;
    if (!row.save(message)) return 0;
    if (!row.translation.isEmpty()) putTranslation(key, row.translation);
    return 1;
}

void setLabelTranslation(const qelString& label, const qelString& text) {
    qelString trimmed = text;
    // trim() works in place, so this test also prepares the text that goes into the dictionary
    // below.
    if (!haveDatabase() || trimmed.trim().isEmpty()) return;
    const qelString key = makeTextKey(label);
    LanguageLabel row;
    if (!row.loadByLabel(key)) row.label = key;
    row.translation = text;
    qelString message;
    row.save(message);
    putTranslation(label, trimmed);
}

void resetLabelTranslation(const qelString& label) {
    if (!haveDatabase()) return;
    LanguageLabel row;
    // A label without a record, or with no translation in it, needs no write. The texts of the
    // single languages stay in the record.
    if (row.loadByLabel(makeTextKey(label)) && !row.translation.isEmpty()) {
        row.translation = qelString();
        qelString message;
        row.save(message);
    }
    // The label's own text, not its key: "Save & Close" stays "Save & Close".
    qelString own = label;
    putTranslation(label, own.trim());
}

int editLabelTranslationAsAdministrator(qelComponent* parent, const qelPoint& screenPosition, const qelString& label,
                                        int showMenu) {
    if (label.isEmpty() || !haveDatabase() || !administratorLoggedIn()) return 0;
    const qelString key = makeTextKey(label);
    if (key.isEmpty()) return 0;
    // Without the menu the dialog opens at once. With it, closing the menu without a choice ends
    // in 0 like any other result that is neither item.
    if (showMenu) {
        qelPopupMenu menu;
        menu.addItem(u"Change Text", kChangeText, 1);
        menu.addItem(u"Reset To Default Text", kResetText, 1);
        const int chosen = menu.show(screenPosition.x, screenPosition.y, parent ? parent->getWindow() : nullptr);
        if (chosen == kResetText) {
            resetLabelTranslation(label);
            return 1;
        }
        if (chosen != kChangeText) return 0;
    }
    qelDictionary values;
    loadLabelTranslations(key, values);
    qelLanguageLabelValuesDialog dialog;
    dialog.labelField.setText(key);
    for (int i = 0; i < LanguageLabel::languageCount; ++i)
        dialog.languageFields[i].setText(values.get(LanguageLabel::languageName(i)));
    dialog.showModal(parent);
    if (dialog.getResult() != 1) return 0;
    readDialog(dialog, values);
    // The record is saved under the label text the dialog returns, not under the key worked out
    // above.
    return saveLabelTranslations(dialog.getLabelText(), values);
}
