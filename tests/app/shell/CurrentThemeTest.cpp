// The current theme file: read when the Main card's dashboard is made, the
// next theme of the cycle written back by "Toggle Theme".

#include "app/shell/App_CustomerDashboard.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "ui/core/qelTheme.h"

using namespace shelltest;

namespace {

class CurrentThemeTest : public ::testing::Test {
protected:
    void TearDown() override { setThemeByName(u"silver"); }
    std::string themeFile() const { return folders.file("currenttheme.txt"); }
    AppFolders folders;
};

TEST_F(CurrentThemeTest, TheFileNamesTheThemeInAnyCaseAndAnythingElseIsSilver) {
    const struct {
        const char* content;
        const char* theme;
    } cases[] = {{"Black", "black"}, {"TAUPE", "taupe"}, {"black\n", "silver"}, {"flat", "silver"},
                 {"255,0,0", "silver"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        setThemeByName(u"green");
        writeFile(themeFile(), c.content);
        App_CustomerDashboard dashboard;
        EXPECT_EQ(ascii(getThemeName()), c.theme);
    }
    // No file: the theme stays as it was.
    std::remove(themeFile().c_str());
    setThemeByName(u"white");
    App_CustomerDashboard dashboard;
    EXPECT_EQ(ascii(getThemeName()), "white");
}

TEST_F(CurrentThemeTest, ToggleThemeGoesRoundTheCycleAndWritesEachName) {
    setThemeByName(u"silver");
    App_CustomerDashboard dashboard;
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        dashboard.toggleTheme();
        seen.push_back(ascii(getThemeName()) + "/" + readFile(themeFile()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"green/green", "black/black", "taupe/taupe", "white/white",
                                              "creme/creme", "silver/silver"}));
    // From a theme outside the cycle, or a custom one, the next is silver.
    for (const char16_t* outside : {u"flat", u"10,20,30"}) {
        setThemeByName(outside);
        writeFile(themeFile(), "");
        dashboard.toggleTheme();
        EXPECT_EQ(readFile(themeFile()), "silver");
    }
}

}  // namespace
