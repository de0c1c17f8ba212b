#pragma once
// Labelled tiles on a fixed grid of cells, each covering whole cells: the
// restaurant's table map (click to highlight, double or right click to act)
// and, in design mode, its floor-layout designer, where every creation, edit,
// move, resize and deletion is first offered to a design listener.

#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelIconGridDesignListener.h"
#include "ui/widgets/qelIconGridIcon.h"

class qelIconGrid : public qelComponent {
public:
    qelIconGrid();
    ~qelIconGrid() override;

    static qelString className() { return qelString(u"qelIconGrid"); }

    void setDesignMode(int flag, qelIconGridDesignListener* listener);
    void setActionOnDoubleClick() { actionOnDoubleClick = 1; }
    void setShowCellGrid(int flag);
    void setSelectionHighlight(int flag) { selectionHighlight = flag; }
    void setColumnCount(int n);
    void setRowCount(int n);
    void setColumnGap(int pixels);
    void setRowGap(int pixels);
    void addIcon(const qelString& key, const qelString& caption, const qelString& text, int column, int row,
                 int columnSpan, int rowSpan, const qelString& picture, const qelColor& background,
                 const qelColor& foreground);
    void removeAllIcons();
    void addIconLine(const qelString& key, const qelString& text);
    void clearIconLines(const qelString& key);

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void keyDelete(KeyEvent* event) override;
    void keyEnter(KeyEvent* event) override;
    void keyEscape(KeyEvent* event) override;

    std::vector<qelIconGridCell> cells;
    std::vector<qelIconGridIcon> icons;
    int designMode = 0;
    qelIconGridDesignListener* designListener = nullptr;
    int showCellGrid = 0;
    int actionOnDoubleClick = 0;
    int selectionHighlight = 1;
    int rowCount = 4;
    int columnCount = 3;
    int rowGap = 0;
    int columnGap = 0;
    int selectedIndex = -1;
    int highlightedIndex = -1;

private:
    int iconAt(int px, int py) const;
    void handleClick(MouseEvent* event, int forceAction);
    bool sameIconAt(int index, const qelString& key) const;
    void editIcon(int index);
    void deleteIcon(int index);
    // A move or resize offered to the listener; stored when accepted.
    void offerMove(int row, int column, int columnSpan, int rowSpan);
    qelIconGridIcon* selectedIcon();
    void paintIcon(qelDrawable* g, int index, int lineHeight);
    qelRect paintIconPicture(qelDrawable* g, const qelIconGridIcon& icon, int lineHeight);
    void paintDesignArrows(qelDrawable* g, const qelIconGridIcon& icon);
    void screenPosition(const MouseEvent* event, int& sx, int& sy);
};
