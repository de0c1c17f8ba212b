#pragma once
// The search behind a waiting-list request: the free start times of the
// stylists (one, or every service employee) over the request's dates and
// times, offered in a list; the chosen one is confirmed and booked.

#include "foundation/qelString.h"

class qelComponent;
class qelAppointmentUtil;

// True when an appointment was booked. serviceName is the requested
// service's name (empty: none); the booked appointment carries it.
bool showAvailableTimeSlots(qelComponent* parent, const qelString& stylistId, const qelString& fromDate,
                            const qelString& toDate, const qelString& fromTime, const qelString& toTime,
                            const qelString& lengthText, const qelString& customerId, const qelString& customerName,
                            const qelString& telephone, const qelString& note, const qelString& serviceName);

// Fills the util with the day's stylist hours and booked times (cancelled
// and no-show appointments leave their time free) and the past of today.
void loadDayIntoUtil(qelAppointmentUtil& util, const qelString& date);
