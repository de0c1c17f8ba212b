/*
 * Checks the small value classes: colours, rectangles, points, properties and events. The tests
 * set a value, apply one operation and read the public fields or getters back. Much of the
 * attention goes to where similar routes differ, such as copying against assigning a colour, and
 * to the arithmetic at the edges of rectangles. Objects are local to their test, so nothing
 * carries over between them.
 */
#include <gtest/gtest.h>

#include "foundation/Event.h"
#include "foundation/qelColor.h"
#include "foundation/qelPoint.h"
#include "foundation/qelProperty.h"
#include "foundation/qelRect.h"

namespace {

// A mismatch is reported at these lines and not at the call, so the values in the message must
// tell which colour failed.
void expectColor(const qelColor& c, int r, int g, int b) {
    EXPECT_EQ(c.red, r);
    EXPECT_EQ(c.green, g);
    EXPECT_EQ(c.blue, b);
}

TEST(qelColorTest, ChannelsAreClampedByConstructionAndAssignment) {
    expectColor(qelColor(-5, 300, 128), 0, 255, 128);
    expectColor(qelColor(), 0, 0, 0);
    qelColor raw(qelString(u"300,0,-4"));  // the text form does not clamp
    expectColor(raw, 300, 0, -4);
    qelColor copy(raw);  // nor does the copy
    expectColor(copy, 300, 0, -4);
    // Declared first and assigned afterwards on purpose: writing both in one statement would run
    // the copy constructor, which keeps 300, instead of the assignment, which brings it down to
    // 255.
    qelColor assigned;
    assigned = raw;
    expectColor(assigned, 255, 0, 0);
}

TEST(qelColorTest, TextForms) {
    EXPECT_EQ(qelColor().toString().toUtf8(), "0,0,0");
    EXPECT_EQ(formatColor(qelColor(1, 22, 255)).toUtf8(), "1,22,255");
    // The text constructor reports no error: with two or four parts the colour is simply black.
    // parseColor is the route that tells bad text from a real 0,0,0.
    expectColor(qelColor(qelString(u"1,2")), 0, 0, 0);
    expectColor(qelColor(qelString(u"1,2,3,4")), 0, 0, 0);
    expectColor(qelColor(qelString(u"10,20,30")), 10, 20, 30);
}

// parseColor returns 1 or 0 and writes its output only on success. The colour therefore still
// holds 10,20,30 after each rejected text, and a caller can preset a default. Spaces around the
// numbers are accepted, but a channel of 256 or -1 is refused, not clamped.
TEST(qelColorTest, ParseColorAcceptsOnlyThreeChannelsInRange) {
    qelColor c(1, 2, 3);
    EXPECT_EQ(parseColor(qelString(u" 10 , 20 , 30 "), c), 1);
    expectColor(c, 10, 20, 30);
    for (const char16_t* bad : {u"10,20", u"10,20,256", u"-1,0,0", u"1,2,3,4", u""}) {
        EXPECT_EQ(parseColor(qelString(bad), c), 0);
        expectColor(c, 10, 20, 30);
    }
}

TEST(qelColorTest, SimilarityAndEquality) {
    // Channels are compared one by one with a tolerance of 4 either way: 14 and 6 are both close
    // to 10, while 15 alone is enough to fail.
    EXPECT_TRUE(isSimilarColor(qelColor(10, 10, 10), qelColor(14, 6, 10)));
    EXPECT_FALSE(isSimilarColor(qelColor(10, 10, 10), qelColor(15, 10, 10)));
    qelColor a(1, 2, 3);
    qelColor b(1, 2, 3);
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.equals(&b));  // the root class compares identity
    EXPECT_TRUE(a.equals(&a));
    EXPECT_FALSE(a.equals(qelColor(1, 2, 4)));
}

// Right and bottom are the last positions inside: x + width - 1, so 0 + 10 - 1 = 9 and -10 + 5 - 1
// = -6. For an extent of 0 the result is the origin, 5, and not 4.
TEST(qelRectTest, RightAndBottom) {
    EXPECT_EQ(qelRect(0, 0, 10, 20).getRight(), 9);
    EXPECT_EQ(qelRect(0, 0, 10, 20).getBottom(), 19);
    EXPECT_EQ(qelRect(5, 5, 0, 0).getRight(), 5);
    EXPECT_EQ(qelRect(5, 5, 0, 0).getBottom(), 5);
    EXPECT_EQ(qelRect(-10, -10, 5, 5).getRight(), -6);
}

TEST(qelRectTest, ContainsIncludesEdgesAndRefusesEmptyRectangles) {
    const qelRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.contains(0, 0));
    EXPECT_TRUE(r.contains(9, 9));
    EXPECT_FALSE(r.contains(10, 10));
    EXPECT_FALSE(r.contains(-1, 5));
    // An empty rectangle needs its own check: its right edge equals its x, so a test on the edges
    // alone would accept the point (3, 3).
    EXPECT_FALSE(qelRect(3, 3, 0, 5).contains(3, 3));
    EXPECT_FALSE(qelRect(3, 3, 5, 0).contains(3, 3));
}

TEST(qelRectTest, ShrinkCenterSquare) {
    qelRect narrow(0, 0, 5, 20);
    // Shrinking by 3 takes 6 off the width, more than the 5 there are. The call returns false and
    // leaves the rectangle untouched, including the height, which would have had room.
    EXPECT_FALSE(narrow.shrink(3));
    EXPECT_EQ(narrow.width, 5);
    EXPECT_EQ(narrow.x, 0);
    qelRect box(0, 0, 10, 10);
    EXPECT_TRUE(box.shrink(2));
    EXPECT_EQ(box.x, 2);
    EXPECT_EQ(box.y, 2);
    EXPECT_EQ(box.width, 6);
    EXPECT_EQ(box.height, 6);

    qelRect inner(0, 0, 20, 10);
    // The spare space is halved with integer division: (61 - 20) / 2 = 20 gives x = 100 + 20 =
    // 120, and (31 - 10) / 2 = 10 gives y = 60.
    inner.centerIn(qelRect(100, 50, 61, 31));
    EXPECT_EQ(inner.x, 120);
    EXPECT_EQ(inner.y, 60);
    qelRect large(7, 8, 200, 5);
    // The two directions are handled separately: 200 does not fit into 100, so x stays 7, while y
    // is still centred at (25 - 5) / 2 = 10.
    large.centerIn(qelRect(0, 0, 100, 25));
    EXPECT_EQ(large.x, 7);
    EXPECT_EQ(large.y, 10);

    qelRect wide(0, 0, 30, 12);
    // The shorter side wins in both directions, so the square fits inside the old rectangle.
    wide.makeSquare();
    EXPECT_EQ(wide.width, 12);
    EXPECT_EQ(wide.height, 12);
    qelRect tall(0, 0, 4, 9);
    tall.makeSquare();
    EXPECT_EQ(tall.height, 4);
}

TEST(qelRectTest, CopyAndSetBounds) {
    qelRect r;
    r.setBounds(1, 2, 3, 4);
    qelRect copy(r);
    qelRect assigned;
    assigned = r;
    for (const qelRect* q : {&copy, &assigned}) {
        EXPECT_EQ(q->x, 1);
        EXPECT_EQ(q->y, 2);
        EXPECT_EQ(q->width, 3);
        EXPECT_EQ(q->height, 4);
    }
}

TEST(qelValueTest, PointAndPropertyStartAtZero) {
    const qelPoint p;
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    const qelPoint q(qelPoint(3, 4));
    EXPECT_EQ(q.x, 3);
    EXPECT_EQ(q.y, 4);

    qelProperty property(qelString(u"Name"), qelString(u"Value"));
    EXPECT_EQ(property.bounds.width, 0);
    EXPECT_EQ(property.number, 0.0);
    EXPECT_EQ(property.firstInteger, 0);
    // The fields are moved off their defaults before the copy is made, so a member left out of the
    // copy constructor would show up as 0.
    property.number = 2.5;
    property.secondInteger = 9;
    property.bounds.setBounds(1, 1, 2, 2);
    const qelProperty copy(property);
    EXPECT_EQ(copy.name.toUtf8(), "Name");
    EXPECT_EQ(copy.value.toUtf8(), "Value");
    EXPECT_EQ(copy.number, 2.5);
    EXPECT_EQ(copy.secondInteger, 9);
    EXPECT_EQ(copy.bounds.getRight(), 2);
}

TEST(EventTest, ConstructionSetsNeutralValues) {
    Event e;
    EXPECT_EQ(e.getSourceId(), -1);
    EXPECT_EQ(e.getCommandId(), 0);
    EXPECT_EQ(e.getX(), 0);
    EXPECT_EQ(e.getY(), 0);
    EXPECT_EQ(e.nativeWindow, nullptr);
    EXPECT_EQ(e.keyCode, 0);
    EXPECT_EQ(e.keyChar, 0);
    EXPECT_EQ(e.ctrlDown + e.altDown + e.shiftDown + e.leftButtonDown + e.rightButtonDown, 0);
    // Lengths cannot be negative, so a sum of 0 means that both texts are empty.
    EXPECT_EQ(e.text.length() + e.extraText.length(), 0);
    const int componentId = -42;
    e.setSourceId(componentId);
    // This value does not fit into 32 bits, so the check fails if the command id is narrowed
    // anywhere between setter and getter.
    e.setCommandId(int64_t(1) << 40);
    EXPECT_EQ(e.getSourceId(), -42);
    EXPECT_EQ(e.getCommandId(), int64_t(1) << 40);
}

}  // namespace
