/*
 * Runs one modal form for a service line and copies the answers back into the caller's
 * SingleAppointmentValues. edit makes a fresh dialog for each call; run fills the form, waits for
 * it, checks the input and derives the hours, minutes and end. While the form is open, a change of
 * stylist comes back through fieldSelectionChanged, which asks the listener for that stylist's
 * length. It relies on serviceId, listener and defaultDuration, so run sets them before the form
 * is shown.
 */
#include "app/editions/salon/SingleAppointmentDialog.h"

#include "foundation/qelDateTime.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelGeneralInputDialogField.h"

bool SingleAppointmentDialog::edit(qelComponent* parent, const qelString& serviceId,
                                   const std::vector<qelProperty>& providers, SingleAppointmentValues& values,
                                   qelCalendarSchedulerListener* listener) {
    SingleAppointmentDialog dialog;
    return dialog.run(parent, serviceId, providers, values, listener);
}

bool SingleAppointmentDialog::run(qelComponent* parent, const qelString& service,
                                  const std::vector<qelProperty>& providers, SingleAppointmentValues& values,
                                  qelCalendarSchedulerListener* owner) {
    serviceId = service;
    listener = owner;
    defaultDuration = values.duration;
    form.setTitle(u"Appointment Info");
    if (listener) form.setListener(this);
    form.setDialogWidth(300);
    // With providers the stylist can be chosen, p.name being the key and p.value the stylist's
    // name; without them a stylist already set is put in as a text field, and otherwise the field
    // is left out.
    if (!providers.empty()) {
        std::vector<qelGeneralInputDialog::Choice> choices;
        for (const qelProperty& p : providers) choices.emplace_back(p.name, p.value);
        form.addComboBox(u"stylist", u"Service Provider", choices, values.providerId, -1, 0);
    } else if (values.providerId.length() && values.providerName.length()) {
        form.addTextField(u"stylist", u"Stylist", 0, values.providerName, 0, -1, 0);
    }
    form.addTimeField(u"starttime", u"Appointment Start Time", values.startTime, 15, -1, 0);
    // Enter does nothing on the provider list: the start time takes the keys.
    form.setFirstFocus(u"starttime");
    qelString length = values.duration;
    EmployeeServiceEntry entry;
    if (listener && listener->getEmployeeService(values.providerId, serviceId, entry))
        length = qelString::fromInt(entry.Duration);
    form.addSpinner(u"duration", u"Length In Minutes", 15, 360, 15, length.toInt(), -1, 0);
    // One text carries both ticks: REQUEST-STYLISTLEVEL sets the two boxes, and the end of run
    // packs them the same way, with an empty text for neither.
    const qelString& type = values.requestType;
    form.addCheckBox(u"requestedStylist", u"Stylist Requested",
                     type.equalsNoCaseCStr(u"REQUEST") || type.equalsNoCaseCStr(u"REQUEST-STYLISTLEVEL"), -1, 0);
    form.addCheckBox(u"requestedStylistLevel", u"Stylist Level Requested",
                     type.equalsNoCaseCStr(u"STYLISTLEVEL") || type.equalsNoCaseCStr(u"REQUEST-STYLISTLEVEL"), -1, 0);
    form.showModal(parent);
    if (form.getResult() != 1) return false;

    // From here values is written piece by piece, so after a refusal it can be partly changed and
    // only a true result makes it usable.
    values.startTime = form.getValue(u"starttime");
    // Hour and minute are cut from the first four characters: 0930 gives 9 and 30, and a length of
    // 45 then gives an end of 10:15.
    if (values.startTime.length() < 4) {
        parent->showErrorMessage(u"Invalid Start Time", qelString());
        return false;
    }
    values.duration = form.getValue(u"duration");
    values.lengthMinutes = values.duration.toInt();
    values.startHour = values.startTime.mid(0, 2).toInt();
    values.startMinute = values.startTime.mid(2, 2).toInt();
    const bool stylistRequested = form.getValue(u"requestedStylist") == u"true";
    const bool levelRequested = form.getValue(u"requestedStylistLevel") == u"true";
    if (values.lengthMinutes < 15) {
        parent->showErrorMessage(u"Duration must be in increments of 15 minutes", qelString());
        return false;
    }
    addMinutesToTime(values.startHour, values.startMinute, values.lengthMinutes, &values.endHour, &values.endMinute);
    if (!providers.empty()) {
        qelString chosen = form.getValue(u"stylist");
        chosen.trim();
        if (chosen.length() == 0) {
            parent->showErrorMessage(u"You must select a service provider", qelString());
            return false;
        }
        values.providerId = chosen;
        for (const qelProperty& p : providers)
            if (p.name.equalsNoCase(chosen)) {
                values.providerName = p.value;
                break;
            }
    }
    values.requestType = stylistRequested && levelRequested ? u"REQUEST-STYLISTLEVEL"
                         : stylistRequested                ? u"REQUEST"
                         : levelRequested                  ? u"STYLISTLEVEL"
                                                           : u"";
    return true;
}

// A stylist without an entry for the service gets back the length the caller passed in: starting
// from 45, a stylist with an entry of 60 sets 60, and a next one without an entry sets 45 again.
// Other fields are ignored, and without a listener nothing changes.
void SingleAppointmentDialog::fieldSelectionChanged(qelGeneralInputDialogField* field, const qelString&) {
    if (!listener || !field || !field->key.equalsNoCaseCStr(u"stylist")) return;
    EmployeeServiceEntry entry;
    if (listener->getEmployeeService(form.getValue(u"stylist"), serviceId, entry))
        form.setValue(u"duration", qelString::fromInt(entry.Duration));
    else
        form.setValue(u"duration", defaultDuration);
}
