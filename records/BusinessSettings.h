#pragma once
// The store's settings, one row per business location: opening hours per
// weekday, the ticket note, date and telephone formats, currency, printer
// margins, units and the restaurant's two switches.

#include <array>

#include "records/qelRecord.h"

class BusinessSettings : public qelRecord<BusinessSettings> {
public:
    BusinessSettings() { clear(); }
    static const qelRecordTable<BusinessSettings>& table();

    // The row of this location, created with the defaults when there is none.
    bool load() { return loadSingleRow(true); }
    void afterLoad();

    // The four opening-hour texts of a weekday, 1 Sunday to 7 Saturday:
    // start hour, start minute, end hour, end minute (empty for another day).
    std::array<qelString, 4> hoursOfDay(int dayNumber) const;
    void setHoursOfDay(int dayNumber, const std::array<qelString, 4>& hours);
    // "Sunday" to "Saturday" (empty for another number).
    static qelString dayName(int dayNumber);
    // A stored telephone number as the store's telephone mask shows it
    // (telephoneText), for the screens that show it without editing it.
    static qelString shownTelephone(const qelString& stored);

    qelString SundayStartHour, SundayStartMinute, SundayEndHour, SundayEndMinute;
    qelString MondayStartHour, MondayStartMinute, MondayEndHour, MondayEndMinute;
    qelString TuesdayStartHour, TuesdayStartMinute, TuesdayEndHour, TuesdayEndMinute;
    qelString WednesdayStartHour, WednesdayStartMinute, WednesdayEndHour, WednesdayEndMinute;
    qelString ThursdayStartHour, ThursdayStartMinute, ThursdayEndHour, ThursdayEndMinute;
    qelString FridayStartHour, FridayStartMinute, FridayEndHour, FridayEndMinute;
    qelString SaturdayStartHour, SaturdayStartMinute, SaturdayEndHour, SaturdayEndMinute;
    qelString InvoiceNote, DateFormatPartOne, DateFormatPartTwo, DateFormatPartThree, TelephoneMask, CurrencyName,
        CurrencySymbol, PrinterMarginLeft, PrinterMarginTop, PrinterMarginRight, PrinterMarginBottom, WeightUnit,
        SizeUnit, VolumeUnit;
    int IsReservationSystemEnabled = 0, IsWaitingListEnabled = 0;
};
