/*
 * Works out free appointment times on a grid of 96 quarter hours per stylist. Stylists, their
 * hours and the bookings go in first; computeFreeTime then rebuilds each busy grid and the free
 * windows for one date, and findTimeSlots reads both. After a change to hours or bookings
 * computeFreeTime has to run again, or the slots describe the earlier state.
 */
#include "app/editions/salon/qelAppointmentUtil.h"

#include <algorithm>

StylistAvailability* qelAppointmentUtil::find(const qelString& key) {
    for (StylistAvailability& s : stylists)
        if (s.key.equalsNoCase(key)) return &s;
    return nullptr;
}

void qelAppointmentUtil::addStylist(const qelString& key, const qelString& name) {
    if (find(key)) return;
    StylistAvailability s;
    s.key = key;
    s.name = name;
    stylists.push_back(s);
}

void qelAppointmentUtil::setStylistHours(const qelString& key, int startQuarter, int endQuarter) {
    if (StylistAvailability* s = find(key)) {
        // Clamping keeps the hours inside the grid: an end of -1, which quarterOfDay gives for
        // malformed text, becomes 0 and leaves the stylist no working time.
        s->workStart = std::clamp(startQuarter, 0, 96);
        s->workEnd = std::clamp(endQuarter, 0, 96);
    }
}

void qelAppointmentUtil::addAppointment(const qelString& key, const qelString& timeText, const qelString& dateText,
                                        int length) {
    if (timeText.length() != 4 || dateText.length() != 8) return;
    BookedTime b;
    b.key = key;
    b.hour = timeText.mid(0, 2).toInt();
    b.minute = timeText.mid(2, 2).toInt();
    b.date = dateText;
    b.length = length;
    booked.push_back(b);
}

int qelAppointmentUtil::quarterOfDay(const qelString& timeText) {
    if (timeText.length() != 4) return -1;
    return timeText.mid(0, 2).toInt() * 4 + timeText.mid(2, 2).toInt() / 15;
}

int qelAppointmentUtil::computeFreeTime(const qelString& dateText) {
    for (StylistAvailability& s : stylists) {
        s.freeWindows.clear();
        for (int q = 0; q < 96; ++q) s.busy[static_cast<size_t>(q)] = q < s.workStart || q >= s.workEnd;
    }
    for (const BookedTime& b : booked) {
        if (!b.date.equalsNoCase(dateText)) continue;
        const int start = b.hour * 4 + b.minute / 15;
        if (start < 0) continue;
        StylistAvailability* s = find(b.key);
        if (!s) continue;
        // The booking is cut at the last quarter of the day. One at 10:00 covering four quarters
        // marks 40 to 43, so hours of 36 to 68 split into windows of 60 minutes from 9:00 and 360
        // minutes from 11:00.
        const int last = std::min(95, start + quartersOf(b.length) - 1);
        for (int q = start; q <= last; ++q) s->busy[static_cast<size_t>(q)] = true;
    }
    for (StylistAvailability& s : stylists) {
        for (int q = 0; q < 96;) {
            if (s.busy[static_cast<size_t>(q)]) {
                ++q;
                continue;
            }
            const int a = q;
            while (q < 96 && !s.busy[static_cast<size_t>(q)]) ++q;
            TimeSlot w;
            w.key = s.key;
            w.name = s.name;
            w.hour = a / 4;
            w.minute = (a % 4) * 15;
            w.length = 15 * (q - a);
            s.freeWindows.push_back(w);
        }
    }
    return 1;
}

std::vector<TimeSlot> qelAppointmentUtil::findTimeSlots(const qelString& stylistKey, const qelString& fromTimeText,
                                                        const qelString& toTimeText, int length) const {
    std::vector<TimeSlot> out;
    // A malformed from time gives -1 and sets no lower limit of its own; a malformed to time gives
    // -1 and lets no start through.
    const int fromQ = std::max(quarterOfDay(fromTimeText), earliestQuarter);
    const int toQ = quarterOfDay(toTimeText);
    const int n = quartersOf(length);
    if (n <= 0) return out;
    for (const StylistAvailability& s : stylists) {
        if (stylistKey.length() && !stylistKey.equalsNoCase(s.key)) continue;
        for (const TimeSlot& w : s.freeWindows) {
            if (w.length < length) continue;
            const int windowStart = w.hour * 4 + w.minute / 15;
            const int s0 = std::max(windowStart, fromQ);
            const int e = windowStart + w.length / 15;
            for (int q = s0; q < e; ++q) {
                // The to time limits the start, not the end: with 12:00, a start at 11:45 still
                // counts if the time after it is free.
                if (q < fromQ || q >= toQ) continue;
                bool fits = q + n <= 96;
                for (int k = q; fits && k < q + n; ++k) fits = !s.busy[static_cast<size_t>(k)];
                // Within a window, a start that does not fit rules out the later ones. A window of
                // quarters 36 to 39 with n = 2 offers 36, 37 and 38, and stops at 39 because
                // quarter 40 is busy.
                if (!fits) break;
                TimeSlot slot;
                slot.key = s.key;
                slot.name = s.name;
                slot.hour = (15 * q) / 60;
                slot.minute = 15 * q - 60 * slot.hour;
                slot.length = length;
                out.push_back(slot);
            }
        }
    }
    return out;
}
