#include "ui/core/qelFrame.h"

#include <vector>

#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "ui/core/WindowEvent.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

namespace {

// A frame at the full usable height stops this much short of it.
constexpr int kFullHeightCut = 30;

Win32Window* peerOf(qelWindow* w) { return w ? w->getPeer() : nullptr; }

WindowEvent windowEventFor(qelComponent* c) {
  WindowEvent e;
  e.commandId = c->getId();
  e.sourceId = c->getId();
  return e;
}

// How often a shutdown asks the frame to close: its close path may first
// step back to another card (the administration card goes back to the main
// card) before it lets the frame go.
constexpr int kShutdownTries = 3;

// SIGTERM and SIGINT: every window is closed through its own close path; the
// request is repeated while the frame stands, so the program ends from any card.
void shutDown(int triesLeft) {
  getApplication().setShuttingDown(true);
  Win32Window* p = peerOf(getApplication().getMainWindow());
  if (!p || !p->isWindow()) {
    Win32Dispatcher::get().postQuit(0);
    return;
  }
  Win32Dispatcher::get().sendMessage(p, Win32Message::make(win32::WM_TIMER, win32::kShutdownTimerId));
  if (triesLeft > 1) Win32Dispatcher::get().postCall([triesLeft] {
      Win32Window* still = peerOf(getApplication().getMainWindow());
      if (still && still->isWindow()) shutDown(triesLeft - 1);
    });
}

// The windowing layer's part of closeAllWindows, and the path SIGTERM and SIGINT take.
void installWindowServices() {
  qelWindowServices& s = windowServices();
  s.otherTopLevelWindows = [](qelFrame* main) {
    std::vector<qelWindow*> out;
    const std::vector<Win32Window*> windows = Win32Dispatcher::get().getWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      qelWindow* w = (*it)->getUserData();
      if (w && w != static_cast<qelWindow*>(main)) out.push_back(w);
    }
    return out;
  };
  s.sendClose = [](qelWindow* w) {
    if (Win32Window* p = peerOf(w)) Win32Dispatcher::get().sendMessage(p, Win32Message::make(win32::WM_CLOSE));
  };
  s.postClose = [](qelFrame* frame) {
    if (Win32Window* p = peerOf(frame)) Win32Dispatcher::get().postMessage(p, Win32Message::make(win32::WM_CLOSE));
  };
  Win32Dispatcher::get().setShutdownHandler([] { shutDown(kShutdownTries); });
}

}  // namespace

int getScreenWidth() { return Win32Window::getScreenWidth(); }
int getScreenHeight() { return Win32Window::getScreenHeight(); }

qelFrame::qelFrame() {
  qelComponent::className = u"qelFrame";
  backBuffer = new qelBackBuffer();
  getApplication().setMainWindow(this);
  // The on-screen keyboard is off unless the start-up turns it on from the settings.
  getApplication().setKeyboardEnabled(0);
  getContentPane()->setParent(this);
  setMaximized();
  installWindowServices();
  createFrameWindow();
}

qelFrame::~qelFrame() {
  Win32Window* p = getPeer();
  if (p->isWindow()) {
    // The object is going away: the platform window goes without calling back into it.
    backBuffer->releaseWindow();
    p->discardNativeWindow();
  }
  if (getApplication().getMainWindow() == this) getApplication().setMainWindow(nullptr);
  delete backBuffer;
  backBuffer = nullptr;
}

int qelFrame::createFrameWindow() {
  Win32Window* p = getPeer();
  if (p->isWindow()) return 1;
  const unsigned int style = isStandardFrame() ? win32::kFrameStandardStyle : win32::kFrameBorderStyle;
  if (!p->createNativeWindow(getTitle(), style, nullptr)) return 0;
  // The frame is painted whole when it is shown, at its client size.
  backBuffer->attachWindow(p, qelBackBuffer::Making::OnFirstPaint);
  return 1;
}

qelDrawable* qelFrame::getGraphics(qelComponent*) {
  // A hidden frame shows nothing: showing it paints it whole.
  if (!getPeer()->isWindow() || !getPeer()->isVisible()) return nullptr;
  qelRect client;
  getClientRect(client);
  return backBuffer->getGraphics(client);
}

int qelFrame::closeWindow() {
  closeRequested();
  return 1;
}

void qelFrame::paint(qelDrawable*, const qelRect&) {
  qelDrawable* back = getGraphics(this);
  if (!back) return;
  qelRect client;
  getClientRect(client);
  qelTablePanel* pane = getContentPane();
  pane->setPosition(client.x, client.y);
  pane->setSize(client.width, client.height);
  pane->paintComponent(back);
}

void qelFrame::present(int px, int py, int w, int h) { backBuffer->present(px, py, w, h); }

void qelFrame::windowDestroyed() { Win32Dispatcher::get().postQuit(0); }

void qelFrame::closeRequested() { closeFrame(); }

int qelFrame::closeFrame() {
  Win32Window* p = getPeer();
  if (!p->isWindow()) return 0;
  WindowEvent e = windowEventFor(this);
  if (!windowClosing(&e)) return 0;
  if (p->isWindow()) {
    backBuffer->releaseWindow();
    p->destroyNativeWindow();
  }
  return 1;
}

int qelFrame::run() {
  Win32Window* p = getPeer();
  if (!p->isWindow()) return 0;
  p->setUserData(this);
  WindowEvent e = windowEventFor(this);
  windowOpening(&e);
  if (!p->isWindow()) return 0;
  const qelRect place = placeOnScreen(getScreenWidth(), usableScreenHeight(), kFullHeightCut);
  p->moveWindow(place.x, place.y, place.width, place.height);
  p->setTitle(getTitle());
  qelRect client;
  getClientRect(client);
  qelTablePanel* pane = getContentPane();
  pane->setPosition(0, 0);
  pane->setSize(client.width, client.height);
  p->showWindow(isMaximized() ? win32::SW_MAXIMIZE : win32::SW_SHOW);
  getClientRect(client);
  setPosition(client.x, client.y);
  setSize(client.width, client.height);
  Win32Dispatcher::get().runUntilQuit([this, &e] { windowOpened(&e); });
  backBuffer->releaseWindow();
  windowClosed(&e);
  return 1;
}

void qelFrame::setIcon(const qelString& iconPath) {
  if (getPeer()->isWindow()) getPeer()->setIcon(iconPath);
}
