/*
 * Lets the user put together or change one salon visit, a customer with one or more booked
 * services. editVisit copies the visit into the dialog, runs it modally and copies the result out
 * again if accepted was set. In between, windowOpening fills the widgets and actionPerformed
 * passes button presses to the methods for lines, customer and note. The rows vector is the visit
 * itself; the grid shows it, and rowID ties the two together. Customer, service and conflict
 * questions go to the listener, which may be null.
 */
#include "app/editions/salon/AppointmentDialog.h"

#include "app/editions/salon/SingleAppointmentDialog.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/qelTheme.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;

// Hour and minute take two digits each, the form that addServiceFromButton takes apart again: 9
// and 5 become 0905.
qelString hhmm(int hour, int minute) { return makeTimeString(hour, minute); }
qelString today() {
    qelString t;
    getTodayDate(t);
    return t;
}
qelString walkInId() {
    qelString id;
    getApplication().getWalkInCustomerId(id);
    return id;
}
// The order has to match the values array in showLine, which pairs the two by position, and each
// name has to be a column added in windowOpening.
const char16_t* const gridColumns[] = {u"rowID",       u"appointmentDate",     u"serviceID",       u"serviceName",
                                       u"startTime",   u"duration",            u"serviceProviderId",
                                       u"serviceProviderName", u"appointmentType", u"requestType"};
}  // namespace

AppointmentDialog::AppointmentDialog(qelCalendarSchedulerListener* owner) : listener(owner) {}

AppointmentDialog::~AppointmentDialog() = default;

// The length test matters when no walk-in customer is configured: two empty ids would be equal,
// and a visit without a customer would pass for a walk-in.
bool AppointmentDialog::isWalkIn() const { return customerId.length() && customerId == walkInId(); }

// Widgets, titles and categories are set up once, guarded by built. The second half fills them
// from the fields that editVisit sets, so those have to be in place before showModal.
void AppointmentDialog::windowOpening(WindowEvent*) {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    if (!built) {
        for (qelButtonGrid* grid : {&categories, &services}) {
            grid->setColumnCount(1);
            grid->setRowCount(10);
            grid->setRowGap(3);
            grid->setActionHandler(this);
        }
        categories.setTitle(u"Categories");
        categories.setActionOnPress(1);
        services.setTitle(u"Services");
        selectedServices.setTitle(u"Selected Services");
        selectedServices.setShowRowNumbers(0);
        // Width 0 keeps the id out of sight but in the grid, where editSelectedLine and
        // deleteSelectedLine read it to find the matching entry in rows.
        selectedServices.addColumn(u"rowID", u"Line", 0, 0, 0, 1, qelString(), 0, 0, qelColor(0, 0, 0),
                                   qelColor(255, 255, 255), 0, 0, 0, 0, 0, qelString(), qelString(), 0);
        selectedServices.addColumn(u"appointmentDate", u"Date", 1, 4, 0, 7);
        selectedServices.addColumn(u"serviceName", u"Service", 3, 0, 0, 1);
        selectedServices.addColumn(u"startTime", u"Time", 1, 4, 0, 19);
        selectedServices.addColumn(u"duration", u"Length", 1, 4, 0, 1);
        selectedServices.addColumn(u"serviceProviderName", u"Stylist", 2, 0, 0, 1);
        selectedServices.addColumn(u"requestType", u"Request", 1, 0, 0, 1);
        for (const char16_t* hidden : {u"serviceID", u"serviceProviderId", u"appointmentType"})
            selectedServices.addColumn(hidden, hidden, 0, 0, 0, 1, qelString(), 0, 0, qelColor(0, 0, 0),
                                       qelColor(255, 255, 255), 0, 0, 0, 0, 0, qelString(), qelString(), 0);
        selectedServices.setMouseHandler(this);
        calendar.setSelectionHandler(this);
        filterByStaff.setText(u"Filter By Staff");
        referal.setText(u"Referal");
        promotion.setText(u"Promotion");
        filterByStaff.setActionHandler(this);
        nameField.setPlaceholderText(u"Customer Name");
        telephoneField.setPlaceholderText(u"Customer Telephone");
        setUpButtons(this, {{&selectCustomerButton, u"Select Customer", nullptr},
                            {&newCustomerButton, u"New Customer", nullptr},
                            {&walkInButton, u"Walk-in Customer", nullptr},
                            {&editServiceButton, u"Edit Service", u"edit.gif"},
                            {&deleteServiceButton, u"Delete Service", u"delete.gif"},
                            {&editNoteButton, u"Edit Note", nullptr},
                            {&okButton, u"OK", u"ok.gif"},
                            {&cancelButton, u"Cancel", u"cancel.gif"}});
        if (listener) {
            std::vector<qelProperty> list;
            listener->getServiceCategories(list);
            // The value is the text on the button and the name its id, which arrives later as the
            // command text. The System category is dropped by its text here, whatever the listener
            // delivers.
            for (const qelProperty& c : list)
                if (!c.value.equalsNoCaseCStr(u"System"))
                    categories.addItem(c.value, c.name, qelString(), themeButtonBackgroundColor(),
                                       themeButtonForegroundColor());
        }
        built = 1;
    }
    setSize(1100, 650);
    // The fixed columns add up to 790, so the fill column takes what the 1100 wide window leaves
    // after the insets. Likewise the fill row is the one that holds the selected services.
    for (int w : {140, 5, 140, 5, 160, 140, fill, 20, 90, 90}) pane->addColumn(w);
    for (int h : {30, 100, 5, 30, 30, 30, 30, 5, fill, 10, 30}) pane->addRow(h);
    pane->add(&categories, 0, 0, 1, 12);
    pane->add(&calendar, 2, 0, 8, 2);
    pane->add(&filterByStaff, 2, 3);
    pane->add(&services, 2, 4, 1, 7);
    pane->add(&stylistCaption, 4, 3, 2, 1);
    pane->add(&selectCustomerButton, 4, 4);
    pane->add(&newCustomerButton, 4, 5);
    pane->add(&walkInButton, 4, 6);
    pane->add(&noteBox, 5, 4, 2, 3);
    pane->add(&dateCaption, 6, 3);
    pane->add(&nameField, 7, 3, 3, 1);
    pane->add(&telephoneField, 7, 4, 3, 1);
    pane->add(&referal, 7, 5, 3, 1);
    pane->add(&promotion, 7, 6, 3, 1);
    pane->add(&selectedServices, 4, 8, 6, 1);
    pane->add(&editServiceButton, 4, 10);
    pane->add(&deleteServiceButton, 5, 10);
    pane->add(&editNoteButton, 6, 10);
    pane->add(&okButton, 8, 10);
    pane->add(&cancelButton, 9, 10);

    // A provider carries its id as name and the text to show as value. Without a match the caption
    // stays as it is.
    for (const qelProperty& p : providers)
        if (preselectedProviderId.length() && p.name.equalsNoCase(preselectedProviderId)) {
            stylistCaption.setText(qelString(u"Stylist: ") + p.value);
            break;
        }
    lengthSpinner.setRange(15, 360, 15);
    lengthSpinner.setEditable(0);
    lengthSpinner.setText(qelString::fromInt(lengthMinutes));
    timeCaption.setText(formatDisplayTime(hhmm(startHour, startMinute)));
    addMinutesToTime(startHour, startMinute, lengthMinutes, &endHour, &endMinute);
    nameField.setText(customerName);
    telephoneField.setText(customerTelephone);
    // Name and telephone cannot be typed in; they change through the customer buttons, which set
    // customerId along with them. That keeps the shown name and the stored id on the same
    // customer.
    nameField.setEnabled(0);
    telephoneField.setEnabled(0);
    noteBox.setEnabled(0);
    // Loaded once for the preselected stylist, so that refreshServiceButtons can filter without
    // asking the listener each time. Cleared first, so it is empty when no stylist is given.
    providerServices.clear();
    if (preselectedProviderId.length() && listener) listener->getEmployeeServices(preselectedProviderId, providerServices);
    calendar.setDate(appointmentDate);
    dateCaption.setText(formatDisplayDate(calendar.getDate()));
    selectedServices.setTitle(qelString(u"Selected Services - Appointment Date: ") + formatDisplayDate(appointmentDate));
    // Lines are present when an existing visit is edited. The first one decides both boxes,
    // because pressOk gives all lines the same type; REFERAL-PROMO ticks the two together.
    if (!rows.empty()) {
        const qelString& type = rows.front().appointmentType;
        referal.setChecked(type.equalsNoCaseCStr(u"REFERAL") || type.equalsNoCaseCStr(u"REFERAL-PROMO"));
        promotion.setChecked(type.equalsNoCaseCStr(u"PROMO") || type.equalsNoCaseCStr(u"REFERAL-PROMO"));
        // keep is false because these lines are already in rows: adding them again would double
        // them and upset the running loop. The returned id is written back, since addServiceRow
        // numbers its own copy.
        for (AppointmentServiceRow& row : rows) row.rowID = addServiceRow(row, false);
    }
    // Stays 0 unless pressOk gets to its end, so closing the window any other way counts as
    // discarding.
    accepted = 0;
}

void AppointmentDialog::showLine(int64_t gridRow, const AppointmentServiceRow& row) {
    const qelString values[] = {row.rowID,
                                row.appointmentDate,
                                row.serviceID,
                                row.serviceName,
                                hhmm(row.startHour, row.startMinute),
                                qelString::fromInt(row.duration),
                                row.serviceProviderId,
                                row.serviceProviderName,
                                row.appointmentType,
                                row.requestType};
    for (size_t i = 0; i < std::size(gridColumns); ++i) selectedServices.setCellValue(gridRow, gridColumns[i], values[i]);
}

// Works on a copy of the line and returns the id it was given, or an empty text when the grid
// takes no row; nothing is kept then. Ids count up and are not reused after a deletion, whereas
// grid positions shift.
qelString AppointmentDialog::addServiceRow(AppointmentServiceRow row, bool keep) {
    row.rowID = qelString::fromInt(nextRowId++);
    const int64_t gridRow = selectedServices.addRow(0);
    if (gridRow < 0) return qelString();
    showLine(gridRow, row);
    if (keep) rows.push_back(row);
    selectedServices.repaint();
    return row.rowID;
}

void AppointmentDialog::refreshServiceButtons() {
    services.removeAllItems();
    // Without a preselected stylist there is nothing to filter by, so the ticked box has no effect
    // and the whole category is shown.
    const bool filtered = filterByStaff.isChecked() && preselectedProviderId.length();
    for (const qelProperty& s : categoryServices) {
        if (filtered) {
            bool performs = false;
            for (const EmployeeServiceEntry& e : providerServices) performs = performs || e.ProductID.equalsNoCase(s.name);
            if (!performs) continue;
        }
        services.addItem(s.value, s.name, qelString(), themeButtonBackgroundColor(), themeButtonForegroundColor());
        // The duration is stored with the button under the service id, where addServiceFromButton
        // picks it up as the proposed length.
        services.setItemProperty(s.name, u"ServiceDuration", qelString::fromInt(s.firstInteger));
    }
    services.repaint();
}

// Ids of the lines that are already stored; new lines have no appointmentId and are passed over.
// The conflict check leaves these records out, because their times as edited are in rows and the
// stored ones may be outdated.
std::vector<qelString> AppointmentDialog::visitKeys() const {
    std::vector<qelString> keys;
    for (const AppointmentServiceRow& r : rows)
        if (r.appointmentId.length()) keys.push_back(r.appointmentId);
    return keys;
}

// Looks for a clash in the stored book first and then among the lines of this dialog, which the
// book does not know yet. Returns true when the time is free or the user accepts the double
// booking. An empty ownRowId stands for a line not yet added.
bool AppointmentDialog::confirmFree(const qelString& ownRowId, const qelString& date,
                                    const qelString& providerId, int hour, int minute, int length,
                                    const qelString& question) {
    bool clash = listener && listener->hasScheduleConflict(visitKeys(), date, providerId, hour, minute, length);
    // Times are counted in minutes from midnight, and touching ends do not clash. A line at 10:00
    // for 45 minutes runs from 600 to 645; another starting at 10:45 has s = 645, so s < end
    // fails. At 10:30, s = 630 and the two overlap.
    const int start = hour * 60 + minute, end = start + length;
    for (const AppointmentServiceRow& r : rows) {
        if (clash) break;
        if (r.rowID == ownRowId || !r.serviceProviderId.equalsNoCase(providerId) || r.appointmentDate != date) continue;
        const int s = r.startHour * 60 + r.startMinute, e = s + r.duration;
        clash = start < e && s < end;
    }
    return !clash || askQuestion(question, u"Confirm Booking", 5) == 1;
}

// The walk-in rule and the booked-time question of a line added or edited.
bool AppointmentDialog::lineAllowed(const qelString& rowId, const qelString& date,
                                    const SingleAppointmentValues& values) {
    // Tested before the booked-time question, so the user is not asked about a line that is
    // refused anyway. chooseWalkIn keeps the same rule from the other side, when the customer is
    // picked after the lines.
    if (isWalkIn() && date != today()) {
        showErrorMessage(u"You can only schedule appointments for [Today] when the selected customer is a Walk-In "
                         u"customer",
                         qelString());
        return false;
    }
    return confirmFree(rowId, date, values.providerId, values.startHour, values.startMinute, values.lengthMinutes,
                       u"The selected appointment time is already booked, are you sure you want to double-book this "
                       u"spot?");
}

void AppointmentDialog::addServiceFromButton(const qelString& serviceId) {
    qelString caption, picture;
    qelColor bg, fg;
    services.getItem(serviceId, caption, picture, bg, fg);
    SingleAppointmentValues values;
    values.providerId = preselectedProviderId;
    values.startTime = hhmm(startHour, startMinute);
    values.duration = services.getItemProperty(serviceId, u"ServiceDuration");
    // A further line for the same stylist starts where the last one ends.
    for (const AppointmentServiceRow& r : rows)
        if (r.serviceProviderId.equalsNoCase(values.providerId) && r.appointmentDate == appointmentDate) {
            int h = 0, m = 0;
            addMinutesToTime(r.startHour, r.startMinute, r.duration, &h, &m);
            if (h * 60 + m > values.startTime.mid(0, 2).toInt() * 60 + values.startTime.mid(2, 2).toInt())
                values.startTime = hhmm(h, m);
        }
    // values goes in as a proposal and comes back with what the user chose; a cancelled dialog
    // adds nothing.
    if (!SingleAppointmentDialog::edit(this, serviceId, providers, values, listener)) return;
    if (!lineAllowed(qelString(), appointmentDate, values)) return;
    // appointmentId stays empty, which marks the line as new for visitKeys. The type and the end
    // time are filled in by pressOk.
    AppointmentServiceRow row;
    row.serviceID = serviceId;
    row.serviceName = caption;
    row.appointmentDate = appointmentDate;
    row.startHour = values.startHour;
    row.startMinute = values.startMinute;
    row.duration = values.lengthMinutes;
    row.serviceProviderId = values.providerId;
    row.serviceProviderName = values.providerName;
    row.requestType = values.requestType;
    addServiceRow(row, true);
}

void AppointmentDialog::editSelectedLine() {
    const int64_t gridRow = selectedServices.getSelectedRow();
    if (gridRow < 0) {
        showWarningMessage(u"Please select the service you wish to edit", qelString());
        return;
    }
    qelString rowId;
    selectedServices.getCellValue(gridRow, u"rowID", rowId);
    AppointmentServiceRow* line = nullptr;
    for (AppointmentServiceRow& r : rows)
        if (r.rowID == rowId) line = &r;
    if (!line) return;
    SingleAppointmentValues values;
    values.providerId = line->serviceProviderId;
    values.providerName = line->serviceProviderName;
    values.requestType = line->requestType;
    values.startTime = hhmm(line->startHour, line->startMinute);
    values.duration = qelString::fromInt(line->duration);
    const qelString serviceId = line->serviceID;
    if (!SingleAppointmentDialog::edit(this, serviceId, providers, values, listener)) return;
    // The pointer is given up and looked up again by id, as an element of rows may have moved or
    // gone while the other dialog was open.
    line = nullptr;
    for (AppointmentServiceRow& r : rows)
        if (r.rowID == rowId) line = &r;
    if (!line) return;
    // A line keeps its own date, even if the calendar has been turned to another day since; the
    // date of the dialog fills in when the line has none.
    const qelString date = line->appointmentDate.length() ? line->appointmentDate : appointmentDate;
    // Passing the line's own id keeps it from being compared with its old time in rows.
    if (!lineAllowed(rowId, date, values)) return;
    line->appointmentDate = date;
    line->requestType = values.requestType;
    line->serviceProviderId = values.providerId;
    line->serviceProviderName = values.providerName;
    line->startHour = values.startHour;
    line->startMinute = values.startMinute;
    line->duration = values.lengthMinutes;
    showLine(gridRow, *line);
    selectedServices.repaint();
}

void AppointmentDialog::deleteSelectedLine() {
    const int64_t gridRow = selectedServices.getSelectedRow();
    if (gridRow < 0) {
        showWarningMessage(u"Please select the service you wish to delete", qelString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected service?", u"Confirm Deletion", 5) != 1) return;
    qelString rowId;
    // Read before the row is removed, because afterwards the same position belongs to another line
    // or to none. Only the dialog's copy changes here; the caller sees the deletion after OK.
    selectedServices.getCellValue(gridRow, u"rowID", rowId);
    selectedServices.removeRow(gridRow);
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (it->rowID == rowId) {
            rows.erase(it);
            // The erase has made the iterator invalid, so the loop has to end here.
            break;
        }
    selectedServices.repaint();
}

void AppointmentDialog::chooseWalkIn() {
    // A single line on another day is enough to refuse, while a visit without lines passes. The
    // fields are changed after the loop, so a refusal keeps the customer chosen before.
    for (const AppointmentServiceRow& r : rows)
        if (r.appointmentDate != today()) {
            showErrorMessage(u"To select a Walk-In customer, all services must be scheduled for today",
                             u"Invalid Operation");
            return;
        }
    nameField.setText(u"Walk-in Customer");
    telephoneField.setText(qelString());
    noteBox.setText(qelString());
    customerId = walkInId();
}

void AppointmentDialog::editNote() {
    if (customerId.length() == 0 || !listener) return;
    // Walk-ins share one customer record, so a note on it would turn up for all of them.
    if (isWalkIn()) {
        showErrorMessage(u"You cannot enter a note for a Walk-In customer", qelString());
        return;
    }
    qelString note;
    // The box changes only when the listener reports a stored note.
    if (listener->editCustomerAlertNote(customerId, note)) noteBox.setText(note);
}

// Each check that fails returns with the window still open, so the user can correct the visit.
// accepted is set last, after all lines have passed.
void AppointmentDialog::pressOk() {
    customerName = nameField.getText();
    customerName.trim();
    if (customerName.length() == 0) {
        showErrorMessage(u"Please select a customer", qelString());
        return;
    }
    qelString lengthText = lengthSpinner.getText();
    lengthText.trim();
    lengthMinutes = lengthText.toInt();
    if (lengthMinutes <= 0) {
        showErrorMessage(u"Please enter the appointment length", qelString());
        return;
    }
    // OK with no line would store nothing (and for an edit drop the visit).
    if (rows.empty()) {
        showErrorMessage(u"Please add at least one service to the appointment", qelString());
        return;
    }
    customerTelephone = telephoneField.getText();
    customerTelephone.trim();
    const qelString type = referal.isChecked() && promotion.isChecked() ? u"REFERAL-PROMO"
                           : referal.isChecked()                        ? u"REFERAL"
                           : promotion.isChecked()                      ? u"PROMO"
                                                                        : u"";
    // Conflicts are asked about once more, line by line, since the book may have changed after a
    // line was added. A No stops here; type and end times already written do no harm, as the next
    // OK writes them again. A line at 10:30 for 45 minutes gets 11:15 as its end.
    for (AppointmentServiceRow& r : rows) {
        r.appointmentType = type;
        const qelString question = qelString(u"The appointment for service ") + r.serviceName + u" at " +
                                   qelString::fromInt(r.startHour) + u":" + qelString::fromInt(r.startMinute) +
                                   u" conflicts with another appointment, are you sure you want to double-book this "
                                   u"spot?";
        if (!confirmFree(r.rowID, r.appointmentDate, r.serviceProviderId, r.startHour,
                         r.startMinute, r.duration, question))
            return;
        addMinutesToTime(r.startHour, r.startMinute, r.duration, &r.endHour, &r.endMinute);
    }
    accepted = 1;
    closeWindow();
}

void AppointmentDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == categories.getId()) {
        if (!listener) return;
        // The command text is the category id given to addItem. The list is kept in
        // categoryServices so that ticking the staff filter can rebuild the buttons without
        // loading it again.
        listener->getCategoryServices(event->commandText, categoryServices);
        refreshServiceButtons();
    } else if (source == services.getId()) {
        addServiceFromButton(event->commandText);
    } else if (source == filterByStaff.getId()) {
        refreshServiceButtons();
    } else if (source == selectCustomerButton.getId()) {
        qelString id, name, telephone, email, note;
        // The fields are taken over together and only on success, so a cancelled selection keeps
        // the customer chosen before.
        if (listener && listener->selectCustomer(id, name, telephone, email, note)) {
            nameField.setText(name);
            telephoneField.setText(telephone);
            noteBox.setText(note);
            customerId = id;
        }
    } else if (source == newCustomerButton.getId()) {
        qelString id, name, telephone, email;
        if (listener && listener->addNewCustomer(id, name, telephone, email)) {
            nameField.setText(name);
            telephoneField.setText(telephone);
            // Emptied so that the note of the customer chosen before does not stay beside the new
            // name.
            noteBox.setText(qelString());
            customerId = id;
        }
    } else if (source == walkInButton.getId()) {
        chooseWalkIn();
    } else if (source == editServiceButton.getId()) {
        editSelectedLine();
    } else if (source == deleteServiceButton.getId()) {
        deleteSelectedLine();
    } else if (source == editNoteButton.getId()) {
        editNote();
    } else if (source == okButton.getId()) {
        pressOk();
    } else if (source == cancelButton.getId()) {
        if (askQuestion(u"Are you sure you want to discard changes to this appointment?", u"Confirm Cancel", 5) ==
            1) {
            accepted = 0;
            closeWindow();
        }
    }
}

void AppointmentDialog::mouseEvent(MouseEvent* event) {
    // Button numbers below 2 are passed over, so an ordinary click can select a line without
    // opening the editor.
    if (event->getSourceId() != selectedServices.getId() || event->button < 2) return;
    editSelectedLine();
}

void AppointmentDialog::selectionChanged(SelectionEvent* event) {
    if (event->getSourceId() != calendar.getId()) return;
    const qelString newDate = calendar.getDate();
    // Today itself is allowed. For an earlier day, calendar and caption go back to
    // appointmentDate, which has not been changed yet at this point.
    if (today().compareNoCase(newDate) > 0) {
        calendar.setDate(appointmentDate);
        dateCaption.setText(formatDisplayDate(appointmentDate));
        showErrorMessage(u"You may not change the date to an earlier date than today", u"Reverting back to previous date");
        return;
    }
    // Applies to lines added from now on; existing lines keep their own date, so one visit can
    // hold services on different days.
    appointmentDate = newDate;
    dateCaption.setText(formatDisplayDate(appointmentDate));
    selectedServices.setTitle(qelString(u"Selected Services - Appointment Date: ") + dateCaption.getText());
}

// Returns true when the user confirmed with OK. The dialog works on copies, so after a cancel the
// visit is exactly as the caller passed it in.
bool SalonVisitEditor::editVisit(qelComponent* parent, qelCalendarSchedulerListener* listener, SchedulerVisit& visit) {
    AppointmentDialog dialog(listener);
    dialog.setTitle(visit.title);
    for (const qelProperty& p : visit.providers) dialog.addServiceProvider(p.name, p.value);
    dialog.appointmentDate = visit.appointmentDate;
    dialog.preselectedProviderId = visit.preselectedProviderId;
    dialog.startHour = visit.startHour;
    dialog.startMinute = visit.startMinute;
    dialog.lengthMinutes = visit.lengthMinutes;
    dialog.customerId = visit.customerId;
    dialog.customerName = visit.customerName;
    dialog.customerTelephone = visit.customerTelephone;
    dialog.rows = visit.rows;
    dialog.showModal(parent);
    if (!dialog.accepted) return false;
    // Customer and lines go back, but not the date, start or length of the visit: each line
    // carries its own.
    visit.customerId = dialog.customerId;
    visit.customerName = dialog.customerName;
    visit.customerTelephone = dialog.customerTelephone;
    visit.rows = dialog.rows;
    return true;
}
