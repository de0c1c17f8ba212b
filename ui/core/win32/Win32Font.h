#pragma once
// A font made by the text engine: its description and metrics in device pixels.
// Only sources of ui/core/win32/ include this header.

#include <pango/pango.h>

class Win32Font {
public:
    Win32Font(PangoFontDescription* description, int ascent, int descent, int underline)
        : description(description), ascent(ascent), descent(descent), underline(underline) {}
    ~Win32Font() { pango_font_description_free(description); }
    Win32Font(const Win32Font&) = delete;
    Win32Font& operator=(const Win32Font&) = delete;

    // The extent height of a line, as text measuring reports it.
    int height() const { return ascent + descent; }

    PangoFontDescription* const description;
    const int ascent;
    const int descent;
    const int underline;
};
