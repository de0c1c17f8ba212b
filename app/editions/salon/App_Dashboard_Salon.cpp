/*
 * Drives the salon's main screen, with bookDate as the one day that the book's title, hours,
 * columns and appointments all follow. build wires the calendar, the buttons and the book to this
 * panel and does the first reload; after that a picked day or a command sets off the next load.
 * Columns are loaded before appointments, because loading the columns clears the book. Commands
 * that may alter visits end by reading the day's appointments again.
 */
#include "app/editions/salon/App_Dashboard_Salon.h"

#include "app/customers/SendEmailDialog.h"
#include "app/editions/salon/AppointmentRequestDialog.h"
#include "app/editions/salon/SalonAppointments.h"
#include "app/reports/App_CustomerHistoryReport.h"
#include "app/sales/App_SaleDialog.h"
#include "app/shell/CompanyHeader.h"
#include "app/shell/ICustomerDashboard.h"
#include "app/shell/QueryViewerDialog.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/ShellScreens.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/ClockInOutRecord.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/EmployeeService.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelTheme.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;

// The key is what actionPerformed compares, so a new button needs an entry here and a branch
// there. The ten entries fill the 5 by 2 grid that build sets up.
const struct {
    const char16_t* caption;
    const char16_t* key;
    const char16_t* picture;
} commands[] = {{u"New Request", u"RequestAppointment", u"add.gif"},
                {u"Requests", u"RequestedAppointments", u"waitinglist.gif"},
                {u"Find Sale", u"LookupSale", u"select.gif"},
                {u"New Sale", u"NewSale", u"order.gif"},
                {u"Sales on Hold", u"OnHoldSales", u"order.gif"},
                {u"Customer", u"LookupCustomer", u"find.gif"},
                {u"Settings", u"Settings", u"administration.gif"},
                {u"Clock In/Out", u"ClockInOut", u"clockin.gif"},
                {u"Send Reminders", u"SendReminders", u"sendemail.gif"},
                {u"Send Email", u"SendEmail", u"sendemail.gif"}};

qelString today() {
    qelString t;
    getTodayDate(t);
    return t;
}
}  // namespace

// The calendar covers rows 0 and 1 with the buttons in row 3 below it, and the book takes all four
// rows of column 2; row 2 and column 1 are gaps. build comes last, when the widgets already have
// their places.
App_Dashboard_Salon::App_Dashboard_Salon() {
    addColumn(fill, 270);
    addColumn(10);
    addColumn(fill);
    addRow(60);
    addRow(fill, 210);
    addRow(5);
    addRow(fill);
    add(&dayCalendar, 0, 0, 1, 2);
    add(&commandGrid, 0, 3);
    add(&book, 2, 0, 1, 4);
    build();
}

App_Dashboard_Salon::~App_Dashboard_Salon() = default;

void App_Dashboard_Salon::build() {
    // Must be set before reload, which reads the opening hours, the staff's hours and the
    // appointments for this date.
    bookDate = today();
    commandGrid.setRowCount(5);
    commandGrid.setColumnCount(2);
    commandGrid.setLayoutMode(1);
    for (const auto& c : commands)
        commandGrid.addItem(c.caption, c.key, standardButtonImagePath(c.picture), themeButtonBackgroundColor(),
                            themeButtonForegroundColor());
    commandGrid.setActionHandler(this);
    dayCalendar.setSelectionHandler(this);
    book.setListener(this);
    book.setVisitEditor(&visitEditor);
    book.setTitle(getTodayDisplayDate() + u" Appointments");
    book.setDragEnabled(1);
    reload();
    // Set last, so that an onDisplayed arriving earlier does not load a book that is not yet wired
    // up.
    built = 1;
}

void App_Dashboard_Salon::onDisplayed() {
    if (built) reload();
}

void App_Dashboard_Salon::bookTitleFor(const qelString& date) {
    book.setTitle(formatDisplayDate(date) + u" Appointments");
}

// Without a database the company texts keep their earlier values, but the two book loads are still
// called. Their order matters: the columns clear the book, so appointments loaded first would be
// lost.
void App_Dashboard_Salon::reload() {
    if (IDatabase* db = qelRecordStore::database()) {
        CompanyHeader header;
        loadShownCompanyHeader(*db, header);
        companyName = header.companyName;
        companyAddress1 = header.address;
        companyAddress2 = header.address2;
        companyTelephone = header.telephone;
        companyEmail = header.email;
        companyWebSite = header.webSite;
    }
    loadScheduleeColumns();
    loadAppointments(bookDate);
}

// Rebuilds the book for bookDate and leaves it without appointments, so callers run
// loadAppointments afterwards. Painting is off in between, which keeps the half-built book off the
// screen.
void App_Dashboard_Salon::loadScheduleeColumns() {
    book.setPaintEnabled(0);
    book.clearAll();
    // The opening hours of the weekday the book shows.
    int sh = 0, sm = 0, eh = 0, em = 0;
    salon::businessHoursOf(bookDate, sh, sm, eh, em);
    book.setHours(sh, sm, eh, em);
    int y = 0, m = 0, d = 0;
    splitDate(bookDate, &y, &m, &d);
    // Employee schedules are kept by weekday name, so the date is split and turned into that name
    // once for the whole staff.
    const qelString weekday = getDayOfWeekName(y, m, d);
    bookTitleFor(bookDate);
    std::vector<Employee> staff;
    Employee::loadList(staff, {{u"IsServiceStaff", u"=", u"Y"}}, u"FirstName", 1);
    for (const Employee& e : staff) {
        book.addSchedulee(e.qeluid, e.FirstName + u" " + e.LastName, bookDate, e.BackgroundColor);
        EmployeeSchedule schedule;
        // An employee without a schedule for this weekday still gets a column, open all day from
        // 0000 to 2359.
        if (schedule.loadByEmployeeAndDay(e.qeluid, weekday))
            book.setScheduleeHours(e.qeluid, schedule.StartTime, schedule.EndTime);
        else
            book.setScheduleeHours(e.qeluid, u"0000", u"2359");
    }
    book.setPaintEnabled(1);
}

// Replaces the appointments only and leaves the columns alone, so the date passed should be the
// one the columns were built for.
void App_Dashboard_Salon::loadAppointments(const qelString& date) {
    book.setPaintEnabled(0);
    book.clearAppointments();
    // Runs before the query, so that whatever it changes in the day's visits is already part of
    // the list read below.
    salon::reopenVoidedCheckouts(date);
    std::vector<Appointment> booked;
    Appointment::loadList(booked, {{u"AppointmentDate", u"=", date}}, u"qeluid", 1);
    for (const Appointment& a : booked) {
        int sh = 0, sm = 0, eh = 0, em = 0;
        splitTime(a.AppointmentTime, &sh, &sm);
        // The record keeps a start and a length while the book wants an end: 10:30 with 45 minutes
        // gives 11:15.
        addMinutesToTime(sh, sm, a.AppointmentLengthInMinutes, &eh, &em);
        book.addAppointment(a.AppointmentDate, a.qeluid, a.ScheduleeID, a.CustomerID, a.Name, a.ServiceID,
                            a.ServiceName, a.AppointmentType, a.RequestType, sh, sm, eh, em, a.AppointmentStatus);
    }
    book.setPaintEnabled(1);
}

void App_Dashboard_Salon::selectionChanged(SelectionEvent* event) {
    if (event->getSourceId() != dayCalendar.getId()) return;
    // Stored before the loads, because loadScheduleeColumns takes its day from this member and not
    // from an argument.
    bookDate = dayCalendar.selectedDate();
    bookTitleFor(bookDate);
    loadScheduleeColumns();
    loadAppointments(bookDate);
}

void App_Dashboard_Salon::actionPerformed(ActionEvent* event) {
    // Cleared before the source is even checked, so any action that arrives here ends a move under
    // way and isMoveModeActive answers 0 from then on.
    moveMode = 0;
    if (event->getSourceId() != commandGrid.getId()) return;
    const qelString& key = event->commandText;
    if (key.equalsNoCaseCStr(u"RequestAppointment")) return openRequestCommand(true);
    if (key.equalsNoCaseCStr(u"RequestedAppointments")) return openRequestCommand(false);
    if (key.equalsNoCaseCStr(u"ClockInOut")) return clockInOut();
    if (key.equalsNoCaseCStr(u"Settings")) {
        // homeScreen is null until setCustomerDashboard is called, and until then the Settings
        // button does nothing.
        if (homeScreen) homeScreen->showAdministration();
        return;
    }
    if (key.equalsNoCaseCStr(u"NewSale")) {
        App_SaleDialog sale{qelString()};
        qelString saved;
        sale.showNewPickupOrder(this, saved);
        return;
    }
    if (key.equalsNoCaseCStr(u"LookupSale")) return openSale(false);
    if (key.equalsNoCaseCStr(u"OnHoldSales")) return openSale(true);
    if (key.equalsNoCaseCStr(u"LookupCustomer")) return lookUpCustomer();
    if (key.equalsNoCaseCStr(u"SendReminders")) return sendReminders();
    if (key.equalsNoCaseCStr(u"SendEmail")) {
        SendEmailDialog mail;
        // Empty when no customer was looked up, when the one looked up has no address, or after
        // customerChanged has cleared it.
        mail.initialAddress = lookedUpCustomerEmail;
        mail.showModal(this);
    }
}

// The two flags passed to the selector are opposites: 1 and 0 for the ordinary search, 0 and 1 for
// sales on hold. Leaving the selector without a choice returns before a sale dialog is made.
void App_Dashboard_Salon::openSale(bool onHoldOnly) {
    RecordSelector selector;
    qelString id, text;
    if (!selector.selectSale(this, id, text, onHoldOnly ? 0 : 1, onHoldOnly ? 1 : 0)) return;
    App_SaleDialog sale{qelString()};
    sale.showOrder(this, id);
    // A visit's sale paid here checks the visit out; the book shows it now.
    loadAppointments(bookDate);
}

void App_Dashboard_Salon::clockInOut() {
    const qelApplication& app = getApplication();
    if (app.getUserName().equalsNoCaseCStr(u"admin") || app.getUserId() == u"0") {
        showWarningMessage(u"You are logged in as the ADMIN user, you cannot clock in or out using the ADMIN system "
                           u"user",
                           qelString());
        return;
    }
    ClockInOutRecord record;
    // Mode 0 means the user has clocked in today and not yet out, where a clock-out time shorter
    // than four characters counts as none. An entry with an empty clock-out time gives 0, one with
    // "1730" gives 1, and no entry for today gives 1 too.
    const int mode = record.loadTodayClockIn(app.getUserId()) && record.ClockOutTime.length() < 4 ? 0 : 1;
    openShellScreen(this, u"The clock card", [&](ShellScreens& s) { return s.showClockCard(this, mode); });
}

// Also signs this panel up for the customer changes that reach customerChanged. A null home is
// stored but registers nothing.
void App_Dashboard_Salon::setCustomerDashboard(ICustomerDashboard* home) {
    homeScreen = home;
    if (home) home->setCustomerChangeListener(this);
}

// Acts only on an empty id; a change to another customer leaves the looked-up one in place.
void App_Dashboard_Salon::customerChanged(const qelString& customerId, const qelString&, int) {
    if (!customerId.isEmpty()) return;
    lookedUpCustomerId = qelString();
    lookedUpCustomerName = qelString();
    lookedUpCustomerEmail = qelString();
}

void App_Dashboard_Salon::lookUpCustomer() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectCustomer(this, id, name, 1, 0, 0, 0)) return;
    // Emptied before the record is read, so that if loadByUid fails the previous customer's
    // address does not stay behind under the new name.
    lookedUpCustomerEmail = qelString();
    Customer c;
    if (c.loadByUid(id)) lookedUpCustomerEmail = c.Email;
    lookedUpCustomerId = id;
    lookedUpCustomerName = name;
    App_CustomerHistoryReport history(id);
    history.showModal(this);
}

// The id travels as a bound parameter and not as part of the SQL text. The inner join drops
// appointments whose ScheduleeID matches no employee. The names given to addColumn must match
// columns of this query, including the alias EmployeeName.
void App_Dashboard_Salon::showCustomerHistory(const qelString& customerId) {
    QueryViewerDialog viewer(u"SELECT Appointment.*, Employee.LastName AS EmployeeName FROM Appointment INNER JOIN "
                             u"Employee ON Employee.qeluid = Appointment.ScheduleeID WHERE Appointment.CustomerID = ? "
                             u"ORDER BY Appointment.AppointmentDate DESC",
                             {qelSqlValue(customerId)}, 1);
    viewer.setHeaderTexts(companyName, companyAddress1, companyAddress2, companyTelephone, companyEmail,
                          companyWebSite);
    viewer.setTitle(lookedUpCustomerName + u"'s Appointments History");
    viewer.addColumn(u"AppointmentDate", u"Appointment<br>Date", 1, 7);
    viewer.addColumn(u"AppointmentTime", u"Appointment<br>Time", 1, 19);
    viewer.addColumn(u"AppointmentStatus", u"Appointment<br>Status", 1, 1);
    viewer.addColumn(u"AppointmentLengthInMinutes", u"Duration", 1, 1);
    viewer.addColumn(u"ServiceName", u"Service<br>Name", 1, 1);
    viewer.addColumn(u"EmployeeName", u"Service<br>Provider", 1, 1);
    viewer.showModal(this);
}

// A new request is saved only when its dialog was accepted, with the logged-in user as its
// employee, and a failed save shows the message that save filled in. Both paths then reload the
// day's appointments, even after a cancel.
void App_Dashboard_Salon::openRequestCommand(bool newRequest) {
    if (newRequest) {
        AppointmentRequestDialog dialog;
        dialog.showModal(this);
        if (dialog.accepted) {
            AppointmentRequest request;
            dialog.copyTo(request);
            request.EmployeeID = getApplication().getUserId();
            qelString message;
            if (!request.save(message)) showErrorMessage(message, qelString());
        }
    } else {
        RequestedAppointmentsDialog dialog;
        dialog.showModal(this);
    }
    loadAppointments(bookDate);
}

// Each reminder goes as a text message through the customer's carrier and as
// an e-mail, both on the e-mail road of the customers' screens; the count
// says how many messages were sent and how many failed.
void App_Dashboard_Salon::sendReminders() {
    qelString date;
    int day = 0, month = 0, year = 0;
    if (!askDate(this, date, day, month, year, u"Select Appointments Date")) return;
    // Today itself is accepted; only a date that compares below it is refused.
    if (date.compare(today()) < 0) {
        showErrorMessage(u"You have selected a past date, reminders cannot be sent for dates that have passed",
                         qelString());
        return;
    }
    std::vector<Appointment> due;
    Appointment::loadList(due, {{u"AppointmentDate", u"=", date}, {u"AppointmentStatus", u"=", u"ACTIVE"}});
    ShellScreens* screens = getShellScreens();
    int sent = 0, failed = 0;
    // Checked once before the loop: with no active appointments, no shell screens or e-mail not
    // ready, nothing is attempted and the other branch does the counting.
    if (!due.empty() && screens && screens->getEmailState() == ShellScreens::EmailReady) {
        const qelString shownDate = formatDisplayDate(date);
        for (const Appointment& a : due) {
            Customer c;
            qelString error;
            const qelString text = qelString(u"This is a reminder that you have an appointment for a ") +
                                   a.ServiceName + u" on " + shownDate + u" at " + formatDisplayTime(a.AppointmentTime) +
                                   u" with " + companyName;
            // Each appointment adds exactly two to the counters, one for the text message and one
            // for the e-mail; the conditional picks which counter goes up. A customer who cannot
            // be loaded adds two failures, one without an e-mail address at least one. Three
            // appointments, one of them lacking an address and all else sent, give 5 sent and 1
            // failed.
            const bool known = c.loadByUid(a.CustomerID);
            (known && screens->sendTextMessage(a.CustomerID, text, error) ? sent : failed) += 1;
            (known && c.Email.length() && screens->sendEmail(c.Email, u"Appointment Reminder", text, error) ? sent
                                                                                                           : failed) += 1;
        }
    } else {
        // Counts the same two messages per appointment as the loop does: 3 appointments give 6
        // failures, and none gives 0.
        failed = 2 * static_cast<int>(due.size());
    }
    showInfoMessage(qelString(u"A total of ") + qelString::fromInt(sent) + u" reminders were sent, " +
                        qelString::fromInt(failed) + u" could not be sent!",
                    qelString());
}
