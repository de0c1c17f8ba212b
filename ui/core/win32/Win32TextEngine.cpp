/*
 * Finds fonts through fontconfig, lays out single lines with pango and draws them with cairo. A
 * font from the engine and a text make a cached layout, which show then draws; measuring fills the
 * same cache, so a plain text measured first is not laid out again for drawing. The warm-up thread
 * and the screens' thread share one engine whose maps have no lock: get stops and joins the
 * warm-up before handing the engine out.
 */
#include "ui/core/win32/Win32TextEngine.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "ui/core/win32/Win32ResourceData.h"
#include "ui/core/win32/Win32Text.h"

namespace {

// Cached lines beyond this are dropped all at once (a screen shows far fewer).
constexpr std::size_t maxCachedLayouts = 4096;

// The warm-up's thread, started and joined on the screens' thread only; a
// program that ends without drawing a line waits for the font at hand.
std::atomic<bool> warmUpStop{false};
// Destroying a std::thread that is still joinable ends the program, so the destructor joins it as
// well.
struct WarmUpThread {
    std::thread thread;
    void stop() {
        if (!thread.joinable()) return;
        // Set before the join, so that the loop in warmUp ends after its current font instead of
        // going through the whole list.
        warmUpStop = true;
        thread.join();
    }
    ~WarmUpThread() { stop(); }
} warmUpRun;
// A plain bool, not guarded: get and warmUpInBackground belong on the screens' thread alone.
bool engineInUse = false;

// The configuration of the fonts: the program's own file, which names the
// font folders and their caches itself, so that the system's many files
// need not be read before the first screen; the system's configuration with
// the program's rules on top where the own one finds no fonts.
bool useFontConfiguration(FcConfig* config) {
    const char* ownRules = win32FontConfigText();
    if (ownRules && *ownRules)
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(ownRules), FcTrue);
    FcFontSet* fonts = FcConfigBuildFonts(config) ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    const bool found = fonts && fonts->nfont > 0;
    if (found) FcConfigSetCurrent(config);
    // The current configuration holds its own reference, so this gives up only the caller's. The
    // function thus consumes config whether or not fonts were found, and the caller must not use
    // it again.
    FcConfigDestroy(config);
    return found;
}

void loadFontConfiguration() {
    FcConfig* own = FcConfigCreate();
    if (own && useFontConfiguration(own)) return;
    if (FcConfig* system = FcInitLoadConfig()) useFontConfiguration(system);
}

}  // namespace

void Win32TextEngine::fontExtents(PangoFont* font, int& ascent, int& descent) {
    // The face's own extents at the font's size, in Pango units: what the
    // font's metrics give for ascent and descent, without the sample text
    // that pango_font_get_metrics lays out for the average widths.
    hb_font_extents_t extents{};
    hb_font_get_h_extents(pango_font_get_hb_font(font), &extents);
    ascent = PANGO_PIXELS_CEIL(extents.ascender);
    // HarfBuzz counts the descender as negative below the baseline, hence the sign. With 1024
    // units to a pixel, -2600 gives 2.54, rounded up to 3.
    descent = PANGO_PIXELS_CEIL(-extents.descender);
}

std::size_t Win32TextEngine::LayoutKeyHash::operator()(const LayoutKey& key) const {
    std::size_t h = std::hash<std::u16string>()(std::get<1>(key));
    h ^= std::hash<const void*>()(std::get<0>(key)) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    // Adding 1 turns "no underline" (-1) into 0. Keys whose hashes collide are still told apart by
    // comparing the whole tuple.
    return h ^ static_cast<std::size_t>(std::get<2>(key) + 1) * 31u;
}

Win32TextEngine& Win32TextEngine::instance() {
    // Lives until exit; the fonts are reachable from it.
    static Win32TextEngine* engine = new Win32TextEngine();
    return *engine;
}

Win32TextEngine& Win32TextEngine::get() {
    if (!engineInUse) {
        engineInUse = true;
        warmUpRun.stop();
    }
    return instance();
}

void Win32TextEngine::warmUpInBackground(std::vector<FontRequest> requests, std::function<void()> afterwards) {
    // A finished thread stays joinable until it is joined, so a second warm-up is refused even
    // when the first has done its work.
    if (engineInUse || warmUpRun.thread.joinable()) return;
    warmUpRun.thread = std::thread([requests = std::move(requests), afterwards = std::move(afterwards)] {
        // Uses instance because get would make this thread join itself; afterwards must not call
        // get either, for the same reason.
        instance().warmUp(requests);
        if (afterwards) afterwards();
    });
}

void Win32TextEngine::warmUp(const std::vector<FontRequest>& requests) {
    // One letter of each font is laid out and drawn: what a font costs the
    // first time (its face, hinting set-up, shaping plan and glyph cache) is
    // paid here, each further glyph costs little.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 128, 128);
    cairo_t* cr = cairo_create(scratch);
    for (const FontRequest& request : requests) {
        if (warmUpStop) break;
        const Win32Font* made = font(request.face, request.pixelHeight, request.bold, request.italic, 0);
        int width = 0;
        PangoLayout* line = made ? layout(made, u"A", -1, width) : nullptr;
        // show ignores a null line, so a font that could not be loaded is passed over.
        show(cr, line, 0, 96);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
}

Win32TextEngine::Win32TextEngine() {
    // Must come before any font is looked up, since pango searches fontconfig's current
    // configuration.
    loadFontConfiguration();
    fontMap = pango_cairo_font_map_new();
    context = pango_font_map_create_context(fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context, options);
    // The context has taken a copy of the options.
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context, 96.0);
}

Win32TextEngine::~Win32TextEngine() {
    for (auto& entry : layouts) g_object_unref(entry.second.layout);
    if (context) g_object_unref(context);
    if (fontMap) g_object_unref(fontMap);
}

const Win32Font* Win32TextEngine::font(const std::string& face, int pixelHeight, int bold, int italic,
                                       int underline) {
    if (face.empty() || pixelHeight < 1 || pixelHeight > 2000) return nullptr;
    // Flags are reduced to 0 or 1, so that bold 1 and bold 700 share one entry.
    FontKey key{face, pixelHeight, bold ? 1 : 0, italic ? 1 : 0, underline ? 1 : 0};
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second.get();
    // Failures are remembered, so a missing font does not cost a new search at each paint.
    if (failedFonts.count(key)) return nullptr;

    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, face.c_str());
    // An absolute size is in device units and is not scaled by the context's resolution: 16 pixels
    // are 16 * 1024 = 16384 units.
    pango_font_description_set_absolute_size(description, pixelHeight * static_cast<double>(PANGO_SCALE));
    pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    PangoFont* loaded = pango_font_map_load_font(fontMap, context, description);
    if (!loaded) {
        pango_font_description_free(description);
        failedFonts[key] = 1;
        return nullptr;
    }
    int ascent = 0, descent = 0;
    fontExtents(loaded, ascent, descent);
    // Only the extents were needed; layouts find the font again through the description, which is
    // freed here only when loading failed.
    g_object_unref(loaded);
    auto made = std::make_unique<Win32Font>(description, ascent, descent, underline ? 1 : 0);
    const Win32Font* result = made.get();
    // Fonts are held by pointer and not removed while the engine lives, so the raw pointers given
    // to callers and used in layout keys stay valid.
    fonts.emplace(std::move(key), std::move(made));
    return result;
}

PangoFont* Win32TextEngine::loadFont(const Win32Font* font) {
    return font ? pango_font_map_load_font(fontMap, context, font->description) : nullptr;
}

const Win32Font* Win32TextEngine::defaultFont(int dpi) {
    // Ten points in pixels, with half of 72 added to round to nearest: 96 dpi gives 996 / 72 = 13,
    // 120 dpi gives 1236 / 72 = 17.
    int pixels = (10 * dpi + 36) / 72;
    return font("Arial", pixels, 0, 0, 0);
}

PangoLayout* Win32TextEngine::layout(const Win32Font* f, std::u16string_view text, int underlineAt, int& width) {
    width = 0;
    if (!f) return nullptr;
    LayoutKey key{f, std::u16string(text), underlineAt};
    auto found = layouts.find(key);
    if (found != layouts.end()) {
        width = found->second.width;
        return found->second.layout;
    }
    // Emptying the cache frees layouts returned earlier, so a caller should draw a line before
    // asking for the next one.
    if (layouts.size() >= maxCachedLayouts) {
        for (auto& entry : layouts) g_object_unref(entry.second.layout);
        layouts.clear();
    }
    std::string utf8 = Win32Text::utf8FromUtf16(text.data(), text.size());
    PangoLayout* made = pango_layout_new(context);
    pango_layout_set_font_description(made, f->description);
    pango_layout_set_single_paragraph_mode(made, TRUE);
    pango_layout_set_text(made, utf8.c_str(), static_cast<int>(utf8.size()));
    PangoAttrList* attributes = pango_attr_list_new();
    auto underlineRange = [&](int from, int to) {
        PangoAttribute* attribute = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        attribute->start_index = static_cast<guint>(from);
        attribute->end_index = static_cast<guint>(to);
        pango_attr_list_insert(attributes, attribute);
    };
    // An underlined font underlines the whole text, and underlineAt then adds nothing.
    if (f->underline) {
        underlineRange(0, static_cast<int>(utf8.size()));
    } else if (underlineAt >= 0 && underlineAt < static_cast<int>(text.size())) {
        // pango wants byte offsets in UTF-8, while underlineAt counts UTF-16 units. For "éa" with
        // underlineAt 1, the prefix takes 2 bytes and the letter 1, so the range is 2 to 3, end
        // excluded.
        int start = static_cast<int>(Win32Text::utf8FromUtf16(text.data(), static_cast<std::size_t>(underlineAt)).size());
        int length = static_cast<int>(Win32Text::utf8FromUtf16(text.data() + underlineAt, 1).size());
        underlineRange(start, start + length);
    }
    pango_layout_set_attributes(made, attributes);
    pango_attr_list_unref(attributes);
    PangoRectangle logical;
    // The logical width counts advances, not ink, so spaces at the end are included.
    pango_layout_get_pixel_extents(made, nullptr, &logical);
    width = std::max(0, logical.width);
    layouts.emplace(std::move(key), LayoutEntry{made, width});
    return made;
}

int Win32TextEngine::measure(const Win32Font* f, std::u16string_view text) {
    // Empty text returns early and takes no place in the cache.
    if (!f || text.empty()) return 0;
    int width = 0;
    layout(f, text, -1, width);
    return width;
}

void Win32TextEngine::show(cairo_t* cr, PangoLayout* layout, double x, double baseline) {
    if (!cr || !layout) return;
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (!line) return;
    // pango draws a line from the current point, taken as the left end of its baseline.
    cairo_move_to(cr, x, baseline);
    pango_cairo_show_layout_line(cr, line);
}

std::string Win32TextEngine::resolveFamily(const std::string& face) {
    std::string family;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str()));
    if (!pattern) return family;
    // Both substitutions must precede FcFontMatch; nullptr stands for the current configuration.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
        family = reinterpret_cast<const char*>(name);
    // The name points into the match, so it is copied before this frees it.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return family;
}
