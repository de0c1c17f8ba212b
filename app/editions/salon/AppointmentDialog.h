#pragma once
// Books one customer visit of one or more services, each line with its own
// stylist, date, start and length; the customer and the referral and
// promotion marks are the visit's. Everything it reads comes through the
// book's listener; the book stores the lines when the dialog ends with OK.

#include <vector>

#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/SelectionEvent.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelButtonGrid.h"
#include "ui/widgets/qelCalendarSchedulerListener.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelHorizontalCalendar.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelSpinner.h"
#include "ui/widgets/qelTextArea.h"
#include "ui/widgets/qelTextField.h"

struct SingleAppointmentValues;

class AppointmentDialog : public qelDialog, public qelMouseHandler, public qelSelectionHandler {
public:
    explicit AppointmentDialog(qelCalendarSchedulerListener* listener);
    ~AppointmentDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;
    void selectionChanged(SelectionEvent* event) override;
    void acceptPressed() override {}
    void cancelPressed() override {}

    void addServiceProvider(const qelString& id, const qelString& name) { providers.emplace_back(id, name); }
    // Shows a line in the grid (and keeps it when adding); its row id.
    qelString addServiceRow(AppointmentServiceRow row, bool keep);
    void refreshServiceButtons();

    // --- the visit ---
    qelCalendarSchedulerListener* listener;
    std::vector<qelProperty> providers;
    qelString preselectedProviderId;
    qelString appointmentDate;
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
    int lengthMinutes = 15;
    qelString customerId, customerName, customerTelephone;
    std::vector<AppointmentServiceRow> rows;
    int nextRowId = 1;
    int accepted = 0;
    std::vector<qelProperty> categoryServices;
    std::vector<EmployeeServiceEntry> providerServices;

    // --- the components ---
    qelButtonGrid categories;
    qelButtonGrid services;
    qelGridMemory selectedServices;
    qelHorizontalCalendar calendar;
    qelCheckBox filterByStaff, referal, promotion;
    qelTextField nameField, telephoneField;
    qelTextArea noteBox;
    qelLabel stylistCaption, dateCaption, timeCaption;
    qelSpinner lengthSpinner;
    qelButton selectCustomerButton, newCustomerButton, walkInButton, editServiceButton, deleteServiceButton,
        editNoteButton, okButton, cancelButton;

private:
    void addServiceFromButton(const qelString& serviceId);
    void editSelectedLine();
    void deleteSelectedLine();
    void chooseWalkIn();
    void editNote();
    void pressOk();
    // False when the user declined to double-book; checks the stored book
    // (without the visit's own appointments) and the visit's other lines.
    bool confirmFree(const qelString& ownRowId, const qelString& date, const qelString& providerId, int hour,
                     int minute, int length, const qelString& question);
    bool lineAllowed(const qelString& rowId, const qelString& date, const SingleAppointmentValues& values);
    std::vector<qelString> visitKeys() const;
    void showLine(int64_t gridRow, const AppointmentServiceRow& row);
    bool isWalkIn() const;
    int built = 0;
};

// The appointment dialog as the book opens it.
class SalonVisitEditor : public qelAppointmentVisitEditor {
public:
    bool editVisit(qelComponent* parent, qelCalendarSchedulerListener* listener, SchedulerVisit& visit) override;
};
