/*
 * Asks the user for a printer or a file and a number of copies. ask runs the dialog modally and,
 * after OK, copies out the destination that acceptInput stored. acceptInput checks the fields and
 * leaves file names to placeFile, which settles the folder and the question of replacing a file.
 * The file check box decides which of the two destination fields is enabled and which one is read.
 */
#include "print/qelPrintDialog.h"

#include <filesystem>

#include "foundation/qelApplication.h"
#include "foundation/qelOutputFile.h"
#include "print/qelPrinter.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelEventLoop.h"
#include "ui/core/qelFrame.h"

qelPrintDialog::qelPrintDialog() {
    setTitle(qelString(u"Print"));
    redirectEnterAndEscape();
}

qelPrintDialog::~qelPrintDialog() = default;

qelWindow* qelPrintDialog::askingWindow() {
    if (qelWindow* window = qelEventLoop::lastInputWindow(false)) return window;
    return getApplication().getMainWindow();
}

int qelPrintDialog::ask(qelPrintDestination& destination) {
    qelPrintDialog dialog;
    qelComponent* owner = askingWindow();
    // Before any window exists a window object that is never shown owns it.
    qelDialog noOwner;
    dialog.showModal(owner ? owner : &noOwner);
    // The caller's destination is left untouched on cancel.
    if (!dialog.getResult()) return 0;
    destination = dialog.getDestination();
    return 1;
}

void qelPrintDialog::buildForm() {
    setSize(420, 360);
    layOut(20, 10, 20, 10, {fill, 90, 100, 100}, {22, fill, 10, 26, 28, 10, 26, 15, 30});
    printerLabel.setText(qelString(u"Printer"));
    printerLabel.setAlignment(0);
    place(printerLabel, 0, 0, 4);
    place(printers, 0, 1, 4);
    toFile.setText(qelString(u"Print to file"));
    toFile.setActionHandler(this);
    place(toFile, 0, 3, 4);
    place(fileName, 0, 4, 4);
    copiesLabel.setText(qelString(u"Copies"));
    copiesLabel.setAlignment(0);
    place(copiesLabel, 0, 6);
    copies.setRange(1, maxCopies, 1);
    copies.setEditable(1);
    copies.setText(qelString(u"1"));
    place(copies, 1, 6);
    place(okButton, 2, 8);
    place(cancelButton, 3, 8);
    // Must come before enableFields, because an empty printer list ticks the file box and the
    // enabled fields depend on it.
    fillPrinters();
    enableFields();
}

void qelPrintDialog::fillPrinters() {
    std::vector<qelString> names;
    qelPrinter::listDestinations(names, 0);
    printers.removeAllItems();
    for (const qelString& name : names) printers.addItem(name, name, 0);
    const qelString preferred = qelPrinter::defaultDestination();
    // The first printer is the fallback when the default one is not listed; -1 means there is
    // nothing to select.
    int selected = names.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        if (names[static_cast<std::size_t>(i)] == preferred) selected = i;
    if (selected >= 0) printers.setSelectedIndex(selected);
    // Nothing to print on but a file.
    if (names.empty()) toFile.setChecked(1);
}

void qelPrintDialog::enableFields() {
    const int file = toFile.isChecked();
    fileName.setEnabled(file);
    printers.setEnabled(!file);
}

void qelPrintDialog::otherAction(ActionEvent* event) {
    if (event->getSourceId() == toFile.getId()) enableFields();
}

qelString qelPrintDialog::exportFolder() {
    return qelApplication::getApplicationFolder() + getPathSeparator() + u"Export";
}

int qelPrintDialog::placeFile(qelPrintDestination& made) {
    const qelString& name = made.fileName;
    // A name with either kind of slash is used as typed. A bare one such as "labels.prn" becomes
    // "Export/labels.prn" under the application folder.
    if (!name.contains(u"/") && !name.contains(u"\\")) {
        const qelString folder = exportFolder();
        std::error_code error;
        // With the error argument a failure is reported instead of thrown, and a folder that
        // exists already is no error.
        std::filesystem::create_directories(std::filesystem::path(folder.toUtf8()), error);
        if (error) {
            showErrorMessage(u"The folder " + folder + u" cannot be made: " + qelString::fromUtf8(error.message()),
                             qelString(u"Print"));
            return 0;
        }
        made.fileName = folder + getPathSeparator() + name;
        made.tellWhereWritten = 1;
    }
    // "No" to replacing a file keeps the dialog open for another name.
    if (!qelOutputFile::confirm(this, made.fileName)) {
        fileName.requestFocus();
        return 0;
    }
    // Keeps the printer code from asking the same question again when it opens the file.
    made.replaceAsked = 1;
    return 1;
}

int qelPrintDialog::acceptInput() {
    // Filled in locally and stored only at the end, so a failed check leaves the earlier choice as
    // it was.
    qelPrintDestination made;
    const long count = copies.getValue();
    // The copies field can be typed into, so the range is checked here as well as set on the
    // spinner.
    if (count < 1 || count > maxCopies) {
        showErrorMessage(qelString(u"The number of copies must be between 1 and 999"), qelString(u"Print"));
        return 0;
    }
    made.copies = static_cast<int>(count);
    if (toFile.isChecked()) {
        // Trimmed first, so a name of blanks alone counts as missing.
        made.fileName = fileName.getText().trim();
        if (made.fileName.isEmpty()) {
            showErrorMessage(qelString(u"Please enter the name of the file to print to"), qelString(u"Print"));
            return 0;
        }
        if (!placeFile(made)) return 0;
    } else {
        qelString text;
        // fileName stays empty on this branch, which is how the printer code tells a printer from
        // a file.
        if (!printers.getSelectedItem(text, made.printerName) || made.printerName.isEmpty()) {
            showErrorMessage(qelString(u"Please select a printer"), qelString(u"Print"));
            return 0;
        }
    }
    chosen = made;
    return 1;
}
