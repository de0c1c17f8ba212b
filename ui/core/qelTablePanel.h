#pragma once
// The container every screen lays its controls out with: columns and rows of
// fixed or fill sizes, each child in one cell (possibly spanning several). The
// layout is computed at every paint; an optional title makes it a group box.

#include <vector>

#include "ui/core/qelContainer.h"

class qelTablePanel : public qelContainer {
public:
    // The size that declares a fill column or row.
    static constexpr int fillSize = 2258;
    // Children of these kinds are at most this high.
    static constexpr int singleLineHeight = 30;

    class qelTablePanelColumn {
    public:
        qelTablePanelColumn(int declared, int maxFill) : size(declared), declaredSize(declared), maxFillSize(maxFill) {}
        virtual ~qelTablePanelColumn() = default;
        int position = 0;
        int size = 0;
        int declaredSize = 0;
        int maxFillSize = 0;
        bool isFill() const { return declaredSize == fillSize; }
    };
    class qelTablePanelRow : public qelTablePanelColumn {
    public:
        using qelTablePanelColumn::qelTablePanelColumn;
    };

    qelTablePanel();
    ~qelTablePanel() override;

    int closeWindow() override;
    void paint(qelDrawable* g, const qelRect& area) override;
    void mouseRightPressed(MouseEvent* event) override;
    // Called by setDisplayed when the flag becomes non-zero.
    virtual void onDisplayed();
    // Stores the displayed flag and passes it down the tree.
    void setDisplayed(int flag) override;
    // Screens answer 0 to keep unsaved changes.
    virtual int canClose();

    void addColumn(int size, int maxFillSize = 0);
    int addRow(int size, int maxFillSize = 0);
    // Places a child in a cell; null children and children already added are ignored.
    void add(qelComponent* child, int column, int row, int columnSpan = 1, int rowSpan = 1, int maxWidth = -1);
    void setInsets(int left, int top, int right, int bottom);
    void setTitle(const qelString& text);
    const qelString& getTitle() const { return title; }
    static qelString className() { return qelString(u"qelTablePanel"); }

    // Computes columns, rows and the children's bounds for the rectangle.
    void layout(int lx, int ly, int lw, int lh);
    void paintChildren(qelDrawable* g);

    const std::vector<qelTablePanelColumn>& getColumns() const { return columns; }
    const std::vector<qelTablePanelRow>& getRows() const { return rows; }
    const qelRect& getTitleRect() const { return titleRect; }
    int getInsetLeft() const { return insetLeft; }
    int getInsetTop() const { return insetTop; }
    int getInsetRight() const { return insetRight; }
    int getInsetBottom() const { return insetBottom; }

private:
    template <class Track>
    static void layoutTracks(std::vector<Track>& tracks, int start, int length, int gap, int insetBefore,
                             int insetAfter);
    void placeChild(qelComponent* child);

    std::vector<qelTablePanelColumn> columns;
    std::vector<qelTablePanelRow> rows;
    int columnGap = 1;
    int rowGap = 1;
    int insetLeft = 0;
    int insetRight = 0;
    int insetTop = 0;
    int insetBottom = 0;
    qelRect titleRect;
    qelString title;
};
