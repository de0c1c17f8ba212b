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
