// Texts that are data (a menu item's name, an order's line, a list row) are
// drawn as they stand: their "&" is shown, not taken for a shortcut mark.

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelDrawnTexts.h"
#include "ui/widgets/qelButtonGrid.h"
#include "ui/widgets/qelButtonMenu.h"
#include "ui/widgets/qelFulfillmentQueue.h"
#include "ui/widgets/qelListBox.h"

using namespace dialogTests;

namespace {

class DataTextsTest : public DialogHostTest {
protected:
    // What a reader sees of every text drawn while the host paints.
    std::vector<std::u16string> shownTexts() {
        std::vector<std::u16string> shown;
        run([&] {
            watchDrawnTexts([&](const qelDrawnText& t) { shown.push_back(str(t.shown)); });
            host.repaint();
            watchDrawnTexts({});
        });
        return shown;
    }
    // The shown texts that mention the dish.
    std::vector<std::u16string> dishes() {
        std::vector<std::u16string> found;
        for (const std::u16string& t : shownTexts())
            if (t.find(u"Chips") != std::u16string::npos) found.push_back(t);
        return found;
    }
};

const qelColor white(255, 255, 255), black(0, 0, 0);

TEST_F(DataTextsTest, AMenuButtonShowsItsAmpersand) {
    qelButtonGrid grid;
    grid.addItem(u"Fish & Chips", u"1", u"", white, black);
    addRow(grid, 120, 300);
    EXPECT_EQ(dishes(), std::vector<std::u16string>{u"Fish & Chips"});
}

TEST_F(DataTextsTest, ACategoryMenuShowsItsAmpersand) {
    qelButtonMenu menu;
    menu.addItem(u"Fish & Chips", u"1", u"", white, black);
    addRow(menu, 120, 300);
    EXPECT_EQ(dishes(), std::vector<std::u16string>{u"Fish & Chips"});
}

TEST_F(DataTextsTest, AListBoxRowShowsItsAmpersand) {
    qelListBox list;
    list.addItem(u"Fish & Chips", u"1", 0);
    addRow(list, 120, 300);
    EXPECT_EQ(dishes(), std::vector<std::u16string>{u" Fish & Chips"});
}

TEST_F(DataTextsTest, AKitchenCardShowsItsAmpersands) {
    qelFulfillmentQueue queue;
    queue.addOrder(u"A", u"Table 4 & 5: Chips");
    queue.addItem(u"A", u"L1", u"Fish & Chips", 1);
    addRow(queue, 260, 380);
    EXPECT_EQ(dishes(), (std::vector<std::u16string>{u"Table 4 & 5: Chips", u" Fish & Chips"}));
}

}  // namespace
