/*
 * Declares the window around the kitchen monitor, which it owns together with its two buttons.
 */
#pragma once
// "Active Orders": the kitchen monitor full screen with Refresh and Close.

#include "app/editions/restaurant/App_KitchenMonitor.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class App_KitchenMonitorDialog : public qelDialog {
public:
    App_KitchenMonitorDialog();
    ~App_KitchenMonitorDialog() override;

    void windowOpening(WindowEvent* event) override;
    int windowClosing(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    // Its constructor already queries the database and starts the reload timer, so creating the
    // dialog does both.
    App_KitchenMonitor monitor;
    qelButton refreshButton, closeButton;
    int result = 0;
};
