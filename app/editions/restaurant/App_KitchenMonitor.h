#pragma once
// The kitchen's view of every order line still to prepare, one card per
// order, reloaded every 30 seconds. A confirmed press on a line's "-" adds
// one fulfilled unit to the line in the database.

#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/qelTimer.h"
#include "ui/core/qelTimerHandler.h"
#include "ui/widgets/qelFulfillmentQueue.h"

class App_KitchenMonitor : public qelTablePanel,
                           public qelActionHandler,
                           public qelTimerHandler,
                           public qelFulfillmentQueueListener {
public:
    static constexpr int reloadInterval = 30000;

    App_KitchenMonitor();
    ~App_KitchenMonitor() override;

    void build();
    void reload();
    void actionPerformed(ActionEvent*) override {}
    void timerFired(std::int64_t tag) override;
    bool fulfillmentChanged(int lineIndex, FulfillmentOrder& order, FulfillmentLine& line, qelString& lineText,
                            int remaining, int fulfilled) override;

    // Adds one fulfilled unit to the order line, never above its ordered
    // quantity; remaining gets the units the database still counts open.
    static bool fulfilOneUnit(const qelString& lineKey, int& remaining, qelString& message);

    qelTimer timer;
    int busy = 0;
    qelFulfillmentQueue queue;

private:
    void loadAddOns();
};
