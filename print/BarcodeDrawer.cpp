/*
 * Renders a text as a barcode by drawing it at one pixel per module into an off-screen buffer and
 * stretching the used part of that buffer onto the target rectangle. Linear symbols pass through
 * an encoder and become a bar string before they are painted, while QR and Data Matrix grids are
 * copied module by module. EAN symbols and UPC-A paint themselves into the buffer instead. A
 * refused text or a buffer that cannot be made gives 0 before anything reaches the target, and 1
 * means the copy was issued.
 */
#include "print/BarcodeDrawer.h"

extern "C" {
#include <iec16022/iec16022ecc200.h>
}
#include <qrencode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "print/BarcodeEan13.h"
#include "print/Code128Encoder.h"
#include "print/Code39Encoder.h"
#include "print/Code93Encoder.h"
#include "print/CodabarEncoder.h"
#include "print/Interleaved2of5Encoder.h"
#include "print/MsiEncoder.h"
#include "print/PlesseyEncoder.h"
#include "print/UpcEncoder.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelGraphics.h"
#include "ui/core/qelMemoryGraphics.h"

namespace {

const qelColor black(0, 0, 0);
const qelColor white(255, 255, 255);

// Buffer sizes of the linear symbols; wider symbols get a wider buffer.
constexpr int linearWidth = 600;
// The bottoms are row numbers counted from 0, the heights are row counts. Buffers are made one row
// higher than these heights, because the copy takes used.height + 1 rows: 100 + 1 for a plain
// symbol.
constexpr int plainHeight = 100, plainBottom = 99;
constexpr int retailHeight = 160, retailBarBottom = 120, retailGuardBottom = 160, upcBottom = 159;
// Must hold the largest grid plus its margin: 96 + 2 for Data Matrix, and 177 + 2 = 179 for the
// largest QR code.
constexpr int matrixBuffer = 200;

// The square sizes of Data Matrix ECC 200 from 18 x 18 to 96 x 96 and the data
// codewords each holds.
struct MatrixSize {
    int size;
    int capacity;
};
// Keep the entries in ascending order, since drawDataMatrix takes the first one that works and
// would otherwise draw a larger symbol than needed.
constexpr MatrixSize matrixSizes[] = {{18, 18},  {20, 22},  {22, 30},  {24, 36},  {26, 44},  {32, 62},
                                      {36, 86},  {40, 114}, {44, 144}, {48, 174}, {52, 204}, {64, 280},
                                      {72, 368}, {80, 456}, {88, 576}, {96, 696}};
// No text longer than this fits 96 x 96 (two digits per codeword at best).
constexpr int matrixMaxBytes = 2 * 696;

// These adapters give encoders that have no check digit choice the BarStringEncoder signature; the
// last argument is ignored.
int noCheck128(const char* text, qelString& bars, int) { return encodeCode128(text, bars); }
int noCheck128B(const char* text, qelString& bars, int) { return encodeCode128B(text, bars); }
int noCheck128C(const char* text, qelString& bars, int) { return encodeCode128C(text, bars); }
int noCheckPlessey(const char* text, qelString& bars, int) { return encodePlessey(text, bars); }

// What the library picks for the text when it chooses the size itself: the
// codewords it needs and the side of the square it chose (0 for another
// shape); both stay 0 when it finds no size at all.
struct MatrixProbe {
    int codewords = 0;
    int square = 0;
};

// Width and height go both ways: zeros let the library choose the size, other values ask for that
// size, and on success they hold the size made. The caller must release the returned grid with
// std::free; null means the text did not fit. The encoding string is allocated by the library too
// and is not needed here, so it is freed at once.
unsigned char* encodeMatrix(unsigned char* data, int length, int& width, int& height, int* used) {
    char* encoding = nullptr;
    unsigned char* grid = iec16022ecc200(&width, &height, &encoding, length, data, used, nullptr, nullptr);
    std::free(encoding);
    return grid;
}

// Only the measurements are kept and the grid is thrown away. If the library finds no size, the
// probe stays at zero and drawDataMatrix skips no entry of its table.
void probeMatrix(unsigned char* data, int length, MatrixProbe& probe) {
    int width = 0, height = 0, codewords = 0;
    unsigned char* grid = encodeMatrix(data, length, width, height, &codewords);
    if (!grid) return;
    std::free(grid);
    probe.codewords = codewords;
    probe.square = width == height ? width : 0;
}

// The largest font of the default face whose digits fit seven modules each.
void fitDigitFont(qelDrawable& buffer) {
    // Six digits are measured together and sizes are tried downwards, so the first fit is the
    // largest. If no size fits, the loop just ends and no failure is reported.
    for (int size = defaultFontSize(); size >= 1; --size) {
        if (buffer.setFont(defaultFontName(), size, 0, 0, 0) && buffer.getTextWidth(u"000000") <= 40) return;
    }
}

// Fills a fresh buffer white; false when none could be made.
bool makeBuffer(qelGraphics& buffer, qelDrawable* target, int width, int height) {
    // The target only serves as the model for the buffer and is not drawn on. The white fill
    // matters because copyMatrix sets dark modules alone and leaves the light ones and the margin
    // as they are.
    if (!target || !buffer.createCompatible(target, width, height)) return false;
    buffer.fillRectWithColor(qelRect(0, 0, width, height), white);
    return true;
}

}  // namespace

// The linear types must stay contiguous from code128 to plessey, because this range test separates
// them from the matrix types. A value outside the range that is not dataMatrix is drawn as a QR
// code. Matrix symbols get a centred square so that their modules are not distorted, while linear
// ones fill the whole target. The pointer t refers to bytes, which therefore has to live until the
// drawing is done.
int BarcodeDrawer::draw(qelDrawable* drawable, const qelString& text, int type, const qelRect& target) {
    std::string bytes = text.toUtf8();
    const char* t = bytes.c_str();
    if (type < code128 || type > plessey) {
        qelRect square(target);
        square.makeSquare();
        square.centerIn(target);
        return type == dataMatrix ? drawDataMatrix(drawable, t, square) : drawQrCode(drawable, t, square);
    }
    switch (type) {
    case code128: return drawCode128(drawable, t, target);
    case code128B: return drawCode128B(drawable, t, target);
    case code128C: return drawCode128C(drawable, t, target);
    case code39: return drawCode39(drawable, t, target, 1);
    case code93: return drawCode93(drawable, t, target, 1);
    case ean8: return drawEan8(drawable, t, target);
    case ean13: return drawEan13(drawable, t, target);
    case upcA: return drawUpcA(drawable, t, target);
    case upcE: return drawUpcE(drawable, t, target);
    case codabar: return drawCodabar(drawable, t, target, 1);
    case interleaved2of5: return drawInterleaved2of5(drawable, t, target, 1);
    case msi: return drawMsi(drawable, t, target, 1);
    default: return drawPlessey(drawable, t, target);
    }
}

// Each module is shifted by one pixel, which leaves a white margin one module wide on all four
// sides. A 21 x 21 grid is thus copied as 23 x 23 pixels. The callback takes the column first,
// then the row.
template <typename IsDark>
int BarcodeDrawer::copyMatrix(qelDrawable* drawable, int size, IsDark isDark, const qelRect& target) {
    qelGraphics buffer;
    if (!makeBuffer(buffer, drawable, matrixBuffer, matrixBuffer)) return 0;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            if (isDark(c, r)) buffer.setPixel(c + 1, r + 1, black);
    drawable->stretchBlit(&buffer, target.x, target.y, target.width, target.height, 0, 0, size + 2, size + 2);
    return 1;
}

int BarcodeDrawer::drawQrCode(qelDrawable* drawable, const char* text, const qelRect& target) {
    if (!drawable || !text) return 0;
    // Version 0 lets the library choose the smallest version that holds the text, here at the
    // lowest error correction level. The final 1 keeps upper and lower case distinct.
    QRcode* code = QRcode_encodeString(text, 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code) return 0;
    const int size = code->width;
    const unsigned char* data = code->data;
    // Only the lowest bit of a data byte tells dark from light; the other bits carry the library's
    // own marks and must be masked off.
    int result = copyMatrix(
        drawable, size, [&](int c, int r) { return (data[r * size + c] & 1) != 0; }, target);
    QRcode_free(code);
    return result;
}

int BarcodeDrawer::drawDataMatrix(qelDrawable* drawable, const char* text, const qelRect& target) {
    if (!drawable || !text) return 0;
    std::string bytes(text);
    int length = static_cast<int>(bytes.size());
    // Refusing here avoids calling the library for a text that none of the table's sizes can hold.
    if (length > matrixMaxBytes) return 0;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    // The library complains on standard error about every size that cannot
    // hold the text, so the sizes below what its own choice needs are skipped.
    MatrixProbe probe;
    probeMatrix(data, length, probe);
    for (const MatrixSize& s : matrixSizes) {
        // If the probe reports 25 codewords in a 22 x 22 square, the entries 18 and 20 are skipped
        // and 22, with room for 30, is tried first. If it reports a 10 x 10 square, the symbol is
        // still drawn at 18 x 18, the smallest entry.
        if (s.capacity < probe.codewords || s.size < probe.square) continue;
        int width = s.size, height = s.size;
        unsigned char* grid = encodeMatrix(data, length, width, height, nullptr);
        // The library may still refuse a size that passed the filter; the next larger one is then
        // tried.
        if (!grid) continue;
        // The grid's rows run from the bottom of the symbol upwards.
        int result = copyMatrix(
            drawable, s.size, [&](int c, int r) { return grid[(height - 1 - r) * width + c] != 0; }, target);
        std::free(grid);
        return result;
    }
    return 0;
}

int BarcodeDrawer::copyBars(qelDrawable* drawable, const qelString& bars, bool tallShort, int height, int bottom,
                            const qelRect& target) {
    qelGraphics buffer;
    // The copy below takes two columns more than there are modules, so a symbol of 700 modules
    // needs a buffer of 702, while one of 95 stays at 600.
    int width = std::max(linearWidth, barString::moduleCount(bars.view()) + 2);
    if (!makeBuffer(buffer, drawable, width, height + 1)) return 0;
    qelRect used;
    barString::drawBars(&buffer, 0, 0, bottom, bars.view(), tallShort, used);
    // drawBars reports modules + 1 as the width, and one more column is added here. Both extra
    // columns lie to the right of the last element and are white.
    drawable->stretchBlit(&buffer, target.x, target.y, target.width, target.height, used.x, used.y, used.width + 1,
                          used.height + 1);
    return 1;
}

// The encoder must not be null. A null text is left to the encoder, whose contract is to refuse
// it.
int BarcodeDrawer::drawLinear(qelDrawable* drawable, const char* text, BarStringEncoder encoder, int withCheck,
                              const qelRect& target) {
    qelString bars;
    if (!drawable || !encoder(text, bars, withCheck)) return 0;
    return copyBars(drawable, bars, false, plainHeight, plainBottom, target);
}

int BarcodeDrawer::drawCode128(qelDrawable* drawable, const char* text, const qelRect& target) {
    return drawLinear(drawable, text, noCheck128, 1, target);
}

int BarcodeDrawer::drawCode128B(qelDrawable* drawable, const char* text, const qelRect& target) {
    return drawLinear(drawable, text, noCheck128B, 1, target);
}

int BarcodeDrawer::drawCode128C(qelDrawable* drawable, const char* text, const qelRect& target) {
    return drawLinear(drawable, text, noCheck128C, 1, target);
}

int BarcodeDrawer::drawCode39(qelDrawable* drawable, const char* text, const qelRect& target, int withCheck) {
    return drawLinear(drawable, text, encodeCode39, withCheck, target);
}

int BarcodeDrawer::drawCode93(qelDrawable* drawable, const char* text, const qelRect& target, int withCheck) {
    return drawLinear(drawable, text, encodeCode93, withCheck, target);
}

int BarcodeDrawer::drawCodabar(qelDrawable* drawable, const char* text, const qelRect& target, int withCheck) {
    return drawLinear(drawable, text, encodeCodabar, withCheck, target);
}

int BarcodeDrawer::drawInterleaved2of5(qelDrawable* drawable, const char* text, const qelRect& target,
                                       int withCheck) {
    return drawLinear(drawable, text, encodeInterleaved2of5, withCheck, target);
}

int BarcodeDrawer::drawMsi(qelDrawable* drawable, const char* text, const qelRect& target, int withCheck) {
    return drawLinear(drawable, text, encodeMsi, withCheck, target);
}

int BarcodeDrawer::drawPlessey(qelDrawable* drawable, const char* text, const qelRect& target) {
    return drawLinear(drawable, text, noCheckPlessey, 1, target);
}

int BarcodeDrawer::drawUpcE(qelDrawable* drawable, const char* text, const qelRect& target) {
    qelString bars;
    if (!drawable || !encodeUpcE(text, bars)) return 0;
    // With tallShort set, digit elements end at row 119 and guard elements at row 159.
    return copyBars(drawable, bars, true, retailHeight, upcBottom, target);
}

int BarcodeDrawer::drawUpcA(qelDrawable* drawable, const char* text, const qelRect& target) {
    qelGraphics buffer;
    if (!makeBuffer(buffer, drawable, linearWidth, retailHeight + 1)) return 0;
    qelRect used;
    // Encoding and drawing happen in one call, so a text is refused only after the buffer was
    // made; the drawable is still untouched then.
    if (!drawUpcABars(&buffer, 0, 0, upcBottom, text, used)) return 0;
    drawable->stretchBlit(&buffer, target.x, target.y, target.width, target.height, used.x, used.y, used.width + 1,
                          used.height + 1);
    return 1;
}

// The symbol must already be encoded. The buffer is modelled on the one-pixel screen surface
// rather than on the drawable, and the final stretch brings it to the target's resolution.
// Ordinary bars end at 120 and guards at 160, which leaves the space between for the digits. Font
// and text colour have to be set before the symbol draws itself.
int BarcodeDrawer::drawRetail(qelDrawable* drawable, BarcodeEan13& symbol, const qelRect& target) {
    // The digits under the bars are measured at screen resolution, so that
    // they keep their size against the bars on the screen and on paper.
    qelMemoryGraphics screen(1, 1);
    qelGraphics buffer;
    if (!drawable || !screen.isReady() || !makeBuffer(buffer, &screen, linearWidth, retailHeight + 1)) return 0;
    fitDigitFont(buffer);
    buffer.setTextColor(black);
    qelRect used;
    symbol.draw(&buffer, 0, 0, retailBarBottom, retailGuardBottom, black, white, used);
    drawable->stretchBlit(&buffer, target.x, target.y, target.width, target.height, used.x, used.y, used.width + 1,
                          used.height + 1);
    return 1;
}

int BarcodeDrawer::drawEan13(qelDrawable* drawable, const char* text, const qelRect& target) {
    BarcodeEan13 symbol;
    if (!drawable || !symbol.encode(text)) return 0;
    return drawRetail(drawable, symbol, target);
}

// Shares the EAN-13 symbol class and drawing path; only the encoding call differs.
int BarcodeDrawer::drawEan8(qelDrawable* drawable, const char* text, const qelRect& target) {
    BarcodeEan13 symbol;
    if (!drawable || !symbol.encodeEan8(text)) return 0;
    return drawRetail(drawable, symbol, target);
}

int BarcodeDrawer::typeForSkuType(const qelString& skuType) {
    struct Name {
        const char16_t* text;
        int type;
    };
    static const Name names[] = {{u"DATAMATRIX", dataMatrix}, {u"QRCODE", qrCode},   {u"128B", code128B},
                                 {u"128C", code128C},         {u"CODE39", code39},   {u"CODE93", code93},
                                 {u"EAN8", ean8},             {u"EAN13", ean13},     {u"UPCA", upcA},
                                 {u"UPCE", upcE},             {u"CODABAR", codabar}, {u"I25", interleaved2of5},
                                 {u"MSI", msi},               {u"PLESSEY_UK", plessey}};
    for (const Name& n : names)
        if (skuType.compareCStr(n.text) == 0) return n.type;
    // A name not in the table, an empty one included, falls back to Code 128 instead of being
    // reported as unknown.
    return code128;
}
