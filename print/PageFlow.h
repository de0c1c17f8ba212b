#pragma once
// Rows laid down a printed page one under the other. When a row would pass
// the page's bottom, the page ends and a new one starts with the header
// drawn again; a page that holds only its header takes the row all the same.
// Receipts and kitchen tickets flow over as many pages as they need this way.

#include <functional>

#include "foundation/qelRect.h"
#include "foundation/qelServices.h"
#include "foundation/qelString.h"

class qelDrawable;
class qelPrinter;

class PageFlow {
public:
    PageFlow(qelPrinter& printer, const qelRect& page, std::function<void(PageFlow&)> drawHeader);

    // False when the page cannot start; the document is then aborted.
    bool beginPage();
    bool endPage();
    // Room for height more below y; false once the printout has failed.
    bool room(int height);
    // A black line across the page at y.
    void rule();

    qelPrinter& printer;
    qelRect page;
    int y = 0;
    bool failed = false;

private:
    std::function<void(PageFlow&)> header;
    int bodyTop = 0;
};

// The page inside the set-up's margins, each cut to a whole percent.
bool pageInMargins(qelPrinter& printer, const qelPrinterSetup& setup, qelRect& page);
// A text as it stands on paper: "&" is no shortcut mark there.
void drawLiteralText(qelDrawable& g, const qelString& text, const qelRect& rect, int alignment);
