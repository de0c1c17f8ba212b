// The modal run: placement, the order of the window events, nested dialogs
// with their owners disabled, vetoes, quits and the title translation.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "ComponentTestSupport.h"
#include "ScreenPixels.h"
#include "foundation/qelGlobals.h"
#include "ui/core/qelTranslation.h"

using namespace componentTests;

namespace {

struct Placement {
    int width, height, maximized, fullWidth, fullHeight, centered, centerH, centerV;
    int sw, sh;
    qelRect expected;
};

TEST(DialogPlacement, FollowsTheFlagsAndTheScreen) {
    const Placement cases[] = {
        {400, 300, 0, 0, 0, 1, 0, 0, 1024, 733, qelRect(312, 216, 400, 300)},
        {400, 690, 0, 0, 0, 1, 0, 0, 1024, 733, qelRect(312, 0, 400, 690)},  // (733 - 690) / 2 = 21 < 31
        {400, 300, 1, 0, 0, 1, 0, 0, 1024, 733, qelRect(0, 0, 1024, 733)},
        {2000, 900, 0, 0, 0, 1, 0, 0, 1024, 733, qelRect(0, 0, 1024, 733)},  // capped, then centred
        {400, 300, 0, 1, 0, 0, 0, 0, 1024, 733, qelRect(0, 0, 1024, 300)},
        {400, 300, 0, 0, 1, 0, 1, 0, 1024, 733, qelRect(312, 0, 400, 733)},
        {400, 200, 0, 0, 0, 0, 0, 1, 1024, 733, qelRect(0, 266, 400, 200)},
    };
    for (const Placement& c : cases) {
        ScriptDialog d;
        d.setSize(c.width, c.height);
        if (c.maximized) d.setMaximized();
        d.setFullWidth(c.fullWidth);
        d.setFullHeight(c.fullHeight);
        d.setCentered(c.centered);
        d.setCenterHorizontally(c.centerH);
        d.setCenterVertically(c.centerV);
        const qelRect r = d.placeOnScreen(c.sw, c.sh);
        EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}),
                  (std::vector<int>{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.width << "x" << c.height;
    }
}

// A frame's full height leaves room for its caption line.
TEST(DialogPlacement, FullHeightCanKeepRoomBelow) {
    ScriptDialog d;
    d.setCentered(0);
    d.setFullHeight(1);
    EXPECT_EQ(d.placeOnScreen(1024, 733, 30).height, 703);
}

class DialogTest : public DialogFixture {};

TEST_F(DialogTest, RunDeliversTheWindowEventsInOrderAndClosedOnce) {
    Log log;
    ScriptDialog d(&log, 400, 300);
    d.vetoes = 1;
    int clientWidth = 0, clientHeight = 0, paneWidth = 0, paneHeight = 0;
    const int ran = run(d, owner, [&] {
        clientWidth = d.getClientWidth();
        clientHeight = d.getClientHeight();
        paneWidth = d.getContentPane()->getWidth();
        paneHeight = d.getContentPane()->getHeight();
        EXPECT_EQ(d.closeWindow(), 0);  // vetoed: the dialog stays open
        EXPECT_TRUE(d.getPeer()->isWindow());
        EXPECT_EQ(d.closeWindow(), 1);
    });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log, (Log{"opening", "opened", "closing", "closing", "closed"}));
    EXPECT_EQ((std::vector<int>{clientWidth, clientHeight, paneWidth, paneHeight}),
              (std::vector<int>{400, 300, 400, 300}));
    EXPECT_FALSE(d.getPeer()->isWindow());
}

// The content pane covers the whole client area: its frame's last column and
// row are the client area's last pixels.
TEST_F(DialogTest, ContentPaneFrameReachesTheLastClientPixel) {
    ScriptDialog d(nullptr, 400, 300);
    d.getContentPane()->setCaptionShown(1);
    const qelColor grey(128, 128, 128);
    std::vector<bool> edges;
    run(d, owner, [&] {
        qelGraphics& back = d.getModalState()->backBuffer.back;
        for (auto [px, py] : {std::pair{0, 0}, std::pair{399, 150}, std::pair{200, 299}, std::pair{399, 299}})
            edges.push_back(back.getPixel(px, py).equals(grey));
        edges.push_back(back.getPixel(200, 150).equals(grey));
        const std::filesystem::path out = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(out);
        const std::u16string path = (out / "dialog-client-area.png").u16string();
        EXPECT_TRUE(d.getModalState()->backBuffer.savePng(qelString(std::u16string_view(path))));
        d.closeWindow();
    });
    EXPECT_EQ(edges, (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(DialogTest, ClosingInsideWindowOpeningAnswersZeroAndShowsNothing) {
    Log log;
    ScriptDialog a(&log);
    ScriptDialog b(&log);
    int bRan = -1;
    int ownerEnabled = -1;
    b.onOpening = [&] { b.closeWindow(); };
    run(a, owner, [&] {
        log.clear();
        bRan = b.showModal(&a);
        ownerEnabled = a.getPeer()->isEnabled();
        a.closeWindow();
    });
    EXPECT_EQ(bRan, 0);
    EXPECT_EQ(ownerEnabled, 1);
    EXPECT_EQ(log, (Log{"opening", "closing", "closed", "closing", "closed"}));
}

TEST_F(DialogTest, NoParentOrNoOwnerWindowShowsNothing) {
    ScriptDialog d;
    qelComponent loose;
    EXPECT_EQ(d.showModal(nullptr), 0);
    EXPECT_EQ(d.showModal(&loose), 0);
    EXPECT_FALSE(d.getPeer()->isWindow());
}

// A component of the outer dialog that opens the inner one when pressed.
class Opener : public qelComponent {
public:
    std::function<void()> onPress;
    void mousePressed(MouseEvent*) override {
        if (onPress) onPress();
    }
};

TEST_F(DialogTest, NestedDialogFromAHandlerWithVetoReturnsItsResult) {
    Log outerLog, innerLog;
    ScriptDialog outer(&outerLog, 500, 400);
    ScriptDialog inner(&innerLog, 300, 200);
    Opener opener;
    Probe outerProbe(&outerLog, "probe");
    outer.getContentPane()->addColumn(100);
    outer.getContentPane()->addColumn(100);
    outer.getContentPane()->addRow(50);
    outer.getContentPane()->add(&opener, 0, 0);
    outer.getContentPane()->add(&outerProbe, 1, 0);
    int innerResult = 0;
    int innerRan = -1;
    int outerEnabledDuring = -1;
    int innerResultAtClose = 0;
    inner.vetoes = 1;
    opener.onPress = [&] {
        inner.onOpened = [&] {
            Win32Dispatcher::get().postCall([&] {
                outerEnabledDuring = outer.getPeer()->isEnabled();
                click(outer, 150, 25);  // dropped: the outer dialog is disabled
                deliver(inner, Win32Message::make(win32::WM_CLOSE));  // vetoed
                innerResultAtClose = 7;
                deliver(inner, Win32Message::make(win32::WM_CLOSE));
            });
        };
        innerRan = inner.showModal(&outer);
        innerResult = innerResultAtClose;
    };
    int outerEnabledAfter = -1, outerFocusedAfter = -1;
    run(outer, owner, [&] {
        outerLog.clear();
        click(outer, 50, 25);
        outerEnabledAfter = outer.getPeer()->isEnabled();
        outerFocusedAfter = outer.getPeer()->hasPlatformFocus();
        outer.closeWindow();
    });
    EXPECT_EQ(innerRan, 1);
    EXPECT_EQ(innerResult, 7);
    EXPECT_EQ(outerEnabledDuring, 0);
    EXPECT_EQ(outerEnabledAfter, 1);
    EXPECT_EQ(outerFocusedAfter, 1);
    EXPECT_EQ(innerLog, (Log{"opening", "opened", "closing", "closing", "closed"}));
    EXPECT_EQ(std::count(outerLog.begin(), outerLog.end(), "probe press"), 0);
}

// A screen opens a look-up with the window under it as parent (as a screen's
// listener on the main window does); the look-up goes on top of the screen,
// and when it closes the screen, not the window under it, is back on top
// with the keyboard.
TEST_F(DialogTest, ADialogAskedForOverAWindowWithAModalChildGoesOnTopOfTheStack) {
    Log log;
    ScriptDialog base(&log, 600, 500);
    ScriptDialog screen(&log, 400, 300);
    ScriptDialog lookup(&log, 300, 200);
    qelWindow* lookupOwner = nullptr;
    int baseEnabled = -1, screenEnabled = -1, screenFocused = -1, baseFocused = -1;
    run(base, owner, [&] {
        run(screen, base, [&] {
            run(lookup, base, [&] {
                lookupOwner = lookup.getOwnerWindow();
                lookup.closeWindow();
            });
            baseEnabled = base.getPeer()->isEnabled();
            screenEnabled = screen.getPeer()->isEnabled();
            screenFocused = screen.getPeer()->hasPlatformFocus();
            baseFocused = base.getPeer()->hasPlatformFocus();
            screen.closeWindow();
        });
        base.closeWindow();
    });
    EXPECT_EQ(lookupOwner, &screen);
    EXPECT_EQ((std::vector<int>{baseEnabled, screenEnabled, screenFocused, baseFocused}),
              (std::vector<int>{0, 1, 1, 0}));
}

// Three levels open (a screen over the window under it, a detail over the
// screen): a look-up asked for over the bottom window goes on top of the
// whole stack, over the detail.
TEST_F(DialogTest, ADialogAskedForOverTheBottomOfThreeLevelsGoesOnTopOfTheStack) {
    ScriptDialog base(nullptr, 700, 600);
    ScriptDialog screen(nullptr, 500, 400);
    ScriptDialog detail(nullptr, 400, 300);
    ScriptDialog lookup(nullptr, 300, 200);
    qelWindow* lookupOwner = nullptr;
    int detailFocused = -1;
    run(base, owner, [&] {
        run(screen, base, [&] {
            run(detail, screen, [&] {
                run(lookup, base, [&] {
                    lookupOwner = lookup.getOwnerWindow();
                    lookup.closeWindow();
                });
                detailFocused = detail.getPeer()->hasPlatformFocus();
                detail.closeWindow();
            });
            screen.closeWindow();
        });
        base.closeWindow();
    });
    EXPECT_EQ(lookupOwner, &detail);
    EXPECT_EQ(detailFocused, 1);
}

// Dialogs closed out of order: the owner of the first stays disabled while the
// second is open, and the second comes forward.
TEST_F(DialogTest, AnOwnerThatStillHasAModalChildIsNotGivenTheInput) {
    ScriptDialog base(nullptr, 600, 500);
    ScriptDialog first;
    ScriptDialog second;
    int baseEnabled = -1, secondFocused = -1;
    run(base, owner, [&] {
        run(first, base, [&] {
            run(second, first, [&] {
                first.closeWindow();
                baseEnabled = base.getPeer()->isEnabled();
                secondFocused = second.getPeer()->hasPlatformFocus();
                second.closeWindow();
            });
        });
        base.closeWindow();
    });
    EXPECT_EQ(baseEnabled, 0);
    EXPECT_EQ(secondFocused, 1);
}

TEST_F(DialogTest, AMessageAfterTheEndFlagIsHandledByTheOuterLoop) {
    Log outerLog, innerLog;
    ScriptDialog outer(&outerLog);
    ScriptDialog inner(&innerLog);
    run(outer, owner, [&] {
        run(inner, outer, [&] {
            inner.closeWindow();
            Win32Dispatcher::get().postMessage(outer.getPeer(), Win32Message::make(win32::WM_COMMAND, 77));
        });
        outerLog.push_back("inner returned");
        Win32Dispatcher::get().postCall([&] { outer.closeWindow(); });
    });
    EXPECT_EQ(outerLog, (Log{"opening", "opened", "inner returned", "action 77", "closing", "closed"}));
}

TEST_F(DialogTest, AQuitDuringADialogEndsEveryLoopAndStaysPosted) {
    Log outerLog, innerLog;
    ScriptDialog outer(&outerLog);
    ScriptDialog inner(&innerLog);
    int innerRan = -1;
    const int outerRan = run(outer, owner, [&] {
        innerRan = run(inner, outer, [] { Win32Dispatcher::get().postQuit(0); });
    });
    EXPECT_EQ(innerRan, 1);
    EXPECT_EQ(outerRan, 1);
    EXPECT_TRUE(Win32Dispatcher::get().isQuitPosted());
    EXPECT_EQ(innerLog, (Log{"opening", "opened", "closed"}));
    EXPECT_EQ(outerLog, (Log{"opening", "opened", "closed"}));
    EXPECT_FALSE(inner.getPeer()->isWindow());
    EXPECT_FALSE(outer.getPeer()->isWindow());
    Win32Dispatcher::get().clearQuit();
}

TEST_F(DialogTest, CloseBoxIsIgnoredWhileCloseIsDisabled) {
    Log log;
    ScriptDialog d(&log);
    d.setCloseDisabled(1);
    run(d, owner, [&] {
        deliver(d, Win32Message::make(win32::WM_CLOSE));
        EXPECT_TRUE(d.getPeer()->isWindow());
        d.setCloseDisabled(0);
        deliver(d, Win32Message::make(win32::WM_CLOSE));
    });
    EXPECT_EQ(log, (Log{"opening", "opened", "closing", "closed"}));
}

// Where a window manager runs, 35 pixels stay free for its task bar; without
// one the dialog takes the whole screen, its own title bar included. (The
// offscreen driver keeps no maximised state, so only the size is checked.)
TEST_F(DialogTest, MaximisedDialogFillsTheUsableScreen) {
    struct Case {
        int framed, screenWidth, screenHeight;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {1, 1024, 768, {1024, 733}},
        {1, 1280, 768, {1280, 733}},
        {0, 1024, 768, {1024, 768}},
        {0, 1280, 1024, {1280, 1024}},
    };
    for (const Case& c : cases) {
        Win32Window::setFramedByPlatformForTests(c.framed);
        Win32Window::setScreenSizeForTests(c.screenWidth, c.screenHeight);
        ScriptDialog d;
        d.setMaximized();
        qelRect bounds;
        run(d, owner, [&] {
            bounds = d.getBounds();
            d.closeWindow();
        });
        EXPECT_EQ((std::vector<int>{bounds.width, bounds.height}), c.expected)
            << "framed " << c.framed << " at " << c.screenWidth << "x" << c.screenHeight;
    }
    Win32Window::setFramedByPlatformForTests(-1);
}

TEST_F(DialogTest, ADialogCanRunAgainAfterItClosed) {
    Log log;
    ScriptDialog d(&log);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(run(d, owner, [&] { d.closeWindow(); }), 1);
    EXPECT_EQ(log, (Log{"opening", "opened", "closing", "closed", "opening", "opened", "closing", "closed"}));
}

TEST_F(DialogTest, TitleSetInWindowOpeningReachesThePlatformTranslated) {
    languageDictionary.setTranslation(u"Inventory Adjustment History", u"Historial de ajustes");
    ScriptDialog d;
    d.onOpening = [&] { d.setTitle(u"Inventory Adjustment History"); };
    std::string shown;
    run(d, owner, [&] {
        shown = d.getPeer()->getPlatformTitle();
        d.closeWindow();
    });
    languageDictionary.clear();
    EXPECT_EQ(shown, "Historial de ajustes");
}

// A component whose press runs the test's handler.
class Pressable : public qelComponent {
public:
    void mousePressed(MouseEvent*) override {
        if (onPress) onPress();
    }
    std::function<void()> onPress;
};

// One click repaints two other components, each with a paint of its own: the
// window's screen image takes nothing while the click is handled and both
// once its handling ends; a paint between messages is shown when the loop's
// round ends.
TEST_F(DialogTest, AClickShowsAllItRepaintedOnceItsHandlingEnds) {
    using screenTests::backPixels;
    using screenTests::surfacePixels;
    ScriptDialog d(nullptr, 300, 100);
    qelTablePanel* pane = d.getContentPane();
    for (int i = 0; i < 3; ++i) pane->addColumn(100);
    pane->addRow(100);
    Pressable button;
    qelComponent left, right;
    pane->add(&button, 0, 0);
    pane->add(&left, 1, 0);
    pane->add(&right, 2, 0);
    const qelColor red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0);
    std::vector<std::uint32_t> before, during, after, back, betweenMessages;
    run(d, owner, [&] {
        const qelRect area(left.getX(), left.getY(), right.getX() + right.getWidth() - left.getX(), left.getHeight());
        before = surfacePixels(d, area);
        button.onPress = [&] {
            left.setBackgroundColor(red);
            right.setBackgroundColor(blue);
            during = surfacePixels(d, area);
        };
        click(d, button.getX() + 10, button.getY() + 10);
        after = surfacePixels(d, area);
        back = backPixels(d, area);
        // A call posted by a call runs in the loop's next round.
        Win32Dispatcher::get().postCall([&] {
            left.setBackgroundColor(green);
            Win32Dispatcher::get().postCall([&] {
                betweenMessages = surfacePixels(d, qelRect(left.getX() + 50, left.getY() + 50, 1, 1));
                d.closeWindow();
            });
        });
    });
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(during == before) << "nothing reaches the screen while the click is handled";
    EXPECT_TRUE(after == back) << "the screen shows what the click painted";
    // Most of each component shows its new colour (a fill leaves its far edges to the next one).
    EXPECT_GT(std::count(after.begin(), after.end(), 0xFF0000u), left.getWidth() * left.getHeight() * 9 / 10);
    EXPECT_GT(std::count(after.begin(), after.end(), 0x0000FFu), right.getWidth() * right.getHeight() * 9 / 10);
    EXPECT_EQ(betweenMessages, (std::vector<std::uint32_t>{0x00A000u}));
}

TEST(Translation, FallsBackToTheLabelAndTrims) {
    languageDictionary.setTranslation(u"Save", u"  Guardar  ");
    EXPECT_EQ(translateText(u"Save").view(), u"Guardar");
    EXPECT_EQ(translateText(u"Unknown label").view(), u"Unknown label");
    EXPECT_TRUE(translateText(qelString()).isEmpty());
    languageDictionary.clear();
}

TEST(Translation, LoadsTheLanguageSettingsOnceAndReadsRightToLeft) {
    int loads = 0;
    setLanguageSettingsLoader([&] {
        ++loads;
        languageSettings[1] = u"y";
    });
    EXPECT_TRUE(isRightToLeftLanguage());
    translateText(u"Save");
    EXPECT_EQ(loads, 1);
    languageSettings[1] = u"N";
    EXPECT_FALSE(isRightToLeftLanguage());
    setLanguageSettingsLoader(nullptr);
    languageSettings[1] = qelString();
}

}  // namespace
