#pragma once
// "Reservations": the day's reservations panel with a Close button.

#include "app/editions/restaurant/App_ReservationsPanel.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class App_ReservationsDialog : public qelDialog {
public:
    App_ReservationsDialog();
    ~App_ReservationsDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;

    App_ReservationsPanel panel;
    qelButton closeButton;
    int result = 0;
};
