#pragma once
// The translated texts of one user-interface label (table
// language_dictionary): its key, the text shown in the current language and
// its text in each language; and the one row of the language settings
// (table language_settings).

#include "records/qelRecord.h"

class LanguageLabel : public qelRecord<LanguageLabel> {
public:
    static const int languageCount = 11;

    LanguageLabel() { clear(); }
    static const qelRecordTable<LanguageLabel>& table();
    bool loadByLabel(const qelString& key) { return loadWhere({{u"label", u"=", key}}); }

    // "english" ... "other", in column order.
    static const char16_t* languageName(int index);
    // The text of the language with that name (case ignored); null for another name.
    qelString* text(const qelString& language);

    qelString label, translation, english, spanish, french, italian, german, arabic, persian, turkish, chinese,
        russian, other;
};

class LanguageSettings : public qelRecord<LanguageSettings> {
public:
    LanguageSettings() { clear(); }
    static const qelRecordTable<LanguageSettings>& table();
    // The first row; false (the defaults kept) when there is none.
    bool load() { return loadSingleRow(false); }

    qelString language_name, is_right_to_left, date_format;
};
