/*
 * Maps the shop's settings to their table, puts usable values in place of blank ones after a load,
 * and gives access to the opening hours by weekday number. kDays ties each weekday to its four
 * members; the column declarations and the hour methods both go through it, so they agree on which
 * member belongs to which day.
 */
#include "records/BusinessSettings.h"

#include "foundation/qelAmountText.h"
#include "foundation/qelUtilities.h"

namespace {

using B = BusinessSettings;

// Pointers to members, not to data: they name a field of any settings object and are applied with
// ->* to the one at hand.
struct Day {
    const char16_t* name;
    qelString B::*startHour;
    qelString B::*startMinute;
    qelString B::*endHour;
    qelString B::*endMinute;
};

// The order is the day number less one: Sunday is day 1 at index 0, Saturday day 7 at index 6.
// Moving a line would give its hours to another day.
const Day kDays[7] = {
    {u"Sunday", &B::SundayStartHour, &B::SundayStartMinute, &B::SundayEndHour, &B::SundayEndMinute},
    {u"Monday", &B::MondayStartHour, &B::MondayStartMinute, &B::MondayEndHour, &B::MondayEndMinute},
    {u"Tuesday", &B::TuesdayStartHour, &B::TuesdayStartMinute, &B::TuesdayEndHour, &B::TuesdayEndMinute},
    {u"Wednesday", &B::WednesdayStartHour, &B::WednesdayStartMinute, &B::WednesdayEndHour, &B::WednesdayEndMinute},
    {u"Thursday", &B::ThursdayStartHour, &B::ThursdayStartMinute, &B::ThursdayEndHour, &B::ThursdayEndMinute},
    {u"Friday", &B::FridayStartHour, &B::FridayStartMinute, &B::FridayEndHour, &B::FridayEndMinute},
    {u"Saturday", &B::SaturdayStartHour, &B::SaturdayStartMinute, &B::SaturdayEndHour, &B::SaturdayEndMinute},
};

qelRecordTable<B> declare() {
    qelRecordTable<B> t(u"BusinessSettings");
    for (const Day& d : kDays) {
        qelString day(d.name);
        const char16_t* parts[4] = {u"StartHour", u"StartMinute", u"EndHour", u"EndMinute"};
        qelString B::*members[4] = {d.startHour, d.startMinute, d.endHour, d.endMinute};
        const char16_t* defaults[4] = {u"10", u"0", u"18", u"0"};
        // Column names are put together from the day and the part, such as Sunday and StartHour to
        // SundayStartHour. parts, members and defaults must keep the same order; the defaults open
        // each day at 10:00 and close it at 18:00.
        for (int i = 0; i < 4; ++i) t.text((day + parts[i]).cStr(), members[i], 3, defaults[i]);
    }
    t.text(u"InvoiceNote", &B::InvoiceNote, 1024)
        .text(u"DateFormatPartOne", &B::DateFormatPartOne, 10, u"MONTH")
        .text(u"DateFormatPartTwo", &B::DateFormatPartTwo, 10, u"DAY")
        .text(u"DateFormatPartThree", &B::DateFormatPartThree, 10, u"YEAR")
        .text(u"TelephoneMask", &B::TelephoneMask, 30, u"(###) ###-####")
        .text(u"CurrencyName", &B::CurrencyName, 40, u"Dollar")
        .text(u"CurrencySymbol", &B::CurrencySymbol, 10, u"$")
        .text(u"PrinterMarginLeft", &B::PrinterMarginLeft, 5, u"5")
        .text(u"PrinterMarginTop", &B::PrinterMarginTop, 5, u"5")
        .text(u"PrinterMarginRight", &B::PrinterMarginRight, 5, u"5")
        .text(u"PrinterMarginBottom", &B::PrinterMarginBottom, 5, u"5")
        .text(u"WeightUnit", &B::WeightUnit, 30, u"LB")
        .text(u"SizeUnit", &B::SizeUnit, 30, u"Inch")
        .text(u"VolumeUnit", &B::VolumeUnit, 30, u"Gallon")
        .flag(u"IsReservationSystemEnabled", &B::IsReservationSystemEnabled)
        .flag(u"IsWaitingListEnabled", &B::IsWaitingListEnabled);
    return t;
}

// Trimmed; an empty one takes the fallback.
void trimOr(qelString& value, const char16_t* fallback) {
    value.trim();
    if (value.length() == 0) value = fallback;
}

}  // namespace

const qelRecordTable<B>& BusinessSettings::table() {
    static const qelRecordTable<B> t = declare();
    return t;
}

void BusinessSettings::afterLoad() {
    // Amounts read from outside take the shop's sign.
    qelAmountText::setShopCurrencySign(CurrencySymbol);
    trimOr(WeightUnit, u"LB");
    trimOr(SizeUnit, u"Inch");
    trimOr(VolumeUnit, u"Gallon");
    bool empty = false;
    for (qelString* part : {&DateFormatPartOne, &DateFormatPartTwo, &DateFormatPartThree}) {
        part->trim();
        if (part->length() == 0) {
            empty = true;
            break;
        }
    }
    // One blank part resets all three, because filling just the gap could repeat a part: DAY,
    // blank, YEAR would become DAY, DAY, YEAR.
    if (empty) {
        DateFormatPartOne = u"MONTH";
        DateFormatPartTwo = u"DAY";
        DateFormatPartThree = u"YEAR";
    }
    trimOr(TelephoneMask, u"(###) ###-####");
}

std::array<qelString, 4> BusinessSettings::hoursOfDay(int dayNumber) const {
    if (dayNumber < 1 || dayNumber > 7) return {};
    const Day& d = kDays[dayNumber - 1];
    return {this->*d.startHour, this->*d.startMinute, this->*d.endHour, this->*d.endMinute};
}

// Takes the texts in the order hoursOfDay() returns them and stores them unchecked in the object;
// another day number changes nothing.
void BusinessSettings::setHoursOfDay(int dayNumber, const std::array<qelString, 4>& hours) {
    if (dayNumber < 1 || dayNumber > 7) return;
    const Day& d = kDays[dayNumber - 1];
    this->*d.startHour = hours[0];
    this->*d.startMinute = hours[1];
    this->*d.endHour = hours[2];
    this->*d.endMinute = hours[3];
}

qelString BusinessSettings::dayName(int dayNumber) {
    return dayNumber < 1 || dayNumber > 7 ? qelString() : qelString(kDays[dayNumber - 1].name);
}

qelString BusinessSettings::shownTelephone(const qelString& stored) {
    // Answers before any settings are read. For other numbers the settings are loaded anew at each
    // call, and an empty mask is passed on when that fails.
    if (stored.isEmpty()) return stored;
    BusinessSettings settings;
    return telephoneText(stored, settings.load() ? settings.TelephoneMask : qelString());
}
