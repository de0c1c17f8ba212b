/*
 * Takes waiting-list requests for appointments, and lists the stored ones so they can be booked,
 * edited or deleted. The edit dialog works on its own members: copyFrom fills them from a record,
 * windowOpening puts them into the controls, pressOk reads the controls back, and copyTo writes
 * the members to a record. Both dialogs hand a request to showAvailableTimeSlots, and a stored
 * request is removed once that call reports a booking. The accepted flag tells the opener whether
 * there is still a request to save. The list dialog reloads its rows after each change, so grid
 * and stored requests stay in step.
 */
#include "app/editions/salon/AppointmentRequestDialog.h"

#include "app/editions/salon/AvailableTimeSlots.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelApplication.h"
#include "records/Employee.h"
#include "records/Product.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
// Indexed in parallel with captions: the constructor copies ten texts by position, and
// windowOpening places each label by the same number. A text inserted in the middle shifts the
// later labels onto the wrong controls.
const char16_t* const captionTexts[] = {u"Customer:",  u"Telephone:", u"Requested Stylist:",
                                        u"Requested Service:", u"Note/Requested Service:", u"From Date:",
                                        u"To Date:",   u"From Time:", u"To Time:", u"Length (In Minutes):"};
}  // namespace

AppointmentRequestDialog::AppointmentRequestDialog() {
    for (int i = 0; i < 10; ++i) captions[i].setText(captionTexts[i]);
    setUpButton(customerButton, u"Customer", u"select.gif", this);
    setUpButton(okButton, u"OK", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    lengthSpinner.setRange(15, 360, 15);
    lengthSpinner.setEditable(0);
    // The lists are filled here because windowOpening selects a stylist and a service by key,
    // which needs the items to be there.
    loadChoiceLists();
}

AppointmentRequestDialog::~AppointmentRequestDialog() = default;

void AppointmentRequestDialog::loadChoiceLists() {
    stylistList.removeAllItems();
    std::vector<Employee> staff;
    Employee::loadList(staff, {{u"IsServiceStaff", u"=", u"Y"}});
    // A stylist's key is the employee's qeluid, so two stylists with the same name remain
    // distinct.
    for (const Employee& e : staff) stylistList.addItem(e.FirstName + u" " + e.LastName, e.qeluid, 1);
    serviceList.removeAllItems();
    std::vector<Product> products;
    Product::loadList(products, {{u"IsServiceProduct", u"=", u"Y"}});
    // The name serves as both text and key, so a request refers to its service by name and not by
    // the product's id.
    for (const Product& p : products) serviceList.addItem(p.Name, p.Name, 1);
}

// Copies the members into the controls, so copyFrom has to run before the dialog is shown; members
// changed later do not reach the screen.
void AppointmentRequestDialog::windowOpening(WindowEvent*) {
    setTitle(u"Appointment Request - Waiting list");
    setSize(650, 400);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(10, 20, 10, 10);
    for (int w : {fill, 170, 100, 170}) pane->addColumn(w);
    // Rows 5 and 9, the 15 and 10 high ones, hold no control and only separate the groups; the
    // controls below are placed by these row numbers.
    for (int h : {30, 30, 30, 30, 30, 15, 30, 30, 30, 10, 30}) pane->addRow(h);
    pane->add(&captions[0], 0, 0);
    pane->add(&customerField, 1, 0);
    pane->add(&customerButton, 3, 0);
    pane->add(&captions[1], 0, 1);
    pane->add(&telephoneField, 1, 1);
    pane->add(&captions[2], 0, 2);
    pane->add(&stylistList, 1, 2, 3);
    pane->add(&captions[3], 0, 3);
    pane->add(&serviceList, 1, 3, 3);
    pane->add(&captions[4], 0, 4);
    pane->add(&noteField, 1, 4, 3);
    pane->add(&captions[5], 0, 6);
    pane->add(&fromDateSelector, 1, 6);
    pane->add(&captions[6], 2, 6);
    pane->add(&toDateSelector, 3, 6);
    pane->add(&captions[7], 0, 7);
    pane->add(&fromTimeSelector, 1, 7);
    pane->add(&captions[8], 2, 7);
    pane->add(&toTimeSelector, 3, 7);
    pane->add(&captions[9], 0, 8);
    pane->add(&lengthSpinner, 1, 8);
    pane->add(&okButton, 2, 10);
    pane->add(&cancelButton, 3, 10);
    if (customerId.length()) customerField.setText(customerName);
    noteField.setText(note);
    telephoneField.setText(telephone);
    if (stylistId.length()) stylistList.selectByKey(stylistId);
    if (serviceName.length()) serviceList.selectByKey(serviceName);
    // Only a date of 8 characters or a time of 4 is passed on. With a new request these members
    // are empty, and the selectors keep the value they start with.
    if (fromDate.length() == 8) fromDateSelector.setDate(fromDate);
    if (toDate.length() == 8) toDateSelector.setDate(toDate);
    if (fromTime.length() == 4) fromTimeSelector.setTimeText(fromTime);
    if (toTime.length() == 4) toTimeSelector.setTimeText(toTime);
    lengthSpinner.setText(qelString::fromInt(lengthMinutes));
    // The name can't be typed, only chosen through the button, which keeps it matched to
    // customerId.
    customerField.setEnabled(0);
    // Closing the window by any way other than OK therefore counts as not accepted.
    accepted = 0;
}

// Each failed check returns with the dialog open and accepted still 0. Members may have been
// overwritten by then, which does not matter to editSelected: it copies them out only when
// accepted is set.
void AppointmentRequestDialog::pressOk() {
    if (customerId.length() == 0) {
        showErrorMessage(u"Please select/enter a customer", qelString());
        return;
    }
    serviceName = serviceList.getSelectedKey();
    note = noteField.getText();
    note.trim();
    // A request needs a note or a service. A note of only blanks is empty after the trim, so with
    // the service "Haircut" chosen the note becomes "Haircut"; with no service either, the user is
    // asked for one of them.
    if (note.length() == 0) {
        if (serviceName.length() == 0) {
            showErrorMessage(u"Please enter a note, or select a service", qelString());
            return;
        }
        note = serviceName;
    }
    stylistId = stylistList.getSelectedKey();
    stylistId.trim();
    stylistName = stylistList.getSelectedText();
    qelString lengthText = lengthSpinner.getText();
    lengthText.trim();
    lengthMinutes = lengthText.toInt();
    if (lengthMinutes <= 0) {
        showErrorMessage(u"Please enter the appointment length", qelString());
        return;
    }
    fromDate = fromDateSelector.getDate();
    toDate = toDateSelector.getDate();
    fromTimeSelector.getTimeText(fromTime);
    toTimeSelector.getTimeText(toTime);
    telephone = telephoneField.getText();
    telephone.trim();
    // True means that an appointment was booked. The stored request is then removed here, but only
    // if requestKey is set, which copyFrom does; a newly entered request has no record to remove.
    if (showAvailableTimeSlots(this, stylistId, fromDate, toDate, fromTime, toTime, qelString::fromInt(lengthMinutes),
                               customerId, customerName, telephone, note, serviceName)) {
        // A request that ends in a booking leaves the waiting list.
        if (requestKey.length()) AppointmentRequest::remove(requestKey);
        showInfoMessage(u"Appointment booked successfully", qelString());
        // Booked, so the opener must not save: editSelected would otherwise write back a request
        // that was just removed.
        accepted = 0;
    } else {
        // Nothing was booked, so the opener is told to keep the request on the waiting list.
        accepted = 1;
    }
    closeWindow();
}

void AppointmentRequestDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == customerButton.getId()) {
        RecordSelector selector;
        qelString id, name;
        // The selector fills local variables, so backing out of it leaves the earlier customer in
        // place.
        if (selector.selectCustomer(this, id, name, 1, 0, 0, 0)) {
            customerId = id;
            customerName = name;
            customerField.setText(name);
        }
    } else if (source == okButton.getId()) {
        pressOk();
    } else if (source == cancelButton.getId()) {
        accepted = 0;
        closeWindow();
    }
}

// Leaves qeluid alone, so a record that was loaded before keeps its identity when it is saved.
void AppointmentRequestDialog::copyTo(AppointmentRequest& r) const {
    r.CustomerID = customerId;
    r.CustomerName = customerName;
    r.StylistID = stylistId;
    r.StylistName = stylistName;
    r.Telephone = telephone;
    r.RequestedService = serviceName;
    r.Note = note;
    r.FromDate = fromDate;
    r.FromTime = fromTime;
    r.ToDate = toDate;
    r.ToTime = toTime;
    r.AppointmentLengthInMinutes = lengthMinutes;
}

// Besides the visible values this takes the record's key, which lets pressOk remove the request
// after a booking.
void AppointmentRequestDialog::copyFrom(const AppointmentRequest& r) {
    customerId = r.CustomerID;
    customerName = r.CustomerName;
    stylistId = r.StylistID;
    stylistName = r.StylistName;
    telephone = r.Telephone;
    serviceName = r.RequestedService;
    note = r.Note;
    fromDate = r.FromDate;
    fromTime = r.FromTime;
    toDate = r.ToDate;
    toTime = r.ToTime;
    lengthMinutes = r.AppointmentLengthInMinutes;
    requestKey = r.qeluid;
}

// --- the list ---

RequestedAppointmentsDialog::RequestedAppointmentsDialog() {
    setUpButton(slotsButton, u"Show Available Time Slots", u"view.gif", this);
    setUpButton(editButton, u"Edit", u"edit.gif", this);
    setUpButton(deleteButton, u"Delete", u"delete.gif", this);
    setUpButton(closeButton, u"Close", u"close.gif", this);
}

RequestedAppointmentsDialog::~RequestedAppointmentsDialog() = default;

void RequestedAppointmentsDialog::windowOpening(WindowEvent*) {
    setTitle(u"Requested Appointments");
    setSize(1200, 500);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(10, 20, 10, 10);
    for (int h : {fill, 10, 30}) pane->addRow(h);
    for (int w : {220, 100, 100, fill, 80, 5, 80}) pane->addColumn(w);
    pane->add(&grid, 0, 0, 7);
    pane->add(&slotsButton, 0, 2);
    pane->add(&editButton, 1, 2);
    pane->add(&deleteButton, 2, 2);
    pane->add(&closeButton, 6, 2);
    grid.setTitle(u"Requested Appointments");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"CustomerName", u"Customer", 2, 0, 0, 1);
    grid.addColumn(u"Telephone", u"Telephone", 1, 4, 0, 1);
    grid.addColumn(u"StylistName", u"Requested<br>Stylist", 2, 0, 0, 1);
    grid.addColumn(u"FromDate", u"From Date", 1, 4, 0, 7);
    grid.addColumn(u"ToDate", u"To Date", 1, 4, 0, 7);
    grid.addColumn(u"FromTime", u"From Time", 1, 4, 0, 19);
    grid.addColumn(u"ToTime", u"To Time", 1, 4, 0, 19);
    grid.addColumn(u"AppointmentLengthInMinutes", u"Appointment<br>Length", 1, 4, 0, 1);
    grid.setMouseHandler(this);
    loadRequests();
}

// Rows are added in the order of requests, so a row's number is also its index there; selected()
// relies on this.
void RequestedAppointmentsDialog::loadRequests() {
    grid.clearRows();
    AppointmentRequest::loadList(requests, {}, u"CreatedDate", 1);
    for (const AppointmentRequest& r : requests) {
        const int64_t row = grid.addRow(0);
        // The order must be that of the addColumn calls in windowOpening, since value c goes to
        // column c: index 3, for example, pairs r.FromDate with the "FromDate" column.
        const qelString values[] = {r.CustomerName, r.Telephone, r.StylistName, r.FromDate,
                                    r.ToDate,       r.FromTime,  r.ToTime,      qelString::fromInt(r.AppointmentLengthInMinutes)};
        for (int c = 0; c < 8; ++c) grid.setCellValue(row, grid.getColumn(c).name, values[c]);
    }
    grid.repaint();
}

// Gives null when no row is selected or the row lies outside the list; with three requests, rows 0
// to 2 are valid. The pointer leads into requests and must not be used after loadRequests, which
// refills that vector.
const AppointmentRequest* RequestedAppointmentsDialog::selected() {
    const int64_t row = grid.getSelectedRow();
    return row >= 0 && row < static_cast<int64_t>(requests.size()) ? &requests[static_cast<size_t>(row)] : nullptr;
}

void RequestedAppointmentsDialog::showSlots() {
    const AppointmentRequest* r = selected();
    if (!r) {
        showWarningMessage(u"Please select an appointment request first", qelString());
        return;
    }
    // A copy, so that the values do not depend on the list while the slots are shown and the
    // request is removed.
    const AppointmentRequest request = *r;
    if (!showAvailableTimeSlots(this, request.StylistID, request.FromDate, request.ToDate, request.FromTime,
                                request.ToTime, qelString::fromInt(request.AppointmentLengthInMinutes),
                                request.CustomerID, request.CustomerName, request.Telephone, request.Note,
                                request.RequestedService))
        return;
    // Removed before the reload, so that the booked request drops out of the grid.
    AppointmentRequest::remove(request.qeluid);
    loadRequests();
    showInfoMessage(u"Appointment booked successfully", qelString());
}

void RequestedAppointmentsDialog::editSelected() {
    const AppointmentRequest* r = selected();
    if (!r) {
        showWarningMessage(u"Please select an appointment request your wish to edit", qelString());
        return;
    }
    // The copy also carries the key and whatever else copyTo does not set, so saving it changes
    // only the edited values.
    AppointmentRequest request = *r;
    AppointmentRequestDialog dialog;
    dialog.copyFrom(request);
    dialog.showModal(this);
    if (dialog.accepted) {
        dialog.copyTo(request);
        qelString message;
        if (!request.save(message)) showErrorMessage(u"Error updating the selected appointment request", qelString());
    }
    // Reloads even when accepted is 0, because the dialog may have booked the appointment and
    // removed the request itself.
    loadRequests();
}

void RequestedAppointmentsDialog::deleteSelected() {
    const AppointmentRequest* r = selected();
    if (!r) {
        showWarningMessage(u"Please select an appointment request your wish to delete", qelString());
        return;
    }
    // The key is copied before the question, so the removal does not depend on the pointer into
    // the list.
    const qelString key = r->qeluid;
    // Only the answer 1 deletes; any other result leaves the request as it is.
    if (askQuestion(u"Are you sure you want to delete the selected request?", u"Confirm Deletion", 5) != 1) return;
    AppointmentRequest::remove(key);
    loadRequests();
}

void RequestedAppointmentsDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == slotsButton.getId()) showSlots();
    if (source == editButton.getId()) editSelected();
    if (source == deleteButton.getId()) deleteSelected();
    if (source == closeButton.getId()) closeWindow();
}

void RequestedAppointmentsDialog::mouseEvent(MouseEvent* event) {
    // Buttons numbered 2 and up open the editor, for the selected row and not for the mouse
    // position; without a selection editSelected shows its warning.
    if (event->getSourceId() == grid.getId() && event->button >= 2) editSelected();
}
