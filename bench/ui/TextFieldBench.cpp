// One keystroke into a text field that holds 2,000 characters, with the
// repaint it causes, delivered through the window's entry point (target:
// under 1 ms).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "bench/ui/BenchDialog.h"
#include "foundation/qelApplication.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/widgets/qelTextField.h"

namespace {

void keystrokeIntoLongTextField(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Win32Dispatcher& d = Win32Dispatcher::get();
    d.reset();
    Win32Window::setScreenSizeForTests(1024, 768);
    qelString base;
    // The letters run from a to z and start over: character 26 is an a again.
    for (int i = 0; i < 2000; ++i) base += static_cast<char16_t>(u'a' + i % 26);
    qelTextField field;
    field.setText(base);
    BenchDialog owner;
    BenchDialog host;
    host.setSize(500, 100);
    host.getContentPane()->addColumn(400);
    host.getContentPane()->addRow(24);
    host.getContentPane()->add(&field, 0, 0);
    // The script runs inside showModal, so the closeWindow at its end is what lets that call
    // return.
    host.script = [&] {
        Win32Window* peer = host.getPeer();
        // No setFocus is called here: the click gives the field the keyboard, and End then puts
        // the caret after the last character, so that each x is appended.
        d.deliver(peer, Win32Message::mouse(win32::WM_LBUTTONDOWN, 20, 20));
        d.deliver(peer, Win32Message::mouse(win32::WM_LBUTTONUP, 20, 20));
        d.deliver(peer, Win32Message::keyDown(win32::VK_END));
        for (auto _ : state) {
            d.deliver(peer, Win32Message::character(u'x'));
            // The x is taken out again off the clock, so the next keystroke meets 2,000 characters
            // and not a growing text.
            state.PauseTiming();
            d.deliver(peer, Win32Message::keyDown(win32::VK_BACK));
            state.ResumeTiming();
        }
        state.counters["characters"] = field.getText().length();
        host.closeWindow();
    };
    host.showModal(&owner);
    d.reset();
}

}  // namespace

BENCHMARK(keystrokeIntoLongTextField)->Unit(benchmark::kMicrosecond);
