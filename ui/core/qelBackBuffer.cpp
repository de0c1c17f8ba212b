#include "ui/core/qelBackBuffer.h"

#include "ui/core/win32/Win32Graphic.h"

qelBackBuffer::~qelBackBuffer() { releaseWindow(); }

bool qelBackBuffer::attachWindow(Win32Window* window, Making making) {
    releaseWindow();
    windowContext = Win32Graphic::getWindowDC(window);
    if (!windowContext) {
        // No peer: the back buffer is made against a memory context of its own.
        windowContext = Win32Graphic::createMemoryDC(1, 1);
        if (!windowContext) return false;
    }
    front.getPlatformGraphic().attachDC(windowContext);
    width = initialWidth;
    height = initialHeight;
    if (making == Making::OnFirstPaint) return true;
    return back.createCompatible(&front, width, height);
}

void qelBackBuffer::releaseWindow() {
    back.releaseBuffer();
    front.releaseBuffer();
    if (windowContext) Win32Graphic::releaseDC(windowContext);
    windowContext = nullptr;
}

qelGraphics* qelBackBuffer::getGraphics(const qelRect& clientRect) {
    return getGraphics(clientRect.width, clientRect.height);
}

qelGraphics* qelBackBuffer::getGraphics(int clientWidth, int clientHeight) {
    if (clientWidth != width || clientHeight != height || back.getPlatformGraphic().getBufferWidth() == 0) {
        back.releaseBuffer();
        width = clientWidth;
        height = clientHeight;
        back.createCompatible(&front, width, height);
    }
    return &back;
}

void qelBackBuffer::present(int x, int y, int w, int h) { front.blit(&back, x, y, w, h, x, y); }

const unsigned char* qelBackBuffer::getPixels() const {
    int stride = 0, w = 0, h = 0;
    return const_cast<qelGraphics&>(back).getPixelData(stride, w, h);
}

int qelBackBuffer::getStride() const {
    int stride = 0, w = 0, h = 0;
    const_cast<qelGraphics&>(back).getPixelData(stride, w, h);
    return stride;
}

bool qelBackBuffer::savePng(const qelString& path) { return back.savePng(path); }
