// The barcode drawer: every symbology drawn onto a surface and read back by
// an independent decoder; placement, borders and refused texts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "print/BarString.h"
#include "print/BarcodeDrawer.h"
#include "print/Code39Encoder.h"
#include "tests/print/BarcodeTestSupport.h"

namespace {

using barcodeTests::screenshotPath;
using barcodeTests::zbarDecode;
using drawTests::DrawSurface;
using drawTests::black;
using drawTests::white;

// One round trip: text goes to the drawer and decoded is what zbarimg must hand back. The two
// differ where an encoder adds check characters, pads, or changes case. Each entry of settings is
// passed to zbarimg after its own --set; an empty list leaves its defaults alone.
struct DecodeCase {
    const char* name;
    int type;
    std::string text;
    std::string decoded;
    std::vector<std::string> settings;
};

// Draws the symbol with a white quiet zone around it and saves the picture.
std::string drawToPng(const std::string& name, int type, const std::string& text, int width, int height,
                      int& result) {
    // The 80 extra pixels leave 40 on each side of the target, so a 600 by 200 symbol sits at (40,
    // 40) on a 680 by 280 surface. The decoder needs that white margin to find the first and last
    // bar.
    DrawSurface s(width + 80, height + 80);
    s.clear();
    BarcodeDrawer drawer;
    result = drawer.draw(&s.g, qelString::fromUtf8(text), type, qelRect(40, 40, width, height));
    std::string path = screenshotPath("barcode-" + name + ".png");
    // The picture is saved whatever draw returned, so a failing case still leaves an image to look
    // at.
    s.g.savePng(qelString::fromUtf8(path));
    return path;
}

TEST(BarcodeDecode, EveryLinearSymbologyReadsBackAsItsText) {
    // Interleaved 2 of 5 shows why decoded is spelled out: 123456 gets check digit 5, which makes
    // seven digits, and since digits are drawn in pairs a zero goes in front, giving 01234565. For
    // Code 39 the values 10 + 11 + 12 + 36 + 1 + 2 + 3 add up to 75, and 75 modulo 43 is 32, the
    // letter W.
    const DecodeCase cases[] = {
        {"code128", BarcodeDrawer::code128, "AB12345cd\x01", "AB12345cd\x01", {}},
        {"code128b", BarcodeDrawer::code128B, "Hello 128B", "Hello 128B", {}},
        {"code128c", BarcodeDrawer::code128C, "12345678", "12345678", {}},
        {"code39", BarcodeDrawer::code39, "abc-123", "ABC-123W", {}},  // check character W
        {"code93", BarcodeDrawer::code93, "Code 93 test", "Code 93 test", {}},
        {"ean8", BarcodeDrawer::ean8, "5512345", "55123457", {}},
        {"ean13", BarcodeDrawer::ean13, "400638133393", "4006381333931", {}},
        {"upca", BarcodeDrawer::upcA, "03600029145", "036000291452", {"upca.enable=1"}},
        {"upce", BarcodeDrawer::upcE, "123405", "01234543", {"upce.enable=1"}},
        {"codabar", BarcodeDrawer::codabar, "123", "A1236A", {}},
        {"i25", BarcodeDrawer::interleaved2of5, "123456", "01234565", {}},
    };
    for (const DecodeCase& c : cases) {
        int result = 0;
        std::string png = drawToPng(c.name, c.type, c.text, 600, 200, result);
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(zbarDecode(png, c.settings), c.decoded) << c.name;
    }
}

TEST(BarcodeDecode, MatrixSymbolsReadBack) {
    int result = 0;
    std::string qr = drawToPng("qrcode", BarcodeDrawer::qrCode, "Order 4711: caf\xc3\xa9 & tea", 300, 300, result);
    EXPECT_EQ(result, 1);
    // Binary mode returns the stored bytes without a character set conversion, so the two UTF-8
    // bytes of the accented letter can be compared directly.
    EXPECT_EQ(zbarDecode(qr, {"qrcode.binary=1"}), "Order 4711: caf\xc3\xa9 & tea");
    std::string dm = drawToPng("datamatrix", BarcodeDrawer::dataMatrix, "SKU-000123 Data Matrix", 300, 300, result);
    EXPECT_EQ(result, 1);
    // zbarimg does not read Data Matrix, so this symbol goes through dmtxread instead.
    EXPECT_EQ(barcodeTests::dmtxDecode(dm), "SKU-000123 Data Matrix");
}

TEST(BarcodeDecode, TheLargestQrCodeFitsItsBuffer) {
    // 2,900 bytes need version 40: 177 modules, 179 with the border.
    std::string text;
    // The loop overshoots by part of an item and the resize trims it, so the text is exactly 2,900
    // bytes.
    for (int i = 0; text.size() < 2900; ++i) text += "item " + std::to_string(i) + "; ";
    text.resize(2900);
    int result = 0;
    // 895 is 179 times 5, which gives every module a whole five pixels.
    std::string png = drawToPng("qrcode-version40", BarcodeDrawer::qrCode, text, 895, 895, result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(zbarDecode(png), text);
}

TEST(BarcodeDecode, LongSymbolsAreNeverCut) {
    // Far wider than 600 modules with its check character.
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-. $/+%ABCDEFGHIJ";
    qelString bars;
    ASSERT_EQ(encodeCode39(text.c_str(), bars, 1), 1);
    // Guards the premise of the test. The start takes 15 modules, and the 53 characters, the check
    // character and the stop take 16 each, 895 in all. If the text were shortened, the decode
    // below could pass without exercising a long symbol.
    ASSERT_GT(barString::moduleCount(bars.view()), 800);
    int result = 0;
    std::string png = drawToPng("code39-long", BarcodeDrawer::code39, text, 1900, 120, result);
    EXPECT_EQ(result, 1);
    std::string decoded = zbarDecode(png);
    EXPECT_EQ(decoded.substr(0, text.size()), text);
    EXPECT_EQ(decoded.size(), text.size() + 1);  // and the check character
    const std::string digits(120, '7');
    // The digits are packed two to a symbol character: start, x, the switch to set C, 60 pairs and
    // the check character at 11 modules each, plus a stop of 13, make 717 modules.
    png = drawToPng("code128-long", BarcodeDrawer::code128, "x" + digits, 1900, 120, result);
    EXPECT_EQ(zbarDecode(png), "x" + digits);
}

// Fills the surface with a colour, draws, and tells whether anything changed.
struct Attempt {
    int result;
    bool touched;
};
Attempt drawOnGreen(int type, const std::string& text) {
    DrawSurface s(300, 200);
    // Green is neither the bar colour nor the background, so a stray white fill shows up as a
    // change just as a black bar does.
    const qelColor green(0, 160, 0);
    s.g.fillRectWithColor(qelRect(0, 0, 300, 200), green);
    std::vector<std::uint32_t> before = s.snapshot();
    BarcodeDrawer drawer;
    int result = drawer.draw(&s.g, qelString::fromUtf8(text), type, qelRect(10, 10, 280, 180));
    return {result, s.snapshot() != before};
}

// Each text breaks a rule of its own symbology: 128C needs an even number of digits, EAN-8 seven
// or eight, the EAN-13 text ends in 2 where the check digit is 1, and a UPC-E add-on may not have
// three digits. A refusal must come before the first pixel is painted, background included.
TEST(BarcodeDrawer, RefusedTextsDrawNothingAndReturn0) {
    const struct {
        int type;
        std::string text;
    } cases[] = {
        {BarcodeDrawer::code128, "caf\xc3\xa9"}, {BarcodeDrawer::code128B, "\x01"},
        {BarcodeDrawer::code128C, "123"},          {BarcodeDrawer::code39, "a_b"},
        {BarcodeDrawer::code93, "\xc3\xa9"},     {BarcodeDrawer::ean8, "1234"},
        {BarcodeDrawer::ean13, "4006381333932"},   {BarcodeDrawer::upcA, "03600029145x"},
        {BarcodeDrawer::upcA, ""},                 {BarcodeDrawer::upcE, "123456 123"},
        {BarcodeDrawer::codabar, "12x"},           {BarcodeDrawer::interleaved2of5, "12a"},
        {BarcodeDrawer::msi, "12a"},               {BarcodeDrawer::plessey, "G"},
        {BarcodeDrawer::qrCode, ""},               {BarcodeDrawer::dataMatrix, std::string(1600, 'a')},
        {BarcodeDrawer::dataMatrix, std::string(1100, 'a')},  // fits 104 x 104, not 96 x 96
    };
    for (const auto& c : cases) {
        Attempt a = drawOnGreen(c.type, c.text);
        EXPECT_EQ(a.result, 0) << c.type << " " << c.text.substr(0, 20);
        EXPECT_FALSE(a.touched) << c.type;
    }
    // The counter-check: a valid text must change the surface, otherwise the untouched results
    // above would prove nothing.
    Attempt drawn = drawOnGreen(BarcodeDrawer::code39, "ABC");
    EXPECT_EQ(drawn.result, 1);
    EXPECT_TRUE(drawn.touched);
}

TEST(BarcodeDrawer, MatrixSymbolsFillTheCentredSquare) {
    // Type 2 and every number outside 1 to 15 draw the same QR Code.
    DrawSurface reference(300, 100);
    reference.clear();
    BarcodeDrawer drawer;
    ASSERT_EQ(drawer.draw(&reference.g, u"label 42", 2, qelRect(0, 0, 300, 100)), 1);
    // In a 300 by 100 target the centred square spans x 100 to 200. The height bound makes sure it
    // is filled: a 21-module symbol with its border, for example, inks about 91 of the 100 rows.
    qelRect inked = reference.inked(qelRect(0, 0, 300, 100));
    EXPECT_GE(inked.x, 100);
    EXPECT_LE(inked.x + inked.width, 200);
    EXPECT_GT(inked.height, 80);
    // The values just outside the range on both sides, and a negative one, must match type 2 pixel
    // for pixel.
    for (int type : {0, 16, -1}) {
        DrawSurface s(300, 100);
        s.clear();
        EXPECT_EQ(drawer.draw(&s.g, u"label 42", type, qelRect(0, 0, 300, 100)), 1);
        EXPECT_EQ(s.snapshot(), reference.snapshot()) << type;
    }
    DrawSurface dm(300, 100);
    dm.clear();
    ASSERT_EQ(drawer.draw(&dm.g, u"label 42", 1, qelRect(0, 0, 300, 100)), 1);
    inked = dm.inked(qelRect(0, 0, 300, 100));
    EXPECT_GE(inked.x, 100);
    EXPECT_LE(inked.x + inked.width, 200);
}

TEST(BarcodeDrawer, MatrixSymbolsHaveOneModuleOfWhiteBorder) {
    BarcodeDrawer drawer;
    // "A" is a 21-module QR Code: 23 modules with the border, 10 pixels each.
    DrawSurface qr(230, 230);
    qr.clear();
    ASSERT_EQ(drawer.drawQrCode(&qr.g, "A", qelRect(0, 0, 230, 230)), 1);
    EXPECT_EQ(qr.inked(qelRect(0, 0, 230, 230)).x, 10);
    EXPECT_EQ(qr.inked(qelRect(0, 0, 230, 230)).width, 210);
    EXPECT_TRUE(qr.is(10, 10, black));   // the finder pattern's corner
    // The ink covers x 10 to 219, 21 modules of 10 pixels, so 219 is its last column.
    EXPECT_TRUE(qr.is(219, 10, black));  // and the top right one
    // An 18-module Data Matrix: 20 with the border; its left and bottom edges are solid.
    DrawSurface dm(200, 200);
    dm.clear();
    ASSERT_EQ(drawer.drawDataMatrix(&dm.g, "12345", qelRect(0, 0, 200, 200)), 1);
    EXPECT_EQ(dm.inked(qelRect(0, 0, 200, 200)).x, 10);
    EXPECT_EQ(dm.inked(qelRect(0, 0, 200, 200)).height, 180);
    // One probe per module, 18 along each edge: x 12 lies inside the left column (10 to 19) and y
    // 185 inside the bottom row (180 to 189).
    for (int i = 10; i < 190; i += 10) {
        EXPECT_TRUE(dm.is(12, i, black)) << i;
        EXPECT_TRUE(dm.is(i, 185, black)) << i;
    }
}

TEST(BarcodeDrawer, LinearSymbolsStretchOverTheWholeTarget) {
    DrawSurface s(300, 100);
    s.clear();
    BarcodeDrawer drawer;
    ASSERT_EQ(drawer.draw(&s.g, u"12", BarcodeDrawer::code128, qelRect(0, 0, 300, 100)), 1);
    qelRect inked = s.inked(qelRect(0, 0, 300, 100));
    EXPECT_EQ(inked.x, 0);
    EXPECT_EQ(inked.y, 0);
    // The symbol has 46 modules, 48 with the white columns, so a module is 6.25 pixels wide and
    // the ink ends near x 287.
    EXPECT_GT(inked.width, 280);  // the copy ends in two white columns
    EXPECT_GT(inked.height, 95);
}

// The same seven digits must give two symbols. EAN-8 appends check digit 0, while EAN-13 first
// pads with zeros on the right to 123456700000 and then appends 8.
TEST(BarcodeDrawer, Ean8AndEan13AreDifferentSymbols) {
    int result = 0;
    std::string eight = drawToPng("ean8-vs-13", BarcodeDrawer::ean8, "1234567", 400, 150, result);
    EXPECT_EQ(zbarDecode(eight), "12345670");
    std::string thirteen = drawToPng("ean13-of-8", BarcodeDrawer::ean13, "1234567", 400, 150, result);
    EXPECT_EQ(zbarDecode(thirteen), "1234567000008");
}

TEST(BarcodeDrawer, DataMatrixSizesLeaveStandardErrorQuiet) {
    // The library writes a line for every size it is asked for and cannot use.
    drawTests::ScratchFolder scratch;
    const std::string errPath = scratch.native("stderr.txt");
    std::fflush(stderr);
    // Keeps a second descriptor for the real standard error, so that it can be put back after the
    // capture. The redirection works on descriptor 2 itself and therefore also catches what a C
    // library writes.
    int saved = ::dup(2);
    std::FILE* capture = std::fopen(errPath.c_str(), "w");
    ASSERT_NE(capture, nullptr);
    ::dup2(::fileno(capture), 2);
    BarcodeDrawer drawer;
    int drawn = 0;
    for (const char* text : {"1", "SKU-000123 Data Matrix", "0123456789012345678901234567890123456789",
                             "https://shop.example/products?id=1234567&ref=label", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
        DrawSurface s(120, 120);
        drawn += drawer.drawDataMatrix(&s.g, text, qelRect(0, 0, 120, 120));
    }
    // Flushed while descriptor 2 still points at the file; after the switch back, buffered text
    // would escape the capture.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(capture);
    EXPECT_EQ(drawn, 5);
    EXPECT_EQ(barcodeTests::outputOf({"cat", errPath}), "");
}

// The numbers are written out instead of using the drawer's constants, so a changed number fails
// here. An empty or unknown name falls back to 3, the same as 128A.
TEST(BarcodeDrawer, SkuTypesNameTheirSymbology) {
    const struct {
        const char16_t* sku;
        int type;
    } cases[] = {{u"DATAMATRIX", 1}, {u"QRCODE", 2}, {u"128B", 4}, {u"128C", 5}, {u"CODE39", 6},
                 {u"CODE93", 7},     {u"EAN8", 8},   {u"EAN13", 9}, {u"UPCA", 10}, {u"UPCE", 11},
                 {u"CODABAR", 12},   {u"I25", 13},   {u"MSI", 14},  {u"PLESSEY_UK", 15}, {u"128A", 3},
                 {u"", 3},           {u"SOMETHING", 3}};
    for (const auto& c : cases) EXPECT_EQ(BarcodeDrawer::typeForSkuType(c.sku), c.type) << qelString(c.sku).toUtf8();
}

// The element widths read back from one row of a drawn symbol, `scale`
// pixels per module, starting at the first bar.
std::string widthsInRow(DrawSurface& s, int y, int from, int to, int scale) {
    std::string widths;
    int x = from;
    while (x < to && s.is(x, y, white)) ++x;
    while (x < to) {
        const bool bar = s.is(x, y, black);
        int run = 0;
        while (x < to && s.is(x, y, black) == bar) ++x, ++run;
        // Only a white run that reaches the end is dropped; a bar touching the end is still
        // recorded.
        if (x >= to && !bar) break;  // the quiet zone after the last bar
        widths += static_cast<char>('0' + run / scale);
    }
    return widths;
}

TEST(BarcodeDrawer, MsiAndPlesseyDrawTheirBarPatterns) {
    const struct {
        const char* name;
        int type;
        const char* text;
        std::string pattern;  // the bar string without its leading space
    } cases[] = {
        {"msi", BarcodeDrawer::msi, "5", "31" "13311331" "31131331" "131"},
        {"plessey", BarcodeDrawer::plessey, "1", "31311331" "31131313" "3131311331311313" "331311313"},
    };
    for (const auto& c : cases) {
        int modules = 0;
        for (char w : c.pattern) modules += w - '0';
        // Four pixels per module: the buffer copy is modules + 2 wide.
        const int width = (modules + 2) * 4;
        DrawSurface s(width + 80, 180);
        s.clear();
        BarcodeDrawer drawer;
        ASSERT_EQ(drawer.draw(&s.g, qelString::fromUtf8(c.text), c.type, qelRect(40, 40, width, 100)), 1);
        s.g.savePng(qelString::fromUtf8(screenshotPath(std::string("barcode-") + c.name + ".png")));
        EXPECT_EQ(widthsInRow(s, 90, 40, 40 + width, 4), c.pattern) << c.name;
    }
}

TEST(BarcodeDrawer, TallShortDrawerShortensTheDigitBars) {
    DrawSurface s(80, 200);
    s.clear();
    qelRect used;
    // The bottom coordinate 159 is inclusive, hence the height of 160. The 51 modules are 3 for
    // the start guard, 7 for each of six digits and 6 for the end guard; the leading 9 is not
    // counted.
    ASSERT_EQ(drawTallShortBarString(&s.g, 0, 0, 159, "123405", used), 1);
    EXPECT_EQ(used.width, 52);  // 51 modules and one
    EXPECT_EQ(used.height, 160);
    // "9a1a" then the digit 1 reversed, "1222": its first bar at x 4 and 5.
    EXPECT_TRUE(s.is(0, 150, black));  // a guard bar reaches the bottom
    EXPECT_TRUE(s.is(4, 100, black));
    EXPECT_TRUE(s.is(4, 125, white));  // a digit bar stops at three quarters (119)
    // Five digits are refused, and used must then report no width rather than keep the 52 from the
    // call before.
    EXPECT_EQ(drawTallShortBarString(&s.g, 0, 0, 159, "12345", used), 0);
    EXPECT_EQ(used.width, 0);
    // When the encoder refuses the text the width is 0, but the height is still filled in from the
    // coordinates: 0 to 99 inclusive is 100.
    EXPECT_EQ(drawBarString(&s.g, 0, 0, 99, "a_b", encodeCode39, 1, used), 0);
    EXPECT_EQ(used.width, 0);
    EXPECT_EQ(used.height, 100);
}

}  // namespace
