/*
 * Pulls rows by index from a qelExportSource and writes them to disk, with the caller's component
 * as parent for the messages and questions. Both exports take the same course: refuse an empty
 * source, get a folder, confirm the path, write, then offer to open the result. The workbook
 * export passes one row counter by reference through successive files, so each starts where the
 * last stopped; the text export streams its lines through one reused buffer and ends with a
 * commit. The folder dialog and the opener can each be replaced by a function object kept for the
 * whole process.
 */
#include "ui/tables/qelRowExport.h"

#include <string>

#include "foundation/qelExcel.h"
#include "foundation/qelFile.h"
#include "foundation/qelOutputFile.h"
#include "foundation/qelUtilities.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelFileDialog.h"

namespace {

// A function-local static is built on first use, so a chooser can be set even while other files'
// statics are still being initialised. An empty function means the program's own dialog.
qelRowExport::FolderChooser& folderChooser() {
    static qelRowExport::FolderChooser chooser;
    return chooser;
}

qelRowExport::FileOpener& fileOpener() {
    static qelRowExport::FileOpener opener;
    return opener;
}

void noData(qelComponent& owner) { owner.showErrorMessage(qelString(u"No data to export"), qelString(u"Nothing to export")); }

// The line's characters as little-endian UTF-16, then CR LF.
void appendLine(std::string& bytes, const qelString& line) {
    bytes.clear();
    for (char16_t unit : line.view()) {
        // Low byte first: U+20AC goes out as AC 20. A character outside the 16-bit range is two
        // units and so takes four bytes.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    // The length is given because the literal holds zero bytes; without it append would stop after
    // the first byte.
    bytes.append("\r\0\n\0", 4);
}

}  // namespace

void qelRowExport::setFolderChooser(FolderChooser chooser) { folderChooser() = std::move(chooser); }

void qelRowExport::setFileOpener(FileOpener opener) { fileOpener() = std::move(opener); }

// The program's own folder dialog.
static int chooseWithDialog(qelComponent* owner, qelString& folder) {
    qelFileDialog dialog;
    dialog.setFolderMode(1);
    dialog.setMultiSelect(0);
    dialog.showModal(owner);
    std::vector<qelString> chosen;
    dialog.getSelectedFiles(chosen);
    if (!dialog.isAccepted() || chosen.empty()) return 0;
    folder = chosen.front();
    return 1;
}

int qelRowExport::chooseFolder(qelComponent* owner, qelString& folder) {
    qelString chosen;
    // The answer goes into a local, so the caller's folder is unchanged when the user cancels.
    const int answered = folderChooser() ? folderChooser()(owner, chosen) : chooseWithDialog(owner, chosen);
    if (!answered || chosen.isEmpty()) return 0;
    // Callers put the file name straight after the folder, so it must end in a separator; one
    // already there, or a backslash, is not doubled.
    if (!chosen.endsWith(getPathSeparator()) && !chosen.endsWith(u"\\")) chosen += getPathSeparator();
    folder = chosen;
    return 1;
}

void qelRowExport::openWithDesktop(const qelString& path) {
    if (fileOpener()) {
        fileOpener()(path);
        return;
    }
    startProgram(qelString(u"xdg-open"), {path});
}

void qelRowExport::offerToOpen(qelComponent& owner, const qelString& path, const qelString& question) {
    if (owner.askQuestion(question, qelString(u"View output file"), 5) == 1) openWithDesktop(path);
}

// Writes the captions to sheet row 0 and up to rowsPerWorkbook data rows below them, moving
// nextRow on as it goes. With 250 rows and 100 per workbook, successive calls leave nextRow at
// 100, 200 and 250. rowsPerWorkbook must be at least 1, or nextRow stands still and the loop in
// toWorkbooks does not end.
int qelRowExport::writeWorkbook(qelComponent& owner, qelExportSource& source, int64_t& nextRow,
                                int rowsPerWorkbook, const qelString& path) {
    qelExcel excel;
    excel.newWorkbook();
    const qelString sheet = excel.getSheetName(0);
    const int columns = source.exportColumnCount();
    for (int c = 0; c < columns; ++c) excel.setCellText(sheet, 0, c, source.exportCaption(c));
    const int64_t total = source.exportRowCount();
    for (int r = 1; r <= rowsPerWorkbook && nextRow < total; ++r, ++nextRow) {
        for (int c = 0; c < columns; ++c) {
            qelString text;
            bool numeric = false;
            source.exportCell(nextRow, c, text, numeric);
            // Empty texts are skipped before the numeric test, so an empty numeric cell stays
            // blank and is not written as a number.
            if (text.isEmpty()) continue;
            if (numeric)
                excel.setCellNumber(sheet, r, c, text.toDouble(-1));
            else
                excel.setCellText(sheet, r, c, text);
        }
    }
    if (excel.saveAs(path)) return 1;
    owner.showErrorMessage(qelString(u"Error saving output file: ") + path,
                           qelString(u"Make sure the specified folder exists and/or accessible"));
    return 0;
}

void qelRowExport::toWorkbooks(qelComponent& owner, qelExportSource& source, int rowsPerWorkbook) {
    if (source.exportRowCount() <= 0) {
        noData(owner);
        return;
    }
    qelString folder;
    if (!chooseFolder(&owner, folder)) return;
    int64_t nextRow = 0;
    int written = 0;
    while (nextRow < source.exportRowCount()) {
        qelString path;
        path.format(u"%soutput_%d.xls", folder, written + 1);
        // Declining here, or a failed save below, ends the whole export: workbooks already written
        // stay and the closing count is not shown.
        if (!qelOutputFile::confirm(&owner, path)) return;
        if (!writeWorkbook(owner, source, nextRow, rowsPerWorkbook, path)) return;
        ++written;
        offerToOpen(owner, path, qelString(u"Would you like the program to automatically open the exported file"));
    }
    qelString done;
    done.format(u"%d file(s) exported to folder: %s", written, folder);
    owner.showInfoMessage(done, qelString(u"Export completed"));
}

void qelRowExport::toPipeText(qelComponent& owner, qelExportSource& source) {
    const int columns = source.exportColumnCount();
    if (source.exportRowCount() <= 0 || columns <= 0) {
        noData(owner);
        return;
    }
    qelString folder;
    if (!chooseFolder(&owner, folder)) return;
    const qelString path = folder + u"TableData_Piped.txt";
    if (!qelOutputFile::confirm(&owner, path)) return;
    qelOutputFile file;
    if (!file.create(path)) {
        owner.showErrorMessage(qelString(u"Error creating the output file"), qelString());
        return;
    }
    std::string bytes;
    qelString line;
    for (int c = 0; c < columns; ++c) {
        if (c > 0) line += u'|';
        line += source.exportCaption(c);
    }
    appendLine(bytes, line);
    bool written = file.write(bytes.data(), static_cast<int64_t>(bytes.size()));
    // A failed write stops the reading of further rows, and the test after the loop then skips the
    // commit.
    for (int64_t r = 0; written && r < source.exportRowCount(); ++r) {
        line = qelString();
        for (int c = 0; c < columns; ++c) {
            qelString text;
            bool numeric = false;
            source.exportCell(r, c, text, numeric);
            if (c > 0) line += u'|';
            line += text;
        }
        appendLine(bytes, line);
        written = file.write(bytes.data(), static_cast<int64_t>(bytes.size()));
    }
    if (!written || !file.commit()) {
        owner.showErrorMessage(qelString(u"Error writing the output file"), qelString());
        return;
    }
    offerToOpen(owner, path, qelString(u"File(s) saved as : ") + path + u"\nWould you like to open it now?");
}
