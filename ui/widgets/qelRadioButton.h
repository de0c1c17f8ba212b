#pragma once
// A group of radio options (a round mark and a text each) in a column or a
// row, of which at most one is selected. A click that selects another option
// fires an ActionEvent with the option's command id.

#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelRadioButton : public qelComponent {
public:
    struct RadioOption {
        qelString text;
        int commandId = 0;
        qelRect rect;
    };
    // Alignment codes that hold the layout.
    enum { columnLayout = 5, rowLayout = 6 };

    qelRadioButton();
    ~qelRadioButton() override;
    static qelString className() { return qelString(u"qelRadioButton"); }

    void addOption(const qelString& text, int commandId);
    void setHorizontal(int horizontal);
    // Selects the first option of that text ignoring case; fires nothing.
    void selectByText(const qelString& text);
    qelString getSelectedText() const;
    int getSelectedIndex() const { return selectedOptionIndex; }
    int getOptionCount() const { return static_cast<int>(options.size()); }
    const RadioOption& optionAt(int index) const { return options[static_cast<std::size_t>(index)]; }
    int getFirstVisibleOption() const { return firstVisibleOption; }
    int getLastVisibleOption() const { return lastVisibleOption; }

    // A required group needs an option after the first.
    int validate() override;
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override { mousePressed(event); }
    void mouseRightPressed(MouseEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void focusGained(FocusEvent*) override { repaint(); }
    void focusLost(FocusEvent*) override { repaint(); }

private:
    bool isRow() const { return textAlignment == rowLayout; }
    void clampRange();
    // The visible option under the point, -1 when none.
    int optionUnder(int px, int py);
    void scrollBack(bool forLayout);
    void scrollOn(bool forLayout);
    void markModified();
    // Lays out and draws the options from firstVisibleOption on.
    void paintRow(qelDrawable* g, const qelRect& area, int lineHeight);
    void paintColumn(qelDrawable* g, const qelRect& area, int lineHeight);
    void drawOption(qelDrawable* g, int index, const qelRect& rect);

    std::vector<RadioOption> options;
    int selectedOptionIndex = -1;
    int firstVisibleOption = 0;
    int lastVisibleOption = -1;
};
