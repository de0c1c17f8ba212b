/*
 * Turns amounts into whole cents and answers most threshold questions on those, so that stray
 * binary digits do not decide; the two surcharge tests compare the double itself.
 */
#include "foundation/qelMoney.h"

#include <cmath>

#include "foundation/qelString.h"

namespace qelMoney {

int64_t cents(double amount) {
    if (!std::isfinite(amount)) return 0;
    // 0.58 * 100.0 falls just below 58, so llround is needed where a plain cast would give 57.
    return static_cast<int64_t>(std::llround(roundToDecimals(amount, 2) * 100.0));
}

double round(double amount) { return roundToDecimals(amount, 2); }

double fromCents(int64_t cents) { return static_cast<double>(cents) / 100.0; }

bool isOwed(double balance) { return cents(balance) >= 1; }

bool isGivenBack(double balance) { return cents(balance) <= -1; }

bool isSettled(double balance) { return cents(balance) == 0; }

bool isTip(double tipValue) { return cents(tipValue) > 1; }

bool isSurcharge(double surcharge) { return surcharge > 0.0; }

bool quoteListsSurcharge(double surcharge) { return surcharge > 0.01; }

bool carriesAmount(double amount) { return cents(amount) >= 1; }

bool isPayable(double amount) { return cents(amount) > 1; }

}  // namespace qelMoney
