#pragma once
// One booking of a table (or another object) for a date and time.

#include "records/qelRecord.h"

class Reservation : public qelRecord<Reservation> {
public:
    Reservation() { clear(); }
    static const qelRecordTable<Reservation>& table();

    // New reservations are for today, taken today.
    bool clear();
    bool validate(qelString& message);
    // Marks the reservation deleted; false for an empty key or a failed statement.
    static bool remove(const qelString& key) { return removeRow(key, true); }

    qelString ReservationDate;
    qelString ReservationTime;
    qelString ReservationName;
    qelString ReservationTelephone;
    int ReservationCount;
    qelString ReservedObject;
    qelString ReservedOn;
    qelString ReservedBy;
    qelString ReservationStatus;
};
