#pragma once
// Open orders shown as cards in a grid, each listing its item lines with
// their add-on lines under them. A click on an item line's button fulfils
// one unit (count mode) or toggles its fulfilled mark (check mode); the
// listener confirms each change or has it rolled back. The queue knows no
// database: its host fills it with keys and texts.

#include <vector>

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

struct FulfillmentLine {
    qelString key;  // an item line and its add-on lines share the key
    qelString text;
    int remaining = 0;
    int isAddOn = 0;
    int fulfilled = 0;
    qelRect textRect;
    qelRect buttonRect;
};

struct FulfillmentOrder {
    qelString key;
    qelString title;
    std::vector<FulfillmentLine> lines;
    int firstLine = 0;
    int lastLine = -1;
    qelRect cardRect;
    qelRect upRect, downRect;
};

class qelFulfillmentQueueListener {
public:
    virtual ~qelFulfillmentQueueListener() = default;
    // Called after the change was applied and painted; false rolls it back.
    // On true the host may remove the line or the card.
    virtual bool fulfillmentChanged(int lineIndex, FulfillmentOrder& order, FulfillmentLine& line,
                                    qelString& lineText, int remaining, int fulfilled) = 0;
};

class qelFulfillmentQueue : public qelComponent {
public:
    qelFulfillmentQueue();
    ~qelFulfillmentQueue() override;
    static qelString className() { return qelString(u"qelFulfillmentQueue"); }

    void setListener(qelFulfillmentQueueListener* l) { listener = l; }
    void setCountMode(int flag);
    void addOrder(const qelString& key, const qelString& title);
    void addItem(const qelString& orderKey, const qelString& itemKey, const qelString& text, int remaining);
    void addAddOn(const qelString& orderKey, const qelString& itemKey, const qelString& text);
    void removeItem(qelString orderKey, qelString itemKey);
    void removeOrder(qelString orderKey);
    void clear();
    int getOrderCount() const { return static_cast<int>(orders.size()); }
    bool getOrder(int index, qelString& key, qelString& title) const;
    // Item lines of the card (add-ons not counted), -1 for an unknown key.
    int countItems(const qelString& orderKey) const;
    // The card with the key, or null.
    FulfillmentOrder* findOrder(const qelString& key);

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;

    std::vector<FulfillmentOrder> orders;
    qelFulfillmentQueueListener* listener = nullptr;
    qelRect prevRect, nextRect;
    int rows = 2;
    int columns = 4;
    int verticalGap = 10;
    int horizontalGap = 10;
    int firstOrder = 0;
    int lastOrder = -1;
    int countMode = 0;

private:
    void paintCard(qelDrawable* g, FulfillmentOrder& card, int lineHeight);
    void paintLines(qelDrawable* g, FulfillmentOrder& card, int top, int stripTop, int lineHeight);
    bool pageBack();
    bool pageForward();
    void pressLine(FulfillmentOrder& card, int index);
};
