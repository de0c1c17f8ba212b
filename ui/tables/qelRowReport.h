#pragma once
// The paginated printout that grids and tables hand their rows to: three
// titles, two groups of heading lines, columns with shares of the printable
// width, and rows of texts by column caption.

#include <functional>
#include <memory>

#include "foundation/qelString.h"

class qelRowReport {
public:
    virtual ~qelRowReport() = default;
    virtual void setTitles(const qelString& first, const qelString& second, const qelString& third) = 0;
    virtual void setHeadingLine(int n, const qelString& text) = 0;
    virtual void setSecondHeadingLine(int n, const qelString& text) = 0;
    virtual void addItem(const qelString& caption, int width, int alignment) = 0;
    virtual void setRowText(const qelString& caption, const qelString& text) = 0;
    // Prints the row; the first one starts the print job.
    virtual void endRow() = 0;
    // Ends the print job.
    virtual void clear() = 0;

    using Factory = std::function<std::unique_ptr<qelRowReport>()>;
    // The printing layer installs its report here; an empty function removes it.
    static void setFactory(Factory factory);
    // A new report, null when no printing is installed.
    static std::unique_ptr<qelRowReport> create();
};
