// The dialog's Enter and Escape keys: one rule for every modal screen.

#include "ui/core/qelDialog.h"

#include "ui/core/qelTablePanel.h"
#include "ui/core/qelTranslation.h"

namespace {

bool pressable(qelComponent* c) { return c && c->isEnabled() && c->isShowing(); }

// A field whose Enter is a command of its own (the sale screen's SKU field).
bool fieldWithOwnEnter(qelComponent* c) { return c && c->isLineField() && c->getActionHandler(); }

}  // namespace

// The order of the captions outranks the order of the components: for Cancel then Close, a Close
// button that comes first in the list still loses to a Cancel button. Captions are compared in
// translated form, ignoring case.
qelComponent* qelDialog::findButtonCaptioned(std::initializer_list<const char16_t*> captions) {
    const std::vector<qelComponent*> list = getCandidates();
    for (const char16_t* caption : captions) {
        const qelString wanted = translateText(qelString(caption));
        for (qelComponent* c : list) {
            if (pressable(c) && !c->getButtonCaption().isEmpty() && c->getButtonCaption().equalsNoCase(wanted))
                return c;
        }
    }
    return nullptr;
}

qelComponent* qelDialog::findDefaultButton() {
    if (defaultButtonId >= 0 && contentPane) {
        qelComponent* chosen = contentPane->findComponentById(defaultButtonId);
        // A default button set by id is final: while it is disabled or hidden the answer is null,
        // with no fallback to the captions.
        return pressable(chosen) ? chosen : nullptr;
    }
    if (qelComponent* c = findButtonCaptioned({u"OK", u"Save", u"Login"})) return c;
    return findButtonCaptioned({u"Select"});
}

qelComponent* qelDialog::findCancelButton() { return findButtonCaptioned({u"Cancel", u"Close"}); }

void qelDialog::keyEnter(KeyEvent* e) {
    qelComponent* focused = focusedFor(true);
    if (focused && focused->pressByKey()) return;
    // The default button is tried only with no focus or from a line field without an action
    // handler. Other components, and fields with a handler, fall through to the window's rule.
    if (!fieldWithOwnEnter(focused) && (!focused || focused->isLineField())) {
        if (qelComponent* button = findDefaultButton()) {
            button->pressByKey();
            return;
        }
    }
    qelWindow::keyEnter(e);
}

void qelDialog::keyEscape(KeyEvent* e) {
    if (getEscapeCancels()) {
        cancelPressed();
        return;
    }
    qelComponent* focused = focusedFor(true);
    // A focused component that is neither a line field nor captioned as a button keeps Escape for
    // itself through the window's rule.
    if (!focused || focused->isLineField() || !focused->getButtonCaption().isEmpty()) {
        if (qelComponent* button = findCancelButton()) {
            button->pressByKey();
            return;
        }
    }
    qelWindow::keyEscape(e);
}
