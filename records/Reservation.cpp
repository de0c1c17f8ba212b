/*
 * Maps a booking to the table Reservation, gives a cleared one its starting dates and checks it
 * through validate. The constructor calls clear, so a new object has a date before anyone fills it
 * in.
 */
#include "records/Reservation.h"

#include "records/RecordChecks.h"
#include "foundation/qelDateTime.h"

const qelRecordTable<Reservation>& Reservation::table() {
    static const qelRecordTable<Reservation> t = qelRecordTable<Reservation>(u"Reservation")
        .text(u"ReservationDate", &Reservation::ReservationDate, 10)
        .text(u"ReservationTime", &Reservation::ReservationTime, 10)
        .text(u"ReservationName", &Reservation::ReservationName, 40)
        .text(u"ReservationTelephone", &Reservation::ReservationTelephone, 20)
        .whole(u"ReservationCount", &Reservation::ReservationCount)
        .text(u"ReservedObject", &Reservation::ReservedObject, 20)
        .text(u"ReservedOn", &Reservation::ReservedOn, 10)
        .text(u"ReservedBy", &Reservation::ReservedBy, 40)
        .text(u"ReservationStatus", &Reservation::ReservationStatus, 20, u"Active")
        .index(u"ReservationName")
        .index(u"ReservationDate");
    return t;
}

// The base clear runs first, so that nothing it resets can undo the two dates set after it.
bool Reservation::clear() {
    qelRecord<Reservation>::clear();
    getTodayDate(ReservationDate);
    ReservedOn = ReservationDate;
    return true;
}

// Time, count and telephone may stay empty. Since clear sets the date, the first check refuses
// only a date emptied or replaced afterwards.
bool Reservation::validate(qelString& message) {
    if (ReservationDate.length() == 0) return refuse(message, u"Reservation Date is not set");
    if (ReservationName.length() == 0) return refuse(message, u"Reservation Name is not set");
    return true;
}
