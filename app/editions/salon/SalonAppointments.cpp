/*
 * Keeps the stored appointments and their chains in step when the salon screens add, edit, link or
 * delete them. A chain is one level deep: members carry the root's key in LinkedToAppointmentID
 * and the root's own link is empty, so rootIdOf finds the root in one step. updateChain and
 * deleteAppointments can change several rows, so they work inside a RecordTransaction and let
 * promoteSurvivor replace a deleted root before the rows are removed. Working hours follow the
 * date's weekday, and a sale is looked up by the chain's root.
 */
#include "app/editions/salon/SalonAppointments.h"

#include <algorithm>

#include "foundation/qelDateTime.h"
#include "records/BusinessSettings.h"
#include "records/EmployeeService.h"
#include "records/OrderHeader.h"
#include "records/RecordTransaction.h"
#include "records/SaleStatus.h"

namespace salon {

namespace {

qelString weekdayOf(const qelString& date) {
    int y = 0, m = 0, d = 0;
    splitDate(date, &y, &m, &d);
    return getDayOfWeekName(y, m, d);
}

bool removeAll(const std::vector<qelString>& keys, qelString& message) {
    for (const qelString& key : keys)
        if (!Appointment::remove(key)) {
            message = u"The appointment could not be deleted.";
            return false;
        }
    return true;
}

bool contains(const std::vector<qelString>& keys, const qelString& key) {
    return std::any_of(keys.begin(), keys.end(), [&](const qelString& k) { return k.equalsNoCase(key); });
}

// The chain of root once the keys go: the oldest member left becomes the
// root, and the others link to it.
bool promoteSurvivor(const qelString& root, const std::vector<qelString>& going, qelString& message) {
    if (!contains(going, root)) return true;
    std::vector<Appointment> chain;
    if (!Appointment::loadLinked(root, chain)) return true;
    std::vector<Appointment> left;
    for (const Appointment& a : chain)
        if (!contains(going, a.qeluid)) left.push_back(a);
    if (left.empty()) return true;
    std::sort(left.begin(), left.end(),
              [](const Appointment& a, const Appointment& b) { return a.qeluid.compare(b.qeluid) < 0; });
    const qelString newRoot = left.front().qeluid;
    for (Appointment& a : left) {
        // With root A and members B and C, deleting A empties B's link and points C at B.
        // Survivors are saved here, before removeAll takes the old root away.
        a.LinkedToAppointmentID = a.qeluid == newRoot ? qelString() : newRoot;
        if (!a.save(message)) return false;
    }
    return true;
}

}  // namespace

qelString rootIdOf(const Appointment& a) {
    return a.LinkedToAppointmentID.length() ? a.LinkedToAppointmentID : a.qeluid;
}

bool loadChainOf(const qelString& appointmentId, Appointment& own, std::vector<Appointment>& chain) {
    chain.clear();
    if (!own.loadByUid(appointmentId)) return false;
    return Appointment::loadLinked(rootIdOf(own), chain) && !chain.empty();
}

// The booked columns of a line, as a new appointment and an edited one take them.
void assignLine(Appointment& a, const qelString& date, const qelString& scheduleeId, const qelString& customerId,
                const qelString& customerName, const qelString& serviceId, const qelString& serviceName,
                const qelString& appointmentType, const qelString& requestType, int startHour, int startMinute,
                int length) {
    a.AppointmentDate = date;
    a.ScheduleeID = scheduleeId;
    a.CustomerID = customerId;
    a.Name = customerName;
    a.ServiceID = serviceId;
    a.ServiceName = serviceName;
    a.AppointmentType = appointmentType;
    a.RequestType = requestType;
    a.AppointmentTime = makeTimeString(startHour, startMinute);
    a.AppointmentLengthInMinutes = length;
}

// Opens no transaction of its own, so updateChain can call it inside the one it has begun. The
// length is derived from the two times, 10:00 to 10:45 giving 45. An empty linkId makes the
// appointment a root, and newId is written only after a successful save.
bool insertAppointment(const qelString& date, const qelString& scheduleeId, const qelString& customerId,
                       const qelString& customerName, const qelString& serviceId, const qelString& serviceName,
                       const qelString& appointmentType, const qelString& requestType, int startHour, int startMinute,
                       int endHour, int endMinute, const qelString& linkId, qelString& newId, qelString& message) {
    Appointment a;
    a.AppointmentStatus = u"ACTIVE";
    int length = 0;
    getMinutesBetween(startHour, startMinute, endHour, endMinute, &length);
    assignLine(a, date, scheduleeId, customerId, customerName, serviceId, serviceName, appointmentType, requestType,
               startHour, startMinute, length);
    a.LinkedToAppointmentID = linkId;
    if (!a.save(message)) return false;
    newId = a.qeluid;
    return true;
}

// Rows without an appointmentId are new lines. Chain members that no row names are deleted, so an
// empty rows list deletes the whole chain. A false return after the transaction has begun leaves
// it uncommitted.
bool updateChain(const qelString& appointmentId, const qelString& customerId, const qelString& customerName,
                 const std::vector<AppointmentServiceRow>& rows, qelString& message) {
    Appointment own;
    std::vector<Appointment> chain;
    if (!loadChainOf(appointmentId, own, chain)) {
        message = u"Error retrieving the selected appointment information";
        return false;
    }
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    std::vector<qelString> kept, going;
    for (const AppointmentServiceRow& row : rows)
        if (row.appointmentId.length()) kept.push_back(row.appointmentId);
    for (const Appointment& a : chain)
        if (!contains(kept, a.qeluid)) going.push_back(a.qeluid);
    const qelString root = rootIdOf(own);
    if (!promoteSurvivor(root, going, message) || !removeAll(going, message)) return false;

    // New lines link to head. If the old root goes, head is the kept row that promoteSurvivor gave
    // an empty link: from chain A, B, C with only B kept, B becomes the root and a new line links
    // to B. If no row is kept, head stays empty until the first new line is saved and takes its
    // place.
    qelString head = contains(going, root) ? qelString() : root;
    if (head.length() == 0 && !kept.empty()) {
        Appointment first;
        for (const qelString& k : kept)
            if (first.loadByUid(k) && first.LinkedToAppointmentID.length() == 0) head = k;
    }
    for (const AppointmentServiceRow& row : rows) {
        if (row.appointmentId.length() == 0) {
            qelString newId;
            if (!insertAppointment(row.appointmentDate, row.serviceProviderId, customerId, customerName, row.serviceID,
                                   row.serviceName, row.appointmentType, row.requestType, row.startHour,
                                   row.startMinute, row.endHour, row.endMinute, head, newId, message))
                return false;
            if (head.length() == 0) head = newId;
            continue;
        }
        Appointment a;
        // Loaded afresh rather than taken from chain, whose copies hold the links from before
        // promoteSurvivor; saving one of those would bring back a link to a deleted root.
        if (!a.loadByUid(row.appointmentId)) {
            message = qelRecordStore::vanished;
            return false;
        }
        assignLine(a, row.appointmentDate, row.serviceProviderId, customerId, customerName, row.serviceID,
                   row.serviceName, row.appointmentType, row.requestType, row.startHour, row.startMinute,
                   row.duration);
        if (!a.save(message)) return false;
    }
    return transaction.commit(message);
}

// The chain's root is looked up from the first key alone, so the keys must belong to one chain. An
// empty list succeeds without touching the store.
bool deleteAppointments(const std::vector<qelString>& keys, qelString& message) {
    if (keys.empty()) return true;
    Appointment first;
    if (!first.loadByUid(keys.front())) {
        message = u"Error retrieving the selected appointment information";
        return false;
    }
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    if (!promoteSurvivor(rootIdOf(first), keys, message) || !removeAll(keys, message)) return false;
    return transaction.commit(message);
}

bool isUnlinked(const qelString& a) {
    Appointment own;
    std::vector<Appointment> chain;
    if (!own.loadByUid(a) || own.LinkedToAppointmentID.length()) return false;
    // loadLinked returns the root along with its members, so a size of one means a stands alone.
    return Appointment::loadLinked(a, chain) && chain.size() == 1;
}

bool linkToRoot(const qelString& a, const qelString& b, qelString& message) {
    Appointment source, target;
    if (!source.loadByUid(a) || !target.loadByUid(b)) return false;
    // Refusing a source with members keeps chains one level deep: its members would otherwise
    // point at a row that is itself linked.
    if (!isUnlinked(a)) {
        message = u"Only unlinked appointments can be linked together";
        return false;
    }
    const qelString root = rootIdOf(target);
    // Catches a and b being the same appointment, which would link a row to itself. Here, as when
    // either key fails to load, message is not set.
    if (root.equalsNoCase(source.qeluid)) return false;
    source.LinkedToAppointmentID = root;
    return source.save(message);
}

// Equal opening and closing times, four zeros for example, are read by withinWorkingHours and
// loadDayIntoUtil as a day without business limits.
void businessHoursOf(const qelString& date, int& startHour, int& startMinute, int& endHour, int& endMinute) {
    BusinessSettings settings;
    settings.load();
    const std::array<qelString, 4> hours = settings.hoursOfDay(EmployeeSchedule::dayNumberOf(weekdayOf(date)));
    startHour = hours[0].toInt();
    startMinute = hours[1].toInt();
    endHour = hours[2].toInt();
    endMinute = hours[3].toInt();
}

bool withinWorkingHours(const qelString& scheduleeId, const qelString& date, int hour, int minute, int length,
                        qelString& message) {
    // All times become minutes from midnight. With hours up to 17:30, a start at 17:00 with 30
    // minutes ends at 1050 and fits; with 45 minutes it ends at 1065 and is refused.
    const int start = hour * 60 + minute, end = start + length;
    int bh = 0, bm = 0, eh = 0, em = 0;
    businessHoursOf(date, bh, bm, eh, em);
    if (eh * 60 + em > bh * 60 + bm && (start < bh * 60 + bm || end > eh * 60 + em)) {
        message = u"The new time lies outside the business hours of that day.";
        return false;
    }
    EmployeeSchedule schedule;
    if (!schedule.loadByEmployeeAndDay(scheduleeId, weekdayOf(date))) return true;
    int sh = 0, sm = 0, fh = 0, fm = 0;
    splitTime(schedule.StartTime, &sh, &sm);
    splitTime(schedule.EndTime, &fh, &fm);
    if (start < sh * 60 + sm || end > fh * 60 + fm) {
        message = u"The new time lies outside the working hours of the stylist on that day.";
        return false;
    }
    return true;
}

// The order is searched under the root's key, so pass the result of rootIdOf, not a member's key;
// without an order the answer is false.
bool chainSaleSettled(const qelString& rootId) {
    qelString key;
    if (!OrderHeader::findOrderUidByReference(rootId, u"APPOINTMENT", key)) return false;
    OrderHeader order;
    return order.loadByUid(key) && hasSaleStatus(order.OrderStatus, SaleStatus::Settled);
}

void reopenVoidedCheckouts(const qelString& date) {
    std::vector<Appointment> booked;
    if (!Appointment::loadList(booked, {{u"AppointmentDate", u"=", date}})) return;
    for (Appointment& a : booked) {
        if (!a.IsCheckedOut) continue;
        qelString key;
        // An order still found under the root keeps the checkout, whatever the order's status.
        // Going by the root means a member is judged by the same sale as the rest of its chain.
        if (OrderHeader::findOrderUidByReference(rootIdOf(a), u"APPOINTMENT", key)) continue;
        a.IsCheckedOut = 0;
        a.AppointmentStatus = u"ACTIVE";
        qelString message;
        a.save(message);
    }
}

}  // namespace salon
