#pragma once
// The program's main window: a sizeable top-level window that owns the
// dialogs and the timers; run shows it and runs the main message loop.

#include "foundation/qelString.h"
#include "ui/core/qelCaptionBar.h"
#include "ui/core/qelWindow.h"

struct qelBackBuffer;

class qelFrame : public qelWindow {
 public:
  qelFrame();
  ~qelFrame() override;

  qelDrawable* getGraphics(qelComponent* requester) override;
  int closeWindow() override;
  qelWindow* getWindow() override { return this; }
  void paint(qelDrawable* g, const qelRect& area) override;
  void windowDestroyed() override;
  void closeRequested() override;
  qelWindow* getTopWindow() override { return this; }
  void present(int px, int py, int w, int h) override;

  // Shows the frame and runs the main loop; 1 when the loop ran, 0 without a platform window.
  int run();
  // Loads the icon file and sets it as the window icon.
  void setIcon(const qelString& iconPath);
  qelCaptionBar& getCaptionBar() { return captionBar; }
  // The close routine: 1 when the frame closed, 0 when it stays open.
  int closeFrame();
  qelBackBuffer* getBackBuffer() const { return backBuffer; }

 private:
  int createFrameWindow();

  qelBackBuffer* backBuffer = nullptr;
  qelCaptionBar captionBar;
};

// GetSystemMetrics SM_CXSCREEN, SM_CYSCREEN.
int getScreenWidth();
int getScreenHeight();
