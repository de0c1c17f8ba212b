/*
 * Keeps the one installed ShellScreens pointer and routes requests for screens through it, telling
 * the user when a screen cannot be opened.
 */
#include "app/shell/ShellScreens.h"

#include "app/shell/RecordSelector.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {
// Not owned: whoever installs the screens must keep them alive until another pointer or null
// replaces this one.
ShellScreens* installed = nullptr;
}

void installShellScreens(ShellScreens* screens) { installed = screens; }

ShellScreens* getShellScreens() { return installed; }

void sayNotInThisBuild(qelComponent* parent, const qelString& screenName) {
    showInfoMessage(parent, screenName + u" is not part of this build.", u"Not available");
}

bool openShellScreen(qelComponent* parent, const qelString& screenName,
                     const std::function<bool(ShellScreens&)>& open) {
    // With nothing installed, open is not run at all; both failures end in the same message.
    if (installed && open(*installed)) return true;
    sayNotInThisBuild(parent, screenName);
    return false;
}

ShellScreens* saleScreens(qelComponent* parent) {
    if (!installed) sayNotInThisBuild(parent, u"The sale screen");
    return installed;
}

bool editOrderByNumber(qelComponent* parent) {
    ShellScreens* screens = saleScreens(parent);
    // Checked before asking, so nobody types a number that could not be opened.
    if (!screens) return false;
    qelString number;
    if (!askString(parent, u"Order Number:", number, 0, u"Enter the order number you wish to edit", 2, -1)) return false;
    // An empty number is treated like a cancelled question.
    if (number.isEmpty()) return false;
    screens->showOrderByNumber(parent, number);
    return true;
}

bool selectAndShowOrder(qelComponent* parent) {
    ShellScreens* screens = saleScreens(parent);
    if (!screens) return false;
    RecordSelector selector;
    qelString orderId, text;
    // Orders of every status, voided and settled ones included.
    if (!selector.selectSale(parent, orderId, text, 1, 0)) return false;
    screens->showOrder(parent, orderId);
    return true;
}
