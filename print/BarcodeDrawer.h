#pragma once
// Draws a barcode of a chosen symbology into a rectangle of any drawable,
// screen or printer. Every symbol is drawn at one pixel per module into a
// white off-screen buffer and copied, scaled, onto the target: linear symbols
// fill it, QR Code and Data Matrix fill the largest square centred in it.
//
// Type numbers: 1 Data Matrix ECC 200, 2 QR Code, 3 Code 128 (code sets
// chosen automatically), 4 Code 128 set B, 5 Code 128 set C, 6 Code 39,
// 7 Code 93, 8 EAN-8, 9 EAN-13, 10 UPC-A, 11 UPC-E, 12 Codabar,
// 13 Interleaved 2 of 5, 14 MSI, 15 Plessey; any other number QR Code.

#include <string>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "print/BarString.h"

class qelDrawable;
class BarcodeEan13;

class BarcodeDrawer {
public:
    enum Type {
        dataMatrix = 1,
        qrCode = 2,
        code128 = 3,
        code128B = 4,
        code128C = 5,
        code39 = 6,
        code93 = 7,
        ean8 = 8,
        ean13 = 9,
        upcA = 10,
        upcE = 11,
        codabar = 12,
        interleaved2of5 = 13,
        msi = 14,
        plessey = 15
    };

    // 1 when drawn; 0 when nothing could be drawn (the text refused by the
    // symbology, no buffer), the target then left as it was.
    int draw(qelDrawable* drawable, const qelString& text, int type, const qelRect& target);

    int drawDataMatrix(qelDrawable* drawable, const char* text, const qelRect& target);
    int drawQrCode(qelDrawable* drawable, const char* text, const qelRect& target);
    int drawCode128(qelDrawable* drawable, const char* text, const qelRect& target);
    int drawCode128B(qelDrawable* drawable, const char* text, const qelRect& target);
    int drawCode128C(qelDrawable* drawable, const char* text, const qelRect& target);
    int drawCode39(qelDrawable* drawable, const char* text, const qelRect& target, int withCheck);
    int drawCode93(qelDrawable* drawable, const char* text, const qelRect& target, int withCheck);
    int drawEan8(qelDrawable* drawable, const char* text, const qelRect& target);
    int drawEan13(qelDrawable* drawable, const char* text, const qelRect& target);
    int drawUpcA(qelDrawable* drawable, const char* text, const qelRect& target);
    int drawUpcE(qelDrawable* drawable, const char* text, const qelRect& target);
    int drawCodabar(qelDrawable* drawable, const char* text, const qelRect& target, int withCheck);
    int drawInterleaved2of5(qelDrawable* drawable, const char* text, const qelRect& target, int withCheck);
    int drawMsi(qelDrawable* drawable, const char* text, const qelRect& target, int withCheck);
    int drawPlessey(qelDrawable* drawable, const char* text, const qelRect& target);

    // The type number of a product's SKU type text ("QRCODE", "EAN13" ...);
    // texts without a symbology of their own get Code 128.
    static int typeForSkuType(const qelString& skuType);

private:
    int drawLinear(qelDrawable* drawable, const char* text, BarStringEncoder encoder, int withCheck,
                   const qelRect& target);
    int copyBars(qelDrawable* drawable, const qelString& bars, bool tallShort, int height, int bottom,
                 const qelRect& target);
    int drawRetail(qelDrawable* drawable, BarcodeEan13& symbol, const qelRect& target);
    // One dark module per pixel, one module of white border, the square copied
    // onto the target.
    template <typename IsDark>
    int copyMatrix(qelDrawable* drawable, int size, IsDark isDark, const qelRect& target);
};
