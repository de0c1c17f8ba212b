/*
 * Passes each call on to the dispatcher that Win32Dispatcher::get() returns, turning its int
 * results into bool and its Win32Window pointers into the qelWindow held as their user data. No
 * state is kept here.
 */
#include "ui/core/qelEventLoop.h"

#include <utility>

#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

namespace qelEventLoop {

bool start() { return Win32Dispatcher::get().initialize() != 0; }

std::string startProblem() { return Win32Dispatcher::get().getInitializeError(); }

void handleShutdownSignals() { Win32Dispatcher::get().installSignalHandlers(); }

void pumpPending() { Win32Dispatcher::get().pumpPending(); }

bool pumpWhileWaiting() { return Win32Dispatcher::get().pumpWhileWaiting() != 0; }

void endWaiting() { Win32Dispatcher::get().endWaiting(); }

bool hasPendingKey() { return Win32Dispatcher::get().hasPendingKey() != 0; }

void postCall(std::function<void()> call) { Win32Dispatcher::get().postCall(std::move(call)); }

void setTimer(const void* id, int intervalMs, std::function<void()> fire) {
    Win32Dispatcher::get().setTimer(id, intervalMs, std::move(fire));
}

void killTimer(const void* id) { Win32Dispatcher::get().killTimer(id); }

qelWindow* focusWindow() {
    Win32Window* focus = Win32Dispatcher::get().getFocusWindow();
    // A focused platform window without user data also gives null, the same answer as no focus at
    // all.
    return focus ? focus->getUserData() : nullptr;
}

qelWindow* lastInputWindow(bool visibleOnly) {
    // The search runs from the back of the list: with A, B, C and C disabled, B is returned.
    // Without visibleOnly a hidden window still counts.
    const std::vector<Win32Window*> windows = Win32Dispatcher::get().getWindows();
    for (auto w = windows.rbegin(); w != windows.rend(); ++w)
        if ((visibleOnly ? (*w)->isVisible() : (*w)->isWindow()) && (*w)->isEnabled() && (*w)->getUserData())
            return (*w)->getUserData();
    return nullptr;
}

}  // namespace qelEventLoop
