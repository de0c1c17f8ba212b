#pragma once
// The order fulfilment screen: the fulfilment panel with OK (save and close)
// and Cancel. Closing by the window's close box asks to save changes first.

#include "app/sales/App_OrderFullfilment.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class App_OrderFullfilmentDialog : public qelDialog {
public:
    // App_OrderFullfilment::printMode or enterMode.
    explicit App_OrderFullfilmentDialog(int mode);
    ~App_OrderFullfilmentDialog() override;

    void windowOpening(WindowEvent* event) override;
    int windowClosing(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    int getResult() const { return result; }

    App_OrderFullfilment panel;
    qelButton okButton;
    qelButton cancelButton;

private:
    void closeWithResult(int value);

    int result = 0;
    // Set while OK or Cancel closes the window, which asks nothing more.
    int closingByButton = 0;
};
