#include "app/editions/restaurant/App_ReservationsPanel.h"

#include "app/editions/restaurant/ReservationDialog.h"
#include "records/LastDatabaseError.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/SelectionEvent.h"
#include "ui/tables/GridColumn.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

struct Column {
    const char16_t* name;
    const char16_t* caption;
    int width, type;
};

const char16_t* const selectionMissing = u"Reservation selection missing";

}  // namespace

App_ReservationsPanel::App_ReservationsPanel() { build(); }

App_ReservationsPanel::~App_ReservationsPanel() = default;

void App_ReservationsPanel::build() {
    setInsets(0, 0, 0, 0);
    for (int c : {fill, 10, 140}) addColumn(c);
    for (int r : {120, 10, fill}) addRow(r);
    add(&calendar, 0, 0, 3, 1);
    add(&list, 0, 2);
    add(&buttonMenu, 2, 2);
    const qelColor same(0, 0, 0);
    buttonMenu.addItem(u"Add Reservation", u"AddReservation", qelString(), same, same);
    buttonMenu.addItem(u"Edit Reservation", u"EditReservation", qelString(), same, same);
    buttonMenu.addItem(u"Delete Reservation", u"DeleteReservation", qelString(), same, same);
    buttonMenu.setActionHandler(this);
    calendar.setSelectionHandler(this);
    list.setTitle(u"Reservations");
    const bool restaurant = App_Software::getInstance().isRestaurant();
    const Column columns[] = {
        {u"ReservationDate", u"Date", 1, qelGridDate},
        {u"ReservationTime", u"Time", 1, qelGridTime},
        {u"ReservationName", u"Name", 2, qelGridText},
        {u"ReservationCount", restaurant ? u"#Guests" : u"Guests", 1, qelGridText},
        {u"ReservedObject", u"Table", 1, qelGridText},
        {u"ReservationStatus", u"Status", 1, qelGridText},
        {u"reservationid", u"Hidden", 1, qelGridHidden},
        {u"reservationTelephone", u"Hidden", 1, qelGridHidden},
    };
    for (const Column& c : columns) list.addColumn(c.name, c.caption, c.width, 0, 0, c.type);
    loadReservations();
}

void App_ReservationsPanel::loadReservations() {
    list.setPaintEnabled(0);
    list.clearRows();
    std::vector<Reservation> day;
    Reservation::loadList(day, {{u"ReservationDate", u"=", calendar.getDate()}}, u"ReservationTime", 1);
    for (const Reservation& r : day) {
        if (list.addRow(0) < 0) continue;
        showInSelectedRow(r);
    }
    list.setPaintEnabled(1);
}

void App_ReservationsPanel::showInSelectedRow(const Reservation& r) {
    list.setSelectedRowCellValue(u"reservationid", r.getUid());
    list.setSelectedRowCellValue(u"ReservationDate", r.ReservationDate);
    list.setSelectedRowCellValue(u"ReservationTime", r.ReservationTime);
    list.setSelectedRowCellValue(u"ReservationName", r.ReservationName);
    list.setSelectedRowCellValue(u"reservationTelephone", r.ReservationTelephone);
    list.setSelectedRowCellValue(u"ReservationCount", qelString::fromInt(r.ReservationCount));
    list.setSelectedRowCellValue(u"ReservedObject", r.ReservedObject);
    list.setSelectedRowCellValue(u"ReservationStatus", r.ReservationStatus);
    list.repaint();
}

void App_ReservationsPanel::actionPerformed(ActionEvent* event) {
    if (!event || event->getSourceId() != buttonMenu.getId()) return;
    if (event->commandText.equalsNoCaseCStr(u"AddReservation")) addReservation();
    else if (event->commandText.equalsNoCaseCStr(u"EditReservation")) editReservation();
    else if (event->commandText.equalsNoCaseCStr(u"DeleteReservation")) deleteReservation();
}

void App_ReservationsPanel::selectionChanged(SelectionEvent* event) {
    if (event && event->getSourceId() == calendar.getId()) loadReservations();
}

void App_ReservationsPanel::copyForm(const ReservationDialog& form, Reservation& r) {
    r.ReservationCount = static_cast<int>(form.count.toLong());
    r.ReservationDate = form.date;
    r.ReservationName = form.name;
    r.ReservationTelephone = form.telephone;
    r.ReservationStatus = form.status;
    r.ReservationTime = form.time;
    r.ReservedObject = form.object;
}

void App_ReservationsPanel::addReservation() {
    ReservationDialog form;
    // For the day the calendar shows; the form may move it.
    form.date = calendar.getDate();
    form.showModal(this);
    if (!form.result) return;
    Reservation r;
    copyForm(form, r);
    getTodayDate(r.ReservedOn);
    r.ReservedBy = getApplication().getUserId();
    qelString message;
    if (!r.save(message)) {
        showErrorMessage(message, qelString());
        return;
    }
    if (r.ReservationDate != calendar.getDate()) return;
    if (list.addRow(0) >= 0) showInSelectedRow(r);
}

void App_ReservationsPanel::editReservation() {
    qelString key;
    if (list.getSelectedRow() < 0 || !list.getSelectedRowCellValue(u"reservationid", key) || key.isEmpty()) {
        showErrorMessage(u"Please select the reservation you wish to edit.", selectionMissing);
        return;
    }
    Reservation r;
    if (!r.loadByUid(key)) {
        showErrorMessage(u"Error retrieving the reservation record", qelString());
        return;
    }
    ReservationDialog form;
    form.name = r.ReservationName;
    form.telephone = r.ReservationTelephone;
    form.date = r.ReservationDate;
    form.time = r.ReservationTime;
    form.count = qelString::fromInt(r.ReservationCount);
    form.object = r.ReservedObject;
    form.status = r.ReservationStatus;
    form.showModal(this);
    if (!form.result) return;
    copyForm(form, r);
    qelString message;
    if (!r.save(message)) {
        showErrorMessage(message, qelString());
        return;
    }
    // A reservation moved to another day leaves this day's list.
    if (r.ReservationDate != calendar.getDate()) list.removeRow(list.getSelectedRow());
    else showInSelectedRow(r);
}

void App_ReservationsPanel::deleteReservation() {
    qelString key;
    const int64_t row = list.getSelectedRow();
    if (row < 0 || !list.getSelectedRowCellValue(u"reservationid", key) || key.isEmpty()) {
        showErrorMessage(u"Please select the reservation you wish to delete.", selectionMissing);
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected reservation?", u"Confirm Deletion", 5) != 1)
        return;
    if (!Reservation::remove(key)) {
        showErrorMessage(u"The reservation could not be deleted: " + lastDatabaseError(), qelString());
        return;
    }
    list.removeRow(row);
}
