#pragma once
// The free time of the stylists on one day, on a grid of quarter hours, and
// the start times at which a requested length fits.

#include <array>
#include <vector>

#include "foundation/qelString.h"

struct TimeSlot {
    qelString key;
    qelString name;
    int hour = 0;
    int minute = 0;
    int length = 0;
};

struct StylistAvailability {
    qelString key;
    qelString name;
    std::array<bool, 96> busy{};
    std::vector<TimeSlot> freeWindows;
    // The quarters the stylist works that day: [workStart, workEnd).
    int workStart = 0;
    int workEnd = 96;
};

struct BookedTime {
    qelString key;
    int hour = 0;
    int minute = 0;
    qelString date;
    int length = 0;
};

class qelAppointmentUtil {
public:
    virtual ~qelAppointmentUtil() = default;

    void addStylist(const qelString& key, const qelString& name);
    // The stylist's working quarters on the day computed next; outside them
    // the stylist is busy.
    void setStylistHours(const qelString& key, int startQuarter, int endQuarter);
    void addAppointment(const qelString& key, const qelString& timeText, const qelString& dateText, int length);
    void clearAppointments() { booked.clear(); }
    // No slot starts before this quarter (the past of today).
    void setEarliestQuarter(int quarter) { earliestQuarter = quarter; }
    int computeFreeTime(const qelString& dateText);
    std::vector<TimeSlot> findTimeSlots(const qelString& stylistKey, const qelString& fromTimeText,
                                        const qelString& toTimeText, int length) const;
    // hours x 4 + minutes / 15 of an "HHMM" text, -1 for any other length.
    static int quarterOfDay(const qelString& timeText);
    // Quarters a length takes, a started quarter counting whole.
    static int quartersOf(int length) { return length <= 0 ? 0 : (length + 14) / 15; }

    const std::vector<StylistAvailability>& getStylists() const { return stylists; }

private:
    StylistAvailability* find(const qelString& key);

    std::vector<StylistAvailability> stylists;
    std::vector<BookedTime> booked;
    int earliestQuarter = 0;
};
