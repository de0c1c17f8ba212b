#pragma once
// The platform half of a printer, the stand-in for a printer device context:
// the pages are drawn into a PDF document at a fixed 600 dots per inch in the
// program's private temporary folder; when the document ends it is handed to
// the print system under the job's title, or, when printing to a file, moved
// to that file. Drawing units are dots; the origin is the top-left corner of
// the printable area. No library header is included here.

#include <functional>
#include <memory>
#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "print/qelPaperSize.h"

class Win32DeviceContext;

class Win32Printer {
public:
    static constexpr int dotsPerInch = 600;

    ~Win32Printer();
    Win32Printer(const Win32Printer&) = delete;
    Win32Printer& operator=(const Win32Printer&) = delete;

    // A destination the print system knows by that name, with its default
    // paper and hardware margins (the given paper when it reports none);
    // null when it is unknown.
    static std::unique_ptr<Win32Printer> openNamed(const qelString& name,
                                                   const qelPaperSize& unreported = qelPaperSize::letter());
    // A printer that writes the document to the file at path (on the given
    // paper, no hardware margins unless a printer's are given, in hundredths
    // of a millimetre); null when no document can be made.
    static std::unique_ptr<Win32Printer> openFile(const qelString& path, const qelRect& margins = qelRect(),
                                                  const qelPaperSize& paper = qelPaperSize::letter());
    // Names of the print system's destinations; with localOnly, only those of
    // this machine.
    static void listDestinations(std::vector<qelString>& names, int localOnly);
    // The print system's default destination; empty when there is none.
    static qelString defaultDestination();

    // The drawing target; valid until the printer is destroyed (drawing after
    // the document ended changes nothing).
    Win32DeviceContext* getDC() const { return deviceContext; }
    // Physical page and the offsets of the printable area, in dots.
    int getPhysicalWidth() const { return physicalWidth; }
    int getPhysicalHeight() const { return physicalHeight; }
    int getOffsetX() const { return offsetX; }
    int getOffsetY() const { return offsetY; }
    // Printable area: the page minus the hardware margins.
    int getPrintableWidth() const { return printableWidth; }
    int getPrintableHeight() const { return printableHeight; }
    qelString getName() const { return destinationName; }
    qelString getOutputFile() const { return outputFile; }
    // Called with the file's path once a document has been written to it.
    void setWrittenNotice(std::function<void(const qelString&)> notice) { writtenNotice = std::move(notice); }

    // The document lifecycle; each answers false when the step is out of order
    // or fails. endDocument submits the job (or writes the file) when at least
    // one page was ended; abortDocument throws the pages away.
    bool startDocument(const qelString& title);
    bool startPage();
    bool endPage();
    bool endDocument();
    bool abortDocument();
    // Pages ended in the current document.
    int getPageCount() const { return pagesEnded; }
    // The length of the pages from the next one on, in dots, with the width
    // and the hardware margins kept (a roll cut as long as what it prints);
    // false inside a page or when the margins leave nothing.
    bool setPageLength(int dots);
    // What is drawn from beginMeasure to endMeasure lands on no page, and
    // the pages started and ended meanwhile are none of the document's: a
    // layout is run so to learn its length before its page is sized.
    void beginMeasure();
    void endMeasure();

private:
    Win32Printer() = default;
    // Paper in hundredths of millimetres, margins likewise.
    bool createDocument(int paperWidth, int paperLength, int left, int top, int right, int bottom);
    bool deliver();
    void removeScratch();

    Win32DeviceContext* deviceContext = nullptr;
    void* pdfSurface = nullptr;
    qelString destinationName;
    qelString outputFile;
    std::function<void(const qelString&)> writtenNotice;
    qelString scratchFile;
    qelString jobTitle;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    int printableWidth = 0;
    int printableHeight = 0;
    int bottomMargin = 0;
    int inDocument = 0;
    int inPage = 0;
    bool measuring = false;
    int pagesEnded = 0;
};
