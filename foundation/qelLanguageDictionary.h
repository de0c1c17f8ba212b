#pragma once
// Translations of the user interface's English texts into the current
// language, looked up by a key that ignores punctuation, spacing and a
// trailing colon.

#include "foundation/qelDictionary.h"

// Key of a user-interface text: kept characters as they are, every run of
// other characters one blank, trimmed, one trailing ":" removed.
qelString makeTextKey(const qelString& text);

class qelLanguageDictionary : public qelDictionary {
public:
    qelLanguageDictionary() = default;
    ~qelLanguageDictionary() override = default;

    // The text to show for an English text.
    qelString translate(const qelString& text) const;
    // Stores the translation (keys and translations keep 99 characters).
    void setTranslation(const qelString& text, const qelString& translation);

    static constexpr int maxLength = 99;
};
