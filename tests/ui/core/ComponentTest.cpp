// The component model: defaults, hit tests, painting conditions, colours,
// help texts, the window cache, copies, handlers, containers and the hint window.

#include <gtest/gtest.h>

#include "ComponentTestSupport.h"
#include "DrawTestSupport.h"
#include "foundation/qelServices.h"
#include "ui/core/qelTheme.h"

using namespace componentTests;

namespace {

// Counts its paints.
class Counted : public qelComponent {
public:
    // Draws nothing and does not pass the paint on to children, so the count holds only direct
    // calls to this component.
    void paint(qelDrawable*, const qelRect&) override { ++paints; }
    int paints = 0;
};

// A window that paints into an off-screen surface of its own.
class SurfaceWindow : public qelWindow {
public:
    // Both lookups end at this object, so a component below it finds a window without any platform
    // window existing.
    qelWindow* getTopWindow() override { return this; }
    qelWindow* getWindow() override { return this; }
    qelDrawable* getGraphics(qelComponent*) override { return &surface.g; }
    // Only counts the call, since there is no screen to copy the surface to.
    void present(int, int, int, int) override { ++presents; }
    drawTests::DrawSurface surface{200, 100};
    int presents = 0;
};

TEST(Component, NewComponentHasTheDefaults) {
    qelComponent first;
    qelComponent c;
    // Ids are handed out one after the other, so no other component may be constructed between the
    // two above.
    EXPECT_EQ(c.getId(), first.getId() + 1);
    EXPECT_EQ((std::vector<int>{c.x, c.y, c.width, c.height}), (std::vector<int>{0, 0, 100, 20}));
    EXPECT_TRUE(c.isVisible() && c.isEnabled() && c.isFocusable() && c.isDisplayed() && c.isTransparent());
    EXPECT_EQ(c.fontName.view(), u"Arial");
    EXPECT_EQ(c.fontSize, 10);
    EXPECT_EQ(c.getClassName().view(), u"qelComponent");
    EXPECT_EQ(c.getMaxWidth(), -1);
    EXPECT_EQ(c.getParentId(), -1);
    EXPECT_EQ(c.scrollBar.pressedScrollButton, -1);
}

// The far edges count as inside: 10 + 30 = 40 and 20 + 40 = 60 still hit, while 41 and 61 miss. A
// component 30 wide therefore answers for 31 columns.
TEST(Component, ContainsPointIncludesBothFarEdges) {
    qelComponent c;
    c.setBounds(10, 20, 30, 40);
    const struct {
        int x, y, inside;
    } cases[] = {{10, 20, 1}, {40, 60, 1}, {9, 20, 0}, {41, 30, 0}, {20, 61, 0}, {10, 19, 0}};
    for (const auto& p : cases) EXPECT_EQ(c.containsPoint(p.x, p.y), p.inside) << p.x << "," << p.y;
}

// Blocks painting in one way at a time, by missing window, zero width, invisibility and disabled
// painting, and expects the count to stay at 1 through all of them.
TEST(Component, RepaintNeedsASizeVisibilityAndAWindow) {
    Counted loose;
    loose.repaint();  // no window: nothing, no failure
    EXPECT_EQ(loose.paints, 0);
    SurfaceWindow window;
    Counted c;
    c.setParent(&window);
    c.repaint();
    EXPECT_EQ(c.paints, 1);
    EXPECT_TRUE(c.isPainted());
    EXPECT_EQ(window.presents, 1);
    c.setSize(0, 20);
    c.repaint();
    c.setSize(50, 20);
    // Written to the field directly, because setVisible would start a repaint of its own and blur
    // what is counted.
    c.visible = 0;
    c.repaint();
    c.visible = 1;
    c.setPaintEnabled(0);
    // A setter that normally repaints; with painting disabled it must leave the count alone.
    c.setEnabled(0);
    EXPECT_EQ(c.paints, 1);
    // Switching painting on again repaints by itself, without a call to repaint, which makes the
    // second paint.
    c.setPaintEnabled(1);
    EXPECT_EQ(c.paints, 2);
}

TEST(Component, SettersRepaintAndSetVisibleOnlyWhenItChanges) {
    SurfaceWindow window;
    Counted parent;
    Counted child;
    parent.setParent(&window);
    child.setParent(&parent);
    // The component is already visible, so this must not cause a paint.
    child.setVisible(1);
    EXPECT_EQ(parent.paints, 0);
    // A change of visibility repaints the parent, because the area the child leaves has to be
    // drawn over.
    child.setVisible(0);
    EXPECT_EQ(parent.paints, 1);
    child.setVisible(1);
    child.setAlignment(4);
    child.setFont(u"Courier New", 12, 1, 0);
    child.setForegroundColor(qelColor(1, 2, 3));
    // One paint each for alignment, font and foreground colour. The parent's paints add nothing
    // here, as Counted does not paint its children.
    EXPECT_EQ(child.paints, 3);
    EXPECT_EQ(child.getAlignment(), 4);
}

TEST(Component, CustomColoursOverrideTheThemeUntilReset) {
    qelComponent c;
    const qelColor red(200, 0, 0);
    c.setBackgroundColor(red);
    // Setting a background also ends transparency, and resetColors below does not bring it back.
    EXPECT_FALSE(c.isTransparent());
    EXPECT_TRUE(c.getBackgroundColor().equals(red));
    qelColor background, text;
    c.getPanelColors(background, text);
    EXPECT_TRUE(background.equals(red));
    EXPECT_TRUE(text.equals(defaultWindowForegroundColor()));
    c.resetColors();
    // After the reset the two getters use different defaults: getBackgroundColor gives the theme's
    // component colour, getPanelColors the default window background.
    EXPECT_TRUE(c.getBackgroundColor().equals(themeComponentBackgroundColor()));
    EXPECT_FALSE(c.isTransparent());
    c.getPanelColors(background, text);
    EXPECT_TRUE(background.equals(defaultWindowBackgroundColor()));
}

TEST(Component, F1ShowsTheHelpTextUnderTheComponent) {
    ScriptDialog dialog;
    qelComponent c;
    dialog.getContentPane()->add(&c, 0, 0);
    c.setBounds(30, 40, 100, 20);
    KeyEvent e;
    // Without a help text the key does nothing, so the tooltip stays hidden.
    c.keyF1(&e);
    EXPECT_FALSE(dialog.getTooltip().isVisible());
    c.setHelpText(u"Enter the customer's phone number");
    c.keyF1(&e);
    ASSERT_TRUE(dialog.getTooltip().isVisible());
    EXPECT_EQ(dialog.getTooltip().getText().view(), u"Enter the customer's phone number");
    // Without a platform window the client point stays where it is.
    EXPECT_EQ(dialog.getTooltip().getScreenRect().x, 30);
    // The tip opens directly below the component: its top 40 plus its height 20 gives 60, with the
    // left edge kept at 30.
    EXPECT_EQ(dialog.getTooltip().getScreenRect().y, 60);
}

// Places a box of 300 x 300 on a screen of 1024 x 768. On the right it is moved to 1024 - 300 =
// 724, flush with the edge; at the bottom it stops at 459, so it ends at 759 and leaves 9 pixels
// free. Negative coordinates become 0.
TEST(Tooltip, StaysOnTheScreen) {
    const struct {
        int x, y;
        qelRect expected;
    } cases[] = {{10, 20, qelRect(10, 20, 300, 300)},
                 {900, 20, qelRect(724, 20, 300, 300)},
                 {10, 700, qelRect(10, 459, 300, 300)},
                 {-50, -10, qelRect(0, 0, 300, 300)}};
    for (const auto& c : cases) {
        const qelRect r = qelTooltip::placeOnScreen(c.x, c.y, 300, 300, 1024, 768);
        EXPECT_EQ((std::vector<int>{r.x, r.y}), (std::vector<int>{c.expected.x, c.expected.y})) << c.x << "," << c.y;
    }
    qelTooltip tip;
    // Neither a null component nor one that belongs to no window can carry a tooltip; both calls
    // must return without showing it.
    tip.show(nullptr, 0, 0, 300, 300, 1);
    qelComponent orphan;
    tip.show(&orphan, 0, 0, 300, 300, 1);
    EXPECT_FALSE(tip.isVisible());
}

// The window is looked up once and then kept. Moving the component by removeChild and add does not
// renew it, so getWindow still answers with the first dialog; the next test shows that setParent
// does renew it.
TEST(Component, GetWindowKeepsTheFirstWindowFound) {
    ScriptDialog first;
    ScriptDialog second;
    qelComponent c;
    first.getContentPane()->add(&c, 0, 0);
    EXPECT_EQ(c.getWindow(), &first);
    first.getContentPane()->removeChild(&c);
    second.getContentPane()->add(&c, 0, 0);
    EXPECT_EQ(c.getWindow(), &first);
    second.getContentPane()->removeChild(&c);
}

TEST(Component, SetParentToAnotherWindowFindsTheNewWindow) {
    ScriptDialog first;
    qelComponent c;
    {
        // Lives only in this block, so the component must have let go of it by the closing brace;
        // the checks after the block would otherwise work with a destroyed window.
        ScriptDialog second;
        c.setParent(second.getContentPane());
        EXPECT_EQ(c.getWindow(), &second);
        c.setParent(first.getContentPane());
        EXPECT_EQ(c.getWindow(), &first);
    }
    // The same parent again keeps the window found.
    c.setParent(first.getContentPane());
    EXPECT_EQ(c.getWindow(), &first);
    // Clearing the parent also drops the remembered window.
    c.setParent(nullptr);
    EXPECT_EQ(c.getWindow(), nullptr);
}

// Records the ids of the events it receives.
class Recorder : public qelActionHandler, public qelDataChangeHandler, public qelSelectionHandler,
                 public qelMouseHandler {
public:
    void actionPerformed(ActionEvent* e) override { seen.push_back(e->getSourceId()); }
    void dataChanged(ChangeEvent* e) override { seen.push_back(e->getSourceId()); }
    void selectionChanged(SelectionEvent* e) override { seen.push_back(e->getSourceId()); }
    void mouseEvent(MouseEvent* e) override { seen.push_back(e->getSourceId()); }
    std::vector<int64_t> seen;
};

// One recorder serves all four handler kinds. The source ids 1 to 4 differ, so the recorded list
// proves that each event arrived once and in the order it was fired.
TEST(Component, FiringCallsTheOneHandlerOfItsKind) {
    qelComponent c;
    ActionEvent action;
    ChangeEvent change;
    SelectionEvent selection;
    MouseEvent mouse;
    c.fireActionPerformed(&action);  // no handler: nothing
    Recorder r;
    c.setActionHandler(&r);
    c.setDataChangeHandler(&r);
    c.setSelectionHandler(&r);
    c.setMouseHandler(&r);
    action.sourceId = 1;
    change.sourceId = 2;
    selection.sourceId = 3;
    mouse.sourceId = 4;
    c.fireActionPerformed(&action);
    c.fireDataChanged(&change);
    c.fireSelectionChanged(&selection);
    c.fireMouseEvent(&mouse);
    EXPECT_EQ(r.seen, (std::vector<int64_t>{1, 2, 3, 4}));
}

// The id is copied and not drawn anew, so original and copy cannot be told apart by the source id
// of their events. The bounds come along too, but the copy belongs to no parent.
TEST(Component, CopyReportsUnderTheSameId) {
    qelComponent original;
    original.setBounds(5, 6, 70, 80);
    qelComponent copy(original);
    EXPECT_EQ(copy.getId(), original.getId());
    EXPECT_EQ(copy.getWidth(), 70);
    EXPECT_EQ(copy.getParent(), nullptr);
}

TEST(Event, ConstructorsStartNeutral) {
    ActionEvent a;
    ChangeEvent c;
    SelectionEvent s;
    MouseEvent m;
    EXPECT_EQ(a.sourceId, -1);
    EXPECT_EQ(a.commandId, 0);
    EXPECT_TRUE(a.commandText.isEmpty() && a.commandExtraText.isEmpty() && a.text.isEmpty());
    EXPECT_TRUE(c.valueText.isEmpty() && c.valueExtraText.isEmpty());
    EXPECT_TRUE(s.selectedText.isEmpty() && s.selectedExtraText.isEmpty());
    EXPECT_EQ(m.button + m.wheelDelta + m.ctrlDown + m.shiftDown, 0);
}

TEST(Component, MessageBoxesGoThroughTheInstalledServiceWithTheWindow) {
    ScriptDialog dialog;
    qelComponent c;
    dialog.getContentPane()->add(&c, 0, 0);
    std::vector<int> styles;
    qelComponent* parentSeen = nullptr;
    // The replacement service records its arguments in locals of this test by reference and
    // answers 1, which askQuestion must pass back unchanged.
    messageServices().messageBox = [&](qelComponent* parent, const qelString&, const qelString&, int style) {
        styles.push_back(style);
        parentSeen = parent;
        return 1;
    };
    c.showInfoMessage(u"Saved", u"Info");
    c.showWarningMessage(u"Low stock", u"Warning");
    c.showErrorMessage(u"Failed", u"Error");
    EXPECT_EQ(c.askQuestion(u"Delete?", u"Question", 5), 1);
    c.askQuestion(u"Save?", u"Question", 6);
    c.askQuestion(u"Go on?", u"Question", 7);
    c.askQuestion(u"Really?", u"Question", 99);
    // Has to be reset before the test ends, since the installed function refers to locals that are
    // then gone.
    messageServices().messageBox = nullptr;
    // The first three styles belong to the info, warning and error calls. The question kinds 5, 6
    // and 7 give 36, 35 and 33, and the unknown kind 99 falls back to 36, the same as kind 5.
    EXPECT_EQ(styles, (std::vector<int>{64, 48, 16, 36, 35, 33, 36}));
    // The service receives the window that holds the component, not the component that asked.
    EXPECT_EQ(parentSeen, &dialog);
}

// A panel comes before its own children, so inner is listed ahead of b, and c follows once inner
// is finished. The root itself is not listed, and the invisible component is left out. The search
// by id has no such limits: it finds invisible components and the root too, and gives null for an
// id that nobody has.
TEST(Container, ListsShowingDescendantsInPreOrderAndFindsById) {
    qelTablePanel root, inner;
    qelComponent a, b, c, hidden;
    root.add(&a, 0, 0);
    root.add(&inner, 0, 0);
    inner.add(&b, 0, 0);
    inner.add(&hidden, 0, 0);
    root.add(&c, 0, 0);
    hidden.visible = 0;
    std::vector<qelComponent*> list;
    EXPECT_EQ(root.collectShowingComponents(list), 1);
    EXPECT_EQ(list, (std::vector<qelComponent*>{&a, &inner, &b, &c}));
    EXPECT_EQ(root.findComponentById(b.getId()), &b);
    EXPECT_EQ(root.findComponentById(hidden.getId()), &hidden);
    EXPECT_EQ(root.findComponentById(root.getId()), &root);
    EXPECT_EQ(root.findComponentById(0), nullptr);
    // With the root invisible none of its descendants count as showing, although their own flags
    // are unchanged.
    root.visible = 0;
    list.clear();
    root.collectShowingComponents(list);
    EXPECT_TRUE(list.empty());
}

TEST(Container, DestroyedChildLeavesItsPanelAndDestroyedPanelReleasesItsChildren) {
    qelComponent keep;
    // Held by pointer so that the panel can be destroyed in the middle of the test while one of
    // its children lives on.
    auto panel = std::make_unique<qelTablePanel>();
    {
        qelComponent gone;
        panel->add(&gone, 0, 0);
        panel->add(&keep, 0, 0);
        // Gives the focus to the component that is about to be destroyed; its destructor must set
        // the id back to -1, or the application would keep pointing at a component that no longer
        // exists.
        getApplication().focusedComponentId = gone.getId();
    }
    EXPECT_EQ(panel->getChildCount(), 1);
    EXPECT_EQ(getApplication().focusedComponentId, -1);
    panel.reset();
    // The panel clears the parent of the children it leaves behind. Without that, the surviving
    // component would try to leave a destroyed panel at its own end.
    EXPECT_EQ(keep.getParent(), nullptr);
}

}  // namespace
