#include "app/editions/restaurant/GuestSeatingDialog.h"

#include "ui/widgets/qelAskFunctions.h"

namespace {

constexpr int maxGuests = 999;

// The count typed, or 0 when it is not a whole number of guests.
int countOf(qelString text) {
    text.trim();
    const long count = text.toLong();
    return count > 0 && count <= maxGuests && qelString::fromLong(count) == text ? static_cast<int>(count) : 0;
}

}  // namespace

GuestSeatingDialog::GuestSeatingDialog(const qelString& guestName) : qelMultipleInputDialog(400) {
    setTitle(u"Enter guest name and count");
    addField(u"Guest Name:", guestName, 0, 6);
    addField(u"Number of Guests:", qelString(), 0, 2);
    getField(0).field.setPlaceholderText(u"Name of the party");
    getField(1).field.setPlaceholderText(u"e.g. 3");
    // One digit past the largest count, so that a count too large is refused
    // whole rather than cut short.
    getField(1).field.setMaxLength(4);
}

int GuestSeatingDialog::guestCount() const { return countOf(getValue(1)); }

int GuestSeatingDialog::ask(qelComponent* parent) {
    showModal(parent);
    return result;
}

int GuestSeatingDialog::acceptInput() {
    if (guestCount() > 0) return 1;
    showErrorMessage(u"Enter the number of guests in \"Number of Guests:\" as a whole number from 1 to 999, such as 3.",
                     u"Number of Guests");
    getField(1).field.requestFocus();
    return 0;
}
