/*
 * Turns a product number, a category key or a stored picture name into an image path by way of
 * standardButtonImagePath(). The text is checked first, and a rejected one gives an empty string
 * instead of a path.
 */
#include "app/products/ProductPictures.h"

#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"
#include "ui/widgets/qelButton.h"

namespace {

// Empty text fails. With digitsOnly unset, '-' and '_' count as letters, so "12-a" passes as a
// category key but not as a product number.
bool onlyKeyCharacters(const qelString& text, bool digitsOnly) {
    if (text.isEmpty()) return false;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        const bool digit = c >= u'0' && c <= u'9';
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-' || c == u'_';
        if (!digit && (digitsOnly || !letter)) return false;
    }
    return true;
}

}  // namespace

qelString productPicturePath(const qelString& nativeId) {
    if (!onlyKeyCharacters(nativeId, true)) return qelString();
    return standardButtonImagePath(qelString(u"product_") + nativeId + u".gif");
}

qelString categoryPicturePath(const qelString& categoryKey) {
    if (!onlyKeyCharacters(categoryKey, false)) return qelString();
    return standardButtonImagePath(qelString(u"cat_") + categoryKey + u".gif");
}

qelString buttonPicturePath(const qelString& pictureName) {
    // The empty test must come first, because charAt(0) needs a character to look at. "tea.gif"
    // passes, while ".tea" and "a..b" do not.
    if (pictureName.isEmpty() || pictureName.contains(u"..") || pictureName.charAt(0) == u'.') return qelString();
    for (int i = 0; i < pictureName.length(); ++i) {
        const char16_t c = pictureName.charAt(i);
        if (c < 0x20 || c == 0x7f || c == u'/' || c == u'\\' || c == u':') return qelString();
    }
    return standardButtonImagePath(pictureName);
}
