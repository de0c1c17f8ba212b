/*
 * Answers both purchase screens with a notice and false, so the caller sees that nothing was
 * saved.
 */
#include "app/editions/gas/GasStationScreens.h"

#include "app/shell/ShellScreens.h"

bool showFuelPurchases(qelComponent* parent, const qelString&) {
    sayNotInThisBuild(parent, u"The fuel purchases screen");
    return false;
}

bool showStorePurchases(qelComponent* parent, const qelString&) {
    sayNotInThisBuild(parent, u"The store purchases screen");
    return false;
}
