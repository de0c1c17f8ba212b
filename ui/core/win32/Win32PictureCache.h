#pragma once
// Pictures decoded once (through SDL2_image: GIF, PNG, JPEG, BMP, ICO ...)
// and kept as cairo surfaces, keyed by path, size and modification time, so
// that a paint does not decode the file again.
// Only sources of ui/core/win32/ include this header.

#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>

class Win32PictureCache {
public:
    static Win32PictureCache& get();
    ~Win32PictureCache();
    Win32PictureCache(const Win32PictureCache&) = delete;
    Win32PictureCache& operator=(const Win32PictureCache&) = delete;

    // The decoded picture (ARGB32, premultiplied), owned by the cache; null
    // when the file is missing or cannot be decoded.
    cairo_surface_t* picture(const std::string& utf8Path);
    // Number of decodes done so far (tests).
    int decodeCount() const { return decodes; }
    void clear();

private:
    Win32PictureCache() = default;
    struct Entry {
        std::int64_t modified = 0;
        std::int64_t size = 0;
        cairo_surface_t* surface = nullptr;  // null: the file did not decode
    };
    cairo_surface_t* decode(const std::string& utf8Path);

    std::map<std::string, Entry> entries;
    int decodes = 0;
};
