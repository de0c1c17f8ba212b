#pragma once
// What the appointment book asks of its host and what the appointment
// dialogs ask through it: rights, the customer and service catalogue, and
// every change to the stored appointments. The book and the dialogs keep no
// data of their own; the host answers each call from the database.

#include <vector>

#include "foundation/qelProperty.h"
#include "foundation/qelString.h"

// One service line of a visit as the appointment dialog hands it to the book.
struct AppointmentServiceRow {
    qelString rowID;
    qelString appointmentDate;
    qelString serviceProviderId;
    qelString serviceProviderName;
    qelString serviceID;
    qelString serviceName;
    qelString appointmentType;
    qelString requestType;
    int startHour = 0;
    int endHour = 0;
    int startMinute = 0;
    int endMinute = 0;
    int duration = 0;
    // The stored appointment the line edits; empty for a line added now.
    qelString appointmentId;
};

// One service an employee performs, with the employee's own price, cost and
// length.
struct EmployeeServiceEntry {
    qelString ProductID;
    double Price = 0;
    double Cost = 0;
    int Duration = 0;
};

// One stored appointment of a visit, as the book shows it in the edit dialog.
struct SchedulerChainEntry {
    qelString appointmentId;
    qelString customerId;
    qelString customerName;
    qelString telephone;
    qelString serviceId;
    qelString serviceName;
    qelString appointmentType;
    qelString requestType;
    qelString date;
    qelString time;
    int lengthMinutes = 0;
    qelString scheduleeId;
    qelString status;
};

class qelCalendarSchedulerListener {
public:
    virtual ~qelCalendarSchedulerListener() = default;

    virtual int canCreateAppointments() = 0;
    virtual int canEditAppointments() = 0;
    virtual int canCancelAppointments() = 0;
    virtual int canDeleteAppointments() = 0;
    virtual int canMoveAppointments() = 0;
    virtual int isAppointmentLinked(const qelString& appointmentId) = 0;
    virtual int canLinkAppointment(const qelString& appointmentId) = 0;
    virtual int selectCustomer(qelString& customerId, qelString& name, qelString& telephone, qelString& email,
                               qelString& note) = 0;
    virtual int editCustomerAlertNote(const qelString& customerId, qelString& note) = 0;
    virtual int addNewCustomer(qelString& customerId, qelString& name, qelString& telephone, qelString& email) = 0;
    // Kept in its place for the order of the others; the salon answers 1.
    virtual int reservedFlag() = 0;
    virtual int getServiceCategories(std::vector<qelProperty>& out) = 0;
    virtual int getCategoryServices(const qelString& categoryId, std::vector<qelProperty>& out) = 0;
    virtual int getEmployeeServices(const qelString& employeeId, std::vector<EmployeeServiceEntry>& out) = 0;
    virtual int getEmployeeService(const qelString& employeeId, const qelString& productId,
                                   EmployeeServiceEntry& out) = 0;
    virtual int addAppointment(const qelString& date, const qelString& scheduleeId, const qelString& customerId,
                               const qelString& customerName, const qelString& serviceId,
                               const qelString& serviceName, const qelString& appointmentType,
                               const qelString& requestType, int startHour, int startMinute, int endHour,
                               int endMinute, const qelString& linkedToAppointmentId,
                               qelString& newAppointmentId) = 0;
    // Called once when a dragged appointment is let go (or moved by a key);
    // the host checks the new place, asks, and stores it.
    virtual int moveAppointment(const qelString& date, const qelString& scheduleeId, const qelString& appointmentId,
                                int startHour, int startMinute, int endHour, int endMinute, int lengthMinutes) = 0;
    virtual int cancelAppointment(const qelString& appointmentId) = 0;
    virtual int deleteAppointment(const qelString& appointmentId) = 0;
    virtual int startAppointmentMove(const qelString& appointmentId) = 0;
    virtual int unlinkAppointment(const qelString& appointmentId) = 0;
    virtual int linkAppointments(const qelString& appointmentId, const qelString& targetAppointmentId) = 0;
    // Whether the time overlaps a stored appointment of the schedulee other
    // than the excluded ones (the lines of the visit being edited).
    virtual int hasScheduleConflict(const std::vector<qelString>& excludedAppointmentIds, const qelString& date,
                                    const qelString& scheduleeId, int startHour, int startMinute,
                                    int lengthMinutes) = 0;
    virtual int changeAppointmentStatus(const qelString& appointmentId, const qelString& statusCode) = 0;
    virtual int loadAppointmentChain(const qelString& appointmentId, std::vector<SchedulerChainEntry>& out) = 0;
    virtual int deleteAppointmentChain(const qelString& appointmentId, int askAboutChain) = 0;
    virtual std::vector<qelString> getAppointmentMenuItems(const qelString& appointmentId,
                                                           const qelString& status) = 0;
    virtual int appointmentMenuItemChosen(const qelString& itemText, const qelString& appointmentId,
                                          const qelString& customerId, const qelString& status) = 0;
    virtual std::vector<qelString> getScheduleeMenuItems(const qelString& scheduleeId) = 0;
    virtual int scheduleeMenuItemChosen(const qelString& itemText, const qelString& scheduleeId) = 0;
    virtual int reloadAppointments() = 0;
    virtual int isMoveModeActive() = 0;
    virtual int placeMovedAppointment(const qelString& scheduleeId, int hour, int minute) = 0;
    // An edited visit: its lines stored in one transaction, the lines that
    // carry an appointment id updated in place, new ones added to the chain,
    // lines no longer there removed.
    virtual int updateAppointmentChain(const qelString& appointmentId, const qelString& customerId,
                                       const qelString& customerName,
                                       const std::vector<AppointmentServiceRow>& rows) = 0;
};

// The appointment dialog as the book opens it: the visit's values in, the
// customer and the lines out. Installed by the host, since the dialog is a
// screen of the salon edition.
struct SchedulerVisit {
    qelString title;
    std::vector<qelProperty> providers;
    qelString appointmentDate;
    qelString preselectedProviderId;
    int startHour = 0;
    int startMinute = 0;
    int lengthMinutes = 15;
    qelString customerId;
    qelString customerName;
    qelString customerTelephone;
    std::vector<AppointmentServiceRow> rows;
};

class qelComponent;

class qelAppointmentVisitEditor {
public:
    virtual ~qelAppointmentVisitEditor() = default;
    // True when the user confirmed; visit then holds the customer and lines.
    virtual bool editVisit(qelComponent* parent, qelCalendarSchedulerListener* listener, SchedulerVisit& visit) = 0;
};
