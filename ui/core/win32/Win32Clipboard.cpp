/*
 * Serves text from SDL's clipboard when the dispatcher is initialized and the driver is not a
 * headless one, and otherwise from the fallback. The choice is made anew on each call, so text put
 * in one store is not carried over to the other.
 */
#include "ui/core/win32/Win32Clipboard.h"

#include <SDL.h>

#include <cstring>

#include "foundation/qelString.h"
#include "ui/core/win32/Win32Dispatcher.h"

bool Win32Clipboard::platformUsable() const {
  if (!Win32Dispatcher::get().isInitialized()) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  // The headless drivers have no clipboard of their own.
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

bool Win32Clipboard::hasText() {
  if (!platformUsable()) return fallback.hasText();
  return SDL_HasClipboardText() == SDL_TRUE;
}

bool Win32Clipboard::setText(const qelString& text) {
  if (!platformUsable()) return fallback.setText(text);
  const char16_t* s = text.cStr();
  // A null pointer is read as empty text, because a string view must not be built from null.
  const std::string utf8 = wideToUtf8(std::u16string_view(s ? s : u""));
  return SDL_SetClipboardText(utf8.c_str()) == 0;
}

bool Win32Clipboard::getText(qelString& text) {
  if (!platformUsable()) return fallback.getText(text);
  if (SDL_HasClipboardText() != SDL_TRUE) return false;
  char* utf8 = SDL_GetClipboardText();
  if (!utf8) return false;
  const std::u16string units = utf8ToWide(utf8);
  SDL_free(utf8);
  text = qelString(units.c_str());
  return true;
}

void Win32Clipboard::install() {
  static Win32Clipboard clipboard;
  setClipboard(&clipboard);
}
