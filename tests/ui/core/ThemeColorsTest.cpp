// Colour themes: names, role getters per theme, overrides, derived palettes
// and the theme file.

#include <gtest/gtest.h>

#include <fstream>

#include "DrawTestSupport.h"
#include "foundation/qelServices.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTheme.h"

namespace {

using ThemeTest = drawTests::ThemedTest;

void expectColor(const qelColor& actual, int r, int g, int b, const char* what) {
    EXPECT_EQ(actual.red, r) << what;
    EXPECT_EQ(actual.green, g) << what;
    EXPECT_EQ(actual.blue, b) << what;
}

TEST_F(ThemeTest, NamesSelectTheirNumbersIgnoringCase) {
    struct Case {
        const char16_t* name;
        int number;
        const char16_t* reported;
    };
    const Case cases[] = {{u"taupe", 1, u"taupe"}, {u"SILVER", 2, u"silver"}, {u"White", 3, u"white"},
                          {u"green", 5, u"green"}, {u"creme", 6, u"creme"},   {u"flat", 7, u"flat"},
                          {u"BLACK", 8, u"black"}, {u"purple", 2, u"silver"}};
    for (const Case& c : cases) {
        setThemeByName(qelString(u"black"));
        setThemeByName(qelString(c.name));
        EXPECT_EQ(getThemeNumber(), c.number);
        EXPECT_TRUE(getThemeName() == c.reported);
    }
    setThemeByName(qelString(u"flat"));
    EXPECT_TRUE(isFlatTheme());
    EXPECT_TRUE(qelDrawable::isFlatTheme());
}

TEST_F(ThemeTest, RoleGettersAnswerByTheme) {
    expectColor(themeWindowBackgroundColor(), 229, 228, 226, "silver window");
    expectColor(themeTitleBackgroundColor(), 229, 228, 226, "silver title follows window");
    expectColor(themeAlternateRowColor(), 230, 230, 230, "silver alternate row");
    expectColor(themeBorderColor(), 34, 34, 34, "silver border");

    setThemeByName(qelString(u"black"));
    expectColor(themeWindowBackgroundColor(), 34, 34, 34, "black window");
    expectColor(themeComponentBackgroundColor(), 34, 34, 34, "black component follows window");
    expectColor(themeComponentForegroundColor(), 255, 255, 255, "black component text");
    expectColor(themeAccentColor(), 255, 255, 0, "black accent");
    expectColor(themeSelectionBackgroundColor(), 255, 255, 255, "black selection");
    expectColor(themeFooterBackgroundColor(), 34, 34, 34, "black footer");

    setThemeByName(qelString(u"taupe"));
    expectColor(themeBorderColor(), 0, 0, 0, "taupe border is the window text");
    expectColor(themeTitleForegroundColor(), 50, 50, 50, "taupe title text");

    setThemeByName(qelString(u"flat"));
    expectColor(themeFooterBackgroundColor(), 53, 102, 151, "flat footer follows title");
    expectColor(themeFooterForegroundColor(), 255, 255, 255, "flat footer text");
    expectColor(defaultFieldBackgroundColor(0), 229, 229, 229, "disabled field");
    expectColor(defaultFieldForegroundColor(0), 34, 34, 34, "disabled field text");
    expectColor(themeFrameColor(1), 0, 0, 0, "active frame");
    expectColor(themeFillColor(1), 255, 255, 255, "active fill");

    setThemeByName(qelString(u"creme"));
    expectColor(themeAlertColor(), 153, 23, 60, "creme alert");
}

TEST_F(ThemeTest, WindowTextOverrideAlsoSetsAccentAndAlert) {
    setThemeWindowFg(qelColor(10, 20, 30));
    for (const char16_t* name : {u"black", u"taupe", u"creme", u"flat"}) {
        setThemeByName(qelString(name));
        expectColor(themeAccentColor(), 10, 20, 30, "accent");
        expectColor(themeAlertColor(), 10, 20, 30, "alert");
    }
    setThemeButtonBk(qelColor(-5, 300, 7));
    expectColor(themeButtonBackgroundColor(), 0, 255, 7, "clamped override");
}

TEST_F(ThemeTest, BlackBaseDerivesALiftedDarkPalette) {
    setThemeByName(qelString(u"0,0,0"));
    EXPECT_EQ(getThemeNumber(), -1);
    EXPECT_TRUE(getThemeName().isEmpty());
    expectColor(themeWindowBackgroundColor(), 80, 80, 80, "window");
    expectColor(themeWindowForegroundColor(), 255, 255, 255, "window text");
    expectColor(themeButtonBackgroundColor(), 60, 60, 60, "button");
    expectColor(themeButtonForegroundColor(), 255, 255, 255, "button text");
    expectColor(themeTitleBackgroundColor(), 40, 40, 40, "title");
    expectColor(themeTitleForegroundColor(), 255, 255, 255, "title text");
    expectColor(themeHeaderBackgroundColor(), 20, 20, 20, "header");
    expectColor(themeHeaderForegroundColor(), 255, 255, 255, "header text");
    expectColor(themeComponentBackgroundColor(), 153, 153, 153, "component");
    expectColor(themeComponentForegroundColor(), 0, 0, 0, "component text");
    expectColor(themeAlternateRowColor(), 138, 138, 138, "alternate row");
    expectColor(themeBorderColor(), 88, 88, 88, "border");
    // The selection roles ignore the derived palette.
    expectColor(themeSelectionBackgroundColor(), 73, 101, 114, "selection");
    expectColor(themeSelectionForegroundColor(), 255, 255, 255, "selection text");
}

TEST_F(ThemeTest, BrightBaseIsNotLifted) {
    setThemeByName(qelString(u"200,100,50"));
    expectColor(themeWindowBackgroundColor(), 200, 100, 50, "window");
    expectColor(themeWindowForegroundColor(), 255, 255, 255, "window text (luminance 124)");
    expectColor(themeButtonBackgroundColor(), 180, 80, 30, "button");
    expectColor(themeBorderColor(), 128, 128, 128, "border");
    // Choosing a named theme afterwards drops the palette.
    setThemeByName(qelString(u"purple"));
    EXPECT_EQ(getThemeNumber(), 2);
    expectColor(themeWindowBackgroundColor(), 229, 228, 226, "silver again");
    EXPECT_FALSE(deriveThemePalette(qelString(u"1,2")));
}

TEST_F(ThemeTest, OverriddenSlotReturnsTheDerivedValueWrittenOverIt) {
    setThemeWindowBk(qelColor(1, 2, 3));
    setThemeByName(qelString(u"200,100,50"));
    expectColor(themeWindowBackgroundColor(), 200, 100, 50, "derived value in the overridden slot");
    setThemeByName(qelString(u"white"));
    expectColor(themeWindowBackgroundColor(), 200, 100, 50, "override flag kept");
}

TEST_F(ThemeTest, ContrastFollowsLuminance) {
    expectColor(contrastTextColor(0, 0, 0), 255, 255, 255, "black");
    expectColor(contrastTextColor(128, 128, 128), 0, 0, 0, "grey 128");
    expectColor(contrastTextColor(127, 128, 128), 255, 255, 255, "luminance 127");
}

TEST_F(ThemeTest, ThemeFileSetsTheOverridesItNames) {
    drawTests::ScratchFolder folder;
    std::ofstream(folder.native("AppTheme.ini")) << "[Theme]\r\nwindowbk=10,20,30\r\nBUTTONFG = 1 , 2 , 3\r\n"
                                                    "titlebk=300,0,0\r\nfooterbk=\r\n";
    installThemeLoader();
    ASSERT_TRUE(static_cast<bool>(themeLoaderService()));
    themeLoaderService()(folder.path("AppTheme.ini"));
    expectColor(themeWindowBackgroundColor(), 10, 20, 30, "window");
    expectColor(themeButtonForegroundColor(), 1, 2, 3, "button text");
    expectColor(themeTitleBackgroundColor(), 10, 20, 30, "invalid title keeps silver's rule");
    expectColor(themeFooterBackgroundColor(), 10, 20, 30, "empty footer keeps its rule");
    EXPECT_FALSE(loadThemeFile(folder.path("missing.ini")));
    themeLoaderService() = nullptr;
}

}  // namespace
