/*
 * Maps the label dictionary and the language settings to their tables. The list kLanguages pairs a
 * language's column name with its member; table(), languageName() and text() all read it, so they
 * agree on names and order.
 */
#include "records/LanguageLabel.h"

namespace {

using L = LanguageLabel;

constexpr int kTextWidth = 255;

struct Language {
    const char16_t* name;
    qelString L::*member;
};

// The order here is both the column order and the index that languageName() takes. An added
// language needs languageCount raised too, since the array has exactly that many places.
const Language kLanguages[L::languageCount] = {
    {u"english", &L::english}, {u"spanish", &L::spanish}, {u"french", &L::french},   {u"italian", &L::italian},
    {u"german", &L::german},   {u"arabic", &L::arabic},   {u"persian", &L::persian}, {u"turkish", &L::turkish},
    {u"chinese", &L::chinese}, {u"russian", &L::russian}, {u"other", &L::other},
};

}  // namespace

const qelRecordTable<LanguageLabel>& LanguageLabel::table() {
    static const qelRecordTable<L> t = [] {
        qelRecordTable<L> table(u"language_dictionary");
        table.text(u"label", &L::label, kTextWidth).text(u"translation", &L::translation, kTextWidth);
        for (const Language& l : kLanguages) table.text(l.name, l.member, kTextWidth);
        table.index(u"label");
        return table;
    }();
    return t;
}

const char16_t* LanguageLabel::languageName(int index) {
    // An index outside 0 to 10 gives an empty string, not null.
    return index >= 0 && index < languageCount ? kLanguages[index].name : u"";
}

// The pointer leads into this record: writing through it changes the label's text, and it lasts no
// longer than the record. "label" and "translation" are not in the list and give null.
qelString* LanguageLabel::text(const qelString& language) {
    for (const Language& l : kLanguages)
        if (language.equalsNoCaseCStr(l.name)) return &(this->*l.member);
    return nullptr;
}

const qelRecordTable<LanguageSettings>& LanguageSettings::table() {
    using S = LanguageSettings;
    static const qelRecordTable<S> t = qelRecordTable<S>(u"language_settings")
                                           .text(u"language_name", &S::language_name, 40)
                                           .text(u"is_right_to_left", &S::is_right_to_left, 1, u"N")
                                           .text(u"date_format", &S::date_format, 20, u"MM/DD/YYYY");
    return t;
}
