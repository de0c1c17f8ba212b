/*
 * Draws pages into a temporary PDF with cairo and, when the document ends, prints that PDF through
 * CUPS or writes it to a chosen file. Both ways of opening a printer meet in createDocument, which
 * fixes the page geometry and makes the drawing target. After that the calls run startDocument,
 * startPage, endPage, endDocument, with inDocument and inPage refusing steps out of order. The
 * scratch file is removed on delivery, on abort and on destruction. CUPS is loaded at run time, so
 * its function table may be null.
 */
#include "print/win32/Win32Printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"
#include "foundation/qelOutputFile.h"
#include "foundation/qelSharedLibrary.h"
#include "ui/core/win32/Win32DeviceContext.h"
#include "ui/core/win32/Win32File.h"

namespace {

// Rounds to the nearest dot, 2540 hundredths of a millimetre being one inch: letter width, 21590,
// gives 5100 dots. The product is formed in long long so that it cannot overflow an int.
int toDots(int hundredthsOfMillimetre) {
    return static_cast<int>((static_cast<long long>(hundredthsOfMillimetre) * Win32Printer::dotsPerInch + 1270) / 2540);
}

// The list is expanded twice in CupsFunctions, once for the members and once to resolve them, so a
// CUPS function to be called through the table is added here only.
#define QEL_CUPS_FUNCTIONS(X)                                                                \
    X(cupsGetNamedDest) X(cupsGetDests2) X(cupsFreeDests) X(cupsGetOption) X(cupsCopyDestInfo) \
    X(cupsFreeDestInfo) X(cupsGetDestMediaDefault) X(cupsPrintFile2)

struct CupsFunctions {
    QEL_CUPS_FUNCTIONS(QEL_LIBRARY_FUNCTION)
    void resolveFrom(qelSharedLibrary& library) { QEL_CUPS_FUNCTIONS(QEL_RESOLVE_FUNCTION) }
};

// The print system's library, opened when a printer is first asked for;
// without it there are no printers (printing to a file still works), and the
// log says why once.
const CupsFunctions* cups() {
    qelString error;
    const CupsFunctions* functions = qelLibraryFunctions<CupsFunctions>("libcups.so.2", error);
    if (!functions) {
        // The initializer of a local static runs once, which limits the log to the first failure;
        // the comma expression merely gives the flag its value.
        static const bool logged = (getApplication().appendLog(u"Printers: " + error), true);
        (void)logged;
    }
    return functions;
}

cairo_surface_t* surfaceOf(void* p) { return static_cast<cairo_surface_t*>(p); }

// A new empty file in the private temporary folder for the document.
std::string makeScratchFile() {
    std::string pattern = qelFile::getTempFolder().toUtf8() + "print-XXXXXX.pdf";
    // mkstemps creates the file and puts its real name into pattern; the 4 is the length of
    // ".pdf", which must stay behind the replaced characters. Only the name is needed afterwards,
    // so the descriptor is closed.
    int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0) return std::string();
    ::close(fd);
    return pattern;
}

// The finished document into the chosen file, written as a new private file
// beside it that takes its place once complete.
bool deliverToFile(const std::string& scratch, const qelString& target) {
    std::string bytes;
    if (!Win32File::loadBytes(qelString::fromUtf8(scratch), bytes, std::string::npos)) return false;
    qelOutputFile file;
    return file.create(target) && file.write(bytes.data(), static_cast<int64_t>(bytes.size())) && file.commit();
}

// Paper and margins of a destination, from its default media; the given
// paper without margins when it reports none.
void readMedia(const CupsFunctions& cups, cups_dest_t* dest, const qelPaperSize& unreported, cups_size_t& size) {
    // The fallback is filled in first, with zero margins, so that each way out of here leaves a
    // usable size.
    size = cups_size_t{};
    size.width = unreported.width;
    size.length = unreported.length;
    cups_dinfo_t* info = cups.cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info) return;
    // Asked for into a separate variable: a failed or zero-sized answer must not overwrite the
    // fallback.
    cups_size_t found{};
    if (cups.cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &found) && found.width > 0 && found.length > 0)
        size = found;
    cups.cupsFreeDestInfo(info);
}

}  // namespace

// Also cleans up after a createDocument that failed halfway, since the factories then just drop
// the object. The document is aborted while its surface still exists, and the drawing context goes
// before the surface it draws on.
Win32Printer::~Win32Printer() {
    if (inDocument) abortDocument();
    delete deviceContext;
    if (pdfSurface) cairo_surface_destroy(surfaceOf(pdfSurface));
    removeScratch();
}

std::unique_ptr<Win32Printer> Win32Printer::openNamed(const qelString& name, const qelPaperSize& unreported) {
    const CupsFunctions* print = cups();
    if (name.isEmpty() || !print) return nullptr;
    cups_dest_t* dest = print->cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().c_str(), nullptr);
    if (!dest) return nullptr;
    cups_size_t size;
    readMedia(*print, dest, unreported, size);
    // The size has been copied out by now, and the printer keeps the name, not this record.
    print->cupsFreeDests(1, dest);
    std::unique_ptr<Win32Printer> printer(new Win32Printer());
    printer->destinationName = name;
    if (!printer->createDocument(size.width, size.length, size.left, size.top, size.right, size.bottom)) return nullptr;
    return printer;
}

std::unique_ptr<Win32Printer> Win32Printer::openFile(const qelString& path, const qelRect& margins,
                                                    const qelPaperSize& paper) {
    if (path.isEmpty()) return nullptr;
    std::unique_ptr<Win32Printer> printer(new Win32Printer());
    printer->outputFile = path;
    // The rectangle's four numbers are the left, top, right and bottom margins.
    if (!printer->createDocument(paper.width, paper.length, margins.x, margins.y, margins.width, margins.height))
        return nullptr;
    return printer;
}

void Win32Printer::listDestinations(std::vector<qelString>& names, int localOnly) {
    const CupsFunctions* print = cups();
    if (!print) return;
    cups_dest_t* dests = nullptr;
    int count = print->cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i) {
        if (localOnly) {
            const char* type = print->cupsGetOption("printer-type", dests[i].num_options, dests[i].options);
            // The option is a decimal number of flag bits. A destination that reports no type
            // counts as local and stays in the list.
            if (type && (std::strtol(type, nullptr, 10) & CUPS_PRINTER_REMOTE)) continue;
        }
        names.push_back(qelString::fromUtf8(dests[i].name));
    }
    print->cupsFreeDests(count, dests);
}

qelString Win32Printer::defaultDestination() {
    const CupsFunctions* print = cups();
    // A null name asks CUPS for the default destination.
    cups_dest_t* dest = print ? print->cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr) : nullptr;
    if (!dest) return qelString();
    qelString name = qelString::fromUtf8(dest->name);
    print->cupsFreeDests(1, dest);
    return name;
}

// Works out the page in dots and opens the PDF on it. Letter paper, 21590 by 27940, with margins
// of 635 all round becomes 5100 by 6600 dots with offsets of 150 and a printable area of 4800 by
// 6300; the PDF page is 612 by 792 points.
bool Win32Printer::createDocument(int paperWidth, int paperLength, int left, int top, int right, int bottom) {
    const std::string scratch = makeScratchFile();
    if (scratch.empty()) return false;
    // Stored before the first step that can fail, so that the destructor finds the file to remove.
    scratchFile = qelString::fromUtf8(scratch);
    physicalWidth = toDots(paperWidth);
    physicalHeight = toDots(paperLength);
    offsetX = toDots(left);
    offsetY = toDots(top);
    printableWidth = physicalWidth - offsetX - toDots(right);
    bottomMargin = toDots(bottom);
    printableHeight = physicalHeight - offsetY - bottomMargin;
    if (printableWidth <= 0 || printableHeight <= 0) return false;
    const double points = 72.0 / dotsPerInch;
    cairo_surface_t* surface =
        cairo_pdf_surface_create(scratch.c_str(), physicalWidth * points, physicalHeight * points);
    // Kept even when its status is an error, because cairo returns a surface object that must be
    // destroyed in that case too.
    pdfSurface = surface;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
    deviceContext = Win32DeviceContext::createOnSurface(surface, dotsPerInch);
    if (!deviceContext) return false;
    // Device coordinates start at the printable area, as a printer's do.
    cairo_translate(deviceContext->cairo(), offsetX, offsetY);
    return true;
}

bool Win32Printer::startDocument(const qelString& title) {
    if (inDocument || !deviceContext || cairo_surface_status(surfaceOf(pdfSurface)) != CAIRO_STATUS_SUCCESS)
        return false;
    jobTitle = title;
    inDocument = 1;
    pagesEnded = 0;
    return true;
}

// Refused inside a page because cairo takes a new size only before anything is drawn on the page.
// With a top offset and bottom margin of 150 dots each, a length of 1800 leaves 1500 printable and
// a length of 300 is refused.
bool Win32Printer::setPageLength(int dots) {
    if (inPage || !pdfSurface || dots - offsetY - bottomMargin <= 0) return false;
    const double points = 72.0 / dotsPerInch;
    cairo_pdf_surface_set_size(surfaceOf(pdfSurface), physicalWidth * points, dots * points);
    if (cairo_surface_status(surfaceOf(pdfSurface)) != CAIRO_STATUS_SUCCESS) return false;
    physicalHeight = dots;
    printableHeight = dots - offsetY - bottomMargin;
    return true;
}

void Win32Printer::beginMeasure() {
    if (measuring || !deviceContext) return;
    // The group catches all drawing until it is popped, and cairo saves the graphics state with
    // it, so changes to clip or transformation made while measuring are undone as well. Measures
    // do not nest: a second begin is ignored.
    cairo_push_group(deviceContext->cairo());
    measuring = true;
}

void Win32Printer::endMeasure() {
    if (!measuring) return;
    // The popped group is destroyed without being painted, which is what keeps the measured
    // drawing off the page.
    cairo_pattern_destroy(cairo_pop_group(deviceContext->cairo()));
    measuring = false;
}

bool Win32Printer::startPage() {
    // A layout being measured sees its page calls succeed, while inPage and the page count stay as
    // they were.
    if (measuring) return inDocument != 0;
    if (!inDocument || inPage) return false;
    inPage = 1;
    return true;
}

bool Win32Printer::endPage() {
    if (measuring) return inDocument != 0;
    if (!inDocument || !inPage) return false;
    inPage = 0;
    cairo_show_page(deviceContext->cairo());
    // A cairo context keeps its first error, so after one failed page the later ones fail too; a
    // failed page is not counted.
    if (cairo_status(deviceContext->cairo()) != CAIRO_STATUS_SUCCESS) return false;
    ++pagesEnded;
    return true;
}

bool Win32Printer::endDocument() {
    if (!inDocument) return false;
    // A page still open is ended here, so the last endPage may be left out.
    if (inPage && !endPage()) {
        abortDocument();
        return false;
    }
    inDocument = 0;
    // Finishing writes the rest of the PDF to disk. It has to come before the delivery reads the
    // file, and only then does the status tell whether all was written.
    cairo_surface_finish(surfaceOf(pdfSurface));
    const bool written = cairo_surface_status(surfaceOf(pdfSurface)) == CAIRO_STATUS_SUCCESS;
    // A document without pages is no failure: nothing is printed or written, and the answer is
    // true.
    if (!written || pagesEnded == 0) {
        removeScratch();
        return written;
    }
    return deliver();
}

bool Win32Printer::abortDocument() {
    if (!inDocument) return false;
    inDocument = inPage = 0;
    if (pdfSurface) cairo_surface_finish(surfaceOf(pdfSurface));
    removeScratch();
    return true;
}

bool Win32Printer::deliver() {
    const std::string scratch = scratchFile.toUtf8();
    bool done = false;
    if (!outputFile.isEmpty()) {
        done = deliverToFile(scratch, outputFile);
        if (done && writtenNotice) writtenNotice(outputFile);
    } else {
        const std::string title = jobTitle.toUtf8();
        const CupsFunctions* print = cups();
        // The result is the job's number, 0 on failure. CUPS has been sent the file's contents by
        // the time the call returns, so the scratch file can go right after.
        done = print && print->cupsPrintFile2(CUPS_HTTP_DEFAULT, destinationName.toUtf8().c_str(), scratch.c_str(),
                                              title.c_str(), 0, nullptr) > 0;
    }
    removeScratch();
    return done;
}

void Win32Printer::removeScratch() {
    if (!scratchFile.isEmpty()) std::remove(scratchFile.toUtf8().c_str());
    // Clearing the name makes a second call do nothing, as when the destructor follows a finished
    // document.
    scratchFile = qelString();
}
