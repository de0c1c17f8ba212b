/*
 * Maps the waiting-list requests to their table and checks them before they are stored. validate()
 * reports the first check that fails and, once all have passed, fills in a missing
 * RequestedService.
 */
#include "records/AppointmentRequest.h"

#include "records/RecordChecks.h"

const qelRecordTable<AppointmentRequest>& AppointmentRequest::table() {
    // The name given to each column is the one in the database, and the number after a text member
    // is its width. RequestedService and Note are both 60 wide, so the copy made in validate()
    // fits.
    static const qelRecordTable<AppointmentRequest> t = qelRecordTable<AppointmentRequest>(u"AppointmentRequest")
        .text(u"CustomerID", &AppointmentRequest::CustomerID, 40)
        .text(u"CustomerName", &AppointmentRequest::CustomerName, 50)
        .text(u"StylistID", &AppointmentRequest::StylistID, 40)
        .text(u"StylistName", &AppointmentRequest::StylistName, 50)
        .text(u"Telephone", &AppointmentRequest::Telephone, 20)
        .text(u"RequestedService", &AppointmentRequest::RequestedService, 60)
        .text(u"Note", &AppointmentRequest::Note, 60)
        .text(u"FromDate", &AppointmentRequest::FromDate, 10)
        .text(u"FromTime", &AppointmentRequest::FromTime, 10)
        .text(u"ToDate", &AppointmentRequest::ToDate, 10)
        .text(u"ToTime", &AppointmentRequest::ToTime, 10)
        .whole(u"AppointmentLengthInMinutes", &AppointmentRequest::AppointmentLengthInMinutes)
        .text(u"EmployeeID", &AppointmentRequest::EmployeeID, 40)
        .index(u"CustomerID")
        .index(u"StylistID")
        .index(u"StylistName")
        .index(u"CustomerName");
    return t;
}

bool AppointmentRequest::validate(qelString& message) {
    if (!qelRecordValues::isValidDate(FromDate))
        return refuse(message, u"Invalid from-date, must be in the format YYYYMMDD");
    if (!qelRecordValues::isValidTime(FromTime))
        return refuse(message, u"Invalid from-time, must be in the format HHMM");
    if (CustomerID.length() == 0) return refuse(message, u"Customer ID is not set");
    if (Note.length() == 0) return refuse(message, u"Note is not set");
    if (AppointmentLengthInMinutes <= 0) return refuse(message, u"Appointment length must be in 15-minute increment");
    // Note was found not empty above, so after a true result RequestedService is not empty either.
    // The record itself is changed, so the caller sees the copied text too.
    if (RequestedService.length() == 0) RequestedService = Note;
    return true;
}
