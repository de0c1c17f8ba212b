/*
 * Carries one request between the screens and its table. Each data member below is bound to a
 * column in table(), so a new member also needs its line there to be loaded and saved.
 */
#pragma once
// A customer request for an appointment with a stylist, on the waiting list.

#include "records/qelRecord.h"

class AppointmentRequest : public qelRecord<AppointmentRequest> {
public:
    AppointmentRequest() { clear(); }
    static const qelRecordTable<AppointmentRequest>& table();

    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString CustomerID;
    qelString CustomerName;
    qelString StylistID;
    qelString StylistName;
    qelString Telephone;
    qelString RequestedService;
    qelString Note;
    qelString FromDate;
    qelString FromTime;
    qelString ToDate;
    qelString ToTime;
    int AppointmentLengthInMinutes;
    qelString EmployeeID;
};
