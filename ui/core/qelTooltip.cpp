#include "ui/core/qelTooltip.h"

#include <algorithm>

#include "ui/core/qelComponent.h"
#include "ui/core/qelWindow.h"
#include "ui/core/win32/Win32Window.h"

qelRect qelTooltip::placeOnScreen(int sx, int sy, int w, int h, int screenWidth, int screenHeight) {
    int px = sx;
    int py = sy;
    if (px + w - 1 > screenWidth - 1) px = screenWidth - w;
    if (py + h - 1 > screenHeight - 10) py = screenHeight - 9 - h;
    return qelRect(std::max(0, px), std::max(0, py), w, h);
}

void qelTooltip::show(qelComponent* owner, int px, int py, int w, int h, int popupStyle) {
    if (!owner || visible) return;
    qelWindow* window = owner->getWindow();
    if (!window) return;
    qelPoint point(px, py);
    window->clientToScreen(&point);
    screenRect = placeOnScreen(point.x, point.y, w, h, Win32Window::getScreenWidth(), Win32Window::getScreenHeight());
    style = popupStyle;
    visible = 1;
}
