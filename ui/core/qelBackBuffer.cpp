/*
 * Keeps an off-screen bitmap matched to the client size and copies parts of it to the window,
 * noting each copy and each new size in one log shared by all buffers. A component takes
 * presentStamp after drawing and later passes it to shownOverSince to learn whether its part must
 * be drawn again. attachWindow has to come first, because back is created to be compatible with
 * front.
 */
#include "ui/core/qelBackBuffer.h"

#include <array>

#include "ui/core/win32/Win32Graphic.h"

namespace {

// The last presents of every back buffer, oldest overwritten first.
struct Shown {
    // Only compared, never followed, so an entry may outlast its drawable.
    const qelDrawable* back = nullptr;
    qelRect rect;
};
std::array<Shown, 32> shownLog;
// Counts all entries ever made; the remainder by 32 gives the slot.
uint64_t shownCount = 0;

void logShown(const qelDrawable* back, const qelRect& rect) {
    shownLog[shownCount % shownLog.size()] = Shown{back, rect};
    ++shownCount;
}

// Rectangles that only share an edge do not meet: x 0 to 10 and x 10 to 20 answer false.
bool meets(const qelRect& a, const qelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

uint64_t qelBackBuffer::presentStamp() { return shownCount; }

bool qelBackBuffer::shownOverSince(const qelDrawable* back, const qelRect& rect, uint64_t stamp) {
    // When entries since the stamp are overwritten the answer is a cautious true. From stamp 40, a
    // count of 72 still has all 32 entries to check; 73 does not.
    if (stamp > shownCount || shownCount - stamp > shownLog.size()) return true;
    for (uint64_t i = stamp; i < shownCount; ++i) {
        const Shown& s = shownLog[i % shownLog.size()];
        if (s.back == back && meets(s.rect, rect)) return true;
    }
    return false;
}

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
    // Logged even when the bitmap is made later, so older stamps for this area no longer hold.
    logShown(&back, qelRect(0, 0, width, height));
    if (making == Making::OnFirstPaint) return true;
    return back.createCompatible(&front, width, height);
}

void qelBackBuffer::releaseWindow() {
    back.releaseBuffer();
    front.releaseBuffer();
    // The context goes last, after both drawables let go of it; the null then keeps a second call
    // from releasing it again.
    if (windowContext) Win32Graphic::releaseDC(windowContext);
    windowContext = nullptr;
}

qelGraphics* qelBackBuffer::getGraphics(const qelRect& clientRect) {
    return getGraphics(clientRect.width, clientRect.height);
}

qelGraphics* qelBackBuffer::getGraphics(int clientWidth, int clientHeight) {
    // A buffer width of 0 means no bitmap yet, which catches a first paint at exactly the recorded
    // size.
    if (clientWidth != width || clientHeight != height || back.getPlatformGraphic().getBufferWidth() == 0) {
        back.releaseBuffer();
        width = clientWidth;
        height = clientHeight;
        back.createCompatible(&front, width, height);
        // What was drawn in the old bitmap is gone.
        logShown(&back, qelRect(0, 0, width, height));
    }
    // The same address before and after a resize; only the bitmap behind it changes.
    return &back;
}

void qelBackBuffer::present(int x, int y, int w, int h) {
    logShown(&back, qelRect(x, y, w, h));
    front.blit(&back, x, y, w, h, x, y);
}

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
