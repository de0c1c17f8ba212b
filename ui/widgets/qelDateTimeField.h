#pragma once
// Entry of a date, or a date and a time, as fixed digit positions such as
// 12/31/2024-23:59. Typed digits overwrite the position under the caret; Up
// and Down step the month, day, year, hour or minute under it with calendar
// rules. The value goes in and out as "YYYYMMDD" and "HHMM".

#include "foundation/qelPoint.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelDateTimeField : public qelComponent {
public:
    qelDateTimeField();
    ~qelDateTimeField() override;
    static qelString className() { return qelString(u"qelDateTimeField"); }

    // Keeps the first 8 decimal digits of each text.
    void setDateTime(const qelString& date, const qelString& time);
    void setDateAndTimeMode();
    void getDateTime(qelString& date, qelString& time) const;
    // The same operations under the names the standard dialogs use.
    void setValue(const qelString& date, const qelString& time) { setDateTime(date, time); }
    void setDateTimeMode() { setDateAndTimeMode(); }
    void getValue(qelString& date, qelString& time) const { getDateTime(date, time); }

    qelString getDisplay() const { return display; }
    qelString getMask() const { return displayMask; }
    int getCaret() const { return caret; }
    void setCaret(int position);
    qelRect getTextRect() const { return textRect; }

    int validate() override { return 1; }
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;
    void keyInsert(KeyEvent* event) override;
    void keyDelete(KeyEvent* event) override;
    void keyBackspace(KeyEvent* event) override;
    void keyEnter(KeyEvent* event) override;
    int keyTab(KeyEvent*) override { return 0; }
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;

    static int daysInMonth(int month, int year);

private:
    enum Segment { literal = 0, monthSegment = 1, daySegment = 2, yearSegment = 3, hourSegment = 4, minuteSegment = 5 };
    int isDigitPosition(int position) const;
    int segmentAt(int position) const;
    int segmentValue(int segment) const;
    void setSegmentValue(int segment, int value);
    void stepSegment(int segment, int direction);
    void stepMonth(int direction);
    void stepDay(int direction);
    void stepRight();
    void stepLeft();
    void rebuildDisplay();
    void copyDisplay();
    void pasteDisplay();

    qelString dateDigits;
    qelString timeDigits;
    qelString displayMask;
    qelString display;
    int caret = 0;
    int clickPending = 0;
    qelPoint lastClick;
    qelRect textRect;
};
