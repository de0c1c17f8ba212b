// Paging a 500-item button grid of picture buttons in a shown frame, through
// the window's key entry point, repaint included. Target: under 5 ms a page
// (the time per iteration is the time of one page).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "ui/core/qelFrame.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/widgets/qelButtonGrid.h"

namespace {

class BenchFrame : public qelFrame {
public:
    BenchFrame() {
        maximized = 0;
        setSize(1000, 700);
    }
    // Runs inside run() once the frame is open, so body does its timing while the window is up.
    void windowOpened(WindowEvent*) override {
        if (body) body();
        // The close is posted, not delivered, so it is handled after this handler has returned; it
        // is what ends the run() of the benchmark.
        Win32Dispatcher::get().postMessage(getPeer(), Win32Message::make(win32::WM_CLOSE));
    }
    std::function<void()> body;
};

void fillGrid(qelButtonGrid& grid) {
    const char* pictures[] = {"cash.gif", "calendar.gif", "add.gif", "clockin.gif", "clear.gif"};
    for (int i = 0; i < 500; ++i) {
        // The five pictures repeat in turn: item 7 takes pictures[2], add.gif.
        const std::string path = std::string(QEL_SOURCE_DIR "/resources/images/") + pictures[i % 5];
        grid.addItem(qelString(u"Product ") + qelString::fromInt(i), qelString::fromInt(i), qelString::fromUtf8(path),
                     qelColor(255, 255, 255), qelColor(255, 255, 255));
    }
}

void BM_ButtonGridPageDown(benchmark::State& state) {
    // The last argument 0 keeps a driver that the caller has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Win32Dispatcher& d = Win32Dispatcher::get();
    d.reset();
    d.setManualClock(1);
    BenchFrame frame;
    qelButtonGrid grid;
    grid.setRowCount(5);
    grid.setColumnCount(6);
    fillGrid(grid);
    qelTablePanel* pane = frame.getContentPane();
    pane->setInsets(10, 10, 10, 10);
    pane->addColumn(960);
    pane->addRow(640);
    pane->add(&grid, 0, 0);
    // The captures are references to locals, which is enough because body runs before frame.run()
    // returns.
    frame.body = [&] {
        frame.setFocus(&grid);
        for (auto _ : state) {
            // Once item 499 is in view, Home goes back to the first page, so each iteration has a
            // page to turn; that jump is timed as a page too.
            const int key = grid.lastVisible >= grid.itemCount() - 1 ? win32::VK_HOME : win32::VK_NEXT;
            d.deliver(frame.getPeer(), Win32Message::keyDown(key));
        }
    };
    frame.run();
    d.reset();
}

}  // namespace

BENCHMARK(BM_ButtonGridPageDown)->Unit(benchmark::kMillisecond);
