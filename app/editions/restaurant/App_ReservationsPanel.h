#pragma once
// One day's reservations: a calendar strip, the list of the day and the
// buttons to add, edit and delete a reservation.

#include "records/Reservation.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButtonMenu.h"
#include "ui/widgets/qelHorizontalCalendar.h"

class ReservationDialog;

class App_ReservationsPanel : public qelTablePanel, public qelActionHandler, public qelSelectionHandler {
public:
    App_ReservationsPanel();
    ~App_ReservationsPanel() override;

    void loadReservations();
    void actionPerformed(ActionEvent* event) override;
    void selectionChanged(SelectionEvent* event) override;

    void addReservation();
    void editReservation();
    void deleteReservation();

    qelHorizontalCalendar calendar;
    qelButtonMenu buttonMenu;
    qelGridMemory list;

private:
    void build();
    // The selected row's cells from the record.
    void showInSelectedRow(const Reservation& reservation);
    static void copyForm(const ReservationDialog& form, Reservation& reservation);
};
