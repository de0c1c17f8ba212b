/*
 * Maps the appointments to their table, checks them, looks for collisions in a schedulee's day and
 * checks out a whole visit. A visit is one appointment plus those whose LinkedToAppointmentID
 * holds its key; loadLinked() gathers them and checkOutVisit() saves each in turn. The three forms
 * of hasOverlap() end in the one that takes a list of keys, which reads the book and compares the
 * times.
 */
#include "records/Appointment.h"

#include "records/RecordChecks.h"
#include "foundation/qelDateTime.h"

const qelRecordTable<Appointment>& Appointment::table() {
    static const qelRecordTable<Appointment> t = qelRecordTable<Appointment>(u"Appointment")
        .text(u"CustomerID", &Appointment::CustomerID, 40)
        .text(u"Name", &Appointment::Name, 50)
        .text(u"Telephone", &Appointment::Telephone, 20)
        .text(u"RequestedService", &Appointment::RequestedService, 60)
        .text(u"Description", &Appointment::Description, 60)
        .text(u"ServiceID", &Appointment::ServiceID, 40)
        .text(u"ServiceName", &Appointment::ServiceName, 60)
        .text(u"AppointmentType", &Appointment::AppointmentType, 30)
        .text(u"RequestType", &Appointment::RequestType, 30)
        .text(u"AppointmentDate", &Appointment::AppointmentDate, 10)
        .text(u"AppointmentTime", &Appointment::AppointmentTime, 10)
        .whole(u"AppointmentLengthInMinutes", &Appointment::AppointmentLengthInMinutes)
        .text(u"AppointmentStatus", &Appointment::AppointmentStatus, 15, u"Active")
        .text(u"ScheduleeID", &Appointment::ScheduleeID, 40)
        .text(u"EmployeeID", &Appointment::EmployeeID, 40)
        .text(u"LinkedToAppointmentID", &Appointment::LinkedToAppointmentID, 40)
        .flag(u"IsCheckedOut", &Appointment::IsCheckedOut)
        .index(u"CustomerID")
        .index(u"Name")
        .index(u"Telephone")
        .index(u"ScheduleeID");
    return t;
}

bool Appointment::validate(qelString& message) {
    if (!qelRecordValues::isValidDate(AppointmentDate))
        return refuse(message, u"Invalid appointment date, must be in the format YYYYMMDD");
    if (!qelRecordValues::isValidTime(AppointmentTime))
        return refuse(message, u"Invalid appointment time, must be in the format HHMM");
    if (CustomerID.length() == 0) return refuse(message, u"Customer ID is not set");
    if (AppointmentLengthInMinutes <= 0) return refuse(message, u"Appointment length must be in 15-minutes increment");
    // validate() may change the record: an empty RequestedService takes over the Description.
    if (RequestedService.length() == 0) RequestedService = Description;
    return true;
}

bool Appointment::hasOverlap(const qelString& ownKey, const qelString& date, const qelString& scheduleeId, int hour,
                             int minute, int lengthInMinutes, qelString& message) {
    return hasOverlap(std::vector<qelString>{ownKey}, date, scheduleeId, hour, minute, lengthInMinutes, message);
}

// Cancelled appointments leave their time free, while a null status still occupies it. Only rows
// of the current location are compared.
bool Appointment::hasOverlap(const std::vector<qelString>& ownKeys, const qelString& date,
                             const qelString& scheduleeId, int hour, int minute, int lengthInMinutes,
                             qelString& message) {
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                                      u"SELECT qeluid, AppointmentTime, AppointmentLengthInMinutes FROM Appointment "
                                      u"WHERE AppointmentDate = ? AND ScheduleeID = ? AND (AppointmentStatus IS NULL "
                                      u"OR AppointmentStatus <> 'CANCELLED') AND locationid = ?",
                                      {qelSqlValue(date), qelSqlValue(scheduleeId),
                                       qelSqlValue(qelRecordStore::locationId())})) {
        message = qelString(u"The appointment book could not be read: ") + cursor.GetLastError();
        return true;
    }
    // All times become seconds since midnight, so 10:30 for 30 minutes runs from 37800 to 39600.
    long start = (hour * 60L + minute) * 60L, end = start + lengthInMinutes * 60L;
    while (cursor.FetchNext()) {
        const qelString key = cursor.GetFieldValueAt(0);
        bool own = false;
        // An empty own key, as for an appointment not yet stored, leaves nothing out.
        for (const qelString& k : ownKeys) own = own || (k.length() > 0 && k == key);
        long length = cursor.GetFieldValueAt(2).toLong();
        if (own || length <= 0) continue;
        int h = 0, m = 0;
        splitTime(cursor.GetFieldValueAt(1), &h, &m);
        long s = (h * 60L + m) * 60L, e = s + length * 60L;
        // The end is not part of an appointment. Against a booking from 10:00 to 10:30 (36000 to
        // 37800), a start at 10:30 is free, while 9:45 for 30 minutes (35100 to 36900) collides
        // because 36000 lies inside it. Equal starts need their own test, since the other two are
        // strict.
        if ((start < s && s < end) || start == s || (s < start && start < e)) return true;
    }
    // FetchNext() also ends the loop when reading breaks off, so a clear answer is given only
    // after this check.
    if (cursor.HasError()) {
        message = qelString(u"The appointment book could not be read: ") + cursor.GetLastError();
        return true;
    }
    return false;
}

// Drops the reason, so here an unreadable book cannot be told from a real collision.
bool Appointment::hasOverlap(const qelString& ownKey, const qelString& date, const qelString& scheduleeId, int hour,
                             int minute, int lengthInMinutes) {
    qelString message;
    return hasOverlap(ownKey, date, scheduleeId, hour, minute, lengthInMinutes, message);
}

bool Appointment::loadLinked(const qelString& key, std::vector<Appointment>& out) {
    out.clear();
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, u"SELECT * FROM Appointment WHERE qeluid = ? OR LinkedToAppointmentID = ?",
                               {qelSqlValue(key), qelSqlValue(key)}))
        return false;
    while (cursor.FetchNext()) {
        out.emplace_back();
        out.back().loadFromRow(cursor);
    }
    // When reading broke off, out keeps the rows read so far; use it only after true.
    return !cursor.HasError();
}

bool Appointment::checkOutVisit(const qelString& key, qelString& message) {
    std::vector<Appointment> visit;
    if (!loadLinked(key, visit)) {
        message = u"The appointments of the visit could not be read";
        return false;
    }
    for (Appointment& a : visit) {
        // Appointments already done are skipped, so a call repeated after a failed save goes on
        // with those that are left. Both the flag and the status must be set for that.
        if (a.IsCheckedOut && a.AppointmentStatus.equalsNoCaseCStr(u"CHECKEDOUT")) continue;
        a.IsCheckedOut = 1;
        a.AppointmentStatus = u"CHECKEDOUT";
        if (!a.save(message)) return false;
    }
    return true;
}
