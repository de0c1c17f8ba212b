#include "ui/core/qelTheme.h"

#include <algorithm>

#include "foundation/qelIniFile.h"
#include "foundation/qelServices.h"

namespace {

// Override slots, in the key order of the theme file's table.
enum Slot {
    windowBk, windowFg, componentBk, componentFg, buttonBk, buttonFg, titleBk, titleFg,
    headerBk, headerFg, subtitleBk, subtitleFg, footerBk, footerFg, selectionBk, selectionFg,
    slotCount
};

const char16_t* const slotKeys[slotCount] = {
    u"windowbk", u"windowfg", u"componentbk", u"componentfg", u"buttonbk",   u"buttonfg",
    u"titlebk",  u"titlefg",  u"headerbk",    u"headerfg",    u"subtitlebk", u"subtitlefg",
    u"footerbk", u"footerfg", u"selectionbk", u"selectionfg"};

struct ThemeState {
    int number = qelThemeSilver;
    int customPalette = 0;
    qelColor slots[slotCount];
    int slotSet[slotCount] = {};
    qelColor customBorder;
    qelColor customAlternateRow;
};

ThemeState& state() {
    static ThemeState theme;
    return theme;
}

struct ThemeName {
    int number;
    const char16_t* name;
};
// In the order names are tried by setThemeByName.
const ThemeName themeNames[] = {{qelThemeTaupe, u"taupe"}, {qelThemeWhite, u"white"}, {qelThemeGreen, u"green"},
                                {qelThemeCreme, u"creme"}, {qelThemeSilver, u"silver"}, {qelThemeBlack, u"black"},
                                {qelThemeFlat, u"flat"}};

void setSlot(Slot slot, const qelColor& color) {
    state().slots[slot] = color;
    state().slotSet[slot] = 1;
}

bool overridden(Slot slot, qelColor& out) {
    if (!state().slotSet[slot]) return false;
    out = state().slots[slot];
    return true;
}

// One column per known theme, in the order black, taupe, white, green, creme, silver, flat.
struct RoleRow {
    qelColor black, taupe, white, green, creme, silver, flat;
};

// The value of a role for the current theme: its override, its column, the
// custom palette value, or the fallback for an unknown number.
qelColor byTheme(const RoleRow& row, const qelColor& custom, const qelColor& other) {
    switch (state().number) {
        case qelThemeBlack: return row.black;
        case qelThemeTaupe: return row.taupe;
        case qelThemeWhite: return row.white;
        case qelThemeGreen: return row.green;
        case qelThemeCreme: return row.creme;
        case qelThemeSilver: return row.silver;
        case qelThemeFlat: return row.flat;
        default: return state().customPalette ? custom : other;
    }
}

qelColor rgb(int r, int g, int b) { return qelColor(r, g, b); }

qelColor darker(const qelColor& c, int step) {
    return qelColor(std::max(0, c.red - step), std::max(0, c.green - step), std::max(0, c.blue - step));
}

qelColor contrastOf(const qelColor& c) { return contrastTextColor(c.red, c.green, c.blue); }

}  // namespace

int getThemeNumber() { return state().number; }

qelString getThemeName() {
    for (const ThemeName& t : themeNames)
        if (t.number == state().number) return qelString(t.name);
    return qelString();
}

bool isFlatTheme() { return state().number == qelThemeFlat; }

void setThemeByName(const qelString& name) {
    state().customPalette = 0;
    for (const ThemeName& t : themeNames) {
        if (name.equalsNoCaseCStr(t.name)) {
            state().number = t.number;
            return;
        }
    }
    state().number = deriveThemePalette(name) ? qelThemeCustom : qelThemeSilver;
}

qelColor contrastTextColor(int r, int g, int b) {
    int luminance = (299 * r + 587 * g + 114 * b) / 1000;
    return luminance < 128 ? qelColor(255, 255, 255) : qelColor(0, 0, 0);
}

bool deriveThemePalette(const qelString& rgbText) {
    qelColor parsed;
    if (!parseColor(rgbText, parsed)) return false;
    ThemeState& t = state();
    int m = std::max({parsed.red, parsed.green, parsed.blue});
    int step = (m * 10) / 100;
    qelColor base = parsed;
    if (m < 125) {
        if (step < 20) step = 20;
        base = qelColor(parsed.red + 4 * step, parsed.green + 4 * step, parsed.blue + 4 * step);
    }
    t.slots[windowBk] = base;
    t.slots[windowFg] = contrastOf(base);
    qelColor shade = darker(base, step);
    t.slots[buttonBk] = shade;
    t.slots[buttonFg] = contrastOf(shade);
    shade = darker(shade, step);
    t.slots[titleBk] = shade;
    t.slots[titleFg] = contrastOf(shade);
    shade = darker(shade, step);
    t.slots[headerBk] = shade;
    t.slots[headerFg] = contrastOf(shade);
    auto lighten = [](int c) { return static_cast<int>(c + 0.6 * (255 - c)); };
    qelColor light(lighten(parsed.red), lighten(parsed.green), lighten(parsed.blue));
    t.slots[componentBk] = light;
    t.slots[componentFg] = contrastOf(light);
    qelColor selection = contrastOf(light).red == 255 ? qelColor(255, 255, 204) : qelColor(140, 140, 140);
    t.slots[selectionBk] = selection;
    t.slots[selectionFg] = contrastOf(selection);
    int m2 = std::max({light.red, light.green, light.blue});
    t.customAlternateRow = darker(light, (m2 * 10) / 100);
    bool dark = parsed.red < 50 && parsed.green < 50 && parsed.blue < 50;
    t.customBorder = dark ? qelColor(88, 88, 88) : qelColor(128, 128, 128);
    t.customPalette = 1;
    return true;
}

// --- overrides ---

void setThemeWindowBk(const qelColor& c) { setSlot(windowBk, c); }
void setThemeWindowFg(const qelColor& c) { setSlot(windowFg, c); }
void setThemeComponentBk(const qelColor& c) { setSlot(componentBk, c); }
void setThemeComponentFg(const qelColor& c) { setSlot(componentFg, c); }
void setThemeButtonBk(const qelColor& c) { setSlot(buttonBk, c); }
void setThemeButtonFg(const qelColor& c) { setSlot(buttonFg, c); }
void setThemeTitleBk(const qelColor& c) { setSlot(titleBk, c); }
void setThemeTitleFg(const qelColor& c) { setSlot(titleFg, c); }
void setThemeHeaderBk(const qelColor& c) { setSlot(headerBk, c); }
void setThemeHeaderFg(const qelColor& c) { setSlot(headerFg, c); }
void setThemeSubtitleBk(const qelColor& c) { setSlot(subtitleBk, c); }
void setThemeSubtitleFg(const qelColor& c) { setSlot(subtitleFg, c); }
void setThemeFooterBk(const qelColor& c) { setSlot(footerBk, c); }
void setThemeFooterFg(const qelColor& c) { setSlot(footerFg, c); }
void setThemeSelectionBk(const qelColor& c) { setSlot(selectionBk, c); }
void setThemeSelectionFg(const qelColor& c) { setSlot(selectionFg, c); }

// --- role getters ---

namespace {

// A role: its override when set, else its value by theme.
qelColor role(Slot slot, const RoleRow& row, const qelColor& custom, const qelColor& other) {
    qelColor c;
    if (overridden(slot, c)) return c;
    return byTheme(row, custom, other);
}

qelColor slotValue(Slot slot) { return state().slots[slot]; }

const qelColor black = qelColor(0, 0, 0);
const qelColor white = qelColor(255, 255, 255);
const qelColor grey229 = qelColor(229, 229, 229);
const qelColor slate = qelColor(73, 101, 114);
const qelColor titleBlue = qelColor(53, 102, 151);
const qelColor blueAccent = qelColor(25, 121, 202);
const qelColor redAlert = qelColor(255, 37, 37);

}  // namespace

qelColor themeWindowBackgroundColor() {
    return role(windowBk,
                {rgb(34, 34, 34), rgb(206, 202, 199), white, rgb(214, 225, 199), rgb(255, 251, 233),
                 rgb(229, 228, 226), rgb(229, 228, 226)},
                slotValue(windowBk), white);
}

qelColor themeWindowForegroundColor() {
    return role(windowFg, {white, black, black, black, black, black, black}, slotValue(windowFg), rgb(34, 34, 34));
}

qelColor themeAccentColor() {
    return role(windowFg,
                {rgb(255, 255, 0), blueAccent, blueAccent, blueAccent, rgb(83, 119, 122), blueAccent, blueAccent},
                slotValue(windowFg), themeWindowForegroundColor());
}

qelColor themeAlertColor() {
    return role(windowFg, {rgb(255, 150, 0), redAlert, redAlert, redAlert, rgb(153, 23, 60), redAlert, redAlert},
                slotValue(windowFg), themeWindowForegroundColor());
}

qelColor themeComponentForegroundColor() {
    return role(componentFg, {themeWindowForegroundColor(), black, black, black, black, black, black},
                slotValue(componentFg), black);
}

qelColor themeComponentBackgroundColor() {
    return role(componentBk,
                {themeWindowBackgroundColor(), rgb(246, 242, 239), white, rgb(236, 233, 223), rgb(240, 236, 223),
                 white, white},
                slotValue(componentBk), white);
}

qelColor themeBorderColor() {
    qelColor text = themeWindowForegroundColor();
    const qelColor dark(34, 34, 34);
    return byTheme({rgb(195, 195, 195), text, dark, text, text, dark, dark}, state().customBorder, text);
}

qelColor themeButtonBackgroundColor() {
    return role(buttonBk,
                {rgb(14, 14, 14), rgb(241, 241, 241), rgb(245, 245, 245), rgb(236, 233, 223), rgb(235, 231, 213),
                 rgb(243, 243, 243), rgb(250, 250, 250)},
                slotValue(buttonBk), white);
}

qelColor themeButtonForegroundColor() {
    return role(buttonFg, {white, black, black, black, black, black, black}, slotValue(buttonFg), black);
}

// A derived palette does not change the selection colours.
qelColor themeSelectionBackgroundColor() {
    return role(selectionBk, {white, slate, slate, rgb(198, 214, 184), slate, slate, slate}, slate, slate);
}

qelColor themeSelectionForegroundColor() {
    return role(selectionFg, {black, white, white, black, white, white, white}, white, white);
}

qelColor themeTitleBackgroundColor() {
    return role(titleBk,
                {rgb(59, 59, 59), rgb(206, 202, 199), white, rgb(214, 225, 199), rgb(255, 251, 233),
                 themeWindowBackgroundColor(), titleBlue},
                slotValue(titleBk), titleBlue);
}

qelColor themeTitleForegroundColor() {
    return role(titleFg, {white, rgb(50, 50, 50), black, black, black, themeWindowForegroundColor(), white},
                slotValue(titleFg), white);
}

qelColor themeHeaderBackgroundColor() {
    return role(headerBk,
                {black, rgb(250, 250, 250), rgb(251, 251, 251), rgb(206, 213, 193), rgb(249, 242, 231), grey229,
                 grey229},
                slotValue(headerBk), grey229);
}

qelColor themeHeaderForegroundColor() {
    return role(headerFg, {white, black, black, black, black, black, black}, slotValue(headerFg), white);
}

qelColor themeFooterBackgroundColor() {
    qelColor window = themeWindowBackgroundColor();
    return role(footerBk, {window, window, window, window, window, window, themeTitleBackgroundColor()}, window,
                window);
}

qelColor themeFooterForegroundColor() {
    qelColor text = themeWindowForegroundColor();
    return role(footerFg, {text, text, text, text, text, text, themeTitleForegroundColor()}, text, text);
}

qelColor themeAlternateRowColor() {
    qelColor window = themeWindowBackgroundColor();
    return byTheme({window, window, rgb(248, 248, 248), window, window, rgb(230, 230, 230), grey229},
                   state().customAlternateRow, window);
}

qelColor themeFrameColor(int active) { return active ? themeComponentForegroundColor() : themeBorderColor(); }

qelColor themeFillColor(int active) { return active ? themeComponentBackgroundColor() : themeAlternateRowColor(); }

// --- the theme file ---

bool loadThemeFile(const qelString& path) {
    qelIniFile file;
    if (!file.load(path)) return false;
    using Setter = void (*)(const qelColor&);
    static const Setter setters[slotCount] = {
        setThemeWindowBk,  setThemeWindowFg,  setThemeComponentBk, setThemeComponentFg, setThemeButtonBk,
        setThemeButtonFg,  setThemeTitleBk,   setThemeTitleFg,     setThemeHeaderBk,    setThemeHeaderFg,
        setThemeSubtitleBk, setThemeSubtitleFg, setThemeFooterBk,  setThemeFooterFg,    setThemeSelectionBk,
        setThemeSelectionFg};
    for (int i = 0; i < slotCount; ++i) {
        qelColor color;
        if (parseColor(file.getValue(qelString(u"Theme"), qelString(slotKeys[i])), color)) setters[i](color);
    }
    return true;
}

void installThemeLoader() {
    themeLoaderService() = [](const qelString& path) { loadThemeFile(path); };
}

void resetTheme() { state() = ThemeState(); }
