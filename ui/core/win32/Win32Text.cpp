/*
 * Passes raw text pointers to the foundation's codec as string views; a null UTF-8 pointer counts
 * as empty text.
 */
#include "ui/core/win32/Win32Text.h"

#include "foundation/qelString.h"

namespace Win32Text {

std::u16string utf16FromUtf8(const char* text) { return utf8ToWide(text ? std::string_view(text) : std::string_view()); }

std::string utf8FromUtf16(const char16_t* text, std::size_t length) {
  return wideToUtf8(std::u16string_view(text, length));
}

}  // namespace Win32Text
