#pragma once
// The pair of screen drawables a window owns: front on the window, back an
// off-screen bitmap of the window's size that every component paints into.

#include <cstdint>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelGraphics.h"

class Win32DeviceContext;
class Win32Window;

struct qelBackBuffer {
    qelBackBuffer() = default;
    ~qelBackBuffer();
    qelBackBuffer(const qelBackBuffer&) = delete;
    qelBackBuffer& operator=(const qelBackBuffer&) = delete;

    // Size at which the window first creates its back buffer.
    static constexpr int initialWidth = 1200;
    static constexpr int initialHeight = 1000;

    // When back's bitmap is made: at once, or by the first getGraphics at
    // the client's size (a window that paints itself whole on showing need
    // not fill a bitmap of the first size only to make it again).
    enum class Making { AtOnce, OnFirstPaint };

    // Attaches front to the window's device context and records 1200 x 1000
    // as back's size, creating back at it unless it is made on first paint
    // (a window without a platform peer gets a back buffer only). Answers
    // true when back could be made (or front attached, on first paint).
    bool attachWindow(Win32Window* window, Making making = Making::AtOnce);
    // Releases the window's device context and the back bitmap.
    void releaseWindow();

    // Re-creates back when the client size differs from the recorded one or
    // back is still to be made; returns back in every case.
    qelGraphics* getGraphics(const qelRect& clientRect);
    qelGraphics* getGraphics(int clientWidth, int clientHeight);

    // Copies a rectangle of back to the same place of front (the screen).
    void present(int x, int y, int w, int h);
    void present(const qelRect& rect) { present(rect.x, rect.y, rect.width, rect.height); }

    // Every present and every new bitmap is logged by its back drawable:
    // a component that keeps a part of what it drew in back (and does not
    // draw it again) asks whether anything else was shown over it since.
    static uint64_t presentStamp();
    // True when a present of back since stamp met rect, or the log no
    // longer reaches back that far.
    static bool shownOverSince(const qelDrawable* back, const qelRect& rect, uint64_t stamp);

    // The back buffer's pixels: ARGB32, stride in bytes; null before back exists.
    const unsigned char* getPixels() const;
    int getStride() const;
    // Saves back as PNG; true on success.
    bool savePng(const qelString& path);

    qelGraphics front;
    qelGraphics back;
    int width = 0;
    int height = 0;

private:
    Win32DeviceContext* windowContext = nullptr;
};
