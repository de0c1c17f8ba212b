#pragma once
// UTF-8 <-> UTF-16 for texts handed to and taken from SDL and pango (the foundation's codec).

#include <string>

namespace Win32Text {

// Invalid bytes become U+FFFD.
std::u16string utf16FromUtf8(const char* text);
// Lone surrogates become U+FFFD.
std::string utf8FromUtf16(const char16_t* text, std::size_t length);
inline std::string utf8FromUtf16(const std::u16string& text) { return utf8FromUtf16(text.data(), text.size()); }

}  // namespace Win32Text
