#pragma once
// Prints a document as a flow of rows of text cells on a printer chosen in
// the print dialog: the page header rows at the top of every page, the page
// footer rows at the bottom (the last added lowest), and body rows one under
// the other, a new page starting when the next one does not fit.

#include <memory>
#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "print/ReportRow.h"
#include "print/qelPrinter.h"

class qelLinePrinter {
public:
    qelLinePrinter();
    virtual ~qelLinePrinter();
    qelLinePrinter(const qelLinePrinter&) = delete;
    qelLinePrinter& operator=(const qelLinePrinter&) = delete;

    // Asks for a printer and starts the job "qelLinePrinter"; true when open.
    bool open();
    bool getPageArea(qelRect& rect);
    void addPageHeaderRow(int box, int underline, int rule);
    void addPageFooterRow(int box, int underline, int rule);
    // Copies of a whole row with its cells.
    void addPageHeaderRow(const ReportRow& row);
    void addPageFooterRow(const ReportRow& row);
    // To the last header (footer) row; nothing when there is none.
    void addPageHeaderCell(const qelString& text, int widthWeight, int alignment, int displayType,
                           qelColor backgroundColor, qelColor textColor, const qelString& fontName, int fontSize,
                           int bold, int italic, int box, int underline);
    void addPageFooterCell(const qelString& text, int widthWeight, int alignment, int displayType,
                           qelColor backgroundColor, qelColor textColor, const qelString& fontName, int fontSize,
                           int bold, int italic, int box, int underline);
    void beginLine(int box, int underline, int rule);
    void addCell(const qelString& text, int widthWeight, int alignment, int displayType, qelColor backgroundColor,
                 qelColor textColor, const qelString& fontName, int fontSize, int bold, int italic, int box,
                 int underline);
    void addCell(const ReportCell& cell);
    // Prints the row being built, then empties its cells.
    void endLine();
    void addBlankLine();
    // Ends the document; always true.
    bool close();
    // The drawable that draws on the printer's pages.
    qelDrawable& getGraphics() { return printer; }

    static const char16_t* jobTitle() { return u"qelLinePrinter"; }

private:
    bool printRow();
    bool startNewPage();
    void drawFooterRows();
    void release();

    std::vector<ReportRow> pageHeaderRows;
    std::vector<ReportRow> pageFooterRows;
    ReportRow currentRow;
    int isOpen = 0;
    int pageStarted = 0;
    qelPrinter printer;
    qelRect pageArea;
    int bodyBottom = 0;
    int y = 0;
};

// Prints a text on a line printer of its own, in lines wrapped to the page
// width when wrapLines is set; an empty text opens nothing.
void printPlainText(const qelString& text, int wrapLines);
