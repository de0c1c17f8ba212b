/*
 * Paints a grid of order cards, each with its lines and, for items, a count button or a check box.
 * paint places the visible cards and calls paintCard, which calls paintLines; on the way they
 * store the button rectangles and the visible ranges that the mouse handlers read, so input acts
 * on what was painted last. A press changes the line at once, then asks the listener, and a
 * refusal puts the old values back. Keys compare without regard to case.
 */
#include "ui/widgets/qelFulfillmentQueue.h"

#include <algorithm>

#include "foundation/Event.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTheme.h"

namespace {

constexpr int barHeight = 23;
const qelColor titleBlue(51, 102, 152);
const qelColor pagingBlue(60, 127, 177);
const qelColor grey(128, 128, 128);
const qelColor white(255, 255, 255);

// These give the last pixel inside the rectangle, so y 10 with height 5 ends at 14 and a neighbour
// starts one further.
int bottomOf(const qelRect& r) { return r.y + r.height - 1; }
int rightOf(const qelRect& r) { return r.x + r.width - 1; }

}  // namespace

qelFulfillmentQueue::qelFulfillmentQueue() { qelComponent::className = className(); }

qelFulfillmentQueue::~qelFulfillmentQueue() = default;

void qelFulfillmentQueue::setCountMode(int flag) {
    if (countMode == flag) return;
    countMode = flag;
    repaint();
}

// The pointer leads into the vector, so adding or removing an order can make it invalid. Null
// means that no card has the key.
FulfillmentOrder* qelFulfillmentQueue::findOrder(const qelString& key) {
    for (FulfillmentOrder& o : orders)
        if (o.key.equalsNoCase(key)) return &o;
    return nullptr;
}

void qelFulfillmentQueue::addOrder(const qelString& key, const qelString& title) {
    // A second order with the same key is dropped and the first keeps its title, so a key stands
    // for one card.
    if (findOrder(key)) return;
    FulfillmentOrder card;
    card.key = key;
    card.title = title;
    orders.push_back(card);
    repaint();
}

void qelFulfillmentQueue::addItem(const qelString& orderKey, const qelString& itemKey, const qelString& text,
                                  int remaining) {
    FulfillmentOrder* card = findOrder(orderKey);
    if (!card) return;
    FulfillmentLine line;
    line.key = itemKey;
    line.text = text;
    line.remaining = remaining;
    card->lines.push_back(line);
    repaint();
}

// The search runs from the end and the add-on takes its item's key, so a new one lands behind the
// item's earlier add-ons. From A, B, adding x and then y to A gives A, x, y, B. Without a matching
// line nothing is added.
void qelFulfillmentQueue::addAddOn(const qelString& orderKey, const qelString& itemKey, const qelString& text) {
    FulfillmentOrder* card = findOrder(orderKey);
    if (!card) return;
    for (size_t i = card->lines.size(); i-- > 0;) {
        if (!card->lines[i].key.equalsNoCase(itemKey)) continue;
        FulfillmentLine line;
        line.key = itemKey;
        line.text = text;
        line.isAddOn = 1;
        card->lines.insert(card->lines.begin() + static_cast<long>(i) + 1, line);
        repaint();
        return;
    }
}

// The keys come by value, because a caller may pass strings that live in the very line being
// erased. Add-ons carry their item's key and go with it. Walking backwards keeps the indexes still
// to be visited valid.
void qelFulfillmentQueue::removeItem(qelString orderKey, qelString itemKey) {
    FulfillmentOrder* card = findOrder(orderKey);
    if (!card) return;
    for (size_t i = card->lines.size(); i-- > 0;)
        if (card->lines[i].key.equalsNoCase(itemKey)) card->lines.erase(card->lines.begin() + static_cast<long>(i));
    repaint();
}

void qelFulfillmentQueue::removeOrder(qelString orderKey) {
    for (size_t i = 0; i < orders.size(); ++i)
        if (orders[i].key.equalsNoCase(orderKey)) {
            orders.erase(orders.begin() + static_cast<long>(i));
            repaint();
            return;
        }
}

void qelFulfillmentQueue::clear() {
    orders.clear();
    repaint();
}

bool qelFulfillmentQueue::getOrder(int index, qelString& key, qelString& title) const {
    if (index < 0 || index >= getOrderCount()) return false;
    key = orders[static_cast<size_t>(index)].key;
    title = orders[static_cast<size_t>(index)].title;
    return true;
}

// Add-ons are left out. An order without items gives 0, an unknown one -1.
int qelFulfillmentQueue::countItems(const qelString& orderKey) const {
    for (const FulfillmentOrder& o : orders)
        if (o.key.equalsNoCase(orderKey))
            return static_cast<int>(std::count_if(o.lines.begin(), o.lines.end(),
                                                  [](const FulfillmentLine& l) { return l.isAddOn == 0; }));
    return -1;
}

// --- painting ---

void qelFulfillmentQueue::paint(qelDrawable* g, const qelRect& area) {
    if (!isShowing() || !g) return;
    g->clearRect(area);
    if (getWidth() == 0 || getHeight() == 0) return;
    g->fillRectWithColor(area, getBackgroundColor());
    // The bar ends one pixel above the area's edge, which leaves that row to the border: an area
    // of rows 0 to 399 puts the bar at 376 to 398.
    const qelRect bar(area.x, bottomOf(area) - barHeight, area.width, barHeight);
    g->fillRectWithColor(bar, white);
    g->fillRectWithColor(qelRect(rightOf(area), area.y, 1, area.height - barHeight), qelColor(221, 221, 221));
    const qelRect region(area.x, area.y, area.width - 1, area.height - barHeight);
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int lineHeight = g->getLineHeight(u"M");
    const int count = getOrderCount();
    // Orders may have been removed since the last paint, so a start beyond the end goes back to
    // the first card.
    if (firstOrder < 0 || firstOrder >= count) firstOrder = 0;
    // There is one more gap than there are cells, because gaps also lie at both ends. With a width
    // of 800, four columns and a gap of 8, a cell would get (800 - 5 * 8) / 4 = 190.
    const int cellWidth = (region.width - (columns + 1) * horizontalGap) / columns;
    const int cellHeight = (region.height - (rows + 1) * verticalGap) / rows;
    // lastOrder is raised per card painted, so it stays one below firstOrder when there are no
    // orders and the input loops do nothing.
    lastOrder = firstOrder - 1;
    int k = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c, ++k) {
            const qelRect cell(region.x + horizontalGap - 1 + c * (cellWidth + horizontalGap),
                               region.y + verticalGap - 1 + r * (cellHeight + verticalGap), cellWidth, cellHeight);
            const int index = firstOrder + k;
            if (index < count) {
                FulfillmentOrder& card = orders[static_cast<size_t>(index)];
                card.cardRect = cell;
                ++lastOrder;
                paintCard(g, card, lineHeight);
            }
            // The frame is drawn for empty cells too, and after the card so that its fills do not
            // cover it.
            g->drawRectWithColor(cell, grey);
        }
    prevRect = nextRect = qelRect();
    g->setTextColor(pagingBlue);
    if (firstOrder > 0) {
        prevRect = qelRect(bar.x + 10, bar.y, g->getTextWidth(u"<< Prev "), barHeight);
        g->drawTextInRect(u"<< Prev", prevRect, 0, 1, 1);
    }
    if (lastOrder < count - 1) {
        const int w = g->getTextWidth(u" Next >>");
        nextRect = qelRect(rightOf(bar) - 10 - w, bar.y, w, barHeight);
        g->drawTextInRect(u"Next >>", nextRect, 2, 1, 1);
    }
    g->drawLineWithColor(bar.x, bar.y, rightOf(bar) + 1, bar.y, qelColor(92, 92, 92));
    g->drawGreyBorder(area);
}

void qelFulfillmentQueue::paintCard(qelDrawable* g, FulfillmentOrder& card, int lineHeight) {
    const qelRect& cell = card.cardRect;
    const qelRect title(cell.x, cell.y, cell.width, lineHeight + 4);
    g->fillRectWithColor(title, titleBlue);
    if (!card.title.isEmpty()) {
        g->setTextColor(white);
        g->drawTextInRect(literalText(card.title), title, 4, 1, 1);
    }
    const qelRect header(cell.x, bottomOf(title) + 1, cell.width, lineHeight + 4);
    g->fillHeaderRect(header);
    g->setTextColor(themeHeaderForegroundColor());
    const qelString item = u" Item";
    g->drawTextInRect(item, header, 0, 1, 1);
    // The right heading keeps clear of "Item": on a card too narrow for both
    // it starts after "Item" without its padding and is cut at the card's edge.
    const int itemWidth = g->getTextWidth(item + u" ");
    const qelRect right(header.x + itemWidth, header.y, std::max(0, header.width - itemWidth), header.height);
    const qelString padded = countMode ? u"Remaining Count    " : u"Fulfilled ";
    if (g->getTextWidth(padded) <= right.width)
        g->drawTextInRect(padded, right, 2, 1, 1);
    else
        g->drawTextInRect(countMode ? u"Remaining Count" : u"Fulfilled", right, 0, 1, 1);
    // A cell whose last row is 200, with 16-pixel lines, has its strip at rows 180 to 199; the
    // last row is left for the frame.
    const qelRect strip(cell.x, bottomOf(cell) - 4 - lineHeight, cell.width, lineHeight + 4);
    for (int y : {bottomOf(title), bottomOf(header), strip.y})
        g->drawLineWithColor(cell.x, y, rightOf(cell) + 1, y, grey);
    // This has to come before the links below, which depend on the firstLine and lastLine it
    // settles.
    paintLines(g, card, bottomOf(header) + 2, strip.y, lineHeight);
    card.upRect = card.downRect = qelRect();
    g->setTextColor(pagingBlue);
    if (card.firstLine > 0) {
        card.upRect = qelRect(strip.x + 10, strip.y, g->getTextWidth(u"<< Prev "), strip.height);
        g->drawTextInRect(u"<< Prev", card.upRect, 0, 1, 1);
    }
    if (card.lastLine < static_cast<int>(card.lines.size()) - 1) {
        const int w = g->getTextWidth(u" Next >>");
        card.downRect = qelRect(rightOf(strip) - 10 - w, strip.y, w, strip.height);
        g->drawTextInRect(u"Next >>", card.downRect, 2, 1, 1);
    }
}

void qelFulfillmentQueue::paintLines(qelDrawable* g, FulfillmentOrder& card, int top, int stripTop,
                                     int lineHeight) {
    const int count = static_cast<int>(card.lines.size());
    if (card.firstLine < 0 || card.firstLine >= count) card.firstLine = 0;
    card.lastLine = card.firstLine - 1;
    // Lines that are scrolled out keep no rectangle from an earlier paint.
    for (FulfillmentLine& line : card.lines) line.textRect = line.buttonRect = qelRect();
    int y = top;
    for (int i = card.firstLine; i < count; ++i) {
        FulfillmentLine& line = card.lines[static_cast<size_t>(i)];
        line.textRect = qelRect(card.cardRect.x, y, card.cardRect.width, lineHeight);
        // A line may touch the strip's first row but not go past it. With the strip at 180 and a
        // height of 16, a line at 165 ends at 180 and is drawn; one at 166 would end at 181 and
        // stops the loop.
        if (bottomOf(line.textRect) > stripTop) {
            line.textRect = qelRect();
            break;
        }
        g->setTextColor(getForegroundColor());
        g->drawTextInRect(literalText((line.isAddOn ? u"     " : u" ") + line.text), line.textRect, 0, 1, 1);
        if (!line.isAddOn) {
            line.buttonRect = qelRect(rightOf(line.textRect) - 24, y, 16, lineHeight);
            if (countMode) {
                g->drawButton(line.buttonRect, u"-", 1, 0, 0, 1, qelString(), 0, themeButtonBackgroundColor(),
                              themeButtonForegroundColor(), 0, 0, 0);
                g->setTextColor(getForegroundColor());
                g->drawTextInRect(qelString::fromInt(line.remaining) + u"  ",
                                  qelRect(line.textRect.x, y, line.buttonRect.x - line.textRect.x, lineHeight), 2,
                                  1, 1);
            } else {
                g->drawCheckBox(line.buttonRect, qelString(), line.fulfilled, 1, 0, 0, 0, 0, 1);
            }
        }
        y += lineHeight;
        card.lastLine = i;
    }
}

// --- input ---

bool qelFulfillmentQueue::pageBack() {
    if (firstOrder <= 0) return false;
    firstOrder = std::max(0, firstOrder - columns);
    repaint();
    return true;
}

bool qelFulfillmentQueue::pageForward() {
    if (lastOrder >= getOrderCount() - 1) return false;
    firstOrder += columns;
    repaint();
    return true;
}

void qelFulfillmentQueue::mousePressed(MouseEvent* event) {
    requestFocus();
    if (!event || orders.empty()) return;
    const int px = event->x, py = event->y;
    if (prevRect.contains(px, py)) {
        pageBack();
        return;
    }
    if (nextRect.contains(px, py)) {
        pageForward();
        return;
    }
    for (int i = firstOrder; i <= lastOrder && i < getOrderCount(); ++i) {
        FulfillmentOrder& card = orders[static_cast<size_t>(i)];
        if (!card.cardRect.contains(px, py)) continue;
        if (card.lines.empty()) return;
        // A card's links scroll by a single line. They are tested before the lines because the
        // last line may share a pixel row with the strip.
        if (card.upRect.contains(px, py)) {
            if (card.firstLine > 0) --card.firstLine;
            repaint();
            return;
        }
        if (card.downRect.contains(px, py)) {
            if (card.lastLine < static_cast<int>(card.lines.size()) - 1) ++card.firstLine;
            repaint();
            return;
        }
        for (int l = card.firstLine; l <= card.lastLine && l < static_cast<int>(card.lines.size()); ++l) {
            const FulfillmentLine& line = card.lines[static_cast<size_t>(l)];
            if (!line.isAddOn && line.buttonRect.contains(px, py)) {
                pressLine(card, l);
                return;
            }
        }
        return;
    }
}

// The listener may show a question (timers and repaints run meanwhile) and
// may remove the line or the card, so a refusal finds them again by key.
void qelFulfillmentQueue::pressLine(FulfillmentOrder& card, int index) {
    FulfillmentLine& line = card.lines[static_cast<size_t>(index)];
    // Both values are kept, since one press in count mode can change both: going from 1 to 0 also
    // sets fulfilled.
    const int oldRemaining = line.remaining, oldFulfilled = line.fulfilled;
    if (countMode) {
        // An item already at zero takes no more presses, and the listener is not asked.
        if (line.remaining < 1) return;
        if (--line.remaining == 0) line.fulfilled = 1;
    } else {
        line.fulfilled = line.fulfilled ? 0 : 1;
    }
    repaint();
    if (!listener) return;
    // Copied before the call, because card and line may be gone when the listener returns.
    const qelString orderKey = card.key, lineKey = line.key;
    if (listener->fulfillmentChanged(index, card, line, line.text, line.remaining, line.fulfilled)) return;
    FulfillmentOrder* again = findOrder(orderKey);
    if (!again) return;
    for (FulfillmentLine& l : again->lines)
        if (!l.isAddOn && l.key.equalsNoCase(lineKey)) {
            l.remaining = oldRemaining;
            l.fulfilled = oldFulfilled;
            break;
        }
    repaint();
}

void qelFulfillmentQueue::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelFulfillmentQueue::mouseWheel(MouseEvent* event) {
    if (!event) return;
    for (int i = firstOrder; i <= lastOrder && i < getOrderCount(); ++i) {
        FulfillmentOrder& card = orders[static_cast<size_t>(i)];
        if (!card.cardRect.contains(event->x, event->y)) continue;
        if (card.lines.empty() || event->wheelDelta == 0) return;
        // One event scrolls one line, whatever the size of wheelDelta; a negative value moves
        // towards the end.
        if (event->wheelDelta < 0 && card.lastLine < static_cast<int>(card.lines.size()) - 1) ++card.firstLine;
        else if (event->wheelDelta > 0 && card.firstLine > 0) --card.firstLine;
        else return;
        repaint();
        return;
    }
}

// The up and down keys page the cards; the lines in a card scroll by mouse only.
void qelFulfillmentQueue::keyUp(KeyEvent*) { pageBack(); }

void qelFulfillmentQueue::keyDown(KeyEvent*) { pageForward(); }
