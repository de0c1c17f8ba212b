// The drawing primitives: colours kept, glyph geometry, frames, bands, text
// effects and the word packer.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTheme.h"

namespace {

using drawTests::DrawSurface;
using Art = std::vector<std::string>;
using PrimitiveTest = drawTests::ThemedTest;
using drawTests::black;
using drawTests::grey;
using drawTests::white;

const qelColor red(255, 0, 0);

TEST_F(PrimitiveTest, EveryPrimitiveLeavesTheColoursAsItFoundThem) {
    DrawSurface s(200, 100);
    const qelRect r(10, 10, 60, 30);
    std::vector<qelString> lines;
    qelRect out, a, b;
    const std::vector<std::function<void(qelDrawable&)>> primitives = {
        [&](qelDrawable& d) { d.fillRectWithColor(r, red); },
        [&](qelDrawable& d) { d.clearRect(r); },
        [&](qelDrawable& d) { d.fillHeaderRect(r); },
        [&](qelDrawable& d) { d.fillCreamGradient(r); },
        [&](qelDrawable& d) { d.drawRectWithColor(r, red); },
        [&](qelDrawable& d) { d.drawLineWithColor(0, 0, 9, 9, red); },
        [&](qelDrawable& d) { d.drawEtchedHorizontalLine(1, 1, 20); },
        [&](qelDrawable& d) { d.drawRightArrow(r, red, 1); },
        [&](qelDrawable& d) { d.drawBarOverUpArrow(r, red); },
        [&](qelDrawable& d) { d.drawCheckMark(r, 1, 1, 0, 0, 1); },
        [&](qelDrawable& d) { d.drawFolderIcon(r); },
        [&](qelDrawable& d) { d.drawDocumentIcon(r); },
        [&](qelDrawable& d) { d.draw3DFrame(r, 1, qelString(u"Box"), 4); },
        [&](qelDrawable& d) { d.drawChamferedFrame(r, red, qelString(u"Box"), 4); },
        [&](qelDrawable& d) { d.drawTitle(r, qelString(u"Title"), 4); },
        [&](qelDrawable& d) { d.drawTextWithEffect(qelString(u"Shadow"), r, 0, 0); },
        [&](qelDrawable& d) { d.drawImage(qelString(u"/nonexistent.gif"), r, 1, out, 4); },
        [&](qelDrawable& d) { d.drawButton(r, qelString(u"OK"), 1, 1, 1, 1, qelString(), 0, red, white, 0, 0, 1); },
        [&](qelDrawable& d) { d.drawColoredButton(r, qelString(u"Go"), 1, 0, 0, 1, qelString(), 0, red, white, 0, 0); },
        [&](qelDrawable& d) { d.drawTile(r, qelString(u"Tile"), 1, 1, 0, 0, qelString(), 0, red, red, 0, 0); },
        [&](qelDrawable& d) { d.drawCheckBox(r, qelString(u"Check"), 1, 1, 0, 1, 0, 0, 0); },
        [&](qelDrawable& d) { d.drawRadioButton(r, qelString(u"Radio"), 1, 0, 0, 0, 0, 0); },
        [&](qelDrawable& d) { d.drawComboBoxFace(r, qelString(u"Item"), a, 1, 1); },
        [&](qelDrawable& d) { d.drawArrowSelector(r, qelString(u"Value"), a, b, 1, 0); },
        [&](qelDrawable& d) { d.drawSelectionFrame(r, qelString(u"Cell"), 0, 1, a); },
        [&](qelDrawable& d) { d.drawDownArrowOverBarButton(r, 0, 1); },
        [&](qelDrawable& d) { d.wrapTextFromEnd(qelString(u"one two"), lines, 20); },
    };
    const qelColor background(12, 34, 56), text(78, 90, 123);
    for (std::size_t i = 0; i < primitives.size(); ++i) {
        s.g.setBackgroundColor(background);
        s.g.setTextColor(text);
        primitives[i](s.g);
        EXPECT_TRUE(s.g.getBackgroundColor().equals(background)) << "primitive " << i;
        EXPECT_TRUE(s.g.getTextColor().equals(text)) << "primitive " << i;
    }
}

TEST_F(PrimitiveTest, UpArrowIsThreeRowsOfSixFourAndTwo) {
    DrawSurface s(10, 10);
    s.g.drawUpArrow(qelRect(0, 0, 6, 8), red);
    EXPECT_EQ(s.inked(qelRect(0, 0, 10, 10)).width, 0);  // below its minimum width
    s.g.drawUpArrow(qelRect(0, 0, 7, 8), red);
    EXPECT_EQ(s.art(qelRect(0, 0, 7, 8), red), (Art{".......", ".......", ".......", ".......",
                                                    "..##...", ".####..", "######.", "......."}));
}

TEST_F(PrimitiveTest, DownArrowOverBarStacksTriangleAndBars) {
    DrawSurface s(10, 10);
    s.g.drawDownArrowOverBar(qelRect(0, 0, 7, 8), red);
    EXPECT_EQ(s.art(qelRect(0, 0, 7, 8), red), (Art{"######.", ".####..", "..##...", ".......",
                                                    "######.", "######.", ".......", "......."}));
}

TEST_F(PrimitiveTest, RightArrowWithShaftInANarrowRectangle) {
    DrawSurface s(10, 10);
    s.g.drawRightArrow(qelRect(0, 0, 5, 9), red, 1);  // s = 5, half = 2
    EXPECT_EQ(s.art(qelRect(0, 0, 5, 9), red),
              (Art{".....", "..#..", "..##.", "#####", "#####", "..##.", "..#..", ".....", "....."}));
}

TEST_F(PrimitiveTest, LeftArrowWithoutShaftPointsLeft) {
    DrawSurface s(10, 10);
    s.g.drawLeftArrow(qelRect(0, 0, 4, 7), red);
    EXPECT_EQ(s.art(qelRect(0, 0, 5, 7), red),
              (Art{"....#", "...##", "..###", "..###", "...##", "....#", "....."}));
}

TEST_F(PrimitiveTest, BoxedCheckMarkSitsAtTheRightWithAlignTwo) {
    DrawSurface s(50, 12);
    s.g.drawCheckMark(qelRect(0, 0, 40, 10), 0, 1, 0, 2, 1);
    EXPECT_TRUE(s.is(30, 0, grey));
    EXPECT_TRUE(s.is(39, 9, grey));
    EXPECT_TRUE(s.is(29, 5, white));
    EXPECT_TRUE(s.is(31, 1, qelColor(212, 212, 212)));  // disabled well
    EXPECT_TRUE(s.is(33, 3, black));                    // the mark, 3 pixels in
    EXPECT_TRUE(s.is(35, 5, black));
    EXPECT_TRUE(s.is(36, 6, qelColor(212, 212, 212)));
}

TEST_F(PrimitiveTest, FrameCaptionOpensTheTopEdgeOnlyWhenItFits) {
    const qelColor sunkenOuter(172, 168, 153);
    DrawSurface s(60, 40);
    s.g.draw3DFrame(qelRect(0, 10, 40, 20), 0, qelString(u"A caption far too wide"), 4);
    EXPECT_EQ(s.art(qelRect(0, 10, 39, 1), sunkenOuter), Art{std::string(39, '#')});
    EXPECT_EQ(s.inked(qelRect(0, 0, 60, 9)).width, 0);  // no caption drawn

    s.clear();
    s.g.draw3DFrame(qelRect(0, 10, 40, 20), 0, qelString(u"A"), 4);
    int gap = s.g.getTextWidth(qelString(u"A")) + 10;
    int gl = (40 - gap) / 2;
    EXPECT_TRUE(s.is(gl - 1, 10, sunkenOuter));
    EXPECT_TRUE(s.is(gl + 2, 10, white));
    EXPECT_TRUE(s.is(gl + gap, 10, sunkenOuter));
    EXPECT_GT(s.inked(qelRect(0, 0, 60, 9)).width, 0);  // the caption rises above the edge
}

TEST_F(PrimitiveTest, ChamferedFrameCutsItsCorners) {
    DrawSurface s(20, 20);
    s.g.drawChamferedFrame(qelRect(0, 0, 10, 10), red, qelString(), 0);
    EXPECT_EQ(s.art(qelRect(0, 0, 10, 10), red), (Art{"...####...", "..#....#..", ".#......#.", "#........#",
                                                      "#........#", "#........#", "#........#", ".#......#.",
                                                      "..#....#..", "...####..."}));
}

TEST_F(PrimitiveTest, ShadowEffectsOffsetTheGreyCopies) {
    DrawSurface plain(120, 40), shaded(120, 40);
    const qelRect r(20, 5, 80, 30);
    plain.g.setTextColor(black);
    plain.g.drawTextInRect(qelString(u"Shade"), r, 0, 1, 1);
    shaded.g.drawTextWithEffect(qelString(u"Shade"), r, 0, 0);
    qelRect p = plain.inked(qelRect(0, 0, 120, 40)), e = shaded.inked(qelRect(0, 0, 120, 40));
    EXPECT_EQ(e.x, p.x - 1);
    EXPECT_EQ(e.y, p.y - 1);
    EXPECT_EQ(e.getRight(), p.getRight() + 1);
    EXPECT_EQ(e.getBottom(), p.getBottom() + 1);

    shaded.clear();
    shaded.g.drawTextWithEffect(qelString(u"Shade"), r, 0, 2);  // one copy, one row lower
    e = shaded.inked(qelRect(0, 0, 120, 40));
    EXPECT_EQ(e.x, p.x);
    EXPECT_EQ(e.y, p.y);
    EXPECT_EQ(e.getBottom(), p.getBottom() + 1);
}

TEST_F(PrimitiveTest, HeaderBandDarkensAndGetsAGreyBorder) {
    setThemeHeaderBk(qelColor(40, 40, 40));
    DrawSurface s(12, 22);
    s.g.fillHeaderRect(qelRect(0, 0, 10, 20));
    EXPECT_TRUE(s.is(5, 1, qelColor(39, 39, 39)));
    EXPECT_TRUE(s.is(5, 18, qelColor(22, 22, 22)));  // heading for (21, 21, 21)
    EXPECT_TRUE(s.is(0, 5, grey));
    EXPECT_TRUE(s.is(5, 19, grey));
    setThemeByName(qelString(u"flat"));
    s.g.fillHeaderRect(qelRect(0, 0, 10, 20));
    EXPECT_TRUE(s.is(5, 18, qelColor(40, 40, 40)));
}

TEST_F(PrimitiveTest, TitleBandAndEtchedLines) {
    DrawSurface s(24, 24);
    s.g.drawTitle(qelRect(0, 0, 20, 10), qelString(), 0);
    EXPECT_TRUE(s.is(3, 3, themeTitleBackgroundColor()));
    EXPECT_EQ(s.art(qelRect(0, 9, 20, 1), grey), Art{std::string(19, '#') + "."});
    s.g.fillRectWithColor(qelRect(0, 12, 25, 13), black);
    s.g.drawEtchedHorizontalLine(2, 14, 5);
    EXPECT_EQ(s.art(qelRect(0, 14, 8, 1), grey), Art{"..####.."});
    EXPECT_EQ(s.art(qelRect(0, 15, 8, 1), white), Art{"..####.."});
}

TEST_F(PrimitiveTest, IconsStayInsideTheirRectangle) {
    DrawSurface s(40, 40);
    s.g.drawFolderIcon(qelRect(10, 10, 20, 20));
    qelRect ink = s.inked(qelRect(0, 0, 40, 40));
    // Back (12, 15, 11, 10) with its tab at row 14, front (14, 18, 13, 8).
    EXPECT_EQ(ink.x, 12);
    EXPECT_EQ(ink.y, 14);
    EXPECT_EQ(ink.width, 15);
    EXPECT_EQ(ink.height, 12);
    EXPECT_TRUE(s.is(ink.x, ink.y + 1, black));
    s.clear();
    s.g.drawDocumentIcon(qelRect(10, 10, 20, 20));
    ink = s.inked(qelRect(0, 0, 40, 40));
    EXPECT_EQ(ink.width, 11);
    EXPECT_EQ(ink.height, 15);
}

TEST_F(PrimitiveTest, WordsArePackedFromTheEnd) {
    DrawSurface s;
    std::vector<qelString> lines;
    s.g.wrapTextFromEnd(qelString(u"a b c"), lines, s.g.getTextWidth(qelString(u"b c")));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0] == u"a");
    EXPECT_TRUE(lines[1] == u"b c");
    s.g.wrapTextFromEnd(qelString(u"  one   two  "), lines, 1000);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0] == u"one two");
    s.g.wrapTextFromEnd(qelString(u"   "), lines, 1000);
    EXPECT_TRUE(lines.empty());
}

}  // namespace

TEST_F(PrimitiveTest, MoveRectShiftsTheRowsWithinItAndLeavesTheUncoveredOnes) {
    DrawSurface s(6, 9);
    s.g.fillRectWithColor(qelRect(0, 0, 7, 10), white);
    for (int x = 0; x < 6; ++x) s.g.setPixel(x, 2, red);
    s.g.setPixel(2, 5, red);
    s.g.setPixel(0, 6, red);
    // Rows 1 to 6, columns 1 to 4, two rows up: row 2 leaves the rectangle,
    // rows 5 and 6 stay as they were; the columns outside do not move.
    ASSERT_TRUE(s.g.moveRect(qelRect(1, 1, 4, 6), -2));
    EXPECT_EQ(s.art(qelRect(0, 0, 6, 8), red), (Art{"......", "......", "#....#", "..#...", "......", "..#...",
                                                     "#.....", "......"}));
    // And down again by one.
    ASSERT_TRUE(s.g.moveRect(qelRect(1, 1, 4, 6), 1));
    EXPECT_EQ(s.art(qelRect(0, 0, 6, 8), red), (Art{"......", "......", "#....#", "......", "..#...", "......",
                                                     "#.#...", "......"}));
}
