// Mouse, key and focus routing of a window to its components, with the events
// sent through the dispatcher's entry point into a dialog that runs modally.

#include <gtest/gtest.h>

#include <algorithm>

#include "ComponentTestSupport.h"

using namespace componentTests;

namespace {

// Centre of the grid cell (column, row) of a content pane laid out with
// columns of 100 and rows of 50 from (1, 1) with gaps of 1.
int cellX(int column) { return 1 + column * 101 + 50; }
// Rows repeat every 51 pixels, the height plus one gap, so cellY(1) is 1 + 51 + 25 = 77.
int cellY(int row) { return 1 + row * 51 + 25; }

// Tests place probes that write to a shared log, drive the open dialog with messages and compare
// the log's order. The member order matters: dialog and probes point to log, so it is declared
// first and destroyed last, and the probes go before the dialog whose pane refers to them. Three
// columns and four rows with their gaps take 302 by 203 pixels, so positions beyond that are empty
// pane.
class RoutingTest : public DialogFixture {
protected:
    RoutingTest() {
        qelTablePanel* pane = dialog.getContentPane();
        for (int i = 0; i < 3; ++i) pane->addColumn(100);
        for (int i = 0; i < 4; ++i) pane->addRow(50);
    }
    Probe* addProbe(const std::string& name, int column, int row, int columnSpan = 1) {
        // The fixture owns the probe and the pane gets a plain pointer. Because each probe is
        // allocated separately, returned pointers stay valid when the vector grows.
        probes.push_back(std::make_unique<Probe>(&log, name));
        dialog.getContentPane()->add(probes.back().get(), column, row, columnSpan, 1);
        return probes.back().get();
    }
    // Runs the dialog, the script inside its loop, then closes it; answers what
    // the script's events made the components log.
    Log runAndClose(std::function<void()> script) {
        Log routed;
        run(dialog, owner, [&] {
            // Opening the dialog can log focus changes of its own; clearing here leaves only what
            // the script causes.
            log.clear();
            script();
            // Copied before closeWindow() so that nothing logged while closing gets into the
            // result.
            routed = log;
            dialog.closeWindow();
        });
        return routed;
    }

    Log log;
    ScriptDialog dialog{&log};
    std::vector<std::unique_ptr<Probe>> probes;
};

TEST_F(RoutingTest, PressInOverlapGoesToTheComponentAddedLater) {
    addProbe("first", 0, 0);
    // It shares the cell of the first probe, so only the order of adding can decide between them.
    addProbe("second", 0, 0);
    const Log routed = runAndClose([&] { click(dialog, cellX(0), cellY(0)); });
    EXPECT_EQ(routed, (Log{"second press", "second release"}));
}

TEST_F(RoutingTest, PressGoesToTheInnermostComponentOrTheLastPanel) {
    // Declared from the outside in, so the locals are destroyed from the inside out: label, inner,
    // outer, and all before the fixture's dialog.
    ProbePanel outer(&log, "outer");
    ProbePanel inner(&log, "inner");
    Probe label(&log, "label");
    outer.addColumn(qelTablePanel::fillSize);
    outer.addRow(qelTablePanel::fillSize);
    outer.addRow(qelTablePanel::fillSize);
    inner.addColumn(40);
    inner.addColumn(qelTablePanel::fillSize);
    inner.addRow(qelTablePanel::fillSize);
    dialog.getContentPane()->add(&outer, 0, 0, 3, 4);
    outer.add(&inner, 0, 0);
    inner.add(&label, 0, 0);
    // outer covers (1,1)-(302,203); inner its top half; the label inner's first 40 pixels.
    const Log routed = runAndClose([&] {
        click(dialog, 10, 10);    // on the label
        click(dialog, 200, 10);   // inner's empty space
        click(dialog, 200, 180);  // outer's empty space
    });
    // With two equal rows the inner panel ends near y = 101, so (200, 10) passes the label's 40
    // pixels but stays in inner, while (200, 180) lies in outer's second row. The panels log a
    // press there but no release.
    EXPECT_EQ(routed, (Log{"label press", "label release", "inner press", "outer press"}));
}

TEST_F(RoutingTest, DisabledComponentGetsThePressButNotTheDoubleClickOrKeys) {
    Probe* button = addProbe("button", 0, 0);
    button->enabled = 0;
    const Log routed = runAndClose([&] {
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONDOWN, cellX(0), cellY(0)));
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONUP, cellX(0), cellY(0)));
        // Nothing is pressed any more at this point, so the double click needs an enabled
        // component and is dropped; the release after it then finds no pressed component either.
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, cellX(0), cellY(0)));
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONUP, cellX(0), cellY(0)));
    });
    // The pressed component gets its release whatever its state; the second,
    // unpressed release needs an enabled component.
    EXPECT_EQ(routed, (Log{"button press", "button release"}));
}

TEST_F(RoutingTest, ReleaseAndMovesDuringAPressGoToThePressedComponent) {
    addProbe("button", 0, 0);
    addProbe("other", 1, 0);
    const Log routed = runAndClose([&] {
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONDOWN, cellX(0), cellY(0)));
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, cellX(1), cellY(0)));
        // A position outside the window still goes to the pressed component, as when a user drags
        // past the edge.
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, -20, -5));
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONUP, cellX(1), cellY(0)));
        // The same position as the first move, but the button is up again, so the component under
        // the pointer gets it.
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, cellX(1), cellY(0)));
    });
    EXPECT_EQ(routed, (Log{"button press", "button move", "button move", "button release", "other move"}));
}

TEST_F(RoutingTest, MovesReachTheNewAndThePreviousHoveredComponent) {
    addProbe("a", 0, 0);
    addProbe("b", 1, 0);
    const Log routed = runAndClose([&] {
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, cellX(0), cellY(0)));
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, cellX(1), cellY(0)));
        // This lies right of 302 and below 203, so no probe is there and only b, the previous one,
        // logs the move.
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, 380, 280));
    });
    // The pane itself answers for empty space; the previous component hears the move too.
    EXPECT_EQ(routed, (Log{"a move", "b move", "a move", "b move"}));
    EXPECT_EQ(dialog.getHoveredComponent(), dialog.getContentPane());
}

TEST_F(RoutingTest, WheelGoesToTheComponentUnderThePointer) {
    addProbe("a", 0, 0);
    addProbe("b", 0, 1);
    const Log routed = runAndClose([&] {
        int sx = 0, sy = 0;
        // Wheel messages carry screen coordinates, unlike the other mouse messages, so the
        // window's position is added. Without it the hit would depend on where the window stands.
        dialog.getPeer()->getScreenPosition(&sx, &sy);
        deliver(dialog, Win32Message::wheel(sx + cellX(0), sy + cellY(1), 240));
    });
    EXPECT_EQ(routed, (Log{"b wheel 240"}));
}

TEST_F(RoutingTest, HiddenComponentHasNoBoundsAndGetsNoMouse) {
    Probe* hidden = addProbe("hidden", 0, 0);
    hidden->visible = 0;
    const Log routed = runAndClose([&] {
        // Checked inside the loop, when the dialog is open and laid out, so the zero width comes
        // from being hidden and not from a layout still to be done.
        EXPECT_EQ(hidden->getBounds().width, 0);
        click(dialog, cellX(0), cellY(0));
    });
    EXPECT_TRUE(routed.empty());
}

TEST_F(RoutingTest, KeysGoToTheFocusedComponentByTheirRules) {
    Probe* field = addProbe("field", 0, 0);
    Probe* off = addProbe("off", 1, 0);
    off->enabled = 0;
    const Log routed = runAndClose([&] {
        // The open dialog may already have given field the focus; unsetting it makes
        // requestFocus() a real change that logs "field focus".
        getApplication().focusedComponentId = -1;
        field->requestFocus();
        deliver(dialog, Win32Message::character(u'a'));
        deliver(dialog, Win32Message::character(8, 1));  // Ctrl+H types 'H'
        deliver(dialog, Win32Message::character(7));     // not typable
        key(dialog, win32::VK_F1 + 4);
        key(dialog, win32::VK_RETURN);
        key(dialog, win32::VK_ESCAPE);
        // A disabled component can still take the focus when asked directly. After that it gets
        // the arrow key, but neither the typed b nor F5.
        off->requestFocus();
        deliver(dialog, Win32Message::character(u'b'));
        key(dialog, win32::VK_UP);  // arrows need only a showing component
        key(dialog, win32::VK_F1 + 4);
    });
    EXPECT_EQ(routed, (Log{"field focus", "field typed 97", "field typed 72", "field F5", "field enter",
                           "field escape", "field blur", "off focus", "off up"}));
}

TEST_F(RoutingTest, EnterAndEscapeAcceptAndCancelInsteadWhenAsked) {
    Probe* field = addProbe("field", 0, 0);
    dialog.setEnterAccepts(1);
    dialog.setEscapeCancels(1);
    const Log routed = runAndClose([&] {
        field->requestFocus();
        // Drops the entries of the focus change. The log must then hold only the dialog's two
        // answers, which also shows that field got neither key.
        log.clear();
        key(dialog, win32::VK_RETURN);
        key(dialog, win32::VK_ESCAPE);
    });
    EXPECT_EQ(routed, (Log{"accept", "cancel"}));
}

TEST_F(RoutingTest, TabMovesTheFocusInPanelOrderAndWraps) {
    ProbePanel panel(&log, "panel");
    panel.addColumn(qelTablePanel::fillSize);
    panel.addRow(qelTablePanel::fillSize);
    panel.addRow(qelTablePanel::fillSize);
    Probe* a = addProbe("a", 0, 0);
    // Added between a and the later probes, so its two children come second and third in the Tab
    // order: a, inner1, inner2, skipped, last.
    dialog.getContentPane()->add(&panel, 1, 0, 1, 2);
    Probe inner1(&log, "inner1");
    Probe inner2(&log, "inner2");
    panel.add(&inner1, 0, 0);
    panel.add(&inner2, 0, 1);
    Probe* skipped = addProbe("skipped", 2, 0);
    skipped->enabled = 0;
    addProbe("last", 2, 1);
    auto focusedName = [&] {
        qelComponent* c = dialog.getFocusedComponent();
        // The cast gives null both for no focus at all and for a focused component that is not a
        // Probe; both read as "none".
        Probe* p = dynamic_cast<Probe*>(c);
        return p ? p->name : std::string("none");
    };
    Log order;
    run(dialog, owner, [&] {
        a->requestFocus();
        // From a, four steps reach inner1, inner2, last and a again: the disabled probe is passed
        // over and the end wraps to the start.
        for (int i = 0; i < 4; ++i) {
            key(dialog, win32::VK_TAB);
            order.push_back(focusedName());
        }
        for (int i = 0; i < 2; ++i) {
            // The last argument reverses the direction: from a the focus wraps back to last and
            // then goes to inner2.
            key(dialog, win32::VK_TAB, 0, 1);
            order.push_back(focusedName());
        }
        // From here on inner2 handles Tab itself, so the focus stays there and the key turns up in
        // its own log.
        inner2.keepsTab = 1;
        log.clear();
        key(dialog, win32::VK_TAB);
        order.push_back(focusedName());
        dialog.closeWindow();
    });
    EXPECT_EQ(order, (Log{"inner1", "inner2", "last", "a", "last", "inner2", "inner2"}));
    EXPECT_EQ(log.front(), "inner2 tab");
}

TEST_F(RoutingTest, TabWithoutFocusableComponentsLeavesTheFocusUnset) {
    Probe* a = addProbe("a", 0, 0);
    Probe* b = addProbe("b", 1, 0);
    a->focusable = 0;
    b->focusable = 0;
    // Starts at a value other than -1, so the check can pass only if the script has run.
    int focusAfter = 0;
    run(dialog, owner, [&] {
        getApplication().focusedComponentId = -1;
        key(dialog, win32::VK_TAB);
        focusAfter = getApplication().focusedComponentId;
        dialog.closeWindow();
    });
    EXPECT_EQ(focusAfter, -1);
}

TEST_F(RoutingTest, WindowGainingFocusGivesItToTheFirstFocusableEnabledComponent) {
    Probe* a = addProbe("a", 0, 0);
    Probe* b = addProbe("b", 1, 0);
    a->focusable = 0;
    int focusedId = -1;
    run(dialog, owner, [&] {
        getApplication().focusedComponentId = -1;
        FocusEvent e;
        // The handler is called directly, with no window message. It passes over a, which comes
        // first but cannot take the focus.
        dialog.focusGained(&e);
        focusedId = getApplication().focusedComponentId;
        dialog.closeWindow();
    });
    EXPECT_EQ(focusedId, b->getId());
}

TEST_F(RoutingTest, ResizeReachesEveryEnabledShowingComponent) {
    addProbe("a", 0, 0);
    addProbe("b", 1, 0)->enabled = 0;
    // Sent without a new size: the message alone makes the window tell its components, and the
    // disabled b is left out.
    const Log routed = runAndClose([&] { deliver(dialog, Win32Message::make(win32::WM_SIZE)); });
    EXPECT_EQ(routed, (Log{"a resized"}));
}

// A destroyed component leaves its panel and the window's references.
TEST_F(RoutingTest, DestroyedComponentIsForgottenByPanelAndWindow) {
    addProbe("keep", 1, 0);
    // Kept outside probes so that the test can destroy it while the dialog is running.
    auto doomed = std::make_unique<Probe>(&log, "doomed");
    dialog.getContentPane()->add(doomed.get(), 0, 0);
    Log routed;
    run(dialog, owner, [&] {
        // These three steps make the probe the focused, hovered and pressed component in turn, so
        // its destruction has to clear three separate references.
        doomed->requestFocus();
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, cellX(0), cellY(0)));
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONDOWN, cellX(0), cellY(0)));
        ASSERT_EQ(dialog.getPressedComponent(), doomed.get());
        doomed.reset();
        EXPECT_EQ(dialog.getPressedComponent(), nullptr);
        EXPECT_EQ(dialog.getHoveredComponent(), nullptr);
        EXPECT_EQ(getApplication().focusedComponentId, -1);
        EXPECT_EQ(dialog.getContentPane()->getChildCount(), 1);
        log.clear();
        // Each message would use one of the old references: the move the hovered component, the
        // release the pressed one and the key the focused one.
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, cellX(0), cellY(0)));
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONUP, cellX(0), cellY(0)));
        key(dialog, win32::VK_UP);
        routed = log;
        dialog.closeWindow();
    });
    EXPECT_TRUE(std::none_of(routed.begin(), routed.end(), [](const std::string& l) { return l.find("doomed") == 0; }));
}

// A panel destroyed before its child: the window forgets the child at once,
// because the child can no longer reach the window when it goes itself.
TEST_F(RoutingTest, DestroyedPanelMakesTheWindowForgetItsChildren) {
    auto child = std::make_unique<Probe>(&log, "child");
    auto panel = std::make_unique<ProbePanel>(&log, "panel");
    panel->addColumn(qelTablePanel::fillSize);
    panel->addRow(qelTablePanel::fillSize);
    dialog.getContentPane()->add(panel.get(), 0, 0);
    panel->add(child.get(), 0, 0);
    run(dialog, owner, [&] {
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, cellX(0), cellY(0)));
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONDOWN, cellX(0), cellY(0)));
        // The press must have reached the child and not the panel, or the checks after
        // panel.reset() would prove nothing about children.
        ASSERT_EQ(dialog.getPressedComponent(), child.get());
        panel.reset();
        EXPECT_EQ(dialog.getPressedComponent(), nullptr);
        EXPECT_EQ(dialog.getHoveredComponent(), nullptr);
        EXPECT_EQ(child->getParent(), nullptr);
        EXPECT_EQ(dialog.getContentPane()->getChildCount(), 0);
        // The child now goes without a parent. The release that follows would reach a destroyed
        // object if the window still held it as pressed.
        child.reset();
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONUP, cellX(0), cellY(0)));
        dialog.closeWindow();
    });
}

}  // namespace
