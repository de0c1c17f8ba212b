#include "ui/core/qelDialog.h"

#include <algorithm>
#include <vector>

#include "foundation/qelApplication.h"
#include "ui/core/qelCaptionBar.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/qelTranslation.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

namespace {

// A maximised dialog is shown maximised on screens up to this width.
constexpr int smallScreenWidth = 1024;
// The title bar and the frame a dialog draws itself when nothing else does.
constexpr int ownTitleHeight = 26;
constexpr int ownFrameWidth = 1;
const qelColor ownFrameColor(64, 64, 64);

// The modal runs that are going on, the innermost last.
std::vector<qelDialog*>& modalStack() {
    static std::vector<qelDialog*> stack;
    return stack;
}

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
    qelWindow* window = nullptr;
    if (isClassNamed(parentComponent, u"qelDialog") || isClassNamed(parentComponent, u"qelFrame"))
        window = dynamic_cast<qelWindow*>(parentComponent);
    else
        window = parentComponent->getWindow();
    // A window that has a modal dialog open takes no input: a dialog asked for
    // over it (a look-up opened by the screen under it, a box with no owner)
    // goes on top of the stack of open dialogs instead.
    if (window && modalChildOf(window, nullptr)) return modalStack().back();
    return window;
}

qelDialog* qelDialog::modalChildOf(const qelWindow* window, const qelDialog* except) {
    for (qelDialog* d : modalStack())
        if (d != except && d->ownerWindow == window) return d;
    return nullptr;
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
    const int sh = usableScreenHeight();
    ownFrame = peer->isFramedByPlatform() ? 0 : 1;
    const qelRect placed = withOwnFrame(placeOnScreen(sw, sh), sw, sh);
    peer->moveWindow(placed.x, placed.y, placed.width, placed.height);
    peer->setTitle(translateText(getTitle()));
    qelRect client(0, 0, placed.width, placed.height);
    getClientRect(client);
    // From here on the dialog's bounds are its client area.
    setBounds(client.x, client.y, client.width, client.height);
    const qelRect content = contentArea(client);
    contentPane->setBounds(content.x, content.y, content.width, content.height);
    if (ownerWindow && ownerWindow->getPeer()->isWindow()) ownerWindow->getPeer()->enableWindow(0);
    peer->showWindow(maximized && sw <= smallScreenWidth ? win32::SW_MAXIMIZE : win32::SW_SHOW);
    getClientRect(client);
    setBounds(client.x, client.y, client.width, client.height);
}

qelRect qelDialog::withOwnFrame(qelRect placed, int sw, int sh) const {
    if (!ownFrame) return placed;
    // The window grows by the title bar and the frame around the screen's own size.
    placed.x -= ownFrameWidth;
    placed.y -= ownTitleHeight;
    placed.width = std::min(placed.width + 2 * ownFrameWidth, sw);
    placed.height = std::min(placed.height + ownTitleHeight + ownFrameWidth, sh);
    placed.x = std::clamp(placed.x, 0, sw - placed.width);
    placed.y = std::clamp(placed.y, 0, sh - placed.height);
    return placed;
}

qelRect qelDialog::contentArea(const qelRect& client) const {
    if (!ownFrame) return client;
    return qelRect(client.x + ownFrameWidth, client.y + ownTitleHeight, client.width - 2 * ownFrameWidth,
                   client.height - ownTitleHeight - ownFrameWidth);
}

void qelDialog::paintOwnFrame(qelDrawable* g, const qelRect& client) {
    captionBar->setTitle(getTitle());
    captionBar->setBounds(client.x, client.y, client.width, ownTitleHeight);
    captionBar->paint(g, captionBar->getBounds());
    g->drawRectWithColor(client, ownFrameColor);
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
    modalStack().push_back(this);
    WindowEvent opening = windowEventOf(*this);
    windowOpening(&opening);
    if (modalState->endFlag) {
        endRun();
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
    restoreOwner();
    endRun();
    return 1;
}

void qelDialog::endRun() {
    auto& stack = modalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    running = 0;
    ownerWindow = nullptr;
}

void qelDialog::deliverClosed() {
    if (closedDelivered) return;
    closedDelivered = 1;
    WindowEvent closed = windowEventOf(*this);
    windowClosed(&closed);
}

// The input and the top go back to the window under this one in the stack.
// While another dialog stays open over the owner (one opened from this one,
// or a second one the owner opened) the owner stays disabled and the topmost
// open dialog comes forward instead.
void qelDialog::restoreOwner() {
    if (!ownerWindow) return;
    qelWindow* target = ownerWindow;
    if (qelDialog* open = openDialogOver(this)) {
        target = open;
    } else {
        target->getPeer()->enableWindow(1);
    }
    Win32Window* p = target->getPeer();
    if (!p->isWindow()) return;
    p->bringToTop();
    p->setFocus();
}

qelDialog* qelDialog::openDialogOver(const qelDialog* closing) {
    const auto& stack = modalStack();
    const auto at = std::find(stack.begin(), stack.end(), closing);
    const bool above = at != stack.end() && at + 1 != stack.end();
    if (!above && !modalChildOf(closing->ownerWindow, closing)) return nullptr;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it != closing) return *it;
    return nullptr;
}

int qelDialog::closeWindow() {
    WindowEvent closing = windowEventOf(*this);
    if (!windowClosing(&closing)) return 0;
    if (peer->isWindow()) restoreOwner();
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
    const qelRect content = contentArea(client);
    contentPane->setBounds(content.x, content.y, content.width, content.height);
    contentPane->paintComponent(back);
    if (ownFrame && back) paintOwnFrame(back, client);
}

void qelDialog::present(int px, int py, int w, int h) { modalState->backBuffer.present(px, py, w, h); }
