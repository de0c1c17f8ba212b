// The printer set-up screen over the test run's print server: the defaults
// without a settings file, each page's printer, port, flags, font size and
// margins written to the settings file and shown again, a margin of 0 kept,
// and a stored kitchen printer passing through a save without its page.

#include "app/setup/PrintersSetupDialog.h"
#include "print/qelPrinterRecordManager.h"
#include "tests/app/setup/SetupTestSupport.h"

using namespace setuptest;

namespace {

// The settings file links the steps: a test writes it or leaves it out, the dialog loads and saves
// it, and the records are then read back with a record manager of the test's own.
class PrintersSetupTest : public SetupHost {
protected:
    // The index of the printer's first item on the page, -1 when it is not listed.
    static int itemOf(qelComboBox& box, const std::u16string& text) {
        // Compares the text shown and not the item's key, and stops at the first match.
        for (int i = 0; i < box.getItemCount(); ++i) {
            qelString t, k;
            box.getItem(i, t, k);
            if (u16(t) == text) return i;
        }
        return -1;
    }
    std::vector<PrinterRecord> stored() {
        std::vector<PrinterRecord> records;
        // A file that can't be loaded is reported here, and the caller then gets whatever records
        // were filled in, perhaps none.
        EXPECT_TRUE(qelPrinterRecordManager().loadPrinters(records));
        return records;
    }
    const std::u16string queue = u"qel-PDF";
};

TEST_F(PrintersSetupTest, EachKindIsWrittenToTheSettingsFileAndShownAgain) {
    // Saved before the dialog is built, so that the dialog has this record to carry along. Its
    // values differ from the defaults, so a record written anew would be noticed.
    PrinterRecord kitchen;
    kitchen.printerType = PrinterRecord::kitchenPrinter;
    kitchen.printerName = u"qel-receipts";
    kitchen.port = u"COM3";
    kitchen.extraFlag = 1;
    kitchen.marginTop = 12;
    ASSERT_TRUE(qelPrinterRecordManager().savePrinters({kitchen}));

    PrintersSetupDialog dialog;
    runDialog<PrintersSetupDialog>(dialog, [&](PrintersSetupDialog& d) {
        // The file has a kitchen record alone, so the station page shows its defaults.
        EXPECT_EQ(u16(d.station.printer.getSelectedText()), u"");
        EXPECT_EQ(u16(d.station.fontName.getText()), u"Arial");
        EXPECT_EQ(u16(d.station.fontSize.getText()), u"10");
        EXPECT_EQ(u16(d.report.margins[3].getText()), u"5");
        const int item = itemOf(d.station.printer, queue);
        // Refuses -1, not listed, and also item 0, as a real queue comes after the first entry.
        ASSERT_GT(item, 0) << "the print server's queue is listed";
        choose(d, d.station.printer, item);
        // Item 1 is COM2, as the record read back shows.
        choose(d, d.station.port, 1);
        clickOn(d, d.station.receiptPrinter);
        retype(d, d.station.fontSize, u"10.5");
        // The margins are indexed: 0 is the left one and 2 the right one. A 0 must not be taken
        // for a missing value and replaced by the default.
        retype(d, d.station.margins[0], u"0");
        screenshot(d, "setup-printers");
        // The report page has to be in front before its fields can be typed into.
        showTab(d, d.tabs, 1);
        retype(d, d.report.margins[2], u"8");
        clickOn(d, d.okButton);
    });
    EXPECT_EQ(dialog.getResult(), 1);
    std::vector<PrinterRecord> records = stored();
    // Two pages and the kitchen record make three, in the order station, kitchen, report.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].printerType, PrinterRecord::stationPrinter);
    EXPECT_EQ(u16(records[0].printerName), queue);
    EXPECT_EQ(u16(records[0].port), u"COM2");
    EXPECT_EQ(records[0].isReceiptPrinter, 1);
    // 10.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(records[0].fontSize, 10.5);
    EXPECT_EQ(records[0].marginLeft, 0.0) << "a margin of 0 stays 0";
    EXPECT_EQ(records[1].printerType, PrinterRecord::kitchenPrinter);
    EXPECT_EQ(u16(records[1].printerName), u"qel-receipts") << "the kitchen page is not shown";
    EXPECT_EQ(u16(records[1].port), u"COM3");
    EXPECT_EQ(records[1].extraFlag, 1);
    EXPECT_EQ(records[1].marginTop, 12.0);
    EXPECT_EQ(records[2].printerType, PrinterRecord::reportPrinter);
    EXPECT_EQ(u16(records[2].printerName), u"") << "No Selection";
    EXPECT_EQ(records[2].marginRight, 8.0);

    PrintersSetupDialog again;
    runDialog<PrintersSetupDialog>(again, [&](PrintersSetupDialog& d) {
        EXPECT_EQ(u16(d.station.printer.getSelectedText()), queue);
        EXPECT_EQ(u16(d.station.port.getSelectedText()), u"COM2");
        // The size comes back with two decimals although 10.5 was typed, while the margin of 0 is
        // shown without decimals.
        EXPECT_EQ(u16(d.station.fontSize.getText()), u"10.50");
        EXPECT_EQ(u16(d.station.margins[0].getText()), u"0");
        clickOn(d, d.cancelButton);
    });
}

TEST_F(PrintersSetupTest, MarginsAPageCannotTakeAreRefusedAndTheFileKept) {
    PrintersSetupDialog dialog;
    runDialog<PrintersSetupDialog>(dialog, [&](PrintersSetupDialog& d) {
        // A single margin out of range is enough to refuse the whole save.
        retype(d, d.station.margins[1], u"50");
        answerBox();  // the settings file's own reason
        // The refusal brings two boxes, so two answers are needed: first the reason, then the
        // general message checked below.
        answerBox();
        clickOn(d, d.okButton);
        // The dialog stays open after a failed save, so the entry can be corrected.
        EXPECT_FALSE(isClosed(d));
        clickOn(d, d.cancelButton);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, u"Error saving printer settings");
    EXPECT_EQ(boxes[1].title, u"Unknown error");
    std::vector<PrinterRecord> records;
    // Loading fails when there is no settings file, and this test has not saved one itself, so a
    // file written by the refused save would show here.
    EXPECT_FALSE(qelPrinterRecordManager().loadPrinters(records)) << "no file was written";
}

}  // namespace
