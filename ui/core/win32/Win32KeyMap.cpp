/*
 * Turns SDL key codes into virtual-key numbers, by arithmetic for letters, digits and F1 to F12
 * and by searching two constant tables for the rest. A separate function gives the control
 * character of a letter. Neither keeps any state, and both answer 0 for a key they do not know.
 */
#include "ui/core/win32/Win32KeyMap.h"

#include <SDL.h>

#include "ui/core/win32/Win32Message.h"

namespace Win32KeyMap {

namespace {

// Several SDL codes may share one number: left and right Shift both give VK_SHIFT, so the side is
// lost.
struct KeyPair {
  SDL_Keycode sdl;
  int vk;
};

// Keys that are not letters, digits or function keys.
constexpr KeyPair kFixedKeys[] = {
    {SDLK_BACKSPACE, win32::VK_BACK},  {SDLK_TAB, win32::VK_TAB},
    {SDLK_RETURN, win32::VK_RETURN},   {SDLK_RETURN2, win32::VK_RETURN},
    {SDLK_KP_ENTER, win32::VK_RETURN}, {SDLK_ESCAPE, win32::VK_ESCAPE},
    {SDLK_SPACE, win32::VK_SPACE},     {SDLK_PAGEUP, win32::VK_PRIOR},
    {SDLK_PAGEDOWN, win32::VK_NEXT},   {SDLK_END, win32::VK_END},
    {SDLK_HOME, win32::VK_HOME},       {SDLK_LEFT, win32::VK_LEFT},
    {SDLK_UP, win32::VK_UP},           {SDLK_RIGHT, win32::VK_RIGHT},
    {SDLK_DOWN, win32::VK_DOWN},       {SDLK_INSERT, win32::VK_INSERT},
    {SDLK_DELETE, win32::VK_DELETE},   {SDLK_LSHIFT, win32::VK_SHIFT},
    {SDLK_RSHIFT, win32::VK_SHIFT},    {SDLK_LCTRL, win32::VK_CONTROL},
    {SDLK_RCTRL, win32::VK_CONTROL},   {SDLK_LALT, win32::VK_MENU},
    {SDLK_RALT, win32::VK_MENU},       {SDLK_PAUSE, win32::VK_PAUSE},
    {SDLK_CAPSLOCK, win32::VK_CAPITAL}, {SDLK_KP_MULTIPLY, win32::VK_MULTIPLY},
    {SDLK_KP_PLUS, win32::VK_ADD},     {SDLK_KP_MINUS, win32::VK_SUBTRACT},
    {SDLK_KP_DIVIDE, win32::VK_DIVIDE}, {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},                {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},                 {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},                 {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},           {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},          {SDLK_QUOTE, 222},
};

// Keypad keys: with Num Lock on, without it.
struct KeypadKey {
  SDL_Keycode sdl;
  int withNumLock;
  int withoutNumLock;
};

// The digits count up from VK_NUMPAD0: keypad 7 is 96 + 7 = 103 with Num Lock and VK_HOME (36)
// without. Keypad 5 has no navigation key, so it gives 0 there.
constexpr KeypadKey kKeypad[] = {
    {SDLK_KP_0, win32::VK_NUMPAD0 + 0, win32::VK_INSERT},
    {SDLK_KP_1, win32::VK_NUMPAD0 + 1, win32::VK_END},
    {SDLK_KP_2, win32::VK_NUMPAD0 + 2, win32::VK_DOWN},
    {SDLK_KP_3, win32::VK_NUMPAD0 + 3, win32::VK_NEXT},
    {SDLK_KP_4, win32::VK_NUMPAD0 + 4, win32::VK_LEFT},
    {SDLK_KP_5, win32::VK_NUMPAD0 + 5, 0},
    {SDLK_KP_6, win32::VK_NUMPAD0 + 6, win32::VK_RIGHT},
    {SDLK_KP_7, win32::VK_NUMPAD0 + 7, win32::VK_HOME},
    {SDLK_KP_8, win32::VK_NUMPAD0 + 8, win32::VK_UP},
    {SDLK_KP_9, win32::VK_NUMPAD0 + 9, win32::VK_PRIOR},
    {SDLK_KP_PERIOD, win32::VK_DECIMAL, win32::VK_DELETE},
};

}  // namespace

int virtualKeyFromSdl(int sdlKeycode, int numLockOn) {
  // SDL numbers letters by their lowercase ASCII codes, virtual keys by the uppercase ones: SDLK_c
  // (99) gives 65 + 2 = 67, 'C'.
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return 'A' + (sdlKeycode - SDLK_a);
  if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return '0' + (sdlKeycode - SDLK_0);
  // F5 gives 112 + 4 = 116; F13 and above fall through to 0.
  if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) return win32::VK_F1 + (sdlKeycode - SDLK_F1);
  for (const KeyPair& k : kFixedKeys) {
    if (k.sdl == sdlKeycode) return k.vk;
  }
  for (const KeypadKey& k : kKeypad) {
    if (k.sdl == sdlKeycode) return numLockOn ? k.withNumLock : k.withoutNumLock;
  }
  return 0;
}

int controlCharacterFromSdl(int sdlKeycode) {
  // Ctrl+C gives 1 + 2 = 3.
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return 1 + (sdlKeycode - SDLK_a);
  return 0;
}

}  // namespace Win32KeyMap
