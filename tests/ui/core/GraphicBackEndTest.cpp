// The platform graphic: pixel rules of fills, outlines and lines, gradients,
// text measuring and layout, fonts, pictures and copies between surfaces.

#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pango.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "ui/core/qelFont.h"
#include "ui/core/win32/Win32PictureCache.h"
#include "ui/core/win32/Win32TextEngine.h"

using drawTests::DrawSurface;
using drawTests::ScratchFolder;

namespace {

const qelColor red(255, 0, 0);
const qelColor blue(0, 0, 255);
using drawTests::white;

using Art = std::vector<std::string>;

// A fill covers width - 1 by height - 1 pixels: x 1, width 5 paints columns 1 to 4, and y 1,
// height 4 paints rows 1 to 3.
TEST(GraphicPixels, FillLeavesOutItsRightAndBottomEdge) {
    DrawSurface s(8, 6);
    s.g.fillRectWithColor(qelRect(1, 1, 5, 4), red);
    EXPECT_EQ(s.art(qelRect(0, 0, 8, 6), red), (Art{"........",
                                                    ".####...",
                                                    ".####...",
                                                    ".####...",
                                                    "........",
                                                    "........"}));
}

// With the last column and row left out, a width or height of 1 has no pixels to fill. The outline
// follows the same limit, though it would have a border to draw.
TEST(GraphicPixels, RectanglesOfWidthOrHeightZeroOrOneAreNeitherFilledNorOutlined) {
    struct Case {
        qelRect rect;
    };
    const Case cases[] = {{qelRect(2, 2, 0, 5)}, {qelRect(2, 2, 1, 5)}, {qelRect(2, 2, 5, 1)}, {qelRect(2, 2, -3, 4)}};
    for (const Case& c : cases) {
        DrawSurface s(10, 10);
        // The platform graphic is called directly because the test needs the return values, which
        // must be false when nothing is drawn.
        Win32Graphic& p = s.g.getPlatformGraphic();
        EXPECT_FALSE(p.fillRectWithColor(c.rect, red));
        EXPECT_FALSE(p.drawRect(c.rect));
        EXPECT_EQ(s.inked(qelRect(0, 0, 10, 10)).width, 0);
    }
}

// The outline reaches one pixel further than a fill of the same rectangle: columns 1 to 5 and rows
// 1 to 4. A fill therefore never covers the right and bottom border.
TEST(GraphicPixels, OutlineCoversExactlyTheBorderPixels) {
    DrawSurface s(8, 6);
    s.g.drawRectWithColor(qelRect(1, 1, 5, 4), blue);
    EXPECT_EQ(s.art(qelRect(0, 0, 8, 6), blue), (Art{"........",
                                                     ".#####..",
                                                     ".#...#..",
                                                     ".#...#..",
                                                     ".#####..",
                                                     "........"}));
}

// Because the end point is left out, lines chained end to start paint each joint once, and a line
// in the opposite direction covers a different set of pixels.
TEST(GraphicPixels, LinesLeaveOutTheirEndPoint) {
    DrawSurface s(8, 8);
    s.g.drawLineWithColor(1, 1, 5, 1, red);  // rightwards: 1..4
    s.g.drawLineWithColor(6, 6, 2, 6, red);  // leftwards: 6..3
    s.g.drawLineWithColor(0, 3, 0, 6, red);  // downwards: 3..5
    s.g.drawLineWithColor(3, 3, 6, 6, red);  // diagonal: (3,3) (4,4) (5,5)
    s.g.drawLineWithColor(7, 7, 7, 7, red);  // no length: nothing
    EXPECT_EQ(s.art(qelRect(0, 0, 8, 8), red), (Art{"........",
                                                    ".####...",
                                                    "........",
                                                    "#..#....",
                                                    "#...#...",
                                                    "#....#..",
                                                    "...####.",
                                                    "........"}));
}

TEST(GraphicPixels, SetPixelAndPolygon) {
    DrawSurface s(10, 10);
    s.g.setPixel(9, 9, red);
    EXPECT_TRUE(s.is(9, 9, red));
    // The polygon takes its inside from the background colour and its outline from the text
    // colour, so both are set before the call.
    s.g.setBackgroundColor(blue);
    s.g.setTextColor(red);
    // The corner (6,6) ends the second edge, which leaves it out, and starts the third, which
    // paints it. The edge back to the first point closes the figure.
    const qelPoint square[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}};
    s.g.fillPolygon(square, 4);
    EXPECT_TRUE(s.is(1, 1, red));  // outline, end points included by the closing edges
    EXPECT_TRUE(s.is(6, 6, red));
    EXPECT_TRUE(s.is(3, 3, blue));  // inside
    EXPECT_TRUE(s.is(8, 3, white));
}

TEST(GraphicPixels, FocusRectangleMarksEveryOtherPixelOfItsBox) {
    DrawSurface s(10, 10);
    // Size 11 is needed to blacken the 10 x 10 surface, since a fill stops one pixel short on the
    // right and at the bottom.
    s.g.fillRectWithColor(qelRect(0, 0, 11, 11), qelColor(0, 0, 0));
    // The result is false although the marks are drawn, so a caller cannot read it as a sign that
    // nothing happened.
    EXPECT_FALSE(s.g.getPlatformGraphic().drawFocusRect(qelRect(0, 0, 7, 5)));
    // Box 0..5 x 0..3; inverted black gives white.
    EXPECT_EQ(s.art(qelRect(0, 0, 7, 5), white), (Art{"#.#.#..",
                                                      ".......",
                                                      "#....#.",
                                                      "#.#.#..",
                                                      "......."}));
}

// The complement is taken per channel: 255 - 10 = 245, 255 - 200 = 55, 255 - 30 = 225. Drawing
// over a plain ground makes each touched pixel stand out by that exact colour.
TEST(GraphicPixels, FocusRectangleGivesEachColourItsComplementAndStopsAtTheEdges) {
    DrawSurface s(10, 10);
    const qelColor ground(10, 200, 30);
    s.g.fillRectWithColor(qelRect(0, 0, 11, 11), ground);
    // Box -2..4 x 6..14: its left column and bottom row lie off the surface.
    s.g.getPlatformGraphic().drawFocusRect(qelRect(-2, 6, 8, 10));
    // The picture starts at row 5, so its second string is row 6, the top of the box, and its
    // fourth is row 8, where just the right column at x 4 is on the surface.
    EXPECT_EQ(s.art(qelRect(0, 5, 10, 5), qelColor(245, 55, 225)), (Art{"..........",
                                                                      "#.#.#.....",
                                                                      "..........",
                                                                      "....#.....",
                                                                      ".........."}));
    // Counting the ground pixels over the whole surface shows that nothing else changed: three
    // marks in row 6 and one in row 8 leave 96 of 100.
    int kept = 0;
    for (const std::string& row : s.art(qelRect(0, 0, 10, 10), ground))
        kept += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    EXPECT_EQ(kept, 100 - 4);
}

// Two equal colours still give a gradient: the end colour is made by darkening each channel, here
// by 9 for the 9 painted rows of a rectangle of height 10. Row 8 is 8 steps down, 200 - 8 = 192,
// so the end colour itself is not reached.
TEST(GraphicGradient, EqualColoursDarkenTowardsTheBottom) {
    DrawSurface s(4, 12);
    s.g.fillGradient(qelRect(0, 0, 4, 10), qelColor(200, 100, 50), qelColor(200, 100, 50), 1);
    EXPECT_TRUE(s.is(0, 0, qelColor(200, 100, 50)));
    // 9 steps towards (191, 91, 41); the last painted row is band 8.
    EXPECT_TRUE(s.is(0, 8, qelColor(192, 92, 42)));
    EXPECT_TRUE(s.is(0, 9, white));  // bottom edge not filled
    EXPECT_TRUE(s.is(3, 0, white));  // right edge not filled
    // Each row may equal the one above but must not be lighter, which catches bands painted out of
    // order between the two rows checked exactly.
    for (int y = 1; y < 9; ++y) EXPECT_LE(s.g.getPixel(0, y).red, s.g.getPixel(0, y - 1).red);
}

TEST(GraphicGradient, EqualColoursThatCannotDarkenGiveOneSolidFill) {
    struct Case {
        qelColor color;
        int height;
    };
    // A red of 1 or 0 cannot lose the 9 steps that height 10 asks for, and height 2 paints a
    // single row with no room for a step. One channel that is too dark is enough to keep the whole
    // fill solid.
    const Case cases[] = {{qelColor(1, 80, 90), 10}, {qelColor(120, 80, 90), 1 + 1}, {qelColor(0, 30, 60), 10}};
    for (const Case& c : cases) {
        DrawSurface s(4, 12);
        s.g.fillGradient(qelRect(0, 0, 4, c.height), c.color, c.color, 1);
        // The loop stops before the last row of the rectangle, which a fill leaves white.
        for (int y = 0; y < c.height - 1; ++y) EXPECT_TRUE(s.is(1, y, c.color)) << c.color.toString().toUtf8();
    }
}

// There are 255 colour steps for 99 painted rows, so most bands are thinner than a pixel. A band
// paints when its start and end, cut to whole numbers, differ: band 2 runs from 0.78 to 1.18 and
// gives row 0, band 5 from 1.96 to 2.35 and gives row 1.
TEST(GraphicGradient, ManyStepsOnFewRowsSkipEmptyBands) {
    DrawSurface s(2, 101);
    s.g.fillGradient(qelRect(0, 0, 2, 100), qelColor(0, 0, 0), qelColor(255, 0, 0), 1);
    // Band height 100/255: bands 0 and 1 are empty, band 2 paints row 0, band 5 row 1.
    EXPECT_TRUE(s.is(0, 0, qelColor(2, 0, 0)));
    EXPECT_TRUE(s.is(0, 1, qelColor(5, 0, 0)));
    EXPECT_TRUE(s.is(0, 99, white));
    // By the same count band 252 runs from 98.82 to 99.22 and gives row 98, so the last painted
    // row is close to full red. The bound of 240 leaves some slack.
    EXPECT_GT(s.g.getPixel(0, 98).red, 240);
}

// A graphics object without a context must answer with fixed values instead of failing: line
// height 22, text width 0 and a black background.
TEST(GraphicText, WithoutDeviceContextNothingIsMeasuredOrDrawn) {
    qelGraphics g;
    EXPECT_EQ(g.getLineHeight(), 22);
    EXPECT_EQ(g.getTextWidth(qelString(u"Hello")), 0);
    EXPECT_FALSE(g.drawTextInRect(qelString(u"Hello"), qelRect(0, 0, 50, 20), 0, 1, 1));
    EXPECT_TRUE(g.getBackgroundColor().equals(qelColor(0, 0, 0)));
    std::vector<qelString> lines;
    // A rectangle of width 1 would force a wrap after each word if the words had any width.
    g.splitTextIntoLines(qelString(u"one two\nthree four"), lines, qelRect(0, 0, 1, 10));
    EXPECT_EQ(lines.size(), 2u);  // every width is 0: one line per paragraph
}

TEST(GraphicText, LineHeightIsTheSampleHeightPlusOne) {
    DrawSurface s;
    s.g.setFont(qelString(u"Arial"), 10, 0, 0, 0);
    Win32DeviceContext* dc = s.g.getPlatformGraphic().getDC();
    ASSERT_NE(dc, nullptr);
    // Size 10 is in points: at 96 dots per inch it is 10 * 96 / 72 = 13.3, so the engine is asked
    // for 13 pixels.
    int height = Win32TextEngine::get().font("Arial", 13, 0, 0, 0)->height();
    EXPECT_EQ(s.g.getLineHeight(), height + 1);
    // The range, rather than one value, keeps the check from depending on the exact metrics of the
    // installed font.
    EXPECT_GE(height, 14);
    EXPECT_LE(height, 17);
    EXPECT_EQ(s.g.getTextWidth(qelString()), 0);
    EXPECT_GT(s.g.getTextWidth(qelString(u"WW")), s.g.getTextWidth(qelString(u"ii")));
}

// The expected families have the same advance widths as the faces they stand for, so text laid out
// for Arial or Courier New keeps its line breaks.
TEST(GraphicText, NamedFacesResolveToMetricCompatibleFonts) {
    Win32TextEngine& engine = Win32TextEngine::get();
    EXPECT_EQ(engine.resolveFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(engine.resolveFamily("Courier New"), "Liberation Mono");
    // Courier New is fixed pitch.
    DrawSurface s;
    s.g.setFont(qelString(u"Courier New"), 10, 0, 0, 0);
    // The narrowest and the widest letters measure the same in a fixed pitch font alone, so a
    // proportional substitute fails here.
    EXPECT_EQ(s.g.getTextWidth(qelString(u"iiii")), s.g.getTextWidth(qelString(u"WWWW")));
}

// The ascent and descent read from the face's extents are those of the
// font's full metrics, for every face, size and style the screens use.
TEST(GraphicText, FontExtentsAreThoseOfTheFontMetrics) {
    Win32TextEngine& engine = Win32TextEngine::get();
    for (const char* face : {"Arial", "Courier New", "Tahoma", "Times New Roman", "Verdana"}) {
        for (int pixels : {8, 11, 12, 13, 15, 16, 19, 24, 32, 48}) {
            for (int style = 0; style < 4; ++style) {
                const std::string what = std::string(face) + " " + std::to_string(pixels) + " style " +
                                         std::to_string(style);
                // The two bits of style give the four combinations: bit 0 is bold, bit 1 italic,
                // so style 3 is both.
                const Win32Font* made = engine.font(face, pixels, style & 1, style >> 1, 0);
                ASSERT_NE(made, nullptr) << what;
                // The loaded font and the metrics read from it are references held by this loop,
                // and both are released at the end of each round.
                PangoFont* font = engine.loadFont(made);
                ASSERT_NE(font, nullptr) << what;
                PangoFontMetrics* metrics = pango_font_get_metrics(font, nullptr);
                // Pango counts in fractions of a pixel, and the macro rounds up, so 12.1 becomes
                // 13. An extent rounded to the nearest pixel would differ for some of these sizes.
                EXPECT_EQ(made->ascent, PANGO_PIXELS_CEIL(pango_font_metrics_get_ascent(metrics))) << what;
                EXPECT_EQ(made->descent, PANGO_PIXELS_CEIL(pango_font_metrics_get_descent(metrics))) << what;
                pango_font_metrics_unref(metrics);
                g_object_unref(font);
            }
        }
    }
}

TEST(GraphicText, SetFontRecordsOnlyAFontItCouldMake) {
    DrawSurface s;
    EXPECT_TRUE(s.g.setFont(qelString(u"Arial"), 14, 1, 0, 0));
    // The width stands in for the selected font: if a failed call below changed the selection
    // without changing the record, the measured text would show it.
    int wide = s.g.getTextWidth(qelString(u"Sample"));
    // An empty name and a size of 0 are both refused, and the name, size and weight recorded
    // before must survive each refusal.
    EXPECT_FALSE(s.g.setFont(qelString(), 30, 0, 0, 0));
    EXPECT_FALSE(s.g.setFont(qelString(u"Arial"), 0, 0, 0, 0));
    EXPECT_TRUE(s.g.getFont().name == u"Arial");
    EXPECT_EQ(s.g.getFont().size, 14);
    EXPECT_EQ(s.g.getFont().bold, 1);
    // The selected font is still the one recorded.
    EXPECT_EQ(s.g.getTextWidth(qelString(u"Sample")), wide);
    // A second font replaces the first.
    EXPECT_TRUE(s.g.setFont(qelString(u"Arial"), 8, 0, 0, 0));
    EXPECT_LT(s.g.getTextWidth(qelString(u"Sample")), wide);

    qelGraphics detached;
    // Without a context no font can be made, so even a valid request leaves the record empty.
    EXPECT_FALSE(detached.setFont(qelString(u"Arial"), 10, 0, 0, 0));
    EXPECT_TRUE(detached.getFont().name.isEmpty());
}

TEST(GraphicText, SplittingWrapsWordsAndDropsEmptyParagraphs) {
    DrawSurface s;
    int one = s.g.getTextWidth(qelString(u"alpha"));
    int both = s.g.getTextWidth(qelString(u"alpha beta"));
    std::vector<qelString> lines;
    // A width halfway between "alpha" and "alpha beta" holds the first word but not both, whatever
    // font is in use.
    s.g.splitTextIntoLines(qelString(u"alpha beta"), lines, qelRect(0, 0, (one + both) / 2, 20));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0] == u"alpha");
    EXPECT_TRUE(lines[1] == u"beta");

    // Two spaces come out as one, because lines are put together again from words. The vector is
    // reused from the call before, so a size of 1 also shows that old lines are dropped.
    s.g.splitTextIntoLines(qelString(u"alpha  beta"), lines, qelRect(0, 0, both + 1, 20));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0] == u"alpha beta");

    // A word wider than the rectangle is not cut; it takes a line of its own and sticks out, and
    // the next word goes below it.
    s.g.splitTextIntoLines(qelString(u"extraordinary b"), lines, qelRect(0, 0, 10, 20));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0] == u"extraordinary");

    // The blank paragraph gives no line, the carriage return is not part of "two", and the final
    // newline adds nothing after it.
    s.g.splitTextIntoLines(qelString(u"one\n\ntwo\r\n"), lines, qelRect(0, 0, 500, 20));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1] == u"two");
}

TEST(GraphicText, SingleLineBandsFollowTheAlignment) {
    DrawSurface s(120, 60);
    int h = s.g.getLineHeight() + 2;
    // Bottom alignment in a rectangle lower than the band: the band starts at the top.
    s.g.setTextColor(qelColor(0, 0, 0));
    // The height h - 6 is four pixels less than one line. Bottom alignment would push the text
    // above y 5 if the start of the band were not held at the top of the rectangle.
    s.g.drawTextInRect(qelString(u"Hg"), qelRect(10, 5, 100, h - 6), 3, 1, 1);
    qelRect ink = s.inked(qelRect(0, 0, 120, 60));
    ASSERT_GT(ink.width, 0);
    EXPECT_GE(ink.y, 5);
    EXPECT_LE(ink.getBottom(), 5 + h - 2);  // clipped to the band

    // The bounds are loose on purpose of font differences: the ink must lie in the right quarter
    // and around the middle row 30, but no glyph width is assumed.
    s.clear();
    s.g.drawTextInRect(qelString(u"Hg"), qelRect(0, 0, 120, 60), 2, 1, 1);  // right, centred vertically
    ink = s.inked(qelRect(0, 0, 120, 60));
    EXPECT_GT(ink.x, 90);
    EXPECT_LE(ink.getRight(), 118);
    EXPECT_GT(ink.y, 15);
    EXPECT_LT(ink.getBottom(), 45);
}

// Bottom alignment must move the block of lines as a whole. Stacking lines upwards from the edge
// in reading order would put the short last line on top.
TEST(GraphicText, BottomAlignedLinesReadDownwardsToTheBottomEdge) {
    DrawSurface s(200, 120);
    int h = s.g.getLineHeight();
    int wide = s.g.getTextWidth(qelString(u"WWWWWW"));
    qelString text(u"WWWWWW i");
    // Room for the two lines: the wide first line above the short last one.
    qelRect rect(0, 0, wide + 4, 3 * h + 2);
    s.g.drawTextAligned(text, rect, 3);
    qelRect firstBand = s.inked(qelRect(0, rect.getBottom() - 2 * h + 1, 200, h));
    qelRect lastBand = s.inked(qelRect(0, rect.getBottom() - h + 1, 200, h));
    // Comparing against half and a third of the wide word tells the two lines apart without
    // knowing exact ink widths.
    EXPECT_GT(firstBand.width, wide / 2);
    EXPECT_GT(lastBand.width, 0);
    EXPECT_LT(lastBand.width, wide / 3);
    EXPECT_EQ(s.inked(qelRect(0, 0, 200, rect.getBottom() - 2 * h + 1)).width, 0);

    // Room for one line only: the first one is shown.
    s.clear();
    // When not all lines fit, those at the end are given up, so the wide line must be the one that
    // appears.
    s.g.drawTextAligned(text, qelRect(0, 0, wide + 4, h + 1), 3);
    EXPECT_GT(s.inked(qelRect(0, 0, 200, 120)).width, wide / 2);
}

// A single '&' takes no room and underlines the next character, while a doubled one draws one '&'.
// Text that holds a real ampersand must double it before it is drawn.
TEST(GraphicText, AmpersandsArePrefixes) {
    DrawSurface a(120, 30), b(120, 30);
    a.g.drawTextInRect(qelString(u"Save&"), qelRect(0, 0, 120, 30), 0, 1, 1);
    b.g.drawTextInRect(qelString(u"Save"), qelRect(0, 0, 120, 30), 0, 1, 1);
    EXPECT_EQ(a.snapshot(), b.snapshot());  // a last '&' is dropped

    a.clear();
    b.clear();
    a.g.drawTextInRect(qelString(u"&Save"), qelRect(0, 0, 120, 30), 0, 1, 1);
    b.g.drawTextInRect(qelString(u"Save"), qelRect(0, 0, 120, 30), 0, 1, 1);
    qelRect plain = b.inked(qelRect(0, 0, 120, 30));
    qelRect marked = a.inked(qelRect(0, 0, 120, 30));
    // The same left edge shows that the prefix itself has no width.
    EXPECT_EQ(marked.x, plain.x);
    EXPECT_GE(marked.getBottom(), plain.getBottom());  // the underline of S
    // The bottom check above also passes when both are equal, so this comparison is what proves
    // that a mark was drawn.
    EXPECT_NE(a.snapshot(), b.snapshot());

    a.clear();
    b.clear();
    // The text with the doubled prefix must come out wider than "AB", as one '&' stands between
    // the letters.
    a.g.drawTextInRect(qelString(u"A&&B"), qelRect(0, 0, 120, 30), 0, 1, 1);
    b.g.drawTextInRect(qelString(u"AB"), qelRect(0, 0, 120, 30), 0, 1, 1);
    EXPECT_GT(a.inked(qelRect(0, 0, 120, 30)).width, b.inked(qelRect(0, 0, 120, 30)).width);
}

TEST(GraphicText, VerticalTextReadsUpwardsInsideItsBox) {
    DrawSurface s(40, 200);
    s.g.drawVerticalText(qelString(u"Vertical"), qelRect(5, 5, 30, 180), 0);
    qelRect ink = s.inked(qelRect(0, 0, 40, 200));
    ASSERT_GT(ink.width, 0);
    // Ink more than twice as high as wide shows that the line was turned, not drawn across the box
    // letter by letter.
    EXPECT_GT(ink.height, ink.width * 2);
    EXPECT_GE(ink.x, 5);
    EXPECT_LE(ink.getBottom(), 184);
    EXPECT_GT(ink.getBottom(), 150);  // starts at the bottom of the box
}

TEST(GraphicPicture, FitKeepsProportions) {
    struct Case {
        qelRect box;
        int w, h, scale, halign;
        qelRect expected;
    };
    // Each box loses one pixel per side length, so 101 x 51 offers 100 x 50. Scaled pictures may
    // grow and are centred even with halign 0: 10 x 20 in a 40 x 40 area becomes 20 x 40 at x 10 +
    // (40 - 20) / 2 = 20. Unscaled, halign 2 counts from the full width, 101 - 20 = 81, and a 300
    // pixel width is squeezed to 100 while the height stays 10.
    const Case cases[] = {
        {qelRect(0, 0, 101, 51), 200, 100, 1, 4, qelRect(0, 0, 100, 50)},
        {qelRect(0, 0, 51, 101), 100, 200, 1, 4, qelRect(0, 0, 50, 100)},
        {qelRect(0, 0, 101, 101), 200, 100, 1, 4, qelRect(0, 25, 100, 50)},
        {qelRect(10, 10, 41, 41), 10, 20, 1, 0, qelRect(20, 10, 20, 40)},
        // Unscaled: placed by halign, centred vertically, each side squeezed on its own.
        {qelRect(0, 0, 101, 51), 20, 10, 0, 4, qelRect(40, 20, 20, 10)},
        {qelRect(0, 0, 101, 51), 20, 10, 0, 0, qelRect(0, 20, 20, 10)},
        {qelRect(0, 0, 101, 51), 20, 10, 0, 2, qelRect(81, 20, 20, 10)},
        {qelRect(0, 0, 101, 51), 300, 10, 0, 4, qelRect(0, 20, 100, 10)},
    };
    for (const Case& c : cases) {
        qelRect r = Win32Graphic::fitImageRect(c.halign, c.box, c.w, c.h, c.scale);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height) << c.w << "x" << c.h;
    }
}

// Writes a picture of one colour as PNG.
void writePng(const std::string& path, int w, int h, double r, double g, double b) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    // The context is released before the file is written, and the surface last, as the writing
    // still needs it.
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

TEST(GraphicPicture, MissingOrBrokenFileIsNotDrawn) {
    ScratchFolder folder;
    DrawSurface s;
    // The start values differ from the rectangle, so the checks below prove that a failed call
    // still fills in the whole rectangle as the place of the picture.
    qelRect out(1, 2, 3, 4);
    qelRect rect(5, 5, 20, 20);
    EXPECT_FALSE(s.g.drawImage(folder.path("none.gif"), rect, 1, out, 4));
    EXPECT_EQ(out.x, 5);
    EXPECT_EQ(out.width, 20);
    // The stream is a temporary that closes at the end of this statement, so the content is on
    // disk before the next line reads it. It begins like a GIF but holds no picture data.
    std::ofstream(folder.native("broken.gif")) << "GIF89a but not really";
    EXPECT_FALSE(s.g.drawImage(folder.path("broken.gif"), rect, 1, out, 4));
    EXPECT_EQ(s.inked(qelRect(0, 0, 40, 40)).width, 0);
    qelGraphics detached;
    EXPECT_FALSE(detached.drawImage(folder.path("none.gif"), rect, 1, out, 4));
}

TEST(GraphicPicture, PictureIsDecodedOnceAndStretchedIntoItsPlace) {
    ScratchFolder folder;
    writePng(folder.native("red.png"), 4, 2, 1, 0, 0);
    DrawSurface s(60, 60);
    qelRect out;
    // The cache is shared by the whole process, so the test compares with the count at its start
    // instead of expecting 1.
    int before = Win32PictureCache::get().decodeCount();
    // A 4 x 2 picture in the 40 x 40 area grows tenfold to 40 x 20 and is centred at y (40 - 20) /
    // 2 = 10. It covers rows 10 to 29, and the pixels checked below lie just inside and just
    // outside.
    ASSERT_TRUE(s.g.drawImage(folder.path("red.png"), qelRect(0, 0, 41, 41), 1, out, 4));
    ASSERT_TRUE(s.g.drawImage(folder.path("red.png"), qelRect(0, 0, 41, 41), 1, out, 4));
    EXPECT_EQ(Win32PictureCache::get().decodeCount(), before + 1);
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 10);
    EXPECT_EQ(out.width, 40);
    EXPECT_EQ(out.height, 20);
    EXPECT_TRUE(s.is(0, 10, red));
    EXPECT_TRUE(s.is(39, 29, red));
    EXPECT_TRUE(s.is(20, 9, white));
    EXPECT_TRUE(s.is(20, 30, white));

    // A changed file is decoded again.
    writePng(folder.native("red.png"), 2, 2, 0, 0, 1);
    // Both writes can fall within one tick of the file clock, so the time is moved on by two
    // seconds to make the change visible.
    std::filesystem::last_write_time(folder.native("red.png"),
                                     std::filesystem::last_write_time(folder.native("red.png")) +
                                         std::chrono::seconds(2));
    ASSERT_TRUE(s.g.drawImage(folder.path("red.png"), qelRect(0, 0, 41, 41), 1, out, 4));
    EXPECT_TRUE(s.is(20, 20, blue));
}

TEST(GraphicCopy, BlitCopiesAndStretchBlitScales) {
    DrawSurface source(10, 10), target(30, 30);
    source.g.fillRectWithColor(qelRect(2, 2, 3, 3), red);  // pixels (2..3, 2..3)
    // The copy takes source pixels 1 to 4 to target pixels 10 to 13, so the red block at 2 to 3
    // lands on 11 to 12.
    target.g.blit(&source.g, 10, 10, 4, 4, 1, 1);
    EXPECT_TRUE(target.is(11, 11, red));
    EXPECT_TRUE(target.is(12, 12, red));
    EXPECT_TRUE(target.is(10, 10, white));
    EXPECT_TRUE(target.is(13, 13, white));

    target.clear();
    // Doubling the size takes the red block to pixels 4 to 7; the pixels checked lie inside it,
    // away from edges where scaling may blend colours.
    target.g.stretchBlit(&source.g, 0, 0, 20, 20, 0, 0, 10, 10);
    EXPECT_TRUE(target.is(5, 5, red));
    EXPECT_TRUE(target.is(6, 6, red));
    EXPECT_TRUE(target.is(1, 1, white));

    target.clear();
    // A null source is ignored by both copies and leaves the target untouched.
    target.g.blit(nullptr, 0, 0, 10, 10, 0, 0);
    target.g.stretchBlit(nullptr, 0, 0, 10, 10, 0, 0, 5, 5);
    EXPECT_EQ(target.inked(qelRect(0, 0, 30, 30)).width, 0);
}

TEST(GraphicCopy, CreateCompatibleNeedsAnOtherDrawableWithAContext) {
    DrawSurface s(10, 10);
    s.g.setPixel(3, 3, red);
    // The refusal has to come before the old buffer is given up, which the pixel set above makes
    // visible.
    EXPECT_FALSE(s.g.createCompatible(nullptr, 20, 20));
    EXPECT_TRUE(s.is(3, 3, red));  // left as it was
    qelGraphics empty, other;
    // An object without a context has nothing to be compatible with, so it is refused like a null
    // one.
    EXPECT_FALSE(other.createCompatible(&empty, 20, 20));
    EXPECT_TRUE(other.createCompatible(&s.g, 20, 20));
    EXPECT_EQ(other.getPlatformGraphic().getBufferWidth(), 20);
    other.releaseBuffer();
    EXPECT_EQ(other.getPlatformGraphic().getDC(), nullptr);
}

TEST(GraphicGlyphs, CheckAndRadioGlyphsShowTheirState) {
    DrawSurface on(20, 20), off(20, 20);
    on.g.drawCheckGlyph(qelRect(2, 2, 14, 14), 1, 1);
    off.g.drawCheckGlyph(qelRect(2, 2, 14, 14), 0, 1);
    EXPECT_NE(on.snapshot(), off.snapshot());
    qelRect ink = off.inked(qelRect(0, 0, 20, 20));
    EXPECT_GE(ink.x, 2);
    EXPECT_LE(ink.getRight(), 14);
    on.clear();
    off.clear();
    on.g.drawRadioGlyph(qelRect(2, 2, 14, 14), 1, 0);
    off.g.drawRadioGlyph(qelRect(2, 2, 14, 14), 0, 0);
    EXPECT_NE(on.snapshot(), off.snapshot());
    off.clear();
    // A height of 0 leaves no room for the circle, and even the marked state must draw nothing.
    off.g.drawRadioGlyph(qelRect(2, 2, 14, 0), 1, 1);
    EXPECT_EQ(off.inked(qelRect(0, 0, 20, 20)).width, 0);
}

}  // namespace

namespace {

// Lines in each of the common fonts, as the Login card shows them.
std::vector<std::uint32_t> commonFontLines() {
    // The height holds four lines of 20 pixels; a line for a fifth font would fall below the
    // surface and go uncompared.
    DrawSurface s(320, 80);
    int top = 0;
    for (const qelFont& font : commonFonts()) {
        s.g.setFont(font.name, font.size, font.bold, font.italic, font.underline);
        s.g.drawTextInRect(qelString(u"ADMIN Login Exit 0123 &Rebuild Database"), qelRect(2, top, 316, 20), 0, 1, 1);
        top += 20;
    }
    return s.snapshot();
}

// The fonts loaded ahead on a thread of their own draw every pixel as the
// fonts loaded on first use do; the first use waits for the warm-up. The
// lines without a warm-up are drawn by a child process, before this one
// starts any thread (run on its own, as the test run does, the engine is
// still unused here).
TEST(GraphicText, FontsWarmedUpAheadDrawAsFontsLoadedOnFirstUse) {
    ScratchFolder folder;
    const std::string reference = folder.native("lines.bin");
    // The scratch folder is made before the child starts, so both processes use the same path.
    // Leaving through std::exit skips the destructors of local objects, so the child leaves the
    // folder to its parent.
    EXPECT_EXIT(
        {
            const std::vector<std::uint32_t> lines = commonFontLines();
            std::ofstream(reference, std::ios::binary)
                .write(reinterpret_cast<const char*>(lines.data()),
                       static_cast<std::streamsize>(lines.size() * sizeof(std::uint32_t)));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // This must stay after the child has ended: fonts prepared earlier would be inherited by it,
    // and both sheets would then come from warmed-up fonts.
    prepareCommonFonts();
    const std::vector<std::uint32_t> lines = commonFontLines();
    // A reference file that is missing or short leaves zeros at the end of the buffer, so the
    // comparison fails instead of passing on less data.
    std::vector<std::uint32_t> expected(lines.size());
    std::ifstream(reference, std::ios::binary)
        .read(reinterpret_cast<char*>(expected.data()),
              static_cast<std::streamsize>(expected.size() * sizeof(std::uint32_t)));
    EXPECT_EQ(lines, expected);
    // Two blank sheets would also be equal, so at least one pixel has to differ from the first.
    EXPECT_NE(std::count(lines.begin(), lines.end(), lines.front()), static_cast<long>(lines.size()));
}

// Text layouts to look at: build/test-output/text.png.
TEST(GraphicText, TextSheetIsSaved) {
    DrawSurface s(420, 160);
    const qelString words(u"The quick brown fox jumps over the lazy dog near the river bank");
    const int aligns[] = {0, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        qelRect box(10 + i * 75, 10, 70, 100);
        // The frame lies one pixel outside the text box on each side, so glyphs that touch the box
        // edge stay readable. Boxes of 70 pixels start every 75, the last at 310, which leaves the
        // place from 390 for the vertical text.
        s.g.drawRectWithColor(qelRect(box.x - 1, box.y - 1, box.width + 2, box.height + 2), qelColor(200, 200, 200));
        s.g.drawTextAligned(words, box, aligns[i]);
    }
    s.g.drawVerticalText(qelString(u"Vertical"), qelRect(390, 10, 24, 100), 4);
    s.g.setFont(qelString(u"Courier New"), 10, 0, 0, 0);
    s.g.drawTextInRect(qelString(u"Courier New 10: 0123456789"), qelRect(10, 115, 300, 20), 0, 1, 1);
    s.g.setFont(qelString(u"Arial"), 12, 1, 1, 0);
    s.g.drawTextInRect(qelString(u"Arial 12 bold italic, &Underlined U"), qelRect(10, 135, 400, 20), 0, 1, 1);
    // Only the saving is checked here; the layouts are judged by eye.
    EXPECT_TRUE(s.g.savePng(qelString::fromUtf8(drawTests::outputPath("text.png"))));
}

}  // namespace


namespace {

TEST(GraphicPrinter, PageSurfaceCountsInPrinterDots) {
    ScratchFolder folder;
    std::string pdf = folder.native("page.pdf");
    cairo_surface_t* page = cairo_pdf_surface_create(pdf.c_str(), 595, 842);
    // The context is made for 300 dots per inch on a page whose own size is given in points, 595 x
    // 842 being A4.
    Win32DeviceContext* dc = Win32Graphic::createSurfaceDC(page, 300);
    ASSERT_NE(dc, nullptr);
    qelGraphics printer;
    printer.getPlatformGraphic().attachDC(dc);
    // Ten points are 10 * 300 / 72 = 41.7 dots here, against 13.3 on the screen.
    ASSERT_TRUE(printer.setFont(qelString(u"Arial"), 10, 0, 0, 0));
    DrawSurface screen;
    int screenWidth = screen.g.getTextWidth(qelString(u"Receipt total"));
    int printerWidth = printer.getTextWidth(qelString(u"Receipt total"));
    // A text of 80 pixels on the screen should take about 80 * 300 / 96 = 250 dots, give or take
    // 20. The screen surface keeps the font it starts with, so that font has to match Arial 10
    // closely.
    EXPECT_NEAR(printerWidth, screenWidth * 300 / 96, screenWidth / 4);
    EXPECT_TRUE(printer.drawTextInRect(qelString(u"Receipt total"), qelRect(100, 100, 1000, 60), 0, 1, 1));
    printer.drawRectWithColor(qelRect(50, 50, 2000, 300), qelColor(0, 0, 0));
    int stride = 0, w = 0, h = 0;
    EXPECT_EQ(printer.getPixelData(stride, w, h), nullptr);  // no pixels of its own
    printer.releaseBuffer();  // a borrowed context is only forgotten
    // The order matters: the graphics object lets go of the context, the context is released, and
    // then the surface is finished, which completes the file. Its status is read before the last
    // reference is dropped.
    Win32Graphic::releaseDC(dc);
    cairo_surface_finish(page);
    EXPECT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(page);
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
}

}  // namespace
