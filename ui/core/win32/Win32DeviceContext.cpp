/*
 * Makes drawing targets through three factories and draws on them by two routes. An own image is
 * clipped to its size and written straight into memory, while a caller's surface is drawn through
 * cairo. A window context has neither a surface nor a cairo context, so the drawing methods return
 * without effect on it. Direct writes flush the surface first and mark the touched area dirty
 * afterwards, which keeps cairo in step with the raw pixels.
 */
#include "ui/core/win32/Win32DeviceContext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

Win32DeviceContext::Win32DeviceContext(Kind k, int dpi) : kind(k), resolution(dpi > 0 ? dpi : 96) {}

Win32DeviceContext::~Win32DeviceContext() {
    if (cr) cairo_destroy(cr);
    if (target) cairo_surface_destroy(target);
}

static void prepareCairo(cairo_t* cr) {
    // Shapes keep exact pixels; text keeps its own antialiasing.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
}

Win32DeviceContext* Win32DeviceContext::createImage(int width, int height, int dpi) {
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // On failure cairo returns an error surface, not null, and it is destroyed like any other.
        cairo_surface_destroy(surface);
        return nullptr;
    }
    auto* dc = new Win32DeviceContext(ownImage, dpi);
    dc->target = surface;
    dc->cr = cairo_create(surface);
    dc->imageWidth = width;
    dc->imageHeight = height;
    prepareCairo(dc->cr);
    // A new ARGB32 surface starts fully transparent, so this paint is what makes its pixels opaque
    // white.
    cairo_set_source_rgb(dc->cr, 1.0, 1.0, 1.0);
    cairo_paint(dc->cr);
    return dc;
}

Win32DeviceContext* Win32DeviceContext::createOnSurface(cairo_surface_t* surface, int dpi) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    auto* dc = new Win32DeviceContext(callerSurface, dpi);
    // The destructor gives this reference back, so the caller may release its own earlier. Even
    // when the surface is an image, the kind stays callerSurface and its pixels are not written
    // directly.
    dc->target = cairo_surface_reference(surface);
    dc->cr = cairo_create(surface);
    if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
        dc->imageWidth = cairo_image_surface_get_width(surface);
        dc->imageHeight = cairo_image_surface_get_height(surface);
    } else {
        // Page surfaces count in points; drawing counts in device dots.
        cairo_scale(dc->cr, 72.0 / dc->resolution, 72.0 / dc->resolution);
    }
    prepareCairo(dc->cr);
    return dc;
}

Win32DeviceContext* Win32DeviceContext::createOnWindow(Win32Window* window) {
    if (!window) return nullptr;
    auto* dc = new Win32DeviceContext(windowScreen, screenDpi);
    dc->windowTarget = window;
    return dc;
}

void Win32DeviceContext::setSource(std::uint32_t packed) const {
    if (!cr) return;
    // Red sits in the lowest byte: 0x0000FF gives the source (1, 0, 0).
    cairo_set_source_rgb(cr, (packed & 0xFF) / 255.0, ((packed >> 8) & 0xFF) / 255.0, ((packed >> 16) & 0xFF) / 255.0);
}

void Win32DeviceContext::fillPixels(int x, int y, int w, int h, std::uint32_t packed) const {
    if (!cr || w <= 0 || h <= 0) return;
    if (kind != ownImage) {
        setSource(packed);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        return;
    }
    int left = std::max(x, 0), top = std::max(y, 0);
    int right = std::min(x + w, imageWidth), bottom = std::min(y + h, imageHeight);
    if (right <= left || bottom <= top) return;
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    int stride = cairo_image_surface_get_stride(target);
    // The packed colour has red lowest and ARGB32 has blue lowest, so the two swap: 0x0000FF
    // becomes 0xFFFF0000.
    std::uint32_t pixel = 0xFF000000u | (packed & 0xFF) << 16 | (packed & 0xFF00) | ((packed >> 16) & 0xFF);
    // The first row is filled by doubling what it holds, the others are
    // copies of it: the C library's block copy does the work, which keeps a
    // large fill quick whatever the build's optimisation.
    auto* first = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(top) * stride) + left;
    const std::size_t width = static_cast<std::size_t>(right - left);
    first[0] = pixel;
    // For a width of 10 the copies are 1, 2, 4 and then 2 pixels; the min keeps the last one
    // inside the row.
    for (std::size_t done = 1; done < width; done *= 2)
        std::memcpy(first + done, first, std::min(done, width - done) * sizeof(std::uint32_t));
    for (int row = top + 1; row < bottom; ++row)
        std::memcpy(data + static_cast<std::ptrdiff_t>(row) * stride + static_cast<std::ptrdiff_t>(left) * 4, first,
                    width * sizeof(std::uint32_t));
    cairo_surface_mark_dirty_rectangle(target, left, top, right - left, bottom - top);
}

// Row r receives row r - dy after clipping. With rows 0 to 9 and dy = -2, rows 0 to 7 take rows 2
// to 9, and rows 8 and 9 stay as they were.
bool Win32DeviceContext::movePixels(int x, int y, int w, int h, int dy) const {
    if (!cr || kind != ownImage) return false;
    int left = std::max(x, 0), top = std::max(y, 0);
    int right = std::min(x + w, imageWidth), bottom = std::min(y + h, imageHeight);
    // A shift as large as the clipped height leaves no row to copy, which still counts as success.
    if (right <= left || bottom - top <= std::abs(dy)) return true;
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const std::size_t bytes = static_cast<std::size_t>(right - left) * 4;
    auto row = [&](int r) { return data + static_cast<std::ptrdiff_t>(r) * stride + left * 4; };
    // Rows are taken before they are written over.
    if (dy < 0)
        for (int r = top; r < bottom + dy; ++r) std::memmove(row(r), row(r - dy), bytes);
    else
        for (int r = bottom - 1; r >= top + dy; --r) std::memmove(row(r), row(r - dy), bytes);
    cairo_surface_mark_dirty_rectangle(target, left, top, right - left, bottom - top);
    return true;
}

// On opaque pixels a second call with the same box restores the colours, provided no pixel is
// inverted twice within one call.
bool Win32DeviceContext::invertDottedOutline(int left, int top, int right, int bottom) const {
    if (!cr || kind != ownImage) return false;
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    // An opaque white difference: each colour's complement, opaque.
    auto invert = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= imageWidth || y >= imageHeight) return;
        auto* pixel = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride) + x;
        *pixel = 0xFF000000u | (~*pixel & 0x00FFFFFFu);
    };
    for (int x = left; x <= right; x += 2) {
        invert(x, top);
        // In a box one row high both edges are the same pixels, and a second inversion would undo
        // the first.
        if (bottom != top) invert(x, bottom);
    }
    // The sides start two rows down and stop before the bottom row, so they do not touch the
    // corners that the loop above has inverted.
    for (int y = top + 2; y < bottom; y += 2) {
        invert(left, y);
        if (right != left) invert(right, y);
    }
    // The box includes its right and bottom edges, hence the + 1 for the exclusive ends of the
    // dirty area.
    const int x0 = std::max(left, 0), y0 = std::max(top, 0);
    const int x1 = std::min(right + 1, imageWidth), y1 = std::min(bottom + 1, imageHeight);
    if (x1 > x0 && y1 > y0) cairo_surface_mark_dirty_rectangle(target, x0, y0, x1 - x0, y1 - y0);
    return true;
}
