#pragma once
// The quote screen: the quote panel with Print, Save and Close. Closing asks
// to save a modified quote first.

#include "app/sales/App_QuotePanel.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"

class App_QuoteDialog : public qelDialog {
public:
    App_QuoteDialog();
    ~App_QuoteDialog() override;

    void windowOpening(WindowEvent* event) override;
    int windowClosing(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void acceptPressed() override { panel.saveQuote(); }
    void cancelPressed() override { closeWithResult(0); }

    int getResult() const { return result; }

    App_QuotePanel panel;
    qelLabel titleLabel;
    qelButton printButton, saveButton, closeButton;

private:
    void closeWithResult(int value);

    int result = 0;
};
