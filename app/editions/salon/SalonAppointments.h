#pragma once
// What the salon screens do to the stored appointments: a new appointment,
// a visit's chain edited in place, deleting with the chain kept whole,
// linking to a chain's root, the working hours of a stylist, and whether a
// chain's sale is settled.

#include <vector>

#include "foundation/qelString.h"
#include "records/Appointment.h"
#include "ui/widgets/qelCalendarSchedulerListener.h"

namespace salon {

// The root of an appointment's chain: its link, or its own key.
qelString rootIdOf(const Appointment& a);
// The chain of the appointment with that key (its root and the members).
bool loadChainOf(const qelString& appointmentId, Appointment& own, std::vector<Appointment>& chain);

// One new "ACTIVE" appointment; its key in newId.
bool insertAppointment(const qelString& date, const qelString& scheduleeId, const qelString& customerId,
                       const qelString& customerName, const qelString& serviceId, const qelString& serviceName,
                       const qelString& appointmentType, const qelString& requestType, int startHour, int startMinute,
                       int endHour, int endMinute, const qelString& linkId, qelString& newId, qelString& message);

// An edited visit in one transaction: lines with a key update their row
// (status, flags and the other columns stay), new lines join the chain,
// rows whose line was removed are deleted; the chain keeps a root.
bool updateChain(const qelString& appointmentId, const qelString& customerId, const qelString& customerName,
                 const std::vector<AppointmentServiceRow>& rows, qelString& message);

// Deletes the appointments; a deleted root hands the chain to its oldest
// remaining member. One transaction.
bool deleteAppointments(const std::vector<qelString>& keys, qelString& message);

// Links a to the root of b's chain; refused when a is linked already or
// heads a chain of its own.
bool linkToRoot(const qelString& a, const qelString& b, qelString& message);
// Whether a has no link and no members, so that it may be linked.
bool isUnlinked(const qelString& a);

// Whether the time lies inside the schedulee's hours for the date's weekday
// (no schedule row: the whole day) and the business hours of that weekday.
bool withinWorkingHours(const qelString& scheduleeId, const qelString& date, int hour, int minute, int length,
                        qelString& message);
// The business hours of the date's weekday as the four numbers of the book.
void businessHoursOf(const qelString& date, int& startHour, int& startMinute, int& endHour, int& endMinute);

// Whether a settled sale carries the chain of that root.
bool chainSaleSettled(const qelString& rootId);
// Checked-out chains of the date whose sale is no longer there (voided)
// become "ACTIVE" again.
void reopenVoidedCheckouts(const qelString& date);

}  // namespace salon
