#pragma once
// The waiting list: a request of a customer for a stylist, a service, a
// window of dates and times and a length; and the list of the requests,
// from which free time is searched and booked.

#include <vector>

#include "records/AppointmentRequest.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelDateSelector.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelSpinner.h"
#include "ui/widgets/qelTextField.h"
#include "ui/widgets/qelTimeSelector.h"

class AppointmentRequestDialog : public qelDialog {
public:
    AppointmentRequestDialog();
    ~AppointmentRequestDialog() override;
    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void acceptPressed() override {}
    void cancelPressed() override {}
    void loadChoiceLists();
    void copyTo(AppointmentRequest& request) const;
    void copyFrom(const AppointmentRequest& request);

    qelString customerId, customerName, stylistId, stylistName, serviceName, note, telephone, fromDate, fromTime,
        toDate, toTime;
    int lengthMinutes = 15;
    int accepted = 0;
    // Set when the dialog edits a stored request: a booking ends it.
    qelString requestKey;

    qelLabel captions[10];
    qelTextField customerField, telephoneField, noteField;
    qelComboBox stylistList, serviceList;
    qelDateSelector fromDateSelector, toDateSelector;
    qelTimeSelector fromTimeSelector, toTimeSelector;
    qelSpinner lengthSpinner;
    qelButton customerButton, okButton, cancelButton;

private:
    void pressOk();
};

class RequestedAppointmentsDialog : public qelDialog, public qelMouseHandler {
public:
    RequestedAppointmentsDialog();
    ~RequestedAppointmentsDialog() override;
    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;
    void acceptPressed() override {}
    void cancelPressed() override {}
    void loadRequests();

    qelGridMemory grid;
    qelButton slotsButton, editButton, deleteButton, closeButton;
    std::vector<AppointmentRequest> requests;

private:
    const AppointmentRequest* selected();
    void showSlots();
    void editSelected();
    void deleteSelected();
};
