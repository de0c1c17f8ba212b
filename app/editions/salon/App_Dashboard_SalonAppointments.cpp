// The appointment book's listener as the salon dashboard answers it.

#include "app/editions/salon/App_Dashboard_Salon.h"
#include "app/editions/salon/SalonAppointments.h"
#include "app/sales/App_SaleDialog.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/QueryViewerDialog.h"
#include "records/Employee.h"
#include "app/shell/RecordSelector.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/Category.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"
#include "records/EmployeePermissions.h"
#include "records/EmployeeService.h"
#include "records/Product.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {
qelString today() {
    qelString t;
    getTodayDate(t);
    return t;
}
// One column of the lists that scheduleeMenuItemChosen opens. The column text has to match a name
// the query returns, be it a table field or an alias such as ServiceName.
struct ViewColumn {
    const char16_t* column;
    const char16_t* caption;
    int width;
    int type;
};
bool loggedIn() { return getApplication().getUserId().length() > 0; }
// The login test comes first, so with nobody logged in the && stops there and the permissions
// pointer is not dereferenced.
bool isAdministrator() { return loggedIn() && getCurrentUserPermissions()->IsAdministrator; }
// The book of a day that has passed is kept as it happened.
bool notPast(const qelString& date) { return date.compareNoCase(today()) >= 0; }
// Shared by startAppointmentMove and placeMovedAppointment, because a move can be refused at
// either end: when it is picked up and when it is put down.
const char16_t* const kPastMove = u"You have selected a past date, appointments cannot be moved to or from dates that have passed";
}  // namespace

// Goes by the date on show in the book, and today still counts as editable. notPast compares dates
// as text, which gives the right order as long as they have eight characters with the year first.
// An empty date sorts before today and so counts as past.
bool App_Dashboard_Salon::bookDateEditable() const { return notPast(bookDate); }

// Someone must be logged in to change the book.
bool App_Dashboard_Salon::userMayChangeAppointments() const { return loggedIn(); }

// Creating, editing and cancelling share one rule: the date on show has not passed and someone is
// logged in.
int App_Dashboard_Salon::canCreateAppointments() { return bookDateEditable() && userMayChangeAppointments(); }
int App_Dashboard_Salon::canEditAppointments() { return bookDateEditable() && userMayChangeAppointments(); }
int App_Dashboard_Salon::canCancelAppointments() { return bookDateEditable() && userMayChangeAppointments(); }
// Permanent deletion needs an administrator, not just a login; deleteAppointment tests that right
// again when it runs.
int App_Dashboard_Salon::canDeleteAppointments() { return bookDateEditable() && isAdministrator(); }
// There is no date test here, since a move involves two dates and the book shows one at a time.
// moveAppointment, startAppointmentMove and placeMovedAppointment test the dates themselves.
int App_Dashboard_Salon::canMoveAppointments() { return userMayChangeAppointments(); }

// Answers 1 for an appointment that points to another one. An appointment that others point to,
// but whose own LinkedToAppointmentID is empty, answers 0, and so does an id that cannot be
// loaded.
int App_Dashboard_Salon::isAppointmentLinked(const qelString& appointmentId) {
    Appointment a;
    return a.loadByUid(appointmentId) && a.LinkedToAppointmentID.length() > 0;
}

int App_Dashboard_Salon::canLinkAppointment(const qelString& appointmentId) { return salon::isUnlinked(appointmentId); }

// A cancelled selection returns 0 before the contact fields are touched. Once a customer is chosen
// the result is 1 even if the record then fails to load; telephone, email and note keep the
// caller's values in that case.
int App_Dashboard_Salon::selectCustomer(qelString& customerId, qelString& name, qelString& telephone,
                                        qelString& email, qelString& note) {
    RecordSelector selector;
    if (!selector.selectCustomer(this, customerId, name, 1, 1, 1, 0)) return 0;
    Customer c;
    if (c.loadByUid(customerId)) {
        telephone = c.Telephone;
        email = c.Email;
        note = c.Note;
    }
    return 1;
}

// Returns 1 only when a changed note has been stored. A cancelled box, an unchanged text and a
// failed save give 0 and leave the caller's note alone, so AppointmentDialog can show the text it
// gets back as the stored one.
int App_Dashboard_Salon::editCustomerAlertNote(const qelString& customerId, qelString& note) {
    Customer c;
    if (!c.loadByUid(customerId)) return 0;
    const qelString before = c.Note;
    qelString text = c.Note;
    if (!askNote(this, qelString(u"Note for ") + c.Name, text, u"Customer Alert Note")) return 0;
    if (text.equalsNoCase(before)) return 0;
    c.Note = text;
    qelString message;
    if (!c.save(message)) return 0;
    note = text;
    return 1;
}

int App_Dashboard_Salon::addNewCustomer(qelString& customerId, qelString& name, qelString& telephone,
                                        qelString& email) {
    Customer c;
    if (!RecordSelector::quickAddCustomer(this, c)) return 0;
    customerId = c.qeluid;
    // When Name is empty, first and last name joined by a space stand in for it, because
    // AppointmentDialog refuses a visit without a customer name.
    name = c.Name.length() ? c.Name : c.FirstName + u" " + c.LastName;
    telephone = c.Telephone;
    email = c.Email;
    return 1;
}

// Each entry holds the category id as its name and the display text as its value.
// AppointmentDialog relies on that: the id comes back as the command text of the pressed button
// and goes on to getCategoryServices.
int App_Dashboard_Salon::getServiceCategories(std::vector<qelProperty>& out) {
    out.clear();
    // Looked up before the list is built, so that the loop can leave this category out by id.
    Category system;
    system.loadByNameAndCategoryType(u"System", u"STOCK");
    std::vector<Category> list;
    Category::loadList(list, {{u"categorytype", u"=", u"STOCK"}}, u"SortOrder", 1);
    for (const Category& c : list)
        if (!c.qeluid.equalsNoCase(system.qeluid)) out.emplace_back(c.qeluid, c.Name);
    return 1;
}

// Lists the products of the category that are marked as services. The default duration travels in
// firstInteger; AppointmentDialog copies it to the button and proposes it as the length of a new
// line.
int App_Dashboard_Salon::getCategoryServices(const qelString& categoryId, std::vector<qelProperty>& out) {
    out.clear();
    std::vector<Product> list;
    Product::loadList(list, {{u"CategoryID", u"=", categoryId}, {u"IsServiceProduct", u"=", u"Y"}}, u"SortOrder", 1);
    for (const Product& p : list) {
        out.emplace_back(p.qeluid, p.Name);
        out.back().firstInteger = p.ServiceDuration;
    }
    return 1;
}

// No employee means an empty list and success. getEmployeeService answers 0 for the same input,
// since it then has no entry to hand out.
int App_Dashboard_Salon::getEmployeeServices(const qelString& employeeId, std::vector<EmployeeServiceEntry>& out) {
    out.clear();
    if (employeeId.length() == 0) return 1;
    std::vector<EmployeeService> list;
    EmployeeService::loadList(list, {{u"EmployeeID", u"=", employeeId}});
    for (const EmployeeService& s : list) out.push_back({s.ProductID, s.Price, s.Cost, s.Duration});
    return 1;
}

int App_Dashboard_Salon::getEmployeeService(const qelString& employeeId, const qelString& productId,
                                            EmployeeServiceEntry& out) {
    if (employeeId.length() == 0) return 0;
    std::vector<EmployeeService> list;
    EmployeeService::loadList(list, {{u"EmployeeID", u"=", employeeId}, {u"ProductID", u"=", productId}});
    if (list.empty()) return 0;
    // Should several rows match the employee and product, the first one loaded counts. Without a
    // match, out stays as the caller passed it.
    out = {list.front().ProductID, list.front().Price, list.front().Cost, list.front().Duration};
    return 1;
}

// Booking something new ends a pending move. A date that is not eight characters long, such as an
// empty one, is replaced by the date on show in the book. insertAppointment does the storing and
// fills either the new id or the message shown below.
int App_Dashboard_Salon::addAppointment(const qelString& date, const qelString& scheduleeId,
                                        const qelString& customerId, const qelString& customerName,
                                        const qelString& serviceId, const qelString& serviceName,
                                        const qelString& appointmentType, const qelString& requestType,
                                        int startHour, int startMinute, int endHour, int endMinute,
                                        const qelString& linkedToAppointmentId, qelString& newAppointmentId) {
    moveMode = 0;
    qelString message;
    if (salon::insertAppointment(date.length() == 8 ? date : bookDate, scheduleeId, customerId, customerName,
                                 serviceId, serviceName, appointmentType, requestType, startHour, startMinute,
                                 endHour, endMinute, linkedToAppointmentId, newAppointmentId, message))
        return 1;
    showErrorMessage(message, qelString());
    return 0;
}

// A moved appointment (dragged, moved by a key or placed in move mode): its
// new place is checked against the book and the working hours, confirmed,
// then stored once.
bool App_Dashboard_Salon::storeMove(Appointment& a, const qelString& scheduleeId, const qelString& date, int hour,
                                    int minute, int length) {
    // A completed appointment is refused before its new place is even looked at.
    if (a.IsCheckedOut) {
        showErrorMessage(u"This appointment is marked as completed, it may not be moved.", u"Invalid request");
        return false;
    }
    qelString message;
    // Working hours are a hard limit: outside them the move ends here. An occupied time is softer
    // and merely changes the question further down.
    if (!salon::withinWorkingHours(scheduleeId, date, hour, minute, length, message)) {
        showErrorMessage(message, qelString());
        return false;
    }
    // Its own id is excluded, or it would collide with its old place: an hour at 10:00 moved to
    // 10:30 overlaps the stored 10:00 to 11:00 of the same appointment.
    const bool clash =
        Appointment::hasOverlap(std::vector<qelString>{a.qeluid}, date, scheduleeId, hour, minute, length, message);
    const qelString question =
        clash ? qelString(u"The new time is already booked, are you sure you want to double-book this spot?")
              : qelString(u"Are you sure you want to move the appointment to this new spot?");
    // An answer of 1 is Yes, and anything else ends the move. The fields are changed after this
    // point, so a declined move leaves the record as it was loaded.
    if (askQuestion(question, u"Confirm appointment move", 5) != 1) return false;
    a.ScheduleeID = scheduleeId;
    a.AppointmentDate = date;
    a.AppointmentTime = makeTimeString(hour, minute);
    a.AppointmentLengthInMinutes = length;
    if (a.save(message)) return true;
    if (message.length()) showErrorMessage(message, qelString());
    return false;
}

// Stores a move whose start and end are already known. An empty scheduleeId keeps the stylist, and
// a date that is not eight characters long keeps the day. The last parameter is ignored.
int App_Dashboard_Salon::moveAppointment(const qelString& date, const qelString& scheduleeId,
                                         const qelString& appointmentId, int startHour, int startMinute, int endHour,
                                         int endMinute, int) {
    moveMode = 0;
    Appointment a;
    if (!a.loadByUid(appointmentId)) return 0;
    // The day the appointment leaves and the day it goes to are both tested; neither may lie in
    // the past.
    if (!notPast(a.AppointmentDate) || !notPast(date.length() == 8 ? date : a.AppointmentDate)) return 0;
    int length = 0;
    // The length follows from the new start and end, so a different span changes it too: 10:15 to
    // 11:00 gives 45.
    getMinutesBetween(startHour, startMinute, endHour, endMinute, &length);
    return storeMove(a, scheduleeId.length() ? scheduleeId : a.ScheduleeID,
                     date.length() == 8 ? date : a.AppointmentDate, startHour, startMinute, length);
}

// Cancelling keeps the record and changes its status; deleteAppointmentChain is the method that
// removes records.
int App_Dashboard_Salon::cancelSingle(Appointment& a) {
    a.AppointmentStatus = u"CANCELLED";
    qelString message;
    if (a.save(message)) return 1;
    showErrorMessage(message, qelString());
    return 0;
}

int App_Dashboard_Salon::cancelAppointment(const qelString& appointmentId) {
    moveMode = 0;
    Appointment a;
    std::vector<Appointment> chain;
    if (!salon::loadChainOf(appointmentId, a, chain)) {
        showErrorMessage(u"Error retrieving the selected appointment information", u"Database error");
        return 0;
    }
    // A chain of one is the appointment alone, so there is nothing to ask about.
    if (chain.size() == 1) return cancelSingle(a);
    // With three linked appointments, No cancels the chosen one alone. Yes leads to a second
    // question, and No to that one cancels nothing at all.
    if (askQuestion(u"This appointment is linked to other appointments, click Yes to cancel the entire chain, or "
                    u"No to cancel this appointment ONLY.",
                    u"Confirm Deletion", 5) != 1)
        return cancelSingle(a);
    if (askQuestion(u"Are you sure you want to cancel the full appointment chain?", u"Confirm Deletion", 5) != 1)
        return 0;
    for (Appointment& member : chain) {
        // A completed member keeps its status while the rest of the chain is cancelled.
        if (member.IsCheckedOut) continue;
        member.AppointmentStatus = u"CANCELLED";
        qelString message;
        member.save(message);
    }
    return 1;
}

int App_Dashboard_Salon::deleteAppointment(const qelString& appointmentId) {
    moveMode = 0;
    if (!isAdministrator()) {
        showErrorMessage(u"Only an administrator may delete appointments permanently.", u"Unauthorized");
        return 0;
    }
    return deleteAppointmentChain(appointmentId, 1);
}

// With askAboutChain at 0 the whole chain goes without a question, and a failed load returns 0
// without a message. A failed delete is reported either way.
int App_Dashboard_Salon::deleteAppointmentChain(const qelString& appointmentId, int askAboutChain) {
    moveMode = 0;
    Appointment a;
    std::vector<Appointment> chain;
    if (!salon::loadChainOf(appointmentId, a, chain)) {
        if (askAboutChain)
            showErrorMessage(u"Error retrieving the selected appointment information", u"Database error");
        return 0;
    }
    // For a chain of three this list ends with one id after No, with three after Yes and Yes, and
    // with three straight away when no question is asked.
    std::vector<qelString> keys{a.qeluid};
    if (chain.size() > 1) {
        bool whole = !askAboutChain;
        if (askAboutChain &&
            askQuestion(u"This appointment is linked to other appointments, click Yes to delete the entire chain, or "
                        u"No to delete this appointment ONLY.",
                        u"Confirm Deletion", 5) == 1) {
            if (askQuestion(u"Are you sure you want to delete the full appointment chain?", u"Confirm Deletion", 5) !=
                1)
                return 0;
            whole = true;
        }
        if (whole) {
            // Emptied first because the chain contains the chosen appointment as well, and its id
            // would otherwise be listed twice.
            keys.clear();
            for (const Appointment& m : chain) keys.push_back(m.qeluid);
        }
    }
    qelString message;
    if (salon::deleteAppointments(keys, message)) return 1;
    showErrorMessage(message, qelString());
    return 0;
}

// First half of move mode: remembers the appointment while the user turns to another date.
// placeMovedAppointment is the second half.
int App_Dashboard_Salon::startAppointmentMove(const qelString& appointmentId) {
    if (!movingAppointment.loadByUid(appointmentId)) return 0;
    if (!notPast(movingAppointment.AppointmentDate)) {
        showErrorMessage(kPastMove, qelString());
        return 0;
    }
    showInfoMessage(u"You can now change to the date that you want to move this appointment to, and then click on "
                    u"any available spot to move the appointment to that spot",
                    qelString());
    // placeMovedAppointment does nothing until this flag is set. Adding, dragging, cancelling,
    // deleting or updating through the other methods clears it, which drops the pending move.
    moveMode = 1;
    return 1;
}

// The result is 0 on every path. A stored move shows itself by moveMode being cleared and the book
// being loaded again.
int App_Dashboard_Salon::placeMovedAppointment(const qelString& scheduleeId, int hour, int minute) {
    if (!moveMode || movingAppointment.qeluid.length() == 0) return 0;
    Appointment a;
    // Loaded afresh, since the record may have been changed, completed or deleted while the user
    // was looking for a spot. The checks that follow then judge its present state.
    if (!a.loadByUid(movingAppointment.qeluid)) return 0;
    if (!bookDateEditable() || !notPast(a.AppointmentDate)) {
        showErrorMessage(kPastMove, qelString());
        return 0;
    }
    // When storeMove refuses the spot or the user says No, move mode stays on and another spot can
    // be clicked.
    if (storeMove(a, scheduleeId, bookDate, hour, minute, a.AppointmentLengthInMinutes)) {
        moveMode = 0;
        loadAppointments(bookDate);
    }
    return 0;
}

// Takes this one appointment out of its chain and leaves the links of the others alone. One that
// points to nothing gives 0.
int App_Dashboard_Salon::unlinkAppointment(const qelString& appointmentId) {
    Appointment a;
    if (!a.loadByUid(appointmentId) || a.LinkedToAppointmentID.length() == 0) return 0;
    a.LinkedToAppointmentID = qelString();
    qelString message;
    return a.save(message);
}

// appointmentId is the one being attached, so it has to be free of links before the user is even
// asked. linkToRoot does the storing; if it fails without a message, the user sees none and the
// caller just gets 0.
int App_Dashboard_Salon::linkAppointments(const qelString& appointmentId, const qelString& targetAppointmentId) {
    if (!salon::isUnlinked(appointmentId)) {
        showWarningMessage(u"Only unlinked appointments can be linked together", qelString());
        return 0;
    }
    if (askQuestion(u"Are you sure you want to link these two appointments?", u"Confirm links", 5) != 1) return 0;
    qelString message;
    if (salon::linkToRoot(appointmentId, targetAppointmentId, message)) return 1;
    if (message.length()) showErrorMessage(message, u"Error");
    return 0;
}

// A plain yes or no for AppointmentDialog, so the message from hasOverlap is dropped. The excluded
// ids do not count as conflicts; the dialog passes the stored appointments of the visit being
// edited.
int App_Dashboard_Salon::hasScheduleConflict(const std::vector<qelString>& excluded, const qelString& date,
                                             const qelString& scheduleeId, int startHour, int startMinute,
                                             int lengthMinutes) {
    qelString message;
    return Appointment::hasOverlap(excluded, date, scheduleeId, startHour, startMinute, lengthMinutes, message);
}

int App_Dashboard_Salon::changeAppointmentStatus(const qelString& appointmentId, const qelString& statusCode) {
    // Completion is recorded by checkout once the sale is settled. Set by hand, it would mark a
    // visit as done with no sale behind it.
    if (statusCode.equalsNoCaseCStr(u"CHECKEDOUT")) {
        showWarningMessage(u"Completed status can only be set by the system when an appointment is checked out",
                           qelString());
        return 0;
    }
    Appointment a;
    if (!a.loadByUid(appointmentId)) return 0;
    if (a.AppointmentStatus.equalsNoCaseCStr(u"CHECKEDOUT") || a.IsCheckedOut) {
        showErrorMessage(u"This appointment is marked as completed, its status may not be changed.",
                         u"Invalid request");
        return 0;
    }
    // Handed over so that the question about linked appointments is asked for this way of
    // cancelling too.
    if (statusCode.equalsNoCaseCStr(u"CANCELLED")) return cancelAppointment(appointmentId);
    a.AppointmentStatus = statusCode;
    qelString message;
    return a.save(message);
}

// One completed member bars the whole chain from editing. The members are tested in a pass of
// their own before any is copied, so out is still empty when the chain is refused.
int App_Dashboard_Salon::loadAppointmentChain(const qelString& appointmentId, std::vector<SchedulerChainEntry>& out) {
    out.clear();
    Appointment a;
    std::vector<Appointment> chain;
    if (!salon::loadChainOf(appointmentId, a, chain)) return 0;
    for (const Appointment& m : chain)
        if (m.IsCheckedOut) {
            showErrorMessage(u"This appointment is marked as completed, it may not be edited.", u"Invalid request");
            return 0;
        }
    for (const Appointment& m : chain)
        out.push_back({m.qeluid, m.CustomerID, m.Name, m.Telephone, m.ServiceID, m.ServiceName, m.AppointmentType,
                       m.RequestType, m.AppointmentDate, m.AppointmentTime, m.AppointmentLengthInMinutes,
                       m.ScheduleeID, m.AppointmentStatus});
    return 1;
}

// Takes the edited visit back as a list of rows and leaves the storing to updateChain. A pending
// move is dropped, whether or not the update succeeds.
int App_Dashboard_Salon::updateAppointmentChain(const qelString& appointmentId, const qelString& customerId,
                                                const qelString& customerName,
                                                const std::vector<AppointmentServiceRow>& rows) {
    moveMode = 0;
    qelString message;
    if (salon::updateChain(appointmentId, customerId, customerName, rows, message)) return 1;
    showErrorMessage(message, qelString());
    return 0;
}

std::vector<qelString> App_Dashboard_Salon::getAppointmentMenuItems(const qelString& appointmentId,
                                                                    const qelString& status) {
    // appointmentMenuItemChosen recognises a choice by these texts, so a changed wording has to be
    // changed there too.
    std::vector<qelString> items{u"Customer Appointment History", u"Customer Note and Other Details"};
    // The rest decides about Checkout, which is withheld for a cancelled appointment, a book date
    // in the past and a completed appointment.
    if (status.equalsNoCaseCStr(u"CANCELLED") || bookDate.compareNoCase(today()) < 0) return items;
    Appointment a;
    if (a.loadByUid(appointmentId) && a.IsCheckedOut) return items;
    items.emplace_back(u"Checkout");
    return items;
}

int App_Dashboard_Salon::appointmentMenuItemChosen(const qelString& itemText, const qelString& appointmentId,
                                                   const qelString& customerId, const qelString&) {
    if (itemText.equalsNoCaseCStr(u"Checkout")) return checkout(appointmentId, customerId);
    const bool note = itemText.equalsNoCaseCStr(u"Customer Note and Other Details");
    if (!note && !itemText.equalsNoCaseCStr(u"Customer Appointment History")) return 0;
    Appointment a;
    Customer c;
    // History and note take the customer from the stored appointment; the customerId parameter
    // serves Checkout alone.
    if (!a.loadByUid(appointmentId) || !c.loadByUid(a.CustomerID)) return 0;
    if (note) {
        customerNoteView(a);
    } else {
        lookedUpCustomerName = c.Name;
        showCustomerHistory(c.qeluid);
    }
    return 1;
}

void App_Dashboard_Salon::customerNoteView(const Appointment& a) {
    Customer c;
    c.loadByUid(a.CustomerID);
    qelString text = qelString(u"Customer Name: ") + c.Name;
    ReadOnlyCursor cursor;
    // A customer without any order line is marked as new. If the query fails, the && chain stops
    // and the status line is simply left out.
    if (qelRecordStore::query(cursor, u"SELECT COUNT(NativeID) AS transactioncount FROM orderdetail WHERE customerid = ?",
                              {qelSqlValue(a.CustomerID)}) &&
        cursor.FetchNext() && cursor.GetFieldValueAt(0).toLong() <= 0)
        text += u"\nStatus: NEW CUSTOMER";
    if (c.Note.length()) text += qelString(u"\nNote: ") + c.Note;
    showInfoMessage(text, u"Customer Note and Other Details");
}

// The chain goes into a new sale; the settled sale checks it out, also when
// it is held and paid later (a voided sale opens it again, see
// reopenVoidedCheckouts).
int App_Dashboard_Salon::checkout(const qelString& appointmentId, const qelString& customerId) {
    Appointment a;
    if (!a.loadByUid(appointmentId)) return 0;
    if (a.IsCheckedOut) {
        showWarningMessage(u"This appointment appears to have already been checked out, you can click the \"Sale\" "
                           u"button to open the order creation screen if you wish to checkout a customer's other "
                           u"purchases.",
                           qelString());
        return 0;
    }
    // The sale is filed under the root of the chain, so starting from any member finds the same
    // sale.
    const qelString root = salon::rootIdOf(a);
    std::vector<Appointment> chain;
    if (!Appointment::loadLinked(root, chain)) return 0;
    // Each service is credited to the stylist who was booked for it.
    std::vector<SaleStartLine> services;
    for (const Appointment& m : chain) services.push_back({m.ServiceID, m.ScheduleeID});
    qelString saved, held;
    // A sale that exists but is not settled is waiting to be paid. A second one would charge the
    // visit twice, so the user is sent to the first.
    if (OrderHeader::findOrderUidByReference(root, u"APPOINTMENT", held) && !salon::chainSaleSettled(root)) {
        showWarningMessage(u"This visit's sale is already on hold, open it with \"Sales on Hold\" to take the "
                           u"payment.",
                           qelString());
        return 0;
    }
    // Without a sale the dialog opens. A held one has already returned above, and a settled one
    // skips the dialog and goes straight to marking the visit.
    if (!salon::chainSaleSettled(root)) {
        App_SaleDialog sale(customerId);
        sale.showNewPickupOrder(this, saved, services, root, u"APPOINTMENT");
    }
    // Asked again because the dialog may have been closed without payment or the sale put on hold;
    // the appointments then stay open.
    if (!salon::chainSaleSettled(root)) return 0;
    qelString message;
    Appointment::checkOutVisit(root, message);
    return 1;
}

std::vector<qelString> App_Dashboard_Salon::getScheduleeMenuItems(const qelString&) {
    return {u"Work Schedule", u"Appointments", u"Services Performed", u"Planned Vacations"};
}

int App_Dashboard_Salon::scheduleeMenuItemChosen(const qelString& itemText, const qelString& scheduleeId) {
    Employee e;
    if (!e.loadByUid(scheduleeId)) return 0;
    const qelString name = e.FirstName + u" " + e.LastName;
    // Set-up shared by the lists below. The values fill the question marks of the query in order,
    // and a width of 0 leaves the dialog at its own size. Returning 1 lets each branch return the
    // call directly.
    auto show = [&](const qelString& sql, const qelSqlParams& values, const qelString& title,
                    const std::vector<ViewColumn>& columns, int width) {
        QueryViewerDialog viewer(sql, values, 1);
        viewer.setHeaderTexts(companyName, companyAddress1, companyAddress2, companyTelephone, companyEmail,
                              companyWebSite);
        viewer.setTitle(title);
        for (const ViewColumn& c : columns) viewer.addColumn(c.column, c.caption, c.width, c.type);
        if (width > 0) viewer.setDialogWidth(width);
        viewer.showModal(this);
        return 1;
    };
    if (itemText.equalsNoCaseCStr(u"Work Schedule"))
        return show(u"SELECT * FROM EmployeeSchedule WHERE EmployeeID = ? ORDER BY DayNumber", {qelSqlValue(e.qeluid)},
                    name + u"'s Work Schedule",
                    {{u"DayName", u"Day", 1, 1}, {u"StartTime", u"Start Time", 1, 19}, {u"EndTime", u"End Time", 1, 19}},
                    600);
    if (itemText.equalsNoCaseCStr(u"Appointments")) {
        qelString first, second;
        if (!askDateRange(this, first, second, u"Date Range for Appointments")) return 0;
        // A result of 31 still passes; 32 is refused before the query runs.
        if (getDaysBetween(first, second) > 31) {
            showErrorMessage(u"You must limit your date range to 31 days max.", qelString());
            return 0;
        }
        return show(u"SELECT * FROM Appointment WHERE ScheduleeID = ? AND AppointmentDate >= ? AND AppointmentDate <= ? "
                    u"ORDER BY AppointmentDate",
                    {qelSqlValue(e.qeluid), qelSqlValue(first), qelSqlValue(second)},
                    name + u"'s Appointments From " + formatDisplayDate(first) + u" To " + formatDisplayDate(second),
                    {{u"AppointmentDate", u"Appointment<br>Date", 1, 7},
                     {u"AppointmentTime", u"Appointment<br>Time", 1, 19},
                     {u"AppointmentStatus", u"Appointment<br>Status", 1, 1},
                     {u"AppointmentLengthInMinutes", u"Duration", 1, 1},
                     {u"ServiceName", u"Service<br>Name", 1, 1},
                     {u"RequestType", u"Request<br>Type", 1, 1}},
                    0);
    }
    // The inner join leaves the products that have an EmployeeService row for this employee. The
    // alias has to stay equal to the column name in the list below it.
    if (itemText.equalsNoCaseCStr(u"Services Performed"))
        return show(u"SELECT Product.Name AS ServiceName FROM Product INNER JOIN EmployeeService ON Product.qeluid = "
                    u"EmployeeService.ProductID WHERE EmployeeService.EmployeeID = ?",
                    {qelSqlValue(e.qeluid)}, qelString(u"Services performed by ") + name,
                    {{u"ServiceName", u"Service Name", 1, 1}}, 500);
    if (itemText.equalsNoCaseCStr(u"Planned Vacations")) {
        // Covers today up to twelve months ahead and selects by StartDate, so time off that began
        // earlier is not in the list.
        qelString first = today(), second = today();
        addMonthsToDate(second, 12);
        return show(u"SELECT * FROM EmployeeTimeOff WHERE EmployeeID = ? AND StartDate >= ? AND StartDate <= ? ORDER BY "
                    u"StartDate",
                    {qelSqlValue(e.qeluid), qelSqlValue(first), qelSqlValue(second)},
                    name + u"'s Planned Vacations/Time-off Schedule",
                    {{u"StartDate", u"Start Date", 1, 7},
                     {u"ReturnDate", u"Return Date", 1, 7},
                     {u"Note", u"Note", 2, 1},
                     {u"IsTaken", u"Taken", 1, 1}},
                    600);
    }
    return 0;
}

// Brings the stylist columns up to date along with the appointments of the date on show;
// placeMovedAppointment reloads the appointments alone.
int App_Dashboard_Salon::reloadAppointments() {
    loadScheduleeColumns();
    loadAppointments(bookDate);
    return 1;
}
