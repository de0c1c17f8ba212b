/*
 * Serves pictures by path from a map of cairo surfaces, checking the file with stat on each
 * request and decoding it when the path is new or its size or time has changed. A failed decode is
 * kept too, as a null surface, so that the file is not tried again at each paint. The map has no
 * lock, so requests must not overlap between threads.
 */
#include "ui/core/win32/Win32PictureCache.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstring>

#include "ui/core/win32/Win32ImageLibrary.h"

namespace {
constexpr std::size_t maxCachedPictures = 512;
constexpr int maxPictureSide = 16384;
}  // namespace

Win32PictureCache& Win32PictureCache::get() {
    // Never deleted, so the surfaces outlive static destruction.
    static Win32PictureCache* cache = new Win32PictureCache();
    return *cache;
}

Win32PictureCache::~Win32PictureCache() { clear(); }

void Win32PictureCache::clear() {
    for (auto& entry : entries)
        if (entry.second.surface) cairo_surface_destroy(entry.second.surface);
    entries.clear();
}

cairo_surface_t* Win32PictureCache::picture(const std::string& utf8Path) {
    struct stat info {};
    if (utf8Path.empty() || stat(utf8Path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    std::int64_t modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    auto found = entries.find(utf8Path);
    if (found != entries.end()) {
        // A surface handed out earlier dies when its file changes or the cache is emptied; a
        // caller that keeps it longer needs a reference of its own.
        if (found->second.modified == modified && found->second.size == info.st_size) return found->second.surface;
        if (found->second.surface) cairo_surface_destroy(found->second.surface);
        entries.erase(found);
    }
    // A stale entry is already erased here, so renewing one in a full cache does not empty it.
    if (entries.size() >= maxCachedPictures) clear();
    Entry entry;
    entry.modified = modified;
    entry.size = info.st_size;
    entry.surface = decode(utf8Path);
    entries[utf8Path] = entry;
    return entry.surface;
}

cairo_surface_t* Win32PictureCache::decode(const std::string& utf8Path) {
    ++decodes;
    const Win32ImageFunctions* images = win32ImageLibrary();
    SDL_Surface* loaded = images ? images->IMG_Load(utf8Path.c_str()) : nullptr;
    if (!loaded) return nullptr;
    // This format and cairo's ARGB32 both hold a pixel as one native 32-bit value with alpha on
    // top.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    cairo_surface_t* surface = nullptr;
    if (argb->w > 0 && argb->h > 0 && argb->w <= maxPictureSide && argb->h <= maxPictureSide) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            surface = nullptr;
        }
    }
    if (surface) {
        // cairo requires a flush before its pixels are written directly and mark_dirty afterwards.
        cairo_surface_flush(surface);
        unsigned char* out = cairo_image_surface_get_data(surface);
        int outStride = cairo_image_surface_get_stride(surface);
        SDL_LockSurface(argb);
        for (int row = 0; row < argb->h; ++row) {
            // Pitch and stride are in bytes and may differ, so each row is located separately.
            const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) +
                                                                   static_cast<std::ptrdiff_t>(row) * argb->pitch);
            auto* dst = reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(row) * outStride);
            for (int col = 0; col < argb->w; ++col) {
                std::uint32_t p = in[col];
                std::uint32_t a = p >> 24;
                // cairo keeps colour premultiplied by alpha.
                std::uint32_t r = ((p >> 16) & 0xFF) * a / 255;
                // Green 200 at alpha 128 becomes 200 * 128 / 255 = 100, rounded down, so no
                // channel exceeds alpha.
                std::uint32_t g = ((p >> 8) & 0xFF) * a / 255;
                std::uint32_t b = (p & 0xFF) * a / 255;
                dst[col] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
        SDL_UnlockSurface(argb);
        cairo_surface_mark_dirty(surface);
    }
    SDL_FreeSurface(argb);
    return surface;
}
