#pragma once
// The "Admin" card. Its set-up screens come with the subsystems they edit;
// here it offers the way back to the Main card.

#include "app/shell/ExitEventListener.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"

class App_AdminPanel : public qelTablePanel, public qelActionHandler {
public:
    App_AdminPanel();
    ~App_AdminPanel() override;

    void setExitEventListener(ExitEventListener* listener) { exitListener = listener; }
    void actionPerformed(ActionEvent* event) override;

    qelLabel titleLabel;
    qelButton exitButton;

private:
    ExitEventListener* exitListener = nullptr;
};
