#pragma once
// Fonts, measuring and drawing of single text lines through pango and
// fontconfig (with the program's own font bindings). Fonts and laid-out lines
// are cached, so repeated paints do not lay the same text out again.
// Only sources of ui/core/win32/ include this header.

#include <cairo.h>
#include <pango/pango.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "ui/core/win32/Win32Font.h"

class Win32TextEngine {
public:
    // The engine of the screens. The first call after a warm-up has begun
    // waits for it (stopped after the font it is at): only one thread at a
    // time works with the engine's fonts.
    static Win32TextEngine& get();

    struct FontRequest {
        std::string face;
        int pixelHeight = 0;
        int bold = 0;
        int italic = 0;
    };
    // Starts the engine on a thread of its own, which loads the fonts asked
    // for and lays out and draws a letter in each, so that the first screen
    // finds their faces, hinting and shaping set up, and then runs
    // afterwards, which is to return at once (get() waits for it as for the
    // fonts). Returns at once; does nothing once the engine is in use.
    static void warmUpInBackground(std::vector<FontRequest> requests, std::function<void()> afterwards = {});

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
    static Win32TextEngine& instance();
    void warmUp(const std::vector<FontRequest>& requests);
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
