/*
 * Searches the days of a request for free start times, offers them in one list and books the one
 * the user picks. One qelAppointmentUtil serves the whole search: the stylists go in once, then
 * for each day loadDayIntoUtil refills hours and bookings, computeFreeTime turns them into free
 * windows, and findTimeSlots cuts start times from those. That order matters, since each step
 * reads what the one before left in the util. The chosen row passes a confirmation before it
 * reaches salon::insertAppointment.
 */
#include "app/editions/salon/AvailableTimeSlots.h"

#include <algorithm>
#include <vector>

#include "app/editions/salon/SalonAppointments.h"
#include "app/editions/salon/qelAppointmentUtil.h"
#include "app/shell/MemoryGridSelectionDialog.h"
#include "foundation/qelDateTime.h"
#include "records/Appointment.h"
#include "records/Employee.h"
#include "records/EmployeeService.h"
#include "records/Product.h"

namespace {

qelString nameOf(const Employee& e) { return e.FirstName + u" " + e.LastName; }

// With a key that loads, the util holds just that employee; otherwise it gets everyone whose
// IsServiceStaff is Y.
void loadStylists(qelAppointmentUtil& util, const qelString& stylistId) {
    Employee one;
    if (stylistId.length() && one.loadByUid(stylistId)) {
        util.addStylist(one.qeluid, nameOf(one));
        return;
    }
    std::vector<Employee> staff;
    Employee::loadList(staff, {{u"IsServiceStaff", u"=", u"Y"}});
    for (const Employee& e : staff) util.addStylist(e.qeluid, nameOf(e));
}

bool blocksTime(const Appointment& a) {
    return !a.AppointmentStatus.equalsNoCaseCStr(u"CANCELLED") && !a.AppointmentStatus.equalsNoCaseCStr(u"NOSHOW");
}

}  // namespace

void loadDayIntoUtil(qelAppointmentUtil& util, const qelString& date) {
    int y = 0, m = 0, d = 0;
    splitDate(date, &y, &m, &d);
    const qelString weekday = getDayOfWeekName(y, m, d);
    int bh = 0, bm = 0, eh = 0, em = 0;
    salon::businessHoursOf(date, bh, bm, eh, em);
    // Hours are counted in quarters of the day: 9:00 to 17:30 gives 36 and 70. A closing time not
    // after the opening one counts as no limit, 0 to 96.
    const int openQ = bh * 4 + bm / 15, closeQ = eh * 4 + em / 15;
    for (const StylistAvailability& s : util.getStylists()) {
        int start = closeQ > openQ ? openQ : 0, end = closeQ > openQ ? closeQ : 96;
        EmployeeSchedule schedule;
        // The schedule can only narrow the business hours: with 36 to 70 and a schedule of 10:00
        // to 19:00, the stylist gets 40 to 70. Without a schedule row the business hours stand.
        if (schedule.loadByEmployeeAndDay(s.key, weekday)) {
            start = std::max(start, qelAppointmentUtil::quarterOfDay(schedule.StartTime));
            end = std::min(end, qelAppointmentUtil::quarterOfDay(schedule.EndTime));
        }
        util.setStylistHours(s.key, start, end);
    }
    // The util is reused from day to day, so the bookings of the day before go first.
    util.clearAppointments();
    std::vector<Appointment> booked;
    Appointment::loadList(booked, {{u"AppointmentDate", u"=", date}});
    for (const Appointment& a : booked)
        if (blocksTime(a)) util.addAppointment(a.ScheduleeID, a.AppointmentTime, date, a.AppointmentLengthInMinutes);
    qelString today;
    getTodayDate(today);
    int hour = 0, minute = 0, second = 0;
    getCurrentTime(&hour, &minute, &second);
    const int cmp = date.compare(today);
    // A past day gets 96, beyond the last quarter, and so yields no slots; a later day gets 0.
    // Today is rounded up to the next quarter: 10:01 gives 40 + 15 / 15 = 41, that is 10:15, while
    // 10:00 stays 40.
    util.setEarliestQuarter(cmp < 0 ? 96 : cmp == 0 ? hour * 4 + (minute + 14) / 15 : 0);
}

bool showAvailableTimeSlots(qelComponent* parent, const qelString& stylistId, const qelString& fromDate,
                            const qelString& toDate, const qelString& fromTime, const qelString& toTime,
                            const qelString& lengthText, const qelString& customerId, const qelString& customerName,
                            const qelString& telephone, const qelString& /*note*/, const qelString& serviceName) {
    MemoryGridSelectionDialog list;
    list.setTitle(u"Please select one of the available time slots shown below...");
    list.addColumn(u"StylistName", u"Stylist", 2, 1, 0, 1);
    list.addColumn(u"Date", u"Availability<br>Date", 1, 7, 4, 1);
    list.addColumn(u"Time", u"Availability<br>Time", 1, 19, 4, 1);
    list.addColumn(u"AvailableLengthInMinutes", u"Available<br>Length", 1, 1, 4, 0);
    list.addColumn(u"StylistID", u"StylistID", 1, 1, 4, 0);

    qelAppointmentUtil util;
    loadStylists(util, stylistId);
    if (fromDate.compareNoCase(toDate) > 0) return false;
    const int length = lengthText.toInt();
    int total = 0;
    qelString date = fromDate;
    // At most 21 days are searched, however far off toDate lies. Dates are compared as text, which
    // needs a form whose text order is the order of the days.
    for (int day = 0; day <= 20 && date.compareNoCase(toDate) <= 0; ++day, incrementDate(date)) {
        loadDayIntoUtil(util, date);
        util.computeFreeTime(date);
        const std::vector<TimeSlot> slots = util.findTimeSlots(stylistId, fromTime, toTime, length);
        total += static_cast<int>(slots.size());
        for (const TimeSlot& slot : slots) {
            const int64_t row = list.addRow();
            if (row < 0) continue;
            list.setCell(row, u"Date", date);
            list.setCell(row, u"StylistName", slot.name);
            list.setCell(row, u"Time", makeTimeString(slot.hour, slot.minute));
            list.setCell(row, u"AvailableLengthInMinutes", qelString::fromInt(slot.length));
            list.setCell(row, u"StylistID", slot.key);
        }
    }
    if (total == 0) return false;
    list.showModal(parent);
    int64_t row = -1;
    if (!list.getSelectedRow(row)) return false;
    const qelString chosenDate = list.getCell(row, u"Date"), time = list.getCell(row, u"Time"),
                    stylist = list.getCell(row, u"StylistName"), scheduleeId = list.getCell(row, u"StylistID");
    const qelString question =
        qelString(u"Please confirm the selected appointment date/time with the client, and then click Yes to go "
                  u"ahead and book this appointment.") +
        u"\n\nAppointment Date: " + formatDisplayDate(chosenDate) + u"\nAppointment Time: " + formatDisplayTime(time) +
        u"\nStylist: " + stylist + u"\n\nCustomer Name: " + customerName + u"\nCustomer Telephone: " + telephone;
    if (!parent || parent->askQuestion(question, u"Confirm booking", 5) != 1) return false;
    int sh = 0, sm = 0, eh = 0, em = 0;
    splitTime(time, &sh, &sm);
    addMinutesToTime(sh, sm, length, &eh, &em);
    Product service;
    qelString serviceId, bookedService;
    // A name that finds no service product leaves key and name empty, and the time is booked
    // without a service.
    if (serviceName.length() && service.loadByName(serviceName) && service.IsServiceProduct) {
        serviceId = service.qeluid;
        bookedService = service.Name;
    }
    qelString newId, message;
    // The empty link makes the new appointment the root of its own chain.
    if (salon::insertAppointment(chosenDate, scheduleeId, customerId, customerName, serviceId, bookedService,
                                 qelString(), qelString(), sh, sm, eh, em, qelString(), newId, message))
        return true;
    parent->showErrorMessage(message, qelString());
    return false;
}
