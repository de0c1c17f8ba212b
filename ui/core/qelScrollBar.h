#pragma once
// The built-in vertical scroll bar of a scrollable component: a 21-pixel strip
// at the component's right edge with six buttons and a thumb, laid out at every
// paint and driven by the component's mouse entry points.

#include <cstdint>

#include "foundation/qelRect.h"

class qelComponent;
class qelDrawable;
class MouseEvent;

class qelScrollBar {
public:
    // Button codes held in pressedScrollButton.
    enum Button { none = -1, lineUp = 21, lineDown = 22, pageUp = 23, pageDown = 24, first = 25, last = 26 };
    static constexpr int barWidth = 21;
    static constexpr int thumbHeight = 20;

    qelRect trackRect;
    qelRect thumbRect;
    qelRect lineUpRect;
    qelRect lineDownRect;
    qelRect pageUpRect;
    qelRect pageDownRect;
    qelRect firstRect;
    qelRect lastRect;
    int pressedScrollButton = none;
    int thumbDragY = -1;

    // --- painting (steps of the component's paint routine) ---
    // Every rectangle becomes (bounds right, bounds y, 0, 0).
    void reset(const qelRect& bounds);
    // Decides whether the bar shows (painting the component once when it does
    // not yet know how many items fit) and narrows content to its left.
    // Answers true when the bar shows.
    bool fitContent(qelComponent& component, qelDrawable* g, const qelRect& bounds, qelRect& content);
    // Lays the buttons and the thumb out in the bar of the given bounds and draws them.
    void layoutAndDraw(qelComponent& component, qelDrawable* g, const qelRect& bounds);
    // The bar's rectangle for the component's bounds.
    static qelRect barRect(const qelRect& bounds);
    // Computes the button, track and thumb rectangles for the bar.
    void layout(const qelRect& bar, int64_t count, int64_t firstVisible, int visible);

    // --- input (the component's mouse entry points call these first) ---
    void press(qelComponent& component, MouseEvent* event);
    // Answers true when the component's mouseReleased is to run.
    bool release(qelComponent& component, MouseEvent* event);
    // Answers true when the component's mouseMoved is to run.
    bool drag(qelComponent& component, MouseEvent* event);
    // Answers true when the component's mouseDoubleClicked is to run.
    bool doubleClick(qelComponent& component, MouseEvent* event);

private:
    const qelRect* buttonRect(int code) const;
    void draw(qelComponent& component, qelDrawable* g, const qelRect& bar);
};
