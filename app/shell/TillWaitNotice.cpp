#include "app/shell/TillWaitNotice.h"

#include <algorithm>

#include "foundation/qelApplication.h"
#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelEventLoop.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"

bool TillWaitNotice::waiting(int waitedMs) {
    // A till on its way out waits for nobody: what it still saves while its
    // windows close gives up at once.
    if (getApplication().isShuttingDown()) return false;
    if (waitedMs < showAfterMs) return true;
    if (!shown) shown = frontWindow();
    // Drawn again each time: a paint of the window meanwhile covers it.
    if (shown) draw(*shown);
    return !qelEventLoop::pumpWhileWaiting();
}

void TillWaitNotice::waitEnded() {
    if (shown) shown->repaint();
    shown = nullptr;
    qelEventLoop::endWaiting();
}

qelWindow* TillWaitNotice::frontWindow() {
    if (qelWindow* focus = qelEventLoop::focusWindow()) return focus;
    // Otherwise the last shown one that takes input (a modal dialog over its owner).
    return qelEventLoop::lastInputWindow(true);
}

void TillWaitNotice::draw(qelWindow& window) {
    qelDrawable* g = window.getGraphics(&window);
    if (!g) return;
    const int width = std::min(360, window.getWidth() - 20), height = 44;
    if (width <= 0) return;
    const qelRect box((window.getWidth() - width) / 2, 10, width, height);
    g->fillRectWithColor(box, qelColor(255, 248, 196));
    g->drawRectWithColor(box, qelColor(128, 96, 0));
    g->setFont(defaultFontName(), defaultFontSize() + 2, 1, 0, 0);
    g->setTextColor(qelColor(0, 0, 0));
    const int line = g->getLineHeight();
    g->drawTextInRect(text(), qelRect(box.x, box.y + (height - line) / 2, box.width, line), 1, 1, 0);
    window.present(box.x, box.y, box.width + 1, box.height + 1);
}
