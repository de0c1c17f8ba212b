#include "app/shell/ShellScreens.h"

#include "ui/widgets/qelAskFunctions.h"

namespace {
ShellScreens* installed = nullptr;
}

void installShellScreens(ShellScreens* screens) { installed = screens; }

ShellScreens* getShellScreens() { return installed; }

void sayNotInThisBuild(qelComponent* parent, const qelString& screenName) {
    showInfoMessage(parent, screenName + u" is not part of this build.", u"Not available");
}

bool openShellScreen(qelComponent* parent, const qelString& screenName,
                     const std::function<bool(ShellScreens&)>& open) {
    if (installed && open(*installed)) return true;
    sayNotInThisBuild(parent, screenName);
    return false;
}

ShellScreens* saleScreens(qelComponent* parent) {
    if (!installed) sayNotInThisBuild(parent, u"The sale screen");
    return installed;
}
