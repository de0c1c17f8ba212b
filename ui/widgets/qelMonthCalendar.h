#pragma once
// What the calendar pickers share: the selected date, the hit areas of the
// last paint (Skip, Today, the year arrows, twelve month buttons and 42 day
// cells), the mouse and key handling, the painting of those areas and the
// SelectionEvent that reports every change. Each picker lays the areas out.

#include <functional>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelMonthCalendar : public qelComponent {
public:
    // One day cell: its rectangle and whether it shows a day of the month.
    struct CStateRect {
        virtual ~CStateRect() = default;
        qelRect rect;
        int flag = 0;
    };
    static constexpr int cellCount = 42;

    // Asks for the months, weeks and days to skip; non-zero on OK. Installed by
    // the standard dialogs (their three-value ask function).
    using SkipAsker = std::function<int(qelComponent* parent, qelString& months, qelString& weeks, qelString& days)>;
    static void setSkipAsker(SkipAsker asker);

    qelMonthCalendar();
    ~qelMonthCalendar() override;

    // "YYYYMMDD" of the selected date.
    qelString getDate() const;
    int formatDate(qelString& out) const;
    // An 8-character "YYYYMMDD" sets the date (month brought into 1..12, the day
    // into the month); other lengths are ignored.
    void setDate(const qelString& yyyymmdd);
    void setInteractive(int flag) { interactive = flag; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyDelete(KeyEvent* event) override;
    void keyBackspace(KeyEvent* event) override;

    int interactive = 1;
    qelString firstText;
    qelString secondText;
    CStateRect cells[cellCount];
    qelRect monthRects[12];
    qelRect skipRect, todayRect, yearDownRect, yearUpRect;
    int year = 2000;
    int month = 1;
    int day = 1;
    int hoveredCell = -1;
    // The previous-year arrow stops here (the pickers of the Gregorian calendar stop at 1583).
    int lowestYear = 1;

protected:
    // Where each area goes for this picker; areas left empty are not drawn.
    virtual void layoutAreas(qelDrawable* g, const qelRect& area) = 0;
    // The text that events carry (the date, or "YYYYMM" for a month picker).
    virtual qelString selectionText() const { return getDate(); }
    // Moves the date and reports it (old text first, new text second).
    void changeDate(int newYear, int newMonth, int newDay, const qelString& before);
    // Flags and numbers the cells for the shown month (cells laid out row by row).
    void numberCells();
    // Mirrors the month buttons, the weekday heads and the cells inside bounds.
    void mirrorForRightToLeft(const qelRect& bounds);

    qelRect yearLabelRect;
    qelRect yearValueRect;
    qelRect weekdayRects[cellCount];
    int weekdayCount = 0;
    int firstCell = 0;

private:
    void skip();
    void clampDay();
    void paintCells(qelDrawable* g);
};

// The short month names "Jan" ... "Dec" (index 0 to 11).
const char16_t* calendarMonthName(int index);
