#pragma once
// What a window's screen shows and what its back buffer holds, read pixel by
// pixel as 0xRRGGBB, for tests that check the screen against a paint.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/qelRect.h"
#include "ui/core/qelDialog.h"
#include "ui/core/win32/Win32Window.h"

namespace screenTests {

// The pixels of r in the window's screen image as it holds them now (all of
// it for an empty r), with nothing that waits to be copied; none when the
// screen has no 32-bit image.
inline std::vector<std::uint32_t> surfacePixels(qelWindow& w, const qelRect& r = qelRect()) {
    std::vector<std::uint32_t> out;
    SDL_Surface* s = w.getPeer() ? SDL_GetWindowSurface(static_cast<SDL_Window*>(w.getPeer()->getNativeHandle()))
                                 : nullptr;
    if (!s || s->format->BytesPerPixel != 4) return out;
    const qelRect area = r.width > 0 ? r : qelRect(0, 0, s->w, s->h);
    for (int y = area.y; y <= area.getBottom() && y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = area.x; x <= area.getRight() && x < s->w; ++x) {
            Uint8 red = 0, green = 0, blue = 0;
            SDL_GetRGB(row[x], s->format, &red, &green, &blue);
            out.push_back(static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue);
        }
    }
    return out;
}

// The pixels of r on the window's screen once the paints so far are shown,
// as they are when the message being handled ends.
inline std::vector<std::uint32_t> screenPixels(qelWindow& w, const qelRect& r = qelRect()) {
    if (w.getPeer()) w.getPeer()->copyWaiting();
    return surfacePixels(w, r);
}

// The pixels of r in the dialog's back buffer.
inline std::vector<std::uint32_t> backPixels(qelDialog& d, const qelRect& r) {
    std::vector<std::uint32_t> out;
    qelGraphics& back = d.getModalState()->backBuffer.back;
    for (int y = r.y; y <= r.getBottom(); ++y)
        for (int x = r.x; x <= r.getRight(); ++x) {
            const qelColor c = back.getPixel(x, y);
            out.push_back(static_cast<std::uint32_t>(c.red) << 16 | static_cast<std::uint32_t>(c.green) << 8 | c.blue);
        }
    return out;
}

}  // namespace screenTests
