// The card panel: one card shown at a time by name, hiding and re-showing
// the branch, the close question to every card, and the header button.

#include <gtest/gtest.h>

#include <vector>

#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelCardPanel.h"
#include "ui/core/qelTablePanel.h"

namespace {

// A card whose answer to the close question is set by the test and which counts how often it was
// asked.
struct Card : qelTablePanel {
  int allowClose = 1;
  int asked = 0;
  int canClose() override {
    ++asked;
    return allowClose;
  }
};

struct RecordingHandler : qelActionHandler {
  // Copies the fields out during the call, so the test never has to keep the event pointer.
  void actionPerformed(ActionEvent* e) override {
    commands.push_back(e->commandId);
    lastText = e->commandText;
    lastSource = e->sourceId;
  }
  std::vector<std::int64_t> commands;
  qelString lastText;
  std::int64_t lastSource = 0;
};

class CardPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the first card added is the one shown at the start, and several tests
    // rely on that being the login card.
    panel.addCard(u"Login", &login);
    panel.addCard(u"Main", &mainCard);
    panel.addCard(u"Admin", &admin);
  }
  std::u16string shown() const { return panel.getShownCardName().cStr(); }
  // Declared before the cards, so it is destroyed after them and each card can still leave a
  // living panel.
  qelCardPanel panel;
  Card login, mainCard, admin;
};

// The lookup ignores case, but the name reported is the one given to addCard: asking for "main"
// yields "Main".
TEST_F(CardPanelTest, FirstCardIsShownAndNamesAreMatchedIgnoringCase) {
  EXPECT_EQ(shown(), u"Login");
  EXPECT_TRUE(login.isShowing());
  EXPECT_FALSE(mainCard.isShowing());
  panel.showCard(u"main");
  EXPECT_EQ(shown(), u"Main");
  EXPECT_FALSE(login.isShowing());
  EXPECT_TRUE(mainCard.isShowing());
  EXPECT_FALSE(admin.isShowing());
  EXPECT_EQ(mainCard.getParent(), &panel);
}

// There is no fallback to the card shown before; the panel is left with no card and an empty name.
TEST_F(CardPanelTest, UnknownNameHidesEveryCard) {
  panel.showCard(u"Reports");
  EXPECT_EQ(shown(), u"");
  EXPECT_FALSE(login.isShowing() || mainCard.isShowing() || admin.isShowing());
}

TEST_F(CardPanelTest, NullOrRepeatedCardsAreIgnored) {
  panel.addCard(u"Again", &login);
  panel.addCard(u"Nothing", nullptr);
  EXPECT_EQ(panel.getChildCount(), 3);
  // The second name for the login card was never registered, so asking for it acts like any
  // unknown name and empties the panel.
  panel.showCard(u"Again");
  EXPECT_EQ(shown(), u"");
}

TEST_F(CardPanelTest, HidingAndShowingThePanelBringsBackTheCurrentCard) {
  // Uses a card other than the first, so a panel that fell back to its first card on showing again
  // would fail here.
  panel.showCard(u"Admin");
  panel.setDisplayed(0);
  EXPECT_FALSE(admin.isShowing());
  EXPECT_EQ(shown(), u"");
  panel.setDisplayed(1);
  EXPECT_TRUE(admin.isShowing());
  EXPECT_FALSE(login.isShowing());
  EXPECT_EQ(shown(), u"Admin");
}

// The name is kept while hidden and resolved without regard to case once the panel is displayed
// again, replacing the login card.
TEST_F(CardPanelTest, ShowCardWhileHiddenOnlyRemembersTheName) {
  panel.setDisplayed(0);
  panel.showCard(u"MAIN");
  EXPECT_FALSE(mainCard.isShowing());
  panel.setDisplayed(1);
  EXPECT_TRUE(mainCard.isShowing());
  EXPECT_EQ(shown(), u"Main");
}

TEST_F(CardPanelTest, EveryCardIsAskedBeforeClosingEvenHiddenOnes) {
  EXPECT_EQ(panel.canClose(), 1);
  admin.allowClose = 0;
  EXPECT_EQ(panel.canClose(), 0);
  EXPECT_FALSE(admin.isShowing());
  // Both canClose calls reached this card although it was never shown: one allowed closing, one
  // refused.
  EXPECT_EQ(admin.asked, 2);
}

TEST_F(CardPanelTest, CardsFillThePanelBelowTheHeaderButton) {
  qelBackBuffer buffer;
  ASSERT_TRUE(buffer.attachWindow(nullptr));
  RecordingHandler handler;
  panel.setHeaderButton(&handler, 8701, u"Cancel Command", u"Cancel");
  panel.setPosition(0, 0);
  panel.setSize(600, 400);
  panel.paint(&buffer.back, qelRect(0, 0, 600, 400));
  // Below a header the shown card covers (x - 1, y + 33, width, height - 35).
  EXPECT_EQ(login.getX(), -1);
  EXPECT_EQ(login.getY(), 33);
  EXPECT_EQ(login.getWidth(), 600);
  EXPECT_EQ(login.getHeight(), 365);
  EXPECT_EQ(mainCard.getWidth(), 0);
  const qelRect button = panel.getHeaderButtonRect();
  // The button ends 2 pixels before the panel's right edge, and 1 + 31 = 32 keeps it above the
  // card, which starts at 33.
  EXPECT_EQ(button.getRight(), 598);
  EXPECT_EQ(button.y, 1);
  EXPECT_EQ(button.height, 31);

  MouseEvent outside;
  // This point is at the height of the button but far to its left, so only the horizontal test can
  // reject it.
  outside.x = 10;
  outside.y = 10;
  panel.mousePressed(&outside);
  EXPECT_TRUE(handler.commands.empty());
  MouseEvent inside;
  inside.x = button.x + 5;
  inside.y = button.y + 5;
  panel.mousePressed(&inside);
  // Exactly one command must have arrived before its text and source are worth reading; the press
  // outside added none.
  ASSERT_EQ(handler.commands, (std::vector<std::int64_t>{8701}));
  EXPECT_EQ(handler.lastText.cStr(), std::u16string(u"Cancel Command"));
  // The event names the panel as its source, not the shown card.
  EXPECT_EQ(handler.lastSource, panel.getId());
}

// Without a header both coordinates move by one, 20 to 19 and 10 to 9, while width and height stay
// those of the panel.
TEST_F(CardPanelTest, WithoutHeaderTheCardCoversThePanelShiftedByOne) {
  qelBackBuffer buffer;
  ASSERT_TRUE(buffer.attachWindow(nullptr));
  panel.setPosition(20, 10);
  panel.setSize(300, 200);
  panel.paint(&buffer.back, qelRect(20, 10, 300, 200));
  EXPECT_EQ(login.getX(), 19);
  EXPECT_EQ(login.getY(), 9);
  EXPECT_EQ(login.getWidth(), 300);
  EXPECT_EQ(login.getHeight(), 200);
}

}  // namespace
