// The frame's parts: caption bar, a themed card with a title band and
// buttons, and the status bar, painted into the back buffer.

#include <gtest/gtest.h>

#include <filesystem>

#include "FrameTestSupport.h"
#include "foundation/qelColor.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelCaptionBar.h"
#include "ui/core/qelCardPanel.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelStatusBar.h"
#include "ui/core/qelTheme.h"

namespace {

// A card's content: a title band, two lines of text and two buttons.
class SignInFace : public qelComponent {
 public:
  void paint(qelDrawable* g, const qelRect& area) override {
    g->drawTitle(qelRect(area.x, area.y, area.width, 36), u"Welcome to QoPointOfSale", 4);
    g->setTextColor(defaultWindowForegroundColor());
    g->drawTextInRect(u"Employee: Administrator", qelRect(area.x + 40, area.y + 70, area.width - 80, 24), 0, 1, 1);
    g->drawTextInRect(u"Store: Main Street 12", qelRect(area.x + 40, area.y + 100, area.width - 80, 24), 0, 1, 1);
    const int top = area.y + 150;
    g->drawButton(qelRect(area.x + 40, top, 140, 44), u"Sign In", 1, 0, 0, 1, qelString(), 0, qelColor(), qelColor(),
                  0, 0, 1);
    g->drawButton(qelRect(area.x + 200, top, 140, 44), u"Exit", 1, 0, 0, 1, qelString(), 0, qelColor(), qelColor(),
                  0, 0, 1);
  }
};

class ScreenshotFrame : public RecordingFrame {
 public:
  ScreenshotFrame() : RecordingFrame(800, 600) {
    onOpening = [this] {
      setTitle(u"QoPointOfSale");
      getCaptionBar().setTitle(u"QoPointOfSale - Title Rental");
      getCaptionBar().setMinimizeShown(1);
      getCaptionBar().setMaximizeShown(1);
      getCaptionBar().setCloseShown(1);
      status.setText(u"Signed in: Administrator");
      login.setTitle(u"Login");
      login.addColumn(qelTablePanel::fillSize);
      login.addRow(qelTablePanel::fillSize);
      login.add(&face, 0, 0);
      cards.addCard(u"Login", &login);
      cards.addCard(u"Main", &mainCard);
      qelTablePanel* pane = getContentPane();
      pane->addColumn(qelTablePanel::fillSize);
      pane->addRow(30);
      pane->addRow(qelTablePanel::fillSize);
      pane->addRow(24);
      pane->add(&getCaptionBar(), 0, 0);
      pane->add(&cards, 0, 1);
      pane->add(&status, 0, 2);
    };
  }
  qelCardPanel cards;
  qelTablePanel login, mainCard;
  SignInFace face;
  qelStatusBar status;
};

// The program's own frame is photographed by the shell's tests (frame.png);
// this one checks the framework's parts in their theme colours.
TEST(FrameScreenshotTest, FrameWithCaptionCardAndStatusBarPaintsTheirColours) {
  Win32Dispatcher::get().reset();
  setThemeByName(u"green");

  ScreenshotFrame frame;
  qelColor captionPixel, titlePixel, statusLine, cardTitle;
  frame.onOpened = [&] {
    frame.repaint();
    qelBackBuffer* buffer = frame.getBackBuffer();
    captionPixel = buffer->back.getPixel(200, 15);
    statusLine = buffer->back.getPixel(frame.status.getX() + 5, frame.status.getY());
    const qelRect band = frame.login.getTitleRect();
    cardTitle = buffer->back.getPixel(band.x + 3, band.y + 3);
    titlePixel = defaultTitleBackgroundColor();
    frame.postClose();
  };
  ASSERT_EQ(frame.run(), 1);
  resetTheme();
  EXPECT_LT(captionPixel.red, captionPixel.blue);
  EXPECT_TRUE(statusLine.equals(qelColor(255, 255, 255)));
  EXPECT_TRUE(cardTitle.equals(titlePixel));
}

}  // namespace
