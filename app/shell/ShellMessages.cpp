/*
 * Shows a message through the installed box; without one it logs "title: text" and answers OK, so
 * callers carry on.
 */
#include "app/shell/ShellMessages.h"

#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"

int showShellMessage(qelComponent* owner, const qelString& text, const qelString& title, int style) {
    const auto& messageBox = messageServices().messageBox;
    if (messageBox) return messageBox(owner, text, title, style);
    getApplication().appendLog(title.isEmpty() ? text : title + u": " + text);
    return qelAnswerOk;
}
