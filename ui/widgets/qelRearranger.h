#pragma once
// A list whose only job is to let the user reorder its items: a click
// selects an item, the two arrow buttons under the list move it up or down.

#include <vector>

#include "foundation/qelProperty.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelRearranger : public qelComponent {
public:
    // Height of the button strip under the list.
    static constexpr int buttonStripHeight = 30;

    struct Entry {
        qelString caption;
        qelString key;
        qelRect rect;
    };

    qelRearranger();
    ~qelRearranger() override;

    static qelString className() { return qelString(u"qelRearranger"); }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    // The arrow keys scroll the list by one entry.
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;

    // Appends an entry and repaints.
    void addItem(const qelString& caption, const qelString& key);
    // One property per entry in the current order: name = key, value = caption.
    void getItems(std::vector<qelProperty>& out) const;
    // Stored, not drawn.
    void setCaption(const qelString& text);
    qelString getCaption() const { return caption; }

    const std::vector<Entry>& getEntries() const { return items; }
    int getSelectedIndex() const { return selectedIndex; }
    int getFirstVisibleIndex() const { return firstVisible; }
    int getLastVisibleIndex() const { return lastVisible; }
    qelRect getUpButtonRect() const { return upButton; }
    qelRect getDownButtonRect() const { return downButton; }

private:
    void moveSelectedUp();
    void moveSelectedDown();
    void clampVisibleRange();
    void selectRowAt(int px, int py);

    std::vector<Entry> items;
    int selectedIndex = -1;
    int firstVisible = 0;
    int lastVisible = -1;
    qelRect upButton;
    qelRect downButton;
    qelString caption;
};
