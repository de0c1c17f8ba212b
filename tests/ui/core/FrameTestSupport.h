/*
 * Turns window, mouse, key and focus calls into short strings in the order they arrive, so a test
 * can compare a whole sequence with one list. The frame keeps its own log, while the component
 * appends to a vector the test hands in, so both can share one log. Hooks run after the matching
 * entry is logged, so what they add follows it. Set them before the frame runs, since an empty
 * hook is skipped.
 */
#pragma once
// A frame and a component that record what reaches them, for the tests of
// the frame, the window procedure and the pop-up menus.

#include <functional>
#include <string>
#include <vector>

#include "ui/core/FocusEvent.h"
#include "ui/core/KeyEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/WindowEvent.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelFrame.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

class RecordingFrame : public qelFrame {
 public:
  // Opens at width x height, centred, unless maximised.
  RecordingFrame(int width = 640, int height = 480, bool maximise = false) {
    // Cleared just for a plain frame; with maximise true the value set by the base class stays.
    if (!maximise) maximized = 0;
    setSize(width, height);
  }
  void windowOpening(WindowEvent*) override {
    log.push_back("opening");
    setTitle(u"Test Frame");
    if (onOpening) onOpening();
  }
  void windowOpened(WindowEvent*) override {
    log.push_back(getPeer()->isVisible() ? "opened" : "opened-hidden");
    if (onOpened) onOpened();
  }
  int windowClosing(WindowEvent*) override {
    log.push_back("closing");
    // The entry is logged before the veto is counted, so vetoes = 1 and two closes give "closing",
    // "closing", "closed".
    if (vetoes > 0) {
      --vetoes;
      return 0;
    }
    return 1;
  }
  void windowClosed(WindowEvent*) override { log.push_back("closed"); }
  void focusGained(FocusEvent* e) override {
    log.push_back("window-focus");
    // The base class still gets the event, so recording does not replace its own focus handling.
    qelFrame::focusGained(e);
  }
  void actionPerformed(ActionEvent* e) override {
    log.push_back("action " + std::to_string(e->commandId) + " " + std::to_string(e->sourceId));
  }
  // Closes the frame as its close box does.
  void postClose() { Win32Dispatcher::get().postMessage(getPeer(), Win32Message::make(win32::WM_CLOSE)); }

  std::vector<std::string> log;
  int vetoes = 0;
  std::function<void()> onOpening;
  std::function<void()> onOpened;
};

class RecordingComponent : public qelComponent {
 public:
  // The vector is not owned and must outlive the component.
  explicit RecordingComponent(std::vector<std::string>* sink) : log(sink) {}
  void mousePressed(MouseEvent* e) override { note("press", e); }
  void mouseReleased(MouseEvent* e) override { note("release", e); }
  void mouseMoved(MouseEvent* e) override { note("move", e); }
  void mouseDoubleClicked(MouseEvent* e) override { note("double", e); }
  void mouseRightPressed(MouseEvent* e) override { note("right", e); }
  void mouseWheel(MouseEvent* e) override {
    log->push_back("wheel " + std::to_string(e->x) + "," + std::to_string(e->y) + " " +
                   std::to_string(e->wheelDelta));
  }
  void keyTyped(KeyEvent* e) override {
    log->push_back("typed " + std::to_string(e->keyCode) + (e->ctrlDown ? " ctrl" : ""));
  }
  void keyF12(KeyEvent* e) override { log->push_back(std::string("F12") + (e->ctrlDown ? " ctrl" : "")); }
  void keyEnter(KeyEvent*) override { log->push_back("enter"); }
  void focusGained(FocusEvent*) override { log->push_back("focus"); }

 private:
  // A press with button 1 at 3,4 is logged as "press 3,4 b1".
  void note(const char* what, MouseEvent* e) {
    log->push_back(std::string(what) + " " + std::to_string(e->x) + "," + std::to_string(e->y) + " b" +
                   std::to_string(e->button));
  }
  std::vector<std::string>* log;
};

// Puts one component over the whole content pane.
inline void fillContentPane(qelFrame& frame, qelComponent& c) {
  // One filling column and row make cell 0,0 the whole pane; a second call on the same frame would
  // add another of each.
  qelTablePanel* pane = frame.getContentPane();
  pane->addColumn(qelTablePanel::fillSize);
  pane->addRow(qelTablePanel::fillSize);
  pane->add(&c, 0, 0);
}
