/*
 * Reduces interface texts to keys and finds or stores their translations under them. translate and
 * setTranslation both go through makeTextKey, so a change to the kept characters or the colon rule
 * also changes which stored entries are found.
 */
#include "foundation/qelLanguageDictionary.h"

#include <array>
#include <string>
#include <string_view>

namespace {
// Kept characters of a text key below 128: letters, digits and these symbols.
constexpr std::array<bool, 128> keptAscii = [] {
    std::array<bool, 128> kept{};
    for (char c = 'A'; c <= 'Z'; ++c) kept[c] = true;
    for (char c = 'a'; c <= 'z'; ++c) kept[c] = true;
    for (char c = '0'; c <= '9'; ++c) kept[c] = true;
    for (char c : std::string_view("!#$%*(){}[]/\\<>?:;|_-+=.,`~@")) kept[static_cast<unsigned char>(c)] = true;
    return kept;
}();

// The test for 128 keeps the index inside the table. From 128 up one character is kept; the
// others, accented letters included, act as breaks.
bool isKeptChar(char16_t c) { return c < 128 ? keptAscii[c] : c == u'\u2626'; }

// The text without blanks (code 32) at both ends.
std::u16string_view trimmedView(std::u16string_view text) {
    const size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

bool endsWithColon(std::u16string_view text) { return !text.empty() && text.back() == u':'; }
}  // namespace

qelString makeTextKey(const qelString& text) {
    const std::u16string_view chars = text.view();
    if (chars.empty()) return qelString();
    std::u16string key;
    key.reserve(chars.size());
    bool previousKept = false;
    for (char16_t c : chars) {
        const bool kept = isKeptChar(c);
        if (kept) {
            key.push_back(c);
        } else if (previousKept) {
            // Only the first dropped character after a kept one adds a blank: "Save & Close"
            // becomes "Save Close", and "&File" becomes "File".
            key.push_back(u' ');
        }
        previousKept = kept;
    }
    std::u16string_view result = trimmedView(key);
    if (endsWithColon(result)) {
        // "Name :" and "Name:" are one key.
        result = trimmedView(result.substr(0, result.size() - 1));
    }
    return qelString(result);
}

qelString qelLanguageDictionary::translate(const qelString& text) const {
    const std::u16string_view trimmed = trimmedView(text.view());
    if (trimmed.empty()) return qelString();
    // The key ignores the blanks at both ends, so the text's key is the trimmed copy's.
    const qelString key = makeTextKey(text);
    // A text made up of dropped characters has no key and shows as empty, while a text with a key
    // but no entry comes back unchanged.
    if (key.length() == 0) return qelString();
    qelString translation;
    if (!lookup(key, translation)) return text;
    translation.trim();
    // The key has lost the colon, so it is put back here: "Name:" with the translation "Nom" shows
    // "Nom:".
    if (endsWithColon(trimmed) && !endsWithColon(translation.view())) translation += u':';
    return translation;
}

void qelLanguageDictionary::setTranslation(const qelString& text, const qelString& translation) {
    const qelString key = makeTextKey(text).left(maxLength);
    if (key.length() == 0) return;
    const qelString cut = translation.left(maxLength);
    // A translation that differs from the stored one only in case leaves the entry as it is; an
    // empty one goes to put without the comparison.
    if (cut.length() == 0 || !cut.equalsNoCase(get(key))) put(key, cut);
}
