#pragma once
// A vertical column of large push buttons with scroll arrows above and below:
// the command column of management screens. A click fires an ActionEvent with
// the item's key; in selection mode the chosen item keeps a tick.

#include <cstdint>
#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelButtonMenuItem.h"

class qelButtonMenu : public qelComponent {
public:
    qelButtonMenu();
    ~qelButtonMenu() override;

    static qelString className() { return qelString(u"qelButtonMenu"); }

    // An empty caption makes a separator; similar colours ask for the theme's.
    void addItem(const qelString& caption, const qelString& key, const qelString& picture,
                 const qelColor& background, const qelColor& foreground);
    void addSeparator();
    void removeItem(const qelString& key);
    void removeAllItems();
    void setItemText(const qelString& key, const qelString& text);
    void setItemEnabled(const qelString& key, int flag);
    void setItemHeight(int height);
    void setSelectionMode(int flag) { selectionMode = flag; }
    int getSelectedItem(qelString& key, qelString& caption, qelColor& background, qelColor& foreground) const;
    void selectItem(const qelString& key);
    void selectIndex(int index);

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseReleased(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseMoved(MouseEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    int64_t getItemCount() override { return static_cast<int64_t>(items.size()); }
    int64_t getFirstVisibleItem() override { return firstVisible; }
    int getVisibleItemCount() override { return visibleCount; }
    void setFirstVisibleItem(int64_t index) override;

    std::vector<qelButtonMenuItem> items;
    int itemHeight = -1;
    int buttonStyle = 3;
    int selectionMode = 0;
    int firstVisible = 0;
    int lastVisible = -1;
    qelRect upArrowRect;
    qelRect downArrowRect;
    int visibleCount = 0;
    int pressed = 0;
    int pressedIndex = -1;
    int selectedIndex = -1;

private:
    int findIndex(const qelString& key) const;
    int count() const { return static_cast<int>(items.size()); }
    void fireItem(int index);
    bool scrollUp();
    bool scrollDown();
    void paintItem(qelDrawable* g, int index, bool hovered);
};
