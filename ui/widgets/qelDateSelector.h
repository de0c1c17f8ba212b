#pragma once
// A compact date field of three parts, month, day and year, each stepped by
// its own arrows, the cursor keys, Page Up / Page Down or the wheel. The
// screen reads the date as "YYYYMMDD"; the selector fires no events.

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelThreePartLayout.h"

class qelDateSelector : public qelComponent {
public:
    enum Part { noPart = -1, monthPart = 0, dayPart = 1, yearPart = 2 };

    qelDateSelector();
    ~qelDateSelector() override;

    static qelString className() { return qelString(u"qelDateSelector"); }

    // An 8-character "YYYYMMDD" sets the date (a day past the month's end is
    // cut to it, a month outside 1..12 brought into it); any other text gives today.
    void setDate(const qelString& text);
    qelString getDate() const;
    qelString getValue() const { return getDate(); }
    int getSelectedPart() const { return selectedPart; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    int keyTab(KeyEvent* event) override;
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;

    // The parts and arrows of the last paint (month, day, year).
    const qelThreePartLayout& getLayout() const { return layout; }

    int month = 1;
    int day = 1;
    int year = 2000;
    int selectedPart = noPart;

private:
    int daysInMonth() const;
    // Brings the day back into the month after any change.
    void clampDay();
    // One wrapping step of a part, up (+1) or down (-1).
    void wrapStep(int part, int direction);
    // A bounded jump of a part (the page keys).
    void pageStep(int part, int direction);
    // The keys' step of the selected part (nothing without one).
    void stepSelectedPart(bool paging, int direction);
    // Arrow presses: stop at the bounds.
    void arrowStep(int part, int direction);
    bool acceptsInput() const { return isEnabled(); }

    qelThreePartLayout layout;
};
