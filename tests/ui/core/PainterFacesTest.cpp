// Widget faces: button colours, gradients and borders, the layout of combo,
// arrow and check faces, selection frames and scroll buttons.

#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTheme.h"

namespace {

using drawTests::DrawSurface;
using PainterTest = drawTests::ThemedTest;
using drawTests::black;
using drawTests::grey;
using drawTests::white;

const qelColor red(200, 0, 0);

TEST_F(PainterTest, NearlyInvisibleColourPairFallsBackToTheThemeButton) {
    DrawSurface s(60, 30);
    s.g.drawButton(qelRect(0, 0, 50, 20), qelString(), 1, 0, 0, 0, qelString(), 0, qelColor(10, 10, 10),
                   qelColor(12, 12, 12), 0, 0, 0);
    EXPECT_TRUE(s.is(5, 5, themeButtonBackgroundColor()));
    s.g.drawButton(qelRect(0, 0, 50, 20), qelString(), 1, 0, 0, 0, qelString(), 0, red, white, 0, 0, 0);
    EXPECT_TRUE(s.is(5, 5, red));
}

TEST_F(PainterTest, EmptyButtonDrawsNothingAtAll) {
    DrawSurface s(30, 30);
    s.g.drawButton(qelRect(5, 5, 0, 20), qelString(u"X"), 1, 0, 1, 1, qelString(), 0, red, white, 0, 0, 1);
    s.g.drawButton(qelRect(5, 5, 20, -1), qelString(u"X"), 1, 0, 1, 1, qelString(), 0, red, white, 0, 0, 1);
    EXPECT_EQ(s.inked(qelRect(0, 0, 30, 30)).width, 0);
}

TEST_F(PainterTest, GradientFaceDarkensByItsSmallestChannelAtMostFifty) {
    struct Case {
        qelColor face;
        qelColor lastBand;  // one step short of face minus m
    };
    const Case cases[] = {{qelColor(30, 200, 200), qelColor(1, 171, 171)},
                          {qelColor(200, 200, 200), qelColor(151, 151, 151)}};
    for (const Case& c : cases) {
        DrawSurface s(40, 70);
        s.g.drawButton(qelRect(0, 0, 30, 60), qelString(), 1, 0, 0, 0, qelString(), 0, c.face, black, 0, 0, 1);
        EXPECT_TRUE(s.is(10, 0, c.face));
        EXPECT_TRUE(s.is(10, 58, c.lastBand)) << s.g.getPixel(10, 58).toString().toUtf8();
    }
}

TEST_F(PainterTest, SelectedButtonTakesTheGreyBorderNotTheBlackOne) {
    DrawSurface s(40, 30);
    s.g.drawButton(qelRect(0, 0, 30, 20), qelString(), 1, 1, 1, 1, qelString(), 0, red, white, 0, 0, 0);
    EXPECT_TRUE(s.is(0, 0, grey));
    EXPECT_TRUE(s.is(5, 5, themeSelectionBackgroundColor()));
    s.g.drawButton(qelRect(0, 0, 30, 20), qelString(), 1, 0, 1, 1, qelString(), 0, red, white, 0, 0, 0);
    EXPECT_TRUE(s.is(0, 0, black));
    EXPECT_TRUE(s.is(29, 19, black));
}

TEST_F(PainterTest, ColouredButtonKeepsItsColoursOutsideTheFlatTheme) {
    DrawSurface s(40, 30);
    s.g.drawColoredButton(qelRect(0, 0, 30, 20), qelString(), 1, 0, 0, 0, qelString(), 0, red, white, 0, 0);
    EXPECT_TRUE(s.is(5, 5, red));
    setThemeByName(qelString(u"flat"));
    s.g.drawColoredButton(qelRect(0, 0, 30, 20), qelString(), 1, 0, 0, 0, qelString(), 0, red, white, 0, 0);
    EXPECT_TRUE(s.is(5, 5, themeButtonBackgroundColor()));
}

TEST_F(PainterTest, ButtonTextIsCentredAndPictureSitsAtTheLeft) {
    DrawSurface s(200, 40);
    s.g.drawButton(qelRect(0, 0, 200, 40), qelString(u"OK"), 1, 0, 0, 0, qelString(), 0, white, black, 0, 0, 0);
    qelRect ink = s.inked(qelRect(0, 0, 200, 40));
    EXPECT_NEAR(ink.x + ink.width / 2, 100, 3);
    EXPECT_NEAR(ink.y + ink.height / 2, 20, 4);

    // A picture that cannot be read still gets its box: the text starts right of it.
    s.clear();
    s.g.drawButton(qelRect(0, 0, 200, 40), qelString(u"OK"), 1, 0, 0, 0, qelString(u"/missing/ok.gif"), 0, white,
                   black, 0, 0, 0);
    qelRect text = s.inked(qelRect(45, 0, 155, 40));
    int side = std::min(200 / 3, 40 - 6);
    EXPECT_GE(text.x, 3 + side - 1 + 10);
    EXPECT_TRUE(s.is(3 + side - 1, 20, grey));  // the separator line
}

TEST_F(PainterTest, TileHasADarkerRimAndAGreyOutline) {
    DrawSurface s(40, 40);
    s.g.drawTile(qelRect(0, 0, 30, 30), qelString(), 1, 0, 0, 0, qelString(), 0, black, black, 0, 0);
    qelColor base = themeButtonBackgroundColor();
    int m = std::min({50, base.red, base.green, base.blue});
    EXPECT_TRUE(s.is(0, 0, qelColor(158, 158, 158)));
    EXPECT_TRUE(s.is(10, 10, base));
    EXPECT_TRUE(s.is(28, 10, qelColor(base.red - m, base.green - m, base.blue - m)));
    s.g.drawTile(qelRect(0, 0, 30, 30), qelString(), 1, 1, 0, 0, qelString(), 0, black, black, 0, 0);
    qelColor window = themeWindowBackgroundColor();
    EXPECT_TRUE(s.is(10, 10, qelColor(window.red - 12, window.green - 12, window.blue - 12)));
}

TEST_F(PainterTest, ComboAndArrowFacesReturnTheirButtons) {
    DrawSurface s(120, 40);
    qelRect button, left, right;
    s.g.drawComboBoxFace(qelRect(0, 7, 100, 20), qelString(u"Item"), button, 1, 0);
    EXPECT_EQ(button.x, 82);
    EXPECT_EQ(button.y, 7);
    EXPECT_EQ(button.width, 18);
    EXPECT_EQ(button.height, 20);
    EXPECT_TRUE(s.is(82, 7, grey));

    s.g.drawArrowSelector(qelRect(0, 0, 100, 20), qelString(u"7"), left, right, 1, 0);
    EXPECT_EQ(left.x, 0);
    EXPECT_EQ(left.width, 18);
    EXPECT_EQ(right.x, 82);
    EXPECT_EQ(right.width, 18);
    // The value is centred in the box between the buttons (19 to 80).
    qelRect ink = s.inked(qelRect(19, 1, 62, 18));
    EXPECT_NEAR(ink.x + ink.width / 2, 50, 4);
}

TEST_F(PainterTest, CheckBoxWithAlignTwoPutsTheGlyphRight) {
    DrawSurface s(140, 24);
    s.g.drawCheckBox(qelRect(0, 0, 120, 20), qelString(u"Label"), 1, 1, 0, 0, 0, 2, 1);
    int side = std::min(s.g.getLineHeight(), 20);
    qelRect glyph = s.inked(qelRect(119 - side - 1, 0, side + 2, 20));  // the label ends left of it
    EXPECT_EQ(glyph.x, 119 - side);
    qelRect label = s.inked(qelRect(0, 0, 119 - side, 20));
    ASSERT_GT(label.width, 0);
    EXPECT_GT(label.x, 119 - side - 50);  // right-aligned next to the glyph
    s.clear();
    s.g.drawCheckBox(qelRect(0, 0, 120, 20), qelString(u"Label"), 1, 1, 0, 0, 0, 0, 1);
    EXPECT_LT(s.inked(qelRect(0, 0, 120, 20)).x, 2);
}

TEST_F(PainterTest, RadioButtonPutsItsLabelRightOfTheGlyph) {
    DrawSurface s(140, 24);
    s.g.drawRadioButton(qelRect(0, 0, 120, 20), qelString(u"Choice"), 1, 1, 0, 0, 0, 0);
    int side = std::min(s.g.getLineHeight(), 20);
    EXPECT_EQ(s.inked(qelRect(0, 0, side, 20)).x, 0);
    EXPECT_GE(s.inked(qelRect(side, 0, 120, 20)).x, side - 1 + 5);
}

TEST_F(PainterTest, SelectionFrameHandlesFollowTheCellSize) {
    DrawSurface s(170, 90);
    qelRect inner;
    s.g.setTextColor(black);
    s.g.drawSelectionFrame(qelRect(0, 0, 160, 80), qelString(), 0, 0, inner);  // a = 10, b = 20
    EXPECT_EQ(inner.x, 11);
    EXPECT_EQ(inner.y, 11);
    EXPECT_EQ(inner.width, 139);
    EXPECT_EQ(inner.height, 59);
    EXPECT_TRUE(s.is(10, 10, black));   // outline of (10, 10, 140, 60)
    EXPECT_TRUE(s.is(1, 31, black));    // left handle (1, 31, 10, 20)
    EXPECT_TRUE(s.is(0, 31, white));
    EXPECT_TRUE(s.is(80, 1, black));    // top handle (70, 1, 20, 10)
    EXPECT_TRUE(s.is(69, 1, white));
}

TEST_F(PainterTest, PressedScrollButtonIsSunken) {
    DrawSurface s(30, 30);
    s.g.drawUpArrowButton(qelRect(0, 0, 20, 20), 1, 1);
    EXPECT_TRUE(s.is(0, 0, qelColor(172, 168, 153)));
    s.g.drawUpArrowButton(qelRect(0, 0, 20, 20), 0, 0);
    EXPECT_TRUE(s.is(0, 0, grey));
    EXPECT_TRUE(s.is(10, 11, grey));  // the disabled arrow
}

// A sample of faces to look at: build/test-output/faces.png.
TEST_F(PainterTest, FacesSheetIsSaved) {
    DrawSurface s(420, 200);
    s.g.clearRect(qelRect(0, 0, 421, 201));
    qelRect a, b;
    s.g.drawButton(qelRect(10, 10, 90, 34), qelString(u"&Save"), 1, 0, 0, 1, qelString(), 0, black, black, 0, 0, 1);
    s.g.drawButton(qelRect(110, 10, 90, 34), qelString(u"Selected"), 1, 1, 0, 1, qelString(), 0, black, black, 0, 0,
                   1);
    s.g.drawColoredButton(qelRect(210, 10, 90, 34), qelString(u"Pay"), 1, 0, 0, 1, qelString(), 0,
                          qelColor(25, 121, 202), white, 0, 0);
    s.g.drawTile(qelRect(310, 10, 90, 34), qelString(u"Tile"), 1, 0, 0, 0, qelString(), 0, black, black, 0, 0);
    s.g.drawComboBoxFace(qelRect(10, 60, 150, 22), qelString(u"Combo"), a, 1, 0);
    s.g.drawArrowSelector(qelRect(170, 60, 120, 22), qelString(u"12"), a, b, 1, 0);
    s.g.drawCheckBox(qelRect(10, 95, 120, 20), qelString(u"Check box"), 1, 1, 0, 1, 0, 0, 0);
    s.g.drawRadioButton(qelRect(140, 95, 120, 20), qelString(u"Radio"), 1, 1, 0, 0, 0, 0);
    s.g.drawUpArrowButton(qelRect(300, 95, 18, 18), 1, 0);
    s.g.drawDownArrowButton(qelRect(320, 95, 18, 18), 1, 1);
    s.g.drawBarOverUpArrowButton(qelRect(340, 95, 18, 18), 1, 0);
    s.g.drawDownArrowOverBarButton(qelRect(360, 95, 18, 18), 1, 0);
    s.g.draw3DFrame(qelRect(10, 135, 180, 55), 0, qelString(u"Frame"), 4);
    s.g.drawChamferedFrame(qelRect(200, 135, 100, 55), grey, qelString(u"Group"), 4);
    s.g.drawTextWithEffect(qelString(u"Shadow"), qelRect(310, 140, 100, 20), 0, 1);
    s.g.drawFolderIcon(qelRect(310, 165, 20, 20));
    s.g.drawDocumentIcon(qelRect(335, 165, 20, 20));
    s.g.drawSelectionFrame(qelRect(360, 160, 40, 32), qelString(), 0, 0, a);
    EXPECT_TRUE(s.g.savePng(qelString::fromUtf8(drawTests::outputPath("faces.png"))));
}

}  // namespace
