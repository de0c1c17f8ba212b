// The order-card queue in a shown frame: paging by a row of cards, the
// count mode's "-" with the listener's answer (a refusal restores the line,
// also when the host removed what the press was about), add-on lines under
// their item, and what a press on anything else does.

#include <string>
#include <vector>

#include "ButtonGridHostFrame.h"
#include "ui/widgets/qelFulfillmentQueue.h"

namespace {

using widgetHost::WidgetTest;

// Answers each change as told and notes it; may drop the card first.
struct Host : qelFulfillmentQueueListener {
    bool fulfillmentChanged(int, FulfillmentOrder& order, FulfillmentLine& line, qelString&, int remaining,
                            int fulfilled) override {
        log.push_back(order.key.toUtf8() + "/" + line.key.toUtf8() + " " + std::to_string(remaining) + " " +
                      std::to_string(fulfilled));
        if (dropCard) queue->removeOrder(order.key);
        return answer;
    }
    qelFulfillmentQueue* queue = nullptr;
    bool answer = true;
    bool dropCard = false;
    std::vector<std::string> log;
};

class FulfillmentQueueTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        host.queue = &queue;
        queue.setListener(&host);
        queue.setCountMode(1);
    }
    void addCards(int n) {
        for (int i = 0; i < n; ++i) {
            const qelString key = qelString::fromInt(i);
            queue.addOrder(key, u"Order " + key);
            queue.addItem(key, u"L" + key, u"Soup", 1);
        }
    }
    static qelRect minus(const FulfillmentOrder& card, int line) { return card.lines[static_cast<size_t>(line)].buttonRect; }

    qelFulfillmentQueue queue;
    Host host;
};

TEST_F(FulfillmentQueueTest, NineCardsPageByOneRowOfFour) {
    addCards(9);
    show(queue, 800, 500, [&] {
        EXPECT_EQ(queue.firstOrder, 0);
        EXPECT_EQ(queue.lastOrder, 7);
        EXPECT_EQ(queue.prevRect.width, 0) << "no \"<< Prev\" on the first page";
        ASSERT_GT(queue.nextRect.width, 0);
        clickAt(queue.nextRect);
        EXPECT_EQ(queue.firstOrder, 4);
        EXPECT_EQ(queue.lastOrder, 8);
        EXPECT_EQ(queue.nextRect.width, 0);
        key(win32::VK_UP);
        EXPECT_EQ(queue.firstOrder, 0);
        key(win32::VK_DOWN);
        EXPECT_EQ(queue.firstOrder, 4);
        queue.clear();
        addCards(2);
        queue.repaint();
        EXPECT_EQ(queue.firstOrder, 0) << "fewer cards than the page start: the first page";
    });
}

TEST_F(FulfillmentQueueTest, ThePressOfAMinusIsKeptOrRolledBackAsTheListenerAnswers) {
    queue.addOrder(u"A", u"Order 7");
    queue.addItem(u"A", u"L1", u"Burger", 2);
    queue.addItem(u"A", u"L2", u"Fries", 1);
    queue.addAddOn(u"A", u"L1", u"Cheese");
    queue.addAddOn(u"A", u"L1", u"Bacon");
    queue.addAddOn(u"A", u"NONE", u"Lost");
    show(queue, 800, 500, [&] {
        FulfillmentOrder& card = queue.orders[0];
        ASSERT_EQ(card.lines.size(), 4u);
        EXPECT_EQ(card.lines[1].text.toUtf8() + "," + card.lines[2].text.toUtf8(), "Cheese,Bacon");
        EXPECT_EQ(queue.countItems(u"a"), 2) << "add-ons are not items; keys ignore letter case";
        EXPECT_EQ(card.lines[1].buttonRect.width, 0) << "an add-on line has no button";
        // Refused: the unit comes back.
        host.answer = false;
        clickAt(minus(card, 0));
        EXPECT_EQ(card.lines[0].remaining, 2);
        // Kept: one unit less; the text beside the button does nothing.
        host.answer = true;
        clickAt(minus(card, 0));
        EXPECT_EQ(card.lines[0].remaining, 1);
        clickAt(card.lines[0].textRect);
        EXPECT_EQ(card.lines[0].remaining, 1);
        // The last unit: 0 and fulfilled before the host is asked.
        clickAt(minus(card, 3));
        EXPECT_EQ(host.log, (std::vector<std::string>{"A/L1 1 0", "A/L1 1 0", "A/L2 0 1"}));
        // A host that drops the card and refuses leaves nothing dangling.
        host.answer = false;
        host.dropCard = true;
        clickAt(minus(queue.orders[0], 0));
        EXPECT_EQ(queue.getOrderCount(), 0);
    });
}

}  // namespace
