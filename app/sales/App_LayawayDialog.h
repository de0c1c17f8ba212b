#pragma once
// The layaway screen: the layaway panel and Close. It opens on the
// customer its caller shows (panel.showCustomer), or without one.

#include "app/sales/App_LayawayPanel.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class App_LayawayDialog : public qelDialog {
public:
    App_LayawayDialog();
    ~App_LayawayDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void acceptPressed() override { closeWithResult(0); }
    void cancelPressed() override { closeWithResult(0); }

    int getResult() const { return result; }

    App_LayawayPanel panel;
    qelButton closeButton;

private:
    void closeWithResult(int value);

    int result = 0;
};
