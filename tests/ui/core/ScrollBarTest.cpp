// The built-in scroll bar of scrollable components: when it shows, its
// geometry, and what presses, releases, drags and double clicks on it do.

#include <gtest/gtest.h>

#include <filesystem>

#include "ComponentTestSupport.h"
#include "DrawTestSupport.h"

using namespace componentTests;

namespace {

// A list of count items of which `visible` fit; visible 0 means "found at paint":
// one item per 10 pixels of the area it is given.
class List : public qelComponent {
public:
    List(int64_t items, int fit, int h) : count(items), fits(fit) { setBounds(0, 0, 200, h); }
    int isScrollable() override { return 1; }
    int64_t getItemCount() override { return count; }
    int64_t getFirstVisibleItem() override { return first; }
    int getVisibleItemCount() override { return fits; }
    void setFirstVisibleItem(int64_t index) override { first = index; }
    void paint(qelDrawable*, const qelRect& area) override {
        paintWidths.push_back(area.width);
        if (measures) fits = area.height / 10;
    }
    void mouseReleased(MouseEvent*) override { ++releases; }
    void mouseDoubleClicked(MouseEvent*) override { ++doubleClicks; }
    void mouseMoved(MouseEvent*) override { ++moves; }

    int64_t count;
    int64_t first = 0;
    int fits;
    bool measures = false;
    std::vector<int> paintWidths;
    int releases = 0;
    int doubleClicks = 0;
    int moves = 0;
};

MouseEvent at(int px, int py) {
    MouseEvent e;
    e.x = px;
    e.y = py;
    return e;
}

void clickAt(List& list, const qelRect& r, int dx = 1, int dy = 1) {
    MouseEvent press = at(r.x + dx, r.y + dy);
    list.handleMousePressed(&press);
    list.handleMouseReleased(&press);
}

std::vector<int> rectOf(const qelRect& r) { return {r.x, r.y, r.width, r.height}; }

class ScrollBarTest : public ::testing::Test {
protected:
    drawTests::DrawSurface surface{260, 320};
};

TEST_F(ScrollBarTest, BarShowsOnlyWhenTheItemsDoNotFit) {
    List fits(10, 10, 100);
    fits.paintComponent(&surface.g);
    EXPECT_EQ(fits.paintWidths, (std::vector<int>{200}));
    List overflows(11, 10, 100);
    overflows.paintComponent(&surface.g);
    EXPECT_EQ(overflows.paintWidths, (std::vector<int>{179}));
}

TEST_F(ScrollBarTest, UnknownVisibleCountIsMeasuredByAFirstPaint) {
    List list(12, 0, 100);
    list.measures = true;
    list.paintComponent(&surface.g);
    // The first paint sees the full width and finds 10 items fit; 12 do not.
    EXPECT_EQ(list.paintWidths, (std::vector<int>{200, 179}));
    List shortList(8, 0, 100);
    shortList.measures = true;
    shortList.paintComponent(&surface.g);
    EXPECT_EQ(shortList.paintWidths, (std::vector<int>{200, 200}));
}

TEST_F(ScrollBarTest, ShortComponentHasButtonsButNoThumb) {
    List list(50, 5, 60);
    list.paintComponent(&surface.g);
    const qelScrollBar& bar = list.scrollBar;
    EXPECT_EQ(rectOf(bar.firstRect), (std::vector<int>{179, 0, 21, 10}));
    EXPECT_EQ(rectOf(bar.lineUpRect), (std::vector<int>{179, 20, 21, 10}));
    EXPECT_EQ(rectOf(bar.lineDownRect), (std::vector<int>{179, 30, 21, 10}));
    EXPECT_EQ(rectOf(bar.lastRect), (std::vector<int>{179, 50, 21, 10}));
    EXPECT_EQ(rectOf(bar.thumbRect), (std::vector<int>{0, 0, 0, 0}));
    clickAt(list, bar.lineDownRect);
    EXPECT_EQ(list.first, 1);
    EXPECT_EQ(list.releases, 1);
}

TEST_F(ScrollBarTest, ThumbSitsAtTheBottomWhenTheLastPageShows) {
    List list(100, 10, 300);
    list.first = 90;
    list.paintComponent(&surface.g);
    const qelScrollBar& bar = list.scrollBar;
    EXPECT_EQ(rectOf(bar.trackRect), (std::vector<int>{179, 63, 21, 174}));
    EXPECT_EQ(bar.thumbRect.getBottom(), bar.trackRect.getBottom());
    list.first = 0;
    list.paintComponent(&surface.g);
    EXPECT_EQ(bar.thumbRect.y, bar.trackRect.y);
}

struct ButtonCase {
    const char* what;
    int64_t first;
    qelRect qelScrollBar::*button;
    int64_t expected;
};

TEST_F(ScrollBarTest, ButtonsMoveByTheirStepWithinTheList) {
    const ButtonCase cases[] = {
        {"line down", 0, &qelScrollBar::lineDownRect, 1},
        {"line up", 5, &qelScrollBar::lineUpRect, 4},
        {"line up at the top", 0, &qelScrollBar::lineUpRect, 0},
        {"page down from 85", 85, &qelScrollBar::pageDownRect, 90},
        {"page up from 5", 5, &qelScrollBar::pageUpRect, 0},
        {"first", 42, &qelScrollBar::firstRect, 0},
        {"last", 3, &qelScrollBar::lastRect, 90},
        {"line down at the end", 90, &qelScrollBar::lineDownRect, 90},
    };
    for (const ButtonCase& c : cases) {
        List list(100, 10, 300);
        list.first = c.first;
        list.paintComponent(&surface.g);
        clickAt(list, list.scrollBar.*c.button);
        EXPECT_EQ(list.first, c.expected) << c.what;
        EXPECT_EQ(list.releases, 1) << c.what;
    }
}

TEST_F(ScrollBarTest, ReleaseOutsideThePressedButtonMovesNothing) {
    List list(100, 10, 300);
    list.paintComponent(&surface.g);
    const qelRect down = list.scrollBar.lineDownRect;
    MouseEvent press = at(down.x + 2, down.y + 2);
    list.handleMousePressed(&press);
    EXPECT_EQ(list.scrollBar.pressedScrollButton, qelScrollBar::lineDown);
    MouseEvent away = at(10, 10);
    list.handleMouseReleased(&away);
    EXPECT_EQ(list.first, 0);
    EXPECT_EQ(list.releases, 0);
    EXPECT_EQ(list.scrollBar.pressedScrollButton, qelScrollBar::none);
}

// A list that paints into the test's surface, as inside a window.
class PaintedList : public List {
public:
    PaintedList(qelDrawable* target, int64_t items, int fit, int h) : List(items, fit, h), g(target) {}
    qelDrawable* getGraphics(qelComponent*) override { return g; }
    qelDrawable* g;
};

TEST_F(ScrollBarTest, AReleasePaintsTheComponentAtOnceOnlyWhenABarButtonWasHeld) {
    PaintedList list(&surface.g, 100, 10, 300);
    list.paintComponent(&surface.g);
    const qelRect down = list.scrollBar.lineDownRect;
    MouseEvent press = at(down.x + 2, down.y + 2);
    list.handleMousePressed(&press);
    const size_t paintsWhilePressed = list.paintWidths.size();
    MouseEvent away = at(10, 10);
    list.handleMouseReleased(&away);
    // The button is drawn released again although it did not act.
    EXPECT_EQ(list.paintWidths.size(), paintsWhilePressed + 1);
    EXPECT_EQ(list.first, 0);
    // A release with no button held changes nothing drawn: it paints
    // nothing and reaches mouseReleased.
    list.handleMouseReleased(&away);
    EXPECT_EQ(list.paintWidths.size(), paintsWhilePressed + 1);
    EXPECT_EQ(list.releases, 1);
}

TEST_F(ScrollBarTest, TrackPressesPageAroundTheThumb) {
    List list(100, 10, 300);
    list.first = 40;
    list.paintComponent(&surface.g);
    const qelScrollBar& bar = list.scrollBar;
    MouseEvent below = at(bar.trackRect.x + 5, bar.thumbRect.getBottom() + 3);
    list.handleMousePressed(&below);
    EXPECT_EQ(list.first, 50);
    list.paintComponent(&surface.g);
    MouseEvent above = at(bar.trackRect.x + 5, bar.thumbRect.y - 3);
    list.handleMousePressed(&above);
    EXPECT_EQ(list.first, 40);
    MouseEvent onThumb = at(bar.thumbRect.x + 5, bar.thumbRect.y + 5);
    list.handleMousePressed(&onThumb);
    EXPECT_EQ(bar.thumbDragY, onThumb.y);
}

TEST_F(ScrollBarTest, DoubleClickOnTheBarIsDropped) {
    List list(100, 10, 300);
    list.paintComponent(&surface.g);
    MouseEvent onBar = at(190, 150);
    list.handleMouseDoubleClicked(&onBar);
    MouseEvent onList = at(50, 150);
    list.handleMouseDoubleClicked(&onList);
    EXPECT_EQ(list.doubleClicks, 1);
}

class ScrollBarDragTest : public DialogFixture {};

TEST_F(ScrollBarDragTest, ThumbDragFollowsThePointerToBothEnds) {
    ScriptDialog dialog(nullptr, 240, 320);
    List list(100, 10, 300);
    dialog.getContentPane()->addColumn(200);
    dialog.getContentPane()->addRow(300);
    dialog.getContentPane()->add(&list, 0, 0);
    std::vector<int64_t> firsts;
    int moves = -1;
    run(dialog, owner, [&] {
        // The list is laid out at (1, 1); the bar is its last 21 pixels.
        const qelScrollBar& bar = list.scrollBar;
        const int thumbX = bar.thumbRect.x + 10;
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONDOWN, thumbX, bar.thumbRect.y + 5));
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, thumbX, bar.trackRect.getBottom() + 40));
        firsts.push_back(list.first);
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, thumbX, bar.trackRect.y + 100));
        firsts.push_back(list.first);
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, thumbX, 2));
        firsts.push_back(list.first);
        moves = list.moves;
        deliver(dialog, Win32Message::mouse(win32::WM_LBUTTONUP, thumbX, 2));
        deliver(dialog, Win32Message::mouse(win32::WM_MOUSEMOVE, thumbX, 200));
        const std::filesystem::path out = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(out);
        const std::u16string path = (out / "scroll-bar.png").u16string();
        EXPECT_TRUE(dialog.getModalState()->backBuffer.savePng(qelString(std::u16string_view(path))));
        dialog.closeWindow();
    });
    ASSERT_EQ(firsts.size(), 3u);
    EXPECT_EQ(firsts[0], 90);
    EXPECT_GT(firsts[1], 0);
    EXPECT_LT(firsts[1], 90);
    EXPECT_EQ(firsts[2], 0);
    EXPECT_EQ(moves, 0);              // drag moves are the bar's own
    EXPECT_EQ(list.first, 0);         // moves after the release do not scroll
    EXPECT_EQ(list.moves, 1);
}

}  // namespace
