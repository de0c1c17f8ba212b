#pragma once
// A drawing target of the platform layer (the stand-in for a GDI device
// context): an image surface of its own, a caller's cairo surface (printer
// page) or a window whose screen image receives blits. It keeps the state a
// device context keeps: colours, text background mode, resolution and font.
// Only sources of ui/core/win32/ include this header.

#include <cairo.h>

#include <cstdint>

class Win32Font;
class Win32Window;

class Win32DeviceContext {
public:
    enum Kind { ownImage, callerSurface, windowScreen };
    // The resolution of the screen and of memory contexts.
    static constexpr int screenDpi = 96;

    // An ARGB32 image of width x height, white, at the given resolution.
    // Null when the surface cannot be made.
    static Win32DeviceContext* createImage(int width, int height, int dpi);
    // Over a surface the caller keeps (referenced while the context lives).
    // On a page surface (PDF) one drawing unit is one dot at the resolution.
    static Win32DeviceContext* createOnSurface(cairo_surface_t* surface, int dpi);
    static Win32DeviceContext* createOnWindow(Win32Window* window);
    ~Win32DeviceContext();
    Win32DeviceContext(const Win32DeviceContext&) = delete;
    Win32DeviceContext& operator=(const Win32DeviceContext&) = delete;

    Kind getKind() const { return kind; }
    // Null for a window context.
    cairo_t* cairo() const { return cr; }
    cairo_surface_t* surface() const { return target; }
    Win32Window* window() const { return windowTarget; }
    // Size of an image context (0 otherwise).
    int width() const { return imageWidth; }
    int height() const { return imageHeight; }
    int dpi() const { return resolution; }

    std::uint32_t backgroundColor = 0xFFFFFF;  // 0x00BBGGRR
    std::uint32_t textColor = 0;
    int backgroundMode = 2;                    // 1 transparent, 2 opaque
    const Win32Font* font = nullptr;           // null: the default font

    // Sets the cairo source to a packed colour.
    void setSource(std::uint32_t packed) const;
    // Fills whole pixels with a packed colour, clipped to the surface: written
    // straight into an own image, else through cairo.
    void fillPixels(int x, int y, int w, int h, std::uint32_t packed) const;
    // Moves the pixels of a rectangle of an own image dy rows within it (up
    // when negative); the rows it leaves keep what they held. False, with
    // nothing moved, on any other kind of surface.
    bool movePixels(int x, int y, int w, int h, int dy) const;
    // Inverts every other pixel of the outline of the box from (left, top)
    // to (right, bottom), both included, clipped to an own image. False,
    // with nothing drawn, on any other kind of surface.
    bool invertDottedOutline(int left, int top, int right, int bottom) const;

private:
    Win32DeviceContext(Kind kind, int dpi);

    Kind kind;
    cairo_surface_t* target = nullptr;
    cairo_t* cr = nullptr;
    Win32Window* windowTarget = nullptr;
    int imageWidth = 0;
    int imageHeight = 0;
    int resolution = 96;
};
