#pragma once
// A one-column list of (text, key) items with the current item highlighted.
// Clicks, arrows, page keys, Home/End, the wheel and typed first letters move
// the current item; a change of the current item's text fires a
// SelectionEvent and a double click a MouseEvent with click count 2.

#include <memory>
#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelListBox : public qelComponent {
public:
    struct Item {
        qelString text;
        qelString key;
    };

    qelListBox();
    ~qelListBox() override;
    static qelString className() { return qelString(u"qelListBox"); }

    // An empty key becomes the text; sorted inserts before the first item whose
    // text sorts after it ignoring case (equal texts stay in order).
    int addItem(const qelString& text, const qelString& key, int sorted);
    // Empties the list; nothing is selected afterwards.
    void removeAllItems();
    int getItemCount() const { return static_cast<int>(items.size()); }
    const Item& itemAt(int index) const { return items[static_cast<std::size_t>(index)]; }
    void setTitle(const qelString& text);
    qelString getTitle() const { return title; }
    // -1 when nothing is selected.
    int getSelectedIndex() const { return currentRow; }
    int getSelectedItem(qelString& text, qelString& key) const;
    // Makes the row current (-1 clears); a change of text fires the event.
    void setSelectedIndex(int row);
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getVisibleRowCount() const { return visibleRowCount; }
    // The row under the point by the last paint, -1 when none.
    int getRowAt(int px, int py) const;
    const std::vector<qelRect>& getRowRects() const { return rowRects; }
    qelRect getTitleRect() const { return titleRect; }

    int validate() override;
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;
    int keyTab(KeyEvent*) override { return 0; }
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;

private:
    void moveTo(int row);
    void scrollToCurrent();
    int pageRows() const { return visibleRowCount > 0 ? visibleRowCount : 1; }

    std::vector<Item> items;
    qelString title;
    qelRect titleRect;
    qelString selectedText;
    qelString selectedKey;
    std::vector<qelRect> rowRects;
    int visibleRowCount = 0;
    int currentRow = -1;
    int firstVisibleRow = 0;
    int wheelRemainder = 0;
};
