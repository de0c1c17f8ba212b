/*
 * Builds one page of controls for each kind of printer and moves the settings between those
 * controls and printer records. buildForm lays out the pages and then calls load to fill them;
 * acceptInput reads all three back and hands them to a single save. Each page keeps the record it
 * was loaded with, and read starts from that copy, so fields without a control survive a save. The
 * page's kind decides whether the port and receipt settings apply to it.
 */
#include "app/setup/PrintersSetupDialog.h"

#include <cmath>

#include "print/qelPrinterRecordManager.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

// The list entry that means no printer. read turns this text, or the key below, into an empty
// printer name.
const char16_t* const kNoSelection = u"No Selection";
const char16_t* const kNoSelectionKey = u"NOSELECTION";

// A whole number without decimals; a fraction with its two.
qelString sizeText(double size) { return qelString::fromDouble(size, std::floor(size) == size ? 0 : 2); }

}  // namespace

PrintersSetupDialog::PrintersSetupDialog() = default;

PrintersSetupDialog::~PrintersSetupDialog() = default;

// Has to run before load: show selects the printer and port among the items added here, and load
// matches records against the kind set here.
void PrintersSetupDialog::buildPage(Page& page, int kind, const qelString& tab, const qelString& headingText) {
    page.kind = kind;
    // Remains the base for read when no saved record matches this page.
    page.stored = PrinterRecord();
    page.stored.printerType = kind;
    setUpButton(page.selectFont, u"Select Font", u"select.gif", this);
    page.selectFont.setBackgroundColor(qelColor(0, 128, 128));
    page.selectFont.setForegroundColor(qelColor(255, 255, 255));
    page.receiptPrinter.setText(u"Is Receipt Printer");
    page.active.setText(u"Is Active");
    page.fontNameLabel.setText(u"Font Name:");
    page.fontSizeLabel.setText(u"Font Size:");
    page.portLabel.setText(u"Port:");
    page.printerLabel.setText(u"Printer: ");
    page.printerLabel.setAlignment(qelAlignRight);
    const char16_t* marginCaptions[4] = {u"Margins-Left:", u"Top:", u"Right:", u"Bottom:"};
    for (int i = 0; i < 4; ++i) page.marginLabels[i].setText(marginCaptions[i]);
    // The name cannot be typed; it changes through the font chooser or when a record is shown.
    page.fontName.setEnabled(0);
    page.fontSize.setNumeric(2);
    page.printer.removeAllItems();
    page.printer.addItem(kNoSelection, kNoSelectionKey, 0);
    std::vector<qelString> printers;
    qelPrinterRecordManager().listPrinters(printers);
    for (const qelString& name : printers) page.printer.addItem(name, name, 0);
    for (const char16_t* p : {u"COM1", u"COM2", u"COM3", u"COM4", u"LPT1", u"LPT2", u"LPT3", u"LPT4"})
        page.port.addItem(p, p, 1);
    page.heading.setText(headingText);
    page.heading.setAlignment(qelAlignCenter);
    page.heading.setFont(u"Arial", 12, 1, 0);

    qelTablePanel& p = page.panel;
    p.setTitle(tab);
    p.setInsets(20, 20, 20, 20);
    for (int c : {100, 100, fill, 100}) p.addColumn(c);
    for (int r : {25, 25, 25, 30, 30, 25, 25, 25, fill}) p.addRow(r);
    p.add(&page.printerLabel, 0, 0);
    p.add(&page.printer, 1, 0, 3);
    // The report page leaves row 1 empty, since hasPort is false for its kind.
    if (hasPort(page)) {
        p.add(&page.portLabel, 0, 1);
        p.add(&page.port, 1, 1);
        p.add(&page.receiptPrinter, 2, 1, 2);
    }
    p.add(&page.fontNameLabel, 0, 3);
    p.add(&page.fontName, 1, 3, 3);
    p.add(&page.fontSizeLabel, 0, 4);
    p.add(&page.fontSize, 1, 4);
    p.add(&page.selectFont, 2, 4, 2);
    for (int i = 0; i < 4; ++i) {
        // Two margins to a row, each label left of its spinner: i = 2 (right) gives columns 0 and
        // 1 of row 7, i = 3 (bottom) columns 2 and 3 of the same row.
        p.add(&page.marginLabels[i], (i % 2) * 2, 6 + i / 2);
        p.add(&page.margins[i], (i % 2) * 2 + 1, 6 + i / 2);
    }
    p.add(&page.heading, 0, 8, 4);
}

void PrintersSetupDialog::buildForm() {
    setSize(520, 500);
    setTitle(u"Printer Setup");
    okButton.setText(u"Save");
    okButton.setImage(standardButtonImagePath(u"save.gif"), 0);
    buildPage(station, PrinterRecord::stationPrinter, u"Station Printer", u"Settings for Customer Receipts");
    buildPage(report, PrinterRecord::reportPrinter, u"Report Printer", u"Settings for Back-office Reports");
    buildPage(kitchen, PrinterRecord::kitchenPrinter, u"Kitchen Printer", u"Settings for Kitchen Printouts");
    tabs.addTab(u"Station Printer", 1, &station.panel, 0, qelString());
    tabs.addTab(u"Report Printer", 2, &report.panel, 0, qelString());
    // The flag is read here alone, so setKitchenPage has to be called before the form is built.
    // Without the tab the kitchen page is still built, loaded and saved, which carries its
    // settings through a save.
    if (kitchenPage) tabs.addTab(u"Kitchen Printer", 3, &kitchen.panel, 0, qelString());
    layOut(20, 20, 20, 20, {fill, 100, 100}, {fill, 15, 30});
    place(tabs, 0, 0, 3);
    place(okButton, 1, 2);
    place(cancelButton, 2, 2);
    load();
}

void PrintersSetupDialog::load() {
    // Shows the blank records first, so the pages hold defined values when loading fails or a kind
    // has no record.
    for (Page* page : {&station, &report, &kitchen}) show(*page, page->stored);
    std::vector<PrinterRecord> records;
    if (!qelPrinterRecordManager().loadPrinters(records)) return;
    for (const PrinterRecord& r : records)
        for (Page* page : {&station, &report, &kitchen})
            if (r.printerType == page->kind) {
                // Kept as the starting point for read. If two records have the same kind, the
                // later one wins.
                page->stored = r;
                show(*page, r);
            }
}

void PrintersSetupDialog::show(Page& page, const PrinterRecord& record) {
    // Clears the selection first, so the choice made for the record shown before does not carry
    // over.
    page.printer.setSelectedIndex(-1);
    page.printer.selectByText(record.printerName);
    if (hasPort(page)) {
        page.receiptPrinter.setChecked(record.isReceiptPrinter);
        page.active.setChecked(record.isActive);
        page.port.setSelectedIndex(-1);
        page.port.selectByText(record.port);
    } else {
        // buildPage puts neither this box nor the active one on the panel; they just carry the
        // stored flags from here to read.
        page.extra.setChecked(record.extraFlag);
    }
    page.fontName.setText(record.fontName);
    // A size of 10 shows as 10, a size of 10.5 as 10.50.
    page.fontSize.setText(sizeText(record.fontSize));
    const double margins[4] = {record.marginLeft, record.marginTop, record.marginRight, record.marginBottom};
    for (int i = 0; i < 4; ++i) page.margins[i].setText(qelString::fromDouble(margins[i], 0));
}

PrinterRecord PrintersSetupDialog::read(Page& page) {
    PrinterRecord r = page.stored;
    r.printerType = page.kind;
    r.printerName = page.printer.getSelectedText();
    if (r.printerName.equalsNoCaseCStr(kNoSelection) || r.printerName.equalsNoCaseCStr(kNoSelectionKey))
        r.printerName = qelString();
    r.fontName = page.fontName.getText();
    r.fontSize = page.fontSize.getText().toDouble();
    // The same order as in show and in the captions of buildPage: left, top, right, bottom. The
    // index alone ties a spinner to its field.
    double* margins[4] = {&r.marginLeft, &r.marginTop, &r.marginRight, &r.marginBottom};
    for (int i = 0; i < 4; ++i) *margins[i] = static_cast<double>(page.margins[i].getValue());
    if (hasPort(page)) {
        r.isReceiptPrinter = page.receiptPrinter.isChecked();
        r.isActive = page.active.isChecked();
        r.port = page.port.getSelectedText();
    } else {
        r.isReceiptPrinter = 0;
        r.extraFlag = page.extra.isChecked();
        r.port = qelString();
    }
    return r;
}

int PrintersSetupDialog::acceptInput() {
    if (qelPrinterRecordManager().savePrinters({read(station), read(kitchen), read(report)})) return 1;
    showErrorMessage(u"Error saving printer settings", u"Unknown error");
    return 0;
}

void PrintersSetupDialog::chooseFont(Page& page) {
    qelString name = page.fontName.getText();
    double size = static_cast<double>(page.fontSize.getText().toInt());
    // The chooser takes these styles as well, but only the name and the size go back to the page.
    int bold = 0, italic = 0, underline = 0;
    if (!askFont(this, name, size, bold, italic, underline)) return;
    page.fontName.setText(name);
    page.fontSize.setText(qelString::fromDouble(size, 0));
}

void PrintersSetupDialog::otherAction(ActionEvent* event) {
    // The pages share this handler; the id of the pressed button tells whose font to change.
    for (Page* page : {&report, &station, &kitchen})
        if (event->getSourceId() == page->selectFont.getId()) chooseFont(*page);
}
