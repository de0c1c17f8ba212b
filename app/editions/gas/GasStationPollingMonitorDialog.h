#pragma once
// The "Transaction Monitor": while it is open, the forecourt folder is
// imported when it opens, whenever a file arrives (a folder watch) and on a
// timer, and its four grids show what the day holds. The status line tells
// what the last pass took, or why the folder cannot be read.

#include "app/editions/gas/FolderWatch.h"
#include "app/editions/gas/NaxmlImport.h"
#include "records/GasStationPollingSettings.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelTimer.h"
#include "ui/core/qelTimerHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"

class GasStationPollingMonitorDialog : public qelDialog, public qelTimerHandler {
public:
    explicit GasStationPollingMonitorDialog(const GasStationPollingSettings& settings);
    ~GasStationPollingMonitorDialog() override;

    void windowOpening(WindowEvent* event) override;
    int windowClosing(WindowEvent* event) override;
    void acceptPressed() override { finish(1); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;
    // The polling timer runs a pass; the watch timer runs one when a file
    // arrived.
    void timerFired(std::int64_t tag) override;

    // One pass over the folder; the grids are reloaded when it stored rows.
    void runPass();
    void reloadGrids();
    int getResult() const { return result; }
    // Milliseconds until the next timed pass.
    int nextPollInterval() const { return nextInterval; }
    bool isWatchingFolder() const { return watch.isWatching(); }

    qelLabel statusLabel;
    qelGridMemory gasSales, storeSales, tenders, taxes;
    qelButton refreshButton, closeButton;

    static constexpr std::int64_t pollTag = 1;
    static constexpr std::int64_t watchTag = 2;
    // How often the folder watch is looked at, and how soon a file still
    // being written is looked at again.
    static constexpr int watchMillis = 250;
    static constexpr int settleMillis = 1000;

private:
    class PassGuard;
    void stopTimers();
    void startTimers();
    void watchInput();
    void finish(int flag);

    GasStationPollingSettings settings;
    NaxmlImport import;
    FolderWatch watch;
    qelTimer pollTimer, watchTimer;
    int nextInterval = 30000;
    bool closed = false;
    int result = 0;
};
