#include "ui/core/qelDialog.h"

#include "foundation/qelApplication.h"
#include "ui/core/qelCaptionBar.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/qelTranslation.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

namespace {

// Pixels left for the task bar below a dialog.
constexpr int taskBarHeight = 35;
// A maximised dialog is shown maximised on screens up to this width.
constexpr int smallScreenWidth = 1024;

WindowEvent windowEventOf(const qelComponent& c) {
    WindowEvent event;
    event.commandId = c.getId();
    event.sourceId = c.getId();
    return event;
}

}  // namespace

qelDialog::qelDialog() : modalState(std::make_unique<qelDialogState>()), captionBar(std::make_unique<qelCaptionBar>()) {
    className = u"qelDialog";
    contentPane->parent = this;
}

qelDialog::~qelDialog() {
    modalState.reset();
    captionBar.reset();
}

qelWindow* qelDialog::ownerOf(qelComponent* parentComponent) {
    if (isClassNamed(parentComponent, u"qelDialog") || isClassNamed(parentComponent, u"qelFrame"))
        return dynamic_cast<qelWindow*>(parentComponent);
    return parentComponent->getWindow();
}

int qelDialog::createPlatformWindow(qelWindow* owner) {
    if (peer->createNativeWindow(translateText(getTitle()), win32::kDialogStyle, owner->getPeer())) {
        modalState->backBuffer.attachWindow(peer.get());
        peer->setUserData(this);
        return 1;
    }
    getApplication().showError(qelString(u"The dialog window could not be created."), createErrorTitle());
    return 0;
}

void qelDialog::placeAndShow() {
    const int sw = Win32Window::getScreenWidth();
    const int sh = Win32Window::getScreenHeight() - taskBarHeight;
    const qelRect placed = placeOnScreen(sw, sh);
    peer->moveWindow(placed.x, placed.y, placed.width, placed.height);
    peer->setTitle(translateText(getTitle()));
    qelRect client(0, 0, placed.width, placed.height);
    getClientRect(client);
    // From here on the dialog's bounds are its client area.
    setBounds(client.x, client.y, client.width, client.height);
    contentPane->setBounds(0, 0, client.width, client.height);
    if (ownerWindow && ownerWindow->getPeer()->isWindow()) ownerWindow->getPeer()->enableWindow(0);
    peer->showWindow(maximized && sw <= smallScreenWidth ? win32::SW_MAXIMIZE : win32::SW_SHOW);
    getClientRect(client);
    setBounds(client.x, client.y, client.width, client.height);
}

int qelDialog::showModal(qelComponent* parentComponent) {
    if (!parentComponent || running) return 0;
    qelWindow* owner = ownerOf(parentComponent);
    if (!owner) return 0;
    owner->modalChildOpening();
    modalState->endFlag = 0;
    closedDelivered = 0;
    if (!createPlatformWindow(owner)) return 0;
    ownerWindow = owner;
    running = 1;
    WindowEvent opening = windowEventOf(*this);
    windowOpening(&opening);
    if (modalState->endFlag) {
        running = 0;
        ownerWindow = nullptr;
        return 0;
    }
    placeAndShow();
    modalState->endFlag = 0;
    Win32Dispatcher::get().runUntil(&modalState->endFlag, [this] {
        WindowEvent opened = windowEventOf(*this);
        windowOpened(&opened);
    });
    // A quit ends the loop with the window still open: it goes without a veto.
    if (peer->isWindow()) {
        modalState->backBuffer.releaseWindow();
        peer->destroyNativeWindow();
        modalState->endFlag = 1;
    }
    modalState->backBuffer.releaseWindow();
    deliverClosed();
    restoreOwner(ownerWindow ? ownerWindow->getPeer() : nullptr);
    running = 0;
    ownerWindow = nullptr;
    return 1;
}

void qelDialog::deliverClosed() {
    if (closedDelivered) return;
    closedDelivered = 1;
    WindowEvent closed = windowEventOf(*this);
    windowClosed(&closed);
}

void qelDialog::restoreOwner(Win32Window* ownerPeer) {
    if (!ownerPeer || !ownerPeer->isWindow()) return;
    ownerPeer->enableWindow(1);
    ownerPeer->bringToTop();
    ownerPeer->setFocus();
}

int qelDialog::closeWindow() {
    WindowEvent closing = windowEventOf(*this);
    if (!windowClosing(&closing)) return 0;
    if (peer->isWindow()) restoreOwner(peer->getOwner());
    deliverClosed();
    if (peer->isWindow()) {
        modalState->backBuffer.releaseWindow();
        peer->destroyNativeWindow();
    }
    modalState->endFlag = 1;
    return 1;
}

void qelDialog::closeRequested() {
    if (!closeDisabled) closeWindow();
}

qelDrawable* qelDialog::getGraphics(qelComponent*) {
    if (!peer->isWindow()) return nullptr;
    qelRect client;
    getClientRect(client);
    return modalState->backBuffer.getGraphics(client);
}

void qelDialog::paint(qelDrawable*, const qelRect&) {
    if (!peer->isWindow() || !contentPane) return;
    qelRect client;
    getClientRect(client);
    qelGraphics* back = modalState->backBuffer.getGraphics(client);
    contentPane->setBounds(client.x, client.y, client.width, client.height);
    contentPane->paintComponent(back);
}

void qelDialog::present(int px, int py, int w, int h) { modalState->backBuffer.present(px, py, w, h); }
