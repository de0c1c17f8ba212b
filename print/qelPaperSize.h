#pragma once
// A sheet of paper in hundredths of a millimetre: what a document is laid out
// on when the printer does not say what it holds.

struct qelPaperSize {
    int width = 21590;
    int length = 27940;

    // US Letter, the sheet of an ordinary printer.
    static constexpr qelPaperSize letter() { return {21590, 27940}; }
    // A page of an 80 mm receipt roll.
    static constexpr qelPaperSize receiptRoll() { return {8000, 29700}; }
};
