#pragma once
// Writes all rows of a grid or table into a folder the user chooses: .xls
// workbooks "output_<n>.xls" of a fixed number of rows each, or one
// pipe-delimited text file "TableData_Piped.txt" (UTF-16 little-endian, no
// byte-order mark, lines ended by CR LF). Rows are read one at a time, so a
// large export holds at most one workbook in memory. The user is told every
// outcome and may open each file written.

#include <functional>

#include "foundation/qelString.h"
#include "ui/tables/qelExportSource.h"

class qelComponent;

class qelRowExport {
public:
    // Asks for a folder; 1 and the folder on a choice, 0 on cancel.
    using FolderChooser = std::function<int(qelComponent* owner, qelString& folder)>;
    // Opens a written file with the desktop's program for it.
    using FileOpener = std::function<void(const qelString& path)>;

    static void toWorkbooks(qelComponent& owner, qelExportSource& source, int rowsPerWorkbook);
    static void toPipeText(qelComponent& owner, qelExportSource& source);

    // Replaces the program's folder dialog (tests); an empty function restores it.
    static void setFolderChooser(FolderChooser chooser);
    static void setFileOpener(FileOpener opener);
    // The chosen folder ending in the path separator; 0 when none was chosen.
    static int chooseFolder(qelComponent* owner, qelString& folder);
    // Starts xdg-open on the file; a missing xdg-open is ignored.
    static void openWithDesktop(const qelString& path);

private:
    static int writeWorkbook(qelComponent& owner, qelExportSource& source, int64_t& nextRow, int rowsPerWorkbook,
                             const qelString& path);
    static void offerToOpen(qelComponent& owner, const qelString& path, const qelString& question);
};
