#include "ui/core/qelScrollBar.h"

#include <algorithm>

#include "ui/core/qelComponent.h"
#include "ui/core/qelDrawable.h"

namespace {

// The component's item counts, read afresh.
struct Items {
    int64_t count;
    int64_t first;
    int visible;
    int64_t last() const { return first + visible - 1; }
    bool canGoUp() const { return first > 0; }
    bool canGoDown() const { return last() < count - 1; }
};

Items readItems(qelComponent& c) { return Items{c.getItemCount(), c.getFirstVisibleItem(), c.getVisibleItemCount()}; }

// A zero-sized rectangle contains nothing.
bool hit(const qelRect& r, int px, int py) { return r.width > 0 && r.height > 0 && r.contains(px, py); }

void scrollTo(qelComponent& c, int64_t first) {
    c.setFirstVisibleItem(first);
    c.repaint();
}

}  // namespace

void qelScrollBar::reset(const qelRect& bounds) {
    const qelRect empty(bounds.getRight(), bounds.y, 0, 0);
    for (qelRect* r : {&trackRect, &thumbRect, &lineUpRect, &lineDownRect, &pageUpRect, &pageDownRect, &firstRect,
                       &lastRect})
        *r = empty;
}

qelRect qelScrollBar::barRect(const qelRect& bounds) {
    qelRect bar(bounds.getRight() - (barWidth - 1), bounds.y, barWidth, bounds.height);
    if (bar.x < bounds.x) bar = bounds;
    return bar;
}

bool qelScrollBar::fitContent(qelComponent& component, qelDrawable* g, const qelRect& bounds, qelRect& content) {
    int visible = component.getVisibleItemCount();
    if (visible <= 0) {
        component.paint(g, content);
        visible = component.getVisibleItemCount();
    }
    const bool shows = visible <= 0 || component.getItemCount() > visible;
    if (shows) content.width = barRect(bounds).x - bounds.x;
    return shows;
}

void qelScrollBar::layout(const qelRect& bar, int64_t count, int64_t firstVisible, int visible) {
    const int h = std::min(bar.height / 6, bar.width);
    firstRect = qelRect(bar.x, bar.y, bar.width, h);
    pageUpRect = qelRect(bar.x, firstRect.y + h, bar.width, h);
    lineUpRect = qelRect(bar.x, pageUpRect.y + h, bar.width, h);
    lastRect = qelRect(bar.x, bar.getBottom() + 1 - h, bar.width, h);
    pageDownRect = qelRect(bar.x, lastRect.y - h, bar.width, h);
    lineDownRect = qelRect(bar.x, pageDownRect.y - h, bar.width, h);
    const int space = lineDownRect.y - lineUpRect.getBottom() - 1;
    if (space <= 30 || count <= 0 || count <= visible) {
        trackRect = qelRect(0, 0, 0, 0);
        thumbRect = qelRect(0, 0, 0, 0);
        return;
    }
    trackRect = qelRect(bar.x, lineUpRect.getBottom() + 1, bar.width, space);
    int thumbY = trackRect.y + static_cast<int>(static_cast<int64_t>(space) * firstVisible / (count - visible));
    if (thumbY + thumbHeight - 1 > lineDownRect.y - 1) thumbY = lineDownRect.y - thumbHeight;
    thumbRect = qelRect(bar.x, thumbY, bar.width, thumbHeight);
}

void qelScrollBar::layoutAndDraw(qelComponent& component, qelDrawable* g, const qelRect& bounds) {
    const qelRect bar = barRect(bounds);
    const Items items = readItems(component);
    layout(bar, items.count, items.first, items.visible);
    draw(component, g, bar);
}

void qelScrollBar::draw(qelComponent& component, qelDrawable* g, const qelRect& bar) {
    const Items items = readItems(component);
    const bool up = items.canGoUp();
    const bool down = items.canGoDown();
    g->fillRectWithColor(bar, defaultWindowBackgroundColor());
    g->drawUpArrowButton(lineUpRect, up, pressedScrollButton == lineUp);
    g->drawDownArrowButton(lineDownRect, down, pressedScrollButton == lineDown);
    g->drawUpArrowOverBarButton(pageUpRect, up, pressedScrollButton == pageUp);
    g->drawBarOverDownArrowButton(pageDownRect, down, pressedScrollButton == pageDown);
    g->drawBarOverUpArrowButton(firstRect, up, pressedScrollButton == first);
    g->drawDownArrowOverBarButton(lastRect, down, pressedScrollButton == last);
    qelRect thumbArea = thumbRect;
    if (thumbRect.width <= 0 || thumbRect.height <= 0) {
        const int top = lineUpRect.getBottom() + 1;
        thumbArea = qelRect(bar.x, top, bar.width, lineDownRect.y - top + 1);
    }
    g->fillCreamGradient(thumbArea);
    g->drawGreyBorder(thumbArea);
    g->drawGreyBorder(bar);
}

const qelRect* qelScrollBar::buttonRect(int code) const {
    switch (code) {
        case lineUp:
            return &lineUpRect;
        case lineDown:
            return &lineDownRect;
        case pageUp:
            return &pageUpRect;
        case pageDown:
            return &pageDownRect;
        case first:
            return &firstRect;
        case last:
            return &lastRect;
        default:
            return nullptr;
    }
}

void qelScrollBar::press(qelComponent& component, MouseEvent* event) {
    thumbDragY = -1;
    if (!component.isScrollable() || !event) return;
    const int px = event->x;
    const int py = event->y;
    for (int code = lineUp; code <= last; ++code) {
        if (hit(*buttonRect(code), px, py)) {
            pressedScrollButton = code;
            component.repaint();
            return;
        }
    }
    if (!hit(trackRect, px, py)) return;
    const Items items = readItems(component);
    if (py > lineUpRect.getBottom() && py < thumbRect.y) {
        if (items.canGoUp()) scrollTo(component, std::max<int64_t>(0, items.first - items.visible));
    } else if (py < lineDownRect.y && py > thumbRect.getBottom()) {
        if (items.canGoDown()) {
            const int64_t newLast = std::min(items.last() + items.visible, items.count - 1);
            scrollTo(component, std::max<int64_t>(0, newLast - items.visible + 1));
        }
    } else if (thumbRect.y >= trackRect.y && thumbRect.y <= trackRect.getBottom() &&
               thumbRect.getBottom() > thumbRect.y) {
        thumbDragY = py;
    }
}

bool qelScrollBar::release(qelComponent& component, MouseEvent* event) {
    const int code = pressedScrollButton;
    thumbDragY = -1;
    pressedScrollButton = none;
    // Only a bar button held looks pressed.
    if (code != none) component.repaint();
    const qelRect* rect = buttonRect(code);
    if (!component.isScrollable() || !rect) return true;
    if (!event || !hit(*rect, event->x, event->y)) return false;
    const Items items = readItems(component);
    switch (code) {
        case lineUp:
            if (items.canGoUp()) scrollTo(component, items.first - 1);
            break;
        case lineDown:
            if (items.canGoDown()) scrollTo(component, items.first + 1);
            break;
        case pageUp:
            if (items.canGoUp()) scrollTo(component, std::max<int64_t>(0, items.first - items.visible));
            break;
        case pageDown:
            if (items.canGoDown())
                scrollTo(component, std::max<int64_t>(0, std::min(items.last() + items.visible, items.count - 1) -
                                                             items.visible + 1));
            break;
        case first:
            if (items.canGoUp()) scrollTo(component, 0);
            break;
        case last:
            if (items.canGoDown()) scrollTo(component, std::max<int64_t>(0, items.count - items.visible));
            break;
    }
    return true;
}

bool qelScrollBar::drag(qelComponent& component, MouseEvent*) {
    if (thumbDragY <= 0 || !component.isScrollable()) return true;
    int px = 0;
    int py = 0;
    component.getMousePosition(&px, &py);
    if (py == thumbDragY) return false;
    const Items items = readItems(component);
    const int travel = trackRect.height - thumbRect.height;
    if (travel <= 0 || items.count <= 0 || items.count <= items.visible) return true;
    int thumbY = std::max(py - thumbRect.height / 2 + 1, trackRect.y);
    if (thumbY + thumbRect.height - 1 > trackRect.getBottom()) thumbY = trackRect.getBottom() + 1 - thumbRect.height;
    thumbDragY = py;
    thumbRect.y = thumbY;
    const int64_t range = items.count - items.visible;
    int64_t newFirst;
    if (thumbRect.y <= trackRect.y) newFirst = 0;
    else if (thumbRect.getBottom() >= trackRect.getBottom()) newFirst = range;
    else newFirst = static_cast<int64_t>(thumbRect.y - trackRect.y + 1) * range / travel;
    scrollTo(component, newFirst);
    return false;
}

bool qelScrollBar::doubleClick(qelComponent& component, MouseEvent* event) {
    thumbDragY = -1;
    return !(component.isScrollable() && event && event->x >= lineUpRect.x);
}
