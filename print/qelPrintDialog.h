#pragma once
// The program's print dialog: the print system's printers, printing to a
// file instead, and the number of copies. OK hands back the destination.

#include <vector>

#include "print/qelPrintDestination.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelListBox.h"
#include "ui/widgets/qelSpinner.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class qelPrintDialog : public qelStandardDialog {
public:
    static constexpr int maxCopies = 999;

    qelPrintDialog();
    ~qelPrintDialog() override;

    // Runs a dialog over the window that asked for it (or over no window
    // before one exists): 1 with the chosen destination, 0 when cancelled.
    static int ask(qelPrintDestination& destination);
    // The window a print is asked from: the newest open window that takes
    // input (the screen on top of every modal one), else the main window.
    // Closing a dialog gives its owner the front and the input back, so a
    // print dialog over any other window would hide the screen that printed.
    static qelWindow* askingWindow();
    qelPrintDestination getDestination() const { return chosen; }
    // Where a file named without a folder is printed to: the application
    // folder's "Export".
    static qelString exportFolder();

    qelLabel printerLabel;
    qelListBox printers;
    qelCheckBox toFile;
    qelTextField fileName;
    qelLabel copiesLabel;
    qelSpinner copies;

protected:
    void buildForm() override;
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;

private:
    void fillPrinters();
    void enableFields();
    // A bare name into the export folder; asks before replacing a file.
    int placeFile(qelPrintDestination& made);

    qelPrintDestination chosen;
};
