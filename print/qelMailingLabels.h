#pragma once
// A sheet of labels: three columns of ten labels on an 8.5 x 11 inch page by
// default. It paints the first page as a preview when placed in a window and
// prints every label, page after page. A label is a text of up to four
// lines, an image, or a barcode with an optional caption.

#include <functional>
#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "print/qelPrinter.h"
#include "ui/core/qelComponent.h"

class qelMailingLabels : public qelComponent {
public:
    class MailingLabel {
    public:
        virtual ~MailingLabel() = default;

        int isImage = 0;      // draws the image file named by text
        int hasBarcode = 0;   // draws a barcode of text
        int barcodeType = 2;  // a BarcodeDrawer type number
        qelString text;       // first line, barcode data or image file path
        qelString line2;
        qelString line3;
        qelString line4;      // drawn only when not empty
        qelString caption;    // above a barcode; none when empty
        int copies = 0;       // consecutive cells the label fills
    };

    qelMailingLabels();
    ~qelMailingLabels() override;

    static qelString className() { return qelString(u"qelMailingLabels"); }

    void setDefaults();
    // Appends a barcode label; copies 0 becomes 1.
    void addLabel(const qelString& text, int barcodeType, int copies, const qelString& caption);
    // Opens the printer through the print dialog and starts a document; 1 when
    // a document is open afterwards.
    int openPrinter();
    // Prints and removes every label; nothing without an open document.
    void printLabels();
    void closePrinter();

    const std::vector<MailingLabel>& getLabels() const { return labels; }
    std::vector<MailingLabel>& getLabels() { return labels; }
    int isPrinterOpen() const { return printerOpen; }
    qelPrinter& getPrinter() { return printer; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    int isScrollable() override { return 1; }

    // The cell rectangles of one page of width x height units whose corner is
    // at x0, y0, row by row; visit returns false to stop.
    void forEachCell(double pageUnitsWide, double pageUnitsHigh, double x0, double y0,
                     const std::function<bool(const qelRect&)>& visit) const;

private:
    void drawCell(qelDrawable* g, const MailingLabel& label, const qelRect& cell, bool onScreen);
    void drawImageLabel(qelDrawable* g, const MailingLabel& label, const qelRect& cell);
    void drawBarcodeLabel(qelDrawable* g, const MailingLabel& label, const qelRect& cell, bool onScreen);
    void drawTextLabel(qelDrawable* g, const MailingLabel& label, const qelRect& cell, bool onScreen);
    void selectLabelFont(qelDrawable* g);
    // Prints one page from the label at next on; false when the page could
    // not be started or ended.
    bool printPage(std::size_t& next, double pageUnitsWide, double pageUnitsHigh, double x0, double y0);

    std::vector<MailingLabel> labels;
    qelPrinter printer;
    double marginLeft = 0;
    double marginRight = 0;
    double marginTop = 0;
    double marginBottom = 0;
    double columnsPerPage = 0;
    double rowsPerPage = 0;
    double horizontalSpacing = 0;
    double verticalSpacing = 0;
    double pageHeight = 0;
    double pageWidth = 0;
    qelString labelFontName;
    int labelFontSize = 8;
    int labelFontBold = 0;
    int labelFontItalic = 0;
    int labelFontUnderline = 0;
    int printerOpen = 0;
};
