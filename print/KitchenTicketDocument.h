#pragma once
// The kitchen ticket on paper, from plain values: its heading, the time it
// was printed, and the units of each line the kitchen has not had yet with
// the line's add-ons. It prints on the kitchen printer, one copy, and flows
// over as many pages as it needs, each starting with the heading again.

#include <vector>

#include "foundation/qelString.h"

struct KitchenTicketAddOn {
    qelString name;
    // Not with the kitchen yet: its own turn leaves an empty line after
    // its item's block.
    bool waiting = false;
};

// One item line with its add-ons.
struct KitchenTicketLine {
    qelString name;
    double quantity = 0.0;
    // The units the kitchen already had.
    double sent = 0.0;
    std::vector<KitchenTicketAddOn> addOns;
};

class KitchenTicketDocument {
public:
    // Centred, one a line, above the time it was printed.
    std::vector<qelString> heading;
    qelString printedAt;
    std::vector<KitchenTicketLine> lines;

    // Anything not with the kitchen yet.
    bool waiting() const;
    // False when it could not be printed (the printer failed or was
    // cancelled, a page could not start or end); true when it was, or when
    // nothing was waiting (then no printer is asked for).
    bool print() const;
};
