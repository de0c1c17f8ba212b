/*
 * Gathers the salon's calendar, command buttons and appointment book in one panel that also
 * receives their events. The widgets call back into it through its handler and listener bases, and
 * the overrides act on state they share: the day shown, the looked-up customer and the move in
 * progress. reload is the full refresh, while loadScheduleeColumns and loadAppointments are its
 * two halves and must run in that order.
 */
#pragma once
// The salon edition's dashboard: a day calendar that picks the book's date,
// ten command buttons, and the appointment book of the service employees.
// It answers the book and the appointment dialogs as their listener.

#include <memory>

#include "app/editions/salon/AppointmentDialog.h"
#include "app/shell/CustomerChangeListener.h"
#include "records/Appointment.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/SelectionEvent.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButtonGrid.h"
#include "ui/widgets/qelCalendarScheduler.h"
#include "ui/widgets/qelVerticalCalendar.h"

class ICustomerDashboard;

// Each base after the panel itself is one way in: button commands, a day picked in the calendar,
// requests from the book, and customer changes from the home dashboard. The widgets and the home
// dashboard are given a pointer to this object, so it has to stay at one address while they may
// still call it.
class App_Dashboard_Salon : public qelTablePanel,
                            public qelActionHandler,
                            public qelSelectionHandler,
                            public qelCalendarSchedulerListener,
                            public CustomerChangeListener {
public:
    App_Dashboard_Salon();
    ~App_Dashboard_Salon() override;

    // The home dashboard that holds this one; it reports its customer cleared
    // at a logout.
    void setCustomerDashboard(ICustomerDashboard* home);
    // An empty customer (a logout): the next user starts with no looked-up
    // customer, so "Send Email" offers nobody's address.
    void customerChanged(const qelString& customerId, const qelString& name, int isWalkIn) override;
    // The "Main" card shown again (after the administration card): the book
    // is read afresh.
    void onDisplayed() override;
    // Reads the company texts, the staff columns and the appointments afresh for the current
    // bookDate; it does not change the day.
    void reload();
    // Clears the book first, so it must be followed by loadAppointments.
    void loadScheduleeColumns();
    // Does not touch bookDate or the columns; pass getBookDate() to stay in step with what the
    // book shows.
    void loadAppointments(const qelString& date);
    void actionPerformed(ActionEvent* event) override;
    void selectionChanged(SelectionEvent* event) override;
    // Prints the company texts above the list, so reload must have filled them first.
    void showCustomerHistory(const qelString& customerId);
    const qelString& getBookDate() const { return bookDate; }

    // --- the book's listener ---
    int canCreateAppointments() override;
    int canEditAppointments() override;
    int canCancelAppointments() override;
    int canDeleteAppointments() override;
    int canMoveAppointments() override;
    int isAppointmentLinked(const qelString& appointmentId) override;
    int canLinkAppointment(const qelString& appointmentId) override;
    int selectCustomer(qelString& customerId, qelString& name, qelString& telephone, qelString& email,
                       qelString& note) override;
    int editCustomerAlertNote(const qelString& customerId, qelString& note) override;
    int addNewCustomer(qelString& customerId, qelString& name, qelString& telephone, qelString& email) override;
    int reservedFlag() override { return 1; }
    int getServiceCategories(std::vector<qelProperty>& out) override;
    int getCategoryServices(const qelString& categoryId, std::vector<qelProperty>& out) override;
    int getEmployeeServices(const qelString& employeeId, std::vector<EmployeeServiceEntry>& out) override;
    int getEmployeeService(const qelString& employeeId, const qelString& productId,
                           EmployeeServiceEntry& out) override;
    int addAppointment(const qelString& date, const qelString& scheduleeId, const qelString& customerId,
                       const qelString& customerName, const qelString& serviceId, const qelString& serviceName,
                       const qelString& appointmentType, const qelString& requestType, int startHour, int startMinute,
                       int endHour, int endMinute, const qelString& linkedToAppointmentId,
                       qelString& newAppointmentId) override;
    int moveAppointment(const qelString& date, const qelString& scheduleeId, const qelString& appointmentId,
                        int startHour, int startMinute, int endHour, int endMinute, int lengthMinutes) override;
    int cancelAppointment(const qelString& appointmentId) override;
    int deleteAppointment(const qelString& appointmentId) override;
    int startAppointmentMove(const qelString& appointmentId) override;
    int unlinkAppointment(const qelString& appointmentId) override;
    int linkAppointments(const qelString& appointmentId, const qelString& targetAppointmentId) override;
    int hasScheduleConflict(const std::vector<qelString>& excludedAppointmentIds, const qelString& date,
                            const qelString& scheduleeId, int startHour, int startMinute,
                            int lengthMinutes) override;
    int changeAppointmentStatus(const qelString& appointmentId, const qelString& statusCode) override;
    int loadAppointmentChain(const qelString& appointmentId, std::vector<SchedulerChainEntry>& out) override;
    int deleteAppointmentChain(const qelString& appointmentId, int askAboutChain) override;
    std::vector<qelString> getAppointmentMenuItems(const qelString& appointmentId, const qelString& status) override;
    int appointmentMenuItemChosen(const qelString& itemText, const qelString& appointmentId,
                                  const qelString& customerId, const qelString& status) override;
    std::vector<qelString> getScheduleeMenuItems(const qelString& scheduleeId) override;
    int scheduleeMenuItemChosen(const qelString& itemText, const qelString& scheduleeId) override;
    int reloadAppointments() override;
    // Hands back the raw flag, which actionPerformed sets to 0 on every action it receives.
    int isMoveModeActive() override { return moveMode; }
    int placeMovedAppointment(const qelString& scheduleeId, int hour, int minute) override;
    int updateAppointmentChain(const qelString& appointmentId, const qelString& customerId,
                               const qelString& customerName, const std::vector<AppointmentServiceRow>& rows) override;

    // The "Checkout" of an appointment's pop-up: its chain into a new sale.
    int checkout(const qelString& appointmentId, const qelString& customerId);
    void sendReminders();

    // The three widgets are held by value and added to the panel by address in the constructor, so
    // they live exactly as long as the panel does.
    qelVerticalCalendar dayCalendar;
    qelButtonGrid commandGrid;
    qelCalendarScheduler book;

private:
    void build();
    void bookTitleFor(const qelString& date);
    bool bookDateEditable() const;
    bool userMayChangeAppointments() const;
    int cancelSingle(Appointment& a);
    bool storeMove(Appointment& a, const qelString& scheduleeId, const qelString& date, int hour, int minute,
                   int length);
    void customerNoteView(const Appointment& a);
    void openRequestCommand(bool newRequest);
    void clockInOut();
    void lookUpCustomer();
    void openSale(bool onHoldOnly);

    // The day of the book's title, hours and appointments. It starts as today and follows the
    // calendar; code that sets it has to reload the columns and then the appointments, or the book
    // goes on showing the old day.
    qelString bookDate;
    // Copied from the company header by reload. The reminders quote the name, and the appointment
    // history prints all six.
    qelString companyName, companyAddress1, companyAddress2, companyTelephone, companyEmail, companyWebSite;
    // Set together by lookUpCustomer and emptied together by customerChanged. The e-mail may be
    // empty while the id is set, when the customer has no address or the record could not be read.
    qelString lookedUpCustomerId, lookedUpCustomerName, lookedUpCustomerEmail;
    int moveMode = 0;
    Appointment movingAppointment;
    // Lent to the book by pointer in build, so it has to exist for as long as the book may use it.
    SalonVisitEditor visitEditor;
    // 0 until build has finished; onDisplayed reloads nothing before that.
    int built = 0;
    // Not owned: this panel never deletes it, so whoever sets it must keep it alive while commands
    // can arrive. It may be null.
    ICustomerDashboard* homeScreen = nullptr;
};
