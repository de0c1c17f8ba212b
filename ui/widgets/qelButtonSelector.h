#pragma once
// A row of equal-width buttons of which one is shown pressed. A click on
// another button selects it and fires an ActionEvent whose command id is the
// button's value read as a number.

#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelButtonSelector : public qelComponent {
public:
    struct SelectorItem {
        qelString caption;
        qelString value;
        qelRect rect;
    };

    qelButtonSelector();
    ~qelButtonSelector() override;
    static qelString className() { return qelString(u"qelButtonSelector"); }

    // Nothing for an empty value; the first item is selected at once.
    void addItem(const qelString& caption, const qelString& value);
    // 1 and the selected item's caption and value, 0 (both emptied) when none.
    int getSelected(qelString& caption, qelString& value) const;
    int itemCount() const { return static_cast<int>(items.size()); }
    const SelectorItem& itemAt(int index) const { return items[static_cast<std::size_t>(index)]; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override { mousePressed(event); }
    void focusGained(FocusEvent*) override { repaint(); }
    void focusLost(FocusEvent*) override { repaint(); }

private:
    std::vector<SelectorItem> items;
    int selectedItem = -1;
};
