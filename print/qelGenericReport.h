#pragma once
// Prints a table as a paginated report on the report printer: a page head
// with a top line, four left and four right information lines and a title, a
// band of column captions (up to three lines each, split at "<br>"), the rows,
// and at the foot of every page a footer line and the page number. The
// printer is opened with the first row; a cancelled print dialog ends the
// report.

#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "print/qelPrinter.h"
#include "ui/core/qelComponent.h"

class qelGenericReport : public qelComponent {
public:
    class qelGenericReportItem {
    public:
        virtual ~qelGenericReportItem() = default;
        qelString key;  // the caption as given; cells are set by it
        int widthWeight = 1;
        int alignment = 0;
        int x = 0;
        int right = 0;
        std::vector<qelString> captionLines;
    };

    static constexpr int infoLineCount = 4;

    qelGenericReport();
    ~qelGenericReport() override;

    static qelString className() { return qelString(u"qelGenericReport"); }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;

    // The title is kept translated.
    void setHeader(const qelString& topLineText, const qelString& titleText, const qelString& footerLineText);
    // Information line n, 1 to 4; other numbers are ignored.
    void setLeftLine(int n, const qelString& text);
    void setRightLine(int n, const qelString& text);
    void addItem(const qelString& caption, int widthWeight, int alignment);
    // The cell of the column whose key equals the given one (ignoring case).
    void setCell(const qelString& key, const qelString& text);
    // Prints the cells set since the last row, then clears them.
    void printRow();
    bool endReport();
    void clear();

    int getPageNumber() const { return pageNumber; }
    const std::vector<qelGenericReportItem>& getColumns() const { return columns; }

private:
    bool openPrinter();
    bool startPage();
    void layOutRegions();
    void layOutColumns();
    void finishPage();
    void drawCaptions();
    void drawRules();
    int captionLineCount() const;
    void drawText(const qelString& text, const qelRect& rect, int alignment);

    std::vector<qelGenericReportItem> columns;
    std::vector<qelString> rowTexts;
    qelString topLine;
    qelString leftLines[infoLineCount];
    qelString rightLines[infoLineCount];
    qelString title;
    qelString footerLine;
    qelPrinter printer;
    qelRect pageRect;
    int lineHeight = 0;
    int y = 0;
    int pageNumber = 1;
    int isOpen = 0;
    int pageStarted = 0;
    int columnsLaidOut = 0;
    // The print dialog was cancelled: the rest of the report is dropped.
    int printerRefused = 0;
    qelRect topRect;
    qelRect leftRects[infoLineCount];
    qelRect rightRects[infoLineCount];
    qelRect titleBand;
    qelRect captionBand;
    qelRect columnFooterBand;
    qelRect footerRect;
    qelRect pageNumberRect;
};
