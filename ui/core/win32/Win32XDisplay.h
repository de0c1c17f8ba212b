#pragma once
// The X11 side of the platform, used when SDL runs on an X server: X errors
// are logged instead of ending the program, and the event loop waits on the
// X connection itself.

namespace Win32XDisplay {

// Installs the program's X error handler (process-wide; call after SDL's video
// part has started). An error is written to the log and to standard error,
// and the program goes on.
void installErrorHandler();
// How many X errors the handler has seen.
int getErrorCount();
// The descriptor of the X connection an SDL window belongs to; -1 when the
// window is not on X11.
int connectionOf(void* sdlWindow);
// 1 when a window manager runs on the X server of that window (it has put
// its mark on the root window), 0 when none does, -1 when the window is not on X11.
int windowManagerRuns(void* sdlWindow);

}  // namespace Win32XDisplay
