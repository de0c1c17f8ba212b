#pragma once
// How record members become column texts and back, and the value rules
// that several records check: dates and times.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "foundation/qelString.h"

class qelRecordValues {
public:
    // Set exactly when the text is "Y" in either case.
    static int readFlag(const qelString& text) { return flagOf(text.view()); }
    // The same for the UTF-8 bytes of the text.
    static int readFlag(std::string_view utf8) { return flagOf(utf8); }
    static qelString writeFlag(int value) { return qelString(flagText(value)); }
    // The same as a view of the text that stands for good.
    static std::u16string_view flagText(int value) { return value ? u"Y" : u"N"; }
    // Not rounded; empty is 0.
    static double readAmount(const qelString& text) { return text.toDouble(); }
    // Rounded half away from zero: the text of qelString::fromDouble.
    static qelString writeAmount(double value, int decimals = 2);
    // The number that writeAmount's text stands for, without the text;
    // false for the values it writes otherwise (not finite, or decimals
    // outside 0 to 6).
    static bool storedAmount(double value, int decimals, double& stored) {
        if (decimals < 0 || decimals > 6 || !std::isfinite(value)) return false;
        stored = decimals == 0 ? std::round(value) : roundToDecimals(value, decimals);
        if (stored == 0.0) stored = 0.0;
        return true;
    }
    // The leading whole part ("2.00" is 2); empty is 0.
    static int readWhole(const qelString& text) { return static_cast<int>(text.toLong()); }

    // Eight digits YYYYMMDD forming a real calendar date.
    static bool isValidDate(const qelString& text);
    // Four digits HHMM forming a real time of day.
    static bool isValidTime(const qelString& text);

private:
    template <class View>
    static int flagOf(View t) {
        return t.size() == 1 && (t[0] == 'Y' || t[0] == 'y') ? 1 : 0;
    }
};
