// The Transaction Monitor: a file arriving in the watched folder is imported
// at once, the status line counts files and failures, and no pass runs once
// the window is closed, whichever way it was closed.

#include "app/editions/gas/GasStationPollingMonitorDialog.h"
#include "app/editions/gas/GasStationSettingsDialog.h"
#include "foundation/qelDateTime.h"
#include "tests/app/editions/gas/GasScreenTestSupport.h"

using namespace gastest;

namespace {

// Each test hands answer a callback before it calls showModal, because showModal returns only when
// the window has closed. Checks on the open window therefore sit inside the callback, and checks
// on files and rows follow showModal.
class MonitorTest : public GasScreenTest {
protected:
    // Drops what stands before the first " - ", three characters long, and returns the whole text
    // when there is no such separator. Tests can then compare the message alone.
    std::string status(GasStationPollingMonitorDialog& d) {
        std::string text = ascii(d.statusLabel.getText());
        size_t at = text.find(" - ");
        return at == std::string::npos ? text : text.substr(at + 3);
    }
    // Holds the same four lines as sampleFile, but dated with todayInFile() instead of the fixed
    // 2024-03-05, and without a movement total.
    std::string todaysFile() {
        return naxml(saleEvent("1001", itemLine("0001234", 3.0, 2.5, 4, 10.0) + taxLine("101", "10.00", "0.70") +
                                           tenderLine("cash", "10.70") + fuelLine("001", "2", "10.5", "36.75"),
                               todayInFile(), "10:15:00"));
    }
};

TEST_P(MonitorTest, AFileArrivingInTheWatchedFolderIsImportedAtOnce) {
    addFuelType("Regular", "001");
    // Thirty seconds keeps the fallback timer out of the first steps, so the early import can only
    // come from the watch on the folder.
    settings.PollingIntervalInSeconds = 30;
    GasStationPollingMonitorDialog dialog(settings);
    std::vector<std::string> seen;
    answer<GasStationPollingMonitorDialog>([&](GasStationPollingMonitorDialog& d) {
        EXPECT_TRUE(d.isWatchingFolder());
        EXPECT_EQ(d.gasSales.getRowCount(), 0);
        writeFile(inFile("today.xml"), todaysFile());
        // The watch sees the file; it is read once its size held for a second.
        advance(GasStationPollingMonitorDialog::watchMillis);
        // Still the counts of the opening pass: the file has been noticed but has not yet kept its
        // size long enough to be read.
        seen.push_back(status(d));
        advance(GasStationPollingMonitorDialog::settleMillis);
        seen.push_back(status(d));
        EXPECT_EQ(d.nextPollInterval(), 30000);
        EXPECT_EQ(d.gasSales.getRowCount(), 1);
        EXPECT_EQ(cell(d.gasSales, 0, "FuelGradeID") + " " + cell(d.gasSales, 0, "FuelGradeSalesVolume"), "001 10.500");
        // The item sold four units at 2.50 against a regular 3.00, which gives the adjustment of
        // -2.00.
        EXPECT_EQ(cell(d.storeSales, 0, "AdjustmentAmount") + " " + cell(d.tenders, 0, "TenderAmount"), "-2.00 10.70");
        EXPECT_EQ(cell(d.taxes, 0, "TaxCollectedAmount"), "0.70");
        // Both elements are left open, so the parser refuses the file and it ends in the error
        // folder.
        writeFile(inFile("broken.xml"), "<AnyRoot><JournalReport>");
        advance(GasStationPollingMonitorDialog::watchMillis + GasStationPollingMonitorDialog::settleMillis);
        seen.push_back(status(d));
        saveScreenshotOf(d, "gas-transaction-monitor");
        // The timer is the fallback: a pass runs after the interval.
        advance(30000);
        // The counts belong to the latest pass and are not a running total: with nothing new in
        // the folder they fall back to zero.
        seen.push_back(status(d));
        clickOn(d, d.closeButton);
    });
    dialog.showModal(&host);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Processed 0 file(s) and imported 0 record(s), 0 file(s) failed",
                        "Processed 1 file(s) and imported 4 record(s), 0 file(s) failed",
                        "Processed 0 file(s) and imported 0 record(s), 1 file(s) failed (broken.xml: The XML file "
                        "is not well formed.)",
                        "Processed 0 file(s) and imported 0 record(s), 0 file(s) failed"}));
    EXPECT_TRUE(exists(successFile("today.xml")));
    EXPECT_TRUE(exists(errorFile("broken.xml")));
    // One row in each table: the broken file added none and the later pass did not import the
    // first file again.
    EXPECT_EQ(rows("FuelSale") + rows("GasStationStoreSale") + rows("TenderInfo") + rows("CollectedTax"), "1111");
}

TEST_P(MonitorTest, AFileWaitingWhenTheMonitorOpensIsTakenAtOnce) {
    addFuelType("Regular", "001");
    settings.PollingIntervalInSeconds = 30;
    // Written before the dialog exists, so no change in the folder can announce it; the window has
    // to look for files as it opens.
    writeFile(inFile("waiting.xml"), todaysFile());
    GasStationPollingMonitorDialog dialog(settings);
    answer<GasStationPollingMonitorDialog>([&](GasStationPollingMonitorDialog& d) {
        // Seen as the window opens, read once its size held for a second.
        advance(GasStationPollingMonitorDialog::settleMillis);
        EXPECT_EQ(status(d), "Processed 1 file(s) and imported 4 record(s), 0 file(s) failed");
        EXPECT_EQ(d.gasSales.getRowCount(), 1);
        clickOn(d, d.closeButton);
    });
    dialog.showModal(&host);
    EXPECT_TRUE(exists(successFile("waiting.xml")));
}

TEST_P(MonitorTest, AMissingInputFolderIsMadeOrWhyNotIsShown) {
    addFuelType("Regular", "001");
    // The folder is gone before the dialog is built, and the first check in the callback finds it
    // again, so opening the monitor makes it.
    std::filesystem::remove_all(input);
    GasStationPollingMonitorDialog made(settings);
    answer<GasStationPollingMonitorDialog>([&](GasStationPollingMonitorDialog& d) {
        EXPECT_TRUE(std::filesystem::is_directory(input));
        EXPECT_TRUE(d.isWatchingFolder());
        EXPECT_EQ(status(d), "Processed 0 file(s) and imported 0 record(s), 0 file(s) failed");
        // Removed while the monitor is open: made and watched again.
        std::filesystem::remove_all(input);
        // One watch period is enough to notice the loss, well before the polling interval would be
        // needed. The file written next proves that the new folder is really watched.
        advance(GasStationPollingMonitorDialog::watchMillis);
        EXPECT_TRUE(std::filesystem::is_directory(input));
        EXPECT_TRUE(d.isWatchingFolder());
        writeFile(inFile("later.xml"), todaysFile());
        advance(GasStationPollingMonitorDialog::watchMillis + GasStationPollingMonitorDialog::settleMillis);
        EXPECT_EQ(status(d), "Processed 1 file(s) and imported 4 record(s), 0 file(s) failed");
        clickOn(d, d.closeButton);
    });
    made.showModal(&host);

    // A file stands where the folder should be.
    writeFile(folder.path + "/blocked", "not a folder");
    // A regular file as parent makes creating the folder fail whatever rights the test runs with,
    // unlike a folder with its permissions removed.
    settings.InputFolderPath = q((folder.path + "/blocked/in").c_str());
    GasStationPollingMonitorDialog blocked(settings);
    std::string shown;
    answer<GasStationPollingMonitorDialog>([&](GasStationPollingMonitorDialog& d) {
        EXPECT_FALSE(d.isWatchingFolder());
        shown = status(d);
        saveScreenshotOf(d, "gas-transaction-monitor-no-folder");
        clickOn(d, d.closeButton);
    });
    blocked.showModal(&host);
    // rfind with position 0 is a prefix test. The text after the colon is the reason for the
    // failure, which is not compared.
    EXPECT_EQ(shown.rfind("The input folder " + folder.path + "/blocked/in does not exist and cannot be made: ", 0), 0u)
        << shown;
}

TEST_P(MonitorTest, NoPassRunsOnceTheWindowIsClosedByItsCloseBox) {
    addFuelType("Regular", "001");
    GasStationPollingMonitorDialog dialog(settings);
    // Closes through closeWindow, not through closeButton as the other tests do, so this way out
    // has to stop the timer and the watch as well.
    answer<GasStationPollingMonitorDialog>([&](GasStationPollingMonitorDialog& d) { d.closeWindow(); });
    dialog.showModal(&host);
    writeFile(inFile("late.xml"), todaysFile());
    // The dialog object is still in scope, so a timer left running could still reach it. Twenty
    // seconds span four of the five-second intervals that prepare sets.
    Win32Dispatcher::get().postCall([] { advance(20000); });
    run([] {});
    // A pass would have moved the file to the success folder, so its presence here shows that none
    // ran.
    EXPECT_TRUE(exists(inFile("late.xml")));
    EXPECT_EQ(rows("FuelSale"), "0");
}

TEST_P(MonitorTest, TheSettingsAreSavedTrimmedAndCompleted) {
    GasStationSettingsDialog dialog;
    answer<GasStationSettingsDialog>([&](GasStationSettingsDialog& d) {
        retype(d, d.inputField, u"");
        // Queued before the click, because the click raises a message box that waits for an
        // answer. The same pairing comes before both later saves.
        answerBox();
        clickOn(d, d.saveButton);
        retype(d, d.inputField, u"  /srv/forecourt  ");
        retype(d, d.errorField, u"");
        retype(d, d.successField, u"");
        retype(d, d.intervalField, u"3");
        retype(d, d.locationField, u"2");
        answerBox();
        clickOn(d, d.saveButton);
        answerBox();
        // A second save of the same values has to update the row: the count at the end stays 1,
        // although prepare had already stored a row before the dialog opened.
        clickOn(d, d.saveButton);
        clickOn(d, d.okButton);
    });
    dialog.showModal(&host);
    // Fatal, since the lines below index the first three entries.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Please enter the path of the Input Folder");
    EXPECT_EQ(boxes[0].title, u"Invalid Input Folder Path.");
    EXPECT_EQ(boxes[1].text, u"Saved Successfully!");
    EXPECT_EQ(boxes[2].text, u"Saved Successfully!");
    EXPECT_EQ(dialog.getResult(), 1);
    GasStationPollingSettings back;
    ASSERT_TRUE(back.load());
    EXPECT_EQ(ascii(back.InputFolderPath), "/srv/forecourt");
    EXPECT_EQ(ascii(back.ErrorFolderPath), "/srv/forecourt/Error");
    EXPECT_EQ(ascii(back.SuccessFolderPath), "/srv/forecourt/Success");
    // The 3 typed above is raised to the minimum of 5. The emptied error and success fields were
    // filled with folders below the trimmed input path.
    EXPECT_EQ(back.PollingIntervalInSeconds, 5);
    EXPECT_EQ(ascii(back.ForecourtLocationID), "2");
    EXPECT_EQ(back.MoveFilesAfterProcessing, 1);
    EXPECT_EQ(one("SELECT COUNT(*) FROM GasStationPollingSettings"), "1");
}

TEST_P(MonitorTest, AnIntervalReadFromAnOldRowIsKeptBetweenFiveSecondsAndADay) {
    // The first entry names the pair type and the bare braces after it convert to it. The last
    // one, 5000000 seconds, would be 5000000000 milliseconds, more than a 32-bit int holds; it is
    // held at one day, 24 * 60 * 60 * 1000 = 86400000.
    for (auto [stored, used] : {std::pair{0, 5000}, {3, 5000}, {30, 30000}, {5000000, 86400000}}) {
        settings.UseFileMonitor = 1;  // the row keeps what it was given
        settings.PollingIntervalInSeconds = stored;
        // The dialog is built but never shown: the interval comes from the settings and needs no
        // open window.
        GasStationPollingMonitorDialog dialog(settings);
        EXPECT_EQ(dialog.nextPollInterval(), used) << stored;
    }
}

GAS_SCREEN_BACKENDS(MonitorTest);

}  // namespace
