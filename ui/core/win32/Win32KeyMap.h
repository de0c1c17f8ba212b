#pragma once
// Virtual-key numbers for SDL key codes.

namespace Win32KeyMap {

// The virtual-key number of an SDL key code (SDL_Keycode as int), 0 when the key has none.
// Keypad keys give digits with Num Lock on and the navigation keys without it.
int virtualKeyFromSdl(int sdlKeycode, int numLockOn);

// The control character (1..26) that Ctrl and a letter key type, 0 for any other key.
int controlCharacterFromSdl(int sdlKeycode);

}  // namespace Win32KeyMap
