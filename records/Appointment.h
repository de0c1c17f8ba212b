#pragma once
// One booked appointment of the appointment book, optionally chained to
// the other appointments of one visit.

#include "records/qelRecord.h"

class Appointment : public qelRecord<Appointment> {
public:
    Appointment() { clear(); }
    static const qelRecordTable<Appointment>& table();

    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }
    // Whether the proposed time collides with another appointment of the
    // schedulee on that date. When the book cannot be read the answer is a
    // collision, and message says why.
    static bool hasOverlap(const qelString& ownKey, const qelString& date, const qelString& scheduleeId, int hour,
                           int minute, int lengthInMinutes, qelString& message);
    static bool hasOverlap(const qelString& ownKey, const qelString& date, const qelString& scheduleeId, int hour,
                           int minute, int lengthInMinutes);
    // The same, leaving out every appointment of the list (a visit's own lines).
    static bool hasOverlap(const std::vector<qelString>& ownKeys, const qelString& date, const qelString& scheduleeId,
                           int hour, int minute, int lengthInMinutes, qelString& message);
    // The appointment with the key and every appointment linked to it.
    static bool loadLinked(const qelString& key, std::vector<Appointment>& out);
    // Marks every appointment of the visit with that first key checked out;
    // its settled sale does so however it was settled.
    static bool checkOutVisit(const qelString& key, qelString& message);

    qelString CustomerID;
    qelString Name;
    qelString Telephone;
    qelString RequestedService;
    qelString Description;
    qelString ServiceID;
    qelString ServiceName;
    qelString AppointmentType;
    qelString RequestType;
    qelString AppointmentDate;
    qelString AppointmentTime;
    int AppointmentLengthInMinutes;
    qelString AppointmentStatus;
    qelString ScheduleeID;
    qelString EmployeeID;
    qelString LinkedToAppointmentID;
    int IsCheckedOut;
};
