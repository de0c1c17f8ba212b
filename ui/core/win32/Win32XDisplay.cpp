#include "ui/core/win32/Win32XDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "foundation/qelApplication.h"
#include "foundation/qelString.h"

namespace {

std::atomic<int> gErrorCount{0};

// An X error reports what a request did wrong; none of them is worth the
// program's life (Xlib's default handler ends the process).
extern "C" int onXError(Display* display, XErrorEvent* error) {
    ++gErrorCount;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text - 1);
    char line[512];
    std::snprintf(line, sizeof line, "X error: %s (request %d.%d, resource 0x%lx); the program goes on", text,
                  static_cast<int>(error->request_code), static_cast<int>(error->minor_code),
                  static_cast<unsigned long>(error->resourceid));
    std::fprintf(stderr, "qopos: %s\n", line);
    getApplication().appendLog(utf8ToString(std::string(line)));
    return 0;
}

// The X display of an SDL window; null when it is not on X11.
Display* displayOf(void* sdlWindow) {
    if (!sdlWindow) return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return info.info.x11.display;
}

}  // namespace

namespace Win32XDisplay {

void installErrorHandler() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) != "x11") return;
    XSetErrorHandler(onXError);
}

int getErrorCount() { return gErrorCount.load(); }

int connectionOf(void* sdlWindow) {
    Display* display = displayOf(sdlWindow);
    return display ? ConnectionNumber(display) : -1;
}

int windowManagerRuns(void* sdlWindow) {
    Display* display = displayOf(sdlWindow);
    if (!display) return -1;
    // A window manager of today names its check window on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                       &type, &format, &count, &after, &data);
    const int runs = got == Success && data && count > 0 ? 1 : 0;
    if (data) XFree(data);
    return runs;
}

}  // namespace Win32XDisplay
