/*
 * Collects the family names pango reports, keeping the list sorted and free of duplicates at each
 * insertion, so no separate sort is needed.
 */
#include "ui/core/win32/Win32FontList.h"

#include <pango/pangocairo.h>

#include <algorithm>

void insertFontFamily(std::vector<qelString>& names, const qelString& name) {
    if (name.isEmpty() || name.charAt(0) == u'@') return;
    auto at = std::lower_bound(names.begin(), names.end(), name,
                               [](const qelString& a, const qelString& b) { return a.compareNoCase(b) < 0; });
    // lower_bound finds the first name not less than the new one, so an equal name can only stand
    // here: with "Arial" listed, "ARIAL" is dropped.
    if (at != names.end() && at->compareNoCase(name) == 0) return;
    names.insert(at, name);
}

std::vector<qelString> listFontFamilies() {
    std::vector<qelString> names;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (!map) return names;
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    for (int i = 0; i < count; ++i) {
        const char* name = pango_font_family_get_name(families[i]);
        if (name) insertFontFamily(names, qelString::fromUtf8(name));
    }
    // Only the array is freed; the families belong to the font map.
    g_free(families);
    return names;
}
