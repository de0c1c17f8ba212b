#pragma once
// "Printer Setup": for each kind of printout (customer receipts, back-office
// reports and, with the kitchen-page option, kitchen printouts) the printer,
// the port of receipt printers, the font and the page margins. A save
// rewrites the whole printer settings file; what no control of this screen
// sets passes through as it was stored.

#include "print/PrinterRecord.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelSpinner.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTabbedPane.h"
#include "ui/widgets/qelTextField.h"

class PrintersSetupDialog : public qelStandardDialog {
public:
    // The controls of one kind of printer.
    struct Page {
        int kind = 0;
        PrinterRecord stored;
        qelLabel printerLabel, portLabel, fontNameLabel, fontSizeLabel, heading;
        qelLabel marginLabels[4];
        qelTablePanel panel;
        qelComboBox printer, port;
        qelCheckBox receiptPrinter, active, extra;
        qelTextField fontName;
        qelMaskedField fontSize;
        qelButton selectFont;
        qelSpinner margins[4];
    };

    PrintersSetupDialog();
    ~PrintersSetupDialog() override;

    // Shows the kitchen page too (off after construction).
    void setKitchenPage(int flag) { kitchenPage = flag; }

    qelTabbedPane tabs;
    Page report, station, kitchen;

protected:
    void buildForm() override;
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;

private:
    void buildPage(Page& page, int kind, const qelString& tab, const qelString& headingText);
    void load();
    void show(Page& page, const PrinterRecord& record);
    PrinterRecord read(Page& page);
    void chooseFont(Page& page);
    bool hasPort(const Page& page) const { return page.kind != PrinterRecord::reportPrinter; }

    int kitchenPage = 0;
};
