// Painting speed of a full frame and the cost of one routed mouse event.
// Targets: a full repaint of a 1280 x 1024 frame with 300 components under
// 8 ms; one mouse event routed to its component and repainted under 1 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/qelColor.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFrame.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

namespace {

// Headless unless the caller chose a video driver.
const int kHeadless = setenv("SDL_VIDEODRIVER", "offscreen", 0);

constexpr int kColumns = 15;
constexpr int kRows = 20;
constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// A cell that fills itself, outlines itself and shows a caption; a press repaints it pressed.
class Cell : public qelComponent {
 public:
  explicit Cell(int n) { caption.format(u"Item %d", n); }
  void paint(qelDrawable* g, const qelRect& area) override {
    g->fillRectWithColor(area, pressed ? qelColor(200, 220, 255) : qelColor(250, 250, 245));
    g->drawGreyBorder(area);
    g->setTextColor(qelColor(0, 0, 0));
    g->drawTextInRect(caption, area, 4, 1, 1);
  }
  void mousePressed(MouseEvent*) override {
    pressed = 1;
    repaint();
  }
  void mouseReleased(MouseEvent*) override {
    pressed = 0;
    repaint();
  }

 private:
  qelString caption;
  int pressed = 0;
};

class BenchFrame : public qelFrame {
 public:
  BenchFrame() {
    maximized = 0;
    qelTablePanel* pane = getContentPane();
    for (int c = 0; c < kColumns; ++c) pane->addColumn(qelTablePanel::fillSize);
    for (int r = 0; r < kRows; ++r) pane->addRow(qelTablePanel::fillSize);
    for (int i = 0; i < kColumns * kRows; ++i) {
      cells.push_back(std::make_unique<Cell>(i + 1));
      pane->add(cells.back().get(), i % kColumns, i / kColumns);
    }
    // What run does before its loop: the frame owns its platform window at full size.
    getPeer()->setUserData(this);
    getPeer()->moveWindow(0, 0, kWidth, kHeight);
    setPosition(0, 0);
    setSize(kWidth, kHeight);
    repaint();
  }
  std::vector<std::unique_ptr<Cell>> cells;
};

void FullRepaint(benchmark::State& state) {
  BenchFrame frame;
  for (auto _ : state) {
    frame.repaint();
    frame.getPeer()->flushScreen();
  }
  state.counters["components"] = static_cast<double>(frame.cells.size());
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

// A press in the middle cell: routed through the window to the cell, which repaints
// itself pressed; the release in between is not timed.
void MousePressRoutedAndRepainted(benchmark::State& state) {
  BenchFrame frame;
  Win32Dispatcher& d = Win32Dispatcher::get();
  const Cell& target = *frame.cells[kColumns * (kRows / 2) + kColumns / 2];
  const int x = target.getX() + target.getWidth() / 2;
  const int y = target.getY() + target.getHeight() / 2;
  for (auto _ : state) {
    d.deliver(frame.getPeer(), Win32Message::mouse(win32::WM_LBUTTONDOWN, x, y));
    frame.getPeer()->flushScreen();
    state.PauseTiming();
    d.deliver(frame.getPeer(), Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
    state.ResumeTiming();
  }
}
BENCHMARK(MousePressRoutedAndRepainted)->Unit(benchmark::kMicrosecond);

// A pointer move over the cells: routed to the component under it.
void MouseMoveRouted(benchmark::State& state) {
  BenchFrame frame;
  Win32Dispatcher& d = Win32Dispatcher::get();
  int step = 0;
  for (auto _ : state) {
    const int x = 5 + (step * 37) % (kWidth - 10), y = 5 + (step * 53) % (kHeight - 10);
    ++step;
    d.deliver(frame.getPeer(), Win32Message::mouse(win32::WM_MOUSEMOVE, x, y));
  }
}
BENCHMARK(MouseMoveRouted)->Unit(benchmark::kMicrosecond);

}  // namespace
