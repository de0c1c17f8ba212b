// SDL events become the window procedure's messages: key codes, typed
// characters, clicks and double clicks, the wheel and close requests.

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <vector>

#include "foundation/qelString.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

namespace {

// Each test pushes made-up SDL events addressed to peer, lets run() drain them through the
// dispatcher, and then checks what the message hook stored in seen. Only the SDL side is
// simulated; translation and delivery are the real ones.
class Win32WindowTranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(d.initialize(), 1);
    // The dispatcher is a singleton that outlives the test, so it is reset here and again in
    // TearDown to keep queued work from passing between tests.
    d.reset();
    ASSERT_EQ(peer.createNativeWindow(qelString(u"translation"), win32::kDialogStyle, nullptr), 1);
    peer.setMessageHook([this](const Win32Message& m) {
      // These messages come from the window's own life rather than from the pushed events. Leaving
      // them out lets the tests compare seen.size() with exact counts.
      if (m.message != win32::WM_PAINT && m.message != win32::WM_SETFOCUS && m.message != win32::WM_KILLFOCUS &&
          m.message != win32::WM_SIZE && m.message != win32::WM_DESTROY)
        seen.push_back(m);
      return 0LL;
    });
    // Creating the window can queue SDL events of its own; they are thrown away so that the first
    // run() handles only what the test pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_SetModState(KMOD_NONE);
  }
  void TearDown() override {
    SDL_SetModState(KMOD_NONE);
    // The hook captures this and writes to seen. As seen is declared after peer it is destroyed
    // first, so the hook must be gone before the window is.
    peer.setMessageHook({});
    peer.destroyNativeWindow();
    d.reset();
  }
  void key(SDL_Keycode sym, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = peer.getPlatformId();
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
  void text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = peer.getPlatformId();
    // The event holds a fixed array; SDL_strlcpy cuts longer text to fit and always ends it with a
    // null.
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
  }
  void button(Uint8 which, Uint8 clicks, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = peer.getPlatformId();
    e.button.button = which;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  void run() { d.pumpPending(); }

  Win32Dispatcher& d = Win32Dispatcher::get();
  Win32Window peer;
  std::vector<Win32Message> seen;
};

TEST_F(Win32WindowTranslationTest, KeysCarryVirtualKeyNumbers) {
  struct Case {
    SDL_Keycode sym;
    int vk;
  } cases[] = {{SDLK_a, 'A'},         {SDLK_z, 'Z'},         {SDLK_0, '0'},          {SDLK_9, '9'},
               {SDLK_RETURN, 13},     {SDLK_KP_ENTER, 13},   {SDLK_ESCAPE, 27},      {SDLK_TAB, 9},
               {SDLK_LEFT, 37},       {SDLK_UP, 38},         {SDLK_RIGHT, 39},       {SDLK_DOWN, 40},
               {SDLK_PAGEUP, 33},     {SDLK_PAGEDOWN, 34},   {SDLK_HOME, 36},        {SDLK_END, 35},
               {SDLK_INSERT, 45},     {SDLK_DELETE, 46},     {SDLK_BACKSPACE, 8},    {SDLK_F1, 112},
               {SDLK_F12, 123}};
  for (const Case& c : cases) {
    seen.clear();
    key(c.sym, KMOD_NONE);
    run();
    // One message only: a plain key press yields no WM_CHAR, not even for letters, since typed
    // characters come from SDL_TEXTINPUT.
    ASSERT_EQ(seen.size(), 1u) << c.sym;
    EXPECT_EQ(seen[0].message, win32::WM_KEYDOWN);
    EXPECT_EQ(static_cast<int>(seen[0].wParam), c.vk) << c.sym;
  }
}

// A call that posts itself again while a typed key waits (a search run
// again once the keys are in) lets the key in before its next turn.
TEST_F(Win32WindowTranslationTest, ACallThatPostsItselfAgainLetsAWaitingKeyIn) {
  key(SDLK_a, KMOD_NONE);
  int calls = 0;
  std::function<void()> again = [&] {
    // The cap of 1000 ends the chain if the key never gets through, so that failure shows as a
    // failed check and not as a hang.
    if (++calls < 1000 && seen.empty()) d.postCall(again);
  };
  d.postCall(again);
  run();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].message, win32::WM_KEYDOWN);
  // Two calls are the worst case: the first finds seen empty and posts again, the key is
  // delivered, and the second sees it and stops.
  EXPECT_LE(calls, 2);
}

TEST_F(Win32WindowTranslationTest, KeypadFollowsNumLock) {
  key(SDLK_KP_4, KMOD_NUM);
  key(SDLK_KP_4, KMOD_NONE);
  run();
  ASSERT_EQ(seen.size(), 2u);
  // With Num Lock the key is VK_NUMPAD4, 96 + 4 = 100; without it the same key is the left arrow.
  // The state is taken from each event, as both wait in the queue together.
  EXPECT_EQ(static_cast<int>(seen[0].wParam), 100);
  EXPECT_EQ(static_cast<int>(seen[1].wParam), win32::VK_LEFT);
}

TEST_F(Win32WindowTranslationTest, CtrlLetterTypesItsControlCharacter) {
  key(SDLK_h, KMOD_LCTRL | KMOD_LSHIFT);
  run();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, win32::WM_KEYDOWN);
  EXPECT_EQ(seen[0].wParam, 'H');
  EXPECT_EQ(seen[0].ctrlDown, 1);
  EXPECT_EQ(seen[0].shiftDown, 1);
  EXPECT_EQ(seen[1].message, win32::WM_CHAR);
  // No text event was pushed, so the key press itself produces this character: 'H' is 72, and 72 -
  // 64 = 8.
  EXPECT_EQ(seen[1].wParam, 8u);
  EXPECT_EQ(seen[1].ctrlDown, 1);
}

TEST_F(Win32WindowTranslationTest, TextInputArrivesAsUtf16Characters) {
  text("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");  // a é € and one character outside the BMP
  run();
  std::vector<std::uint64_t> units;
  for (const Win32Message& m : seen) {
    EXPECT_EQ(m.message, win32::WM_CHAR);
    units.push_back(m.wParam);
  }
  // The last character, U+1F600, needs two messages: 0x1F600 - 0x10000 = 0xF600, whose upper ten
  // bits give 0xD800 + 0x3D and lower ten 0xDC00 + 0x200.
  EXPECT_EQ(units, (std::vector<std::uint64_t>{'a', 0xE9, 0x20AC, 0xD83D, 0xDE00}));
}

TEST_F(Win32WindowTranslationTest, TextIsDroppedWhileCtrlIsHeldButNotWithAltGr) {
  // An SDL text event has no modifier field, so the global modifier state decides. It must be set
  // before the text is handled, and run() must finish before it changes again.
  SDL_SetModState(KMOD_LCTRL);
  text("x");
  run();
  EXPECT_TRUE(seen.empty());
  SDL_SetModState(static_cast<SDL_Keymod>(KMOD_LCTRL | KMOD_RALT));
  text("@");
  run();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].wParam, '@');
}

TEST_F(Win32WindowTranslationTest, SecondPressOfADoubleClickArrivesOnlyAsTheDoubleClick) {
  button(SDL_BUTTON_LEFT, 1, true, 10, 12);
  button(SDL_BUTTON_LEFT, 1, false, 10, 12);
  button(SDL_BUTTON_LEFT, 2, true, 10, 12);
  button(SDL_BUTTON_LEFT, 2, false, 10, 12);
  button(SDL_BUTTON_RIGHT, 1, true, 3, 4);
  button(SDL_BUTTON_RIGHT, 2, true, 3, 4);
  run();
  std::vector<unsigned int> kinds;
  for (const Win32Message& m : seen) kinds.push_back(m.message);
  // Six events give five messages. The second left press turns into WM_LBUTTONDBLCLK with no
  // WM_LBUTTONDOWN beside it, and the second right press yields nothing.
  EXPECT_EQ(kinds, (std::vector<unsigned int>{win32::WM_LBUTTONDOWN, win32::WM_LBUTTONUP, win32::WM_LBUTTONDBLCLK,
                                               win32::WM_LBUTTONUP, win32::WM_RBUTTONDOWN}));
  EXPECT_EQ(Win32Message::lowWord(seen[0].lParam), 10);
  EXPECT_EQ(Win32Message::highWord(seen[0].lParam), 12);
}

TEST_F(Win32WindowTranslationTest, NegativePositionsStaySigned) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = peer.getPlatformId();
  e.motion.x = -15;
  e.motion.y = -3;
  e.motion.state = SDL_BUTTON_LMASK;
  SDL_PushEvent(&e);
  run();
  ASSERT_EQ(seen.size(), 1u);
  // Each coordinate takes 16 bits of lParam: -15 is stored as 0xFFF1 and would read as 65521
  // without sign extension.
  EXPECT_EQ(Win32Message::lowWord(seen[0].lParam), -15);
  EXPECT_EQ(Win32Message::highWord(seen[0].lParam), -3);
  EXPECT_EQ(seen[0].leftButtonDown, 1);
  EXPECT_EQ(seen[0].rightButtonDown, 0);
}

TEST_F(Win32WindowTranslationTest, WheelCountsOneHundredTwentyPerNotch) {
  for (auto dir : {SDL_MOUSEWHEEL_NORMAL, SDL_MOUSEWHEEL_FLIPPED}) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = peer.getPlatformId();
    e.wheel.y = 1;
    e.wheel.preciseY = 1.0f;
    e.wheel.direction = dir;
    SDL_PushEvent(&e);
  }
  run();
  ASSERT_EQ(seen.size(), 2u);
  // The distance is the signed upper half of wParam. For the flipped direction it holds 0xFF88,
  // which is -120 only after the cast to int16_t.
  EXPECT_EQ(static_cast<std::int16_t>((seen[0].wParam >> 16) & 0xFFFF), 120);
  EXPECT_EQ(static_cast<std::int16_t>((seen[1].wParam >> 16) & 0xFFFF), -120);
}

TEST_F(Win32WindowTranslationTest, CloseRequestIsDroppedWhileTheWindowIsDisabled) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = peer.getPlatformId();
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  peer.enableWindow(0);
  SDL_PushEvent(&e);
  run();
  EXPECT_TRUE(seen.empty());
  peer.enableWindow(1);
  SDL_PushEvent(&e);
  run();
  // Exactly one message shows that the first request was dropped and not kept until the window was
  // enabled again.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].message, win32::WM_CLOSE);
}

}  // namespace
