#pragma once
// The host of a money record list: the member's panel above a Close button
// (and, for the cash tips, a Delete button).

#include "app/payments/MoneyListPanel.h"
#include "ui/core/qelDialog.h"

class MoneyListDialog : public qelDialog {
public:
    // The panel is the member's, built before the dialog opens.
    MoneyListDialog(MoneyListPanel& panel, const char16_t* title, bool withDelete);
    ~MoneyListDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { finish(1); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;

    int getResult() const { return result; }

    qelButton closeButton, deleteButton;

private:
    void finish(int flag);

    MoneyListPanel& panel;
    const char16_t* title;
    bool withDelete;
    int result = 0;
};
