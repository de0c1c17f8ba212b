#pragma once
// Fonts, measuring and drawing of single text lines through pango and
// fontconfig (with the program's own font bindings). Fonts and laid-out lines
// are cached, so repeated paints do not lay the same text out again.
// Only sources of ui/core/win32/ include this header.

#include <cairo.h>
#include <pango/pango.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "ui/core/win32/Win32Font.h"

class Win32TextEngine {
public:
    static Win32TextEngine& get();
    ~Win32TextEngine();
    Win32TextEngine(const Win32TextEngine&) = delete;
    Win32TextEngine& operator=(const Win32TextEngine&) = delete;

    // A font of the face with an em height of pixelHeight; null when the face
    // name is empty, the height is not usable or no font can be loaded.
    const Win32Font* font(const std::string& face, int pixelHeight, int bold, int italic, int underline);
    // The font of a context that has none selected: "Arial" 10 at the resolution.
    const Win32Font* defaultFont(int dpi);

    // Width of a text in pixels (no prefix processing).
    int measure(const Win32Font* font, std::u16string_view text);
    // A single laid-out line; underlineAt is the index (in the text) of one
    // character to underline, -1 for none. Owned by the engine.
    PangoLayout* layout(const Win32Font* font, std::u16string_view text, int underlineAt, int& width);
    // Draws a laid-out line with its baseline at (x, baseline) in the cairo source.
    static void show(cairo_t* cr, PangoLayout* layout, double x, double baseline);

    // The pango font a font of the engine stands for, loaded afresh (the
    // caller unrefs it; tests compare its metrics); null when it cannot be loaded.
    PangoFont* loadFont(const Win32Font* font);

    // The face fontconfig picks for a name (tests and diagnostics).
    std::string resolveFamily(const std::string& face);

private:
    Win32TextEngine();
    // A loaded font's ascent and descent in whole pixels (rounded up), as
    // its metrics give them.
    static void fontExtents(PangoFont* font, int& ascent, int& descent);
    struct LayoutEntry {
        PangoLayout* layout;
        int width;
    };
    using FontKey = std::tuple<std::string, int, int, int, int>;
    using LayoutKey = std::tuple<const Win32Font*, std::u16string, int>;
    struct LayoutKeyHash {
        std::size_t operator()(const LayoutKey& key) const;
    };

    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    std::map<FontKey, std::unique_ptr<Win32Font>> fonts;
    std::map<FontKey, int> failedFonts;
    std::unordered_map<LayoutKey, LayoutEntry, LayoutKeyHash> layouts;
};
