/*
 * Forwards to Win32Clipboard, so callers need no Win32 header.
 */
#include "ui/core/qelPlatform.h"

#include "ui/core/win32/Win32Clipboard.h"

namespace qelPlatform {

void installClipboard() { Win32Clipboard::install(); }

}  // namespace qelPlatform
