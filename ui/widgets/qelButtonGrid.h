#pragma once
// The paged grid of large buttons of the touch screens: a fixed number of
// rows and columns of equal buttons, one page at a time, paged by a bar of six
// small buttons along the bottom edge, the cursor keys and the wheel. A press
// fires an ActionEvent carrying the item's key.

#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelButtonGridItem.h"

class qelButtonGrid : public qelComponent {
public:
    qelButtonGrid();
    ~qelButtonGrid() override;

    static qelString className() { return qelString(u"qelButtonGrid"); }

    void setTitle(const qelString& text);
    void setEmptyText(const qelString& text);
    void setButtonFont(int pointSize, int style);
    void setActionOnPress(int flag) { actionOnPress = flag; }
    void setReleaseOnPress(int flag) { releaseOnPress = flag; }
    void setShowImageSizeHint(int flag);
    void setLayoutMode(int mode);
    void setColumnCount(int n);
    void setRowCount(int n);
    void setColumnGap(int pixels);
    void setRowGap(int pixels);

    // Two similar colours ask for the theme's button colours; a picture is kept
    // only when its file exists.
    void addItem(const qelString& caption, const qelString& key, const qelString& picture,
                 const qelColor& background, const qelColor& foreground);
    void updateItem(const qelString& key, const qelString& caption, const qelString& picture,
                    const qelColor& background, const qelColor& foreground);
    void removeItem(const qelString& key);
    // Empties the grid and goes back to its first page.
    void removeAllItems();
    int itemCount() const { return static_cast<int>(items.size()); }
    int getItem(const qelString& key, qelString& caption, qelString& picture, qelColor& background,
                qelColor& foreground) const;
    void setItemEnabled(const qelString& key, int flag);
    void setAllItemsEnabled(int flag);
    void setItemProperty(const qelString& key, const qelString& name, const qelString& value);
    qelString getItemProperty(const qelString& key, const qelString& name) const;
    int scrollDownOneRow();
    int pageSize() const { return rowCount * columnCount; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseReleased(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;
    void mouseMoved(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;

    std::vector<qelButtonGridItem> items;
    qelString title;
    qelString emptyText;
    int fontStyle = 0;
    int actionOnPress = 0;
    int fontSize = 10;
    int buttonStyle = 3;
    qelRect rowUpRect, rowDownRect, pageUpRect, pageDownRect, homeRect, endRect;
    int releaseOnPress = 0;
    int showImageSizeHint = 1;
    int rowCount = 4;
    int columnCount = 4;
    int rowGap = 5;
    int columnGap = 10;
    int verticalMargin = 10;
    int horizontalMargin = 10;
    int layoutMode = 0;
    int wheelRemainder = 0;
    int firstVisible = 0;
    int lastVisible = -1;
    int pressedIndex = -1;

private:
    struct Layout;
    int findIndex(const qelString& key) const;
    void fillItem(qelButtonGridItem& item, const qelString& caption, const qelString& picture,
                  const qelColor& background, const qelColor& foreground) const;
    bool rowUp();
    void fireItem(int index);
    void paintButton(qelDrawable* g, int index, const qelRect& cell, const Layout& layout, int px, int py);
    void paintNavigation(qelDrawable* g, const qelRect& bar);
    // Runs a paging change with painting off, then paints the page once.
    template <typename Change>
    void page(Change change);
};
